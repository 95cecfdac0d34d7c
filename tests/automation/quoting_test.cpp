// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "automation/quoting.h"

namespace quenlor::automation {
namespace {

TEST(Quoting, EscapesQuotesBackslashesAndControlCharacters)
{
    EXPECT_EQ(quote("12"), "\"12\"");
    EXPECT_EQ(quote("   5.00"), "\"   5.00\"");
    EXPECT_EQ(quote("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(quote("x\r\ry\n\t\b"), "\"x\\r\\ry\\n\\t\\b\"");
    EXPECT_EQ(quote(std::string("\x01\x1f", 2)), "\"\\u0001\\u001f\"");
    EXPECT_EQ(quote("\xd1\x99"), "\"\xd1\x99\""); // non-ASCII letters stay as they are
}

TEST(Quoting, ShowsBytesThatAreNotUtf8AsReplacementCharacters)
{
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(quote("1\xff"), "\"1" + replacement + "\"");
    EXPECT_EQ(quote("\xC3"), "\"" + replacement + "\"");                        // cut short
    EXPECT_EQ(quote("\xE2\x82\x41"), "\"" + replacement + replacement + "A\""); // each stray byte
    EXPECT_EQ(quote("\xC0\xAF"), "\"" + replacement + replacement + "\"");      // overlong
    EXPECT_EQ(quote("\xF0\x9F\x94\x8B"), "\"\xF0\x9F\x94\x8B\"");               // well-formed
    EXPECT_EQ(quote(std::string("a\0b", 3)), "\"a\\u0000b\"");
}

TEST(Quoting, NamesAWordOfTheScriptAsItIsOrQuoted)
{
    EXPECT_EQ(quoteWord("txtCelija"), "txtCelija");
    EXPECT_EQ(quoteWord("\xC5\xA0irina"), "\xC5\xA0irina");
    EXPECT_EQ(quoteWord(std::string("txtCelija\0x", 11)), "\"txtCelija\\u0000x\"");
    EXPECT_EQ(quoteWord("press\xff"), "\"press\xEF\xBF\xBD\"");
    EXPECT_EQ(quoteWord("say\"hi\""), "\"say\\\"hi\\\"\"");
    EXPECT_EQ(quoteWord("a\\b"), "\"a\\\\b\"");
}

TEST(Quoting, ReadsJsonEscapes)
{
    struct Case {
        const char* line;
        const char* text;
    } cases[] = {
        {"\"12\"", "12"},
        {"\"a\\\"b\"", "a\"b"},
        {"\"\\\\\"", "\\"},
        {"\"\\b\\n\\r\\t\"", "\b\n\r\t"},
        {"\"\\u0041\\u00e9\"", "A\xc3\xa9"},
        {"\"\\ud83d\\ude00\"", "\xf0\x9f\x98\x80"},
        {"\"\"", ""},
    };
    for (const Case& c : cases) {
        std::size_t at = 0;
        const auto text = unquote(c.line, at);
        ASSERT_TRUE(text.has_value()) << c.line;
        EXPECT_EQ(*text, c.text);
        EXPECT_EQ(at, std::string(c.line).size());
    }
}

TEST(Quoting, RefusesWhatIsNotProperlyQuoted)
{
    for (const char* line : {"12", "\"12", "\"\\x\"", "\"\\u12\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\"}) {
        std::size_t at = 0;
        EXPECT_FALSE(unquote(line, at).has_value()) << line;
    }
}

} // namespace
} // namespace quenlor::automation
