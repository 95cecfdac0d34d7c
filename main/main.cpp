// SPDX-License-Identifier: GPL-3.0-or-later
// quenlor: the HHO cell calculator. With --script it runs a session from a script without a window.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/localeseparators.h"
#include "app/startup.h"
#include "automation/batch.h"
#include "automation/script.h"
#include "model/errors.h"
#include "model/utf8.h"
#ifdef QUENLOR_WITH_GUI
#include "ui/run.h"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: quenlor [--script FILE|-] [--decimal-separator C] [--thousand-separator C] [--lang LANGUAGE]\n"
    "       quenlor --batch FILE [--output FILE] [--format csv|json] [--decimal-separator C] ...\n";

struct Options {
    std::optional<std::string> script;
    std::optional<std::string> decimalSeparator;
    std::optional<std::string> thousandSeparator;
    std::optional<std::string> batch, output, format;
};

// Reads the command line; none after a usage error, which it has already described.
std::optional<Options> readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string>* target = nullptr;
        if (argument == "--script")
            target = &options.script;
        else if (argument == "--decimal-separator")
            target = &options.decimalSeparator;
        else if (argument == "--thousand-separator")
            target = &options.thousandSeparator;
        else if (argument == "--batch" || argument == "--output" || argument == "--format")
            target = argument == "--batch"    ? &options.batch
                     : argument == "--output" ? &options.output
                                              : &options.format;
        else if (argument == "--lang" || argument == "-l" || argument == "--LANG")
            target = nullptr; // read again by the catalogue search, which takes the last one
        else
            continue; // other arguments belong to the platform
        const std::optional<std::string> given = value();
        if (!given) {
            std::cerr << "quenlor: " << argument << " needs a value\n" << kUsage;
            return std::nullopt;
        }
        if (target != nullptr)
            *target = *given;
    }
    for (const auto* separator : {&options.decimalSeparator, &options.thousandSeparator}) {
        if (*separator && quenlor::utf8Length(**separator) != 1) {
            std::cerr << "quenlor: a separator is one character, not \"" << **separator << "\"\n" << kUsage;
            return std::nullopt;
        }
    }
    if ((options.output || options.format) && !options.batch) {
        std::cerr << "quenlor: --output and --format go with --batch\n" << kUsage;
        return std::nullopt;
    }
    if (options.batch && options.script) {
        std::cerr << "quenlor: --batch and --script do not go together\n" << kUsage;
        return std::nullopt;
    }
    return options;
}

quenlor::StartupContext startupContext(int argc, char** argv)
{
    quenlor::StartupContext context;
    context.arguments.assign(argv + 1, argv + argc);
    std::error_code error;
    context.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error && argc > 0)
        context.executable = std::filesystem::absolute(argv[0], error);
    return context;
}

int runScript(const Options& options, quenlor::Separators separators, const quenlor::StartupContext& context)
{
    std::ifstream file;
    if (*options.script != "-") {
        file.open(*options.script);
        if (!file) {
            std::cerr << "quenlor: cannot read the script " << *options.script << '\n';
            return 2;
        }
    }
    std::istream& script = *options.script == "-" ? std::cin : file;

    quenlor::automation::ScriptHost host(std::cout);
    try {
        quenlor::Application application(host, std::move(separators), context);
        application.start();
        quenlor::automation::ScriptRunner runner(application, host, std::cout);
        const int code = runner.run(script, std::cerr);
        std::cout.flush();
        return code;
    } catch (const quenlor::ProgramKilled&) {
        std::cout.flush(); // Cancel in the report of uncaught errors ends the program at once
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = readOptions(argc, argv);
    if (!options)
        return 2;
    quenlor::Separators separators = quenlor::separatorsFromLocale();
    if (options->decimalSeparator)
        separators.decimal = *options->decimalSeparator;
    if (options->thousandSeparator)
        separators.thousand = *options->thousandSeparator;

    if (options->batch)
        return quenlor::automation::runBatch({*options->batch, options->output, options->format.value_or("csv")},
                                             std::move(separators), startupContext(argc, argv), std::cout, std::cerr);
    if (options->script)
        return runScript(*options, std::move(separators), startupContext(argc, argv));

#ifdef QUENLOR_WITH_GUI
    return quenlor::ui::runWindow(argc, argv, std::move(separators), startupContext(argc, argv));
#else
    std::cerr << "quenlor: this build has no window (built with QUENLOR_GUI=OFF). Run a session from a script:\n"
              << "  quenlor --script FILE    (or --script - to read the script from standard input)\n";
    return 1;
#endif
}
