#pragma once
// Every user action that reaches the model from a widget passes here: the model reports its own errors,
// and Cancel in that report ends the program with exit code 1.

#include <QApplication>
#include <QWidget>

#include "../model/errors.h"

namespace quenlor::ui {

template <class Action>
void userAction(Action&& action)
{
    try {
        action();
    } catch (const ProgramKilled&) {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::exit(1);
    }
}

} // namespace quenlor::ui
