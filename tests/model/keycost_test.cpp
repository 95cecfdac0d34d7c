// SPDX-License-Identifier: GPL-3.0-or-later
// What one key costs in a long field: the bytes it allocates stay a small multiple of the text's own
// size. A field that kept a string per character would allocate tens of bytes per character per key,
// and a paste into it would freeze the window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "model/form.h"
#include "tests/support/recording_host.h"

namespace {

// Every allocation of this test program goes through here, so a test can count the bytes it asks for.
std::size_t allocatedBytes = 0;

void* allocate(std::size_t size)
{
    allocatedBytes += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace quenlor {
namespace {

TEST(KeyCost, AllocatesAFewCopiesOfTheTextNotAStringPerCharacter)
{
    testsupport::RecordingHost host;
    Form form(host, Separators{});
    form.add<Control>("frmKalkulator", ControlKind::Window, "");
    TextBox& box = form.add<TextBox>("box", "frmKalkulator", "", false);
    int changes = 0;
    box.onChange = [&](Control*) { ++changes; };
    form.create();
    form.show();

    // Two-byte characters, so that a character position is not a byte position.
    std::string text;
    for (int i = 0; i < 100'000; ++i)
        text += "\xC3\xA9";
    box.userEdit(text);
    struct Case {
        const char* what;
        int caret;
        int selected;
        const char* key;
        std::size_t at; // bytes of `text` before the change
        std::size_t removed;
        int caretAfter;
    } cases[] = {
        {"a key in the middle", 50'000, 0, "x", 100'000, 0, 50'001},
        {"backspace at the end", 100'000, 0, "\b", 199'998, 2, 99'999},
        {"a key over a selection", 10, 5, "\xE2\x82\xAC", 20, 10, 11},
        {"backspace over a selection", 0, 3, "\b", 0, 6, 0},
    };
    for (const Case& c : cases) {
        box.userEdit(text);
        box.setSelection(c.caret, c.selected);
        const int before = changes;
        allocatedBytes = 0;
        box.userKey(c.key);
        const std::size_t allocated = allocatedBytes;
        std::string expected = text;
        expected.replace(c.at, c.removed, c.key[0] == '\b' ? "" : c.key);
        EXPECT_EQ(box.text(), expected) << c.what;
        EXPECT_EQ(box.selStart(), c.caretAfter) << c.what;
        EXPECT_EQ(changes, before + 1) << c.what;
        // A handful of copies of the whole text; a string per character took over 150 bytes per byte.
        EXPECT_LT(allocated, 12 * text.size()) << c.what;
    }
}

} // namespace
} // namespace quenlor
