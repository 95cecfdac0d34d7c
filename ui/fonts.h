// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's typeface: Tahoma where it is installed, else the system's sans-serif font.

#include <QString>

namespace quenlor::ui {

// Registers Tahoma from the Wine fonts when present (fontconfig does not scan them); returns the
// family to use.
QString windowFontFamily();

} // namespace quenlor::ui
