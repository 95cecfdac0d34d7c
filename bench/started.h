// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks run the calculator with: a host that shows nothing and answers every report with
// OK, and a calculator started as the window shows it.

#include <string>

#include "app/startup.h"
#include "model/host.h"

namespace quenlor::bench {

class SilentHost : public Host {
public:
    void showMessage(const std::string&) override {}
    bool reportError(const std::string&) override { return true; }
    void closeWindow() override {}
};

struct Started {
    SilentHost host;
    Application application{host, Separators{}};
    Started() { application.start(); }
};

} // namespace quenlor::bench
