// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowedcalculator.h"

#include "ui/useraction.h"

namespace quenlor::ui {

WindowedCalculator::WindowedCalculator(Separators separators, const StartupContext& context)
    : calculator_(host_, std::move(separators), context)
{
    host_.setTexts(calculator_.texts());
    userAction([&] { calculator_.form().create(); });
    window_ = std::make_unique<MainWindow>(calculator_);
    host_.setWindow(window_.get());
    host_.setCloseGuard([this] { return window_->document().maybeSave(); });
}

} // namespace quenlor::ui
