// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed-character filtering. A field's key handler sees each typed
// character before the field changes, and may refuse it (set it to 0) or
// replace it; a character the handler leaves as it was reaches the field as
// it was typed (a memo then keeps it if its character set has it).
//
// Backspace arrives as 8, Enter as 13, Ctrl+letter as its control code
// (Ctrl+V is 22: refusing it pastes nothing). Keys that type no character
// (Delete, arrows, Home, Shift+Insert) and the context menu's Paste never
// reach the handler. Tab moves the focus and does not reach it either. A
// character beyond the first 65,536 (a surrogate pair) is one character.
//
// The editing shortcuts are commands, not characters. Copy (Ctrl+C,
// Ctrl+Insert) and select all (Ctrl+A) change nothing and always work; no
// handler sees them. Cut (Ctrl+X, Shift+Delete) copies the selection and
// then erases it as a typed Backspace would: the handler sees that
// Backspace, and where it refuses it nothing is cut, nor copied. In a text
// area undo and redo pass the handler as Delete does. Paste stays a
// character (Ctrl+V) and a key past the handler (Shift+Insert), as above.

#include <functional>

class QKeyEvent;
class QWidget;

namespace app {

enum class EditCommand { None, Undo, Redo, Cut, Copy, Paste, SelectAll };

// The editing command a key stands for, whatever the platform's theme binds:
// its own keys and undo Ctrl+Z, Alt+Backspace; redo Ctrl+Y, Ctrl+Shift+Z;
// cut Ctrl+X, Shift+Delete; copy Ctrl+C, Ctrl+Insert; paste Ctrl+V,
// Shift+Insert; select all Ctrl+A.
EditCommand EditCommandOf(const QKeyEvent* key);

// The handler of the windows' own rules: the character as its single-byte
// code of the program's text (Windows-1251), "?" for a character the code
// page lacks. A replacement is that code's character.
using KeyPressHandler = std::function<void(char& key)>;

// The handler that sees the Unicode character itself; a replacement is a
// Unicode character too.
using CharPressHandler = std::function<void(char32_t& ch)>;

// Installs `handler` on a QLineEdit, QPlainTextEdit or QComboBox's editor.
// An error thrown by the handler is shown in the error box and the key is
// refused.
void OnKeyPress(QWidget* field, KeyPressHandler handler);
void OnCharPress(QWidget* field, CharPressHandler handler);

} // namespace app
