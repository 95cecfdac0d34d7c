// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event bindings: which handler each event of a control runs. The handlers are the
// calculator's own methods, named here by member pointer, so the table is checked by the compiler.
#include "calculator/calculator.h"

namespace quenlor {

std::span<const Calculator::Binding> Calculator::bindings()
{
    static constexpr Binding table[]{
        {"frmKalkulator", Event::OnCreate, &Calculator::FormCreate},
        {"frmKalkulator", Event::OnShow, &Calculator::FormShow},
        {"radSistem", Event::OnClick, &Calculator::radSistemClick},
        {"txtDuzina", Event::OnChange, &Calculator::txtDuzinaChange},
        {"txtSirina", Event::OnChange, &Calculator::txtSirinaChange},
        {"txtRadniA", Event::OnChange, &Calculator::txtRadniAChange},
        {"txtLPMP", Event::OnChange, &Calculator::txtLPMPChange},
        {"txtDuzinaK", Event::OnChange, &Calculator::txtDuzinaKChange},
        {"txtRadniAK", Event::OnChange, &Calculator::txtRadniAKChange},
        {"gbVoltsFlatPlate", Event::OnClick, &Calculator::gbVoltsFlatPlateClick},
        {"txtCelija", Event::OnChange, &Calculator::txtCelijaChange},
        {"rxBrojPloca", Event::OnChange, &Calculator::rxBrojPlocaChange},
        {"rxNapon", Event::OnChange, &Calculator::rxNaponChange},
        {"txtStak", Event::OnChange, &Calculator::txtStakChange},
        {"txtPrecnikU", Event::OnChange, &Calculator::txtPrecnikUChange},
        {"txtDuzinaU", Event::OnChange, &Calculator::txtDuzinaUChange},
        {"txtPovrsinaU", Event::OnChange, &Calculator::txtPovrsinaUChange},
        {"txtOptimalniU", Event::OnChange, &Calculator::txtOptimalniUChange},
        {"txtOperativniU", Event::OnChange, &Calculator::txtOperativniUChange},
        {"txtBrojCeviU", Event::OnChange, &Calculator::txtBrojCeviUChange},
        {"txtLPMPC", Event::OnChange, &Calculator::txtLPMPCChange},
        {"Panel2", Event::OnDblClick, &Calculator::Panel2DblClick},
        {"Label1", Event::OnDblClick, &Calculator::Panel2DblClick},
        {"Label2", Event::OnDblClick, &Calculator::Panel2DblClick},
        {"gbVoltsFlatPlate1", Event::OnClick, &Calculator::gbVoltsFlatPlateClick},
        {"txtCelija1", Event::OnChange, &Calculator::txtCelijaChange},
        {"rxBrojPloca1", Event::OnChange, &Calculator::rxBrojPloca1Change},
        {"rxNapon1", Event::OnChange, &Calculator::rxNapon1Change},
        {"txtStak1", Event::OnChange, &Calculator::txtStak1Change},
        {"txtDuzina1", Event::OnChange, &Calculator::txtDuzina1Change},
        {"txtSirina1", Event::OnChange, &Calculator::txtSirina1Change},
        {"txtRadniA1", Event::OnChange, &Calculator::txtRadniA1Change},
        {"txtLPMP1", Event::OnChange, &Calculator::txtLPMPChange},
        {"txtDuzinaK1", Event::OnChange, &Calculator::txtDuzinaK1Change},
        {"txtRadniAK1", Event::OnChange, &Calculator::txtRadniAK1Change},
        {"Image2", Event::OnClick, &Calculator::Image2Click},
        {"txtDuzinaKrajnjePloce", Event::OnChange, &Calculator::txtDuzinaKrajnjePloceChange},
        {"txtSirinaKrajnjePloce", Event::OnChange, &Calculator::txtSirinaKrajnjePloceChange},
        {"txtPrecnikKrajnjePloce", Event::OnChange, &Calculator::txtPrecnikKrajnjePloceChange},
        {"txtDebljinaKrajnjePloce", Event::OnChange, &Calculator::txtDebljinaKrajnjePloceChange},
        {"txtBrojKrajnjihPloca", Event::OnChange, &Calculator::txtBrojKrajnjihPlocaChange},
        {"txtDebljinaPloce", Event::OnChange, &Calculator::txtDebljinaPloceChange},
        {"txtDebljinaDihtunga", Event::OnChange, &Calculator::txtDebljinaDihtungaChange},
        {"txtUkupno", Event::OnChange, &Calculator::txtUkupnoChange},
        {"txtSeparationCellFlat", Event::OnChange, &Calculator::txtSeparationCellFlatChange},
        {"txtSeparationCellRound", Event::OnChange, &Calculator::txtSeparationCellRoundChange},
        {"kmdZatvori", Event::OnClick, &Calculator::kmdZatvoriClick},
        {"txtDuzina", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtSirina", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtRadniA", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDuzinaK", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtRadniAK", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"rxBrojPloca", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"rxNapon", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtPrecnikU", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDuzinaU", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtOperativniU", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"rxBrojPloca1", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"rxNapon1", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDuzina1", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtSirina1", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtRadniA1", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDuzinaK1", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtRadniAK1", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDuzinaKrajnjePloce", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtSirinaKrajnjePloce", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtPrecnikKrajnjePloce", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDebljinaKrajnjePloce", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtBrojKrajnjihPloca", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDebljinaPloce", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtRazmakPloce", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDebljinaDihtunga", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtBrojDihtunga", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtKrajnjaPlocaDebljina", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDebljinaPloca", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtDebljinaDihtunga1", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
        {"txtUkupno", Event::OnKeyPress, &Calculator::Edit1_X_KeyPress},
    };
    return table;
}

KeyHandler Calculator::numericKeyFilter()
{
    return [this](Control* sender, std::string& key) { Edit1_X_KeyPress(sender, key); };
}

void Calculator::bindHandlers()
{
    for (const Binding& binding : bindings()) {
        if (binding.event == Event::OnKeyPress) {
            form_.textBox(binding.control).onKeyPress = [this, method = binding.keyHandler](Control* sender,
                                                                                            std::string& key) {
                (this->*method)(sender, key);
            };
            continue;
        }
        Handler handler = [this, method = binding.handler](Control* sender) { (this->*method)(sender); };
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

} // namespace quenlor
