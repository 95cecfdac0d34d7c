// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/windowprogram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

#include "main/windowhandover.h"

namespace quenlor {

int runWindowProgram(int argc, char** argv, const std::filesystem::path& executable)
{
    // The window program is looked for only where the executable itself lies, never on a search path,
    // so no folder of the user's can put another window in its place.
    const std::filesystem::path program = executable.parent_path() / QUENLOR_WINDOW_PROGRAM_DIR / kWindowProgramName;
    std::vector<char*> arguments;
    arguments.reserve(static_cast<std::size_t>(kHandoverArguments + argc + 1));
    arguments.push_back(const_cast<char*>(program.c_str()));
    arguments.push_back(const_cast<char*>(executable.c_str()));
    arguments.insert(arguments.end(), argv, argv + argc);
    arguments.push_back(nullptr);
    std::cout.flush();
    ::execv(program.c_str(), arguments.data());
    std::cerr << "quenlor: cannot open the window: " << program.string() << ": " << std::strerror(errno) << '\n'
              << "Run a session without a window instead: quenlor --script FILE\n";
    return 1;
}

} // namespace quenlor
