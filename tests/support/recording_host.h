// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host for unit tests: records every message and report, and answers reports as told.

#include <string>
#include <vector>

#include "model/host.h"

namespace quenlor::testsupport {

class RecordingHost : public Host {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    bool reportError(const std::string& text) override
    {
        reports.push_back(text);
        return answerOk;
    }
    bool mayClose() override { return allowClose; }
    void closeWindow() override { ++closes; }

    std::vector<std::string> messages;
    std::vector<std::string> reports;
    int closes = 0;
    bool answerOk = true;
    bool allowClose = true;
};

} // namespace quenlor::testsupport
