// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fieldedit.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include "ui/useraction.h"

namespace quenlor::ui {

FieldEdit::FieldEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box)
{
    setObjectName(QString::fromStdString(box.name()));
    setReadOnly(box.readOnly());
    showModel();
    // Edits the toolkit makes itself (paste, cut, delete, undo) reach the model as the user's edit.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int caret = cursorPosition();
        userAction([&] { box_.userEdit(text.toStdString()); });
        if (this->text().toStdString() == box_.text())
            setCursorPosition(caret);
        selectionToModel();
    });
}

void FieldEdit::showModel()
{
    const QString text = QString::fromStdString(box_.text());
    if (text != this->text())
        setText(text);
}

void FieldEdit::selectionToModel()
{
    if (hasSelectedText())
        box_.setSelection(selectionStart(), static_cast<int>(selectedText().size()));
    else
        box_.setSelection(cursorPosition(), 0);
}

void FieldEdit::selectionFromModel()
{
    if (box_.selLength() > 0)
        setSelection(box_.selStart(), box_.selLength());
    else
        setCursorPosition(box_.selStart());
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    auto* spin = dynamic_cast<SpinBox*>(&box_);
    if (spin != nullptr && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        userAction([&] { spin->userStep(event->key() == Qt::Key_Up ? 1 : -1); });
        return;
    }
    // Shortcuts, Enter, Escape, Delete and the movement keys are the toolkit's; characters and
    // backspace go through the field's key handling in the model.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool backspace = event->key() == Qt::Key_Backspace;
    const QString text = event->text();
    const bool character = !text.isEmpty() && text.at(0).isPrint();
    if (shortcut || (!backspace && !character)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    selectionToModel();
    for (const QString& key : backspace ? QStringList{"\b"} : QStringList{text})
        userAction([&] { box_.userKey(key.toStdString()); });
    showModel();
    selectionFromModel();
    event->accept();
}

void FieldEdit::wheelEvent(QWheelEvent* event)
{
    if (auto* spin = dynamic_cast<SpinBox*>(&box_); spin != nullptr && hasFocus()) {
        const int step = event->angleDelta().y() > 0 ? 1 : -1;
        userAction([&] { spin->userStep(step); });
        event->accept();
        return;
    }
    QLineEdit::wheelEvent(event);
}

SpinField::SpinField(SpinBox& box, QWidget* parent)
    : QWidget(parent), edit_(new FieldEdit(box, this)), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setObjectName(QString::fromStdString(box.name()) + "Spin");
    setFocusProxy(edit_);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [&box] { userAction([&] { box.userStep(+1); }); });
    connect(down_, &QToolButton::clicked, this, [&box] { userAction([&] { box.userStep(-1); }); });
}

void SpinField::resizeEvent(QResizeEvent*)
{
    const int arrows = 17;
    edit_->setGeometry(0, 0, width() - arrows, height());
    up_->setGeometry(width() - arrows, 0, arrows, height() / 2);
    down_->setGeometry(width() - arrows, height() / 2, arrows, height() - height() / 2);
}

} // namespace quenlor::ui
