// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as a module of its own: the executable opens it only when a window is asked for, so the
// script and batch modes start without loading Qt and the libraries behind it.

#include "app/startup.h"

// Runs the window until it is closed and returns the program's exit code (ui::runWindow).
extern "C" int quenlor_run_window(int& argc, char** argv, quenlor::Separators separators,
                                  const quenlor::StartupContext& context);

namespace quenlor::ui {

using RunWindowEntry = decltype(&quenlor_run_window);
inline constexpr const char* kRunWindowSymbol = "quenlor_run_window";

} // namespace quenlor::ui
