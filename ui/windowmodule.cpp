// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowmodule.h"

#include "ui/run.h"

extern "C" __attribute__((visibility("default"))) int
quenlor_run_window(int& argc, char** argv, quenlor::Separators separators, const quenlor::StartupContext& context)
{
    return quenlor::ui::runWindow(argc, argv, std::move(separators), context);
}
