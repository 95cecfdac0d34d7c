// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "texts/interfacetexts.h"

namespace quenlor::texts {
namespace {

TEST(FillIn, ReplacesNumberedPlaceholdersThatHaveAValue)
{
    const struct {
        std::string text;
        std::vector<std::string> values;
        std::string filled;
    } cases[] = {
        {"Open %1: %2", {"a.quenlor", "no such file"}, "Open a.quenlor: no such file"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1%1", {"x"}, "xx"},
        {"%3 has no value", {"a", "b"}, "%3 has no value"},
        {"%0 and %a stay", {"a"}, "%0 and %a stay"},
        {"%%1", {"a"}, "%a"},
        {"%11", {"a"}, "a1"},
        {"a value keeps its own %1", {"100%2"}, "a value keeps its own 100%2"},
        {"ends in %", {"a"}, "ends in %"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fillIn(c.text, c.values), c.filled) << c.text;
}

TEST(TextTable, FindsEveryTextByItsKeyAndRefusesAnUnknownOne)
{
    const TextTable table;
    for (const InterfaceText& text : table.texts())
        EXPECT_EQ(&table.current(text.key), &text.current) << text.key;
    EXPECT_THROW(table.current("uresourcestrings.nosuchtext"), std::out_of_range);
}

} // namespace
} // namespace quenlor::texts
