// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textarea/gaptext.h"

#include <algorithm>

namespace app {

namespace {

using Traits = std::char_traits<char16_t>;

} // namespace

void GapText::MoveGap(std::size_t to) {
    if (Gap() == 0) {
        gapStart_ = gapEnd_ = to;
        return;
    }
    char16_t* const chars = chars_.data();
    if (to < gapStart_) {
        // The characters between `to` and the gap go after it.
        const std::size_t moved = gapStart_ - to;
        Traits::move(chars + gapEnd_ - moved, chars + to, moved);
        gapStart_ = to;
        gapEnd_ -= moved;
    } else if (to > gapStart_) {
        // The characters after the gap up to `to` go before it.
        const std::size_t moved = to - gapStart_;
        Traits::move(chars + gapStart_, chars + gapEnd_, moved);
        gapStart_ = to;
        gapEnd_ += moved;
    }
}

void GapText::Widen(std::size_t length) {
    if (Gap() >= length) return;
    const std::size_t oldSize = chars_.size();
    const std::size_t after = oldSize - gapEnd_;
    const std::size_t wanted = oldSize - Gap() + length + Spare();
    if (chars_.capacity() >= oldSize - Gap() + length) {
        // Within the string's room: the characters after the gap move to
        // its new end.
        chars_.resize(std::min(chars_.capacity(), wanted));
        char16_t* const chars = chars_.data();
        Traits::move(chars + chars_.size() - after, chars + gapEnd_, after);
        gapEnd_ = chars_.size() - after;
        return;
    }
    // A fresh string takes exactly the room asked; the string's own growth
    // would double it.
    std::u16string grown;
    grown.reserve(wanted);
    grown.append(chars_, 0, gapStart_);
    grown.resize(wanted - after);
    grown.append(chars_, gapEnd_, after);
    gapEnd_ = wanted - after;
    chars_ = std::move(grown);
}

std::u16string_view GapText::View(std::size_t from, std::size_t count) {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    // The shorter way out of the run: to its start or to its end.
    if (Gap() > 0 && gapStart_ > from && gapStart_ < from + count)
        MoveGap(gapStart_ - from < from + count - gapStart_ ? from : from + count);
    const std::size_t at = from < gapStart_ || Gap() == 0 ? from : from + Gap();
    return std::u16string_view(chars_).substr(at, count);
}

std::pair<std::u16string_view, std::u16string_view> GapText::Runs(std::size_t from, std::size_t count) const {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    const std::size_t before = from < gapStart_ ? std::min(count, gapStart_ - from) : 0;
    const std::u16string_view front = std::u16string_view(chars_).substr(std::min(from, gapStart_), before);
    if (count == before) return {front, {}};
    return {front, std::u16string_view(chars_).substr(from + before + Gap(), count - before)};
}

std::u16string GapText::Copy(std::size_t from, std::size_t count) const {
    const auto [before, after] = Runs(from, count);
    std::u16string copy;
    copy.reserve(before.size() + after.size());
    copy.append(before);
    copy.append(after);
    return copy;
}

void GapText::Replace(std::size_t from, std::size_t count, std::u16string_view chars) {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    // The gap swallows the replaced characters, then takes the new ones.
    MoveGap(from);
    gapEnd_ += count;
    Widen(chars.size());
    Traits::copy(chars_.data() + gapStart_, chars.data(), chars.size());
    gapStart_ += chars.size();
}

void GapText::Assign(std::u16string&& chars) {
    chars_ = std::move(chars);
    gapStart_ = gapEnd_ = chars_.size();
}

const std::u16string& GapText::Whole() {
    MoveGap(size());
    // The gap, now at the end, goes out of the string; its room stays.
    chars_.resize(gapStart_);
    gapEnd_ = gapStart_;
    return chars_;
}

} // namespace app
