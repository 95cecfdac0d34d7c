// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands a windowed run to the window program beside `quenlor` (main/windowhandover.h).

#include <filesystem>

namespace quenlor {

// Replaces the process with the window program for the command line argc/argv; returns only when that
// program cannot be started, with 1 after a line on standard error. The window program lies relative to
// `executable`, the program's own file.
int runWindowProgram(int argc, char** argv, const std::filesystem::path& executable);

} // namespace quenlor
