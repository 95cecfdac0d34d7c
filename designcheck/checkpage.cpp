// SPDX-License-Identifier: GPL-3.0-or-later
#include "designcheck/checkpage.h"

#include <cmath>
#include <optional>

#include "designcheck/constants.h"
#include "designcheck/formulas.h"
#include "model/errors.h"
#include "model/fieldcaptions.h"

namespace quenlor::designcheck {
namespace {

constexpr std::string_view kWarningBelowReversible = "uresourcestrings.rschkwarnbelowreversible";
constexpr std::string_view kWarningTakesHeatIn = "uresourcestrings.rschkwarntakesheatin";
constexpr std::string_view kWarningLowVolts = "uresourcestrings.rschkwarnlowvolts";
constexpr std::string_view kWarningHighVolts = "uresourcestrings.rschkwarnhighvolts";
constexpr std::string_view kWarningHighVoltsNoPower = "uresourcestrings.rschkwarnhighvoltsnopower";
constexpr std::string_view kWarningOverload = "uresourcestrings.rschkwarnoverload";
constexpr std::string_view kWarningBoiling = "uresourcestrings.rschkwarnboiling";
constexpr std::string_view kWarningFlammable = "uresourcestrings.rschkwarnflammable";
constexpr std::string_view kWarningNotComputed = "uresourcestrings.rschkwarnnotcomputed";
constexpr std::string_view kRefusedFromTo = "uresourcestrings.rschkrefusedfromto";
constexpr std::string_view kRefusedAboveUpTo = "uresourcestrings.rschkrefusedaboveupto";
constexpr std::string_view kRefusedAbove = "uresourcestrings.rschkrefusedabove";
constexpr std::string_view kRefusedAtLeast = "uresourcestrings.rschkrefusedatleast";
constexpr std::string_view kReverseLine = "uresourcestrings.rsrevwarning";
constexpr std::string_view kNever = "uresourcestrings.rschknever";

std::string trimmed(std::string text)
{
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

std::string refusalSentence(const texts::TextTable& texts, const Separators& separators, const std::string& caption,
                            const Range& range)
{
    const auto sentence = [&](std::string_view key, std::initializer_list<std::string> arguments) {
        return texts::fillIn(texts.current(key), arguments);
    };
    // A limit that is no whole number (a vapour pressure) shows two decimals.
    const auto limit = [&](Extended value) {
        return std::floor(value) == value ? FormatGeneral(value, separators)
                                          : trimmed(FormatFixed(value, 2, separators));
    };
    const std::string low = limit(range.low);
    if (range.high)
        return sentence(range.lowIncluded ? kRefusedFromTo : kRefusedAboveUpTo, {caption, low, limit(*range.high)});
    return sentence(range.lowIncluded ? kRefusedAtLeast : kRefusedAbove, {caption, low});
}

std::string captionOfField(const Form& form, std::string_view field)
{
    for (const FieldCaption& row : fieldCaptions()) {
        if (row.field == field)
            return form.control(row.caption).caption();
    }
    return std::string(field);
}

CheckPage::CheckPage(Form& form, const texts::TextTable& texts, Calculator& calculator)
    : form_(form), texts_(texts), calculator_(calculator)
{
    for (TextBox* input : {&chkFaraday, &chkGasTemp, &chkPressure, &chkEnclosure, &chkVentilation, &chkReservoir,
                           &chkBottleLitres, &chkBottleSeconds, &chkBottleTemp, &revTargetLpm, &revSupplyVolts,
                           &revVoltsPerCell, &revStacks, &revLoadTarget})
        input->onKeyPress = calculator_.numericKeyFilter();
    // A change of its inputs or of the panel switch is part of an event: the end of that event
    // recalculates, once, however many of them changed; while the page is behind, when one of its
    // results is next read.
    revApply.onClick = [this](Control*) { apply(); };
    std::vector<Control*> writes{&chkWarnings};
    for (const Output* output : outputs_)
        writes.push_back(&output->box);
    const int work = form_.addPutOffWork(writes, [this] { recalculate(); });
    form_.addEventEndObserver([this, work] { form_.putOffWhileBehind(work, pgDesignCheck); });
}

const CheckPage::Panel* CheckPage::panelAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(panels_.size()))
        return nullptr;
    return &panels_[static_cast<std::size_t>(index)];
}

std::vector<const TextBox*> CheckPage::ownInputsOf(int index) const
{
    const Panel& panel = panels_.at(static_cast<std::size_t>(index));
    std::vector<const TextBox*> inputs{&panel.amps};
    for (const TextBox* size : {panel.length, panel.width, panel.diameter}) {
        if (size != nullptr)
            inputs.push_back(size);
    }
    return inputs;
}

PanelTexts CheckPage::panelTexts(const Panel* panel) const
{
    if (panel == nullptr)
        return {};
    const auto text = [](const TextBox* field) { return field != nullptr ? field->text() : std::string(); };
    return {panel->supplyVolts.text(), panel->waterCells.text(), panel->stacks.text(), panel->amps.text(),
            text(panel->length),       text(panel->width),       text(panel->diameter)};
}

CheckPage::Inputs CheckPage::inputs() const
{
    const int source = chkSource.itemIndex();
    return {source, panelTexts(panelAt(source)), calculator_.currentDensity(), conditionTexts(), reverseTexts()};
}

PanelValues CheckPage::panelValues(const Panel* panel, const PanelTexts& texts, Value density) const
{
    if (panel == nullptr)
        return {};
    return designcheck::panelValues(panel->kind, texts, density, form_.separators());
}

bool CheckPage::stillShown(const Inputs& inputs) const
{
    if (!shownFrom_ || !(*shownFrom_ == inputs) || chkWarnings.caption() != shownWarnings_)
        return false;
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        if (outputs_[i]->box.text() != shownTexts_[i])
            return false;
    }
    return true;
}

std::optional<CheckPage::CheckedPanel> CheckPage::checkedPanel() const
{
    const Panel* panel = panelAt(chkSource.itemIndex());
    if (panel == nullptr)
        return std::nullopt;
    return CheckedPanel{panel->kind, panelValues(panel, panelTexts(panel), calculator_.currentDensity()), panel->amps};
}

ReverseResults CheckPage::reverseDesign() const { return reverseDesign(reverseTexts()); }

ConditionTexts CheckPage::conditionTexts() const
{
    return {chkFaraday.text(),      chkGasTemp.text(),       chkPressure.text(),
            chkEnclosure.text(),    chkVentilation.text(),   chkReservoir.text(),
            chkBottleLitres.text(), chkBottleSeconds.text(), chkBottleTemp.text()};
}

ReverseTexts CheckPage::reverseTexts() const
{
    return {revTargetLpm.text(), revSupplyVolts.text(), revVoltsPerCell.text(),
            revStacks.text(),    revLoadTarget.text(),  chkFaraday.text()};
}

ReverseResults CheckPage::reverseDesign(const ReverseTexts& texts) const
{
    return designcheck::reverseDesign(texts, calculator_.currentDensity(), form_.separators());
}

const ReverseResults& CheckPage::reverseFor(const Inputs& inputs)
{
    if (!reverse_ || !(reverse_->texts == inputs.reverse) || reverse_->density != inputs.density)
        reverse_ = Reverse{inputs.reverse, inputs.density, reverseDesign(inputs.reverse)};
    return reverse_->results;
}

std::string CheckPage::fixed(Extended value, int decimals) const
{
    if (std::isinf(value))
        return texts_.current(kNever);
    return form_.formatted().fixedUnpadded(value, decimals);
}

std::string CheckPage::general(Extended value) const { return form_.formatted().general(value); }

std::string CheckPage::sentence(std::string_view key, std::initializer_list<std::string> arguments) const
{
    return texts::fillIn(texts_.current(key), arguments);
}

std::string CheckPage::captionOf(const TextBox& field) const { return captionOfField(form_, field.name()); }

std::string CheckPage::captionOf(Input input, const Panel* panel) const
{
    switch (input) {
    case Input::CurrentEfficiency: return captionOf(chkFaraday);
    case Input::GasCelsius: return captionOf(chkGasTemp);
    case Input::Pressure: return captionOf(chkPressure);
    case Input::Enclosure: return captionOf(chkEnclosure);
    case Input::Ventilation: return captionOf(chkVentilation);
    case Input::Reservoir: return captionOf(chkReservoir);
    case Input::BottleLitres: return captionOf(chkBottleLitres);
    case Input::BottleSeconds: return captionOf(chkBottleSeconds);
    case Input::BottleCelsius: return captionOf(chkBottleTemp);
    case Input::PanelVolts: return panel != nullptr ? captionOf(panel->supplyVolts) : std::string();
    case Input::PanelAmps: return panel != nullptr ? captionOf(panel->amps) : std::string();
    case Input::LoadTarget: return captionOf(revLoadTarget);
    }
    return {};
}

std::string CheckPage::refusal(const Refusal& refused, const Panel* panel) const
{
    return refusalSentence(texts_, form_.separators(), captionOf(refused.input, panel), refused.range);
}

std::string CheckPage::warning(Warning warning, const CheckResults& results) const
{
    switch (warning) {
    case Warning::BelowReversible: return sentence(kWarningBelowReversible, {general(kReversibleVolts)});
    case Warning::TakesHeatIn:
        return sentence(kWarningTakesHeatIn, {general(kReversibleVolts), general(kThermoneutralVolts)});
    case Warning::LowVolts:
        return sentence(kWarningLowVolts, {general(kThermoneutralVolts), general(kLowVoltsPerCell)});
    case Warning::HighVolts:
        // The heat share is the part of the power that the gas does not store; without the efficiency the
        // sentence says so without a number.
        if (results.efficiency)
            return sentence(kWarningHighVolts,
                            {general(kHighVoltsPerCell), fixed(sub(kPercent, *results.efficiency), 2)});
        return sentence(kWarningHighVoltsNoPower, {general(kHighVoltsPerCell)});
    case Warning::Overload: return sentence(kWarningOverload, {fixed(*results.load, 2)});
    case Warning::Boiling:
        return sentence(kWarningBoiling, {trimmed(chkGasTemp.text()), fixed(*results.boilingKilopascals, 2)});
    case Warning::FlammableSoon:
        return sentence(kWarningFlammable,
                        {general(mul(kLowerFlammableLimit, kPercent)), fixed(*results.minutesToFlammable, 2)});
    }
    return {};
}

CheckPage::PanelCheck CheckPage::linesOf(CheckResults results, const Panel* panel) const
{
    PanelCheck check{std::move(results), {}, {}, {}};
    for (const Refusal& refused : check.results.refusals) {
        check.refusals.emplace_back(refused.input, refusal(refused, panel));
        check.lines.push_back(check.refusals.back().second);
    }
    for (const Warning raised : warningsFor(check.results)) {
        check.warnings.emplace_back(raised, warning(raised, check.results));
        check.lines.push_back(check.warnings.back().second);
    }
    return check;
}

CheckPage::PanelCheck CheckPage::checkPanel(int index) const
{
    // The status line asks after the page has recalculated, most often for the panel the page checks.
    if (shownFrom_ && shownFrom_->source == index && *shownFrom_ == inputs())
        return *shownCheck_;
    const Panel* panel = panelAt(index);
    try {
        const PanelValues values = panelValues(panel, panelTexts(panel), calculator_.currentDensity());
        return linesOf(checkDesign(values, conditionTexts(), form_.separators()), panel);
    } catch (const CalcError&) {
        return {}; // a warning's figure overflowed: the page itself keeps what it showed
    }
}

void CheckPage::recalculate()
{
    // Most events change nothing the page reads (an edit of another panel or page): from the same inputs
    // it would write the same texts, so where every output still shows them it is left as it is.
    Inputs inputs = this->inputs();
    if (stillShown(inputs))
        return;
    shownFrom_.reset();
    try {
        const Panel* panel = panelAt(inputs.source);
        PanelCheck checked = linesOf(
            checkDesign(panelValues(panel, inputs.panel, inputs.density), inputs.conditions, form_.separators()),
            panel);
        const CheckResults& check = checked.results;
        const ReverseResults& reverse = reverseFor(inputs);

        const auto number = [&](const Figure& value, int decimals) -> std::optional<std::string> {
            return value ? std::optional(fixed(*value, decimals)) : std::nullopt;
        };
        const auto count = [](const Count& value) -> std::optional<std::string> {
            return value ? std::optional(FormatInt(*value)) : std::nullopt;
        };
        // Each output with its text and whether an empty one needs a line of its own: not where an input it
        // needs was refused, which its own line names, nor for the bottle test before its seconds are given.
        struct Shown {
            const Output& output;
            std::optional<std::string> text;
            bool named;
        };
        const auto shown = [&](const Output& output, const Figure& value, int decimals, bool asked = true) {
            return Shown{output, number(value, decimals), asked && !value.held()};
        };
        const Shown checkOutputs[] = {
            shown(chkVoltsPerCell, check.voltsPerCell, 2),
            shown(chkLoad, check.load, 2),
            shown(chkGasStp, check.gasStandard, 3),
            shown(chkGasReal, check.gasReal, 3),
            shown(chkGasWet, check.gasWet, 3),
            shown(chkMMW, check.millilitresPerWatt, 2),
            shown(chkMMWReal, check.millilitresPerWattReal, 2),
            shown(chkEfficiency, check.efficiency, 2),
            shown(chkHeat, check.heatWatts, 2),
            shown(chkWhPerLitre, check.wattHoursPerLitre, 2),
            shown(chkWaterUse, check.waterGramsPerHour, 2),
            shown(chkVapourShare, check.vapourShare, 2),
            shown(chkRefill, check.refillHours, 2),
            shown(chkTimeTo1, check.minutesToQuarterLimit, 2),
            shown(chkTimeTo4, check.minutesToFlammable, 2),
            shown(chkSteadyShare, check.steadyShare, 2),
            shown(chkVentilationNeeded, check.ventilationNeeded, 2),
            shown(chkMeasuredGas, check.measuredGas, 3, check.bottleTested),
            shown(chkMeasuredEfficiency, check.measuredEfficiency, 2, check.bottleTested),
        };
        const Shown reverseOutputs[] = {
            {revWaterCells, count(reverse.waterCells), true},
            {revPlates, count(reverse.plates), true},
            shown(revActualVoltsPerCell, reverse.voltsPerCell, 2),
            shown(revAmps, reverse.amps, 2),
            shown(revPlateArea, reverse.plateArea, 2),
            shown(revPlateSide, reverse.plateSide, 2),
            shown(revWatts, reverse.watts, 2),
        };

        std::vector<std::string> lines = checked.lines;
        // Each output is written, and one that cannot be computed is named by its label.
        const std::string none;
        const auto write = [&](const Shown& output) {
            output.output.box.write(output.text ? *output.text : none);
            if (!output.text && output.named)
                lines.push_back(sentence(kWarningNotComputed, {output.output.label.caption()}));
        };
        for (const Shown& output : checkOutputs)
            write(output);
        // The reverse design's own lines come after the check's, each saying whose they are.
        const auto reverseLine = [&](const std::string& line) { lines.push_back(sentence(kReverseLine, {line})); };
        for (const Refusal& refused : reverse.refusals)
            reverseLine(refusal(refused, panel));
        if (reverse.voltsPerCell) {
            if (const auto raised = voltsWarning(*reverse.voltsPerCell))
                reverseLine(warning(*raised, {}));
        }
        for (const Shown& output : reverseOutputs)
            write(output);

        std::string memo;
        for (const std::string& line : lines)
            memo += line + "\n";
        if (chkWarnings.caption() != memo)
            chkWarnings.setCaption(memo);

        for (std::size_t i = 0; i < outputs_.size(); ++i)
            shownTexts_[i] = outputs_[i]->box.text();
        shownWarnings_ = std::move(memo);
        shownCheck_ = std::move(checked);
        shownFrom_ = std::move(inputs);
    } catch (const CalcError&) {
        // A warning's figure, computed here, may still overflow. Nothing of this page reaches the report of
        // uncaught errors, which speaks for the calculator's pages: what could not be shown keeps its text.
        // Any other error is a fault of the program, and the report shows it.
    }
}

void CheckPage::apply()
{
    // The texts as a user types them, all computed before the first goes in.
    std::vector<std::pair<TextBox*, std::string>> entries;
    try {
        const ReverseResults design = reverseDesign(reverseTexts());
        if (!design.supplyVolts || !design.plates || !design.stacks || !design.plateSide || !design.amps)
            return;
        const std::string side = fixed(upToHundredths(*design.plateSide), 2);
        entries = {{&rxNapon, general(*design.supplyVolts)},
                   {&rxBrojPloca, FormatInt(*design.plates)},
                   {&txtStak, FormatInt(*design.stacks)},
                   {&txtDuzina, side},
                   {&txtSirina, side},
                   {&txtRadniA, fixed(upToHundredths(*design.amps), 2)}};
    } catch (const CalcError&) {
        return; // a number that cannot be entered: the flat plate page stays as it is
    }
    // The flat plate page's own handlers run and answer for themselves, as after a user's typing.
    for (const auto& [field, text] : entries)
        field->userEdit(text);
    pgVrstaElektrode.setActivePage(pgFlatPlate);
}

} // namespace quenlor::designcheck
