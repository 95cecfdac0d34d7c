// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

namespace quenlor {
namespace {

// The bytes of the character that starts at byte i.
std::size_t characterLength(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1; // not a well-formed sequence: the lead byte stands alone
    }
    return length;
}

} // namespace

std::vector<std::string> utf8Characters(std::string_view text)
{
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characterLength(text, i);
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

int utf8Length(std::string_view text)
{
    // Counted without taking the characters apart: every write of a box counts its text for the caret.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += characterLength(text, i))
        ++count;
    return count;
}

} // namespace quenlor
