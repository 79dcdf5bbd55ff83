// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line memo: one line of its text in a view one line high, however
// the line is folded, and the line's own scroll bar.
#include "app/textarea/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace app {

// Keeps a one-line memo looking like a single line although its text may be folded into several
// blocks. The layout trims the viewport to the height of one block and puts the line's bar below
// it; keys for moving along or between lines are worked out on text offsets, across folds. The bar
// and the view follow each other: FollowView sets the bar from the block and place shown,
// FollowLineBar turns a bar value back into a block and a horizontal position. Both set the shared
// flag following_ while they work and return at once if it is set, so neither answers a move the
// other makes.
void Memo::LayOutOneLine() {
    if (!OneLine()) return;
    // A block is one line high: no more of the view than that, so the
    // block after it never shows.
    const auto line = static_cast<int>(
        std::ceil(document()->documentLayout()->blockBoundingRect(document()->firstBlock()).height()));
    const int frame = frameWidth();
    const int bar = lineBar_ ? lineBar_->sizeHint().height() : 0;
    const int inner = height() - 2 * frame - bar;
    constexpr int kMargin = 4; // as the text widget's own margin
    // The top margin gives way first when room is short. With 28 pixels inside and a line of 17,
    // top is 4 and the 7 left over go below; with 20 inside, top is 3 and nothing is left.
    const int top = std::clamp(inner - line, 0, kMargin);
    setViewportMargins(kMargin, top, kMargin, std::max(inner - top - line, 0) + bar);
    if (lineBar_) {
        lineBar_->setGeometry(frame, height() - frame - bar, width() - 2 * frame, bar);
        // A new width changes how many characters fit, and with it the bar's range and page.
        FollowView();
    }
}

bool Memo::MoveAlongTheLine(const QKeyEvent* event) {
    using Key = QKeySequence::StandardKey;
    const auto any = [event](std::initializer_list<Key> keys) {
        return std::any_of(keys.begin(), keys.end(), [event](Key key) { return event->matches(key); });
    };
    // The selecting keys keep the anchor where it is; the others collapse the selection onto the
    // target.
    const bool select = any({Key::SelectStartOfLine, Key::SelectStartOfBlock, Key::SelectEndOfLine, Key::SelectEndOfBlock,
                             Key::SelectPreviousLine, Key::SelectPreviousPage, Key::SelectNextLine, Key::SelectNextPage});
    const std::size_t caret = CaretOffset();
    // At a fold one offset is both the end of a block and the start of the next, so the cursor's
    // own block is given as the hint.
    const auto [first, last] = blocks_.Line(blocks_.Of(caret, textCursor().blockNumber()));
    const std::size_t lineStart = blocks_[first].start;
    const std::size_t column = caret - lineStart;
    // The same column of another line, or its end.
    const auto onLine = [this, column](std::size_t block) {
        const auto [from, to] = blocks_.Line(block);
        // From column 12, a line of 5 characters is entered at its end, column 5.
        return blocks_[from].start + std::min(column, blocks_.End(to) - blocks_[from].start);
    };
    std::optional<std::size_t> target;
    if (any({Key::MoveToStartOfLine, Key::MoveToStartOfBlock, Key::SelectStartOfLine, Key::SelectStartOfBlock}))
        target = lineStart;
    else if (any({Key::MoveToEndOfLine, Key::MoveToEndOfBlock, Key::SelectEndOfLine, Key::SelectEndOfBlock}))
        target = blocks_.End(last);
    else if (any({Key::MoveToPreviousLine, Key::MoveToPreviousPage, Key::SelectPreviousLine, Key::SelectPreviousPage}))
        target = first > 0 ? onLine(first - 1) : caret;
    else if (any({Key::MoveToNextLine, Key::MoveToNextPage, Key::SelectNextLine, Key::SelectNextPage}))
        target = last + 1 < blocks_.size() ? onLine(last + 1) : caret;
    // No target means the key is none of these and is left to the caller. On the first or last
    // line a key up or down still has the caret as its target, so it counts as handled.
    if (!target) return false;
    PlaceCursor(select ? AnchorOffset() : *target, *target);
    return true;
}

void Memo::FollowView() {
    if (!lineBar_ || following_) return;
    following_ = true;
    const QTextBlock shown = firstVisibleBlock();
    // An invalid block has the number -1, which is taken as block 0.
    const auto block = static_cast<std::size_t>(std::max(shown.blockNumber(), 0));
    const auto [first, last] = blocks_.Line(block);
    const std::size_t lineStart = blocks_[first].start;
    const std::size_t lineLength = blocks_.End(last) - lineStart;
    // An estimate from the average character width, at least 1 so that the page and the range stay
    // usable in a very narrow view.
    const int visible = std::max(1, viewport()->width() / std::max(1, fontMetrics().averageCharWidth()));
    // The highest left edge that still fills the view: 10,000 characters with 80 visible give
    // 9,920, and a line that fits gives 0.
    const int most = static_cast<int>(std::min<std::size_t>(lineLength > static_cast<std::size_t>(visible)
                                                                  ? lineLength - static_cast<std::size_t>(visible)
                                                                  : 0,
                                                              INT32_MAX));
    // The character at the left edge of the view.
    std::size_t left = blocks_[std::min(block, blocks_.size() - 1)].start - lineStart;
    // Has the block laid out, so that its line can be asked which character stands at the
    // horizontal scroll position.
    document()->documentLayout()->blockBoundingRect(shown);
    if (shown.layout() && shown.layout()->lineCount() > 0)
        left += static_cast<std::size_t>(std::max(shown.layout()->lineAt(0).xToCursor(horizontalScrollBar()->value()), 0));
    const bool atEnd = block == last && horizontalScrollBar()->value() >= horizontalScrollBar()->maximum() &&
                       left + static_cast<std::size_t>(visible) >= lineLength;
    // The range comes before the value, because a scroll bar cuts a value to the range it has at
    // that moment.
    lineBar_->setRange(0, most);
    lineBar_->setPageStep(visible);
    lineBar_->setSingleStep(std::max(1, visible / 8));
    lineBar_->setValue(atEnd ? most : static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(most))));
    following_ = false;
}

void Memo::FollowLineBar(int value) {
    if (following_) return;
    following_ = true;
    const auto current = static_cast<std::size_t>(std::max(firstVisibleBlock().blockNumber(), 0));
    const auto [first, last] = blocks_.Line(current);
    const std::size_t lineStart = blocks_[first].start;
    // The bar's end shows the line's end; elsewhere the block that holds the
    // character at the left edge, from that character on.
    std::size_t block = last;
    int x = horizontalScrollBar()->maximum();
    if (value < lineBar_->maximum()) {
        // The value counts characters from the start of the line. With a fold at 4,000, value
        // 4,500 falls 500 characters into the second block, and x becomes the place of that
        // character.
        const std::size_t at = lineStart + static_cast<std::size_t>(value);
        block = std::clamp(blocks_.Of(at), first, last);
        const QTextBlock shown = document()->findBlockByNumber(static_cast<int>(block));
        document()->documentLayout()->blockBoundingRect(shown);
        x = shown.layout()->lineCount() > 0
                ? static_cast<int>(shown.layout()->lineAt(0).cursorToX(static_cast<int>(at - blocks_[block].start)))
                : 0;
    }
    // Without word wrap each block is one line, and the text widget's vertical bar counts lines,
    // so the block's number brings it into view.
    verticalScrollBar()->setValue(static_cast<int>(block));
    horizontalScrollBar()->setValue(x);
    // The maximum is read again, as showing another block may have changed it since it was first
    // read.
    if (block == last && value >= lineBar_->maximum()) horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    following_ = false;
}

} // namespace app
