// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window opens: on the screen's available area, never larger than it nor outside it.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace quenlor::ui {

// The client geometry, in the screen's logical pixels, for a window of a design client size with the
// window manager's frame around it: the design size where it fits, else as much as the available area
// holds, centred on that area and wholly inside it.
QRect windowPlacement(QSize design, const QRect& available, const QMargins& frame);

// Places a window on the screen it opens on, its current size taken as its design size; called as it
// is first shown, before the platform maps it.
void placeOnScreen(QWidget& window);

} // namespace quenlor::ui
