// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/kalkulator.h"

#include <stdexcept>
#include <string_view>

#include "generator/constants.h"
#include "model/windowdescription.h"

namespace quenlor {
namespace {

using ChangeMethod = void (TfrmKalkulator::*)(Control*);
using KeyMethod = void (TfrmKalkulator::*)(Control*, std::string&);

struct HandlerName {
    std::string_view name;
    ChangeMethod method;
};

// The handlers that the binding table names, by name.
constexpr HandlerName kHandlers[] = {
    {"FormCreate", &TfrmKalkulator::FormCreate},
    {"FormShow", &TfrmKalkulator::FormShow},
    {"radSistemClick", &TfrmKalkulator::radSistemClick},
    {"kmdZatvoriClick", &TfrmKalkulator::kmdZatvoriClick},
    {"Panel2DblClick", &TfrmKalkulator::Panel2DblClick},
    {"Image2Click", &TfrmKalkulator::Image2Click},
    {"gbVoltsFlatPlateClick", &TfrmKalkulator::gbVoltsFlatPlateClick},
    {"rxNaponChange", &TfrmKalkulator::rxNaponChange},
    {"rxBrojPlocaChange", &TfrmKalkulator::rxBrojPlocaChange},
    {"txtStakChange", &TfrmKalkulator::txtStakChange},
    {"txtCelijaChange", &TfrmKalkulator::txtCelijaChange},
    {"txtDuzinaChange", &TfrmKalkulator::txtDuzinaChange},
    {"txtSirinaChange", &TfrmKalkulator::txtSirinaChange},
    {"txtDuzinaKChange", &TfrmKalkulator::txtDuzinaKChange},
    {"txtRadniAChange", &TfrmKalkulator::txtRadniAChange},
    {"txtRadniAKChange", &TfrmKalkulator::txtRadniAKChange},
    {"txtLPMPChange", &TfrmKalkulator::txtLPMPChange},
    {"txtPrecnikUChange", &TfrmKalkulator::txtPrecnikUChange},
    {"txtDuzinaUChange", &TfrmKalkulator::txtDuzinaUChange},
    {"txtOperativniUChange", &TfrmKalkulator::txtOperativniUChange},
    {"txtBrojCeviUChange", &TfrmKalkulator::txtBrojCeviUChange},
    {"txtPovrsinaUChange", &TfrmKalkulator::txtPovrsinaUChange},
    {"txtOptimalniUChange", &TfrmKalkulator::txtOptimalniUChange},
    {"txtLPMPCChange", &TfrmKalkulator::txtLPMPCChange},
    {"rxBrojPloca1Change", &TfrmKalkulator::rxBrojPloca1Change},
    {"rxNapon1Change", &TfrmKalkulator::rxNapon1Change},
    {"txtStak1Change", &TfrmKalkulator::txtStak1Change},
    {"txtDuzina1Change", &TfrmKalkulator::txtDuzina1Change},
    {"txtSirina1Change", &TfrmKalkulator::txtSirina1Change},
    {"txtDuzinaK1Change", &TfrmKalkulator::txtDuzinaK1Change},
    {"txtRadniA1Change", &TfrmKalkulator::txtRadniA1Change},
    {"txtRadniAK1Change", &TfrmKalkulator::txtRadniAK1Change},
    {"txtDuzinaKrajnjePloceChange", &TfrmKalkulator::txtDuzinaKrajnjePloceChange},
    {"txtSirinaKrajnjePloceChange", &TfrmKalkulator::txtSirinaKrajnjePloceChange},
    {"txtPrecnikKrajnjePloceChange", &TfrmKalkulator::txtPrecnikKrajnjePloceChange},
    {"txtDebljinaKrajnjePloceChange", &TfrmKalkulator::txtDebljinaKrajnjePloceChange},
    {"txtBrojKrajnjihPlocaChange", &TfrmKalkulator::txtBrojKrajnjihPlocaChange},
    {"txtDebljinaPloceChange", &TfrmKalkulator::txtDebljinaPloceChange},
    {"txtDebljinaDihtungaChange", &TfrmKalkulator::txtDebljinaDihtungaChange},
    {"txtUkupnoChange", &TfrmKalkulator::txtUkupnoChange},
    {"txtSeparationCellFlatChange", &TfrmKalkulator::txtSeparationCellFlatChange},
    {"txtSeparationCellRoundChange", &TfrmKalkulator::txtSeparationCellRoundChange},
};

constexpr std::string_view kKeyFilter = "Edit1_X_KeyPress";
constexpr KeyMethod kKeyFilterMethod = &TfrmKalkulator::Edit1_X_KeyPress;

ChangeMethod handlerNamed(std::string_view name)
{
    for (const HandlerName& handler : kHandlers) {
        if (handler.name == name)
            return handler.method;
    }
    throw std::logic_error("the binding table names an unknown handler " + std::string(name));
}

} // namespace

TfrmKalkulator::TfrmKalkulator(Form& form, const uresourcestrings::TextTable& texts) : form_(form), texts_(texts)
{
    bindHandlers();
}

void TfrmKalkulator::bindHandlers()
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

void TfrmKalkulator::writeZeros(const ZeroList& zeros)
{
    for (const ZeroTarget& target : zeros) {
        if (auto* field = std::get_if<TextBox*>(&target))
            (*field)->write("0");
        else
            *std::get<double*>(target) = 0;
    }
}

Extended TfrmKalkulator::parse(const TextBox& field) const { return field.number(); }
std::int32_t TfrmKalkulator::integer(const TextBox& field) const { return ParseInt(field.text()); }
std::string TfrmKalkulator::fixed2(Extended value) const { return FormatFixed(value, 2, form_.separators()); }
std::string TfrmKalkulator::fixed3(Extended value) const { return FormatFixed(value, 3, form_.separators()); }
std::string TfrmKalkulator::general(Extended value) const { return FormatGeneral(value, form_.separators()); }

std::optional<Extended> TfrmKalkulator::currentDensity() const
{
    switch (radSistem.itemIndex()) {
    case kMetric: return kMetricCurrentDensity;
    case kInches: return kInchCurrentDensity;
    default: return std::nullopt;
    }
}

void TfrmKalkulator::runDispatcher()
{
    // The same call the unit switch makes, with no sender.
    if (radSistem.onClick)
        radSistem.onClick(nullptr);
}

void TfrmKalkulator::writeSeriesWaterCells()
{
    txtCelija.write(FormatInt(minusOne(integer(rxBrojPloca))));
    writeTotalActiveArea(txtPovrsinaK, txtPovrsinaKruga, txtCelija);
}

void TfrmKalkulator::writeUnipolarWaterCells()
{
    txtCelija1.write(FormatInt(minusOne(integer(rxBrojPloca1))));
    writeTotalActiveArea(txtPovrsinaK1, txtPovrsinaKruga1, txtCelija1);
}

void TfrmKalkulator::writeTotalActiveArea(TextBox& total, const TextBox& circle, const TextBox& cells)
{
    const Extended area = parse(circle);
    const Extended waterCells = parse(cells);
    total.write(general(mul(area, waterCells)));
}

void TfrmKalkulator::writeGasketSurfaces(const TextBox& diameter, TextBox& circle, TextBox& total, const TextBox& cells)
{
    GasketRadius = stored(mul(parse(diameter), 0.5L));
    circle.write(general(mul(mul(GasketRadius, GasketRadius), kGasketCircle)));
    writeTotalActiveArea(total, circle, cells);
}

void TfrmKalkulator::writeEndPlateSizes(const TextBox& length, const TextBox& width, const TextBox& diameter)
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

Extended TfrmKalkulator::gas(const TextBox& amps, Extended factor, const TextBox& cells, const TextBox& stacks) const
{
    const Extended a = parse(amps);
    const Extended c = parse(cells);
    const Extended s = parse(stacks);
    return mul(mul(mul(mul(a, factor), c), kLitresPerCubicFoot), s);
}

} // namespace quenlor
