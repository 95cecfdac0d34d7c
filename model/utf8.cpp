// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quenlor {
namespace {

// The number of ASCII bytes from `at` on, at most `limit`: each of them is one character. Read eight at a
// time, since the texts a user types or pastes are mostly ASCII digits.
std::size_t asciiRun(std::string_view text, std::size_t at, std::size_t limit)
{
    const std::size_t end = at + std::min(limit, text.size() - at);
    std::size_t i = at;
    for (std::uint64_t word; i + 8 <= end; i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        if ((word & 0x8080808080808080u) != 0)
            break;
    }
    while (i < end && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i - at;
}

} // namespace

std::size_t utf8SequenceSize(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    // The well-formed sequences of Unicode's table 3-7: the lead byte fixes the length and the range of
    // the second byte, which rules out overlong forms, surrogates and values beyond U+10FFFF.
    std::size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at < size || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t k = 2; k < size; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
    }
    return size;
}

int utf8Length(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t ascii = asciiRun(text, at, text.size());
        length += ascii;
        at += ascii;
        if (at < text.size()) {
            at += utf8CharacterSize(text, at);
            ++length;
        }
    }
    return static_cast<int>(length);
}

std::size_t utf8Offset(std::string_view text, int index)
{
    std::size_t at = 0;
    std::size_t left = index > 0 ? static_cast<std::size_t>(index) : 0;
    while (left > 0 && at < text.size()) {
        const std::size_t ascii = asciiRun(text, at, left);
        at += ascii;
        left -= ascii;
        if (left > 0 && at < text.size()) {
            at += utf8CharacterSize(text, at);
            --left;
        }
    }
    return at;
}

bool utf8Valid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        at += asciiRun(text, at, text.size());
        if (at == text.size())
            break;
        const std::size_t size = utf8SequenceSize(text, at);
        if (size == 0)
            return false;
        at += size;
    }
    return true;
}

std::string utf8Repaired(std::string_view text)
{
    std::string repaired;
    repaired.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t ascii = asciiRun(text, at, text.size());
        repaired.append(text.substr(at, ascii));
        at += ascii;
        if (at == text.size())
            break;
        const std::size_t size = utf8SequenceSize(text, at);
        repaired.append(size == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(at, size));
        at += size == 0 ? 1 : size;
    }
    return repaired;
}

} // namespace quenlor
