// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculator.h"

#include <stdexcept>
#include <string_view>

#include "calculator/constants.h"
#include "model/windowdescription.h"

namespace quenlor {
namespace {

using ChangeMethod = void (Calculator::*)(Control*);
using KeyMethod = void (Calculator::*)(Control*, std::string&);

struct HandlerName {
    std::string_view name;
    ChangeMethod method;
};

// The handlers that the binding table names, by name.
constexpr HandlerName kHandlers[] = {
    {"FormCreate", &Calculator::FormCreate},
    {"FormShow", &Calculator::FormShow},
    {"radSistemClick", &Calculator::radSistemClick},
    {"kmdZatvoriClick", &Calculator::kmdZatvoriClick},
    {"Panel2DblClick", &Calculator::Panel2DblClick},
    {"Image2Click", &Calculator::Image2Click},
    {"gbVoltsFlatPlateClick", &Calculator::gbVoltsFlatPlateClick},
    {"rxNaponChange", &Calculator::rxNaponChange},
    {"rxBrojPlocaChange", &Calculator::rxBrojPlocaChange},
    {"txtStakChange", &Calculator::txtStakChange},
    {"txtCelijaChange", &Calculator::txtCelijaChange},
    {"txtDuzinaChange", &Calculator::txtDuzinaChange},
    {"txtSirinaChange", &Calculator::txtSirinaChange},
    {"txtDuzinaKChange", &Calculator::txtDuzinaKChange},
    {"txtRadniAChange", &Calculator::txtRadniAChange},
    {"txtRadniAKChange", &Calculator::txtRadniAKChange},
    {"txtLPMPChange", &Calculator::txtLPMPChange},
    {"txtPrecnikUChange", &Calculator::txtPrecnikUChange},
    {"txtDuzinaUChange", &Calculator::txtDuzinaUChange},
    {"txtOperativniUChange", &Calculator::txtOperativniUChange},
    {"txtBrojCeviUChange", &Calculator::txtBrojCeviUChange},
    {"txtPovrsinaUChange", &Calculator::txtPovrsinaUChange},
    {"txtOptimalniUChange", &Calculator::txtOptimalniUChange},
    {"txtLPMPCChange", &Calculator::txtLPMPCChange},
    {"rxBrojPloca1Change", &Calculator::rxBrojPloca1Change},
    {"rxNapon1Change", &Calculator::rxNapon1Change},
    {"txtStak1Change", &Calculator::txtStak1Change},
    {"txtDuzina1Change", &Calculator::txtDuzina1Change},
    {"txtSirina1Change", &Calculator::txtSirina1Change},
    {"txtDuzinaK1Change", &Calculator::txtDuzinaK1Change},
    {"txtRadniA1Change", &Calculator::txtRadniA1Change},
    {"txtRadniAK1Change", &Calculator::txtRadniAK1Change},
    {"txtDuzinaKrajnjePloceChange", &Calculator::txtDuzinaKrajnjePloceChange},
    {"txtSirinaKrajnjePloceChange", &Calculator::txtSirinaKrajnjePloceChange},
    {"txtPrecnikKrajnjePloceChange", &Calculator::txtPrecnikKrajnjePloceChange},
    {"txtDebljinaKrajnjePloceChange", &Calculator::txtDebljinaKrajnjePloceChange},
    {"txtBrojKrajnjihPlocaChange", &Calculator::txtBrojKrajnjihPlocaChange},
    {"txtDebljinaPloceChange", &Calculator::txtDebljinaPloceChange},
    {"txtDebljinaDihtungaChange", &Calculator::txtDebljinaDihtungaChange},
    {"txtUkupnoChange", &Calculator::txtUkupnoChange},
    {"txtSeparationCellFlatChange", &Calculator::txtSeparationCellFlatChange},
    {"txtSeparationCellRoundChange", &Calculator::txtSeparationCellRoundChange},
};

constexpr std::string_view kKeyFilter = "Edit1_X_KeyPress";
constexpr KeyMethod kKeyFilterMethod = &Calculator::Edit1_X_KeyPress;

ChangeMethod handlerNamed(std::string_view name)
{
    for (const HandlerName& handler : kHandlers) {
        if (handler.name == name)
            return handler.method;
    }
    throw std::logic_error("the binding table names an unknown handler " + std::string(name));
}

} // namespace

Calculator::Calculator(Form& form, const texts::TextTable& texts) : form_(form), texts_(texts)
{
    bindHandlers();
}

void Calculator::bindHandlers()
{
    for (const Binding& binding : bindingTable()) {
        if (binding.event == Event::OnKeyPress) {
            if (binding.handler != kKeyFilter)
                throw std::logic_error("unknown key handler " + std::string(binding.handler));
            form_.textBox(binding.control).onKeyPress = [this](Control* sender, std::string& key) {
                (this->*kKeyFilterMethod)(sender, key);
            };
            continue;
        }
        const ChangeMethod method = handlerNamed(binding.handler);
        Handler handler = [this, method](Control* sender) { (this->*method)(sender); };
        switch (binding.event) {
        case Event::OnCreate: form_.onCreate = std::move(handler); break;
        case Event::OnShow: form_.onShow = std::move(handler); break;
        case Event::OnChange: form_.textBox(binding.control).onChange = std::move(handler); break;
        case Event::OnClick: form_.control(binding.control).onClick = std::move(handler); break;
        case Event::OnDblClick: form_.control(binding.control).onDblClick = std::move(handler); break;
        case Event::OnKeyPress: break;
        }
    }
}

void Calculator::writeZeros(const ZeroList& zeros)
{
    for (const ZeroTarget& target : zeros) {
        if (auto* field = std::get_if<TextBox*>(&target))
            (*field)->write("0");
        else
            *std::get<double*>(target) = 0;
    }
}

Extended Calculator::parse(const TextBox& field) const { return field.number(); }
std::int32_t Calculator::integer(const TextBox& field) const { return ParseInt(field.text()); }
std::string Calculator::fixed2(Extended value) const { return FormatFixed(value, 2, form_.separators()); }
std::string Calculator::fixed3(Extended value) const { return FormatFixed(value, 3, form_.separators()); }
std::string Calculator::general(Extended value) const { return FormatGeneral(value, form_.separators()); }

std::optional<Extended> Calculator::currentDensity() const
{
    switch (radSistem.itemIndex()) {
    case kMetric: return kMetricCurrentDensity;
    case kInches: return kInchCurrentDensity;
    default: return std::nullopt;
    }
}

void Calculator::runDispatcher()
{
    // The same call the unit switch makes, with no sender.
    if (radSistem.onClick)
        radSistem.onClick(nullptr);
}

void Calculator::writeSeriesWaterCells()
{
    txtCelija.write(FormatInt(minusOne(integer(rxBrojPloca))));
    writeTotalActiveArea(txtPovrsinaK, txtPovrsinaKruga, txtCelija);
}

void Calculator::writeUnipolarWaterCells()
{
    txtCelija1.write(FormatInt(minusOne(integer(rxBrojPloca1))));
    writeTotalActiveArea(txtPovrsinaK1, txtPovrsinaKruga1, txtCelija1);
}

void Calculator::writeTotalActiveArea(TextBox& total, const TextBox& circle, const TextBox& cells)
{
    const Extended area = parse(circle);
    const Extended waterCells = parse(cells);
    total.write(general(mul(area, waterCells)));
}

void Calculator::writeGasketSurfaces(const TextBox& diameter, TextBox& circle, TextBox& total, const TextBox& cells)
{
    GasketRadius = stored(mul(parse(diameter), 0.5L));
    circle.write(general(mul(mul(GasketRadius, GasketRadius), kGasketCircle)));
    writeTotalActiveArea(total, circle, cells);
}

void Calculator::writeEndPlateSizes(const TextBox& length, const TextBox& width, const TextBox& diameter)
{
    Extended margin = 0;
    switch (radSistem.itemIndex()) {
    case kMetric: margin = kMetricEndPlateMargin; break;
    case kInches: margin = kInchEndPlateMargin; break;
    default: return; // no unit system yet: nothing to add a margin to
    }
    txtDuzinaKrajnjePloce.write(general(add(parse(length), margin)));
    txtSirinaKrajnjePloce.write(general(add(parse(width), margin)));
    txtPrecnikKrajnjePloce.write(general(add(parse(diameter), margin)));
}

Extended Calculator::gas(const TextBox& amps, Extended factor, const TextBox& cells, const TextBox& stacks) const
{
    const Extended a = parse(amps);
    const Extended c = parse(cells);
    const Extended s = parse(stacks);
    return mul(mul(mul(mul(a, factor), c), kLitresPerCubicFoot), s);
}

} // namespace quenlor
