// SPDX-License-Identifier: GPL-3.0-or-later
// Any script through the script mode: no crash and no hang, whatever it asks of the calculator.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "automation/script.h"
#include "model/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quenlor;
    std::ostringstream out;
    std::ostringstream errors;
    automation::ScriptHost host(out);
    StartupContext context;
    context.environment = [](const char*) -> std::optional<std::string> { return std::nullopt; };
    try {
        Application application(host, Separators{}, context);
        application.start();
        std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
        automation::ScriptRunner(application.form(), host, out).run(script, errors);
    } catch (const ProgramKilled&) {
    }
    return 0;
}
