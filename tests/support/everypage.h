// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for the pages the window builds after its first frame.

#include <QLineEdit>
#include <QTest>

#include "model/form.h"
#include "ui/mainwindow.h"

namespace quenlor::testsupport {

// Waits, the window shown, until every page is built: until every text box and spin box of the form has
// its field on the screen. False if that does not happen within five seconds.
inline bool everyPageBuilt(ui::MainWindow& window, const Form& form)
{
    qsizetype boxes = 0;
    for (const auto& control : form.controls())
        boxes += control->kind() == ControlKind::TextBox || control->kind() == ControlKind::SpinBox;
    return QTest::qWaitFor([&] { return window.findChildren<QLineEdit*>().size() == boxes; });
}

} // namespace quenlor::testsupport
