// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run as the command line and the locale ask for it: what to do, with which separators, from which
// start-up context. `quenlor` reads it, and so does the window program it hands a windowed run to
// (main/windowhandover.h).

#include <iosfwd>
#include <variant>

#include "app/commandline.h"
#include "app/startup.h"

namespace quenlor {

struct Launch {
    Options options;
    Separators separators;
    StartupContext context;
};

// The run the command line asks for; an exit code when it asks for none (help, version, a usage error),
// after saying so on `out` or `err`. The help lists `scriptCommands`, the script mode's command words.
std::variant<Launch, int> readLaunch(int argc, char** argv, std::span<const std::string_view> scriptCommands,
                                     std::ostream& out, std::ostream& err);

} // namespace quenlor
