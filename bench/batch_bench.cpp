// SPDX-License-Identifier: GPL-3.0-or-later
// How long the batch mode takes for 10,000 designs, each computed from the first-run state.

#include <benchmark/benchmark.h>

#include <string>

#include "automation/batch.h"

namespace {

// Designs that differ in every column a builder varies: units, volts, plates, stacks, plate size, amps
// and plate thickness, so that each row runs the cascades of both unit systems and the dimensioning.
std::string designs(int rows)
{
    std::string csv = "name,units,rxNapon,rxBrojPloca,txtStak,txtDuzina,txtSirina,txtRadniA,txtDebljinaPloce\n";
    for (int i = 0; i < rows; ++i) {
        csv += "design " + std::to_string(i) + "," + (i % 2 == 0 ? "inches" : "centimetres") + "," +
               std::to_string(12 + i % 13) + ".5," + std::to_string(2 + i % 40) + "," + std::to_string(1 + i % 3) +
               "," + std::to_string(3 + i % 9) + "," + std::to_string(4 + i % 5) + "," + std::to_string(5 + i % 30) +
               ",0.0" + std::to_string(40 + i % 50) + "\n";
    }
    return csv;
}

// With one calculator, and with one for each processor (the batch mode's default).
void Batch10000Rows(benchmark::State& state, quenlor::automation::ResultFormat format, unsigned workers)
{
    quenlor::automation::Batch batch(quenlor::Separators{}, {}, workers);
    const std::string csv = designs(10'000);
    for (auto _ : state) {
        const auto outcome = batch.run(csv, format);
        benchmark::DoNotOptimize(outcome.output.data());
        if (outcome.failedRows != 0)
            state.SkipWithError("a row failed");
    }
}
BENCHMARK_CAPTURE(Batch10000Rows, csv, quenlor::automation::ResultFormat::Csv, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Batch10000Rows, json, quenlor::automation::ResultFormat::Json, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Batch10000Rows, csv_one_worker, quenlor::automation::ResultFormat::Csv, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
