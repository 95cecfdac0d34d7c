// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks run the calculator with: a calculator started as the window shows it, with a host
// that asks nothing of a person.

#include "app/startup.h"
#include "model/host.h"

namespace quenlor::bench {

struct Started {
    SilentHost host;
    Application application{host, Separators{}};
    Started() { application.start(); }
};

} // namespace quenlor::bench
