// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks compare: each benchmark's median processor time per iteration over its repetitions
// (processor time, as other work on a shared machine stretches the wall clock), kept by name while the
// console prints as it does.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quenlor::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace quenlor::bench
