// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's tests share: a fresh calculator with its window shown for each test function, and
// its fields reached as a person reaches them.

#include <QTest>

#include <memory>
#include <string_view>

#include "ui/fieldedit.h"
#include "ui/windowedcalculator.h"

namespace quenlor::testsupport {

// A QtTest class derives from it beside QObject, and calls openWindow() from its init() and
// closeWindow() from its cleanup(), so no test function sees what another one left behind.
class WindowFixture {
protected:
    void openWindow()
    {
        calculator = std::make_unique<ui::WindowedCalculator>(Separators{});
        window().show();
    }
    void closeWindow() { calculator.reset(); }

    ui::MainWindow& window() { return calculator->window(); }
    // The widget that takes a field's keys and focus: a spin box's text, else the field itself.
    QWidget* focusable(std::string_view name)
    {
        QWidget* widget = window().widget(name);
        if (auto* spin = dynamic_cast<ui::SpinField*>(widget))
            return spin->edit();
        return widget;
    }
    ui::FieldEdit* edit(std::string_view name) { return dynamic_cast<ui::FieldEdit*>(focusable(name)); }
    QString text(std::string_view name) { return edit(name)->text(); }
    // Selects the whole text and types over it, key by key; the focus stays there.
    void typeOver(std::string_view name, const QString& keys)
    {
        ui::FieldEdit* field = edit(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, keys);
    }

    std::unique_ptr<ui::WindowedCalculator> calculator;
};

} // namespace quenlor::testsupport
