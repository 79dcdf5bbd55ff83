// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text area of the text windows. Its text is Unicode characters in
// UTF-16 (a character beyond the first 65,536 is a surrogate pair, and
// offsets count UTF-16 units, as in QString), held exactly: each line break
// is CR LF, and every other character (a lone CR, a lone LF, a tab, the
// control codes) is kept as it is. The widget shows that text; where it
// cannot show a character as it is, it shows a visible stand-in (a lone CR as
// ␍, a lone LF as ␊, control codes as their control pictures), and a very
// long line is shown folded into display blocks of a few thousand
// characters, because the widget's cost per keystroke grows with the length
// of the block being edited. Folds are never part of the text: copying, the
// conversions and saving see the text only, and the caret, Backspace and
// Delete cross a fold as any other boundary between two characters.
//
// A memo without line breaks typed and without word wrap is a one-line
// memo: it shows its whole text as one line, a line break in it (pasted, or
// set) as the pictures of its two characters, ␍␊, though the line is folded
// on the screen; the view shows the piece of the line that holds the caret
// and nothing of another, and its horizontal scroll bar spans the whole
// line, folds and all, and shows the piece of it that holds the place
// chosen.
//
// A screen reader reads the same text: the memo's accessible text counts
// characters (a surrogate pair is one), folds unseen, every character as it
// is held (CR LF a line break, a lone CR or LF and the control codes as the
// characters they are), and each change is told with the piece that changed.
//
// Typed keys pass the key filter (app::OnKeyPress, app::OnCharPress) first,
// as in edit fields; what reaches the memo is then typed into its text, and
// the memo's character set decides what it keeps: a character outside it
// becomes "?". Pasting and dropping bypass the key handler, not the set.

#include "app/textarea/blocks.h"
#include "app/textarea/gaptext.h"
#include "app/textarea/history.h"
#include "app/textarea/shown.h"

#include <QPlainTextEdit>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QMimeData;
class QScrollBar;

namespace app {

struct MemoStyle {
    bool lineBreaks = true;        // a typed Enter inserts CR LF; false: Enter inserts nothing
    bool wordWrap = true;
    bool horizontalScrollBar = false;
    bool verticalScrollBar = false;
    // font and colour are set by the window with setFont / app::SetFontColor
};

// Most characters (UTF-16 units) a memo holds; a larger text is refused. It
// holds the code text of an 8 MB text of three-digit codes with room to spare.
inline constexpr std::size_t kMemoCapacity = std::size_t{64} * 1024 * 1024;

// Throws app::Error("Text exceeds memo capacity") when a text of `length`
// characters would not fit into a memo.
void CheckMemoCapacity(std::size_t length);

class Memo : public QPlainTextEdit {
    Q_OBJECT
    friend class MemoAccessible;

public:
    Memo(QWidget* parent, const char* name, QRect geometry, const MemoStyle& style);

    // The memo's text, line breaks CR LF; the reference holds until the text
    // next changes.
    const std::u16string& Chars() const { return text_.Whole(); }
    std::u16string Text() const { return text_.Whole(); }
    std::size_t Length() const { return text_.size(); }

    // Shows the text up to the first NUL, the caret at its start; the undo
    // history starts anew. Every character is held as it is, whatever the
    // character set. A text longer than kMemoCapacity throws
    // app::Error("Text exceeds memo capacity") and the memo keeps its text.
    void SetText(std::u16string_view chars);
    // The same, taking over the characters instead of copying them: a text
    // of tens of megabytes is not held twice.
    void SetText(std::u16string&& chars);
    void SetText(const char16_t* chars) { SetText(std::u16string_view(chars)); }
    void Clear();

    // What typing, pasting and dropping keep from now on; the text held
    // stays as it is.
    void SetCharacterSet(CharacterSet set) { kept_ = CharacterFilter(set); }

    // Marks every character `marked` says yes to where it shows, underlined
    // in red, its tool tip what `name` says of it; nullptr marks none. Only
    // the characters on the screen are looked at, as they are drawn, so the
    // marks cost a long text nothing.
    void SetMarked(CharacterSet marked, std::function<QString(char32_t)> name = {});
    // Whether the first NUL of a text set into the memo ends it (as by
    // default), or is a character like the other control codes, shown as
    // its picture.
    void SetNulEndsText(bool ends) { nulEndsText_ = ends; }

    // The caret and the other end of the selection, as offsets into the text.
    std::size_t CaretOffset() const;
    std::size_t AnchorOffset() const;
    void Select(std::size_t anchor, std::size_t caret);
    void SetCaretOffset(std::size_t at) { Select(at, at); }

    // Text offsets at which a long line is folded on the screen.
    std::vector<std::size_t> Folds() const { return blocks_.Folds(); }

    // The editing commands of the keyboard and the context menu.
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    void Undo();
    void Redo();
    void CutSelection();
    void PasteClipboard();
    void DeleteSelection();
    // Types `text` over the selection as the keyboard does: the character
    // set applied, one step of the history, the caret after it.
    void TypeText(const QString& text);

signals:
    // The text changed, by the user or by the program.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Where a block, a text offset and a place of the widget's document
    // meet; `hint` is a block to try first.
    int BlockPosition(std::size_t block) const;
    int DocPosition(std::size_t at, int hint = -1) const;
    std::size_t TextOffset(int position) const;
    std::pair<std::size_t, std::size_t> SelectedRange() const;
    void PlaceCursor(std::size_t anchor, std::size_t caret, int hint = -1);

    // Replaces text [from, to) with `chars` and shows the change; returns
    // the block that holds the end of the new characters.
    // `hint` is the block the caret is in, for an offset at a fold.
    int Replace(std::size_t from, std::size_t to, std::u16string_view chars, std::optional<EditKind> record,
                bool withPrevious = false, int hint = -1);
    // Shows the whole blocks first..last anew after text [from, to) became
    // `chars`: folded afresh, a CR and an LF that met joined into a line break.
    // A change of the text (not one shown anew) is told with `removedHead`.
    int ReplaceBlocks(std::size_t first, std::size_t last, std::size_t from, std::size_t to,
                      std::u16string_view chars, const QString* removedHead = nullptr);
    // Types `chars` over the selection, the caret after them.
    void ReplaceSelection(std::u16string_view chars, EditKind kind);
    void EraseRange(std::size_t from, std::size_t to, EditKind kind);
    // An edit a screen reader asks for: text [from, to) becomes `text`, as a
    // paste would make it.
    void ReplaceForReader(std::size_t from, std::size_t to, const QString& text);
    void ApplyFromHistory(bool undo);

    // A change the widget made to its document on its own (an edit path
    // the memo does not type itself): the text follows it.
    void DocumentChanged(int position, int removed, int added);
    void Resync();
    void NeedsRendering(std::size_t from, std::size_t to);
    void RenderPending();

    // Text [from, to) becomes `chars`, and the pairs, when known, follow:
    // every change of the text but a text set anew goes through here.
    void ChangeText(std::size_t from, std::size_t to, std::u16string_view chars);
    // Offsets in characters, as a screen reader counts them, and in UTF-16
    // units. The pairs are found at the first question after a text is set,
    // and followed through each change from then on.
    std::size_t CharacterOf(std::size_t unit) const;
    std::size_t UnitOf(std::size_t character) const;
    std::size_t CharacterCount() const { return text_.size() - Pairs().size(); }
    const std::vector<std::size_t>& Pairs() const;
    // Tells a screen reader that the text at `from` changed: `removedHead`
    // is the start of what went, the text now holds `added` units there.
    void TellChanged(std::size_t from, const QString& removedHead, std::size_t added);
    // The start of text [from, from + count) as a change is told with it.
    QString HeadOf(std::size_t from, std::size_t count) const;
    // Text [from, from + count) as the toolkit's string, copied once.
    QString TextOf(std::size_t from, std::size_t count) const;

    std::u16string CharsOf(const QMimeData* source) const;
    bool Fits(std::size_t removed, std::size_t added) const;
    void UpdateTabStops();

    // The one-line memo: the view one line high, and the line's own bar.
    bool OneLine() const { return !style_.lineBreaks && !style_.wordWrap; }
    void LayOutOneLine();
    // Home, End, the lines and pages up and down as keys of one line of
    // text, folds unseen; whether the key was one of them.
    bool MoveAlongTheLine(const QKeyEvent* event);
    // The line's bar follows the view, and the view the bar.
    void FollowView();
    void FollowLineBar(int value);

    // The character held at `at` and its UTF-16 units.
    char32_t HeldAt(std::size_t at, std::size_t& units) const;
    // The text offset of the marked character drawn under `point` of the
    // viewport, if one is.
    std::optional<std::size_t> MarkedAt(QPoint point) const;

    MemoStyle style_;
    CharacterFilter kept_;
    CharacterSet marked_ = nullptr;
    std::function<QString(char32_t)> markName_;
    bool nulEndsText_ = true;
    // Mutable: reading the whole text closes the gap, which changes no character.
    mutable GapText text_;
    DisplayBlocks blocks_;
    int shownLength_ = 0; // characters of the document, block separators included
    bool rendering_ = false;
    std::optional<std::pair<std::size_t, std::size_t>> pending_;
    EditHistory history_;
    QScrollBar* lineBar_ = nullptr; // a one-line memo's bar, in characters of its line
    bool following_ = false;
    // Where each surrogate pair of the text starts, when known.
    mutable std::vector<std::size_t> pairs_;
    mutable bool pairsKnown_ = true;
};

} // namespace app
