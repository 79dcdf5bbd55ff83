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
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace app {

namespace {

// A long line is folded after this many characters, or after its last space
// within kFoldLookBack characters before that, so that the folds of a code
// text fall between codes and look like the word wrap's own.
constexpr std::size_t kFoldWidth = 4096;
constexpr std::size_t kFoldLookBack = 256;
// A block that typing has made longer than this is folded anew.
constexpr std::size_t kLongestBlock = 2 * kFoldWidth;
// The undo history keeps about this much text (128 MB); older steps are
// forgotten.
constexpr std::size_t kUndoChars = std::size_t{64} * 1024 * 1024;

// A change is told to a screen reader with at most this much of what went
// and of what came: the start of a text of megabytes tells it what changed,
// and the reader reads on through the text itself.
constexpr std::size_t kToldUnits = 4096;

// The exact characters of a copied piece, UTF-16 units as held, so that a
// paste into a memo of the program gets back a lone CR or LF as it was.
QString CharsMime() { return QStringLiteral("application/x-zela-utf-16"); }

constexpr char16_t kBlockBreak = u'\n';
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kReplacement = 0xFFFD;

using engine::utf16::IsHighSurrogate;
using engine::utf16::IsLowSurrogate;

// What the widget shows for each UTF-16 unit: the unit itself, or a visible
// stand-in where the widget would show nothing or take the character for a
// break of its blocks. One look-up a character, as the text is shown anew
// in pieces of megabytes.
const std::array<char16_t, 65536>& ShownTable() {
    static const std::array<char16_t, 65536> table = [] {
        std::array<char16_t, 65536> t{};
        for (std::size_t c = 0; c < t.size(); ++c) {
            auto shown = static_cast<char16_t>(c);
            if (c < 32 && c != '\t') shown = static_cast<char16_t>(0x2400 + c); // ␁ … ␟, ␊ and ␍ among them
            if (c == 127) shown = 0x2421;                                      // ␡
            if (c >= 0x80 && c <= 0x9F) shown = kReplacement; // the C1 controls, 0x98 of Windows-1251 among them
            if (c == 0xAD) shown = 0x2010; // the soft hyphen, otherwise invisible
            // The line and paragraph separators as ␤, the two noncharacters
            // the document marks its frames with as the replacement character.
            if (c == kLineSeparator || c == kParagraphSeparator) shown = 0x2424;
            if (c == 0xFDD0 || c == 0xFDD1) shown = kReplacement;
            t[c] = shown;
        }
        return t;
    }();
    return table;
}

char16_t Shown(char16_t ch) { return ShownTable()[ch]; }

// The first `unit` at or after `from`, or npos; 32 units at a time, a loop
// the compiler turns into vector compares, as a code text of tens of
// megabytes is searched for its line breaks and NUL.
std::size_t FindUnit(std::u16string_view chars, char16_t unit, std::size_t from = 0) {
    constexpr std::size_t kRun = 32;
    std::size_t i = from;
    for (; i + kRun <= chars.size(); i += kRun) {
        unsigned found = 0;
        for (std::size_t k = 0; k < kRun; ++k) found += chars[i + k] == unit ? 1U : 0U;
        if (found != 0) break;
    }
    for (; i < chars.size(); ++i)
        if (chars[i] == unit) return i;
    return std::u16string_view::npos;
}

// Where a text set into the memo ends (its first NUL, or npos), and whether
// any half of a surrogate pair comes before: one pass, as FindUnit's.
struct SetTextScan {
    std::size_t end;
    bool surrogates;
};
SetTextScan ScanSetText(std::u16string_view chars) {
    constexpr std::size_t kRun = 32;
    bool surrogates = false;
    std::size_t i = 0;
    for (; i + kRun <= chars.size(); i += kRun) {
        unsigned nul = 0;
        unsigned halves = 0;
        for (std::size_t k = 0; k < kRun; ++k) {
            nul += chars[i + k] == 0 ? 1U : 0U;
            halves += (chars[i + k] & 0xF800) == 0xD800 ? 1U : 0U;
        }
        surrogates = surrogates || halves != 0;
        if (nul != 0) break;
    }
    for (; i < chars.size(); ++i) {
        if (chars[i] == 0) return {i, surrogates};
        surrogates = surrogates || (chars[i] & 0xF800) == 0xD800;
    }
    return {std::u16string_view::npos, surrogates};
}

// The first line break (CR LF) at or after `from`, or npos.
std::size_t FindLineBreak(std::u16string_view chars, std::size_t from) {
    for (std::size_t at = FindUnit(chars, u'\r', from); at != std::u16string_view::npos; at = FindUnit(chars, u'\r', at + 1))
        if (at + 1 < chars.size() && chars[at + 1] == u'\n') return at;
    return std::u16string_view::npos;
}

QString ShownText(std::u16string_view chars) {
    QString shown(static_cast<qsizetype>(chars.size()), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(shown.data());
    for (const char16_t ch : chars) *out++ = Shown(ch);
    return shown;
}

// The character a character of the widget stands for.
char16_t OfShown(char16_t ch) {
    if (ch >= 0x2401 && ch <= 0x241F) return static_cast<char16_t>(ch - 0x2400);
    switch (ch) {
    case 0x2421: return 127;
    case kReplacement: return 0x98;
    case 0x2010: return 0xAD;
    default: return ch;
    }
}

// Whether `set` has the character that starts at `chars[i]`; `units` is told
// how many UTF-16 units it takes (a surrogate pair two).
bool InSet(const CharacterFilter* set, std::u16string_view chars, std::size_t i, std::size_t& units) {
    const char32_t code = engine::utf16::CharacterAt(chars, i, units);
    return !set || set->Keeps(code);
}

// `chars` with each character outside `set` replaced by "?".
std::u16string Kept(std::u16string_view chars, const CharacterFilter* set) {
    std::u16string kept;
    kept.reserve(chars.size());
    for (std::size_t i = 0, units = 1; i < chars.size(); i += units) {
        if (!InSet(set, chars, i, units)) kept += u'?';
        else if (units == 1) kept += chars[i];
        else kept.append(chars.substr(i, units));
    }
    return kept;
}

// The characters of typed or pasted text: "?" for one outside `set`; a NUL
// ends the text. With `lineBreaks`, every kind of line break becomes CR LF.
std::u16string HeldChars(const QString& text, bool lineBreaks, const CharacterFilter* set) {
    const std::u16string_view typed(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    std::u16string chars;
    chars.reserve(typed.size());
    for (std::size_t i = 0, units = 1; i < typed.size(); i += units) {
        const char16_t ch = typed[i];
        if (ch == 0) break;
        if (lineBreaks && (ch == u'\r' || ch == u'\n' || ch == kParagraphSeparator || ch == kLineSeparator)) {
            chars += u"\r\n";
            units = ch == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n' ? 2 : 1;
            continue;
        }
        if (!InSet(set, typed, i, units)) chars += u'?';
        else if (units == 1) chars += ch;
        else chars.append(typed.substr(i, units));
    }
    return chars;
}

// The characters the widget shows, each stand-in back to the character it
// stands for and each separator a line break, kept by `set` (every one
// without a set). `asShown` is cleared unless showing them gives `shown`
// back. `breaks` is told where the text after each block break starts.
std::u16string FromShown(QStringView shown, const CharacterFilter* set, bool& asShown,
                         std::vector<std::size_t>* breaks = nullptr) {
    const std::u16string_view view(reinterpret_cast<const char16_t*>(shown.utf16()), static_cast<std::size_t>(shown.size()));
    std::u16string chars;
    chars.reserve(view.size());
    for (std::size_t i = 0, units = 1; i < view.size(); i += units) {
        units = 1;
        const char16_t ch = view[i];
        if (ch == kParagraphSeparator || ch == kLineSeparator) {
            chars += u"\r\n";
            if (breaks && ch == kParagraphSeparator) breaks->push_back(chars.size());
            asShown = asShown && ch == kParagraphSeparator;
            continue;
        }
        const char16_t held = ch == 0 ? u'?' : OfShown(ch);
        const bool kept = held != ch ? !set || set->Keeps(held) : InSet(set, view, i, units);
        if (!kept) {
            chars += u'?';
            asShown = false;
            continue;
        }
        chars += held;
        if (units == 2) chars += view[i + 1];
        asShown = asShown && Shown(held) == ch;
    }
    return chars;
}

// Text for other programs: each line break as the desktop writes it.
QString PlainText(std::u16string_view chars) {
    QString text;
    text.reserve(static_cast<qsizetype>(chars.size()));
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n') {
            text += QLatin1Char('\n');
            ++i;
        } else {
            text += QChar(chars[i]);
        }
    }
    return text;
}

template <class Text>
bool IsLineBreakAt(const Text& text, std::size_t at) {
    return at + 1 < text.size() && text[at] == u'\r' && text[at + 1] == u'\n';
}

// Whether a surrogate pair starts at `at`: the caret and the keys step over
// it as one character.
template <class Text>
bool IsPairAt(const Text& text, std::size_t at) {
    return at + 1 < text.size() && IsHighSurrogate(text[at]) && IsLowSurrogate(text[at + 1]);
}

// Whether a CR and an LF meet at `at` (the CR before it, the LF at it).
template <class Text>
bool JoinsLineBreak(const Text& text, std::size_t at) {
    return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
}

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

void CharacterFilter::Make() const {
    for (char32_t ch = 0; ch < kTable; ++ch)
        if (!set_ || set_(ch)) bits_[ch / 64] |= std::uint64_t{1} << (ch % 64);
    made_ = true;
}

// ---- The text and the display blocks ----

QString Memo::Render(std::u16string_view chars, std::size_t base, bool hardAfterLast, std::vector<Piece>& pieces) {
    const std::size_t room = chars.size() + chars.size() / (kFoldWidth - kFoldLookBack) + 1;
    QString shown(static_cast<qsizetype>(room), Qt::Uninitialized);
    auto* const begin = reinterpret_cast<char16_t*>(shown.data());
    char16_t* out = begin;
    const auto& table = ShownTable();
    const auto put = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) *out++ = table[chars[i]];
    };
    pieces.push_back({base, false});
    std::size_t line = 0;
    for (;;) {
        std::size_t end = FindLineBreak(chars, line);
        if (end == std::u16string_view::npos) end = chars.size();
        std::size_t at = line;
        while (end - at > kFoldWidth) {
            std::size_t cut = at + kFoldWidth;
            for (std::size_t k = cut; k > cut - kFoldLookBack; --k) {
                if (chars[k - 1] == u' ') {
                    cut = k;
                    break;
                }
            }
            // A fold never parts the two halves of a surrogate pair.
            if (IsPairAt(chars, cut - 1)) --cut;
            put(at, cut);
            *out++ = kBlockBreak;
            pieces.push_back({base + cut, false});
            at = cut;
        }
        put(at, end);
        if (end == chars.size()) break;
        pieces.back().hardBreak = true;
        *out++ = kBlockBreak;
        line = end + 2;
        pieces.push_back({base + line, false});
    }
    pieces.back().hardBreak = hardAfterLast;
    shown.truncate(out - begin);
    return shown;
}

std::size_t Memo::BlockLength(std::size_t block) const {
    const std::size_t next = block + 1 < pieces_.size() ? pieces_[block + 1].start : text_.size();
    return next - pieces_[block].start - (pieces_[block].hardBreak ? 2 : 0);
}

int Memo::BlockPosition(std::size_t block) const {
    return document()->findBlockByNumber(static_cast<int>(block)).position();
}

void Memo::Shift(std::size_t fromBlock, std::size_t added, std::size_t removed) {
    for (std::size_t k = fromBlock; k < pieces_.size(); ++k) pieces_[k].start = pieces_[k].start + added - removed;
}

std::size_t Memo::BlockOf(std::size_t at, int hint) const {
    if (hint >= 0 && static_cast<std::size_t>(hint) < pieces_.size()) {
        const auto h = static_cast<std::size_t>(hint);
        if (pieces_[h].start <= at && at <= BlockEnd(h)) return h;
    }
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), at,
                                        [](std::size_t offset, const Piece& piece) { return offset < piece.start; });
    return static_cast<std::size_t>(after - pieces_.begin()) - 1;
}

std::size_t Memo::BlockOfEnd(std::size_t at) const {
    const std::size_t block = BlockOf(at);
    if (block > 0 && pieces_[block].start == at && !pieces_[block - 1].hardBreak) return block - 1;
    return block;
}

int Memo::DocPosition(std::size_t at, int hint) const {
    at = std::min(at, text_.size());
    const std::size_t block = BlockOf(at, hint);
    const std::size_t offset = std::min(at - pieces_[block].start, BlockLength(block));
    return BlockPosition(block) + static_cast<int>(offset);
}

std::size_t Memo::TextOffset(int position) const {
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
    CheckCapacity(length, kMemoCapacity);
}

void Memo::SetText(std::u16string_view chars) {
    chars = chars.substr(0, FindUnit(chars, u'\0'));
    CheckMemoCapacity(chars.size());
    SetText(std::u16string(chars));
}

void Memo::SetText(std::u16string&& chars) {
    const SetTextScan scan = ScanSetText(chars);
    if (scan.end != std::u16string::npos) chars.resize(scan.end);
    CheckMemoCapacity(chars.size());
    std::vector<Piece> pieces;
    const QString shown = Render(chars, 0, false, pieces);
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
    pieces_ = std::move(pieces);
    shownLength_ = static_cast<int>(shown.size());
    pending_.reset();
    undo_.clear();
    redo_.clear();
    undoChars_ = 0;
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
    if (record) Record({from, text_.Copy(from, to - from), std::u16string(chars), *record, withPrevious});
    const QString removedHead = HeadOf(from, to - from);

    const std::size_t first = BlockOf(from, hint);
    const std::size_t last = to > from ? BlockOfEnd(to) : first;
    bool local = first == last && chars.find_first_of(u"\r\n") == std::u16string_view::npos;
    if (local) {
        // No line break comes or goes, no CR meets an LF, the block keeps
        // some characters and does not grow too long.
        const std::size_t length = BlockLength(first) - (to - from) + chars.size();
        const char16_t before = from > 0 ? text_[from - 1] : u'\0';
        const char16_t after = to < text_.size() ? text_[to] : u'\0';
        const char16_t firstNew = chars.empty() ? after : chars.front();
        const char16_t lastNew = chars.empty() ? before : chars.back();
        const bool meet = (before == u'\r' && firstNew == u'\n') || (lastNew == u'\r' && after == u'\n');
        const bool emptied = length == 0 && (FoldAfter(first) || (first > 0 && !pieces_[first - 1].hardBreak));
        local = !meet && !emptied && length <= kLongestBlock;
    }
    int block = 0;
    if (local) {
        // Within one block: the widget changes just those characters.
        const int position = BlockPosition(first) + static_cast<int>(from - pieces_[first].start);
        ChangeText(from, to, chars);
        Shift(first + 1, chars.size(), to - from);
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
    if (first > 0 && !pieces_[first - 1].hardBreak) --first;
    while (first > 0 && !pieces_[first - 1].hardBreak && BlockLength(first) == 0) --first;
    if (FoldAfter(last)) ++last;
    while (FoldAfter(last) && BlockLength(last) == 0) ++last;

    const std::size_t regionStart = pieces_[first].start;
    const std::size_t regionEnd = BlockEnd(last);
    const int shownFrom = BlockPosition(first);
    // The widget's own blocks may not yet show their text character for
    // character (a change it made by itself, shown anew here).
    const QTextBlock lastShown = document()->findBlockByNumber(static_cast<int>(last));
    const int shownTo = lastShown.position() + lastShown.length() - 1;
    const bool hardAfter = pieces_[last].hardBreak;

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
    std::vector<Piece> fresh;
    const QString shown =
        Render(text_.View(regionStart, newEnd - regionStart), regionStart, hardAfter, fresh);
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
    Shift(first + fresh.size(), chars.size(), to - from);
    PlaceCursor(moved(anchor), moved(caret));

    const std::size_t end = from + chars.size();
    return static_cast<int>(chars.empty() ? BlockOf(end) : BlockOfEnd(end));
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

void Memo::Record(Edit edit) {
    for (const Edit& dropped : redo_) undoChars_ -= dropped.removed.size() + dropped.inserted.size();
    redo_.clear();
    const std::size_t size = edit.removed.size() + edit.inserted.size();
    undoChars_ += size;
    const bool joins = !stepClosed_;
    stepClosed_ = false;
    if (joins && !undo_.empty() && !edit.withPrevious) {
        Edit& last = undo_.back();
        // A run of typed characters, or of Backspace or Delete presses, is
        // undone as one.
        if (edit.kind == EditKind::Typing && last.kind == EditKind::Typing && edit.removed.empty() &&
            last.at + last.inserted.size() == edit.at) {
            last.inserted += edit.inserted;
            return;
        }
        if (edit.kind == EditKind::EraseBack && last.kind == EditKind::EraseBack && last.inserted.empty() &&
            edit.at + edit.removed.size() == last.at) {
            last.removed.insert(0, edit.removed);
            last.at = edit.at;
            return;
        }
        if (edit.kind == EditKind::EraseForward && last.kind == EditKind::EraseForward && last.inserted.empty() &&
            edit.at == last.at) {
            last.removed += edit.removed;
            return;
        }
    }
    undo_.push_back(std::move(edit));
    while (undoChars_ > kUndoChars && undo_.size() > 1) {
        undoChars_ -= undo_.front().removed.size() + undo_.front().inserted.size();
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
        const std::u16string& now = undo ? edit.inserted : edit.removed;
        const std::u16string& then = undo ? edit.removed : edit.inserted;
        block = Replace(edit.at, edit.at + now.size(), then, std::nullopt);
        caret = edit.at + then.size();
        more = undo ? edit.withPrevious : (!source.empty() && source.back().withPrevious);
        target.push_back(std::move(edit));
        more = more && !source.empty();
    }
    if (block >= 0) PlaceCursor(caret, caret, block);
    // Typing after an undo or a redo starts a step of its own.
    stepClosed_ = true;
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
    if (!firstBlock.isValid() || first >= pieces_.size()) return Resync();
    // The end of what was removed, found among the blocks as they were.
    std::size_t last = first;
    int at = firstBlock.position();
    const int end = position + removed;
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
    Record({from, text_.Copy(from, to - from), chars, EditKind::Other, false});
    const QString removedHead = HeadOf(from, to - from);
    ChangeText(from, to, chars);

    // The blocks as they are now: they start where the text after each
    // block break the widget made starts.
    std::vector<Piece> fresh{{pieces_[first].start, false}};
    for (const std::size_t after : breaks) {
        fresh.back().hardBreak = true;
        fresh.push_back({from + after, false});
    }
    fresh.back().hardBreak = hardAfter;
    bool refold = !asShown || JoinsLineBreak(text_, from) || JoinsLineBreak(text_, from + chars.size());
    QTextBlock block = firstBlock;
    for (std::size_t k = 0; k < fresh.size() && block.isValid(); ++k, block = block.next())
        refold = refold || static_cast<std::size_t>(block.length() - 1) > kLongestBlock;
    const auto begin = pieces_.begin() + static_cast<std::ptrdiff_t>(first);
    pieces_.erase(begin, begin + static_cast<std::ptrdiff_t>(last - first + 1));
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first), fresh.begin(), fresh.end());
    Shift(first + fresh.size(), chars.size(), to - from);
    shownLength_ = now;
    if (static_cast<int>(pieces_.size()) != document()->blockCount()) return Resync();
    if (refold) NeedsRendering(pieces_[first].start, BlockEnd(first + fresh.size() - 1));
    TellChanged(from, removedHead, chars.size());
    emit changed();
}

// The text anew from what the widget shows, each block break a line break.
void Memo::Resync() {
    std::u16string text;
    pieces_.clear();
    bool asShown = true;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const bool more = block.next().isValid();
        pieces_.push_back({text.size(), more});
        // What is shown is what was held: no character set applies.
        text += FromShown(block.text(), nullptr, asShown);
        asShown = asShown && static_cast<std::size_t>(block.length()) <= kLongestBlock;
        if (more) text += u"\r\n";
    }
    const QString was = HeadOf(0, text_.size());
    text_.Assign(std::move(text));
    pairs_.clear();
    pairsKnown_ = false;
    if (pieces_.empty()) pieces_.push_back({0, false});
    shownLength_ = document()->characterCount() - 1;
    undo_.clear();
    redo_.clear();
    undoChars_ = 0;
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
    ReplaceBlocks(BlockOf(from), BlockOfEnd(to), from, to, same);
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
                   FoldAfter(static_cast<std::size_t>(moved.blockNumber() - 1)))
                moved.setPosition(moved.position() - 1, mode);
            while ((right || selectRight) && moved.atBlockEnd() &&
                   FoldAfter(static_cast<std::size_t>(moved.blockNumber())))
                moved.setPosition(moved.position() + 1, mode);
            if (moved.position() != cursor.position()) setTextCursor(moved);
            return QPlainTextEdit::keyPressEvent(event);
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

// ---- The one-line memo ----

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
    const int top = std::clamp(inner - line, 0, kMargin);
    setViewportMargins(kMargin, top, kMargin, std::max(inner - top - line, 0) + bar);
    if (lineBar_) {
        lineBar_->setGeometry(frame, height() - frame - bar, width() - 2 * frame, bar);
        FollowView();
    }
}

std::pair<std::size_t, std::size_t> Memo::LineBlocks(std::size_t block) const {
    std::size_t first = std::min(block, pieces_.size() - 1);
    std::size_t last = first;
    while (first > 0 && !pieces_[first - 1].hardBreak) --first;
    while (FoldAfter(last)) ++last;
    return {first, last};
}

bool Memo::MoveAlongTheLine(const QKeyEvent* event) {
    using Key = QKeySequence::StandardKey;
    const auto any = [event](std::initializer_list<Key> keys) {
        return std::any_of(keys.begin(), keys.end(), [event](Key key) { return event->matches(key); });
    };
    const bool select = any({Key::SelectStartOfLine, Key::SelectStartOfBlock, Key::SelectEndOfLine, Key::SelectEndOfBlock,
                             Key::SelectPreviousLine, Key::SelectPreviousPage, Key::SelectNextLine, Key::SelectNextPage});
    const std::size_t caret = CaretOffset();
    const auto [first, last] = LineBlocks(BlockOf(caret, textCursor().blockNumber()));
    const std::size_t lineStart = pieces_[first].start;
    const std::size_t column = caret - lineStart;
    // The same column of another line, or its end.
    const auto onLine = [this, column](std::size_t block) {
        const auto [from, to] = LineBlocks(block);
        return pieces_[from].start + std::min(column, BlockEnd(to) - pieces_[from].start);
    };
    std::optional<std::size_t> target;
    if (any({Key::MoveToStartOfLine, Key::MoveToStartOfBlock, Key::SelectStartOfLine, Key::SelectStartOfBlock}))
        target = lineStart;
    else if (any({Key::MoveToEndOfLine, Key::MoveToEndOfBlock, Key::SelectEndOfLine, Key::SelectEndOfBlock}))
        target = BlockEnd(last);
    else if (any({Key::MoveToPreviousLine, Key::MoveToPreviousPage, Key::SelectPreviousLine, Key::SelectPreviousPage}))
        target = first > 0 ? onLine(first - 1) : caret;
    else if (any({Key::MoveToNextLine, Key::MoveToNextPage, Key::SelectNextLine, Key::SelectNextPage}))
        target = last + 1 < pieces_.size() ? onLine(last + 1) : caret;
    if (!target) return false;
    PlaceCursor(select ? AnchorOffset() : *target, *target);
    return true;
}

void Memo::FollowView() {
    if (!lineBar_ || following_) return;
    following_ = true;
    const QTextBlock shown = firstVisibleBlock();
    const auto block = static_cast<std::size_t>(std::max(shown.blockNumber(), 0));
    const auto [first, last] = LineBlocks(block);
    const std::size_t lineStart = pieces_[first].start;
    const std::size_t lineLength = BlockEnd(last) - lineStart;
    const int visible = std::max(1, viewport()->width() / std::max(1, fontMetrics().averageCharWidth()));
    const int most = static_cast<int>(std::min<std::size_t>(lineLength > static_cast<std::size_t>(visible)
                                                                  ? lineLength - static_cast<std::size_t>(visible)
                                                                  : 0,
                                                              INT32_MAX));
    // The character at the left edge of the view.
    std::size_t left = pieces_[std::min(block, pieces_.size() - 1)].start - lineStart;
    document()->documentLayout()->blockBoundingRect(shown);
    if (shown.layout() && shown.layout()->lineCount() > 0)
        left += static_cast<std::size_t>(std::max(shown.layout()->lineAt(0).xToCursor(horizontalScrollBar()->value()), 0));
    const bool atEnd = block == last && horizontalScrollBar()->value() >= horizontalScrollBar()->maximum() &&
                       left + static_cast<std::size_t>(visible) >= lineLength;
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
    const auto [first, last] = LineBlocks(current);
    const std::size_t lineStart = pieces_[first].start;
    // The bar's end shows the line's end; elsewhere the block that holds the
    // character at the left edge, from that character on.
    std::size_t block = last;
    int x = horizontalScrollBar()->maximum();
    if (value < lineBar_->maximum()) {
        const std::size_t at = lineStart + static_cast<std::size_t>(value);
        block = std::clamp(BlockOf(at), first, last);
        const QTextBlock shown = document()->findBlockByNumber(static_cast<int>(block));
        document()->documentLayout()->blockBoundingRect(shown);
        x = shown.layout()->lineCount() > 0
                ? static_cast<int>(shown.layout()->lineAt(0).cursorToX(static_cast<int>(at - pieces_[block].start)))
                : 0;
    }
    verticalScrollBar()->setValue(static_cast<int>(block));
    horizontalScrollBar()->setValue(x);
    if (block == last && value >= lineBar_->maximum()) horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    following_ = false;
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

} // namespace app
