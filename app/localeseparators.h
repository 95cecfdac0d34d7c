// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's decimal and digit-grouping symbols, from the C library's locale data.

#include "model/numbers.h"

namespace quenlor {

// Reads LC_ALL, LC_NUMERIC and LANG as the C library does; "." and "," where the locale gives none.
Separators separatorsFromLocale();

} // namespace quenlor
