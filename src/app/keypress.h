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

#include <functional>

class QWidget;

namespace app {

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
