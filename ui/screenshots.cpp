// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG of each page of the window into a folder: quenlor_screenshots FOLDER.

#include <QApplication>
#include <QDir>
#include <QScrollArea>

#include <iostream>
#include <iterator>

#include "ui/windowedcalculator.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: quenlor_screenshots FOLDER\n";
        return 2;
    }
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    quenlor::ui::WindowedCalculator calculator(quenlor::Separators{});
    quenlor::ui::MainWindow& window = calculator.window();
    window.show();
    QApplication::processEvents();

    const char* names[] = {"1-flat-plate", "2-unipolar", "3-cell-dimension", "4-instructions", "5-design-check"};
    for (int page = 0; page < window.pages()->count() && page < static_cast<int>(std::size(names)); ++page) {
        window.pages()->setCurrentIndex(page);
        QApplication::processEvents();
        const QString file = folder + "/" + names[page] + ".png";
        if (!window.grab().save(file)) {
            std::cerr << "cannot write " << file.toStdString() << '\n';
            return 1;
        }
        std::cout << file.toStdString() << '\n';
    }
    return 0;
}
