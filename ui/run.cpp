// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run.h"

#include <QApplication>

#include <iostream>

#include "ui/useraction.h"
#include "ui/windowedcalculator.h"

namespace quenlor::ui {

int runWindow(int& argc, char** argv, Separators separators, const StartupContext& context)
{
    // Without a display the toolkit would abort; say what is missing instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "quenlor: there is no display to open the window on (DISPLAY is not set).\n"
                  << "Start it from a desktop session, or run a session without a window: quenlor --script FILE\n";
        return 1;
    }
    QApplication application(argc, argv);
    // A Wayland compositor finds the window's icon and name through the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quenlor.Quenlor"));
    WindowedCalculator calculator(std::move(separators), context);
    MainWindow& window = calculator.window();
    if (!programKilled)
        window.show(); // the first showing runs the calculator's show handler
    return programKilled ? 1 : QApplication::exec();
}

} // namespace quenlor::ui
