// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the model as the screen shows them.

#include <QString>

#include <string>

namespace quenlor::ui {

// The model separates lines with CR (hints, the report of uncaught errors); on screen they are lines.
inline QString displayText(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace('\r', '\n');
    return shown;
}

} // namespace quenlor::ui
