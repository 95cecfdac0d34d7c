// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as a module of its own: the executable opens it only when a window is asked for, so the
// script and batch modes start without loading Qt and the libraries behind it. The executable carries
// its own copy of the C++ runtime, linked in, so that it starts without loading and binding the shared
// one; the module uses the shared one, as Qt does. So nothing of C++ crosses between them: the module
// gets the command line and reads the run from it again.

namespace quenlor::ui {

// Runs the window until it is closed and returns the program's exit code.
extern "C" int quenlor_run_window(int argc, char** argv);

using RunWindowEntry = decltype(&quenlor_run_window);
inline constexpr const char* kRunWindowSymbol = "quenlor_run_window";

} // namespace quenlor::ui
