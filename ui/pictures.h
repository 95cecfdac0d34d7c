// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's pictures, drawn in code so they stay crisp at any scale.

#include <QIcon>
#include <QWidget>

namespace quenlor::ui {

enum class Picture {
    CellCrossSections, // a cell and a separation cell, side by side, in cross-section
    UnipolarWiring,    // the series-parallel wiring of a unipolar cell
};

// A picture in a box: stretched to the box, or centred at its design size.
class PictureView : public QWidget {
public:
    PictureView(Picture picture, bool stretched, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    bool stretched_;
};

// The close button's 16 x 16 glyph: a black diagonal cross on a transparent ground.
QIcon closeGlyph();

} // namespace quenlor::ui
