// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/packedtexts.h"

namespace quenlor {
namespace {

struct Row {
    std::string_view name;
    int number;
    std::string_view caption;

    bool operator==(const Row&) const = default;
};

constexpr Row kSource[]{
    {"first", 1, "A caption"},
    {"", 2, ""},
    {"first", 3, "\u0442\u0435\u043a\u0441\u0442 with blanks  "},
    {"last", -4, "x"},
};
using Texts = Packing<&Row::name, &Row::caption>;
constexpr auto kPacked = Texts::table<Texts::characters(kSource)>(kSource);

// Every row reads back as written, texts and other members alike, in order and by index.
TEST(PackedTexts, ReadBackAsWritten)
{
    const UnpackedRows<Row> rows = unpackedRows<kPacked>();
    ASSERT_EQ(rows.size(), std::size(kSource));
    std::vector<Row> read(rows.begin(), rows.end());
    EXPECT_TRUE(std::equal(read.begin(), read.end(), std::begin(kSource), std::end(kSource)));
    EXPECT_EQ(rows[2], kSource[2]);
    EXPECT_EQ(rows.end() - rows.begin(), 4);
    EXPECT_EQ(*(rows.begin() + 3), kSource[3]);
    EXPECT_EQ(std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.number == 3; }) - rows.begin(), 2);
    // The packed rows themselves hold no text: their views are empty.
    EXPECT_TRUE(std::all_of(kPacked.rows.begin(), kPacked.rows.end(), [](const Row& row) {
        return row.name.data() == nullptr && row.caption.data() == nullptr;
    }));
}

} // namespace
} // namespace quenlor
