// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/characterpositions.h"

#include <algorithm>

namespace quenlor::ui {
namespace {

// How many UTF-16 units the character at an index takes: two for a surrogate pair, else one (a lone
// surrogate counts as a character of its own, as the model counts the replacement it becomes).
qsizetype unitsAt(const QString& text, qsizetype index)
{
    const bool pair =
        index + 1 < text.size() && text.at(index).isHighSurrogate() && text.at(index + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

} // namespace

int modelPosition(const QString& text, int qtPosition)
{
    const qsizetype end = std::clamp<qsizetype>(qtPosition, 0, text.size());
    int position = 0;
    for (qsizetype unit = 0; unit < end; unit += unitsAt(text, unit))
        ++position;
    return position;
}

int qtPosition(const QString& text, int modelPosition)
{
    qsizetype unit = 0;
    for (int position = 0; position < modelPosition && unit < text.size(); ++position)
        unit += unitsAt(text, unit);
    return static_cast<int>(unit);
}

QStringList characters(const QString& text)
{
    QStringList list;
    for (qsizetype unit = 0; unit < text.size();) {
        const qsizetype units = unitsAt(text, unit);
        list.append(text.mid(unit, units));
        unit += units;
    }
    return list;
}

} // namespace quenlor::ui
