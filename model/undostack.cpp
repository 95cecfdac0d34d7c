// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/undostack.h"

#include <algorithm>
#include <utility>

#include "model/form.h"

namespace quenlor {

UndoStack::UndoStack(Form& form, Namer namer, std::size_t mostSteps)
    : form_(form), namer_(std::move(namer)), mostSteps_(std::max<std::size_t>(mostSteps, 1))
{
    form_.setHistory(this);
}

UndoStack::~UndoStack()
{
    if (form_.history() == this)
        form_.setHistory(nullptr);
}

void UndoStack::step(const std::string& name, const std::function<void()>& action)
{
    record(name, nullptr, false, action);
}

void UndoStack::userAction(Control& origin, UserInput input, const std::function<void()>& action)
{
    const bool typing = input == UserInput::Key || input == UserInput::Arrow;
    if (recording_) {
        if (std::find(entered_.begin(), entered_.end(), &origin) == entered_.end())
            entered_.push_back(&origin);
        action(); // part of the step under way
        return;
    }
    // A key that joins the step on top is named by it already.
    record(joinsTop(&origin, typing) ? std::string() : namer_(origin), &origin, typing, action);
}

bool UndoStack::joinsTop(const Control* origin, bool joinsTyping) const
{
    if (!joinsTyping || !typingOpen_ || done_ == 0)
        return false;
    const Step& top = steps_[done_ - 1];
    if (!top.joinsTyping || top.origin != origin)
        return false;
    const auto field = std::find_if(top.changes.begin(), top.changes.end(),
                                    [origin](const Change& change) { return change.control == origin; });
    return field != top.changes.end() && field->control->state() == field->after;
}

std::vector<std::function<void()>> UndoStack::keep() const
{
    std::vector<std::function<void()>> kept;
    kept.reserve(keepers_.size());
    for (const Keeper& keeper : keepers_)
        kept.push_back(keeper());
    return kept;
}

void UndoStack::record(const std::string& name, const Control* origin, bool joinsTyping,
                       const std::function<void()>& action)
{
    if (recording_) {
        action();
        return;
    }
    const bool joins = joinsTop(origin, joinsTyping);
    // The journal closes however the action ends, Cancel in the report of uncaught errors included,
    // which ends the program: nothing is kept then.
    struct Recording {
        UndoStack& history;
        explicit Recording(UndoStack& stack) : history(stack)
        {
            history.recording_ = true;
            history.entered_.clear();
            history.form_.openJournal();
        }
        ~Recording()
        {
            if (history.form_.journalOpen())
                history.form_.closeJournal();
            history.recording_ = false;
        }
    } recording(*this);
    std::vector<std::function<void()>> before = keep();
    action();

    form_.settleJournaled();
    std::vector<std::pair<Control*, ControlState>> journal = form_.closeJournal();
    std::vector<Change> changes;
    changes.reserve(journal.size()); // each holds two states of a control: moved, they cost
    for (auto& [control, state] : journal) {
        ControlState after = control->state();
        if (after != state)
            changes.push_back({control, std::move(state), std::move(after)});
    }
    if (changes.empty())
        return; // a key the filter swallowed, a click that does nothing: no step
    std::vector<std::function<void()>> after = keep();

    if (joins) {
        // The top step takes this one in: it keeps its own earlier states and takes the later ones.
        Step& top = steps_[done_ - 1];
        for (Change& change : changes) {
            const auto kept = std::find_if(top.changes.begin(), top.changes.end(),
                                           [&](const Change& in) { return in.control == change.control; });
            if (kept == top.changes.end())
                top.changes.push_back(std::move(change));
            else
                kept->after = std::move(change.after);
        }
        top.putBackAfter = std::move(after);
    } else {
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end()); // no redo after a new step
        steps_.push_back({name, origin, joinsTyping, std::move(changes), std::exchange(entered_, {}), std::move(before),
                          std::move(after)});
        if (steps_.size() > mostSteps_)
            steps_.pop_front();
        done_ = steps_.size();
    }
    typingOpen_ = true;
    changed(joins ? HistoryChange::Joined : HistoryChange::Kept);
}

void UndoStack::undo()
{
    if (recording_ || !canUndo())
        return;
    const Step& step = steps_[--done_];
    typingOpen_ = false;
    form_.guard([&] {
        for (const Change& change : step.changes)
            change.control->restore(change.before);
        for (const auto& putBack : step.putBackBefore)
            putBack();
    });
    changed(HistoryChange::Undone);
}

void UndoStack::redo()
{
    if (recording_ || !canRedo())
        return;
    const Step& step = steps_[done_++];
    typingOpen_ = false;
    form_.guard([&] {
        for (const Change& change : step.changes)
            change.control->restore(change.after);
        for (const auto& putBack : step.putBackAfter)
            putBack();
    });
    changed(HistoryChange::Redone);
}

void UndoStack::clear()
{
    if (recording_)
        return;
    steps_.clear();
    done_ = 0;
    typingOpen_ = false;
    changed(HistoryChange::Cleared);
}

void UndoStack::changed(HistoryChange change) const
{
    if (onChange_)
        onChange_(change);
}

} // namespace quenlor
