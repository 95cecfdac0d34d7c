#include "run.h"

#include <QApplication>
#include <QScreen>

#include "useraction.h"
#include "windowedcalculator.h"

namespace quenlor::ui {

int runWindow(int& argc, char** argv, Separators separators, const StartupContext& context)
{
    QApplication application(argc, argv);
    WindowedCalculator calculator(std::move(separators), context);
    MainWindow& window = calculator.window();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    if (!programKilled)
        window.show(); // the first showing runs the calculator's show handler
    return programKilled ? 1 : QApplication::exec();
}

} // namespace quenlor::ui
