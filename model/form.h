// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator window as a data model: its named controls, its life from loading to closing, and the
// guard that sends errors no handler caught to the report of uncaught errors.

#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/controls.h"
#include "model/formattednumbers.h"
#include "model/host.h"
#include "model/numbers.h"
#include "model/undostack.h"

namespace quenlor {

// What every control of a form shows and holds, in the form's order of controls.
using FormState = std::vector<ControlState>;

class Form {
    // The first block of the controls' memory when the form does not know how many it will hold; each
    // further block is larger (the calculator's 313 controls and their index take about 110 kB).
    static constexpr std::size_t kControlMemoryBlock = 16 * 1024;
    // The memory a control takes with its name and its place in the index, about, for a form told how
    // many it will hold (a text box is 288 bytes, a label 152).
    static constexpr std::size_t kBytesPerControl = 288;

public:
    // A form told how many controls it will hold makes room for them at once: their memory comes in
    // one piece with its pages in place, which costs less than a page fault for each of them.
    Form(Host& host, Separators separators, std::size_t controls = 0);

    template <class T, class... Args>
    T& add(Args&&... args)
    {
        // A control lives as long as its form: it is placed in the form's own blocks of memory, one
        // after another, which costs less than an allocation of its own.
        std::unique_ptr<T, Destroy> control(new (controlMemory_.allocate(sizeof(T), alignof(T)))
                                                T(*this, std::forward<Args>(args)...));
        T& added = *control;
        added.attachTo(find(added.parentName()));
        byName_.emplace(added.name(), &added);
        controls_.push_back(std::move(control));
        return added;
    }

    // A copy of a control's name in the form's memory, where it lives as long as the control: no
    // allocation of its own, however long the name.
    std::string_view keepName(std::string_view name)
    {
        char* copy = static_cast<char*>(controlMemory_.allocate(name.size(), 1));
        return {static_cast<const char*>(std::memcpy(copy, name.data(), name.size())), name.size()};
    }

    // Lookup by name; null when there is no such control.
    Control* find(std::string_view name) const;
    // Lookup of a control the program knows exists; std::logic_error when it does not.
    Control& control(std::string_view name) const;
    TextBox& textBox(std::string_view name) const;
    SpinBox& spinBox(std::string_view name) const;
    RadioGroup& radioGroup(std::string_view name) const;
    PageControl& pageControl(std::string_view name) const;
    Chart& chart(std::string_view name) const;

    // Ends a control's life in the form's memory, which the form gives back as a whole.
    struct Destroy {
        void operator()(Control* control) const { control->~Control(); }
    };
    const std::vector<std::unique_ptr<Control, Destroy>>& controls() const { return controls_; }

    FormState state() const;

    // From the mark on, each control's state is kept just before its first change, so that
    // restoreMark() returns to the moment of the mark by putting back only what changed since. A
    // session changes some dozens of the calculator's 313 controls, so copying every one of them at
    // each start would be most of the work. A new mark forgets the old one.
    void mark();
    bool marked() const { return marked_; }
    // Puts every control changed since the mark back as it was then, the window shown or closed as it
    // was then, and the work put off then put off again, running no handler; nothing before the first
    // mark. The mark does no put-off work: a start of the script or batch mode would step the Operating
    // Point's warm-up for results a script may never read.
    void restoreMark();
    // Keeps a control's state as it is at the mark: Control::changing calls it before the first change.
    void keepForMark(Control& control);

    // While a journal is open, each control's state is kept just before its first change, as at the
    // mark: a step of the history is what changed between opening and closing it. Closing returns the
    // controls with their states, in the order of their first change.
    void openJournal();
    bool journalOpen() const { return journalOpen_; }
    std::vector<std::pair<Control*, ControlState>> closeJournal();
    void keepForJournal(Control& control) { journal_.emplace_back(&control, control.state()); }

    // The history the person's actions go to; null while none is kept (before the first showing, in
    // the batch mode).
    UndoStack* history() const { return history_; }
    void setHistory(UndoStack* history) { history_ = history; }
    // A user action on one of its controls: one guarded event, and one step of the history.
    void userAction(Control& origin, UserInput input, const std::function<void()>& action);

    Host& host() const { return host_; }
    const Separators& separators() const { return separators_; }
    // Numbers formatted with the form's separators, the texts of the values formatted last kept.
    FormattedNumbers& formatted() { return formatted_; }

    // Loading: the description sets the controls' defaults; no change handler runs.
    bool loading() const { return loading_; }
    // Ends loading and runs the creation handler.
    void create();
    // Puts the window on the screen and runs the show handler; an error it does not catch is reported.
    void show();
    bool showing() const { return showing_; }
    // Closes the window, which ends the program, unless the host keeps it open (Host::mayClose).
    void close();
    bool closed() const { return closed_; }

    Handler onCreate;
    Handler onShow;

    // Told of every change to what a control shows (text, value, caption, hint, visibility, selection),
    // so that a window can show the model without reporting it back.
    std::function<void(Control&)> onDisplayChange;
    void displayChanged(Control& control)
    {
        if (onDisplayChange)
            onDisplayChange(control);
    }

    // Runs an event or a change notification of an on-screen control: an error that leaves the action
    // is reported and stops here. Cancel in the report ends the program (ProgramKilled).
    void guard(const std::function<void()>& action);
    void report(const std::exception& error);

    // Observers of the end of an event: they run when the outermost guarded action ends, after all that
    // it set off, errors and all, so that a summary of other controls can follow every user action. An
    // error that leaves an observer is reported like any other.
    void addEventEndObserver(std::function<void()> observer) { eventEndObservers_.push_back(std::move(observer)); }

    // Work put off until what it writes is read. A page whose recalculation is long and whose results
    // nobody may read before the next event (the Operating Point page steps its warm-up through every
    // second of the run; the Design Check page formats some forty figures) gives here the work that
    // brings them up to date and the controls it writes, and gets the work's number; after an event it
    // calls putOff(number) instead of recalculating, and the first read or write of one of those controls
    // does that work, once, and no other. A script of edits, or typing on another page, then pays for it
    // only when the results are read.
    int addPutOffWork(const std::vector<Control*>& writes, std::function<void()> work);
    void putOff(int work) { putOff_[static_cast<std::size_t>(work)].pending = true; }
    // What a page's observer of the end of an event does with the work that writes its results: puts it
    // off while the page is behind, and does it at once while the page is in front, so that the window
    // shows the results as the event leaves them. For a page after the first of its page control.
    void putOffWhileBehind(int work, const Control& page);
    // Does one put-off work now, or every one in the order they were added; nothing for work that is not
    // put off or is under way.
    void settle(int work) const;
    void settle() const;
    // Does the put-off work of every control in the open journal: what a step changed of the results is
    // compared once they are what the inputs give, so that a write they replace is no change.
    void settleJournaled() const;

private:
    Host& host_;
    Separators separators_;
    FormattedNumbers formatted_{separators_};
    // Declared before what lives in them, so that they are given back last.
    struct Pages {
        explicit Pages(std::size_t size);
        ~Pages();
        Pages(const Pages&) = delete;
        Pages& operator=(const Pages&) = delete;
        void* start = nullptr; // null when none were mapped
        std::size_t size = 0;
    };
    Pages pages_;
    std::pmr::monotonic_buffer_resource controlMemory_;
    std::vector<std::unique_ptr<Control, Destroy>> controls_;
    std::pmr::unordered_map<std::string_view, Control*> byName_{&controlMemory_};
    bool marked_ = false;
    bool showingAtMark_ = false;
    bool closedAtMark_ = false;
    std::vector<bool> putOffAtMark_;                        // by put-off work: whether it was
    std::vector<std::pair<Control*, ControlState>> atMark_; // in the order of their first change
    mutable bool journalOpen_ = false;                      // closed while put-off work catches up
    std::vector<std::pair<Control*, ControlState>> journal_;
    UndoStack* history_ = nullptr;
    bool loading_ = true;
    bool showing_ = false;
    bool closed_ = false;
    // Guarded actions under way, nested in one another; put-off work counts as one, so that the handlers
    // its writes run are no events of their own (whose end would put it off again).
    mutable int guardDepth_ = 0;
    std::vector<std::function<void()>> eventEndObservers_;
    struct PutOffWork {
        std::function<void()> work;
        bool pending = false; // what it writes is not up to date
    };
    mutable std::vector<PutOffWork> putOff_;
};

} // namespace quenlor
