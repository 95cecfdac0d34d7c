// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/controls.h"

#include <algorithm>
#include <cmath>

#include "model/errors.h"
#include "model/form.h"
#include "model/numberlimits.h"
#include "model/utf8.h"

namespace quenlor {
namespace {

// Puts back one part of a state; true when it differed.
template <class T>
bool putBack(T& target, const T& saved)
{
    if (target == saved)
        return false;
    target = saved;
    return true;
}

} // namespace

Control::Control(Form& form, std::string_view name, ControlKind kind, std::string_view parent)
    : form_(form), name_(form.keepName(name)), kind_(kind), parent_(form.keepName(parent))
{
}

void Control::settleForm() const { form_.settle(putOffWork_); }

void Control::changing()
{
    if (!keptForMark_ && form_.marked()) {
        form_.keepForMark(*this);
        keptForMark_ = true;
    }
    if (!keptForJournal_ && form_.journalOpen()) {
        form_.keepForJournal(*this);
        keptForJournal_ = true;
    }
}

void Control::setCaption(std::string caption)
{
    settleIfPutOff(); // a write after the put-off work, as it would come after it had been done at once
    changing();
    caption_ = std::move(caption);
    form_.displayChanged(*this);
}

void Control::setHint(std::string hint)
{
    changing();
    hint_ = std::move(hint);
    form_.displayChanged(*this);
}

void Control::setVisible(bool visible)
{
    changing();
    visible_ = visible;
    form_.displayChanged(*this);
}

bool Control::onScreen() const
{
    if (!form_.showing())
        return false;
    for (const Control* control = this; control != nullptr; control = control->parentControl_) {
        if (!control->visible_)
            return false;
    }
    return true;
}

ControlState Control::state() const
{
    ControlState state;
    saveState(state);
    return state;
}

void Control::restore(const ControlState& state)
{
    changing();
    if (restoreState(state))
        form_.displayChanged(*this);
}

void Control::saveState(ControlState& state) const
{
    state.caption = caption_;
    state.hint = hint_;
    state.visible = visible_;
}

bool Control::restoreState(const ControlState& state)
{
    // Each part is put back, not only up to the first that differed.
    const bool caption = putBack(caption_, state.caption);
    const bool hint = putBack(hint_, state.hint);
    const bool visible = putBack(visible_, state.visible);
    return caption || hint || visible;
}

void Control::userClick()
{
    if (!onScreen())
        return;
    form_.userAction(*this, UserInput::Click, [&] {
        if (onClick)
            onClick(this);
    });
}

void Control::userDblClick()
{
    if (!onScreen())
        return;
    form_.userAction(*this, UserInput::DoubleClick, [&] {
        if (onDblClick)
            onDblClick(this);
    });
}

// ---- Chart

Chart::Chart(Form& form, std::string_view name, std::string_view parent)
    : Control(form, name, ControlKind::Chart, parent)
{
}

void Chart::setPoints(ChartPoints points)
{
    settleIfPutOff();
    if (points == points_)
        return;
    changing();
    points_ = std::move(points);
    form().displayChanged(*this);
}

void Chart::saveState(ControlState& state) const
{
    Control::saveState(state);
    state.chart = points_;
}

bool Chart::restoreState(const ControlState& state)
{
    const bool shown = Control::restoreState(state);
    return putBack(points_, state.chart) || shown;
}

// ---- TextBox

TextBox::TextBox(Form& form, std::string_view name, std::string_view parent, std::string text, bool readOnly,
                 ControlKind kind)
    : Control(form, name, kind, parent), text_(std::move(text)), readOnly_(readOnly), selStart_(utf8Length(text_))
{
}

void TextBox::saveState(ControlState& state) const
{
    Control::saveState(state);
    state.text = text_;
    state.selStart = selStart_;
    state.selLength = selLength_;
}

bool TextBox::restoreState(const ControlState& state)
{
    const bool shown = Control::restoreState(state);
    const bool text = putBack(text_, state.text);
    const bool caret = putBack(selStart_, state.selStart);
    const bool selection = putBack(selLength_, state.selLength);
    return shown || text || caret || selection;
}

void TextBox::write(const std::string& text)
{
    settleIfPutOff();
    if (text == text_)
        return;
    storeAndNotify(text);
}

Extended TextBox::number() const
{
    const std::string& current = text();
    if (!numberRead_ || current != numberText_) {
        number_ = ParseFloat(current, form().separators()); // a text that is no number is not kept
        numberText_ = current;
        numberRead_ = true;
    }
    return number_;
}

void TextBox::userEdit(const std::string& text)
{
    if (!onScreen() || readOnly_)
        return;
    form().userAction(*this, UserInput::Edit, [&] {
        write(text);
        caretToEnd();
    });
}

void TextBox::storeAndNotify(const std::string& text)
{
    changing();
    text_ = text;
    caretToEnd();
    form().displayChanged(*this);
    notifyChange();
}

void TextBox::notifyChange()
{
    if (form().loading() || !onChange)
        return;
    // A notification of a box on screen is contained; off screen an error passes to the writer.
    if (onScreen())
        form().guard([&] { onChange(this); });
    else
        onChange(this);
}

void TextBox::caretToEnd()
{
    changing();
    selStart_ = utf8Length(text());
    selLength_ = 0;
}

void TextBox::setSelection(int start, int length)
{
    changing();
    const int size = utf8Length(text());
    selStart_ = std::clamp(start, 0, size);
    selLength_ = std::clamp(length, 0, size - selStart_);
}

void TextBox::userKey(std::string key)
{
    if (!onScreen())
        return;
    form().userAction(*this, UserInput::Key, [&] { pressKey(std::move(key)); });
}

void TextBox::pressKey(std::string key)
{
    // The key handler's own error is reported and the key goes on, as when no handler ran.
    if (onKeyPress)
        form().guard([&] { onKeyPress(this, key); });
    if (key.empty())
        return;
    key = ownKeyFilter(std::move(key));
    if (key.empty() || readOnly_)
        return;

    setSelection(selStart_, selLength_); // a handler may have shortened the text under the caret
    const std::string& current = text(); // read in place: the new text is built before it is written
    // The bytes the key replaces: the selection, or for a backspace without one the character before it.
    std::size_t from = utf8Offset(current, selStart_);
    const std::size_t to = from + utf8Offset(std::string_view(current).substr(from), selLength_);
    int caret = selStart_;
    if (key == "\b") {
        if (selLength_ == 0 && selStart_ > 0) {
            from = utf8Offset(current, selStart_ - 1);
            --caret;
        }
        key.clear(); // a backspace inserts nothing
    } else if (static_cast<unsigned char>(key[0]) < 32) {
        return; // tab, enter and other control keys move the focus or do nothing; they insert no text
    } else {
        ++caret;
    }
    // A box with a key filter holds a number. Its typed text stops one byte past the longest number:
    // the key that makes it no number runs the change rule once, and its report is seen once, not
    // again for every further key.
    const std::size_t length = current.size() - (to - from) + key.size();
    if (onKeyPress && length > kLongestNumberText + 1 && length > current.size())
        return;
    std::string changed;
    changed.reserve(current.size() - (to - from) + key.size());
    changed.append(current, 0, from).append(key).append(current, to);
    // The user's change runs the change rule; the caret then follows the key, unless a handler
    // rewrote the box, which leaves the caret at the end of the new text.
    write(changed);
    if (text() == changed)
        setSelection(caret, 0);
}

// ---- SpinBox

SpinBox::SpinBox(Form& form, std::string_view name, std::string_view parent, int value, int minValue, int maxValue)
    : TextBox(form, name, parent, FormatInt(value), false, ControlKind::SpinBox), value_(value), minValue_(minValue),
      maxValue_(maxValue)
{
}

void SpinBox::saveState(ControlState& state) const
{
    TextBox::saveState(state);
    state.value = value_;
}

bool SpinBox::restoreState(const ControlState& state)
{
    const bool text = TextBox::restoreState(state);
    return putBack(value_, state.value) || text;
}

const std::string& SpinBox::text() const
{
    // Until the box is on screen its text reads as its value.
    if (onScreen())
        return text_;
    valueText_ = FormatInt(static_cast<std::int32_t>(value_));
    return valueText_;
}

void SpinBox::write(const std::string& text)
{
    if (!onScreen())
        return;
    TextBox::write(text);
}

void SpinBox::storeAndNotify(const std::string& text)
{
    changing();
    text_ = text;
    caretToEnd();
    form().displayChanged(*this);
    setValue(valueOf(text));
}

void SpinBox::setValue(double value)
{
    if (value == value_)
        return;
    value_ = value;
    notifyChange();
}

double SpinBox::valueOf(const std::string& text) const
{
    const std::optional<Extended> number = TryParseFloat(text, form().separators());
    if (!number)
        return value_; // an empty text or a lone "-" keeps the value
    const Extended clamped = std::clamp<Extended>(*number, minValue_, maxValue_);
    return static_cast<double>(std::rint(clamped)); // to nearest, ties to even: the program never changes the mode
}

void SpinBox::userStep(int step)
{
    if (!onScreen())
        return;
    form().userAction(*this, UserInput::Arrow, [&] {
        const double stepped = std::clamp<double>(value_ + step, minValue_, maxValue_);
        changing();
        text_ = FormatInt(static_cast<std::int32_t>(stepped));
        caretToEnd();
        form().displayChanged(*this);
        setValue(stepped);
    });
}

std::string SpinBox::ownKeyFilter(std::string key) const
{
    if (key == "," || key == ".")
        key = form().separators().decimal;
    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    if (digit || key == "\b" || key == "\t" || key == "+" || key == "-")
        return key;
    return {}; // every other key, and the decimal separator too: these boxes show no decimals
}

// ---- RadioGroup

RadioGroup::RadioGroup(Form& form, std::string_view name, std::string_view parent, std::vector<std::string> items)
    : Control(form, name, ControlKind::RadioGroup, parent), items_(std::move(items))
{
}

void RadioGroup::saveState(ControlState& state) const
{
    Control::saveState(state);
    state.itemIndex = itemIndex_;
    state.items = items_;
}

bool RadioGroup::restoreState(const ControlState& state)
{
    const bool shown = Control::restoreState(state);
    const bool index = putBack(itemIndex_, state.itemIndex);
    return putBack(items_, state.items) || index || shown;
}

void RadioGroup::setItemIndex(int index)
{
    if (index == itemIndex_)
        return;
    if (index < -1 || index >= static_cast<int>(items_.size()))
        throw IndexError(index);
    changing();
    itemIndex_ = index;
    form().displayChanged(*this);
    if (form().showing() && onClick)
        onClick(this);
}

void RadioGroup::userSelect(int index)
{
    if (!onScreen() || index < 0 || index >= static_cast<int>(items_.size()))
        return;
    form().userAction(*this, UserInput::Select, [&] {
        if (index == itemIndex_)
            return;
        changing();
        itemIndex_ = index;
        form().displayChanged(*this);
        if (onClick)
            onClick(this);
    });
}

void RadioGroup::setItem(int index, std::string text)
{
    std::string& item = items_.at(static_cast<std::size_t>(index));
    changing();
    item = std::move(text);
    form().displayChanged(*this);
}

// ---- PageControl

PageControl::PageControl(Form& form, std::string_view name, std::string_view parent)
    : Control(form, name, ControlKind::PageControl, parent)
{
}

void PageControl::setActivePage(Control& page)
{
    if (&page == activePage_ || page.parent() != this || page.kind() != ControlKind::Page)
        return;
    activePage_ = &page;
    form().displayChanged(*this);
}

} // namespace quenlor
