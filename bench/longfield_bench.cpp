// SPDX-License-Identifier: GPL-3.0-or-later
// Long fields: typing 10,000 characters one key after another, and one edit of 10 MB. Each key walks the
// field's bytes once, so the whole run grows with the square of the length only through that walk.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/started.h"

namespace {

// 10,000 digits typed into the plate length, each key running the change rule and its cascade.
void TypeTenThousandCharacters(benchmark::State& state)
{
    quenlor::bench::Started started;
    quenlor::TextBox& length = started.application.form().textBox("txtDuzina");
    for (auto _ : state) {
        state.PauseTiming();
        length.userEdit("");
        state.ResumeTiming();
        for (int i = 0; i < 10'000; ++i)
            length.userKey("1");
        benchmark::DoNotOptimize(length.text());
    }
}
BENCHMARK(TypeTenThousandCharacters)->Unit(benchmark::kMillisecond);

// A paste of 10 MB into the plate length: one user edit, the change rule and the caret at its end.
void EditTenMegabytes(benchmark::State& state)
{
    quenlor::bench::Started started;
    quenlor::TextBox& length = started.application.form().textBox("txtDuzina");
    const std::string pasted(10'000'000, '7');
    for (auto _ : state) {
        state.PauseTiming();
        length.userEdit("");
        state.ResumeTiming();
        length.userEdit(pasted);
        benchmark::DoNotOptimize(length.selStart());
    }
}
BENCHMARK(EditTenMegabytes)->Unit(benchmark::kMillisecond);

} // namespace
