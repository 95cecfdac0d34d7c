// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event bindings, checked by what a person sees: each input runs its own handler, and
// exactly the numeric inputs filter their keys.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/startup.h"
#include "calculator/calculator.h"
#include "model/windowdescription.h"
#include "tests/support/recording_host.h"
#include "texts/interfacetexts.h"

namespace quenlor {
namespace {

// The binding table against the window description: each row's control exists and takes the event,
// no event is bound twice (the second row would replace the first), and the calculator binds exactly the
// table's rows, each to the slot of its event.
TEST(BindingTable, BindsEachRowToItsControlsEventAndNothingElse)
{
    testsupport::RecordingHost host;
    Form form(host, Separators{});
    loadDescription(form);
    std::set<std::pair<std::string, Event>> rows;
    for (const Calculator::Binding& binding : Calculator::bindings()) {
        const std::string control(binding.control);
        SCOPED_TRACE(control);
        EXPECT_TRUE(rows.emplace(control, binding.event).second) << "bound twice";
        const Control* target = form.find(control);
        ASSERT_NE(target, nullptr);
        switch (binding.event) {
        case Event::OnCreate:
        case Event::OnShow: EXPECT_EQ(target->kind(), ControlKind::Window); break;
        case Event::OnChange:
        case Event::OnKeyPress: EXPECT_NE(dynamic_cast<const TextBox*>(target), nullptr); break;
        case Event::OnClick:
        case Event::OnDblClick: break;
        }
    }

    const texts::TextTable texts;
    const Calculator calculator(form, texts);
    const auto bound = [&](std::string_view control, Event event) {
        return rows.contains({std::string(control), event});
    };
    EXPECT_EQ(static_cast<bool>(form.onCreate), bound(kWindowName, Event::OnCreate));
    EXPECT_EQ(static_cast<bool>(form.onShow), bound(kWindowName, Event::OnShow));
    for (const auto& control : form.controls()) {
        SCOPED_TRACE(std::string(control->name()));
        EXPECT_EQ(static_cast<bool>(control->onClick), bound(control->name(), Event::OnClick));
        EXPECT_EQ(static_cast<bool>(control->onDblClick), bound(control->name(), Event::OnDblClick));
        if (const auto* box = dynamic_cast<const TextBox*>(control.get())) {
            EXPECT_EQ(static_cast<bool>(box->onChange), bound(control->name(), Event::OnChange));
            EXPECT_EQ(static_cast<bool>(box->onKeyPress), bound(control->name(), Event::OnKeyPress));
        }
    }
}

class BindingsTest : public ::testing::Test {
protected:
    BindingsTest() { application.start(); }

    TextBox& box(const std::string& name) { return application.form().textBox(name); }

    testsupport::RecordingHost host;
    Application application{host, Separators{}};
};

TEST_F(BindingsTest, EachInputRecalculatesWhatDependsOnIt)
{
    struct Row {
        const char* input;
        const char* text;
        const char* output; // a field whose text the input's handler changes
    };
    const Row rows[] = {
        {"txtDuzina", "7", "txtPovrsina"},
        {"txtSirina", "7", "txtPovrsina"},
        {"txtRadniA", "9", "txtLPMP"},
        {"txtDuzinaK", "7", "txtPovrsinaK"},
        {"txtRadniAK", "9", "txtLPMPK"},
        {"rxBrojPloca", "7", "txtCelija"},
        {"rxNapon", "24", "txtNapon"},
        {"txtStak", "3", "txtTotalAmps"},
        {"txtPrecnikU", "2", "txtPovrsinaU"},
        {"txtDuzinaU", "20", "txtPovrsinaU"},
        {"txtOperativniU", "9", "txtLPMPC"},
        {"rxBrojPloca1", "7", "txtCelija1"},
        {"rxNapon1", "24", "txtNapon1"},
        {"txtStak1", "3", "txtLPMP1"},
        {"txtDuzina1", "7", "txtPovrsina1"},
        {"txtSirina1", "7", "txtPovrsina1"},
        {"txtRadniA1", "9", "txtLPMP1"},
        {"txtDuzinaK1", "7", "txtPovrsinaK1"},
        {"txtRadniAK1", "9", "txtLPMPK1"},
        {"txtDebljinaPloce", "0.5", "txtUkupno"},
        {"txtDebljinaDihtunga", "0.5", "txtUkupno"},
        {"txtBrojKrajnjihPloca", "4", "txtUkupno"},
        {"txtDebljinaKrajnjePloce", "3", "txtUkupno"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const std::string before = box(row.output).text();
        box(row.input).userEdit(row.text);
        EXPECT_NE(box(row.output).text(), before) << row.output;
    }
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(BindingsTest, NumericInputsRefuseLettersAndOtherFieldsTakeThem)
{
    const char* filtered[] = {
        "txtDuzina",
        "txtSirina",
        "txtRadniA",
        "txtDuzinaK",
        "txtRadniAK",
        "rxBrojPloca",
        "rxNapon",
        "txtPrecnikU",
        "txtDuzinaU",
        "txtOperativniU",
        "rxBrojPloca1",
        "rxNapon1",
        "txtDuzina1",
        "txtSirina1",
        "txtRadniA1",
        "txtDuzinaK1",
        "txtRadniAK1",
        "txtDuzinaKrajnjePloce",
        "txtSirinaKrajnjePloce",
        "txtPrecnikKrajnjePloce",
        "txtDebljinaKrajnjePloce",
        "txtBrojKrajnjihPloca",
        "txtDebljinaPloce",
        "txtRazmakPloce",
        "txtDebljinaDihtunga",
        "txtBrojDihtunga",
        "txtKrajnjaPlocaDebljina",
        "txtDebljinaPloca",
        "txtDebljinaDihtunga1",
        "txtUkupno",
    };
    for (const char* name : filtered) {
        SCOPED_TRACE(name);
        host.messages.clear();
        const std::string before = box(name).text();
        box(name).userKey("x");
        EXPECT_EQ(host.messages, std::vector<std::string>{"Invalid key: x"});
        EXPECT_EQ(box(name).text(), before);
    }
    // The gas shares are editable boxes without the filter: a letter goes in as typed.
    for (const char* name : {"txtH2", "txtO2K"}) {
        SCOPED_TRACE(name);
        host.messages.clear();
        box(name).userKey("x");
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(box(name).text().back(), 'x');
    }
}

} // namespace
} // namespace quenlor
