#pragma once
// Typed-character filtering. A field's key handler sees each typed
// character, as a single-byte code of the program's text, before the field
// changes, and may refuse it (set it to 0) or replace it.
//
// Backspace arrives as 8, Enter as 13, Ctrl+letter as its control code
// (Ctrl+V is 22: refusing it pastes nothing). Keys that type no character
// (Delete, arrows, Home, Shift+Insert) and the context menu's Paste never
// reach the handler. Tab moves the focus and does not reach it either.

#include <functional>

class QWidget;

namespace app {

using KeyPressHandler = std::function<void(char& key)>;

// Installs `handler` on a QLineEdit, QPlainTextEdit or QComboBox's editor.
// An error thrown by the handler is shown in the error box and the key is
// refused.
void OnKeyPress(QWidget* field, KeyPressHandler handler);

} // namespace app
