// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's window: built from the layout table over the model's controls, showing the model
// and passing the user's actions to it.

#include <QTabWidget>
#include <QWidget>

#include <string_view>
#include <unordered_map>

#include "model/form.h"

namespace quenlor::ui {

class MainWindow : public QWidget {
public:
    explicit MainWindow(Form& form);
    ~MainWindow() override;

    // The widget that shows a control; null for a name the window does not have.
    QWidget* widget(std::string_view name) const;
    QTabWidget* pages() const { return pages_; }
    // The scrolled content of a page (pgFlatPlate, TabSheet2, pgCellDimension, TabSheet1, pgDesignCheck).
    QWidget* pageContent(std::string_view page) const { return widget(page); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControl(Control& control);
    void placeControl(Control& control);
    void buildBevels();
    void setTabOrders();
    void refresh(Control& control);
    QWidget* parentFor(const Control& control) const;
    QWidget* widgetOf(const Control& control) const;
    QWidget* pageScroll(const Control& page) const;

    Form& form_;
    QTabWidget* pages_ = nullptr;
    std::unordered_map<const Control*, QWidget*> widgets_;
    bool shownOnce_ = false;
};

} // namespace quenlor::ui
