// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowmodule.h"

#include <iostream>
#include <variant>

#include "app/launch.h"
#include "ui/run.h"

namespace quenlor::ui {

extern "C" __attribute__((visibility("default"))) int quenlor_run_window(int argc, char** argv)
{
    auto read = readLaunch(argc, argv, std::cout, std::cerr);
    if (const int* exitCode = std::get_if<int>(&read))
        return *exitCode;
    Launch& launch = std::get<Launch>(read);
    return runWindow(argc, argv, std::move(launch.separators), launch.context);
}

} // namespace quenlor::ui
