// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a dark system palette (Fusion), rendered offscreen: every caption, field and button
// text stays readable, at a contrast of at least 3:1 to what it is drawn on.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

#include "ui/darkpalette.h"
#include "ui/fieldedit.h"
#include "ui/windowedcalculator.h"

using namespace quenlor;
using namespace quenlor::ui;

namespace {

// WCAG relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text in an area of a rendering: its ground is the area's commonest colour, its
// text the pixel that stands out most from the ground (the full colour of a glyph's stem).
double textContrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            ground = colour;
        }
    }
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(colour, ground));
    return best;
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private:
    QPalette systemPalette;

    // Renders each page and measures every shown text on it.
    void checkEveryText(MainWindow& window)
    {
        for (int page = 0; page < window.pages()->count(); ++page) {
            window.pages()->setCurrentIndex(page);
            QApplication::processEvents();
            const QPixmap shot = window.grab();
            const QImage image = shot.toImage();
            const qreal ratio = shot.devicePixelRatio();
            for (QWidget* widget : window.findChildren<QWidget*>()) {
                if (!widget->isVisible())
                    continue;
                QString text;
                QRect inside = widget->rect();
                if (auto* label = qobject_cast<QLabel*>(widget)) {
                    text = label->text();
                    inside = label->visibleRegion().boundingRect(); // what its container does not clip
                } else if (auto* field = dynamic_cast<FieldEdit*>(widget)) {
                    text = field->text();
                    inside = widget->rect().adjusted(3, 3, -3, -3); // inside the frame
                } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    text = button->text();
                }
                if (text.trimmed().isEmpty() || inside.isEmpty())
                    continue;
                const QRect area(widget->mapTo(&window, inside.topLeft()), inside.size());
                const QRect pixels = QRect((area.topLeft() * ratio), area.size() * ratio) & image.rect();
                const double measured = textContrast(image, pixels);
                QVERIFY2(
                    measured >= 3.0,
                    qPrintable(
                        QString("%1 on page %2: %3:1").arg(widget->objectName()).arg(page).arg(measured, 0, 'f', 2)));
            }
        }
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        systemPalette = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(systemPalette); }

    // The dark palette set before the window is made, as a desktop does at start.
    void readableUnderADarkPalette()
    {
        QApplication::setPalette(darkDesktopPalette());
        WindowedCalculator calculator(Separators{});
        calculator.window().show();
        checkEveryText(calculator.window());
    }

    // The desktop switching to a dark theme while the window is open.
    void readableAfterTheDesktopTurnsDark()
    {
        WindowedCalculator calculator(Separators{});
        calculator.window().show();
        QApplication::setPalette(darkDesktopPalette());
        checkEveryText(calculator.window());
    }

    // The measure itself tells a readable text from an unreadable one.
    void theMeasureFindsTheTextOnItsGround()
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(QColor(37, 37, 38));
        for (int x = 5; x < 10; ++x)
            image.setPixel(x, 10, qRgb(0, 0, 0));
        QVERIFY(textContrast(image, image.rect()) < 1.5);
        image.setPixel(20, 10, qRgb(255, 255, 255));
        QVERIFY(textContrast(image, image.rect()) > 10);
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
