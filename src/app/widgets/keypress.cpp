// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/keypress.h"

#include "app/widgets/errors.h"
#include "engine/cp1251.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace app {

// Puts a handler between the keyboard and a text field. A filter on the field first sorts out the
// editing shortcuts with EditCommandOf, then runs the handler over every character of a key press
// or an input method's commit. Text left unchanged goes on in its original event; changed text is
// sent to the field in a new event while the original is stopped, with a flag that keeps the
// filter from handling its own event again. OnKeyPress is a layer over OnCharPress that translates
// between Unicode and single-byte codes.
EditCommand EditCommandOf(const QKeyEvent* key) {
    const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key()));
    const auto is = [&](QKeySequence::StandardKey standard, std::initializer_list<QKeyCombination> ours) {
        if (key->matches(standard)) return true;
        return std::find(ours.begin(), ours.end(), pressed) != ours.end();
    };
    // Redo first: the theme of one desktop may bind Ctrl+Shift+Z to nothing
    // else, of another Alt+Shift+Backspace.
    if (is(QKeySequence::Redo, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z})) return EditCommand::Redo;
    if (is(QKeySequence::Undo, {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace})) return EditCommand::Undo;
    if (is(QKeySequence::Cut, {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete})) return EditCommand::Cut;
    if (is(QKeySequence::Copy, {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert})) return EditCommand::Copy;
    if (is(QKeySequence::Paste, {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert})) return EditCommand::Paste;
    if (is(QKeySequence::SelectAll, {Qt::CTRL | Qt::Key_A})) return EditCommand::SelectAll;
    return EditCommand::None;
}

namespace {

// A child of the field it watches, so it is deleted with the field, and the handler with it.
// Whatever the handler captures has to live as long as the field.
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QWidget* field, CharPressHandler handler) : QObject(field), handler_(std::move(handler)) {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // An event this filter is sending itself goes straight to the field; otherwise the handler
        // would be run again on its own replacement.
        if (reinjecting_) return false;
        if (event->type() == QEvent::KeyPress) return FilterKey(watched, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::InputMethod) return FilterInput(watched, static_cast<QInputMethodEvent*>(event));
        return false;
    }

private:
    // Delete, Tab and Backtab are named because they can carry a control character as text, so the
    // empty-text test would not catch them.
    static bool TypesNoCharacter(const QKeyEvent* key) {
        switch (key->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return key->text().isEmpty();
        }
    }

    // Runs the handler over each character; returns what the field receives.
    QString Filter(const QString& typed) {
        QString passed;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            char32_t ch = typed[i].unicode();
            // Joins a surrogate pair into one call of the handler: D83D DE00 becomes 1F600. A
            // surrogate without its partner is passed as it stands.
            if (typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
                ch = QChar::surrogateToUcs4(typed[i], typed[i + 1]);
                ++i;
            }
            try {
                handler_(ch);
            } catch (...) {
                // Must be called inside the catch block, since it rethrows the current exception
                // to describe it. The failed character is dropped and the rest of the text is
                // still filtered.
                ShowCurrentError();
                continue;
            }
            // Zero is the handler's refusal, and values above 10FFFF are not Unicode characters;
            // both are left out of the result.
            if (ch == 0 || ch > 0x10FFFF) continue;
            if (QChar::requiresSurrogates(ch)) {
                passed += QChar(QChar::highSurrogate(ch));
                passed += QChar(QChar::lowSurrogate(ch));
            } else {
                passed += QChar(static_cast<char16_t>(ch));
            }
        }
        return passed;
    }

    // What the key filter does with an editing shortcut.
    enum class Route { Typed, Done, PastTheHandler };

    // The editing shortcuts of a field or a text area.
    Route Command(QObject* watched, QKeyEvent* key) {
        auto* line = qobject_cast<QLineEdit*>(watched);
        auto* text = qobject_cast<QPlainTextEdit*>(watched);
        if (!line && !text) return Route::Typed;
        switch (EditCommandOf(key)) {
        case EditCommand::Copy:
            if (line) line->copy();
            else text->copy();
            return Route::Done;
        case EditCommand::SelectAll:
            if (line) line->selectAll();
            else text->selectAll();
            return Route::Done;
        case EditCommand::Cut: {
            const bool selected = line ? line->hasSelectedText() : text->textCursor().hasSelection();
            const bool readOnly = line ? line->isReadOnly() : text->isReadOnly();
            // With no selection or a read-only field nothing happens, but the key still counts as
            // done, so the handler does not see Ctrl+X as a character.
            if (selected && !readOnly) Cut(watched, line, text, key);
            return Route::Done;
        }
        case EditCommand::Paste:
            // Ctrl+V is typed as its character; Shift+Insert pastes past the
            // handler.
            if (key->key() != Qt::Key_Insert) return Route::Typed;
            if (line) line->paste();
            else if (!text->isReadOnly()) text->paste();
            return Route::Done;
        case EditCommand::Undo:
        case EditCommand::Redo:
            // A text area's own history; a field's undo is typed as before.
            return text ? Route::PastTheHandler : Route::Typed;
        case EditCommand::None: return Route::Typed;
        }
        return Route::Typed;
    }

    // Copies the selection, then erases it by the Backspace the handler lets
    // through (or types what the handler put in its place).
    void Cut(QObject* watched, QLineEdit* line, QPlainTextEdit* text, const QKeyEvent* key) {
        const QString erase(QChar(8));
        // The handler is asked before the clipboard is touched, so a refused cut leaves its
        // contents alone. The copy then has to precede the erasing, which removes the selection.
        const QString passed = Filter(erase);
        if (passed.isEmpty()) return;
        if (line) line->copy();
        else text->copy();
        // The event has no modifiers, because the Ctrl or Shift of the cut key would change what
        // Backspace does. If the handler turned 8 into '*', the asterisk is typed over the
        // selection instead.
        QKeyEvent typed(QEvent::KeyPress, passed == erase ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier, passed,
                        key->isAutoRepeat());
        reinjecting_ = true;
        QCoreApplication::sendEvent(watched, &typed);
        reinjecting_ = false;
    }

    bool FilterKey(QObject* watched, QKeyEvent* key) {
        switch (Command(watched, key)) {
        case Route::Done: return true;
        case Route::PastTheHandler: return false;
        case Route::Typed: break;
        }
        if (TypesNoCharacter(key)) return false;
        const QString typed = key->text();
        const QString passed = Filter(typed);
        if (passed == typed) return false;
        if (passed.isEmpty()) return true;
        // The handler changed the character: the field receives the new one.
        QKeyEvent replaced(key->type(), key->key(), key->modifiers(), passed, key->isAutoRepeat(),
                           static_cast<quint16>(key->count()));
        reinjecting_ = true;
        // sendEvent delivers before it returns, so the flag covers just this event. A posted event
        // would arrive after the flag was cleared.
        QCoreApplication::sendEvent(watched, &replaced);
        reinjecting_ = false;
        return true;
    }

    bool FilterInput(QObject* watched, QInputMethodEvent* input) {
        const QString typed = input->commitString();
        // Text still being composed has no commit string and passes unfiltered.
        if (typed.isEmpty()) return false;
        const QString passed = Filter(typed);
        if (passed == typed) return false;
        // Sent even when every character was refused, unlike a key press: the event also carries
        // the composition state and the range to replace.
        QInputMethodEvent replaced(input->preeditString(), input->attributes());
        replaced.setCommitString(passed, input->replacementStart(), input->replacementLength());
        reinjecting_ = true;
        QCoreApplication::sendEvent(watched, &replaced);
        reinjecting_ = false;
        return true;
    }

    CharPressHandler handler_;
    bool reinjecting_ = false;
};

} // namespace

void OnCharPress(QWidget* field, CharPressHandler handler) { new KeyPressFilter(field, std::move(handler)); }

void OnKeyPress(QWidget* field, KeyPressHandler handler) {
    OnCharPress(field, [handler = std::move(handler)](char32_t& ch) {
        const int code = ch <= 0xFFFF ? engine::cp1251::FromUnicode(static_cast<char16_t>(ch)) : -1;
        // A character outside the code page is shown to the handler as '?'. If the handler leaves
        // that alone, the original character is kept, not a question mark.
        char key = static_cast<char>(code < 0 ? '?' : code);
        const char before = key;
        handler(key);
        // Where char is signed, codes from 128 up are negative: 0xDF is -33, and the cast restores
        // 223 for the conversion back to Unicode.
        if (key != before) ch = key == 0 ? 0 : engine::cp1251::ToUnicode(static_cast<unsigned char>(key));
    });
}

} // namespace app
