// SPDX-License-Identifier: GPL-3.0-or-later
#include "designcheck/checkpage.h"

#include <optional>

#include "designcheck/constants.h"
#include "designcheck/formulas.h"
#include "model/errors.h"

namespace quenlor::designcheck {
namespace {

constexpr std::string_view kWarningBelowThermoneutral = "uresourcestrings.rschkwarnbelowthermoneutral";
constexpr std::string_view kWarningLowVolts = "uresourcestrings.rschkwarnlowvolts";
constexpr std::string_view kWarningHighVolts = "uresourcestrings.rschkwarnhighvolts";
constexpr std::string_view kWarningHighVoltsNoPower = "uresourcestrings.rschkwarnhighvoltsnopower";
constexpr std::string_view kWarningOverload = "uresourcestrings.rschkwarnoverload";
constexpr std::string_view kWarningImpossible = "uresourcestrings.rschkwarnimpossible";
constexpr std::string_view kWarningFlammable = "uresourcestrings.rschkwarnflammable";
constexpr std::string_view kWarningNotComputed = "uresourcestrings.rschkwarnnotcomputed";

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

CheckPage::CheckPage(Form& form, const texts::TextTable& texts, Calculator& calculator)
    : form_(form), texts_(texts), calculator_(calculator)
{
    for (TextBox* input : {&chkFaraday, &chkGasTemp, &chkPressure, &chkEnclosure, &chkReservoir, &revTargetLpm,
                           &revSupplyVolts, &revVoltsPerCell, &revStacks})
        input->onKeyPress = calculator_.numericKeyFilter();
    // A change of its inputs or of the panel switch is part of an event: the end of that event
    // recalculates, once, however many of them changed.
    revApply.onClick = [this](Control*) { apply(); };
    form_.addEventEndObserver([this] { recalculate(); });
}

CheckTexts CheckPage::checkTexts() const
{
    CheckTexts texts;
    texts.currentEfficiency = chkFaraday.text();
    texts.gasCelsius = chkGasTemp.text();
    texts.kilopascals = chkPressure.text();
    texts.enclosureLitres = chkEnclosure.text();
    texts.reservoirLitres = chkReservoir.text();
    const int selected = chkSource.itemIndex();
    if (selected >= 0 && selected < static_cast<int>(panels_.size())) {
        const Panel& panel = panels_[static_cast<std::size_t>(selected)];
        texts.voltsPerCell = panel.voltsPerCell.text();
        texts.gas = panel.gas.text();
        texts.watts = panel.watts.text();
        texts.amps = panel.amps.text();
        texts.maximumAmps = panel.maximumAmps.text();
    }
    return texts;
}

ReverseTexts CheckPage::reverseTexts() const
{
    return {revTargetLpm.text(), revSupplyVolts.text(), revVoltsPerCell.text(), revStacks.text(), chkFaraday.text()};
}

ReverseResults CheckPage::reverseDesign(const ReverseTexts& texts) const
{
    return designcheck::reverseDesign(texts, calculator_.currentDensity(), form_.separators());
}

std::string CheckPage::fixed(Extended value, int decimals) const
{
    return trimmed(FormatFixed(value, decimals, form_.separators()));
}

std::string CheckPage::general(Extended value) const { return FormatGeneral(value, form_.separators()); }

std::string CheckPage::sentence(std::string_view key, std::initializer_list<std::string> arguments) const
{
    return texts::fillIn(texts_.current(key), arguments);
}

std::string CheckPage::warning(Warning warning, const CheckResults& results) const
{
    switch (warning) {
    case Warning::BelowThermoneutral: return sentence(kWarningBelowThermoneutral, {general(kThermoneutralVolts)});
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
    case Warning::ImpossibleEfficiency: return sentence(kWarningImpossible, {fixed(*results.efficiency, 2)});
    case Warning::FlammableSoon:
        return sentence(kWarningFlammable,
                        {general(mul(kLowerFlammableLimit, kPercent)), fixed(*results.minutesToFlammable, 2)});
    }
    return {};
}

void CheckPage::recalculate()
{
    try {
        const CheckResults check = checkDesign(checkTexts(), form_.separators());
        const ReverseResults reverse = reverseDesign(reverseTexts());
        std::vector<std::string> lines;
        for (const Warning raised : warningsFor(check))
            lines.push_back(warning(raised, check));

        const auto number = [&](const Value& value, int decimals) -> std::optional<std::string> {
            return value ? std::optional(fixed(*value, decimals)) : std::nullopt;
        };
        const auto count = [](const Count& value) -> std::optional<std::string> {
            return value ? std::optional(FormatInt(*value)) : std::nullopt;
        };
        const std::pair<const Output&, std::optional<std::string>> outputs[] = {
            {chkVoltsPerCell, number(check.voltsPerCell, 2)},
            {chkLoad, number(check.load, 2)},
            {chkGasStp, number(check.gasStandard, 3)},
            {chkGasReal, number(check.gasReal, 3)},
            {chkMMW, number(check.millilitresPerWatt, 2)},
            {chkMMWReal, number(check.millilitresPerWattReal, 2)},
            {chkEfficiency, number(check.efficiency, 2)},
            {chkHeat, number(check.heatWatts, 2)},
            {chkWhPerLitre, number(check.wattHoursPerLitre, 2)},
            {chkWaterUse, number(check.waterGramsPerHour, 2)},
            {chkRefill, number(check.refillHours, 2)},
            {chkTimeTo1, number(check.minutesToQuarterLimit, 2)},
            {chkTimeTo4, number(check.minutesToFlammable, 2)},
            {revWaterCells, count(reverse.waterCells)},
            {revPlates, count(reverse.plates)},
            {revActualVoltsPerCell, number(reverse.voltsPerCell, 2)},
            {revAmps, number(reverse.amps, 2)},
            {revPlateArea, number(reverse.plateArea, 2)},
            {revPlateSide, number(reverse.plateSide, 2)},
            {revWatts, number(reverse.watts, 2)},
        };
        // An output that cannot be computed shows an empty text, and the warnings name it by its label.
        for (const auto& [output, text] : outputs) {
            output.box.write(text.value_or(""));
            if (!text)
                lines.push_back(sentence(kWarningNotComputed, {output.label.caption()}));
        }
        std::string memo;
        for (const std::string& line : lines)
            memo += line + "\n";
        if (chkWarnings.caption() != memo)
            chkWarnings.setCaption(memo);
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
