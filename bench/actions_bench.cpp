// SPDX-License-Identifier: GPL-3.0-or-later
// How long the calculator takes to settle after each user action, without a window, beside the floor:
// the same number conversions done by the C library (strtold and snprintf). The ratio of the two is the
// figure that counts, since both are measured in the same run on the same machine.

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/census.h"
#include "bench/medianreporter.h"
#include "bench/started.h"
#include "designcheck/page.h"
#include "model/windowdescription.h"
#include "operatingpoint/page.h"

namespace {

using quenlor::bench::Census;
using quenlor::bench::Conversion;

using quenlor::bench::Started;

// One user action that alternates between two states, so every run really changes something, and the
// control it acts on: a person types into a field with its page in front.
struct Action {
    std::string name;
    std::function<void(quenlor::Form&, bool)> run;
    std::string control;
};

// The Design Check page's states: the panel it checks, one of chkSource's items. Its recalculation
// follows the inputs of that panel, so each state has other heavy keystrokes. The Design Check and the
// Operating Point pages, which read that panel, compute their results after each event only while they
// are in front (else when they are read): each action runs with its own control's page in front, as a
// person types, and the last state keeps the Operating Point page there whatever the action, as a
// script may.
struct CheckState {
    std::string prefix; // of the benchmarks' names; none for the panel checked at the start
    int panel;
    bool operatingPointInFront = false;
};
const std::vector<CheckState> kCheckStates{{"", 0},
                                           {"RoundGasket/", 1},
                                           {"Tube/", 2},
                                           {"UnipolarRectangle/", 3},
                                           {"UnipolarCircle/", 4},
                                           {"OperatingPointInFront/", 0, true}};

// A calculator started as the window shows it, its Design Check page on the given panel, and the page of
// the action's control in front (the Operating Point page in the state that keeps it there).
struct StartedIn : Started {
    StartedIn(const CheckState& state, const Action& action)
    {
        quenlor::Form& form = application.form();
        form.radioGroup("chkSource").userSelect(state.panel);
        quenlor::PageControl& pages = form.pageControl("pgVrstaElektrode");
        if (state.operatingPointInFront) {
            pages.setActivePage(form.control("pgOperatingPoint"));
            return;
        }
        for (quenlor::Control* page = form.find(action.control); page != nullptr; page = page->parent()) {
            if (page->parent() == &pages)
                pages.setActivePage(*page);
        }
    }
};

std::vector<Action> actions()
{
    std::vector<Action> list;
    for (const quenlor::FieldSpec& field : quenlor::fieldCatalogue()) {
        if (field.access != quenlor::Access::Editable || field.shown != quenlor::Shown::Yes)
            continue;
        const std::string name(field.name);
        list.push_back({"Edit/" + name,
                        [name](quenlor::Form& form, bool second) { form.textBox(name).userEdit(second ? "7" : "5"); },
                        name});
    }
    // The Design Check page's inputs, which recalculate every output of that page, and the Operating Point
    // page's, which run its warm-up again.
    for (const auto& rows : {quenlor::designcheck::pageControls(), quenlor::operatingpoint::pageControls()}) {
        for (const quenlor::designcheck::PageControlRow& row : rows) {
            if (row.kind != quenlor::ControlKind::TextBox || row.access != quenlor::Access::Editable)
                continue;
            const std::string name(row.name);
            list.push_back(
                {"Edit/" + name,
                 [name](quenlor::Form& form, bool second) { form.textBox(name).userEdit(second ? "7" : "5"); }, name});
        }
    }
    list.push_back({"UnitSwitch",
                    [](quenlor::Form& form, bool second) { form.radioGroup("radSistem").userSelect(second ? 0 : 1); },
                    "radSistem"});
    return list;
}

void runAction(benchmark::State& state, const Action& action, const CheckState& checkState)
{
    StartedIn started(checkState, action);
    bool second = false;
    for (auto _ : state) {
        action.run(started.application.form(), second);
        second = !second;
    }
}

// The conversions and exponentials of one action, recorded from two runs (one each way).
struct Recorded {
    std::vector<Conversion> conversions;
    std::vector<long double> exponentials;
};
Recorded census(const Action& action, const CheckState& checkState)
{
    StartedIn started(checkState, action);
    action.run(started.application.form(), false); // leave the start state first
    Census::start();
    action.run(started.application.form(), true);
    action.run(started.application.form(), false);
    Census::recording = false;
    return {std::move(Census::conversions), std::move(Census::exponentials)};
}

// The same conversions through the C library, per run of the action (half of the two recorded runs).
void runFloor(benchmark::State& state, const std::vector<Conversion>& conversions)
{
    for (auto _ : state)
        convertThroughCLibrary(conversions);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(conversions.size()));
}

// One exponential through the C library, on the arguments the actions took: per call.
void runExponentials(benchmark::State& state, const std::vector<long double>& arguments)
{
    for (auto _ : state)
        quenlor::bench::exponentiateThroughCLibrary(arguments);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}

void startUp(benchmark::State& state)
{
    for (auto _ : state) {
        Started started;
        benchmark::DoNotOptimize(started.application.form().textBox("txtUkupno").text());
    }
}

} // namespace

// The machines are shared: each figure is the median of several repetitions, short ones, so that they
// spread over the run's changing states of the host (see the interleaving below).
constexpr int kRepetitions = 9;
constexpr double kSecondsPerRepetition = 0.1;

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C"); // the floor converts with "." as the calculator's texts have it
    // The host drifts between faster and slower states for seconds at a time: the repetitions of all the
    // benchmarks run in a random order, so an action and its floor meet the same states, where running
    // an action's repetitions and then its floor's set the one in one state against the other in
    // another. A flag on the command line still decides.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RegisterBenchmark("StartUp", startUp)->Unit(benchmark::kMicrosecond);
    struct Registered {
        std::size_t conversions;  // in the census's two runs
        std::size_t exponentials; // the same
        const CheckState* checkState;
    };
    std::map<std::string, Registered> registered;
    // A sample of the exponentials' arguments, for the cost of one.
    constexpr std::size_t kExponentialSample = 100'000;
    std::vector<long double> sample;
    for (const CheckState& checkState : kCheckStates) {
        for (const Action& action : actions()) {
            const std::string name = checkState.prefix + action.name;
            Recorded recorded = census(action, checkState);
            std::vector<Conversion> conversions = std::move(recorded.conversions);
            registered[name] = {conversions.size(), recorded.exponentials.size(), &checkState};
            for (const long double argument : recorded.exponentials) {
                if (sample.size() == kExponentialSample)
                    break;
                sample.push_back(argument);
            }
            benchmark::RegisterBenchmark(
                name.c_str(), [action, checkState](benchmark::State& state) { runAction(state, action, checkState); })
                ->Unit(benchmark::kMicrosecond)
                ->MinTime(kSecondsPerRepetition)
                ->Repetitions(kRepetitions)
                ->ReportAggregatesOnly(true);
            benchmark::RegisterBenchmark(
                ("Floor/" + name).c_str(),
                [conversions = std::move(conversions)](benchmark::State& state) { runFloor(state, conversions); })
                ->Unit(benchmark::kMicrosecond)
                ->MinTime(kSecondsPerRepetition)
                ->Repetitions(kRepetitions)
                ->ReportAggregatesOnly(true);
        }
    }
    benchmark::RegisterBenchmark("Floor/Exponentials",
                                 [sample](benchmark::State& state) { runExponentials(state, sample); })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    quenlor::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // One exponential's cost, microseconds.
    const double exponential = sample.empty() ? 0 : reporter.times["Floor/Exponentials"] / double(sample.size());

    // The census covers two runs of each action, so one run's floor is half the recorded conversions.
    std::printf("\nOne exponential through expl: %.4f us\n", exponential);
    std::cout << "\nEach action against the same conversions through strtold and snprintf\n"
              << "(ratio = action / floor; the target: every action under 5 us of processor time, in every state of\n"
              << "the Design Check page, named after the panel it checks):\n";
    const auto ratio = [&](const std::string& name) {
        return reporter.times[name] / (reporter.times["Floor/" + name] / 2);
    };
    // Against the conversions and the exponentials of the physics together: what no program can skip.
    const auto ratioWithExponentials = [&](const std::string& name) {
        const double exponentials = exponential * double(registered[name].exponentials) / 2;
        return reporter.times[name] / (reporter.times["Floor/" + name] / 2 + exponentials);
    };
    std::map<const CheckState*, std::string> heaviest;
    for (const auto& [name, action] : registered) {
        const auto time = reporter.times.find(name);
        const auto floor = reporter.times.find("Floor/" + name);
        if (time == reporter.times.end() || floor == reporter.times.end())
            continue; // filtered out of this run
        std::string& top = heaviest[action.checkState];
        if (top.empty() || time->second > reporter.times[top])
            top = name;
        std::printf("  %-44s %8.2f us  floor %8.2f us  (%3zu conversions)  ratio %.2f", name.c_str(), time->second,
                    floor->second / 2, action.conversions / 2, ratio(name));
        if (action.exponentials != 0)
            std::printf("  with %zu exponentials %.2f", action.exponentials / 2, ratioWithExponentials(name));
        std::printf("\n");
    }
    for (const CheckState& checkState : kCheckStates) {
        if (const auto top = heaviest.find(&checkState); top != heaviest.end())
            std::printf("Heaviest action with the Design Check on panel %d%s: %s, %.2f us, ratio %.2f; "
                        "%zu exponentials, ratio with them %.2f\n",
                        checkState.panel,
                        checkState.operatingPointInFront ? " and the Operating Point page in front" : "",
                        top->second.c_str(), reporter.times[top->second], ratio(top->second),
                        registered[top->second].exponentials / 2, ratioWithExponentials(top->second));
    }
    benchmark::Shutdown();
    return 0;
}
