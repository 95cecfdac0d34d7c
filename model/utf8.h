// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Character positions in UTF-8 texts: carets count characters, strings store bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quenlor {

// The characters of a text, each as its UTF-8 bytes; a stray byte counts as one character.
std::vector<std::string> utf8Characters(std::string_view text);

// The number of characters of a text.
int utf8Length(std::string_view text);

} // namespace quenlor
