// SPDX-License-Identifier: GPL-3.0-or-later
// Times two commands run in turn, one run of each after the other, and prints the median time of each
// and their ratio. On a shared virtual machine the time of every program drifts between a fast and a
// slow state of the host; runs taken in turn share the same states, where a tool that runs all of
// one command first and then all of the other compares one state with another.
//   quenlor_alternate RUNS COMMAND... -- BASELINE...
// Each command runs with its output sent to /dev/null.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The time from fork to the end of the child, in milliseconds; a failed run ends the tool.
double timedRun(const std::vector<char*>& command)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(command[0], command.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "quenlor_alternate: %s did not run to a clean end\n", command[0]);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> command;
    std::vector<char*> baseline;
    bool inBaseline = false;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--" && !inBaseline)
            inBaseline = true;
        else
            (inBaseline ? baseline : command).push_back(argv[i]);
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1 || command.empty() || baseline.empty()) {
        std::fprintf(stderr, "usage: quenlor_alternate RUNS COMMAND... -- BASELINE...\n");
        return 2;
    }
    command.push_back(nullptr);
    baseline.push_back(nullptr);

    for (int i = 0; i < 20; ++i) { // the files in the page cache, the processor's caches warm
        timedRun(command);
        timedRun(baseline);
    }
    std::vector<double> commandTimes;
    std::vector<double> baselineTimes;
    for (int i = 0; i < runs; ++i) {
        commandTimes.push_back(timedRun(command));
        baselineTimes.push_back(timedRun(baseline));
    }
    const double a = median(commandTimes);
    const double b = median(baselineTimes);
    std::printf("%.3f ms against %.3f ms: %.2fx\n", a, b, a / b);
    return 0;
}
