// SPDX-License-Identifier: GPL-3.0-or-later
// quenlor_fields: prints the reference of the window's controls; `make fields` writes it to docs/fields.md.

#include <iostream>

#include "app/fieldsreference.h"

int main()
{
    std::cout << quenlor::fieldsReference();
    return std::cout ? 0 : 1;
}
