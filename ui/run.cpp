#include "run.h"

#include <QApplication>

#include "windowedcalculator.h"

namespace quenlor::ui {

int runWindow(int& argc, char** argv, Separators separators, const StartupContext& context)
{
    QApplication application(argc, argv);
    WindowedCalculator calculator(std::move(separators), context);
    calculator.window().show(); // the first showing runs the calculator's show handler
    return QApplication::exec();
}

} // namespace quenlor::ui
