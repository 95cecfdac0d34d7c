// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEXT as scripts write it and as the program prints it: a double-quoted string with JSON escapes.

#include <optional>
#include <string>
#include <string_view>

namespace quenlor::automation {

// Quotes a text: escapes '"', '\' and every character below 32; every other character stays as it is,
// and a byte that begins no well-formed UTF-8 character shows as U+FFFD, so what is printed is UTF-8.
std::string quote(std::string_view text);

// A word of the script as a message names it: as it is when quoting would only add the quotes, else
// quoted, so that a NUL byte, a control character or a byte that is not UTF-8 shows.
std::string quoteWord(std::string_view word);

// Reads a quoted text starting at `at` (on the opening quote); moves `at` past the closing quote.
// None when the text is not properly quoted.
std::optional<std::string> unquote(std::string_view line, std::size_t& at);

} // namespace quenlor::automation
