// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts for screen readers, made from the captions the window shows.

#include <QString>
#include <QStringList>

namespace quenlor::ui {

// A caption as a screen reader should read it: trimmed, and without the letter spacing of some page
// titles (" F l a t   p l a t e " reads "Flat plate"). Letters set apart by single blanks are one
// word; two blanks or more part words.
QString withoutLetterSpacing(const QString& caption);

// An accessible name from its parts, broadest first (panel, column heading, caption): each read as
// above, the empty ones left out, joined by commas.
QString spokenName(const QStringList& parts);

} // namespace quenlor::ui
