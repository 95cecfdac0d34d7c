// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/applicationicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace quenlor::ui {

QIcon applicationIcon()
{
    // Drawn here rather than by Qt's SVG icon plug-in, which a system may lack; the drawing library is
    // linked, so the package depends on it.
    QSvgRenderer renderer(QStringLiteral(":/org.quenlor.Quenlor.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace quenlor::ui
