// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions in a text as Qt counts them and as the model counts them. Qt counts UTF-16 code units; the
// model counts characters (Unicode code points, model/utf8.h). A character outside the Basic
// Multilingual Plane (an emoji) is two units and one character; a combining mark is one of each.

#include <QString>
#include <QStringList>

namespace quenlor::ui {

// The model's caret position before the unit at a Qt position; a position inside a character counts
// that character as passed.
int modelPosition(const QString& text, int qtPosition);
// Qt's caret position before the model's character at a position; past the end, the end.
int qtPosition(const QString& text, int modelPosition);

// The characters of a text, each whole (a surrogate pair stays together), as the model takes keys.
QStringList characters(const QString& text);

} // namespace quenlor::ui
