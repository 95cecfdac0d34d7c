// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the person's actions on a form, for Edit > Undo and Redo and the script's undo and
// redo. A step keeps each control it changed as it was before and after, so that undoing and redoing
// put back exactly what was on screen, every field and the unit switch, and run no handler.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/controls.h"

namespace quenlor {

class Form;

// What the person did to a control. Keys typed into one field in a row, and its arrows clicked in a
// row, join one step, as a text editor's typing does.
enum class UserInput { Key, Edit, Arrow, Select, Click, DoubleClick };

// How the history changed: a step kept, or joined to the one on top; a step undone or redone; cleared.
enum class HistoryChange { Kept, Joined, Undone, Redone, Cleared };

class UndoStack {
public:
    // One action of the person's: its name ("Plate Length", "Open") and what it changed.
    struct Change {
        Control* control;
        ControlState before;
        ControlState after;
    };
    struct Step {
        std::string name;
        const Control* origin = nullptr; // the control acted on; null for a menu's action
        bool joinsTyping = false;        // keys or arrows: the next of them in the same field joins it
        std::vector<Change> changes;     // in the order of the controls' first change
        // The controls of the user actions it ran (the fields Apply enters), in their order.
        std::vector<const Control*> entered;
        std::vector<std::function<void()>> putBackBefore;
        std::vector<std::function<void()>> putBackAfter;
    };

    // State outside the controls that a step puts back with them (the variables a calculator's handlers
    // pass on to one another): called as a step starts and as it ends, it returns what puts that state
    // back as it was when it was called.
    using Keeper = std::function<std::function<void()>()>;
    // The name of a step acted on a control.
    using Namer = std::function<std::string(const Control&)>;

    // From now on every user action on the form is a step; what came before is none. The oldest steps
    // are forgotten beyond `mostSteps`.
    explicit UndoStack(Form& form, Namer namer, std::size_t mostSteps = 1000);
    ~UndoStack();
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    void keepAlso(Keeper keeper) { keepers_.push_back(std::move(keeper)); }

    // Runs the person's action as one step with this name (Open, New, Apply); the user actions and steps
    // it runs join it. A step that changes nothing is not kept.
    void step(const std::string& name, const std::function<void()>& action);
    // A user action on a control, as Form::userAction hands it over: one step named after the control.
    void userAction(Control& origin, UserInput input, const std::function<void()>& action);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The step Undo would take back and the one Redo would do again; null when there is none.
    const Step* undoStep() const { return canUndo() ? &steps_[done_ - 1] : nullptr; }
    const Step* redoStep() const { return canRedo() ? &steps_[done_] : nullptr; }
    // Each is one event of the form, so what follows every event (the Design Check page) follows it.
    // Nothing happens while a step is being recorded, or when there is nothing to undo or redo.
    void undo();
    void redo();
    void clear();

    // Told after every change of the history.
    void setOnChange(std::function<void(HistoryChange)> onChange) { onChange_ = std::move(onChange); }

private:
    void record(const std::string& name, const Control* origin, bool joinsTyping, const std::function<void()>& action);
    // The step on top may take this one in: both are keys or arrows in the same field, and the field is
    // as that step left it (the caret has not moved since).
    bool joinsTop(const Control* origin, bool joinsTyping) const;
    std::vector<std::function<void()>> keep() const;
    void changed(HistoryChange change) const;

    Form& form_;
    Namer namer_;
    std::size_t mostSteps_;
    std::vector<Keeper> keepers_;
    // A deque: past the most steps each new one drops the oldest, which a vector pays for by moving
    // every other step (a third of a scripted edit's time with a full history).
    std::deque<Step> steps_;
    std::size_t done_ = 0;                // the steps before it are done, those from it on undone
    bool recording_ = false;              // a step is under way
    std::vector<const Control*> entered_; // by the step under way
    bool typingOpen_ = false;             // the top step was kept just now and may take further keys in
    std::function<void(HistoryChange)> onChange_;
};

} // namespace quenlor
