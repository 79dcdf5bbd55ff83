// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The characters of a text area, held with a gap at the place of the last
// edit. Typing in the middle of a text of tens of megabytes then moves only
// what lies between this keystroke and the one before, not half the text,
// and the text grows by a sixteenth at a time, not by doubling.
//
// The characters before the gap and those after it are held apart, each
// with room of its own: a text taken over whole needs no new room for its
// first edit, only a copy of the shorter side of it (none at either end).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace app {

class GapText {
public:
    std::size_t size() const { return front_.size() + back_.size() - backAt_; }
    char16_t operator[](std::size_t at) const {
        return at < front_.size() ? front_[at] : back_[at - front_.size() + backAt_];
    }

    // The characters [from, from + count), clamped to the text, as one run:
    // the gap moves out of them.
    std::u16string_view View(std::size_t from, std::size_t count);
    std::u16string Copy(std::size_t from, std::size_t count) const;
    // The same characters as they lie before the gap and after it (either
    // may be empty), for a copy into a string of another kind; the gap stays.
    std::pair<std::u16string_view, std::u16string_view> Runs(std::size_t from, std::size_t count) const;

    // Text [from, from + count) becomes `chars`; the gap follows them.
    void Replace(std::size_t from, std::size_t count, std::u16string_view chars);

    // Takes over `chars` as the whole text, its room included.
    void Assign(std::u16string&& chars);

    // The whole text as one string, the gap closed.
    const std::u16string& Whole();

private:
    void MoveGap(std::size_t to);
    // Room for the front to hold `length` characters.
    void ReserveFront(std::size_t length);
    // What a side grows by beyond what it needs.
    std::size_t Spare() const { return size() / 16 + 1024; }

    std::u16string front_; // the characters before the gap; its room is the string's own
    std::u16string back_;  // the characters after the gap, from backAt_ on
    std::size_t backAt_ = 0;
};

} // namespace app
