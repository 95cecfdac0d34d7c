// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named controls of the calculator window and the rules by which their events run handlers.
// A control belongs to a Form, which knows whether the window is loading or showing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbers.h"

namespace quenlor {

class Form;

enum class ControlKind {
    Window,
    TextBox,
    SpinBox,
    RadioGroup,
    Label,
    GroupBox,
    Panel,
    Page,
    PageControl,
    Button,
    Image,
    Memo,
    Chart
};

// What a chart shows, computed by the page that owns it: each row the x value, then each curve's y value
// in the legend's order; the axes' titles (curves on the right axis where it has a title); a point marked
// on the first curve's axis (a line across the chart where only its x is given) and a level drawn across.
struct ChartPoints {
    std::string xTitle;
    std::string leftTitle;
    std::string rightTitle;
    std::vector<std::string> curves;
    std::vector<bool> onRight;
    std::vector<std::vector<Extended>> rows;
    std::string markName;
    std::optional<Extended> markX;
    std::optional<Extended> markY;
    std::string levelName;
    std::optional<Extended> level;

    bool operator==(const ChartPoints&) const = default;
};

// What a control shows and holds at one moment. Putting it back runs no handler, so a form can return
// to an earlier moment as if nothing had happened since.
struct ControlState {
    std::string caption;
    std::string hint;
    bool visible = true;
    std::string text; // text boxes and spin boxes: the text, the caret and the selection
    int selStart = 0;
    int selLength = 0;
    double value = 0;   // spin boxes
    int itemIndex = -1; // radio groups: the selected item and the item texts
    std::vector<std::string> items;
    ChartPoints chart; // charts: their points

    bool operator==(const ControlState&) const = default;
};

class Control;
// A change, click or double-click handler; the sender is the control, or null for a direct call.
using Handler = std::function<void(Control* sender)>;
// A key-press handler; it may replace the key, and an empty key means the key is swallowed.
using KeyHandler = std::function<void(Control* sender, std::string& key)>;

// Where a control keeps one of its handlers. Most of the calculator's controls have none of theirs,
// so a slot is one pointer, and a handler takes memory of its own only when it is bound: four empty
// handlers made a text box half again as large, and a page of memory costs a fault at every start.
template <class Function>
class HandlerSlot {
public:
    // Binds a handler, or unbinds with an empty one (nullptr).
    template <class F>
    HandlerSlot& operator=(F&& handler)
    {
        bound_ = std::make_unique<Function>(std::forward<F>(handler));
        return *this;
    }
    explicit operator bool() const { return bound_ != nullptr && *bound_; }
    // Runs the bound handler; there must be one.
    template <class... Args>
    void operator()(Args&&... args) const
    {
        (*bound_)(std::forward<Args>(args)...);
    }

private:
    std::unique_ptr<Function> bound_;
};

class Control {
public:
    // The name and the parent's name are copied into the form's memory.
    Control(Form& form, std::string_view name, ControlKind kind, std::string_view parent);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string_view name() const { return name_; }
    ControlKind kind() const { return kind_; }
    std::string_view parentName() const { return parent_; }
    // The container, resolved once when the form adds the control; null for the window.
    Control* parent() const { return parentControl_; }
    void attachTo(Control* parent) { parentControl_ = parent; }
    Form& form() const { return form_; }

    const std::string& caption() const
    {
        settleIfPutOff();
        return caption_;
    }
    void setCaption(std::string caption);
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // On screen: the window is showing and the control is not hidden.
    bool onScreen() const;

    HandlerSlot<Handler> onClick;
    HandlerSlot<Handler> onDblClick;

    // A user's click or double-click; a hidden control cannot be clicked.
    //
    // Every user* method is one user action, and one guarded event of the form (Form::guard) whatever
    // handlers it runs: an error none of them caught is reported, and the observers of the end of an
    // event run once, when it ends. A control that is not on screen takes no action and starts no event.
    void userClick();
    void userDblClick();

    // A control that work the form puts off writes (Form::addPutOffWork, by the work's number): reading
    // what it shows, or writing it, does that work first.
    void markPutOff(int work) { putOffWork_ = static_cast<std::int8_t>(work); }

    ControlState state() const;
    // Puts back what state() took, without running a handler; the window is told when anything shown
    // changed. Like every change it is announced first, so that a step of the history that starts over
    // (New, Open) keeps what it put back.
    void restore(const ControlState& state);

protected:
    // Every change to what state() holds is announced first, so that the form can keep the state the
    // change leaves behind (Form::mark).
    void changing();
    // Does the form's put-off work first where this control is one it writes.
    void settleIfPutOff() const
    {
        if (putOffWork_ >= 0) [[unlikely]]
            settleForm();
    }

    // Each kind of control adds what it holds; restoreState returns whether anything changed.
    virtual void saveState(ControlState& state) const;
    virtual bool restoreState(const ControlState& state);

private:
    friend class Form;

    Form& form_;
    std::string_view name_;
    ControlKind kind_;
    std::string_view parent_;
    Control* parentControl_ = nullptr;
    std::string caption_;
    std::string hint_;
    bool visible_ = true;
    bool keptForMark_ = false;    // the form holds this control's state at its mark
    bool keptForJournal_ = false; // and in its open journal
    std::int8_t putOffWork_ = -1; // the number of the form's put-off work that writes it, if any

    void settleForm() const;
};

// A text box: its text, the caret, and the change rule.
class TextBox : public Control {
public:
    TextBox(Form& form, std::string_view name, std::string_view parent, std::string text, bool readOnly,
            ControlKind kind = ControlKind::TextBox);

    // The text as the box shows it, without a copy: valid until the box next changes.
    virtual const std::string& text() const
    {
        settleIfPutOff();
        return text_;
    }
    // The text read as a number with the form's separators, as ParseFloat reads it (its errors too).
    // One keystroke's handlers read the same boxes many times, so the last text read is kept with its
    // number and read again only when the text differs.
    Extended number() const;
    // A program write: a changed text runs OnChange once, before the write returns.
    virtual void write(const std::string& text);
    // The user replaces the whole text at once; the caret then stands at the end.
    void userEdit(const std::string& text);
    // The user presses one key (a UTF-8 character, "\b" for backspace) at the caret.
    void userKey(std::string key);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Caret and selection in characters; the caret stands at the end after every program write.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);

    HandlerSlot<Handler> onChange;
    HandlerSlot<KeyHandler> onKeyPress;

protected:
    void saveState(ControlState& state) const override;
    bool restoreState(const ControlState& state) override;
    // Stores the text and runs OnChange as the kind of box requires.
    virtual void storeAndNotify(const std::string& text);
    // The box's own handling of a key after OnKeyPress; empty means swallowed.
    virtual std::string ownKeyFilter(std::string key) const { return key; }
    void notifyChange();
    void caretToEnd();

    std::string text_;

private:
    // The key's way through the key handler, the box's own filter and the change rule, within userKey's
    // event.
    void pressKey(std::string key);

    bool readOnly_;
    int selStart_ = 0;
    int selLength_ = 0;
    mutable std::string numberText_; // the text last read as a number, and that number
    mutable Extended number_ = 0;
    mutable bool numberRead_ = false;
};

// A spin box: a text with a whole-number value attached, clamped to its range; OnChange runs only
// when the value changes.
class SpinBox : public TextBox {
public:
    SpinBox(Form& form, std::string_view name, std::string_view parent, int value, int minValue, int maxValue);

    const std::string& text() const override;
    void write(const std::string& text) override;
    double value() const { return value_; }
    int minValue() const { return minValue_; }
    int maxValue() const { return maxValue_; }
    // The user clicks the up (+1) or down (-1) arrow.
    void userStep(int step);

protected:
    void saveState(ControlState& state) const override;
    bool restoreState(const ControlState& state) override;
    void storeAndNotify(const std::string& text) override;
    std::string ownKeyFilter(std::string key) const override;

private:
    double valueOf(const std::string& text) const;
    // Follows a change of the text, which announced the change (storeAndNotify, userStep).
    void setValue(double value);

    double value_;
    mutable std::string valueText_; // the text read while the box is off screen
    int minValue_;
    int maxValue_;
};

// The unit switch: two items and the selected index (-1 for none).
class RadioGroup : public Control {
public:
    RadioGroup(Form& form, std::string_view name, std::string_view parent, std::vector<std::string> items);

    int itemIndex() const { return itemIndex_; }
    // A program change of the index; once the window is showing it runs OnClick, unguarded.
    void setItemIndex(int index);
    // A user's click on an item; a click on the selected item runs no handler.
    void userSelect(int index);

    const std::vector<std::string>& items() const { return items_; }
    void setItem(int index, std::string text);

protected:
    void saveState(ControlState& state) const override;
    bool restoreState(const ControlState& state) override;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// A chart: curves over one axis, which the page that owns it computes and the window draws.
class Chart : public Control {
public:
    Chart(Form& form, std::string_view name, std::string_view parent);

    const ChartPoints& points() const
    {
        settleIfPutOff();
        return points_;
    }
    // New points; the window is told when they differ.
    void setPoints(ChartPoints points);

protected:
    void saveState(ControlState& state) const override;
    bool restoreState(const ControlState& state) override;

private:
    ChartPoints points_;
};

// The pages' tabs: which of its pages is in front.
class PageControl : public Control {
public:
    PageControl(Form& form, std::string_view name, std::string_view parent);

    // The page in front; null until a page is brought there, and until then the first page is in front.
    Control* activePage() const { return activePage_; }
    // Brings one of its pages to the front, as a click on the page's tab does.
    void setActivePage(Control& page);

private:
    Control* activePage_ = nullptr;
};

} // namespace quenlor
