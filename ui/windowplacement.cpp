// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowplacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quenlor::ui {

QRect windowPlacement(QSize design, const QRect& available, const QMargins& frame)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = (available.size() - frameSize).expandedTo(QSize(1, 1));
    const QSize size = design.boundedTo(room);
    // Centred; on an area smaller than the frame, the top left corner stays on the area.
    const QPoint offset((available.width() - size.width() - frameSize.width()) / 2,
                        (available.height() - size.height() - frameSize.height()) / 2);
    const QPoint frameTopLeft = available.topLeft() + QPoint(std::max(0, offset.x()), std::max(0, offset.y()));
    return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size);
}

void placeOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    // The frame is known where the platform tells it before the window is shown; elsewhere it is 0 and
    // the window manager keeps the frame on the screen itself.
    window.winId();
    const QMargins frame = window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    window.setGeometry(windowPlacement(window.size(), screen->availableGeometry(), frame));
}

} // namespace quenlor::ui
