// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEXT as scripts write it and as the program prints it: a double-quoted string with JSON escapes.

#include <optional>
#include <string>
#include <string_view>

namespace quenlor::automation {

// Quotes a text: escapes '"', '\' and every character below 32; everything else stays as it is.
std::string quote(std::string_view text);

// Reads a quoted text starting at `at` (on the opening quote); moves `at` past the closing quote.
// None when the text is not properly quoted.
std::optional<std::string> unquote(std::string_view line, std::size_t& at);

} // namespace quenlor::automation
