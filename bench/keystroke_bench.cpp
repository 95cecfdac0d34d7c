// SPDX-License-Identifier: GPL-3.0-or-later
// How long the calculator takes to answer one keystroke, and to start up, without a window.

#include <benchmark/benchmark.h>

#include <string>

#include "app/startup.h"

namespace {

class SilentHost : public quenlor::Host {
public:
    void showMessage(const std::string&) override {}
    bool reportError(const std::string&) override { return true; }
    void closeWindow() override {}
};

// Start-up: the window description, creation and the first run of every page.
void StartUp(benchmark::State& state)
{
    SilentHost host;
    for (auto _ : state) {
        quenlor::Application application(host, quenlor::Separators{});
        application.start();
        benchmark::DoNotOptimize(application.form().textBox("txtUkupno").text());
    }
}
BENCHMARK(StartUp);

// The deepest cascade a single keystroke sets off: a plate length, which rewrites the end plates, runs
// the dimensioning once per end plate and then the dispatcher.
void PlateLengthKeystroke(benchmark::State& state)
{
    SilentHost host;
    quenlor::Application application(host, quenlor::Separators{});
    application.start();
    quenlor::TextBox& length = application.form().textBox("txtDuzina");
    int i = 0;
    for (auto _ : state) {
        length.userEdit(std::to_string(4 + (i++ % 7)));
        benchmark::DoNotOptimize(application.form().textBox("txtLPMP").text());
    }
}
BENCHMARK(PlateLengthKeystroke);

// The plates of the unipolar page: its own page, the dimensioning and the dispatcher.
void UnipolarPlatesKeystroke(benchmark::State& state)
{
    SilentHost host;
    quenlor::Application application(host, quenlor::Separators{});
    application.start();
    quenlor::TextBox& plates = application.form().textBox("rxBrojPloca1");
    int i = 0;
    for (auto _ : state) {
        plates.userEdit(std::to_string(2 + (i++ % 50)));
        benchmark::DoNotOptimize(application.form().textBox("txtLPMPK1").text());
    }
}
BENCHMARK(UnipolarPlatesKeystroke);

// An input of the Design Check page: the page recalculates every output and its warnings.
void DesignCheckKeystroke(benchmark::State& state)
{
    SilentHost host;
    quenlor::Application application(host, quenlor::Separators{});
    application.start();
    quenlor::TextBox& efficiency = application.form().textBox("chkFaraday");
    int i = 0;
    for (auto _ : state) {
        efficiency.userEdit(std::to_string(50 + (i++ % 50)));
        benchmark::DoNotOptimize(application.form().textBox("chkHeat").text());
    }
}
BENCHMARK(DesignCheckKeystroke);

} // namespace
