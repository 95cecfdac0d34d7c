// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Character positions in UTF-8 texts: carets count characters, strings store bytes. Every function walks
// the bytes once and allocates nothing, so a key in a long field costs time linear in its length.

#include <cstddef>
#include <string>
#include <string_view>

namespace quenlor {

// The size in bytes of the well-formed UTF-8 sequence that starts at byte `at` (1 to 4); 0 when the
// bytes there are not one (a stray continuation byte, a cut sequence, an overlong form, a surrogate,
// or a code point beyond U+10FFFF).
std::size_t utf8SequenceSize(std::string_view text, std::size_t at);

// The size in bytes of the character that starts at byte `at`; a byte that begins no well-formed
// sequence counts as a character of its own.
inline std::size_t utf8CharacterSize(std::string_view text, std::size_t at)
{
    const std::size_t size = utf8SequenceSize(text, at);
    return size == 0 ? 1 : size;
}

// The number of characters of a text.
int utf8Length(std::string_view text);

// The byte offset at which character `index` starts; the text's size when it has no more characters.
std::size_t utf8Offset(std::string_view text, int index);

// Whether a text is well-formed UTF-8 throughout.
bool utf8Valid(std::string_view text);

// The text with each byte that begins no well-formed sequence replaced by U+FFFD, so that it can be
// printed as UTF-8.
std::string utf8Repaired(std::string_view text);

// Whether a text is exactly one character of well-formed UTF-8.
inline bool utf8OneCharacter(std::string_view text)
{
    return !text.empty() && utf8SequenceSize(text, 0) == text.size();
}

} // namespace quenlor
