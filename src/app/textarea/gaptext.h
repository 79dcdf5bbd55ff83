// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The characters of a text area, held in one string with a gap at the place
// of the last edit. Typing in the middle of a text of tens of megabytes then
// moves only what lies between this keystroke and the one before, and the
// text grows by a sixteenth at a time, not by doubling.
//
// The gap lies within the string's own room: a text taken over whole, with
// room to spare beyond its characters (as a file is read), takes its first
// edit anywhere by moving characters within memory it already has, never by
// copying the text into memory the system must first hand over, which may
// stall for tens of milliseconds.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace app {

class GapText {
public:
    std::size_t size() const { return chars_.size() - Gap(); }
    char16_t operator[](std::size_t at) const { return chars_[at < gapStart_ ? at : at + Gap()]; }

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
    std::size_t Gap() const { return gapEnd_ - gapStart_; }
    // The gap starts at text offset `to`.
    void MoveGap(std::size_t to);
    // The gap holds at least `length` characters.
    void Widen(std::size_t length);
    // What the gap grows by beyond what it needs.
    std::size_t Spare() const { return size() / 16 + 1024; }

    // The characters before the gap, the gap, the characters after it.
    std::u16string chars_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};

} // namespace app
