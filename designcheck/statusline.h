// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line under the pages: the Design Check's warnings for the panel the person is working in,
// on every page, and the fields those warnings are about. The panel is the one whose field changed last
// (a change of a page's settings keeps the panel of that page worked in), else the one chkSource checks.
// Its text is the caption of the label statusWarnings, one warning a line, empty when nothing is wrong;
// after a step that entered fields for the person (an Apply) a first line says what it changed. The marks
// are for the window to frame the fields and describe them to a screen reader.

#include <functional>
#include <string>
#include <vector>

#include "designcheck/checkpage.h"
#include "model/form.h"
#include "texts/interfacetexts.h"

namespace quenlor::designcheck {

// A field a warning is about, with that warning (several, one a line, when more than one is about it).
struct FieldMark {
    std::string field;
    std::string warning;

    bool operator==(const FieldMark&) const = default;
};

class StatusLine {
public:
    // Adds the label statusWarnings to the bar below the pages and follows every event from now on.
    StatusLine(Form& form, const texts::TextTable& texts, CheckPage& check);
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    // The panel worked in, as chkSource's item index.
    int panel() const { return panel_; }
    // The fields the warnings are about, in the order a person reads them.
    const std::vector<FieldMark>& marks() const { return marks_; }
    // Told after an event that changed the marks; the text is shown as statusWarnings' caption.
    std::function<void()> onMarksChange;

    // Finds the panel worked in and writes its warnings and marks.
    void recalculate();
    // Puts a sentence of what the person's last step did above the warnings, until the next event.
    void sayDone(std::string sentence);

private:
    // The containers of one panel's fields: its own, and its page's settings above it.
    struct Place {
        const Control* panel;
        const Control* settings;
        std::vector<const TextBox*> fields; // the captioned fields of both, in reading order
    };
    // What the person can type in each container, to see which of them changed since the last event.
    std::vector<std::vector<const TextBox*>> typedInputs() const;
    void followChanges();
    // The fields of the panel and its settings that show a number below zero.
    std::vector<const TextBox*> belowZero(const Place& place) const;
    std::string captionOf(const TextBox& field) const;
    // Writes what the last step did and the warnings as statusWarnings' caption.
    void show();

    Form& form_;
    const texts::TextTable& texts_;
    CheckPage& check_;
    Control& statusWarnings_;
    RadioGroup& chkSource_;
    std::vector<Place> places_; // by chkSource's item index
    std::vector<const Control*> containers_;
    // By container: its inputs, found once (a form's controls stay as they were loaded) since looking
    // through every control at every event was a third of the line's time, and their texts as at the end
    // of the last event.
    std::vector<std::vector<const TextBox*>> inputs_;
    std::vector<std::vector<std::string>> typed_;
    int checked_; // chkSource's item index at the end of the last event
    int panel_;
    std::vector<FieldMark> marks_;
    std::string said_;     // what the last step did, or empty
    std::string warnings_; // one a line
};

} // namespace quenlor::designcheck
