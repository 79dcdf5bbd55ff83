/*
 * Keeps text in one string with a movable run of unused characters, so an edit shifts only what
 * lies between the old gap and the new place. Replace moves the gap, lets it swallow the old
 * characters and widens it if the new ones don't fit. View and Whole may move the gap too; Copy
 * reads around it.
 */
#include "app/gaptext.h"

#include <algorithm>

namespace app {

void GapText::MoveGap(std::size_t to) {
    char16_t* const data = buffer_.data();
    // The ranges may overlap, so characters moving right are copied from their end and those
    // moving left from their start.
    if (to < start_) std::copy_backward(data + to, data + start_, data + start_ + gap_);
    else if (to > start_) std::copy(data + start_ + gap_, data + to + gap_, data + start_);
    start_ = to;
}

void GapText::Widen(std::size_t length) {
    if (gap_ >= length) return;
    // With 1600 characters and one to insert, the new gap is 1 + 100 + 1024 = 1125 long.
    const std::size_t wider = length + size() / 16 + 1024;
    // A gap at the end grows into the room the string already has.
    if (start_ + gap_ == buffer_.size() && buffer_.capacity() - start_ >= wider) {
        buffer_.resize(start_ + wider);
        gap_ = wider;
        return;
    }
    std::u16string grown;
    grown.reserve(size() + wider);
    grown.append(buffer_, 0, start_);
    grown.append(wider, u'\0');
    grown.append(buffer_, start_ + gap_);
    buffer_ = std::move(grown);
    gap_ = wider;
}

// The view points into the buffer, so the next call that moves or widens the gap makes it stale.
std::u16string_view GapText::View(std::size_t from, std::size_t count) {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    // The shorter way out of the run: to its start or to its end.
    if (start_ > from && start_ < from + count) MoveGap(start_ - from < from + count - start_ ? from : from + count);
    const std::size_t at = from < start_ ? from : from + gap_;
    return std::u16string_view(buffer_).substr(at, count);
}

std::u16string GapText::Copy(std::size_t from, std::size_t count) const {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    std::u16string copy;
    copy.reserve(count);
    // With the gap at 5, from 3 and count 4, two characters come from before it and two from
    // behind.
    const std::size_t before = from < start_ ? std::min(count, start_ - from) : 0;
    copy.append(buffer_, from, before);
    copy.append(buffer_, from + before + gap_, count - before);
    return copy;
}

void GapText::Replace(std::size_t from, std::size_t count, std::u16string_view chars) {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    // The gap swallows the replaced characters, then takes the new ones.
    MoveGap(from + count);
    start_ = from;
    gap_ += count;
    Widen(chars.size());
    std::copy(chars.begin(), chars.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ += chars.size();
    gap_ -= chars.size();
}

void GapText::Assign(std::u16string&& chars) {
    buffer_ = std::move(chars);
    start_ = buffer_.size();
    gap_ = 0;
}

const std::u16string& GapText::Whole() {
    MoveGap(size());
    buffer_.resize(start_);
    gap_ = 0;
    return buffer_;
}

} // namespace app
