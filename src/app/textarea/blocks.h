// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display blocks of a text area: its text as the widget's blocks show
// it. Each line of the text is one block or more; a line longer than a few
// thousand characters is folded into several, because the widget's cost per
// keystroke grows with the length of the block being edited. A fold is no
// character of the text: a block is followed by a line break (CR LF), by a
// fold, or by nothing, as the last one.

#include <QString>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// A long line is folded after this many characters, or after its last space
// within kFoldLookBack characters before that, so that the folds of a code
// text fall between codes and look like the word wrap's own.
inline constexpr std::size_t kFoldWidth = 4096;
inline constexpr std::size_t kFoldLookBack = 256;
// A block that typing has made longer than this is folded anew.
inline constexpr std::size_t kLongestBlock = 2 * kFoldWidth;

// One display block: where its characters start in the text, and whether a
// line break follows it.
struct DisplayBlock {
    std::size_t start;
    bool hardBreak;
};

// The widget's characters for `chars`, whose first one is at text offset
// `base`, folded; appends its display blocks to `blocks`. `hardAfterLast`
// tells whether a line break follows the last of them. Without
// `breakLines` a line break is no break of the blocks but two characters
// shown by their pictures (␍␊), as in a one-line field.
QString RenderBlocks(std::u16string_view chars, std::size_t base, bool hardAfterLast,
                     std::vector<DisplayBlock>& blocks, bool breakLines = true);

// The blocks of a whole text, in order, and the length of the text.
class DisplayBlocks {
public:
    DisplayBlocks() = default;

    // The blocks of a text of `length` characters, as RenderBlocks made them.
    void Assign(std::vector<DisplayBlock> blocks, std::size_t length);

    std::size_t size() const { return blocks_.size(); }
    const DisplayBlock& operator[](std::size_t block) const { return blocks_[block]; }

    // The characters of a block, its line break not counted.
    std::size_t Length(std::size_t block) const;
    std::size_t End(std::size_t block) const { return blocks_[block].start + Length(block); }
    bool FoldAfter(std::size_t block) const { return block + 1 < blocks_.size() && !blocks_[block].hardBreak; }
    // The block holding text offset `at`; at a fold, the later block. `hint`
    // is a block to try first.
    std::size_t Of(std::size_t at, int hint = -1) const;
    // The same, but at a fold the earlier block, for the end of a range.
    std::size_t OfEnd(std::size_t at) const;
    // The blocks first..last of the text line that holds `block`.
    std::pair<std::size_t, std::size_t> Line(std::size_t block) const;
    // Text offsets at which a line is folded.
    std::vector<std::size_t> Folds() const;

    // The blocks first..last give way to `fresh`, and the text after them
    // moved by `added` - `removed` characters.
    void Replace(std::size_t first, std::size_t last, const std::vector<DisplayBlock>& fresh, std::size_t added,
                 std::size_t removed);
    // The blocks from `fromBlock` on start `added` - `removed` characters
    // later, and the text is that much longer.
    void Shift(std::size_t fromBlock, std::size_t added, std::size_t removed);

private:
    std::vector<DisplayBlock> blocks_{{0, false}};
    std::size_t length_ = 0;
};

} // namespace app
