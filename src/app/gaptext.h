#pragma once
// The characters of a text area, held with a gap at the place of the last
// edit. Typing in the middle of a text of tens of megabytes then moves only
// what lies between this keystroke and the one before, not half the text,
// and the text grows by a sixteenth at a time, not by doubling.

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

class GapText {
public:
    std::size_t size() const { return buffer_.size() - gap_; }
    char16_t operator[](std::size_t at) const { return buffer_[at < start_ ? at : at + gap_]; }

    // The characters [from, from + count), clamped to the text, as one run:
    // the gap moves out of them.
    std::u16string_view View(std::size_t from, std::size_t count);
    std::u16string Copy(std::size_t from, std::size_t count) const;

    // Text [from, from + count) becomes `chars`; the gap follows them.
    void Replace(std::size_t from, std::size_t count, std::u16string_view chars);

    // Takes over `chars` as the whole text.
    void Assign(std::u16string&& chars);

    // The whole text as one string, the gap closed.
    const std::u16string& Whole();

private:
    void MoveGap(std::size_t to);
    // Makes the gap at least `length` long.
    void Widen(std::size_t length);

    std::u16string buffer_;
    std::size_t start_ = 0; // where the gap starts
    std::size_t gap_ = 0;   // how long it is
};

} // namespace app
