// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the window's first frame: a plain Qt window with the same widgets at the same places
// and in the same fonts (built from the window description and the layout table), and no calculator
// behind them.

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "designcheck/page.h"
#include "model/form.h"
#include "model/host.h"
#include "model/windowdescription.h"
#include "ui/fonts.h"
#include "ui/windowlayout.h"

namespace {

QWidget* plainWidget(const quenlor::Control& control, QWidget* parent, QTabWidget*& pages)
{
    using quenlor::ControlKind;
    const QString caption = QString::fromStdString(control.caption());
    switch (control.kind()) {
    case ControlKind::TextBox:
        return new QLineEdit(QString::fromStdString(static_cast<const quenlor::TextBox&>(control).text()), parent);
    case ControlKind::SpinBox: return new QSpinBox(parent);
    case ControlKind::Label: return new QLabel(caption, parent);
    case ControlKind::GroupBox: return new QGroupBox(caption, parent);
    case ControlKind::Button: return new QPushButton(caption, parent);
    case ControlKind::Memo: return new QPlainTextEdit(parent);
    case ControlKind::RadioGroup: {
        auto* group = new QGroupBox(caption, parent);
        const auto& items = static_cast<const quenlor::RadioGroup&>(control).items();
        for (std::size_t i = 0; i < items.size(); ++i)
            (new QRadioButton(QString::fromStdString(items[i]), group))->move(200 * static_cast<int>(i), 20);
        return group;
    }
    case ControlKind::PageControl: return pages = new QTabWidget(parent);
    case ControlKind::Page: {
        auto* scroll = new QScrollArea;
        auto* content = new QWidget;
        scroll->setWidget(content);
        pages->addTab(scroll, caption);
        return content;
    }
    default: return new QFrame(parent);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    quenlor::SilentHost host;
    quenlor::Form form(host, quenlor::Separators{});
    quenlor::loadDescription(form);
    quenlor::designcheck::loadPage(form, quenlor::texts::TextTable{});

    QWidget window;
    window.setWindowTitle("Plain window");
    std::map<std::string_view, QWidget*> widgets{{quenlor::kWindowName, &window}}; // names the form holds
    QTabWidget* pages = nullptr;
    for (const auto& control : form.controls()) {
        if (control->name() == quenlor::kWindowName)
            continue;
        const auto parent = widgets.find(control->parentName());
        widgets[control->name()] = plainWidget(*control, parent == widgets.end() ? &window : parent->second, pages);
    }
    // The same typeface and sizes: a widget's font is part of it, and each face and size drawn costs its
    // loading and its glyphs.
    QFont windowFont(quenlor::ui::windowFontFamily());
    windowFont.setPixelSize(16);
    window.setFont(windowFont);
    for (const quenlor::ui::Placement& placement : quenlor::ui::windowLayout()) {
        const auto found = widgets.find(std::string(placement.name));
        if (found == widgets.end())
            continue;
        found->second->setGeometry(placement.left, placement.top, placement.width, placement.height);
        if (placement.font.px > 0) {
            QFont font(quenlor::ui::windowFontFamily());
            font.setPixelSize(placement.font.px);
            font.setBold(placement.font.bold);
            found->second->setFont(font);
        }
    }
    // The menu bar with its menus and their items, named as the program names them.
    const quenlor::texts::TextTable texts;
    const auto text = [&](std::string_view key) { return QString::fromStdString(texts.current(key)); };
    using namespace quenlor::texts;
    auto* menuBar = new QMenuBar(&window);
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> menus{
        {kMenuFile, {kMenuOpen, kMenuSave, kMenuSaveAs, kMenuExport, kMenuPrint, kMenuQuit}},
        {kMenuEdit, {kMenuCopyResults}},
        {kMenuHelp, {kMenuInstructions, kMenuAbout}}};
    for (const auto& [title, items] : menus) {
        QMenu* menu = menuBar->addMenu(text(title));
        for (const std::string_view item : items)
            menu->addAction(text(item));
    }
    auto* layout = new QVBoxLayout(&window);
    layout->setMenuBar(menuBar);
    for (const char* name : {"radSistem", "pgVrstaElektrode", "Panel1"})
        layout->addWidget(widgets[name]);
    window.resize(957, 786 + menuBar->sizeHint().height()); // the menu bar on top of the pages, as there
    window.show();
    return QApplication::exec();
}
