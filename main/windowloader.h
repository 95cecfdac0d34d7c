// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the window module beside the executable and runs the window.

#include "app/startup.h"

namespace quenlor {

// Runs the window until it is closed and returns the exit code; 1, with a line on standard error, when
// the module cannot be opened.
int runWindowModule(int& argc, char** argv, Separators separators, const StartupContext& context);

} // namespace quenlor
