// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textarea/blocks.h"

#include "app/textarea/shown.h"

#include <algorithm>
#include <iterator>

namespace app {

// Cuts a text into display blocks and keeps the map between text offsets and those blocks.
// RenderBlocks makes the widget's characters and the block list in one pass; Assign takes the list
// for a whole text, and Replace puts a freshly rendered stretch into it after an edit. Lookups
// rely on starts in ascending order, and on hardBreak to tell a line break, two characters of the
// text, from a fold, which is none.
QString RenderBlocks(std::u16string_view chars, std::size_t base, bool hardAfterLast,
                     std::vector<DisplayBlock>& blocks, bool breakLines) {
    // Room for the worst case, as nothing below checks bounds: a folded block keeps at least 3841
    // characters, so one extra character per 3840 covers the folds, and a line break shrinks from
    // two characters to one.
    const std::size_t room = chars.size() + chars.size() / (kFoldWidth - kFoldLookBack) + 1;
    QString shown(static_cast<qsizetype>(room), Qt::Uninitialized);
    auto* const begin = reinterpret_cast<char16_t*>(shown.data());
    char16_t* out = begin;
    const auto& table = memotext::ShownTable();
    const auto put = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) *out++ = table[chars[i]];
    };
    blocks.push_back({base, false});
    std::size_t line = 0;
    for (;;) {
        std::size_t end = breakLines ? memotext::FindLineBreak(chars, line) : std::u16string_view::npos;
        if (end == std::u16string_view::npos) end = chars.size();
        std::size_t at = line;
        while (end - at > kFoldWidth) {
            std::size_t cut = at + kFoldWidth;
            // Looks back from the full width for a space and cuts after it, leaving the space at
            // the end of the earlier block. With none in reach the cut stays at 4096.
            for (std::size_t k = cut; k > cut - kFoldLookBack; --k) {
                if (chars[k - 1] == u' ') {
                    cut = k;
                    break;
                }
            }
            // A fold never parts the two halves of a surrogate pair.
            if (memotext::IsPairAt(chars, cut - 1)) --cut;
            put(at, cut);
            *out++ = memotext::kBlockBreak;
            blocks.push_back({base + cut, false});
            at = cut;
        }
        put(at, end);
        // A text ending in a line break comes round once more and leaves an empty last block: "ab"
        // CR LF gives blocks at 0 and 4.
        if (end == chars.size()) break;
        blocks.back().hardBreak = true;
        *out++ = memotext::kBlockBreak;
        line = end + 2;
        blocks.push_back({base + line, false});
    }
    blocks.back().hardBreak = hardAfterLast;
    shown.truncate(out - begin);
    return shown;
}

void DisplayBlocks::Assign(std::vector<DisplayBlock> blocks, std::size_t length) {
    blocks_ = std::move(blocks);
    // There is at least one block even for an empty text; Of and Line subtract one from the count.
    if (blocks_.empty()) blocks_.push_back({0, false});
    length_ = length;
}

std::size_t DisplayBlocks::Length(std::size_t block) const {
    const std::size_t next = block + 1 < blocks_.size() ? blocks_[block + 1].start : length_;
    return next - blocks_[block].start - (blocks_[block].hardBreak ? 2 : 0);
}

// The hinted block is taken even when `at` is its very end, so at a fold the hint can give the
// earlier block: with starts 0 and 4096, offset 4096 is block 1, but block 0 with hint 0.
std::size_t DisplayBlocks::Of(std::size_t at, int hint) const {
    if (hint >= 0 && static_cast<std::size_t>(hint) < blocks_.size()) {
        const auto h = static_cast<std::size_t>(hint);
        if (blocks_[h].start <= at && at <= End(h)) return h;
    }
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), at,
                                        [](std::size_t offset, const DisplayBlock& block) { return offset < block.start; });
    return static_cast<std::size_t>(after - blocks_.begin()) - 1;
}

std::size_t DisplayBlocks::OfEnd(std::size_t at) const {
    const std::size_t block = Of(at);
    // Only a fold lets two blocks share an offset; after a line break the start belongs to the
    // later block alone.
    if (block > 0 && blocks_[block].start == at && !blocks_[block - 1].hardBreak) return block - 1;
    return block;
}

std::pair<std::size_t, std::size_t> DisplayBlocks::Line(std::size_t block) const {
    std::size_t first = std::min(block, blocks_.size() - 1);
    std::size_t last = first;
    while (first > 0 && !blocks_[first - 1].hardBreak) --first;
    while (FoldAfter(last)) ++last;
    return {first, last};
}

std::vector<std::size_t> DisplayBlocks::Folds() const {
    std::vector<std::size_t> folds;
    for (std::size_t k = 0; k + 1 < blocks_.size(); ++k)
        if (!blocks_[k].hardBreak) folds.push_back(blocks_[k + 1].start);
    return folds;
}

// `fresh` must already carry offsets of the changed text: only the blocks after it are shifted.
void DisplayBlocks::Replace(std::size_t first, std::size_t last, const std::vector<DisplayBlock>& fresh,
                            std::size_t added, std::size_t removed) {
    const auto at = blocks_.begin() + static_cast<std::ptrdiff_t>(first);
    blocks_.erase(at, at + static_cast<std::ptrdiff_t>(last - first + 1));
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(first), fresh.begin(), fresh.end());
    Shift(first + fresh.size(), added, removed);
}

void DisplayBlocks::Shift(std::size_t fromBlock, std::size_t added, std::size_t removed) {
    // Adding before subtracting keeps the unsigned sum from passing below zero when the text
    // shrinks.
    for (std::size_t k = fromBlock; k < blocks_.size(); ++k) blocks_[k].start = blocks_[k].start + added - removed;
    length_ = length_ + added - removed;
}

} // namespace app
