// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "model/utf8.h"

namespace quenlor {
namespace {

TEST(Utf8, CountsCharactersAndStrayBytesAlike)
{
    struct Case {
        std::string text;
        int length;
        bool valid;
    } cases[] = {
        {"", 0, true},
        {"abc", 3, true},
        {"\xC5\xA0irina", 6, true},        // two-byte letter
        {"\xE2\x82\xAC\x35", 2, true},     // three-byte euro sign, then "5"
        {"\xF0\x9F\x94\x8B", 1, true},     // four-byte battery
        {std::string("a\0b", 3), 3, true}, // NUL is a character
        {"\xFF", 1, false},                // a byte no character starts with
        {"\x80\x80", 2, false},            // stray continuation bytes
        {"\xC3", 1, false},                // cut at the end of the text
        {"\xE2\x82\x41", 3, false},        // cut before an "A"
        {"\xC0\x80", 2, false},            // overlong NUL
        {"\xE0\x80\xAF", 3, false},        // overlong slash
        {"\xED\xA0\x80", 3, false},        // a surrogate
        {"\xF4\x90\x80\x80", 4, false},    // beyond U+10FFFF
        {"\xF5\x80\x80\x80", 4, false},    // no such lead byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8Length(c.text), c.length) << c.text;
        EXPECT_EQ(utf8Valid(c.text), c.valid) << c.text;
    }
}

TEST(Utf8, FindsTheByteWhereACharacterStarts)
{
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xFF"
                             "b";
    const std::size_t offsets[] = {0, 1, 3, 6, 7, 8, 8, 8};
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(utf8Offset(text, index), offsets[index]) << index;
    // Long runs of ASCII are read eight bytes at a time; a character after them still counts once.
    const std::string digits = std::string(20, '7') + "\xC3\xA9" + std::string(9, '1') + "\xFF";
    EXPECT_EQ(utf8Length(digits), 31);
    EXPECT_FALSE(utf8Valid(digits));
    EXPECT_TRUE(utf8Valid(digits.substr(0, 31)));
    EXPECT_EQ(utf8Offset(digits, 9), 9u);
    EXPECT_EQ(utf8Offset(digits, 20), 20u);
    EXPECT_EQ(utf8Offset(digits, 21), 22u);
    EXPECT_EQ(utf8Offset(digits, 30), 31u);
    EXPECT_EQ(utf8Offset(digits, 31), 32u);
    EXPECT_EQ(utf8Offset(digits, 99), 32u);
}

TEST(Utf8, OneCharacterIsOneWellFormedSequence)
{
    for (const char* text : {",", ".", "\xC2\xA0", "\xE2\x80\xAF", "\xF0\x9F\x94\x8B", "'"})
        EXPECT_TRUE(utf8OneCharacter(text)) << text;
    for (const char* text : {"", ",,", "\xFF", "\xC2", "\xC0\xAC", "\xE2\x80", "a\xC2\xA0"})
        EXPECT_FALSE(utf8OneCharacter(text)) << text;
}

} // namespace
} // namespace quenlor
