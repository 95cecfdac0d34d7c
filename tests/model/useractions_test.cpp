// SPDX-License-Identifier: GPL-3.0-or-later
// One user action is one event, whatever handlers it sets off: the observers of the end of an event run
// once for it, in the window and in a script alike, since both call the same user action of the model.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/form.h"
#include "tests/support/recording_host.h"

namespace quenlor {
namespace {

// A window whose every control has all its handlers: a numeric box that swallows letters, a spin box,
// the unit switch, a clickable label, a hidden box and a read-only one. Each handler records itself and
// the change handlers write a further box, whose own change handler runs within the same event.
class UserActionTest : public ::testing::Test {
protected:
    UserActionTest()
    {
        form.add<Control>("frmKalkulator", ControlKind::Window, "");
        form.add<Control>("panel", ControlKind::Panel, "frmKalkulator");
        form.add<TextBox>("length", "panel", "12", false);
        form.add<TextBox>("area", "panel", "", true);
        form.add<TextBox>("hidden", "panel", "8", false).setVisible(false);
        form.add<TextBox>("readOnly", "panel", "3", true);
        form.add<SpinBox>("plates", "panel", 2, 2, 1000);
        form.add<RadioGroup>("units", "frmKalkulator", std::vector<std::string>{"cm", "inch"});
        form.add<Control>("label", ControlKind::Label, "panel");

        for (const char* name : {"length", "hidden", "readOnly", "plates"}) {
            TextBox& box = form.textBox(name);
            box.onKeyPress = [this, name](Control*, std::string& key) {
                handlers.push_back(std::string(name) + " key");
                if (key == "x")
                    key.clear(); // swallowed, as the numeric filter does with letters
                if (key == "!")
                    throw ConvertError("bad key");
            };
            box.onChange = [this, name, &box](Control*) {
                handlers.push_back(std::string(name) + " change");
                form.textBox("area").write(box.text());
            };
        }
        form.textBox("area").onChange = [this](Control*) { handlers.push_back("area change"); };
        form.radioGroup("units").onClick = [this](Control*) {
            handlers.push_back("units click");
            form.textBox("area").write("units");
        };
        form.control("label").onClick = [this](Control*) { handlers.push_back("label click"); };
        form.control("label").onDblClick = [this](Control*) { handlers.push_back("label dblclick"); };
        form.addEventEndObserver([this] { ++observerRuns; });

        form.create();
        form.show();
        observerRuns = 0;
    }

    testsupport::RecordingHost host;
    Form form{host, Separators{}};
    std::vector<std::string> handlers;
    int observerRuns = 0;
};

TEST_F(UserActionTest, EachUserActionRunsTheEndOfEventObserversOnce)
{
    const struct {
        const char* action;
        std::function<void(Form&)> run;
        std::vector<std::string> handlers; // what ran within the action, in order
        int observerRuns;
    } rows[] = {
        {"a key the filter lets through",
         [](Form& form) { form.textBox("length").userKey("5"); },
         {"length key", "length change", "area change"},
         1},
        {"a key the filter swallows", [](Form& form) { form.textBox("length").userKey("x"); }, {"length key"}, 1},
        {"a key whose handler fails goes on",
         [](Form& form) { form.textBox("length").userKey("!"); },
         {"length key", "length change", "area change"},
         1},
        {"a backspace",
         [](Form& form) { form.textBox("length").userKey("\b"); },
         {"length key", "length change", "area change"},
         1},
        {"a step at the end of the range", [](Form& form) { form.spinBox("plates").userStep(-1); }, {}, 1},
        {"a step up", [](Form& form) { form.spinBox("plates").userStep(1); }, {"plates change", "area change"}, 1},
        {"a key into a spin box",
         [](Form& form) { form.textBox("plates").userKey("7"); },
         {"plates key", "plates change", "area change"},
         1},
        {"a key into a read-only box", [](Form& form) { form.textBox("readOnly").userKey("5"); }, {"readOnly key"}, 1},
        {"an edit", [](Form& form) { form.textBox("length").userEdit("20"); }, {"length change", "area change"}, 1},
        {"an edit to the same text", [](Form& form) { form.textBox("length").userEdit("20"); }, {}, 1},
        {"a selection", [](Form& form) { form.radioGroup("units").userSelect(1); }, {"units click", "area change"}, 1},
        {"a click on the selected item", [](Form& form) { form.radioGroup("units").userSelect(1); }, {}, 1},
        {"a click", [](Form& form) { form.control("label").userClick(); }, {"label click"}, 1},
        {"a double-click", [](Form& form) { form.control("label").userDblClick(); }, {"label dblclick"}, 1},
        {"a click without a handler", [](Form& form) { form.control("panel").userClick(); }, {}, 1},
        // What cannot be used takes no action and starts no event.
        {"a key into a hidden box", [](Form& form) { form.textBox("hidden").userKey("5"); }, {}, 0},
        {"an edit of a read-only box", [](Form& form) { form.textBox("readOnly").userEdit("5"); }, {}, 0},
        {"an item that does not exist", [](Form& form) { form.radioGroup("units").userSelect(2); }, {}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        handlers.clear();
        observerRuns = 0;
        row.run(form);
        EXPECT_EQ(handlers, row.handlers);
        EXPECT_EQ(observerRuns, row.observerRuns);
    }
    EXPECT_EQ(host.reports.size(), 1u); // the failing key handler's error, reported within its event
}

TEST_F(UserActionTest, TheObserversSeeWhatTheWholeActionLeft)
{
    // The key handler and the change rule are one action: the observers run after both, not between.
    std::vector<std::string> seen;
    form.addEventEndObserver([&] { seen.push_back(form.textBox("area").text()); });
    form.textBox("length").userKey("5");
    EXPECT_EQ(seen, std::vector<std::string>{"125"});
}

} // namespace
} // namespace quenlor
