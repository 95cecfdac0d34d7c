// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's window: built from the layout table over the model's controls, showing the model
// and passing the user's actions to it.

#include <QAction>
#include <QMenuBar>
#include <QTabWidget>
#include <QWidget>

#include <memory>
#include <string_view>
#include <unordered_map>

#include "app/startup.h"
#include "model/form.h"
#include "ui/designdocument.h"

namespace quenlor::ui {

class MainWindow : public QWidget {
public:
    explicit MainWindow(Application& calculator);
    ~MainWindow() override;

    // The widget that shows a control; null for a name the window does not have.
    QWidget* widget(std::string_view name) const;
    QTabWidget* pages() const { return pages_; }
    // The scrolled content of a page (pgFlatPlate, TabSheet2, pgCellDimension, TabSheet1).
    QWidget* pageContent(std::string_view page) const { return widget(page); }
    QMenuBar* menuBar() const { return menuBar_; }
    DesignDocument& document() { return *document_; }

    // The menu bar's actions, each with its shortcut.
    QAction* actionOpen = nullptr;         // Ctrl+O
    QAction* actionSave = nullptr;         // Ctrl+S
    QAction* actionSaveAs = nullptr;       // Ctrl+Shift+S
    QAction* actionExport = nullptr;       // the build sheet as PDF or HTML
    QAction* actionPrint = nullptr;        // Ctrl+P
    QAction* actionQuit = nullptr;         // Ctrl+Q
    QAction* actionCopyResults = nullptr;  // Ctrl+Shift+C
    QAction* actionInstructions = nullptr; // F1
    QAction* actionAbout = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The menu bar above the unit selection: File, Edit and Help, with the shortcuts of their actions.
    void createMenus();
    void showAbout();
    // Brings a page (pgFlatPlate, TabSheet2, pgCellDimension, TabSheet1) to the front.
    void showPage(std::string_view page);
    void buildControl(Control& control);
    void placeControl(Control& control);
    void buildBevels();
    void setTabOrders();
    void refresh(Control& control);
    QWidget* parentFor(const Control& control) const;
    QWidget* widgetOf(const Control& control) const;

    Application& calculator_;
    Form& form_;
    std::unique_ptr<DesignDocument> document_;
    QMenuBar* menuBar_ = nullptr;
    QTabWidget* pages_ = nullptr;
    std::unordered_map<const Control*, QWidget*> widgets_;
    bool shownOnce_ = false;
};

} // namespace quenlor::ui
