// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textarea/memoaccess.h"

#include "app/textarea/memo.h"
#include "app/text.h"
#include "app/widgets/access.h"
#include "engine/utf16.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace app {

namespace {

// A character, word or sentence is found within this many UTF-16 units on
// either side of the offset asked for, not in a text of megabytes.
constexpr std::size_t kAround = 4096;

using engine::utf16::IsHighSurrogate;
using engine::utf16::IsLowSurrogate;

} // namespace

// Answers a screen reader's questions about a memo from the memo's own text, and passes its edits
// back to it. Offsets come in as character counts, are turned into UTF-16 units by Unit for all
// work on the text, and go out again through Character. A question for a piece of text runs
// through At, Before or After: lines are found from the memo's display blocks, words, sentences
// and characters by a boundary finder over a window near the offset, and Told turns the range
// found into text and offsets. Nothing is kept between calls, so each answer reflects the memo as
// it is then.
class MemoAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(Memo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    // The casts matter: with several base classes each interface lies at its own address inside
    // the object, and the caller takes the untyped pointer for exactly the interface it asked for.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        // False just for the one-line memo, which has neither typed line breaks nor word wrap.
        state.multiLine = M()->style_.lineBreaks || M()->style_.wordWrap;
        if (M()->isReadOnly()) state.readOnly = true;
        else state.editable = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        // The value is the text as held, so a lone CR reads as a CR and not as the picture the
        // widget's document holds for it.
        if (kind == QAccessible::Value) return M()->TextOf(0, M()->Length());
        return QAccessibleWidget::text(kind);
    }

    // ---- The text ----

    int characterCount() const override { return Int(M()->CharacterCount()); }

    // The two offsets may come in either order: 5 and 2 give the same text as 2 and 5. In "a", a
    // surrogate pair, "b", characters 1 to 2 are units 1 to 3, so the pair comes out whole.
    QString text(int startOffset, int endOffset) const override {
        const std::size_t from = Unit(std::min(startOffset, endOffset));
        const std::size_t to = Unit(std::max(startOffset, endOffset));
        return M()->TextOf(from, to - from);
    }

    int cursorPosition() const override { return Character(M()->CaretOffset()); }
    void setCursorPosition(int position) override { M()->SetCaretOffset(Unit(position)); }

    int selectionCount() const override { return M()->textCursor().hasSelection() ? 1 : 0; }
    // Both offsets stay -1 when there is no selection or the index is not 0, as a memo has one
    // selection at most.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        if (selectionIndex != 0 || !M()->textCursor().hasSelection()) return;
        const auto [from, to] = M()->SelectedRange();
        *startOffset = Character(from);
        *endOffset = Character(to);
    }
    // With one selection at most, adding one replaces the one there is.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        // Collapses the selection onto the caret, which stays where it is.
        if (selectionIndex == 0) M()->SetCaretOffset(M()->CaretOffset());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // The start becomes the anchor and the end the caret, so a start beyond the end selects
        // backwards.
        if (selectionIndex == 0) M()->Select(Unit(startOffset), Unit(endOffset));
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return Told(At(Asked(offset), boundary), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return Told(Before(Asked(offset), boundary), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return Told(After(Asked(offset), boundary), startOffset, endOffset);
    }

    // ---- Where the characters are on the screen ----

    QRect characterRect(int offset) const override {
        const std::size_t at = Unit(offset);
        QTextCursor cursor(M()->document());
        // The widget's document differs from the text in its folds and pictures, so the text
        // offset has to be translated before a cursor can use it.
        cursor.setPosition(M()->DocPosition(at));
        QRect rect = M()->cursorRect(cursor);
        const QString shown = cursor.block().text();
        const int inBlock = cursor.positionInBlock();
        // The width is that of the character shown, such as the picture of a control code, since
        // that is what takes up the room. At the end of a block there is no character to measure,
        // and the width is 1.
        const int width = inBlock < shown.size() ? QFontMetrics(M()->font()).horizontalAdvance(shown.at(inBlock)) : 1;
        rect.setWidth(std::max(width, 1));
        // The cursor's rectangle is in viewport coordinates, while assistive technology expects
        // screen coordinates.
        return QRect(M()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = M()->viewport()->mapFromGlobal(point);
        // The widget answers with the nearest place even for a point outside it, so such points
        // are turned away first.
        if (!M()->viewport()->rect().contains(local)) return -1;
        return Character(M()->TextOffset(M()->cursorForPosition(local).position()));
    }

    // As the toolkit's own plain text area: the screen scrolls with the caret.
    void scrollToSubstring(int, int) override {}

    // The memo has one look throughout: no attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // ---- Edits by the screen reader ----

    void deleteText(int startOffset, int endOffset) override {
        M()->ReplaceForReader(Unit(startOffset), Unit(endOffset), QString());
    }
    void insertText(int offset, const QString& text) override {
        // The same offset at both ends is an empty range: nothing is removed, and the text goes in
        // at that place.
        M()->ReplaceForReader(Unit(offset), Unit(offset), text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        M()->ReplaceForReader(Unit(startOffset), Unit(endOffset), text);
    }

private:
    // A piece of the text in UTF-16 units; empty when there is none.
    struct Range {
        // The range runs from `from` up to, not including, `to`.
        std::size_t from = 0;
        std::size_t to = 0;
        // Tells an empty piece from none at all: the whole of an empty text is found at 0 to 0,
        // while a missing piece is told as -1 and -1.
        bool found = false;
    };

    // The cast holds because the constructor takes nothing but a Memo.
    Memo* M() const { return static_cast<Memo*>(widget()); }
    // The toolkit counts in int; a larger number is held at the highest int instead of turning
    // negative.
    static int Int(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT32_MAX)); }
    int Character(std::size_t unit) const { return Int(M()->CharacterOf(unit)); }
    std::size_t Unit(int character) const {
        // A negative offset counts as 0; cast as it is, it would become a huge unsigned number.
        return M()->UnitOf(static_cast<std::size_t>(std::max(character, 0)));
    }
    // The offset asked for in units; -1 stands for the end.
    std::size_t Asked(int offset) const { return offset < 0 ? M()->Length() : Unit(offset); }

    QString Told(Range range, int* startOffset, int* endOffset) const {
        *startOffset = *endOffset = -1;
        if (!range.found) return {};
        *startOffset = Character(range.from);
        *endOffset = Character(range.to);
        return M()->TextOf(range.from, range.to - range.from);
    }

    // ---- Characters, words and sentences, found near the offset ----

    struct Window {
        // Where the window starts in the text; the finder's positions count from here.
        std::size_t from;
        QString text;
    };
    // Cuts out the text around `at`: for 10,000 in a long text, units 5,904 to 14,096; for 100,
    // units 0 to 4,196. A word or sentence reaching past the window is told up to the window's
    // edge.
    Window Near(std::size_t at) const {
        const GapText& text = M()->text_;
        std::size_t from = at > kAround ? at - kAround : 0;
        std::size_t to = std::min(text.size(), at + kAround);
        // An edge that would split a surrogate pair moves outwards by one unit, so that the finder
        // and the conversion to characters meet whole pairs.
        if (from > 0 && IsLowSurrogate(text[from]) && IsHighSurrogate(text[from - 1])) --from;
        if (to < text.size() && IsLowSurrogate(text[to]) && IsHighSurrogate(text[to - 1])) ++to;
        return {from, M()->TextOf(from, to - from)};
    }

    // Lines, paragraphs and the whole text are dealt with before a Piece is looked for, so the
    // default serves single characters. These are graphemes: a letter and its combining accent are
    // one piece, though their offsets count two characters.
    static QTextBoundaryFinder::BoundaryType FinderType(QAccessible::TextBoundaryType boundary) {
        switch (boundary) {
        case QAccessible::WordBoundary: return QTextBoundaryFinder::Word;
        case QAccessible::SentenceBoundary: return QTextBoundaryFinder::Sentence;
        default: return QTextBoundaryFinder::Grapheme;
        }
    }
    // The finder also stops where a break is merely possible; the walks in Piece pass over such
    // places and halt where an item starts or ends.
    static bool Ends(const QTextBoundaryFinder& finder) {
        return finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    }

    // The piece between the boundaries around `at`, before it or after it
    // (-1, 0, +1), as the toolkit's text interfaces find them.
    Range Piece(std::size_t at, QAccessible::TextBoundaryType boundary, int which) const {
        // The finder works on the window alone, so `at` is made relative to the window here, and
        // the result is moved back into the text on return.
        const Window near = Near(at);
        const auto length = near.text.size();
        const auto position = static_cast<qsizetype>(at - near.from);
        QTextBoundaryFinder finder(FinderType(boundary), near.text);
        finder.setPosition(position);
        qsizetype start = 0;
        qsizetype end = 0;
        if (which < 0) {
            if (at == 0) return {};
            do {
                if (Ends(finder)) break;
            } while (finder.toPreviousBoundary() > 0);
            // From 8 in "Hello world" the first walk stops at 6, where the word starts, and the
            // second at 5, where the word before ends: the piece before is the space, 5 to 6.
            end = finder.position();
            while (finder.toPreviousBoundary() > 0) {
                if (Ends(finder)) break;
            }
            // A step back from the very start leaves the finder at -1, which counts as 0. Asked at
            // 3 in "Hello", both ends are 0 and the piece is empty, but found.
            start = std::max<qsizetype>(finder.position(), 0);
        } else if (which > 0) {
            if (at >= M()->Length()) return {};
            while (finder.toNextBoundary() < length) {
                if (Ends(finder)) break;
            }
            start = finder.position();
            while (finder.toNextBoundary() < length) {
                if (Ends(finder)) break;
            }
            end = finder.position();
        } else {
            if (at >= M()->Length() && boundary == QAccessible::CharBoundary) return {};
            // The offset itself is tried first, so one on a boundary starts its piece there. In
            // "Hello world", 2 gives 0 to 5, and 5 gives the space, 5 to 6.
            do {
                if (Ends(finder)) break;
            } while (finder.toPreviousBoundary() > 0);
            start = std::max<qsizetype>(finder.position(), 0);
            while (finder.toNextBoundary() < length) {
                if (Ends(finder)) break;
            }
            end = finder.position();
        }
        if (start < 0 || end < start) return {};
        return {near.from + static_cast<std::size_t>(start), near.from + static_cast<std::size_t>(end), true};
    }

    // ---- Lines ----

    // The line of the text (from after one line break through the next)
    // holding `at`, its line break included.
    Range TextLine(std::size_t at) const {
        const Memo* memo = M();
        std::size_t first = memo->blocks_.Of(at);
        while (first > 0 && !memo->blocks_[first - 1].hardBreak) --first;
        std::size_t last = memo->blocks_.Of(at);
        while (memo->blocks_.FoldAfter(last)) ++last;
        // A block's end leaves out its line break, so the two units of CR LF are added. A line of
        // 10,000 characters folded into three blocks and ended by CR LF is told as 0 to 10,002
        // from an offset in whichever block.
        const std::size_t end = memo->blocks_.End(last) + (memo->blocks_[last].hardBreak ? 2 : 0);
        return {memo->blocks_[first].start, std::min(end, memo->Length()), true};
    }

    // The display block `block` laid out, and the line of it at `inBlock`.
    QTextLine LaidOutLine(std::size_t block, int inBlock) const {
        const QTextBlock shown = M()->document()->findBlockByNumber(static_cast<int>(block));
        if (!shown.isValid()) return {};
        // Called for its effect, not its result: the plain text layout lays a block out when first
        // asked for its size, and a block not laid out has no lines to find.
        M()->document()->documentLayout()->blockBoundingRect(shown);
        return shown.layout()->lineForTextPosition(inBlock);
    }

    // The line of the screen holding `at`: a wrapped piece of a text line,
    // or the text line where nothing wraps; a fold never ends it.
    Range ScreenLine(std::size_t at) const {
        const Memo* memo = M();
        if (!memo->style_.wordWrap) return TextLine(at);
        const std::size_t block = memo->blocks_.Of(at);
        // An offset inside the line break lies past the block's characters, and is taken as the
        // block's end.
        const auto inBlock = static_cast<int>(std::min(at - memo->blocks_[block].start, memo->blocks_.Length(block)));
        QTextLine line = LaidOutLine(block, inBlock);
        if (!line.isValid()) return TextLine(at);
        std::size_t first = block;
        std::size_t from = memo->blocks_[block].start + static_cast<std::size_t>(line.textStart());
        // Back across folds while the line starts its block.
        for (QTextLine at0 = line; at0.lineNumber() == 0 && first > 0 && memo->blocks_.FoldAfter(first - 1);) {
            --first;
            // Position at the block's length finds its last line, the one that runs on across the
            // fold. If that is also its first line, the walk goes on to the block before.
            at0 = LaidOutLine(first, static_cast<int>(memo->blocks_.Length(first)));
            if (!at0.isValid()) break;
            from = memo->blocks_[first].start + static_cast<std::size_t>(at0.textStart());
        }
        std::size_t last = block;
        std::size_t to = memo->blocks_[block].start + static_cast<std::size_t>(line.textStart() + line.textLength());
        // On across folds while the line ends its block.
        const auto endsBlock = [&](const QTextLine& l, std::size_t b) {
            return static_cast<std::size_t>(l.textStart() + l.textLength()) >= memo->blocks_.Length(b);
        };
        for (QTextLine end = line; endsBlock(end, last) && memo->blocks_.FoldAfter(last);) {
            ++last;
            end = LaidOutLine(last, 0);
            if (!end.isValid()) break;
            to = memo->blocks_[last].start + static_cast<std::size_t>(end.textStart() + end.textLength());
        }
        // The last wrapped piece of a text line takes the CR LF with it, as TextLine does, so that
        // no unit falls between two lines.
        if (to >= memo->blocks_.End(last) && memo->blocks_[last].hardBreak) to = memo->blocks_.End(last) + 2;
        return {from, std::min(to, memo->Length()), true};
    }

    Range LineOf(std::size_t at, QAccessible::TextBoundaryType boundary) const {
        return boundary == QAccessible::LineBoundary ? ScreenLine(at) : TextLine(at);
    }

    // ---- Pieces by boundary ----

    static bool ByLine(QAccessible::TextBoundaryType boundary) {
        return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    }

    Range At(std::size_t at, QAccessible::TextBoundaryType boundary) const {
        if (boundary == QAccessible::NoBoundary) return {0, M()->Length(), true};
        if (ByLine(boundary)) return LineOf(at, boundary);
        return Piece(at, boundary, 0);
    }

    Range Before(std::size_t at, QAccessible::TextBoundaryType boundary) const {
        if (boundary == QAccessible::NoBoundary) return {};
        if (ByLine(boundary)) {
            const Range line = LineOf(at, boundary);
            if (line.from == 0) return {};
            // The unit just before a line belongs to the line before it. In "ab", CR LF, "cd", the
            // line at 5 starts at 4, and unit 3, the LF, leads to 0 to 4.
            return LineOf(line.from - 1, boundary);
        }
        return Piece(at, boundary, -1);
    }

    Range After(std::size_t at, QAccessible::TextBoundaryType boundary) const {
        if (boundary == QAccessible::NoBoundary) return {};
        if (ByLine(boundary)) {
            const Range line = LineOf(at, boundary);
            // Nothing follows the line that ends the text. The second test makes sure that the
            // next line starts beyond the offset asked for.
            if (line.to >= M()->Length() || line.to <= at) return {};
            return LineOf(line.to, boundary);
        }
        return Piece(at, boundary, +1);
    }
};

namespace {

QAccessibleInterface* MemoFactory(const QString& className, QObject* object) {
    // The toolkit asks with the name of the object's class and then of its base classes; null lets
    // it go on to other factories.
    if (className != QLatin1String(Memo::staticMetaObject.className())) return nullptr;
    if (auto* memo = qobject_cast<Memo*>(object)) return new MemoAccessible(memo);
    return nullptr;
}

} // namespace

void InstallMemoAccessible(Memo* memo) {
    // A static is set up once, so the factory is installed with the first memo and not again for
    // each later one.
    static const bool installed = [] {
        QAccessible::installFactory(&MemoFactory);
        return true;
    }();
    (void)installed;
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(memo);
    // The toolkit keeps the interface it made for an object. One of another kind is dropped, so
    // that the next question goes to the factory and gets a MemoAccessible.
    if (known && !dynamic_cast<MemoAccessible*>(known)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void AnnounceShortResult(Memo* memo) {
    constexpr std::size_t kReadable = 200;
    // The length is checked before the text is converted, so a long result costs nothing. 200
    // units are still announced, 201 are not.
    if (memo->Length() <= kReadable) AnnounceResult(memo, FromChars(memo->Chars()));
}

} // namespace app
