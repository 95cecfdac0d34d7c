// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the window module beside the executable and runs the window.

#include <filesystem>

namespace quenlor {

// Runs the window until it is closed and returns the exit code; 1, with a line on standard error, when
// the module cannot be opened. The module lies relative to `executable`, the program's own file.
int runWindowModule(int argc, char** argv, const std::filesystem::path& executable);

} // namespace quenlor
