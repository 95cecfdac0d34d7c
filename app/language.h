// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language identifiers: the user's, from the locale variables, and the check that keeps an identifier
// from outside from steering a catalogue file name anywhere else.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quenlor {

// Reads an environment variable; none when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment processEnvironment();

struct LanguageIds {
    std::string full;     // language and country, de_DE
    std::string fallback; // the language alone, de
};

// From the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty: de_DE.UTF-8@euro gives
// de_DE and de; C and POSIX give none.
LanguageIds systemLanguage(const Environment& environment);

// Letters, digits, "_", "-", "." and "@" only, with no "..": an identifier that can only name a file
// in the folder it is looked for in.
bool isSafeLanguageId(std::string_view id);

} // namespace quenlor
