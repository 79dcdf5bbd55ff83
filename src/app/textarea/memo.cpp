// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textarea/memo.h"

#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/textarea/memoaccess.h"
#include "engine/cp1251.h"
#include "engine/utf16.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace app {

namespace {

// A text shown of at least this many characters has the document's store
// grown as it is set.
constexpr qsizetype kGrownAtOnce = qsizetype{1} << 20;

// A change is told to a screen reader with at most this much of what went
// and of what came: the start of a text of megabytes tells it what changed,
// and the reader reads on through the text itself.
constexpr std::size_t kToldUnits = 4096;

// The exact characters of a copied piece, UTF-16 units as held, so that a
// paste into a memo of the program gets back a lone CR or LF as it was.
QString CharsMime() { return QStringLiteral("application/x-zela-utf-16"); }

using namespace memotext;

// The first character of a typed text, a surrogate pair as one.
char32_t FirstCharacter(const QString& typed) {
    if (typed.size() > 1 && typed[0].isHighSurrogate() && typed[1].isLowSurrogate())
        return QChar::surrogateToUcs4(typed[0], typed[1]);
    return typed[0].unicode();
}

// The widget's own text control tells a screen reader of every change to the
// document it shows, in the document's terms: folds as line breaks, stand-ins
// for the characters, and the whole of a text set anew copied into the
// event. The memo tells the changes of its text itself.
void DropShownTextEvents(QPlainTextEdit* memo) {
    for (QObject* child : memo->children()) {
        if (child->inherits("QWidgetTextControl"))
            QObject::disconnect(memo->document(), &QTextDocument::contentsChange, child, nullptr);
    }
}

// Marks the memo's own changes to its document, which the text already has.
class Rendering {
public:
    explicit Rendering(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Rendering() { flag_ = before_; }
    Rendering(const Rendering&) = delete;
    Rendering& operator=(const Rendering&) = delete;

private:
    bool& flag_;
    bool before_;
};

} // namespace

Memo::Memo(QWidget* parent, const char* name, QRect geometry, const MemoStyle& style)
    : QPlainTextEdit(parent), style_(style), kept_(&engine::cp1251::Has) {
    InstallMemoAccessible(this);
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    // The memo keeps its own history, in terms of its text.
    document()->setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setLineWrapMode(style.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(style.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(style.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (OneLine()) {
        // The view is one line high, its margins in the memo's colour; the
        // widget's own bars, which know display blocks only, stay hidden.
        document()->setDocumentMargin(0);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The widget counts no line of a view one line high as shown whole,
        // so its own scroll range reaches one line past the last: scrolled
        // there, the view would show nothing, and stay blank through every
        // shorter text after it.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int most) {
            const int last = std::max(document()->blockCount() - 1, 0);
            if (most > last) verticalScrollBar()->setMaximum(last);
        });
        if (style.horizontalScrollBar) {
            lineBar_ = new QScrollBar(Qt::Horizontal, this);
            lineBar_->setObjectName(QStringLiteral("LineBar"));
            lineBar_->setFocusPolicy(Qt::NoFocus);
            connect(lineBar_, &QScrollBar::valueChanged, this, &Memo::FollowLineBar);
            connect(this, &QPlainTextEdit::cursorPositionChanged, this, &Memo::FollowView);
            connect(this, &Memo::changed, this, &Memo::FollowView);
            connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &Memo::FollowView);
            connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &Memo::FollowView);
        }
        LayOutOneLine();
    }
    UpdateTabStops();
    InstallMemoAccessible(this);
    DropShownTextEvents(this);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { Guard([&] { DocumentChanged(position, removed, added); }); });
}

// ---- The text and the display blocks ----

int Memo::BlockPosition(std::size_t block) const {
    return document()->findBlockByNumber(static_cast<int>(block)).position();
}

int Memo::DocPosition(std::size_t at, int hint) const {
    at = std::min(at, text_.size());
    const std::size_t block = blocks_.Of(at, hint);
    const std::size_t offset = std::min(at - blocks_[block].start, blocks_.Length(block));
    return BlockPosition(block) + static_cast<int>(offset);
}

std::size_t Memo::TextOffset(int position) const {
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) block = document()->lastBlock();
    const std::size_t k = std::min(static_cast<std::size_t>(std::max(block.blockNumber(), 0)), blocks_.size() - 1);
    const std::size_t offset = static_cast<std::size_t>(std::max(position - block.position(), 0));
    return blocks_[k].start + std::min(offset, blocks_.Length(k));
}

// ---- Setting and reading ----

void CheckMemoCapacity(std::size_t length) {
    CheckCapacity(length, kMemoCapacity);
}

void Memo::SetText(std::u16string_view chars) {
    if (nulEndsText_) chars = chars.substr(0, FindUnit(chars, u'\0'));
    CheckMemoCapacity(chars.size());
    SetText(std::u16string(chars));
}

void Memo::SetText(std::u16string&& chars) {
    const SetTextScan scan = ScanSetText(chars);
    if (scan.end != std::u16string::npos && nulEndsText_) chars.resize(scan.end);
    CheckMemoCapacity(chars.size());
    std::vector<DisplayBlock> blocks;
    QString shown = RenderBlocks(chars, 0, false, blocks, !OneLine());
    std::u16string text(std::move(chars));
    const QString was = HeadOf(0, text_.size());
    {
        const Rendering own(rendering_);
        QPlainTextEdit::setPlainText(shown);
        // Setting the widget's text connects its control's events anew.
        DropShownTextEvents(this);
    }
    text_.Assign(std::move(text));
    // Without a half of a pair there are no pairs to find.
    pairs_.clear();
    pairsKnown_ = !scan.surrogates;
    blocks_.Assign(std::move(blocks), text_.size());
    shownLength_ = static_cast<int>(shown.size());
    // The document has its own copy now.
    shown = QString();
    if (shownLength_ >= kGrownAtOnce) {
        // The document's first edit after a text of megabytes is set may grow
        // its own store of the text, copied into memory the system has yet to
        // hand over: tens of milliseconds. An edit undone here, as the text
        // is set, takes that cost, and the first key typed costs what any
        // other does.
        const Rendering own(rendering_);
        QTextCursor edit(document());
        edit.setPosition(shownLength_ / 2);
        edit.insertText(QStringLiteral(" "));
        edit.deletePreviousChar();
    }
    pending_.reset();
    history_.Clear();
    TellChanged(0, was, text_.size());
    emit changed();
}

void Memo::Clear() { SetText(std::u16string()); }

std::size_t Memo::CaretOffset() const { return TextOffset(textCursor().position()); }
std::size_t Memo::AnchorOffset() const { return TextOffset(textCursor().anchor()); }

std::pair<std::size_t, std::size_t> Memo::SelectedRange() const {
    const QTextCursor cursor = textCursor();
    return {TextOffset(cursor.selectionStart()), TextOffset(cursor.selectionEnd())};
}

void Memo::PlaceCursor(std::size_t anchor, std::size_t caret, int hint) {
    QTextCursor cursor(document());
    cursor.setPosition(DocPosition(anchor, hint));
    cursor.setPosition(DocPosition(caret, hint), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void Memo::Select(std::size_t anchor, std::size_t caret) {
    RenderPending();
    PlaceCursor(std::min(anchor, text_.size()), std::min(caret, text_.size()));
}

// ---- Changing the text ----

bool Memo::Fits(std::size_t removed, std::size_t added) const {
    return text_.size() - removed + added <= kMemoCapacity;
}

int Memo::Replace(std::size_t from, std::size_t to, std::u16string_view chars, std::optional<EditKind> record,
                  bool withPrevious, int hint) {
    RenderPending();
    from = std::min(from, text_.size());
    to = std::clamp(to, from, text_.size());
    // A line break is removed whole.
    if (from > 0 && IsLineBreakAt(text_, from - 1)) --from;
    if (to > from && IsLineBreakAt(text_, to - 1)) ++to;
    if (record) history_.Record({from, text_.Copy(from, to - from), std::u16string(chars), *record, withPrevious});
    const QString removedHead = HeadOf(from, to - from);

    const std::size_t first = blocks_.Of(from, hint);
    const std::size_t last = to > from ? blocks_.OfEnd(to) : first;
    bool local = first == last && chars.find_first_of(u"\r\n") == std::u16string_view::npos;
    if (local) {
        // No line break comes or goes, no CR meets an LF, the block keeps
        // some characters and does not grow too long.
        const std::size_t length = blocks_.Length(first) - (to - from) + chars.size();
        const char16_t before = from > 0 ? text_[from - 1] : u'\0';
        const char16_t after = to < text_.size() ? text_[to] : u'\0';
        const char16_t firstNew = chars.empty() ? after : chars.front();
        const char16_t lastNew = chars.empty() ? before : chars.back();
        const bool meet = (before == u'\r' && firstNew == u'\n') || (lastNew == u'\r' && after == u'\n');
        const bool emptied = length == 0 && (blocks_.FoldAfter(first) || (first > 0 && !blocks_[first - 1].hardBreak));
        local = !meet && !emptied && length <= kLongestBlock;
    }
    int block = 0;
    if (local) {
        // Within one block: the widget changes just those characters.
        const int position = BlockPosition(first) + static_cast<int>(from - blocks_[first].start);
        ChangeText(from, to, chars);
        blocks_.Shift(first + 1, chars.size(), to - from);
        // Told before the widget moves its caret over the change.
        TellChanged(from, removedHead, chars.size());
        {
            const Rendering own(rendering_);
            QTextCursor cursor(document());
            cursor.setPosition(position);
            cursor.setPosition(position + static_cast<int>(to - from), QTextCursor::KeepAnchor);
            if (chars.empty()) cursor.removeSelectedText();
            else cursor.insertText(ShownText(chars));
        }
        shownLength_ += static_cast<int>(chars.size()) - static_cast<int>(to - from);
        block = static_cast<int>(first);
    } else {
        block = ReplaceBlocks(first, last, from, to, chars, &removedHead);
    }
    emit changed();
    return block;
}

int Memo::ReplaceBlocks(std::size_t first, std::size_t last, std::size_t from, std::size_t to,
                        std::u16string_view chars, const QString* removedHead) {
    // One block more on either side across a fold: a CR and an LF that meet
    // there become one line break, and an emptied block goes.
    if (first > 0 && !blocks_[first - 1].hardBreak) --first;
    while (first > 0 && !blocks_[first - 1].hardBreak && blocks_.Length(first) == 0) --first;
    if (blocks_.FoldAfter(last)) ++last;
    while (blocks_.FoldAfter(last) && blocks_.Length(last) == 0) ++last;

    const std::size_t regionStart = blocks_[first].start;
    const std::size_t regionEnd = blocks_.End(last);
    const int shownFrom = BlockPosition(first);
    // The widget's own blocks may not yet show their text character for
    // character (a change it made by itself, shown anew here).
    const QTextBlock lastShown = document()->findBlockByNumber(static_cast<int>(last));
    const int shownTo = lastShown.position() + lastShown.length() - 1;
    const bool hardAfter = blocks_[last].hardBreak;

    const std::size_t caret = CaretOffset();
    const std::size_t anchor = AnchorOffset();
    const auto moved = [&](std::size_t at) {
        if (at < from) return at;
        if (at >= to) return at + chars.size() - (to - from);
        return from + chars.size();
    };

    ChangeText(from, to, chars);
    if (removedHead) TellChanged(from, *removedHead, chars.size());
    const std::size_t newEnd = regionEnd + chars.size() - (to - from);
    std::vector<DisplayBlock> fresh;
    const QString shown =
        RenderBlocks(text_.View(regionStart, newEnd - regionStart), regionStart, hardAfter, fresh, !OneLine());
    {
        const Rendering own(rendering_);
        QTextCursor cursor(document());
        cursor.setPosition(shownFrom);
        cursor.setPosition(shownTo, QTextCursor::KeepAnchor);
        if (shown.isEmpty()) cursor.removeSelectedText();
        else cursor.insertText(shown);
    }
    shownLength_ += static_cast<int>(shown.size()) - (shownTo - shownFrom);
    blocks_.Replace(first, last, fresh, chars.size(), to - from);
    PlaceCursor(moved(anchor), moved(caret));

    const std::size_t end = from + chars.size();
    return static_cast<int>(chars.empty() ? blocks_.Of(end) : blocks_.OfEnd(end));
}

void Memo::ReplaceSelection(std::u16string_view chars, EditKind kind) {
    const auto [from, to] = SelectedRange();
    if (!Fits(to - from, chars.size())) return;
    if (from == to && chars.empty()) return;
    const QTextCursor cursor = textCursor();
    const int hint = cursor.hasSelection() ? -1 : cursor.blockNumber();
    const int block = Replace(from, to, chars, kind, false, hint);
    PlaceCursor(from + chars.size(), from + chars.size(), block);
}

void Memo::EraseRange(std::size_t from, std::size_t to, EditKind kind) {
    if (from >= to) return;
    const int block = Replace(from, to, {}, kind);
    PlaceCursor(from, from, block);
}

void Memo::ReplaceForReader(std::size_t from, std::size_t to, const QString& text) {
    if (isReadOnly()) return;
    Guard([&] {
        RenderPending();
        if (from > to) std::swap(from, to);
        const std::u16string chars = HeldChars(text, true, &kept_);
        CheckMemoCapacity(text_.size() - (to - from) + chars.size());
        if (from == to && chars.empty()) return;
        Replace(from, to, chars, EditKind::Other);
    });
    RenderPending();
}

void Memo::DeleteSelection() {
    const auto [from, to] = SelectedRange();
    EraseRange(from, to, EditKind::Other);
}

void Memo::CutSelection() {
    if (!textCursor().hasSelection()) return;
    copy();
    DeleteSelection();
}

void Memo::PasteClipboard() {
    if (const QMimeData* source = QGuiApplication::clipboard()->mimeData()) insertFromMimeData(source);
}

// ---- The history ----

void Memo::ApplyFromHistory(bool undo) {
    std::size_t caret = 0;
    int block = -1;
    const auto apply = [&](std::size_t at, std::u16string_view now, std::u16string_view then) {
        block = Replace(at, at + now.size(), then, std::nullopt);
        caret = at + then.size();
    };
    if (undo) history_.Undo(apply);
    else history_.Redo(apply);
    if (block >= 0) PlaceCursor(caret, caret, block);
}

void Memo::Undo() { ApplyFromHistory(true); }
void Memo::Redo() { ApplyFromHistory(false); }

// ---- Changes the widget made by itself ----

void Memo::DocumentChanged(int position, int removed, int added) {
    if (rendering_) return;
    const int now = document()->characterCount() - 1;
    // Qt counts the document's closing separator in some changes of the
    // whole document; what lies beyond either end did not change.
    removed = std::min(removed, shownLength_ - position);
    added = std::min(added, now - position);
    if (position < 0 || removed < 0 || added < 0 || shownLength_ - removed + added != now) return Resync();
    if (removed == 0 && added == 0) return;

    const QTextBlock firstBlock = document()->findBlock(position);
    const auto first = static_cast<std::size_t>(firstBlock.blockNumber());
    if (!firstBlock.isValid() || first >= blocks_.size()) return Resync();
    // The end of what was removed, found among the blocks as they were.
    std::size_t last = first;
    int at = firstBlock.position();
    const int end = position + removed;
    while (last + 1 < blocks_.size() && end > at + static_cast<int>(blocks_.Length(last))) {
        at += static_cast<int>(blocks_.Length(last)) + 1;
        ++last;
    }
    const std::size_t from =
        blocks_[first].start + std::min(static_cast<std::size_t>(position - firstBlock.position()), blocks_.Length(first));
    const std::size_t to = blocks_[last].start + std::min(static_cast<std::size_t>(end - at), blocks_.Length(last));
    const bool hardAfter = blocks_[last].hardBreak;

    QTextCursor range(document());
    range.setPosition(position);
    range.setPosition(position + added, QTextCursor::KeepAnchor);
    bool asShown = true;
    std::vector<std::size_t> breaks;
    const std::u16string chars = FromShown(range.selectedText(), &kept_, asShown, &breaks);

    if (pending_) {
        auto& [pendingFrom, pendingTo] = *pending_;
        const auto moved = [&](std::size_t offset) {
            if (offset < from) return offset;
            if (offset >= to) return offset + chars.size() - (to - from);
            return from;
        };
        pendingFrom = moved(pendingFrom);
        pendingTo = std::max(moved(pendingTo), pendingFrom);
    }
    history_.Record({from, text_.Copy(from, to - from), chars, EditKind::Other, false});
    const QString removedHead = HeadOf(from, to - from);
    ChangeText(from, to, chars);

    // The blocks as they are now: they start where the text after each
    // block break the widget made starts.
    std::vector<DisplayBlock> fresh{{blocks_[first].start, false}};
    for (const std::size_t after : breaks) {
        fresh.back().hardBreak = true;
        fresh.push_back({from + after, false});
    }
    fresh.back().hardBreak = hardAfter;
    // A one-line memo breaks no block at a line break: shown anew, on its line.
    bool refold = !asShown || JoinsLineBreak(text_, from) || JoinsLineBreak(text_, from + chars.size()) ||
                  (OneLine() && !breaks.empty());
    QTextBlock block = firstBlock;
    for (std::size_t k = 0; k < fresh.size() && block.isValid(); ++k, block = block.next())
        refold = refold || static_cast<std::size_t>(block.length() - 1) > kLongestBlock;
    blocks_.Replace(first, last, fresh, chars.size(), to - from);
    shownLength_ = now;
    if (static_cast<int>(blocks_.size()) != document()->blockCount()) return Resync();
    if (refold) NeedsRendering(blocks_[first].start, blocks_.End(first + fresh.size() - 1));
    TellChanged(from, removedHead, chars.size());
    emit changed();
}

// The text anew from what the widget shows, each block break a line break.
void Memo::Resync() {
    std::u16string text;
    std::vector<DisplayBlock> blocks;
    bool asShown = true;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const bool more = block.next().isValid();
        blocks.push_back({text.size(), more});
        // What is shown is what was held: no character set applies.
        text += FromShown(block.text(), nullptr, asShown);
        asShown = asShown && static_cast<std::size_t>(block.length()) <= kLongestBlock;
        if (more) text += u"\r\n";
    }
    const QString was = HeadOf(0, text_.size());
    text_.Assign(std::move(text));
    pairs_.clear();
    pairsKnown_ = false;
    blocks_.Assign(std::move(blocks), text_.size());
    shownLength_ = document()->characterCount() - 1;
    history_.Clear();
    pending_.reset();
    if (!asShown) NeedsRendering(0, text_.size());
    TellChanged(0, was, text_.size());
    emit changed();
}

void Memo::NeedsRendering(std::size_t from, std::size_t to) {
    if (pending_) {
        pending_->first = std::min(pending_->first, from);
        pending_->second = std::max(pending_->second, to);
        return;
    }
    pending_.emplace(from, to);
    // The widget is still inside its own change; show it right once it is out.
    QTimer::singleShot(0, this, [this] { Guard([this] { RenderPending(); }); });
}

void Memo::RenderPending() {
    if (!pending_ || rendering_) return;
    const std::size_t to = std::min(pending_->second, text_.size());
    const std::size_t from = std::min(pending_->first, to);
    pending_.reset();
    const std::u16string same = text_.Copy(from, to - from);
    ReplaceBlocks(blocks_.Of(from), blocks_.OfEnd(to), from, to, same);
}

// ---- What a screen reader is told ----

const std::vector<std::size_t>& Memo::Pairs() const {
    if (pairsKnown_) return pairs_;
    pairs_.clear();
    constexpr std::size_t kRun = 65536;
    for (std::size_t at = 0; at < text_.size(); at += kRun) {
        const std::u16string_view run = text_.View(at, kRun + 1);
        const std::size_t count = std::min(kRun, run.size());
        for (std::size_t i = 0; i < count; ++i)
            if (IsPairAt(run, i)) pairs_.push_back(at + i);
    }
    pairsKnown_ = true;
    return pairs_;
}

void Memo::ChangeText(std::size_t from, std::size_t to, std::u16string_view chars) {
    text_.Replace(from, to - from, chars);
    if (!pairsKnown_) return;
    const std::size_t removed = to - from;
    const std::size_t added = chars.size();
    // A pair may end or begin just before `from`: from there on they are
    // found anew.
    const std::size_t again = from > 0 ? from - 1 : 0;
    const auto first = std::lower_bound(pairs_.begin(), pairs_.end(), again);
    const auto last = std::lower_bound(first, pairs_.end(), from + removed);
    for (auto later = last; later != pairs_.end(); ++later) *later = *later + added - removed;
    const auto at = pairs_.erase(first, last);
    std::vector<std::size_t> found;
    for (std::size_t i = again; i < std::min(from + added, text_.size()); ++i)
        if (IsPairAt(text_, i)) found.push_back(i);
    pairs_.insert(at, found.begin(), found.end());
}

std::size_t Memo::CharacterOf(std::size_t unit) const {
    const std::vector<std::size_t>& pairs = Pairs();
    unit = std::min(unit, text_.size());
    // Within a pair, the character the pair is.
    return unit - static_cast<std::size_t>(std::lower_bound(pairs.begin(), pairs.end(), unit) - pairs.begin());
}

std::size_t Memo::UnitOf(std::size_t character) const {
    const std::vector<std::size_t>& pairs = Pairs();
    // The pairs before the character: the k-th pair is character pairs[k] - k.
    std::size_t low = 0;
    std::size_t high = pairs.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (pairs[middle] - middle < character) low = middle + 1;
        else high = middle;
    }
    return std::min(character + low, text_.size());
}

QString Memo::TextOf(std::size_t from, std::size_t count) const {
    const auto [before, after] = text_.Runs(from, count);
    QString text;
    text.reserve(static_cast<qsizetype>(before.size() + after.size()));
    text.append(QStringView(before.data(), static_cast<qsizetype>(before.size())));
    text.append(QStringView(after.data(), static_cast<qsizetype>(after.size())));
    return text;
}

QString Memo::HeadOf(std::size_t from, std::size_t count) const {
    QString head = TextOf(from, std::min(count, kToldUnits));
    // Never half of a pair.
    if (static_cast<std::size_t>(head.size()) < count && !head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
    return head;
}

void Memo::TellChanged(std::size_t from, const QString& removed, std::size_t added) {
    const QString inserted = HeadOf(from, added);
    if (removed.isEmpty() && inserted.isEmpty()) return;
    const int at = static_cast<int>(CharacterOf(from));
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent told(this, at, inserted);
        QAccessible::updateAccessibility(&told);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent told(this, at, removed);
        QAccessible::updateAccessibility(&told);
    } else {
        QAccessibleTextUpdateEvent told(this, at, removed, inserted);
        QAccessible::updateAccessibility(&told);
    }
}

// ---- Keys, the input method, the context menu, the clipboard, dropping ----

void Memo::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) return QPlainTextEdit::keyPressEvent(event);
    Guard([&] {
        RenderPending();
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const auto [from, to] = SelectedRange();
        const QTextCursor cursor = textCursor();
        event->accept();
        switch (EditCommandOf(event)) {
        case EditCommand::Undo: return Undo();
        case EditCommand::Redo: return Redo();
        case EditCommand::Cut: return CutSelection();
        case EditCommand::Copy: return copy();
        case EditCommand::Paste: return PasteClipboard();
        case EditCommand::SelectAll: return selectAll();
        case EditCommand::None: break;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (style_.lineBreaks) ReplaceSelection(u"\r\n", EditKind::Typing);
            return;
        }
        if (event->key() == Qt::Key_Backspace && !(modifiers & ~Qt::ShiftModifier)) {
            if (from != to) return EraseRange(from, to, EditKind::Other);
            if (from == 0) return;
            const std::size_t back = from >= 2 && (IsLineBreakAt(text_, from - 2) || IsPairAt(text_, from - 2)) ? 2 : 1;
            return EraseRange(from - back, from, EditKind::EraseBack);
        }
        if (event->matches(QKeySequence::Delete)) {
            if (from != to) return EraseRange(from, to, EditKind::Other);
            const std::size_t ahead = IsLineBreakAt(text_, from) || IsPairAt(text_, from) ? 2 : 1;
            return EraseRange(from, std::min(from + ahead, text_.size()), EditKind::EraseForward);
        }
        const auto eraseMoving = [&](QTextCursor::MoveOperation move) {
            QTextCursor range = cursor;
            if (!range.hasSelection()) range.movePosition(move, QTextCursor::KeepAnchor);
            EraseRange(TextOffset(range.selectionStart()), TextOffset(range.selectionEnd()), EditKind::Other);
        };
        if (event->matches(QKeySequence::DeleteStartOfWord)) return eraseMoving(QTextCursor::PreviousWord);
        if (event->matches(QKeySequence::DeleteEndOfWord)) return eraseMoving(QTextCursor::NextWord);
        if (event->matches(QKeySequence::DeleteEndOfLine)) {
            const bool atEnd = cursor.atBlockEnd();
            return eraseMoving(atEnd ? QTextCursor::NextCharacter : QTextCursor::EndOfBlock);
        }
        if (event->matches(QKeySequence::DeleteCompleteLine)) {
            QTextCursor line = cursor;
            line.movePosition(QTextCursor::StartOfBlock);
            line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            return EraseRange(TextOffset(line.selectionStart()), TextOffset(line.selectionEnd()), EditKind::Other);
        }
        if (OneLine() && MoveAlongTheLine(event)) return;
        // A step left or right crosses a fold as it crosses any character.
        const bool left = event->matches(QKeySequence::MoveToPreviousChar);
        const bool right = event->matches(QKeySequence::MoveToNextChar);
        const bool selectLeft = event->matches(QKeySequence::SelectPreviousChar);
        const bool selectRight = event->matches(QKeySequence::SelectNextChar);
        if (((left || right) && !cursor.hasSelection()) || selectLeft || selectRight) {
            QTextCursor moved = cursor;
            const auto mode = selectLeft || selectRight ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
            while ((left || selectLeft) && moved.atBlockStart() && moved.blockNumber() > 0 &&
                   blocks_.FoldAfter(static_cast<std::size_t>(moved.blockNumber() - 1)))
                moved.setPosition(moved.position() - 1, mode);
            while ((right || selectRight) && moved.atBlockEnd() &&
                   blocks_.FoldAfter(static_cast<std::size_t>(moved.blockNumber())))
                moved.setPosition(moved.position() + 1, mode);
            if (moved.position() != cursor.position()) setTextCursor(moved);
            QPlainTextEdit::keyPressEvent(event);
            // A one-line memo shows a line break as two pictures, ␍␊: the
            // caret steps over both, as over a line break anywhere else.
            const std::size_t caret = CaretOffset();
            if (OneLine() && JoinsLineBreak(text_, caret)) {
                const std::size_t next = left || selectLeft ? caret - 1 : caret + 1;
                PlaceCursor(selectLeft || selectRight ? AnchorOffset() : next, next);
            }
            return;
        }
        const QString typed = event->text();
        const bool shortcut = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
        if (!typed.isEmpty() && QChar::isPrint(FirstCharacter(typed)) && !shortcut) {
            return ReplaceSelection(HeldChars(typed, false, &kept_), EditKind::Typing);
        }
        QPlainTextEdit::keyPressEvent(event);
    });
    RenderPending();
}

void Memo::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) return QPlainTextEdit::inputMethodEvent(event);
    Guard([&] {
        RenderPending();
        if (event->commitString().isEmpty() && event->replacementLength() == 0) {
            // Composing over a selection replaces it.
            if (!event->preeditString().isEmpty() && textCursor().hasSelection()) DeleteSelection();
            return QPlainTextEdit::inputMethodEvent(event);
        }
        if (event->replacementLength() > 0) {
            const int position = textCursor().position() + event->replacementStart();
            QTextCursor replaced(document());
            replaced.setPosition(std::clamp(position, 0, shownLength_));
            replaced.setPosition(std::clamp(position + event->replacementLength(), 0, shownLength_),
                                 QTextCursor::KeepAnchor);
            setTextCursor(replaced);
        }
        ReplaceSelection(HeldChars(event->commitString(), false, &kept_), EditKind::Typing);
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&rest);
        event->accept();
    });
    RenderPending();
}

void Memo::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    const bool editable = !isReadOnly();
    const bool selected = textCursor().hasSelection();
    // The menu's editing commands work on the memo's text and history.
    const auto retarget = [&](const char* name, void (Memo::*command)(), bool enabled) {
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String(name)) continue;
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, command] { Guard([&] { (this->*command)(); }); });
            action->setEnabled(enabled);
        }
    };
    retarget("edit-undo", &Memo::Undo, editable && CanUndo());
    retarget("edit-redo", &Memo::Redo, editable && CanRedo());
    retarget("edit-cut", &Memo::CutSelection, editable && selected);
    retarget("edit-paste", &Memo::PasteClipboard, editable && canInsertFromMimeData(QGuiApplication::clipboard()->mimeData()));
    retarget("edit-delete", &Memo::DeleteSelection, editable && selected);
    menu->exec(event->globalPos());
    delete menu;
    RenderPending();
}

void Memo::dropEvent(QDropEvent* event) {
    // The drop caret goes as the widget's own drop would take it away.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave);
    if (isReadOnly() || !canInsertFromMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    Guard([&] {
        RenderPending();
        std::size_t at = TextOffset(cursorForPosition(event->position().toPoint()).position());
        const std::u16string chars = CharsOf(event->mimeData());
        const bool moving = event->source() == this && event->dropAction() == Qt::MoveAction;
        bool withPrevious = false;
        if (moving) {
            const auto [from, to] = SelectedRange();
            if (at >= from && at <= to) {
                event->acceptProposedAction();
                return;
            }
            Replace(from, to, {}, EditKind::Other);
            if (at > to) at -= to - from;
            withPrevious = true;
        } else {
            CheckMemoCapacity(text_.size() + chars.size());
        }
        const int block = Replace(at, at, chars, EditKind::Other, withPrevious);
        PlaceCursor(at, at + chars.size(), block);
        event->acceptProposedAction();
    });
}

void Memo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateTabStops();
        LayOutOneLine();
    }
}

void Memo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    LayOutOneLine();
}

// A one-line memo's wheel scrolls along its line.
void Memo::wheelEvent(QWheelEvent* event) {
    if (lineBar_) QCoreApplication::sendEvent(lineBar_, event);
    else QPlainTextEdit::wheelEvent(event);
}

void Memo::UpdateTabStops() { setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) * 8); }

QMimeData* Memo::createMimeDataFromSelection() const {
    const auto [from, to] = SelectedRange();
    const std::u16string_view chars = text_.View(from, to - from);
    auto* mime = new QMimeData;
    mime->setText(PlainText(chars));
    mime->setData(CharsMime(), QByteArray(reinterpret_cast<const char*>(chars.data()),
                                          static_cast<qsizetype>(chars.size() * sizeof(char16_t))));
    return mime;
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const {
    return source && (source->hasFormat(CharsMime()) || source->hasText());
}

std::u16string Memo::CharsOf(const QMimeData* source) const {
    if (!source) return {};
    if (source->hasFormat(CharsMime())) {
        const QByteArray exact = source->data(CharsMime());
        std::u16string chars(static_cast<std::size_t>(exact.size()) / sizeof(char16_t), u'\0');
        std::memcpy(chars.data(), exact.constData(), chars.size() * sizeof(char16_t));
        chars.resize(std::min(chars.size(), chars.find(u'\0')));
        // Copied from a memo of another set, it keeps what this one has.
        return Kept(chars, &kept_);
    }
    return HeldChars(source->text(), true, &kept_);
}

void Memo::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly()) return;
    Guard([&] {
        RenderPending();
        const std::u16string chars = CharsOf(source);
        const auto [from, to] = SelectedRange();
        CheckMemoCapacity(text_.size() - (to - from) + chars.size());
        ReplaceSelection(chars, EditKind::Other);
    });
}

void Memo::TypeText(const QString& text) { ReplaceSelection(HeldChars(text, false, &kept_), EditKind::Typing); }

// ---- Marked characters ----

void Memo::SetMarked(CharacterSet marked, std::function<QString(char32_t)> name) {
    marked_ = marked;
    markName_ = std::move(name);
    viewport()->update();
}

char32_t Memo::HeldAt(std::size_t at, std::size_t& units) const {
    units = 1;
    const char16_t u = text_[at];
    if (engine::utf16::IsHighSurrogate(u) && at + 1 < text_.size() && engine::utf16::IsLowSurrogate(text_[at + 1])) {
        units = 2;
        return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (static_cast<char32_t>(text_[at + 1]) - 0xDC00);
    }
    return u;
}

// Each block on the screen, each of its characters looked up in the marked
// set and underlined where its line draws it.
void Memo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    // While a change waits to be shown, the blocks are not the text's.
    if (!marked_ || pending_) return;
    QPainter painter(viewport());
    QPen pen(QColor(220, 0, 0));
    pen.setWidth(2);
    painter.setPen(pen);
    const QPointF offset = contentOffset();
    const int bottom = viewport()->rect().bottom();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        if (box.top() > bottom) break;
        const auto k = static_cast<std::size_t>(block.blockNumber());
        if (k >= blocks_.size() || !block.layout()) continue;
        const std::size_t start = blocks_[k].start;
        const std::size_t length = blocks_.Length(k);
        std::size_t units = 1;
        for (std::size_t i = 0; i < length; i += units) {
            if (!marked_(HeldAt(start + i, units))) continue;
            const QTextLine line = block.layout()->lineForTextPosition(static_cast<int>(i));
            if (!line.isValid()) continue;
            const qreal left = line.cursorToX(static_cast<int>(i));
            const qreal right = line.cursorToX(static_cast<int>(i + units));
            const qreal y = box.top() + line.y() + line.ascent() + 2;
            painter.drawLine(QPointF(left, y), QPointF(std::max(right, left + 4), y));
        }
    }
}

std::optional<std::size_t> Memo::MarkedAt(QPoint point) const {
    const QTextCursor cursor = cursorForPosition(point);
    const QTextBlock block = cursor.block();
    const auto k = static_cast<std::size_t>(std::max(block.blockNumber(), 0));
    if (k >= blocks_.size() || !block.layout()) return std::nullopt;
    const std::size_t start = blocks_[k].start;
    const std::size_t length = blocks_.Length(k);
    const qreal x = point.x() - contentOffset().x();
    // The character right of the caret place found, or left of it.
    for (const int in : {cursor.positionInBlock(), cursor.positionInBlock() - 1}) {
        if (in < 0 || static_cast<std::size_t>(in) >= length) continue;
        std::size_t at = static_cast<std::size_t>(in);
        if (at > 0 && engine::utf16::IsLowSurrogate(text_[start + at])) --at;
        std::size_t units = 1;
        if (!marked_(HeldAt(start + at, units))) continue;
        const QTextLine line = block.layout()->lineForTextPosition(static_cast<int>(at));
        if (!line.isValid()) continue;
        const qreal left = line.cursorToX(static_cast<int>(at));
        const qreal right = line.cursorToX(static_cast<int>(at + units));
        if (x >= left - 1 && x <= std::max(right, left + 4) + 1) return start + at;
    }
    return std::nullopt;
}

bool Memo::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && marked_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<std::size_t> at = MarkedAt(help->pos())) {
            std::size_t units = 1;
            const char32_t ch = HeldAt(*at, units);
            QToolTip::showText(help->globalPos(), markName_ ? markName_(ch) : QString::fromUcs4(&ch, 1), viewport());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

} // namespace app
