// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening, saving and exporting as a person does it: each failure is told in a message box, in the
// interface's language, and a refused design changes nothing on screen.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "designfile/designjson.h"
#include "model/form.h"
#include "texts/interfacetexts.h"

namespace quenlor::designfile {

// The message that says why a design was refused; `source` names what held it: a file, or a batch's line.
std::string refusalMessage(const Refusal& refusal, std::string_view source, const texts::TextTable& texts);

// Reads and checks a design file against the form before anything changes: a file that cannot be read
// or is refused is told in a message and changes nothing. Otherwise `startOver` puts the calculator
// back to its first-run state, the design is entered (applyDesign), and the inputs the form does not
// know are named in one message. True when the design was entered.
bool openDesignFile(Form& form, const texts::TextTable& texts, const std::filesystem::path& file,
                    const std::function<void()>& startOver);

// Writes the design on screen to the file, whole or not at all. False after a failure, which is told.
bool saveDesignFile(const Form& form, const texts::TextTable& texts, const std::filesystem::path& file);

// Writes an exported text (a build sheet, results) whole or not at all. False after a failure, which is told.
bool exportFile(const Form& form, const texts::TextTable& texts, const std::filesystem::path& file,
                std::string_view text);

} // namespace quenlor::designfile
