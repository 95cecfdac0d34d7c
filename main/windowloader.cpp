// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/windowloader.h"

#include <dlfcn.h>

#include <iostream>

#include "ui/windowmodule.h"

namespace quenlor {

int runWindowModule(int argc, char** argv, const std::filesystem::path& executable)
{
    // The module is looked for only where the executable itself lies, never on a search path, so no
    // folder of the user's can put another window in its place.
    const std::filesystem::path module =
        executable.parent_path() / QUENLOR_WINDOW_MODULE_DIR / "quenlor-window.so";
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::cerr << "quenlor: cannot open the window: " << dlerror() << '\n'
                  << "Run a session without a window instead: quenlor --script FILE\n";
        return 1;
    }
    // The module stays open until the process ends: Qt's own clean-up runs at exit.
    const auto run = reinterpret_cast<ui::RunWindowEntry>(dlsym(handle, ui::kRunWindowSymbol));
    if (run == nullptr) {
        std::cerr << "quenlor: " << module.string() << " is not the window module\n";
        return 1;
    }
    return run(argc, argv);
}

} // namespace quenlor
