// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quenlor::ui {
namespace {

// The pictures' own sizes; they are drawn in these coordinates and scaled to their box.
constexpr QSize kCrossSectionSize{409, 359};
constexpr QSize kWiringSize{386, 148};

const QColor kEndPlate{0x9f, 0xb6, 0xcd};
const QColor kGasket{0x2b, 0x2b, 0x2b};
const QColor kPlate{0xc8, 0xcc, 0xd0};
const QColor kNegative{0x1e, 0x9e, 0x3a};
const QColor kNeutral{0x9a, 0x9a, 0x9a};
const QColor kPositive{0xd6, 0x1f, 0x1f};

// Text written upwards along a slab, centred on it.
void verticalLabel(QPainter& painter, const QRectF& slab, const QString& text, const QColor& colour)
{
    painter.save();
    painter.translate(slab.center());
    painter.rotate(-90);
    painter.setPen(colour);
    const QRectF box(-slab.height() / 2, -slab.width() / 2, slab.height(), slab.width());
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

struct Slab {
    const char* label;
    qreal width;
    QColor fill;
    QColor text;
    qreal inset; // electrode plates stand a little shorter than the gaskets and end plates
};

// A stack of slabs from left to right; returns the x where the next slab would start.
qreal drawStack(QPainter& painter, qreal x, qreal top, qreal bottom, const std::vector<Slab>& slabs)
{
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    for (const Slab& slab : slabs) {
        const QRectF box(x, top + slab.inset, slab.width, bottom - top - 2 * slab.inset);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(slab.fill);
        painter.drawRect(box);
        verticalLabel(painter, box, slab.label, slab.text);
        x += slab.width + 3;
    }
    return x;
}

void drawCrossSections(QPainter& painter)
{
    painter.fillRect(QRectF(QPointF(0, 0), kCrossSectionSize), Qt::white);
    const std::vector<Slab> cell{
        {"END PLATE", 44, kEndPlate, Qt::black, 0},
        {"GASKET", 22, kGasket, Qt::white, 0},
        {"PLATE", 14, kPlate, Qt::black, 18},
        {"GASKET", 22, kGasket, Qt::white, 0},
    };
    QFont heading = painter.font();
    heading.setPixelSize(15);
    heading.setBold(true);

    painter.setFont(heading);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(10, 8, 180, 24), Qt::AlignCenter, "Cell");
    drawStack(painter, 22, 40, 330, cell);

    painter.setFont(heading);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(200, 8, 205, 24), Qt::AlignCenter, "Separation Cell");
    qreal x = drawStack(painter, 206, 40, 330, cell);
    x = drawStack(painter, x, 40, 330, {{"GASKET", 22, kGasket, Qt::white, 0}});
    // The membrane: a thin red sheet between two gaskets.
    const QRectF membrane(x, 34, 5, 302);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPositive);
    painter.drawRect(membrane);
    drawStack(painter, x + 8, 40, 330, {{"GASKET", 22, kGasket, Qt::white, 0}});
    // Its label below the stack, with a short red lead up to it.
    QFont small = painter.font();
    small.setPixelSize(11);
    small.setBold(true);
    painter.setFont(small);
    painter.setPen(QPen(kPositive, 1.5));
    painter.drawLine(QPointF(x + 2.5, 336), QPointF(x + 2.5, 344));
    painter.drawText(QRectF(x - 50, 342, 105, 16), Qt::AlignCenter, "Membrane");
}

void drawWiring(QPainter& painter)
{
    painter.fillRect(QRectF(QPointF(0, 0), kWiringSize), Qt::white);
    QFont heading = painter.font();
    heading.setPixelSize(13);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 2, kWiringSize.width(), 18), Qt::AlignCenter, "Unipolar Series Parallel");

    // The housing: black bars above and below the plates.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(48, 26, 290, 5));
    painter.drawRect(QRectF(48, 130, 290, 5));

    // Three columns, each a negative, a neutral and a positive plate: two water cells in series.
    const qreal columns[] = {100, 193, 286};
    const qreal plateTop = 40;
    const qreal plateBottom = 120;
    QFont numbers = painter.font();
    numbers.setPixelSize(10);
    numbers.setBold(false);
    painter.setFont(numbers);
    for (const qreal centre : columns) {
        const QColor colours[] = {kNegative, kNeutral, kPositive};
        for (int i = 0; i < 3; ++i) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours[i]);
            painter.drawRect(QRectF(centre - 26 + i * 24, plateTop, 6, plateBottom - plateTop));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(centre - 20, 60, 18, 14), Qt::AlignCenter, "1");
        painter.drawText(QRectF(centre + 4, 60, 18, 14), Qt::AlignCenter, "2");
    }
    // Black connecting lines: each column's positive plate to the next column's negative plate.
    painter.setPen(QPen(Qt::black, 2));
    for (int i = 0; i + 1 < 3; ++i) {
        const qreal from = columns[i] + 24;
        const qreal to = columns[i + 1] - 26 + 3;
        QPainterPath path(QPointF(from, plateBottom));
        path.lineTo(from, plateBottom + 5);
        path.lineTo(to, plateBottom + 5);
        path.lineTo(to, plateBottom);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    // The terminals: negative on the left with green wires, positive on the right with a red wire.
    painter.setPen(QPen(kNegative, 2));
    painter.drawLine(QPointF(30, 80), QPointF(columns[0] - 23, 80));
    painter.drawLine(QPointF(30, 80), QPointF(30, 100));
    painter.setPen(QPen(kPositive, 2));
    painter.drawLine(QPointF(columns[2] + 27, 80), QPointF(358, 80));
    heading.setPixelSize(16);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(2, 64, 26, 30), Qt::AlignCenter, "- -");
    painter.drawText(QRectF(358, 64, 26, 30), Qt::AlignCenter, "+");
}

} // namespace

PictureView::PictureView(Picture picture, bool stretched, QWidget* parent)
    : QWidget(parent), picture_(picture), stretched_(stretched)
{
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSize design = picture_ == Picture::CellCrossSections ? kCrossSectionSize : kWiringSize;
    if (stretched_) {
        painter.scale(qreal(width()) / design.width(), qreal(height()) / design.height());
    } else {
        painter.translate((width() - design.width()) / 2.0, (height() - design.height()) / 2.0);
    }
    if (picture_ == Picture::CellCrossSections)
        drawCrossSections(painter);
    else
        drawWiring(painter);
}

QIcon closeGlyph()
{
    QIcon icon;
    for (const qreal scale : {1.0, 2.0, 3.0}) {
        QPixmap pixmap(QSize(16, 16) * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace quenlor::ui
