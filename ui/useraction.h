// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every user action that reaches the model from a widget passes here: the model reports its own errors,
// and Cancel in that report ends the program with exit code 1.

#include <QApplication>
#include <QWidget>

#include "model/errors.h"

namespace quenlor::ui {

// Set once the user has ended the program from the report; before the event loop runs, exiting it does
// nothing, so start-up looks here.
inline bool programKilled = false;

template <class Action>
void userAction(Action&& action)
{
    try {
        action();
    } catch (const ProgramKilled&) {
        programKilled = true;
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        QCoreApplication::exit(1);
    }
}

} // namespace quenlor::ui
