// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textarea/gaptext.h"

#include <algorithm>

namespace app {

void GapText::ReserveFront(std::size_t length) {
    if (front_.capacity() >= length) return;
    // A fresh string takes exactly the room asked; the string's own growth
    // would double it.
    std::u16string grown;
    grown.reserve(length + Spare());
    grown.append(front_);
    front_ = std::move(grown);
}

void GapText::MoveGap(std::size_t to) {
    const std::size_t start = front_.size();
    if (to > start) {
        // The characters after the gap up to `to` join the front.
        const std::size_t moved = to - start;
        ReserveFront(to);
        front_.append(back_, backAt_, moved);
        backAt_ += moved;
        if (backAt_ == back_.size()) {
            back_.clear();
            backAt_ = 0;
        }
        return;
    }
    if (to == start) return;
    const std::size_t moved = start - to;
    if (backAt_ < moved) {
        if (backAt_ == back_.size() && to < moved) {
            // Nothing lies after the gap, as in a text taken over whole, and
            // fewer characters lie before `to` than after it: those few go
            // into a front of their own, and the whole string, as it is,
            // holds the characters after the gap.
            std::u16string before;
            before.reserve(to + Spare());
            before.append(front_, 0, to);
            back_ = std::move(front_);
            backAt_ = to;
            front_ = std::move(before);
            return;
        }
        // The characters that move, then those already after the gap, into
        // a string with room before them.
        const std::size_t room = Spare();
        std::u16string grown;
        grown.reserve(room + moved + back_.size() - backAt_);
        grown.resize(room);
        grown.append(front_, to, moved);
        grown.append(back_, backAt_);
        back_ = std::move(grown);
        backAt_ = room;
        front_.resize(to);
        return;
    }
    backAt_ -= moved;
    std::copy(front_.begin() + static_cast<std::ptrdiff_t>(to), front_.end(),
              back_.begin() + static_cast<std::ptrdiff_t>(backAt_));
    front_.resize(to);
}

std::u16string_view GapText::View(std::size_t from, std::size_t count) {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    const std::size_t start = front_.size();
    // The shorter way out of the run: to its start or to its end.
    if (start > from && start < from + count) MoveGap(start - from < from + count - start ? from : from + count);
    if (from < front_.size()) return std::u16string_view(front_).substr(from, count);
    return std::u16string_view(back_).substr(from - front_.size() + backAt_, count);
}

std::pair<std::u16string_view, std::u16string_view> GapText::Runs(std::size_t from, std::size_t count) const {
    from = std::min(from, size());
    count = std::min(count, size() - from);
    const std::size_t start = front_.size();
    const std::size_t before = from < start ? std::min(count, start - from) : 0;
    const std::u16string_view front = std::u16string_view(front_).substr(std::min(from, start), before);
    if (count == before) return {front, {}};
    return {front, std::u16string_view(back_).substr(from + before - start + backAt_, count - before)};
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
    MoveGap(from + count);
    front_.resize(from);
    ReserveFront(from + chars.size());
    front_.append(chars);
}

void GapText::Assign(std::u16string&& chars) {
    front_ = std::move(chars);
    back_.clear();
    backAt_ = 0;
}

const std::u16string& GapText::Whole() {
    MoveGap(size());
    return front_;
}

} // namespace app
