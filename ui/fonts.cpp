// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace quenlor::ui {

QString windowFontFamily()
{
    static const QString family = [] {
        // Only the regular face: Wine's bold file draws no heavier than the regular one, while Qt's
        // own emboldening of the regular face gives a true bold.
        const char* regular = "/usr/share/wine/fonts/tahoma.ttf";
        if (QFile::exists(regular)) {
            const QStringList families =
                QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(regular));
            if (!families.isEmpty())
                return families.first();
        }
        return QString("Sans Serif");
    }();
    return family;
}

} // namespace quenlor::ui
