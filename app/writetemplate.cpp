// SPDX-License-Identifier: GPL-3.0-or-later
// quenlor_pot: prints the translation template; `make pot` writes it to po/quenlor.pot.

#include <iostream>

#include "app/translationtemplate.h"

int main()
{
    std::cout << quenlor::translationTemplate();
    return std::cout ? 0 : 1;
}
