// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, the one the desktop entry names: a cell of plates with bubbles.

#include <QIcon>

namespace quenlor::ui {

// The installed SVG icon (packaging/org.quenlor.Quenlor.svg, built in), drawn at the sizes a window
// manager asks for, from 16 to 256 pixels.
QIcon applicationIcon();

} // namespace quenlor::ui
