// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/localeseparators.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

namespace quenlor {
namespace {

// The locale the C library takes for numbers: the first of these variables that is set and not empty,
// and the C locale where none is.
std::string_view numericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

// The C locale under its names, also with a character set (C.UTF-8): its numbers have a "." and no
// digit grouping, which leaves the defaults.
bool isCLocale(std::string_view name) { return name == "C" || name == "POSIX" || name.starts_with("C."); }

} // namespace

Separators separatorsFromLocale()
{
    Separators separators;
    // C.UTF-8 is the usual locale of containers and build machines, and asking the C library for it
    // reads its locale files at every start, only to give the defaults.
    if (isCLocale(numericLocaleName()))
        return separators;
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return separators; // a locale this system does not have: the defaults
    if (const char* decimal = nl_langinfo_l(RADIXCHAR, locale); decimal != nullptr && *decimal != '\0')
        separators.decimal = decimal;
    if (const char* thousand = nl_langinfo_l(THOUSEP, locale); thousand != nullptr && *thousand != '\0')
        separators.thousand = thousand;
    freelocale(locale);
    return separators;
}

} // namespace quenlor
