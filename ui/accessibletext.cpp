// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibletext.h"

#include <QRegularExpression>

#include <algorithm>

namespace quenlor::ui {

QString withoutLetterSpacing(const QString& caption)
{
    static const QRegularExpression wordGap(QStringLiteral("\\s{2,}"));
    QStringList words = caption.trimmed().split(wordGap, Qt::SkipEmptyParts);
    for (QString& word : words) {
        const QStringList letters = word.split(' ');
        const bool spaced = letters.size() > 1 && std::all_of(letters.begin(), letters.end(),
                                                              [](const QString& letter) { return letter.size() == 1; });
        if (spaced)
            word = letters.join(QString());
    }
    return words.join(' ');
}

QString spokenName(const QStringList& parts)
{
    QStringList read;
    for (const QString& part : parts) {
        const QString text = withoutLetterSpacing(part);
        if (!text.isEmpty())
            read.append(text);
    }
    return read.join(QStringLiteral(", "));
}

} // namespace quenlor::ui
