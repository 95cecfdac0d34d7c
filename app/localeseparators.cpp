// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/localeseparators.h"

#include <langinfo.h>
#include <locale.h>

namespace quenlor {

Separators separatorsFromLocale()
{
    Separators separators;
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
