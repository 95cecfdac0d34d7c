// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <optional>
#include <string>

#include "app/localeseparators.h"
#include "tests/support/scoped_variable.h"

namespace quenlor {
namespace {

using testsupport::ScopedVariable;

// What the C library's own locale data says for the environment as it stands, "." and "," where it
// says nothing.
Separators askTheCLibrary()
{
    Separators separators;
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return separators;
    if (const std::string decimal = nl_langinfo_l(RADIXCHAR, locale); !decimal.empty())
        separators.decimal = decimal;
    if (const std::string thousand = nl_langinfo_l(THOUSEP, locale); !thousand.empty())
        separators.thousand = thousand;
    freelocale(locale);
    return separators;
}

// The C locales are answered without the C library's locale files: the answer must be the one those
// files give, whichever variable names the locale.
TEST(LocaleSeparators, AgreeWithTheCLibrary)
{
    using Value = std::optional<std::string>;
    const struct {
        Value all, numeric, lang;
    } cases[] = {
        {{}, {}, {}},
        {{}, {}, "C.UTF-8"},
        {"", "C.utf8", "no_SUCH.UTF-8"},
        {"POSIX", {}, "C.UTF-8"},
        {{}, {}, "C.NO-SUCH-SET"},
        {"no_SUCH", {}, "C"},
        {"", "", "C"},
    };
    for (const auto& c : cases) {
        const ScopedVariable all("LC_ALL", c.all);
        const ScopedVariable numeric("LC_NUMERIC", c.numeric);
        const ScopedVariable lang("LANG", c.lang);
        SCOPED_TRACE(c.all.value_or("(unset)") + " " + c.numeric.value_or("(unset)") + " " +
                     c.lang.value_or("(unset)"));
        const Separators read = separatorsFromLocale();
        const Separators expected = askTheCLibrary();
        EXPECT_EQ(read.decimal, expected.decimal);
        EXPECT_EQ(read.thousand, expected.thousand);
    }
}

} // namespace
} // namespace quenlor
