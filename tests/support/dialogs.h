// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answering the window's dialogs from a test: a modal dialog runs its own event loop, so the answer is
// queued before the action that opens it and acts once the dialog is there.

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace quenlor::testsupport {

// Runs `answer` on the next modal dialog (or the next menu) of type T once it is open.
template <class T>
void whenOpen(std::function<void(T*)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<T*>(std::is_base_of_v<QMenu, T> ? QApplication::activePopupWidget()
                                                                    : QApplication::activeModalWidget());
        if (dialog == nullptr) {
            whenOpen<T>(answer); // not open yet: look again
            return;
        }
        answer(dialog);
    });
}

// Clicks the button of the given role in the next message box, and keeps what it said.
inline void answerBox(QMessageBox::ButtonRole role, QString* shown = nullptr)
{
    whenOpen<QMessageBox>([role, shown](QMessageBox* box) {
        if (shown != nullptr)
            *shown = box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == role) {
                button->click();
                return;
            }
        }
    });
}

} // namespace quenlor::testsupport
