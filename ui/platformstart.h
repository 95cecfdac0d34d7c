// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the toolkit's platform without its abort: where no display answers, or no platform plugin
// fits, Qt ends the program with SIGABRT from inside QApplication's constructor. While a
// PlatformStart lives, that end becomes one line on standard error and exit code 1.

#include <QtGlobal>

namespace quenlor::ui {

class PlatformStart {
public:
    PlatformStart();
    // Hands back the toolkit's messages to the handler before, which then prints the ones it held.
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace quenlor::ui
