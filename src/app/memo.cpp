/*
 * Holds a text of Windows-1251 bytes and shows it in a plain text widget. The bytes in text_ are
 * the master copy and the document is their rendering; pieces_ links them, with one entry per
 * document block giving its start in the text and whether a CR LF or only a fold follows. The
 * memo's edits go through Replace, which updates history, text, pieces and document together under
 * the rendering_ mark. Changes the widget makes itself reach DocumentChanged, which carries them
 * back. Rendering that must wait sits in pending_ until RenderPending runs, so editing methods
 * call that first.
 */
#include "app/memo.h"

#include "app/errors.h"
#include "engine/cp1251.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>

namespace app {

namespace {

// A long line is folded after this many characters, or after its last space
// within kFoldLookBack characters before that, so that the folds of a code
// text fall between codes and look like the word wrap's own.
constexpr std::size_t kFoldWidth = 4096;
constexpr std::size_t kFoldLookBack = 256;
// A block that typing has made longer than this is folded anew.
constexpr std::size_t kLongestBlock = 2 * kFoldWidth;
// The undo history keeps about this much text; older steps are forgotten.
constexpr std::size_t kUndoBytes = std::size_t{128} * 1024 * 1024;

// The exact bytes of a copied piece, so that a paste into a memo of the
// program gets back a lone CR or LF as it was.
QString BytesMime() { return QStringLiteral("application/x-zela-cp1251"); }

// QTextDocument starts a new block at a line feed in inserted text, but reports block breaks in
// selected text as U+2029. U+2028 is a line break inside one block.
constexpr char16_t kBlockBreak = u'\n';
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;

// What the widget shows for each byte: the code page's character, or a
// visible stand-in where the widget would show nothing or break the line.
const std::array<char16_t, 256>& ShownTable() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            char16_t shown = engine::cp1251::ToUnicode(static_cast<unsigned char>(b));
            // Byte 13 is shown as U+240D and byte 10 as U+240A, so a lone CR or LF stays visible
            // within its line and does not start a block.
            if (b < 32 && b != '\t') shown = static_cast<char16_t>(0x2400 + b); // ␁ … ␟, ␊ and ␍ among them
            if (b == 127) shown = 0x2421;                                      // ␡
            if (b == 0x98) shown = 0xFFFD; // the one byte the code page leaves without a character
            if (b == 0xAD) shown = 0x2010; // the soft hyphen, otherwise invisible
            t[static_cast<std::size_t>(b)] = shown;
        }
        return t;
    }();
    return table;
}

// The cast matters where char is signed: bytes from 128 up would otherwise give a negative index.
char16_t Shown(char byte) { return ShownTable()[static_cast<unsigned char>(byte)]; }

QString ShownText(std::string_view bytes) {
    // One byte gives exactly one UTF-16 unit. The offset conversions rely on this: a distance
    // within a block is the same in the text and in the document.
    QString shown(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(shown.data());
    for (const char b : bytes) *out++ = Shown(b);
    return shown;
}

// The byte a character of the widget stands for, or -1.
int ByteOfShown(char16_t ch) {
    if (ch >= 0x2401 && ch <= 0x241F) return ch - 0x2400;
    switch (ch) {
    case 0x2421: return 127;
    case 0xFFFD: return 0x98;
    case 0x2010: return 0xAD;
    case 0: return -1;
    default: return engine::cp1251::FromUnicode(ch);
    }
}

// The bytes of typed or pasted characters: "?" for one the code page lacks
// (a pair of surrogates is one character); a NUL ends the text. With
// `lineBreaks`, every kind of line break becomes CR LF.
std::string HeldBytes(const QString& text, bool lineBreaks) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == 0) break;
        if (lineBreaks && (ch == u'\r' || ch == u'\n' || ch == kParagraphSeparator || ch == kLineSeparator)) {
            bytes += "\r\n";
            // A CR LF pair counts as one break, so "a", CR, LF, "b", CR, "c" becomes "a", CR LF,
            // "b", CR LF, "c".
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            continue;
        }
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) ++i;
        const int b = engine::cp1251::FromUnicode(ch);
        bytes += b > 0 ? static_cast<char>(b) : '?';
    }
    return bytes;
}

// Text for other programs: each line break as the desktop writes it.
QString PlainText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only the pair is a line break here; a lone CR or LF goes through the code page like any
        // other byte.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            text += QLatin1Char('\n');
            ++i;
        } else {
            text += QChar(engine::cp1251::ToUnicode(static_cast<unsigned char>(bytes[i])));
        }
    }
    return text;
}

bool IsLineBreakAt(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n';
}

// Whether a CR and an LF meet at `at` (the CR before it, the LF at it).
bool JoinsLineBreak(std::string_view text, std::size_t at) {
    return at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n';
}

// Marks the memo's own changes to its document, which the text already has.
class Rendering {
public:
    // The earlier value is kept and put back, not simply cleared, so a nested scope does not end
    // the mark of the outer one.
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
    : QPlainTextEdit(parent), style_(style) {
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    // The memo keeps its own history, in terms of its text.
    document()->setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setLineWrapMode(style.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(style.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(style.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    UpdateTabStops();
    // This fires for the memo's own changes too; DocumentChanged drops those by looking at
    // rendering_.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { Guard([&] { DocumentChanged(position, removed, added); }); });
}

// ---- The text and the display blocks ----

QString Memo::Render(std::string_view bytes, std::size_t base, bool hardAfterLast, std::vector<Piece>& pieces) {
    // Room for the worst case. Each byte gives at most one character and each fold adds one break,
    // and a fold moves on by more than 4096 - 256 = 3840 bytes. For 10,000 bytes that is 10,000 +
    // 2 + 1.
    const std::size_t room = bytes.size() + bytes.size() / (kFoldWidth - kFoldLookBack) + 1;
    QString shown(static_cast<qsizetype>(room), Qt::Uninitialized);
    auto* const begin = reinterpret_cast<char16_t*>(shown.data());
    char16_t* out = begin;
    const auto& table = ShownTable();
    const auto put = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) *out++ = table[static_cast<unsigned char>(bytes[i])];
    };
    // A piece is opened before any byte is looked at, so even an empty text has one block; the
    // other methods rely on pieces_ never being empty.
    pieces.push_back({base, false});
    std::size_t line = 0;
    for (;;) {
        std::size_t end = bytes.find("\r\n", line);
        if (end == std::string_view::npos) end = bytes.size();
        std::size_t at = line;
        // A line of exactly 4096 bytes stays whole. One of 5000 bytes without spaces is cut into
        // 4096 and 904.
        while (end - at > kFoldWidth) {
            std::size_t cut = at + kFoldWidth;
            for (std::size_t k = cut; k > cut - kFoldLookBack; --k) {
                if (bytes[k - 1] == ' ') {
                    // The cut falls behind the space, which stays at the end of the earlier block.
                    // With the last space at offset 4000, that block gets 4001 bytes.
                    cut = k;
                    break;
                }
            }
            put(at, cut);
            *out++ = kBlockBreak;
            pieces.push_back({base + cut, false});
            at = cut;
        }
        put(at, end);
        if (end == bytes.size()) break;
        pieces.back().hardBreak = true;
        *out++ = kBlockBreak;
        // The break takes two bytes in the text but one position in the document. A text ending in
        // CR LF gets an empty last block: "ab" with CR LF gives blocks starting at 0 and 4.
        line = end + 2;
        pieces.push_back({base + line, false});
    }
    // What follows the last block lies outside these bytes, so the caller has to say whether it is
    // a line break.
    pieces.back().hardBreak = hardAfterLast;
    shown.truncate(out - begin);
    return shown;
}

std::size_t Memo::BlockLength(std::size_t block) const {
    // A block reaches to the next block's start, less the CR LF if there is one. Starts 0 and 7
    // with a hard break between them give a length of 5; with a fold, 7.
    const std::size_t next = block + 1 < pieces_.size() ? pieces_[block + 1].start : text_.size();
    return next - pieces_[block].start - (pieces_[block].hardBreak ? 2 : 0);
}

int Memo::BlockPosition(std::size_t block) const {
    // Asked of the document itself, so the answer is right only while blocks and pieces_
    // correspond one to one.
    return document()->findBlockByNumber(static_cast<int>(block)).position();
}

void Memo::Shift(std::size_t fromBlock, std::size_t added, std::size_t removed) {
    // When 5 bytes replace 2, a block that started at 100 now starts at 103.
    for (std::size_t k = fromBlock; k < pieces_.size(); ++k) pieces_[k].start = pieces_[k].start + added - removed;
}

std::size_t Memo::BlockOf(std::size_t at, int hint) const {
    // An offset at a fold belongs to two blocks, as the end of one and the start of the next. The
    // hint, usually the block where the caret is, settles which is meant; a hint that does not
    // contain the offset is ignored.
    if (hint >= 0 && static_cast<std::size_t>(hint) < pieces_.size()) {
        const auto h = static_cast<std::size_t>(hint);
        if (pieces_[h].start <= at && at <= BlockEnd(h)) return h;
    }
    // Finds the last block starting at or before the offset. The first block starts at 0, so the
    // result before the subtraction is at least 1. At a fold this picks the later block.
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), at,
                                        [](std::size_t offset, const Piece& piece) { return offset < piece.start; });
    return static_cast<std::size_t>(after - pieces_.begin()) - 1;
}

std::size_t Memo::BlockOfEnd(std::size_t at) const {
    // The counterpart for the end of a range: with a fold at 4096, BlockOf(4096) without a hint
    // gives block 1 and this gives block 0.
    const std::size_t block = BlockOf(at);
    if (block > 0 && pieces_[block].start == at && !pieces_[block - 1].hardBreak) return block - 1;
    return block;
}

int Memo::DocPosition(std::size_t at, int hint) const {
    at = std::min(at, text_.size());
    const std::size_t block = BlockOf(at, hint);
    // An offset between a CR and its LF has no place in the document and goes to the block's end.
    // In "ab", CR LF, "cd", offset 3 becomes position 2.
    const std::size_t offset = std::min(at - pieces_[block].start, BlockLength(block));
    return BlockPosition(block) + static_cast<int>(offset);
}

std::size_t Memo::TextOffset(int position) const {
    // The reverse of DocPosition: in "ab", CR LF, "cd", document position 3 is the start of block
    // 1 and gives offset 4. Positions past the end fall to the last block, and offsets are held
    // within the block.
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) block = document()->lastBlock();
    const std::size_t k = std::min(static_cast<std::size_t>(std::max(block.blockNumber(), 0)), pieces_.size() - 1);
    const std::size_t offset = static_cast<std::size_t>(std::max(position - block.position(), 0));
    return pieces_[k].start + std::min(offset, BlockLength(k));
}

std::vector<std::size_t> Memo::Folds() const {
    std::vector<std::size_t> folds;
    for (std::size_t k = 0; k + 1 < pieces_.size(); ++k)
        if (!pieces_[k].hardBreak) folds.push_back(pieces_[k + 1].start);
    return folds;
}

// ---- Setting and reading ----

void CheckMemoCapacity(std::size_t length) {
    if (length > kMemoCapacity) throw Error(QStringLiteral("Text exceeds memo capacity"));
}

void Memo::SetText(std::string_view bytes) {
    // The text ends at the first NUL, and only what is kept counts towards the capacity.
    bytes = bytes.substr(0, bytes.find('\0'));
    CheckMemoCapacity(bytes.size());
    SetText(std::string(bytes));
}

void Memo::SetText(std::string&& bytes) {
    if (const std::size_t end = bytes.find('\0'); end != std::string::npos) bytes.resize(end);
    CheckMemoCapacity(bytes.size());
    std::vector<Piece> pieces;
    // Text and pieces are built aside and stored after the widget has taken the rendering. A text
    // refused for its length therefore leaves the memo as it was.
    const QString shown = Render(bytes, 0, false, pieces);
    std::string text(std::move(bytes));
    {
        // Without the mark the change would come back through DocumentChanged and be applied to
        // the old text as an edit.
        const Rendering own(rendering_);
        QPlainTextEdit::setPlainText(shown);
    }
    text_ = std::move(text);
    pieces_ = std::move(pieces);
    shownLength_ = static_cast<int>(shown.size());
    // A put-off rendering and the history both hold offsets into the text just replaced, so
    // neither may outlive it.
    pending_.reset();
    undo_.clear();
    redo_.clear();
    undoBytes_ = 0;
    emit changed();
}

void Memo::Clear() { SetText(std::string()); }

std::size_t Memo::CaretOffset() const { return TextOffset(textCursor().position()); }
std::size_t Memo::AnchorOffset() const { return TextOffset(textCursor().anchor()); }

std::pair<std::size_t, std::size_t> Memo::SelectedRange() const {
    // The cursor's start and end come in order whichever way the selection was made; AnchorOffset
    // and CaretOffset keep its direction.
    const QTextCursor cursor = textCursor();
    return {TextOffset(cursor.selectionStart()), TextOffset(cursor.selectionEnd())};
}

void Memo::PlaceCursor(std::size_t anchor, std::size_t caret, int hint) {
    QTextCursor cursor(document());
    // The anchor is set first and the caret then moved away from it, so equal offsets leave a
    // plain caret without a selection.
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
    // The caller must pass a removed length no larger than the text, since the arithmetic is
    // unsigned.
    return text_.size() - removed + added <= kMemoCapacity;
}

int Memo::Replace(std::size_t from, std::size_t to, std::string_view bytes, std::optional<EditKind> record,
                  bool withPrevious, int hint) {
    // Comes first because it may move block borders. It leaves the text alone, so the offsets
    // passed in still hold, and a block hint that went stale is caught by BlockOf.
    RenderPending();
    from = std::min(from, text_.size());
    to = std::clamp(to, from, text_.size());
    // A line break is removed whole.
    if (from > 0 && IsLineBreakAt(text_, from - 1)) --from;
    // In "ab", CR LF, "cd", a range from 3 to 5 starts between CR and LF and becomes 2 to 5; one
    // from 0 to 3 becomes 0 to 4.
    if (to > from && IsLineBreakAt(text_, to - 1)) ++to;
    // Must precede the change, because the removed bytes are copied from the text as it stands.
    // Undo and redo pass no kind and so record nothing.
    if (record) Record({from, text_.substr(from, to - from), std::string(bytes), *record, withPrevious});

    // The start may follow the hint, while the end prefers the earlier block at a fold, so a range
    // that stops exactly there still counts as lying in one block.
    const std::size_t first = BlockOf(from, hint);
    const std::size_t last = to > from ? BlockOfEnd(to) : first;
    bool local = first == last && bytes.find_first_of("\r\n") == std::string_view::npos;
    if (local) {
        // No line break comes or goes, no CR meets an LF, the block keeps
        // some characters and does not grow too long.
        const std::size_t length = BlockLength(first) - (to - from) + bytes.size();
        // These are the bytes that will be neighbours after the edit. Deleting "x" from CR, "x",
        // LF brings CR and LF together, which makes a line break and so needs ReplaceBlocks.
        const char before = from > 0 ? text_[from - 1] : '\0';
        const char after = to < text_.size() ? text_[to] : '\0';
        const char firstNew = bytes.empty() ? after : bytes.front();
        const char lastNew = bytes.empty() ? before : bytes.back();
        const bool meet = (before == '\r' && firstNew == '\n') || (lastNew == '\r' && after == '\n');
        // An empty line between two line breaks is real and stays, but an empty block beside a
        // fold would show a line the text does not have.
        const bool emptied = length == 0 && (FoldAfter(first) || (first > 0 && !pieces_[first - 1].hardBreak));
        local = !meet && !emptied && length <= kLongestBlock;
    }
    int block = 0;
    if (local) {
        // Within one block: the widget changes just those characters.
        const int position = BlockPosition(first) + static_cast<int>(from - pieces_[first].start);
        text_.replace(from, to - from, bytes);
        Shift(first + 1, bytes.size(), to - from);
        {
            const Rendering own(rendering_);
            QTextCursor cursor(document());
            cursor.setPosition(position);
            cursor.setPosition(position + static_cast<int>(to - from), QTextCursor::KeepAnchor);
            if (bytes.empty()) cursor.removeSelectedText();
            else cursor.insertText(ShownText(bytes));
        }
        // Kept equal to the document's length, because DocumentChanged needs the length from
        // before a change to check the counts Qt reports.
        shownLength_ += static_cast<int>(bytes.size()) - static_cast<int>(to - from);
        block = static_cast<int>(first);
    } else {
        block = ReplaceBlocks(first, last, from, to, bytes);
    }
    emit changed();
    // The block where the new text ends, which callers hand to PlaceCursor as its hint.
    return block;
}

int Memo::ReplaceBlocks(std::size_t first, std::size_t last, std::size_t from, std::size_t to,
                        std::string_view bytes) {
    // One block more on either side across a fold: a CR and an LF that meet
    // there become one line break, and an emptied block goes.
    if (first > 0 && !pieces_[first - 1].hardBreak) --first;
    while (first > 0 && !pieces_[first - 1].hardBreak && BlockLength(first) == 0) --first;
    if (FoldAfter(last)) ++last;
    while (FoldAfter(last) && BlockLength(last) == 0) ++last;

    // Everything up to here and the next lines is measured on the old text and the old blocks;
    // after the text changes, neither the lengths nor the document positions could be found this
    // way.
    const std::size_t regionStart = pieces_[first].start;
    const std::size_t regionEnd = BlockEnd(last);
    const int shownFrom = BlockPosition(first);
    const int shownTo = BlockPosition(last) + static_cast<int>(BlockLength(last));
    const bool hardAfter = pieces_[last].hardBreak;

    // The cursor is remembered as text offsets, since the document positions change when folds are
    // added, dropped or moved.
    const std::size_t caret = CaretOffset();
    const std::size_t anchor = AnchorOffset();
    // With bytes 10 to 14 replaced by 6 new ones, offset 8 stays, 12 goes to 16, the end of the
    // new bytes, and 20 goes to 22.
    const auto moved = [&](std::size_t at) {
        if (at < from) return at;
        if (at >= to) return at + bytes.size() - (to - from);
        return from + bytes.size();
    };

    text_.replace(from, to - from, bytes);
    const std::size_t newEnd = regionEnd + bytes.size() - (to - from);
    std::vector<Piece> fresh;
    // Only the affected blocks are laid out again. The region's start is passed as the base, so
    // the new pieces already carry offsets into the whole text.
    const QString shown =
        Render(std::string_view(text_).substr(regionStart, newEnd - regionStart), regionStart, hardAfter, fresh);
    {
        const Rendering own(rendering_);
        QTextCursor cursor(document());
        cursor.setPosition(shownFrom);
        cursor.setPosition(shownTo, QTextCursor::KeepAnchor);
        if (shown.isEmpty()) cursor.removeSelectedText();
        else cursor.insertText(shown);
    }
    shownLength_ += static_cast<int>(shown.size()) - (shownTo - shownFrom);
    const auto at = pieces_.begin() + static_cast<std::ptrdiff_t>(first);
    pieces_.erase(at, at + static_cast<std::ptrdiff_t>(last - first + 1));
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first), fresh.begin(), fresh.end());
    // The fresh pieces have their final offsets; only the blocks behind them still need moving.
    Shift(first + fresh.size(), bytes.size(), to - from);
    PlaceCursor(moved(anchor), moved(caret));

    const std::size_t end = from + bytes.size();
    // After an insertion that ends at a fold the caret belongs at the end of the earlier block,
    // behind the new text; after a deletion it goes to the start of the later one.
    return static_cast<int>(bytes.empty() ? BlockOf(end) : BlockOfEnd(end));
}

void Memo::ReplaceSelection(std::string_view bytes, EditKind kind) {
    const auto [from, to] = SelectedRange();
    // Input that does not fit changes nothing. A paste tests the same condition beforehand in
    // insertFromMimeData, so that it can report an error.
    if (!Fits(to - from, bytes.size())) return;
    if (from == to && bytes.empty()) return;
    const QTextCursor cursor = textCursor();
    // At a fold the text offset alone does not tell which of two blocks the caret is in, so its
    // block is passed along and typing goes on where the caret is seen.
    const int hint = cursor.hasSelection() ? -1 : cursor.blockNumber();
    const int block = Replace(from, to, bytes, kind, false, hint);
    PlaceCursor(from + bytes.size(), from + bytes.size(), block);
}

void Memo::EraseRange(std::size_t from, std::size_t to, EditKind kind) {
    if (from >= to) return;
    const int block = Replace(from, to, {}, kind);
    PlaceCursor(from, from, block);
}

void Memo::DeleteSelection() {
    const auto [from, to] = SelectedRange();
    EraseRange(from, to, EditKind::Other);
}

void Memo::CutSelection() {
    // With nothing selected the clipboard keeps what it has. Copying has to come before the
    // deletion, which takes the selection away.
    if (!textCursor().hasSelection()) return;
    copy();
    DeleteSelection();
}

void Memo::PasteClipboard() {
    if (const QMimeData* source = QGuiApplication::clipboard()->mimeData()) insertFromMimeData(source);
}

// ---- The history ----

void Memo::Record(Edit edit) {
    // A new edit makes the undone steps meaningless, as their offsets fit another text. undoBytes_
    // counts both lists, so the dropped steps are taken off it.
    for (const Edit& dropped : redo_) undoBytes_ -= dropped.removed.size() + dropped.inserted.size();
    redo_.clear();
    const std::size_t size = edit.removed.size() + edit.inserted.size();
    undoBytes_ += size;
    if (!undo_.empty() && !edit.withPrevious) {
        Edit& last = undo_.back();
        // A run of typed characters, or of Backspace or Delete presses, is
        // undone as one.
        if (edit.kind == EditKind::Typing && last.kind == EditKind::Typing && edit.removed.empty() &&
            last.at + last.inserted.size() == edit.at) {
            // "a" typed at 5 and then "b" at 6 become one step "ab" at 5. Typing over a selection
            // starts a new step, since it removes something, and later characters join that one.
            last.inserted += edit.inserted;
            return;
        }
        if (edit.kind == EditKind::EraseBack && last.kind == EditKind::EraseBack && last.inserted.empty() &&
            edit.at + edit.removed.size() == last.at) {
            // Backspace runs towards the start: "c" erased at 2 and then "b" at 1 become "bc" at
            // 1, so the new bytes go in front.
            last.removed.insert(0, edit.removed);
            last.at = edit.at;
            return;
        }
        if (edit.kind == EditKind::EraseForward && last.kind == EditKind::EraseForward && last.inserted.empty() &&
            edit.at == last.at) {
            // Delete keeps its place while the text moves up to it, so the new bytes go behind
            // those already held.
            last.removed += edit.removed;
            return;
        }
    }
    undo_.push_back(std::move(edit));
    // The newest step is kept even if it alone exceeds the limit, so the last edit can still be
    // undone.
    while (undoBytes_ > kUndoBytes && undo_.size() > 1) {
        undoBytes_ -= undo_.front().removed.size() + undo_.front().inserted.size();
        undo_.erase(undo_.begin());
    }
}

void Memo::ApplyFromHistory(bool undo) {
    std::vector<Edit>& source = undo ? undo_ : redo_;
    std::vector<Edit>& target = undo ? redo_ : undo_;
    std::size_t caret = 0;
    int block = -1;
    bool more = !source.empty();
    while (more) {
        Edit edit = std::move(source.back());
        source.pop_back();
        // One loop serves both directions: "now" is what stands in the text and "then" what takes
        // its place. For "ab" typed at 5, undo replaces 5 to 7 with nothing and redo replaces 5 to
        // 5 with "ab".
        const std::string& now = undo ? edit.inserted : edit.removed;
        const std::string& then = undo ? edit.removed : edit.inserted;
        // Passing no kind keeps this out of Record, which would empty the redo list. The bytes
        // given belong to the step, so it may be moved to the other list only afterwards.
        block = Replace(edit.at, edit.at + now.size(), then, std::nullopt);
        caret = edit.at + then.size();
        // The flag sits on the later edit of a pair. Undo meets that one first and reads it there;
        // redo meets the earlier one first and has to look at the next.
        more = undo ? edit.withPrevious : (!source.empty() && source.back().withPrevious);
        target.push_back(std::move(edit));
        // Record may have dropped the first edit of a pair for space, so the end of the list also
        // ends the run.
        more = more && !source.empty();
    }
    if (block >= 0) PlaceCursor(caret, caret, block);
}

void Memo::Undo() { ApplyFromHistory(true); }
void Memo::Redo() { ApplyFromHistory(false); }

// ---- Changes the widget made by itself ----

void Memo::DocumentChanged(int position, int removed, int added) {
    if (rendering_) return;
    // Qt's count includes the document's closing separator, which is not text.
    const int now = document()->characterCount() - 1;
    // Qt counts the document's closing separator in some changes of the
    // whole document; what lies beyond either end did not change.
    removed = std::min(removed, shownLength_ - position);
    added = std::min(added, now - position);
    // The old length less what went plus what came must give the present length, as 10 - 1 + 3 =
    // 12. If it does not, the counts cannot be trusted to locate the change and the text is
    // rebuilt.
    if (position < 0 || removed < 0 || added < 0 || shownLength_ - removed + added != now) return Resync();
    if (removed == 0 && added == 0) return;

    const QTextBlock firstBlock = document()->findBlock(position);
    const auto first = static_cast<std::size_t>(firstBlock.blockNumber());
    if (!firstBlock.isValid() || first >= pieces_.size()) return Resync();
    // The end of what was removed, found among the blocks as they were.
    std::size_t last = first;
    int at = firstBlock.position();
    const int end = position + removed;
    // The document has already changed, so the old end is found from the old lengths, plus one
    // position per break. With blocks of 5 and 8 characters and 6 removed at position 3, the end 9
    // lies past 5, so it is 3 characters into the second block, which began at 6.
    while (last + 1 < pieces_.size() && end > at + static_cast<int>(BlockLength(last))) {
        at += static_cast<int>(BlockLength(last)) + 1;
        ++last;
    }
    const std::size_t from =
        pieces_[first].start + std::min(static_cast<std::size_t>(position - firstBlock.position()), BlockLength(first));
    const std::size_t to = pieces_[last].start + std::min(static_cast<std::size_t>(end - at), BlockLength(last));
    const bool hardAfter = pieces_[last].hardBreak;

    QTextCursor range(document());
    range.setPosition(position);
    range.setPosition(position + added, QTextCursor::KeepAnchor);
    const QString inserted = range.selectedText();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(inserted.size()));
    bool asShown = true;
    for (const QChar qc : inserted) {
        const char16_t ch = qc.unicode();
        if (ch == kParagraphSeparator || ch == kLineSeparator) {
            bytes += "\r\n";
            // U+2029 already shows as a block of its own, while U+2028 breaks the line inside a
            // block and has to be rendered again as a real break.
            asShown = asShown && ch == kParagraphSeparator;
            continue;
        }
        int b = ByteOfShown(ch);
        if (b <= 0) b = '?';
        bytes += static_cast<char>(b);
        // A character the code page lacks is held as "?" while the widget still shows the
        // original, so the range must be rendered again.
        asShown = asShown && Shown(static_cast<char>(b)) == ch;
    }

    if (pending_) {
        auto& [pendingFrom, pendingTo] = *pending_;
        // A range still waiting to be rendered is carried through this edit; an end that lay
        // inside the removed bytes falls back to where they began.
        const auto moved = [&](std::size_t offset) {
            if (offset < from) return offset;
            if (offset >= to) return offset + bytes.size() - (to - from);
            return from;
        };
        pendingFrom = moved(pendingFrom);
        pendingTo = std::max(moved(pendingTo), pendingFrom);
    }
    Record({from, text_.substr(from, to - from), bytes, EditKind::Other, false});
    text_.replace(from, to - from, bytes);

    const auto lastNew = static_cast<std::size_t>(document()->findBlock(position + added).blockNumber());
    std::vector<Piece> fresh;
    std::size_t start = pieces_[first].start;
    QTextBlock block = firstBlock;
    bool refold = !asShown || JoinsLineBreak(text_, from) || JoinsLineBreak(text_, from + bytes.size());
    for (std::size_t k = first; k <= lastNew && block.isValid(); ++k, block = block.next()) {
        fresh.push_back({start, k < lastNew});
        // Qt's block length includes the separator, hence the one taken off; the two added to the
        // start below are the CR LF that each new block break stands for.
        const auto length = static_cast<std::size_t>(block.length() - 1);
        refold = refold || length > kLongestBlock;
        start += length + 2;
    }
    // The last new block ends where the last old one ended, so it takes over whether a line break
    // or a fold follows.
    fresh.back().hardBreak = hardAfter;
    const auto begin = pieces_.begin() + static_cast<std::ptrdiff_t>(first);
    pieces_.erase(begin, begin + static_cast<std::ptrdiff_t>(last - first + 1));
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first), fresh.begin(), fresh.end());
    Shift(first + fresh.size(), bytes.size(), to - from);
    shownLength_ = now;
    // Every method here takes a block number as an index into pieces_, so a differing count means
    // starting afresh.
    if (static_cast<int>(pieces_.size()) != document()->blockCount()) return Resync();
    if (refold) NeedsRendering(pieces_[first].start, BlockEnd(first + fresh.size() - 1));
    emit changed();
}

// The text anew from what the widget shows, each block break a line break.
void Memo::Resync() {
    text_.clear();
    pieces_.clear();
    bool asShown = true;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const bool more = block.next().isValid();
        pieces_.push_back({text_.size(), more});
        for (const QChar qc : block.text()) {
            int b = ByteOfShown(qc.unicode());
            if (b <= 0) b = '?';
            text_ += static_cast<char>(b);
            asShown = asShown && Shown(static_cast<char>(b)) == qc.unicode();
        }
        asShown = asShown && static_cast<std::size_t>(block.length()) <= kLongestBlock;
        if (more) text_ += "\r\n";
    }
    if (pieces_.empty()) pieces_.push_back({0, false});
    shownLength_ = document()->characterCount() - 1;
    // The recorded offsets belong to the text that was just discarded.
    undo_.clear();
    redo_.clear();
    undoBytes_ = 0;
    pending_.reset();
    if (!asShown) NeedsRendering(0, text_.size());
    emit changed();
}

void Memo::NeedsRendering(std::size_t from, std::size_t to) {
    if (pending_) {
        // Several requests become one range covering them all; the timer set for the first will
        // serve it.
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
    // The text may be shorter by now than when the range was noted.
    const std::size_t to = std::min(pending_->second, text_.size());
    const std::size_t from = std::min(pending_->first, to);
    pending_.reset();
    // A copy, because ReplaceBlocks changes text_ and a view into it would be read while being
    // overwritten. Putting back the same bytes alters only blocks and folds, so nothing is
    // recorded in the history.
    const std::string same = text_.substr(from, to - from);
    ReplaceBlocks(BlockOf(from), BlockOfEnd(to), from, to, same);
}

// ---- Keys, the input method, the context menu, the clipboard, dropping ----

void Memo::keyPressEvent(QKeyEvent* event) {
    // A read-only memo leaves its keys to the widget, since there is no edit to keep in step.
    if (isReadOnly()) return QPlainTextEdit::keyPressEvent(event);
    Guard([&] {
        RenderPending();
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const auto [from, to] = SelectedRange();
        const QTextCursor cursor = textCursor();
        event->accept();
        if (event->matches(QKeySequence::Undo)) return Undo();
        if (event->matches(QKeySequence::Redo)) return Redo();
        if (event->matches(QKeySequence::Cut)) return CutSelection();
        if (event->matches(QKeySequence::Paste)) return PasteClipboard();
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // In a memo without line breaks Enter is still accepted, so it does nothing here and
            // goes no further.
            if (style_.lineBreaks) ReplaceSelection("\r\n", EditKind::Typing);
            return;
        }
        // Backspace with Ctrl or Alt is left to the shortcuts further down.
        if (event->key() == Qt::Key_Backspace && !(modifiers & ~Qt::ShiftModifier)) {
            if (from != to) return EraseRange(from, to, EditKind::Other);
            if (from == 0) return;
            // At offset 4 in "ab", CR LF, "cd" the two bytes 2 and 3 go together; a lone CR or LF
            // goes by itself.
            const std::size_t back = from >= 2 && IsLineBreakAt(text_, from - 2) ? 2 : 1;
            return EraseRange(from - back, from, EditKind::EraseBack);
        }
        if (event->matches(QKeySequence::Delete)) {
            if (from != to) return EraseRange(from, to, EditKind::Other);
            const std::size_t ahead = IsLineBreakAt(text_, from) ? 2 : 1;
            // At the end of the text the range is empty, and EraseRange ignores it.
            return EraseRange(from, std::min(from + ahead, text_.size()), EditKind::EraseForward);
        }
        const auto eraseMoving = [&](QTextCursor::MoveOperation move) {
            // Works on a copy of the cursor, so only the range is measured by Qt's word and line
            // rules while the deletion goes through the memo's own text and history.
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
            // Erases the characters of the block and leaves the break behind it.
            line.movePosition(QTextCursor::StartOfBlock);
            line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            return EraseRange(TextOffset(line.selectionStart()), TextOffset(line.selectionEnd()), EditKind::Other);
        }
        // A step left or right crosses a fold as it crosses any character.
        const bool left = event->matches(QKeySequence::MoveToPreviousChar);
        const bool right = event->matches(QKeySequence::MoveToNextChar);
        const bool selectLeft = event->matches(QKeySequence::SelectPreviousChar);
        const bool selectRight = event->matches(QKeySequence::SelectNextChar);
        if (((left || right) && !cursor.hasSelection()) || selectLeft || selectRight) {
            // At a fold the end of one block and the start of the next are the same place in the
            // text. The caret is first taken across that border, and the widget's own step then
            // passes a real character; otherwise one press would seem to do nothing.
            QTextCursor moved = cursor;
            const auto mode = selectLeft || selectRight ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
            while ((left || selectLeft) && moved.atBlockStart() && moved.blockNumber() > 0 &&
                   FoldAfter(static_cast<std::size_t>(moved.blockNumber() - 1)))
                moved.setPosition(moved.position() - 1, mode);
            while ((right || selectRight) && moved.atBlockEnd() &&
                   FoldAfter(static_cast<std::size_t>(moved.blockNumber())))
                moved.setPosition(moved.position() + 1, mode);
            if (moved.position() != cursor.position()) setTextCursor(moved);
            return QPlainTextEdit::keyPressEvent(event);
        }
        const QString typed = event->text();
        // Ctrl together with Alt is how AltGr characters can arrive, so only Ctrl without Alt
        // marks a shortcut.
        const bool shortcut = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
        if (!typed.isEmpty() && typed.front().isPrint() && !shortcut) {
            return ReplaceSelection(HeldBytes(typed, false), EditKind::Typing);
        }
        // What is left, such as moving and selecting, is the widget's. If it changes the document,
        // DocumentChanged brings the text up to date.
        QPlainTextEdit::keyPressEvent(event);
    });
    // By now the widget has finished its own handling, so a rendering put off during it need not
    // wait for the timer.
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
            // The input method gives the range relative to the caret. It is selected first, so
            // that the commit below replaces it like any selection.
            const int position = textCursor().position() + event->replacementStart();
            QTextCursor replaced(document());
            replaced.setPosition(std::clamp(position, 0, shownLength_));
            replaced.setPosition(std::clamp(position + event->replacementLength(), 0, shownLength_),
                                 QTextCursor::KeepAnchor);
            setTextCursor(replaced);
        }
        ReplaceSelection(HeldBytes(event->commitString(), false), EditKind::Typing);
        // The committed text is already in, so the widget gets only the composition part; passing
        // on the original event would insert the text twice.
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
            // The widget's own connection has to go first, or the command would run twice, once on
            // the document and once on the text.
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, command] { Guard([&] { (this->*command)(); }); });
            // The document's own undo is switched off, so the enabled state must come from the
            // memo's history.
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
        const std::string bytes = BytesOf(event->mimeData());
        const bool moving = event->source() == this && event->dropAction() == Qt::MoveAction;
        bool withPrevious = false;
        if (moving) {
            const auto [from, to] = SelectedRange();
            // A selection dropped onto itself, its edges included, stays where it is.
            if (at >= from && at <= to) {
                event->acceptProposedAction();
                return;
            }
            Replace(from, to, {}, EditKind::Other);
            // The target was measured before the removal: bytes 2 to 5 dropped at 9 go in at 6.
            if (at > to) at -= to - from;
            // Ties the insertion to the removal, so one undo takes back the whole move. A move
            // does not lengthen the text, which is why only the other case tests the capacity.
            withPrevious = true;
        } else if (!Fits(0, bytes.size())) {
            throw Error(QStringLiteral("Text exceeds memo capacity"));
        }
        const int block = Replace(at, at, bytes, EditKind::Other, withPrevious);
        // The dropped text is left selected.
        PlaceCursor(at, at + bytes.size(), block);
        event->acceptProposedAction();
    });
}

void Memo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    // The tab distance is held in pixels, eight spaces of the current font, and has to be worked
    // out again for a new one.
    if (event->type() == QEvent::FontChange) UpdateTabStops();
}

void Memo::UpdateTabStops() { setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) * 8); }

QMimeData* Memo::createMimeDataFromSelection() const {
    const auto [from, to] = SelectedRange();
    const std::string_view bytes = std::string_view(text_).substr(from, to - from);
    auto* mime = new QMimeData;
    mime->setText(PlainText(bytes));
    // The byte array takes its own copy, so the clipboard keeps the piece when the text changes
    // later.
    mime->setData(BytesMime(), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return mime;
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const {
    // A null source is answered with false, so the callers need no test of their own.
    return source && (source->hasFormat(BytesMime()) || source->hasText());
}

std::string Memo::BytesOf(const QMimeData* source) const {
    if (!source) return {};
    // The exact bytes are preferred over the plain text, in which line breaks were rewritten. They
    // end at the first NUL, as in SetText.
    if (source->hasFormat(BytesMime())) {
        const QByteArray exact = source->data(BytesMime());
        const std::string_view bytes(exact.constData(), static_cast<std::size_t>(exact.size()));
        return std::string(bytes.substr(0, bytes.find('\0')));
    }
    return HeldBytes(source->text(), true);
}

void Memo::insertFromMimeData(const QMimeData* source) {
    Guard([&] {
        RenderPending();
        const std::string bytes = BytesOf(source);
        const auto [from, to] = SelectedRange();
        // The selection counts as removed, so a full memo still takes a paste no longer than what
        // it replaces.
        if (!Fits(to - from, bytes.size())) throw Error(QStringLiteral("Text exceeds memo capacity"));
        ReplaceSelection(bytes, EditKind::Other);
    });
}

} // namespace app
