// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/form.h"

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUENLOR_LEAK_CHECKED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENLOR_LEAK_CHECKED
#endif
#endif
#ifdef QUENLOR_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "model/errors.h"

namespace quenlor {

Form::Pages::Pages(std::size_t bytes)
{
    if (bytes == 0)
        return;
    bytes = (bytes + 4095) / 4096 * 4096;
    // MAP_POPULATE puts every page in place within the one call.
    void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (mapped == MAP_FAILED)
        return; // the controls take their memory from the heap instead
    start = mapped;
    size = bytes;
#ifdef QUENLOR_LEAK_CHECKED
    // The leak checker looks for pointers in the heap, not in pages mapped like these, where the
    // controls hold their captions and texts.
    __lsan_register_root_region(start, size);
#endif
}

Form::Pages::~Pages()
{
    if (start == nullptr)
        return;
#ifdef QUENLOR_LEAK_CHECKED
    __lsan_unregister_root_region(start, size);
#endif
    ::munmap(start, size);
}

namespace {

std::pmr::monotonic_buffer_resource controlMemoryIn(void* pages, std::size_t size, std::size_t firstBlock)
{
    if (pages == nullptr)
        return std::pmr::monotonic_buffer_resource(firstBlock);
    return std::pmr::monotonic_buffer_resource(pages, size);
}

} // namespace

Form::Form(Host& host, Separators separators, std::size_t controls)
    : host_(host), separators_(std::move(separators)), pages_(controls * kBytesPerControl),
      controlMemory_(controlMemoryIn(pages_.start, pages_.size, kControlMemoryBlock))
{
    controls_.reserve(controls);
    byName_.reserve(controls);
}

Control* Form::find(std::string_view name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control& Form::control(std::string_view name) const
{
    if (Control* found = find(name))
        return *found;
    throw std::logic_error("no control named " + std::string(name));
}

template <class T>
static T& typed(Control& control)
{
    if (auto* typedControl = dynamic_cast<T*>(&control))
        return *typedControl;
    throw std::logic_error(std::string(control.name()) + " is not of the expected kind");
}

TextBox& Form::textBox(std::string_view name) const { return typed<TextBox>(control(name)); }
SpinBox& Form::spinBox(std::string_view name) const { return typed<SpinBox>(control(name)); }
RadioGroup& Form::radioGroup(std::string_view name) const { return typed<RadioGroup>(control(name)); }
PageControl& Form::pageControl(std::string_view name) const { return typed<PageControl>(control(name)); }
Chart& Form::chart(std::string_view name) const { return typed<Chart>(control(name)); }

FormState Form::state() const
{
    settle(); // what the controls hold, put-off work done
    FormState state;
    state.reserve(controls_.size());
    for (const auto& control : controls_)
        state.push_back(control->state());
    return state;
}

void Form::mark()
{
    for (const auto& [control, state] : atMark_)
        control->keptForMark_ = false;
    atMark_.clear();
    marked_ = true;
    showingAtMark_ = showing_;
    closedAtMark_ = closed_;
    putOffAtMark_.clear();
    for (const PutOffWork& putOff : putOff_)
        putOffAtMark_.push_back(putOff.pending);
}

void Form::keepForMark(Control& control) { atMark_.emplace_back(&control, control.state()); }

void Form::openJournal()
{
    journal_.clear();
    journalOpen_ = true;
}

std::vector<std::pair<Control*, ControlState>> Form::closeJournal()
{
    for (const auto& [control, state] : journal_)
        control->keptForJournal_ = false;
    journalOpen_ = false;
    return std::exchange(journal_, {});
}

void Form::userAction(Control& origin, UserInput input, const std::function<void()>& action)
{
    if (history_ == nullptr)
        guard(action);
    else
        history_->userAction(origin, input, [&] { guard(action); });
}

void Form::restoreMark()
{
    for (const auto& [control, state] : atMark_)
        control->restore(state);
    if (marked_) {
        showing_ = showingAtMark_;
        closed_ = closedAtMark_;
        for (std::size_t work = 0; work < putOff_.size(); ++work)
            putOff_[work].pending = work < putOffAtMark_.size() && putOffAtMark_[work];
    }
}

int Form::addPutOffWork(const std::vector<Control*>& writes, std::function<void()> work)
{
    const auto number = static_cast<int>(putOff_.size());
    if (number > std::numeric_limits<std::int8_t>::max())
        throw std::length_error("too many put-off works"); // a control keeps the number in one byte
    for (Control* control : writes)
        control->markPutOff(number);
    putOff_.push_back({std::move(work)});
    return number;
}

void Form::putOffWhileBehind(int work, const Control& page)
{
    putOff(work);
    if (static_cast<const PageControl*>(page.parent())->activePage() == &page)
        settle(work);
}

void Form::settle(int work) const
{
    PutOffWork& putOff = putOff_[static_cast<std::size_t>(work)];
    if (!putOff.pending)
        return;
    // Cleared first: what the work reads of its own controls is what it is writing. It counts as a
    // guarded action, so that the handlers its writes run are no events of their own, and what it
    // writes is no change of the person's: an open journal does not keep it, so that catching up (a
    // button that reads the results, a script's write) makes no step of the history of its own.
    putOff.pending = false;
    struct Settling {
        int& depth;
        bool& journal;
        bool wasOpen;
        Settling(int& counter, bool& journalOpen) : depth(++counter), journal(journalOpen), wasOpen(journalOpen)
        {
            journal = false;
        }
        ~Settling()
        {
            --depth;
            journal = wasOpen;
        }
    } settling(guardDepth_, journalOpen_);
    putOff.work();
}

void Form::settleJournaled() const
{
    for (const auto& [control, state] : journal_) {
        if (control->putOffWork_ >= 0)
            settle(control->putOffWork_);
    }
}

void Form::settle() const
{
    for (std::size_t work = 0; work < putOff_.size(); ++work)
        settle(static_cast<int>(work));
}

void Form::create()
{
    loading_ = false;
    if (onCreate)
        guard([&] { onCreate(nullptr); });
}

void Form::show()
{
    showing_ = true;
    if (onShow)
        guard([&] { onShow(nullptr); });
}

void Form::close()
{
    if (!host_.mayClose())
        return;
    closed_ = true;
    showing_ = false;
    host_.closeWindow();
}

void Form::guard(const std::function<void()>& action)
{
    // The depth drops again however the action ends, Cancel in the report included.
    struct Depth {
        int& depth;
        explicit Depth(int& counter) : depth(++counter) {}
        ~Depth() { --depth; }
    } depth(guardDepth_);
    try {
        action();
    } catch (const std::exception& error) {
        report(error);
    }
    if (guardDepth_ > 1)
        return;
    // The observers run while the depth still counts this event, so their own guarded writes are no
    // events of their own.
    for (const auto& observer : eventEndObservers_) {
        try {
            observer();
        } catch (const std::exception& error) {
            report(error);
        }
    }
}

void Form::report(const std::exception& error)
{
    std::string message = error.what();
    if (message.empty() || message.back() != '.')
        message += '.';
    const std::string text =
        message + "\r\r" + "Press OK to ignore and risk data corruption." + "\r" + "Press Cancel to kill the program.";
    if (!host_.reportError(text))
        throw ProgramKilled{};
}

} // namespace quenlor
