// SPDX-License-Identifier: GPL-3.0-or-later
// The batch mode, side by side in one run: a row's processor time against the floor of the number
// conversions it makes; then the real program fed a stream of designs: rows a second with one job and
// with two, peak memory at 10,000 and at 1,000,000 rows, and the time to the first row against the
// start of a batch with no rows.
//   quenlor_batchbench PROGRAM [--rows-for-memory N] [benchmark flags]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "automation/batch.h"
#include "bench/census.h"
#include "bench/medianreporter.h"

namespace {

using quenlor::bench::Census;
using quenlor::bench::Conversion;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kHeader =
    "name,units,rxNapon,rxBrojPloca,txtStak,txtDuzina,txtSirina,txtRadniA,txtDebljinaPloce\n";

// A design that differs from its neighbours in every column a builder varies: units, volts, plates,
// stacks, plate size, amps and plate thickness, so that each row runs the cascades of both unit systems
// and the dimensioning.
std::string design(long i)
{
    return "design " + std::to_string(i) + "," + (i % 2 == 0 ? "inches" : "centimetres") + "," +
           std::to_string(12 + i % 13) + ".5," + std::to_string(2 + i % 40) + "," + std::to_string(1 + i % 3) + "," +
           std::to_string(3 + i % 9) + "," + std::to_string(4 + i % 5) + "," + std::to_string(5 + i % 30) + ",0.0" +
           std::to_string(40 + i % 50) + "\n";
}

std::string designs(long rows)
{
    std::string csv(kHeader);
    for (long i = 0; i < rows; ++i)
        csv += design(i);
    return csv;
}

// In process: rows through one calculator, and the conversions they make through the C library.
constexpr long kRowsPerIteration = 1000;

void rows(benchmark::State& state)
{
    quenlor::automation::Batch batch(quenlor::Separators{}, {}, 1);
    const std::string csv = designs(kRowsPerIteration);
    for (auto _ : state) {
        const auto outcome = batch.run(csv, quenlor::automation::ResultFormat::Csv);
        if (outcome.failedRows != 0)
            state.SkipWithError("a row failed");
    }
}

// The conversions and the exponentials of kRowsPerIteration rows.
struct Recorded {
    std::vector<Conversion> conversions;
    std::vector<long double> exponentials;
};
Recorded census()
{
    quenlor::automation::Batch batch(quenlor::Separators{}, {}, 1);
    const std::string csv = designs(kRowsPerIteration);
    batch.run(designs(1), quenlor::automation::ResultFormat::Csv); // the worker started, outside the census
    Census::start();
    batch.run(csv, quenlor::automation::ResultFormat::Csv);
    Census::recording = false;
    return {std::move(Census::conversions), std::move(Census::exponentials)};
}

void floorOf(benchmark::State& state, const std::vector<Conversion>& conversions)
{
    for (auto _ : state)
        quenlor::bench::convertThroughCLibrary(conversions);
}

void exponentialsOf(benchmark::State& state, const std::vector<long double>& arguments)
{
    for (auto _ : state)
        quenlor::bench::exponentiateThroughCLibrary(arguments);
}

// A header of `columns` distinct names and no rows: every name checked against the others and against
// the inputs. A header of a million columns is over the 1 MiB a record may hold, and is refused when
// the reader has read that far.
void header(benchmark::State& state)
{
    quenlor::automation::Batch batch(quenlor::Separators{}, {}, 1);
    std::string csv = "name";
    for (long i = 0; i < state.range(0); ++i)
        csv += ",c" + std::to_string(i);
    csv += "\n";
    for (auto _ : state) {
        quenlor::automation::CsvReader reader(csv);
        std::ostringstream out;
        try {
            batch.run(reader, out, {});
        } catch (const quenlor::automation::BatchUsageError&) {
            // the million columns' header, too long to keep
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The real program on a stream of designs written to its standard input as it reads them.
struct ProgramRun {
    double seconds = 0;         // start to end, wall clock
    double firstRowSeconds = 0; // start to the first row on its standard output
    double processorSeconds = 0;
    long peakKilobytes = 0;
};

ProgramRun runProgram(const std::string& program, long rows, const std::vector<std::string>& options)
{
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0)
        std::exit(1);
    // Spawned, not forked: a forked child's peak memory would count this process's pages it shared
    // before the program replaced it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    for (const int descriptor : {input[0], input[1], output[0], output[1]})
        posix_spawn_file_actions_addclose(&actions, descriptor);
    std::vector<const char*> arguments{program.c_str(), "--batch", "-", "--quiet"};
    for (const std::string& option : options)
        arguments.push_back(option.c_str());
    arguments.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments.data()), environ) !=
        0)
        std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    std::thread feeder([&] {
        std::string block(kHeader);
        for (long i = 0; i < rows; ++i) {
            block += design(i);
            if (block.size() >= 64 * 1024 || i + 1 == rows) {
                if (write(input[1], block.data(), block.size()) < 0)
                    break;
                block.clear();
            }
        }
        if (rows == 0 && write(input[1], block.data(), block.size()) < 0)
            std::perror("write");
        close(input[1]);
    });
    // The peak of the program's own memory, read from /proc as it runs: the rusage of a spawned child
    // counts the pages of the process that spawned it too. The peak only grows, so the last reading
    // before the end is the peak but for its last two milliseconds.
    std::atomic<bool> running = true;
    std::atomic<long> peakKilobytes = 0;
    std::thread watcher([&, statusFile = "/proc/" + std::to_string(child) + "/status"] {
        while (running) {
            std::ifstream status(statusFile);
            for (std::string line; std::getline(status, line);) {
                if (line.rfind("VmHWM:", 0) == 0)
                    peakKilobytes = std::max(peakKilobytes.load(), std::atol(line.c_str() + 6));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    ProgramRun run;
    char buffer[65536];
    int lines = 0;
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) {
        if (lines < 2) {
            lines += static_cast<int>(std::count(buffer, buffer + got, '\n'));
            if (lines >= 2) // the header, then the first row
                run.firstRowSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    close(output[0]);
    feeder.join();
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    running = false;
    watcher.join();
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.processorSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKilobytes = peakKilobytes;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C"); // the floor converts with "." as the calculator's texts have it
    if (argc < 2) {
        std::fprintf(stderr, "usage: quenlor_batchbench PROGRAM [--rows-for-memory N] [benchmark flags]\n");
        return 2;
    }
    const std::string program = argv[1];
    long memoryRows = 1'000'000;
    std::vector<char*> arguments{argv[0], const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rows-for-memory") == 0 && i + 1 < argc)
            memoryRows = std::atol(argv[++i]);
        else
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    signal(SIGPIPE, SIG_IGN);

    // A row's processor time on one calculator, and its conversions' floor, repetitions interleaved.
    const Recorded recorded = census();
    const std::vector<Conversion>& conversions = recorded.conversions;
    // The rows are computed on a worker thread: the process's processor time is theirs.
    benchmark::RegisterBenchmark("BatchRows", rows)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Floor/BatchRows", [&](benchmark::State& state) { floorOf(state, conversions); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("Floor/BatchRowsExponentials",
                                 [&](benchmark::State& state) { exponentialsOf(state, recorded.exponentials); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
    for (const long columns : {10'000L, 100'000L, 1'000'000L})
        benchmark::RegisterBenchmark(("Header/" + std::to_string(columns)).c_str(), header)
            ->Arg(columns)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    quenlor::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double row = reporter.times["BatchRows"] / kRowsPerIteration;
    const double floor = reporter.times["Floor/BatchRows"] / kRowsPerIteration;
    const double exponentials = reporter.times["Floor/BatchRowsExponentials"] / kRowsPerIteration;

    // The real program: one job against two, each the median of three runs of 20,000 rows.
    constexpr long kRateRows = 20'000;
    // Beside each, the rows a second of processor time: what the work costs, whatever the load.
    std::vector<double> one;
    std::vector<double> two;
    std::vector<double> oneProcessor;
    std::vector<double> twoProcessor;
    for (int i = 0; i < 3; ++i) {
        const ProgramRun single = runProgram(program, kRateRows, {"--jobs", "1"});
        const ProgramRun twin = runProgram(program, kRateRows, {"--jobs", "2"});
        one.push_back(kRateRows / single.seconds);
        oneProcessor.push_back(kRateRows / single.processorSeconds);
        two.push_back(kRateRows / twin.seconds);
        twoProcessor.push_back(kRateRows / twin.processorSeconds);
    }
    // Time to the first row against the start of a batch with no rows, medians of 11 runs in turn.
    std::vector<double> firstRow;
    std::vector<double> noRows;
    for (int i = 0; i < 11; ++i) {
        firstRow.push_back(runProgram(program, 1000, {}).firstRowSeconds);
        noRows.push_back(runProgram(program, 0, {}).seconds);
    }
    const ProgramRun small = runProgram(program, 10'000, {});
    const ProgramRun large = runProgram(program, memoryRows, {});

    std::printf("\nThe batch mode, side by side (medians; machine: %u processors, load included):\n",
                std::thread::hardware_concurrency());
    std::printf("  a row on one calculator      %8.2f us processor time, floor of its %zu conversions %6.2f us, "
                "ratio %.2f (goal 1.2)\n",
                row * 1000, conversions.size() / kRowsPerIteration, floor * 1000, row / floor);
    std::printf("  with its %zu exponentials (expl, the warm-up's vapour pressures) beside them  %8.2f us, "
                "ratio %.2f\n",
                recorded.exponentials.size() / kRowsPerIteration, (floor + exponentials) * 1000,
                row / (floor + exponentials));
    const double perColumn = reporter.times["Header/10000"] / 10'000;
    std::printf("  a header of 100,000 columns  %8.2f ms, %.2f times the time a column of 10,000 takes "
                "(1.00: linear); of 1,000,000, refused as too long, %.2f times\n",
                reporter.times["Header/100000"], reporter.times["Header/100000"] / 100'000 / perColumn,
                reporter.times["Header/1000000"] / 1'000'000 / perColumn);
    std::printf("  rows a second, --jobs 1      %8.0f   %.0f a second of processor time\n", median(one),
                median(oneProcessor));
    std::printf("  rows a second, --jobs 2      %8.0f   %.0f a second of processor time; ratio %.2f (goal about "
                "1.8 on two free processors)\n",
                median(two), median(twoProcessor), median(two) / median(one));
    std::printf("  peak memory, 10,000 rows     %8.1f MB\n", small.peakKilobytes / 1024.0);
    std::printf("  peak memory, %ld rows %8.1f MB   ratio %.2f (goal within 10 %%, under 50 MB), %.1f s, "
                "%.0f rows a second of processor time\n",
                memoryRows, large.peakKilobytes / 1024.0,
                static_cast<double>(large.peakKilobytes) / static_cast<double>(small.peakKilobytes), large.seconds,
                static_cast<double>(memoryRows) / large.processorSeconds);
    std::printf(
        "  time to the first row        %8.2f ms   a batch with no rows %.2f ms, ratio %.2f (goal under 50 ms)\n",
        median(firstRow) * 1000, median(noRows) * 1000, median(firstRow) / median(noRows));
    benchmark::Shutdown();
    return 0;
}
