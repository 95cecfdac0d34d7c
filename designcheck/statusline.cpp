// SPDX-License-Identifier: GPL-3.0-or-later
#include "designcheck/statusline.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "model/controlnames.h"
#include "model/fieldcaptions.h"

namespace quenlor::designcheck {
namespace {

// The box of each page's settings that shows the volts per water cell, which the volts warnings are about.
struct VoltsPerCellBox {
    std::string_view settings;
    std::string_view box;
};
constexpr std::array kVoltsPerCellBoxes{VoltsPerCellBox{"gbVoltsFlatPlate", "txtNapon"},
                                        VoltsPerCellBox{"gbVoltsFlatPlate1", "txtNapon1"}};

bool aboutVoltsPerCell(Warning warning)
{
    switch (warning) {
    case Warning::BelowReversible:
    case Warning::TakesHeatIn:
    case Warning::LowVolts:
    case Warning::HighVolts: return true;
    case Warning::Overload:
    case Warning::Boiling:
    case Warning::FlammableSoon: return false;
    }
    return false;
}

} // namespace

StatusLine::StatusLine(Form& form, const texts::TextTable& texts, CheckPage& check)
    : form_(form), texts_(texts), check_(check),
      statusWarnings_(form.add<Control>(kStatusWarnings, ControlKind::Label, kBottomBar)),
      chkSource_(form.radioGroup("chkSource")), checked_(chkSource_.itemIndex()), panel_(checked_)
{
    // Found once by name here, so that each event only reads them: one look at each captioned field and
    // one walk through the controls serve every panel (a look per panel and container was a fifth of the
    // script mode's start).
    for (int index = 0; index < check_.panelCount(); ++index) {
        places_.push_back({check_.ampsOf(index).parent(), check_.suppliedVoltsOf(index).parent(), {}});
        for (const Control* container : {places_.back().panel, places_.back().settings}) {
            if (std::ranges::find(containers_, container) == containers_.end())
                containers_.push_back(container);
        }
    }
    for (const FieldCaption& row : fieldCaptions()) {
        const auto* box = dynamic_cast<const TextBox*>(form_.find(row.field));
        for (Place& place : places_) {
            if (box != nullptr && (box->parent() == place.settings || box->parent() == place.panel))
                place.fields.push_back(box);
        }
    }
    inputs_ = typedInputs();
    for (const std::vector<const TextBox*>& inputs : inputs_) {
        typed_.emplace_back();
        for (const TextBox* input : inputs)
            typed_.back().push_back(input->text());
    }
    form_.addEventEndObserver([this] { recalculate(); });
}

std::vector<std::vector<const TextBox*>> StatusLine::typedInputs() const
{
    std::vector<std::vector<const TextBox*>> inputs(containers_.size());
    const auto containerOf = [&](const Control* control) {
        return static_cast<std::size_t>(std::ranges::find(containers_, control) - containers_.begin());
    };
    // A panel's own inputs: some of its figures take typing too (the gas shares), but the calculation
    // writes them, often for several panels at once.
    std::vector<bool> aPanel(containers_.size());
    for (int index = 0; index < static_cast<int>(places_.size()); ++index) {
        const std::size_t panel = containerOf(places_[static_cast<std::size_t>(index)].panel);
        inputs[panel] = check_.ownInputsOf(index);
        aPanel[panel] = true;
    }
    // A page's settings: every box in it that takes typing.
    for (const auto& control : form_.controls()) {
        const std::size_t container = containerOf(control->parent());
        if (container == containers_.size() || aPanel[container])
            continue;
        const auto* box = dynamic_cast<const TextBox*>(control.get());
        if (box != nullptr && !box->readOnly())
            inputs[container].push_back(box);
    }
    return inputs;
}

void StatusLine::followChanges()
{
    std::vector<const Control*> changed;
    for (std::size_t i = 0; i < containers_.size(); ++i) {
        std::vector<std::string>& typed = typed_[i];
        bool differs = false;
        for (std::size_t input = 0; input < typed.size(); ++input) {
            if (inputs_[i][input]->text() != typed[input]) {
                typed[input] = inputs_[i][input]->text();
                differs = true;
            }
        }
        if (differs)
            changed.push_back(containers_[i]);
    }
    const int checked = chkSource_.itemIndex();
    const bool panelChecked = checked != checked_ && checked >= 0 && checked < check_.panelCount();
    checked_ = checked;
    const auto wasChanged = [&](const Control* container) {
        return std::ranges::find(changed, container) != changed.end();
    };
    std::vector<int> panelsChanged;
    for (int index = 0; index < static_cast<int>(places_.size()); ++index) {
        if (wasChanged(places_[static_cast<std::size_t>(index)].panel))
            panelsChanged.push_back(index);
    }
    if (panelChecked) {
        panel_ = checked; // chosen on the Design Check page
    } else if (panelsChanged.size() == 1) {
        panel_ = panelsChanged.front();
    } else if (panelsChanged.size() > 1) {
        // Many panels at once, as when a design is opened: the one the Design Check page checks.
        panel_ = std::max(checked, 0);
    } else if (!changed.empty() && !wasChanged(places_[static_cast<std::size_t>(panel_)].settings)) {
        // A page's settings belong to each of its panels: the one checked if it is on that page, else the
        // page's first.
        const auto onChangedPage = [&](int index) {
            return index >= 0 && wasChanged(places_[static_cast<std::size_t>(index)].settings);
        };
        if (onChangedPage(checked)) {
            panel_ = checked;
        } else {
            for (int index = 0; index < static_cast<int>(places_.size()); ++index) {
                if (onChangedPage(index)) {
                    panel_ = index;
                    break;
                }
            }
        }
    }
}

std::string StatusLine::captionOf(const TextBox& field) const
{
    const auto captions = fieldCaptions();
    const auto row = std::ranges::find(captions, field.name(), &FieldCaption::field);
    return row != captions.end() ? shownCaption(form_, *row) : std::string(field.name());
}

std::vector<const TextBox*> StatusLine::belowZero(const Place& place) const
{
    std::vector<const TextBox*> fields;
    for (const TextBox* box : place.fields) {
        // A number below zero has its minus sign: most fields are read no further.
        if (box->text().find('-') == std::string::npos || !box->visible())
            continue;
        if (const Value number = TryParseFloat(box->text(), form_.separators()); number && *number < 0)
            fields.push_back(box);
    }
    return fields;
}

void StatusLine::recalculate()
{
    followChanges();
    const Place& place = places_[static_cast<std::size_t>(panel_)];
    const CheckPage::PanelCheck check = check_.checkPanel(panel_);
    said_.clear(); // what the last step did is told until the next event
    std::vector<std::string> lines = check.lines;

    // Each field's warnings, one a line.
    std::vector<std::pair<const TextBox*, std::string>> about;
    const auto mark = [&](const TextBox& field, const std::string& warning) { about.emplace_back(&field, warning); };
    for (const auto& [input, line] : check.refusals) {
        if (input == Input::PanelAmps)
            mark(check_.ampsOf(panel_), line);
        else if (input == Input::PanelVolts)
            mark(check_.suppliedVoltsOf(panel_), line);
    }
    for (const auto& [warning, line] : check.warnings) {
        if (warning == Warning::Overload) {
            mark(check_.ampsOf(panel_), line);
        } else if (aboutVoltsPerCell(warning)) {
            for (const VoltsPerCellBox& box : kVoltsPerCellBoxes) {
                if (place.settings->name() == box.settings)
                    mark(form_.textBox(box.box), line);
            }
        }
    }
    if (const std::vector<const TextBox*> negative = belowZero(place); !negative.empty()) {
        std::string names;
        for (const TextBox* field : negative)
            names += (names.empty() ? "" : ", ") + captionOf(*field);
        lines.push_back(texts::fillIn(texts_.current(texts::kStatusBelowZero), {names}));
        for (const TextBox* field : negative)
            mark(*field, lines.back());
    }

    warnings_.clear();
    for (const std::string& line : lines)
        warnings_ += (warnings_.empty() ? "" : "\n") + line;
    show();

    // The marks in reading order, a field's warnings together; most events have none to place.
    std::vector<FieldMark> marks;
    for (const FieldCaption& row : about.empty() ? std::span<const FieldCaption>() : fieldCaptions()) {
        std::string warnings;
        for (const auto& [field, warning] : about) {
            if (field->name() == row.field)
                warnings += (warnings.empty() ? "" : "\n") + warning;
        }
        if (!warnings.empty())
            marks.push_back({std::string(row.field), std::move(warnings)});
    }
    if (marks != marks_) {
        marks_ = std::move(marks);
        if (onMarksChange)
            onMarksChange();
    }
}

void StatusLine::sayDone(std::string sentence)
{
    said_ = std::move(sentence);
    show();
}

void StatusLine::show()
{
    const std::string text = said_.empty() || warnings_.empty() ? said_ + warnings_ : said_ + "\n" + warnings_;
    if (statusWarnings_.caption() != text)
        statusWarnings_.setCaption(text);
}

} // namespace quenlor::designcheck
