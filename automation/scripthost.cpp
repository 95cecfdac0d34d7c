// SPDX-License-Identifier: GPL-3.0-or-later
#include "automation/scripthost.h"

#include <ostream>

#include "automation/quoting.h"

namespace quenlor::automation {

void ScriptHost::showMessage(const std::string& text) { out_ << "message " << quote(text) << '\n'; }

bool ScriptHost::reportError(const std::string& text)
{
    out_ << "error " << quote(text) << '\n';
    return answerOk_;
}

} // namespace quenlor::automation
