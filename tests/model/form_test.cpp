// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/form.h"
#include "model/windowdescription.h"
#include "tests/support/recording_host.h"

namespace quenlor {
namespace {

// A small window: a panel with a text box, a spin box, a hidden box and the unit switch.
class FormTest : public ::testing::Test {
protected:
    FormTest()
    {
        form.add<Control>("frmKalkulator", ControlKind::Window, "");
        form.add<Control>("panel", ControlKind::Panel, "frmKalkulator");
        form.add<TextBox>("box", "panel", "12", false);
        form.add<TextBox>("output", "panel", "", true);
        form.add<TextBox>("hidden", "panel", "8", false).setVisible(false);
        form.add<SpinBox>("plates", "panel", 2, 2, 1000);
        form.add<RadioGroup>("units", "frmKalkulator", std::vector<std::string>{"cm", "inch"});
        for (const char* name : {"box", "output", "hidden", "plates"})
            form.textBox(name).onChange = [this, name](Control* sender) { calls.push_back({name, sender}); };
        form.radioGroup("units").onClick = [this](Control* sender) { calls.push_back({"units", sender}); };
    }

    void showWindow()
    {
        form.create();
        form.show();
    }

    struct Call {
        std::string handler;
        Control* sender;
    };
    testsupport::RecordingHost host;
    Form form{host, Separators{}};
    std::vector<Call> calls;
};

TEST_F(FormTest, ABoxReadsAsTheNumberOfItsCurrentText)
{
    showWindow();
    TextBox& box = form.textBox("box");
    EXPECT_EQ(box.number(), 12);
    // Each step reads the text the box holds then: a number, a text that is none (its error, every
    // time), and the same number again after it.
    const struct {
        std::string text;
        Extended number; // unused where the text is no number
        bool isNumber;
    } steps[] = {{"7.5", 7.5L, true}, {"x", 0, false},     {"x", 0, false}, {"7.5", 7.5L, true},
                 {"", 0, false},      {"1e3", 1000, true}, {"12", 12, true}};
    for (const auto& step : steps) {
        box.write(step.text);
        if (step.isNumber)
            EXPECT_EQ(box.number(), step.number) << step.text;
        else
            EXPECT_THROW(box.number(), ConvertError) << step.text;
    }
    // A spin box reads as the text it shows.
    form.spinBox("plates").userStep(1);
    EXPECT_EQ(form.spinBox("plates").number(), 3);
}

TEST_F(FormTest, AWriteRunsTheChangeHandlerOnlyWhenTheTextChanges)
{
    showWindow();
    TextBox& box = form.textBox("box");
    box.write("12");
    EXPECT_TRUE(calls.empty());
    box.write("13");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sender, &box);
    box.write("13");
    EXPECT_EQ(calls.size(), 1u);
    // Read-only only stops the user: the program writes it and its handler runs.
    form.textBox("output").write("0");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FormTest, NothingRunsWhileTheDescriptionLoads)
{
    form.textBox("box").write("5");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(form.textBox("box").text(), "5");
}

TEST_F(FormTest, ASpinBoxRunsItsHandlerOnlyWhenItsValueChanges)
{
    showWindow();
    SpinBox& plates = form.spinBox("plates");
    struct Step {
        const char* text;
        double value;
        std::size_t calls;
    } steps[] = {
        {"7", 7, 1},                    // a new value
        {"07", 7, 1},                   // a new text, the same value
        {"", 7, 1},                     // not a number: the old value stays
        {"-", 7, 1},       {"0", 2, 2}, // below the minimum: clamped, and 2 differs from 7
        {"1", 2, 2},                    // clamped to 2 again: nothing runs
        {"1500", 1000, 3},              // above the maximum
        {"5.6", 6, 4},
    };
    for (const Step& step : steps) {
        plates.write(step.text);
        EXPECT_EQ(plates.text(), step.text) << "the text stays as written";
        EXPECT_EQ(plates.value(), step.value) << step.text;
        EXPECT_EQ(calls.size(), step.calls) << step.text;
    }
}

TEST_F(FormTest, ASpinBoxOffScreenReadsAsItsValueAndIgnoresWrites)
{
    SpinBox& plates = form.spinBox("plates");
    form.create();
    plates.write("7");
    EXPECT_EQ(plates.text(), "2");
    EXPECT_EQ(plates.value(), 2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(FormTest, SpinArrowsStepTheValueWithinItsRange)
{
    showWindow();
    SpinBox& plates = form.spinBox("plates");
    plates.userStep(-1);
    EXPECT_EQ(plates.text(), "2");
    EXPECT_TRUE(calls.empty());
    plates.userStep(+1);
    EXPECT_EQ(plates.text(), "3");
    EXPECT_EQ(calls.size(), 1u);
    plates.userEdit("1500");
    plates.userStep(+1);
    EXPECT_EQ(plates.text(), "1000"); // the arrow writes the clamped value
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(FormTest, TheUnitSwitchClicksOnlyOnceShowing)
{
    RadioGroup& units = form.radioGroup("units");
    form.create();
    units.setItemIndex(0);
    EXPECT_TRUE(calls.empty());
    form.show();
    units.setItemIndex(0);
    EXPECT_TRUE(calls.empty());
    units.setItemIndex(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sender, &units);
    units.userSelect(1);
    EXPECT_EQ(calls.size(), 1u);
    units.userSelect(0);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_THROW(units.setItemIndex(2), IndexError);
    EXPECT_EQ(units.itemIndex(), 0);
}

TEST_F(FormTest, AnErrorInAnOnScreenNotificationIsReportedAndTheWriterGoesOn)
{
    showWindow();
    form.textBox("box").onChange = [](Control*) { throw DivByZeroError(); };
    bool wentOn = false;
    form.guard([&] {
        form.textBox("box").write("1");
        wentOn = true;
    });
    EXPECT_TRUE(wentOn);
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0],
              "Division by zero.\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill the program.");
}

TEST_F(FormTest, AnErrorOffScreenPassesToTheWriter)
{
    showWindow();
    form.textBox("hidden").onChange = [](Control*) { throw ConvertError("\"x\" is an invalid float"); };
    bool wentOn = false;
    form.guard([&] {
        form.textBox("hidden").write("x");
        wentOn = true;
    });
    EXPECT_FALSE(wentOn);
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0].substr(0, 26), "\"x\" is an invalid float.\r\r");
}

TEST_F(FormTest, CancelInTheReportEndsTheProgram)
{
    showWindow();
    host.answerOk = false;
    form.textBox("box").onChange = [](Control*) { throw OverflowError(); };
    EXPECT_THROW(form.textBox("box").userEdit("1"), ProgramKilled);
}

TEST_F(FormTest, EventEndObserversRunOnceWhenTheOutermostEventEnds)
{
    showWindow();
    std::vector<std::string> seen;
    // The observer reads what the event left and writes a box of its own, whose handler runs guarded:
    // that write is part of the event, not a new one.
    form.addEventEndObserver([&] {
        seen.push_back(form.textBox("box").text());
        form.textBox("output").write(form.textBox("box").text());
    });
    form.textBox("plates").onChange = [&](Control*) { form.textBox("box").write("from plates"); };
    form.spinBox("plates").userStep(1);
    EXPECT_EQ(seen, std::vector<std::string>{"from plates"});
    EXPECT_EQ(form.textBox("output").text(), "from plates");
    // An event whose handler fails still ends: the error is reported, then the observers run.
    form.textBox("box").onChange = [](Control*) { throw DivByZeroError(); };
    form.textBox("box").userEdit("7");
    EXPECT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"from plates", "7"}));
    // An error that leaves an observer is reported like any other, and the program goes on.
    form.addEventEndObserver([] { throw OverflowError(); });
    form.radioGroup("units").userSelect(1);
    EXPECT_EQ(host.reports.size(), 2u);
    EXPECT_EQ(host.reports[1].substr(0, 25), "Floating point overflow.\r");
    EXPECT_EQ(seen.size(), 3u);
}

// Work put off after an event: the output copies the box doubled, as a slow page would, and each
// event only puts it off.
TEST_F(FormTest, PutOffWorkRunsOnceWhenWhatItWritesIsRead)
{
    showWindow();
    TextBox& output = form.add<TextBox>("slow", "panel", "", true); // no handler: its writes start no event
    int runs = 0;
    const int work = form.addPutOffWork({&output}, [&] {
        ++runs;
        output.write(form.textBox("box").text() + form.textBox("box").text() + output.text());
    });
    form.addEventEndObserver([&] { form.putOff(work); });

    form.textBox("box").userEdit("3");
    form.textBox("box").userEdit("4");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(form.textBox("box").text(), "4"); // a control the work does not write: nothing runs
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(output.text(), "44"); // its own read inside the work sees what it is writing
    EXPECT_EQ(output.number(), 44);
    EXPECT_EQ(runs, 1);

    // A write of its control comes after the work, as it would had the work been done at once.
    form.textBox("box").userEdit("5");
    output.write("kept");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(output.text(), "kept");
    // A caption and the form's state do the work as well.
    form.textBox("box").userEdit("6");
    (void)output.caption();
    EXPECT_EQ(runs, 3);
    form.textBox("box").userEdit("7");
    (void)form.state();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(output.text(), "7766kept");

    // A mark does no work; the return to it puts off again what was put off at the mark, and leaves put
    // off nothing that was done by then, however much was since.
    form.textBox("box").userEdit("1");
    form.mark();
    EXPECT_EQ(runs, 4);
    form.textBox("box").userEdit("2");
    EXPECT_EQ(output.text(), "227766kept");
    EXPECT_EQ(runs, 5);
    form.restoreMark();
    EXPECT_EQ(runs, 5);
    EXPECT_EQ(output.text(), "117766kept");
    EXPECT_EQ(runs, 6);
    form.textBox("box").userEdit("3");
    (void)output.text();
    form.mark();
    const FormState atMark = form.state();
    EXPECT_EQ(runs, 7);
    form.textBox("box").userEdit("4");
    (void)output.text();
    form.restoreMark();
    EXPECT_TRUE(form.state() == atMark);
    EXPECT_EQ(runs, 8);
}

// Two pages, each with work put off while it is behind: reading one page's result does that page's work
// alone, a page in front does its own at the end of each event, and the form's state does all.
TEST_F(FormTest, EachPageDoesItsOwnPutOffWorkAndInFrontAtOnce)
{
    PageControl& pages = form.add<PageControl>("pages", "frmKalkulator");
    Control& first = form.add<Control>("first", ControlKind::Page, "pages");
    Control& second = form.add<Control>("second", ControlKind::Page, "pages");
    Control& third = form.add<Control>("third", ControlKind::Page, "pages");
    TextBox& secondResult = form.add<TextBox>("secondResult", "second", "", true);
    TextBox& thirdResult = form.add<TextBox>("thirdResult", "third", "", true);
    showWindow();
    pages.setActivePage(first);
    int secondRuns = 0;
    int thirdRuns = 0;
    const int secondWork = form.addPutOffWork({&secondResult}, [&] {
        ++secondRuns;
        secondResult.write(form.textBox("box").text());
    });
    const int thirdWork = form.addPutOffWork({&thirdResult}, [&] {
        ++thirdRuns;
        thirdResult.write(form.textBox("box").text() + "!");
    });
    form.addEventEndObserver([&] {
        form.putOffWhileBehind(secondWork, second);
        form.putOffWhileBehind(thirdWork, third);
    });

    form.textBox("box").userEdit("3");
    form.textBox("box").userEdit("4");
    EXPECT_EQ(thirdResult.text(), "4!");
    EXPECT_EQ(thirdRuns, 1);
    EXPECT_EQ(secondRuns, 0); // still put off
    EXPECT_EQ(secondResult.text(), "4");
    EXPECT_EQ(secondRuns, 1);

    pages.setActivePage(second);
    form.textBox("box").userEdit("5");
    EXPECT_EQ(secondRuns, 2); // in front: done as the event ends
    EXPECT_EQ(thirdRuns, 1);
    (void)form.state();
    EXPECT_EQ(thirdRuns, 2);
    EXPECT_EQ(thirdResult.text(), "5!");
    EXPECT_EQ(secondResult.text(), "5");
    EXPECT_EQ(secondRuns, 2);
}

TEST_F(FormTest, TypingInsertsAtTheCaretAndBackspaceDeletes)
{
    showWindow();
    TextBox& box = form.textBox("box");
    box.userKey("3");
    EXPECT_EQ(box.text(), "123");
    box.setSelection(1, 0);
    box.userKey("5");
    EXPECT_EQ(box.text(), "1523");
    EXPECT_EQ(box.selStart(), 2);
    box.userKey("\b");
    box.userKey("\b");
    EXPECT_EQ(box.text(), "23");
    box.userKey("\b"); // nothing before the caret
    EXPECT_EQ(box.text(), "23");
    box.setSelection(0, 2);
    box.userKey("9"); // replaces the selection
    EXPECT_EQ(box.text(), "9");
    box.userKey("\t"); // moves the focus, types nothing
    EXPECT_EQ(box.text(), "9");
    EXPECT_EQ(calls.size(), 5u); // one user edit per change of the text

    form.textBox("output").userKey("1");
    EXPECT_EQ(form.textBox("output").text(), "");
}

TEST_F(FormTest, ASpinBoxFiltersItsOwnKeys)
{
    showWindow();
    SpinBox& plates = form.spinBox("plates");
    plates.userEdit("");
    for (const char* key : {"1", "a", ",", ".", " ", "2"})
        plates.userKey(key);
    EXPECT_EQ(plates.text(), "12");
    plates.setSelection(0, 0);
    plates.userKey("-");
    EXPECT_EQ(plates.text(), "-12");
    EXPECT_EQ(plates.value(), 2);
}

TEST_F(FormTest, HiddenControlsCannotBeUsed)
{
    showWindow();
    form.textBox("hidden").userEdit("9");
    form.textBox("hidden").userKey("9");
    EXPECT_EQ(form.textBox("hidden").text(), "8");
    EXPECT_TRUE(calls.empty());
}

TEST_F(FormTest, ReturningToTheMarkPutsEveryChangedControlBackWithoutRunningAHandler)
{
    showWindow();
    form.textBox("box").userEdit("5");
    form.restoreMark(); // before the first mark there is nothing to return to
    EXPECT_EQ(form.textBox("box").text(), "5");
    form.textBox("box").userEdit("12");

    form.mark();
    const FormState saved = form.state();
    form.textBox("box").userEdit("7");
    form.textBox("box").setSelection(0, 1);
    form.spinBox("plates").userEdit("9");
    form.radioGroup("units").userSelect(1);
    form.radioGroup("units").setItem(0, "mm");
    form.control("panel").setCaption("changed");
    form.textBox("hidden").setVisible(true);
    calls.clear();
    std::vector<std::string> redrawn;
    form.onDisplayChange = [&](Control& control) { redrawn.emplace_back(control.name()); };

    form.restoreMark();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(redrawn, (std::vector<std::string>{"box", "plates", "units", "panel", "hidden"}));
    EXPECT_TRUE(form.state() == saved);
    EXPECT_EQ(form.textBox("box").text(), "12");
    EXPECT_EQ(form.textBox("box").selStart(), 2);
    EXPECT_EQ(form.textBox("box").selLength(), 0);
    EXPECT_EQ(form.spinBox("plates").text(), "2");
    EXPECT_EQ(form.spinBox("plates").value(), 2);
    EXPECT_EQ(form.radioGroup("units").itemIndex(), -1);
    EXPECT_EQ(form.radioGroup("units").items()[0], "cm");
    EXPECT_EQ(form.control("panel").caption(), "");
    EXPECT_FALSE(form.textBox("hidden").visible());
    // Restored, the spin box keeps its rules: a value of 2 again, so "9" changes it and runs its handler.
    form.spinBox("plates").userEdit("9");
    EXPECT_EQ(calls.size(), 1u);
    // The mark stays: the second return goes back to the same moment.
    form.restoreMark();
    EXPECT_TRUE(form.state() == saved);

    redrawn.clear();
    form.restoreMark(); // nothing differs: nothing is redrawn
    EXPECT_TRUE(redrawn.empty());

    // A new mark forgets the old one.
    form.textBox("box").userEdit("8");
    form.mark();
    form.textBox("box").userEdit("6");
    form.restoreMark();
    EXPECT_EQ(form.textBox("box").text(), "8");
}

// Each way a control can change, as the first change after the mark, is undone by the return.
TEST_F(FormTest, ReturningToTheMarkUndoesEveryKindOfFirstChange)
{
    showWindow();
    TextBox& box = form.textBox("box");
    SpinBox& plates = form.spinBox("plates");
    RadioGroup& units = form.radioGroup("units");
    const struct {
        const char* what;
        std::function<void()> before, change;
    } cases[] = {
        {"caption", {}, [&] { form.control("panel").setCaption("changed"); }},
        {"hint", {}, [&] { form.control("panel").setHint("changed"); }},
        {"visibility", {}, [&] { form.textBox("hidden").setVisible(true); }},
        {"a program write", {}, [&] { box.write("7"); }},
        {"a user's edit", {}, [&] { box.userEdit("7"); }},
        {"a key", {}, [&] { box.userKey("3"); }},
        {"the selection", {}, [&] { box.setSelection(0, 1); }},
        {"the caret of an edit to the same text", [&] { box.setSelection(0, 0); }, [&] { box.userEdit("12"); }},
        {"a spin box's edit", {}, [&] { plates.userEdit("9"); }},
        {"a spin arrow", {}, [&] { plates.userStep(1); }},
        {"a user's choice", {}, [&] { units.userSelect(1); }},
        {"a program's choice", {}, [&] { units.setItemIndex(0); }},
        {"an item", {}, [&] { units.setItem(0, "mm"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before)
            c.before();
        form.mark();
        const FormState saved = form.state();
        c.change();
        ASSERT_FALSE(form.state() == saved);
        form.restoreMark();
        EXPECT_TRUE(form.state() == saved);
    }
}

// A form told how many controls it will hold takes them in its own pages, and more than it was told
// in memory beyond them.
TEST(FormMemory, HoldsMoreControlsThanItWasToldOf)
{
    testsupport::RecordingHost host;
    Form form(host, Separators{}, 4);
    form.add<Control>("frmKalkulator", ControlKind::Window, "");
    for (int i = 0; i < 400; ++i) {
        const std::string name = "aTextBoxWithALongName" + std::to_string(i);
        form.add<TextBox>(name, "frmKalkulator", std::to_string(i), false);
    }
    ASSERT_EQ(form.controls().size(), 401u);
    for (int i = 0; i < 400; i += 57) {
        const TextBox& box = form.textBox("aTextBoxWithALongName" + std::to_string(i));
        EXPECT_EQ(box.text(), std::to_string(i));
        EXPECT_EQ(box.parent(), &form.control("frmKalkulator"));
    }
}

TEST_F(FormTest, TheHostMayKeepTheWindowOpen)
{
    showWindow();
    host.allowClose = false; // as when the person cancels saving unsaved changes
    form.close();
    EXPECT_FALSE(form.closed());
    EXPECT_TRUE(form.showing());
    EXPECT_EQ(host.closes, 0);
    host.allowClose = true;
    form.close();
    EXPECT_TRUE(form.closed());
    EXPECT_EQ(host.closes, 1);
}

TEST(WindowDescription, ThePagesBringOnlyTheirOwnPagesToTheFront)
{
    testsupport::RecordingHost host;
    Form form(host, Separators{});
    loadDescription(form);
    PageControl& pages = form.pageControl("pgVrstaElektrode");
    std::vector<std::string> shown;
    form.onDisplayChange = [&](Control& control) { shown.emplace_back(control.name()); };
    EXPECT_EQ(pages.activePage(), nullptr);
    pages.setActivePage(form.control("TabSheet1"));
    EXPECT_EQ(pages.activePage(), &form.control("TabSheet1"));
    pages.setActivePage(form.control("TabSheet1")); // already in front: nothing to show
    pages.setActivePage(form.control("Memo1"));     // no page
    pages.setActivePage(form.control("Panel1"));    // not one of its pages
    EXPECT_EQ(pages.activePage(), &form.control("TabSheet1"));
    EXPECT_EQ(shown, std::vector<std::string>{"pgVrstaElektrode"});
}

} // namespace
} // namespace quenlor
