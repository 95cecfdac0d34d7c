// SPDX-License-Identifier: GPL-3.0-or-later
// The first run when the window is shown: thickness defaults in the locale's format, inches, and the
// first calculations of every page in a fixed order.

#include "calculator/calculator.h"
#include "calculator/constants.h"

namespace quenlor {

void Calculator::FormShow(Control*)
{
    const std::string& separator = form_.separators().decimal;
    if (separator == ".") {
        txtDebljinaPloce.write("0.065");
        txtDebljinaKrajnjePloce.write("0.5");
        txtDebljinaDihtunga.write("0.25");
    } else if (separator == ",") {
        txtDebljinaPloce.write("0,065");
        txtDebljinaKrajnjePloce.write("0,5");
        txtDebljinaDihtunga.write("0,25");
    }
    radSistem.setItemIndex(kInches);
    runDispatcher();
    for (TextBox* field : {&txtDuzina, &txtDuzinaK, &txtDuzina1, &txtDuzinaK1, &rxNapon,
                           static_cast<TextBox*>(&rxBrojPloca), static_cast<TextBox*>(&txtStak), &rxNapon})
        field->onChange(nullptr);
    recalculateDimensions();
}

} // namespace quenlor
