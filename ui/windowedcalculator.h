// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator with its window: started up, created, and ready to be shown.

#include <memory>

#include "app/startup.h"
#include "ui/mainwindow.h"
#include "ui/qthost.h"

namespace quenlor::ui {

class WindowedCalculator {
public:
    // Applies the catalogues, creates the calculator (creation handler included) and builds its window.
    // Showing the window runs the first calculations.
    explicit WindowedCalculator(Separators separators, const StartupContext& context = {});

    MainWindow& window() { return *window_; }
    Form& form() { return calculator_.form(); }

private:
    QtHost host_;
    Application calculator_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace quenlor::ui
