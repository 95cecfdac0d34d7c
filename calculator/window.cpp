// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own handlers: its creation, closing, the credits and the numeric key filter.

#include "calculator/calculator.h"
#include "calculator/constants.h"

namespace quenlor {

void Calculator::FormCreate(Control*)
{
    // The order in which the texts reach their controls; a control written twice ends with the later text.
    static constexpr int kWriteOrder[] = {1,  2,  3,  4,  5,  6,  79, 84, 80, 81, 82, 83, 53, 54, 55, 56, 57, 58,
                                          59, 78, 51, 52, 5,  6,  40, 18, 19, 7,  8,  9,  10, 11, 12, 13, 14, 15,
                                          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                          34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 60,
                                          61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77};
    for (const int number : kWriteOrder) {
        const texts::InterfaceText& text = texts_.number(number);
        Control& target = form_.control(text.control);
        if (text.target == texts::Target::Hint)
            target.setHint(text.current);
        else
            target.setCaption(text.current);
    }
    // The radio items are read back from the hidden labels, so they follow the translation.
    radSistem.setItem(kMetric, lblRadSistem1.caption());
    radSistem.setItem(kInches, lblRadSistem2.caption());
}

void Calculator::kmdZatvoriClick(Control*) { form_.close(); }

void Calculator::Panel2DblClick(Control*)
{
    const bool show = !(Label1.visible() && Label2.visible());
    Label1.setVisible(show);
    Label2.setVisible(show);
}

// Bound to the picture and the settings group boxes; a click there changes nothing.
void Calculator::Image2Click(Control*) {}
void Calculator::gbVoltsFlatPlateClick(Control*) {}

void Calculator::Edit1_X_KeyPress(Control* sender, std::string& key)
{
    const auto* field = dynamic_cast<const TextBox*>(sender);
    if (field == nullptr)
        return;
    const std::string& separator = form_.separators().decimal;
    // Either decimal key types the locale's separator.
    if (key == "," && separator == ".")
        key = ".";
    else if (key == "." && separator == ",")
        key = ",";

    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    const auto reject = [&](const Control& prefix) {
        form_.host().showMessage(prefix.caption() + key);
        key.clear();
    };
    if (!(digit || key == "\b" || key == "-" || key == separator))
        reject(lblInvalidKey);
    else if ((key == separator || key == "-") && field->text().find(key) != std::string::npos)
        reject(lblInvalidKeyTwice);
    else if (key == "-" && field->selStart() != 0)
        reject(lblOnlyAtBegining);
}

} // namespace quenlor
