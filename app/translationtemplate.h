// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation template (po/quenlor.pot): every text a translator translates, each with the
// references by which the program finds its translation.

#include <string>

namespace quenlor {

// The template in the gettext PO format: the interface texts (#: uresourcestrings.KEY, the platform's
// under lclstrconsts.KEY) in their table's order, then the window's own captions, hints and texts
// (#: TFRMKALKULATOR.CONTROL.CAPTION, .HINT, .TEXT) in the order the window loads them. Texts with the
// same words are one entry with all their references; a text with no letter (a number) is left out, and
// so are the instructions' lines, which are no caption.
std::string translationTemplate();

} // namespace quenlor
