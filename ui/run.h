// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windowed program: the application object, the window over the started calculator, the event loop.

#include "app/startup.h"

namespace quenlor::ui {

// Runs the window until it is closed; returns the program's exit code.
int runWindow(int& argc, char** argv, Separators separators, const StartupContext& context);

} // namespace quenlor::ui
