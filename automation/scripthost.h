// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script mode's outside world: message boxes and reports are printed, and reports are answered as
// the script said.

#include <iosfwd>
#include <string>

#include "model/host.h"

namespace quenlor::automation {

class ScriptHost : public Host {
public:
    explicit ScriptHost(std::ostream& out) : out_(out) {}

    void showMessage(const std::string& text) override;
    bool reportError(const std::string& text) override;
    void closeWindow() override {}

    // How the next report of uncaught errors is answered: OK (true) or Cancel.
    void setAnswer(bool ok) { answerOk_ = ok; }

private:
    std::ostream& out_;
    bool answerOk_ = true;
};

} // namespace quenlor::automation
