// SPDX-License-Identifier: GPL-3.0-or-later
// The Design Check page in the started calculator: it follows every user action, answers bad input with
// empty outputs and named warnings instead of messages or reports, and its Apply enters the reverse design
// on the flat plate page.

#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "model/windowdescription.h"
#include "tests/support/recording_host.h"

namespace quenlor {
namespace {

class CheckPageTest : public ::testing::Test {
protected:
    CheckPageTest() { application.start(); }

    Form& form() { return application.form(); }
    std::string text(const char* field) { return form().textBox(field).text(); }
    void edit(const char* field, const std::string& value) { form().textBox(field).userEdit(value); }
    std::string warnings() { return form().control("chkWarnings").caption(); }

    testsupport::RecordingHost host;
    Application application{host, Separators{}};
};

TEST_F(CheckPageTest, ChecksTheFirstScreenAndDesignsTheWorkedExample)
{
    EXPECT_EQ(text("chkMMW"), "0.87");
    EXPECT_EQ(text("chkEfficiency"), "12.28");
    EXPECT_EQ(text("chkGasStp"), "0.052");
    EXPECT_EQ(text("revWaterCells"), "7");
    EXPECT_EQ(text("revPlateSide"), "5.03");
    EXPECT_EQ(warnings(), "Above 2.5 volts per water cell, 87.72 % of the power becomes heat and steam, not gas: add "
                          "neutral plates or lower the supply voltage.\n");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(CheckPageTest, FollowsEveryUserActionOnAnyPage)
{
    edit("rxBrojPloca", "6"); // 12 V over 5 water cells: 2.4 V, and five times the gas
    EXPECT_EQ(text("chkVoltsPerCell"), "2.40");
    EXPECT_EQ(warnings(), "A leak fills the closed space to a flammable 4 % hydrogen in 42.12 minutes: ventilate it, "
                          "make it larger, and stop the gas when the engine stops.\n");
    form().radioGroup("chkSource").userSelect(3); // the unipolar page's rectangle gaskets
    EXPECT_EQ(text("chkVoltsPerCell"), "12.00");
    form().spinBox("txtStak1").userStep(1); // that page divides the volts by its columns
    EXPECT_EQ(text("chkVoltsPerCell"), "6.00");
    form().radioGroup("radSistem").userSelect(0); // metric: the reverse design's plate is in cm²
    EXPECT_EQ(text("revPlateArea"), "163.49");
    EXPECT_EQ(text("revPlateSide"), "12.79");
}

TEST_F(CheckPageTest, BadInputEmptiesOutputsAndNamesThemWithoutAMessageOrReport)
{
    edit("chkPressure", "0");
    EXPECT_EQ(text("chkGasReal"), "");
    EXPECT_EQ(text("chkGasStp"), "0.052");
    EXPECT_NE(warnings().find("HHO at gas temperature and pressure (L/min) cannot be computed"), std::string::npos);
    edit("txtRadniA", "");    // the flat plate page makes its outputs "0"
    edit("revStacks", "1.5"); // no whole number of stacks
    EXPECT_EQ(text("revAmps"), "");
    EXPECT_EQ(text("revWatts"), "");
    EXPECT_NE(warnings().find("Operating amps per stack cannot be computed"), std::string::npos);
    EXPECT_TRUE(host.reports.empty());
    EXPECT_TRUE(host.messages.empty());
    // The numeric key filter guards the page's inputs as it guards the other pages'.
    form().textBox("chkFaraday").userKey("x");
    EXPECT_EQ(host.messages, std::vector<std::string>{"Invalid key: x"});
    EXPECT_EQ(text("chkFaraday"), "100");
}

TEST_F(CheckPageTest, ApplyEntersTheReverseDesignOnTheFlatPlatePage)
{
    PageControl& pages = form().pageControl("pgVrstaElektrode");
    pages.setActivePage(form().control("pgDesignCheck"));
    edit("chkFaraday", "90"); // more amps for the same gas
    form().control("revApply").userClick();
    EXPECT_EQ(text("rxNapon"), "13.8");
    EXPECT_EQ(text("rxBrojPloca"), "8");
    EXPECT_EQ(text("txtStak"), "1");
    EXPECT_EQ(text("txtDuzina"), "5.31");
    EXPECT_EQ(text("txtSirina"), "5.31");
    EXPECT_EQ(text("txtRadniA"), "15.21");
    EXPECT_EQ(pages.activePage(), &form().control("pgFlatPlate"));
    // The target comes back after the current efficiency, and the plates carry the amps.
    EXPECT_GE(std::stod(text("chkGasStp")), 1.0);
    EXPECT_LE(std::stod(text("chkLoad")), 100.0);
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(CheckPageTest, ApplyWithoutAComputedDesignChangesNothing)
{
    edit("revVoltsPerCell", "0");
    form().control("revApply").userClick();
    EXPECT_EQ(text("rxNapon"), "12");
    EXPECT_EQ(text("rxBrojPloca"), "2");
    EXPECT_EQ(form().pageControl("pgVrstaElektrode").activePage(), nullptr);
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(CheckPageTest, ThePageIsNoPartOfTheFieldCatalogue)
{
    for (const FieldSpec& field : fieldCatalogue())
        EXPECT_NE(field.name.substr(0, 3), "chk") << field.name;
    EXPECT_EQ(form().control("pgDesignCheck").parent(), &form().control("pgVrstaElektrode"));
}

} // namespace
} // namespace quenlor
