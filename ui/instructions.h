#pragma once
// The instructions page: how to use the calculator, for a cell builder.

#include <QStringList>

namespace quenlor::ui {

// The lines of the instructions memo.
QStringList instructionLines();

} // namespace quenlor::ui
