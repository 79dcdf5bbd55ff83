// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes and error boxes. Every box of the program goes through
// here, so a test can record what would have been shown instead of
// blocking on a modal box.

#include <QString>

namespace app {

// "ZELA": the caption of every message box and error box.
QString ApplicationTitle();

// A modal box, centred on the screen, with the text, no icon and "OK".
void ShowMessage(const QString& text);

// A modal box with a stop icon and the error's text, followed by a full stop
// when the last character's code is above that of the full stop.
void ShowError(const QString& text);

// The text an error box shows for an error's text.
QString ErrorBoxText(const QString& text);

// Where boxes go instead of the screen; nullptr restores the real boxes.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Message(const QString& text) = 0;
    virtual void Error(const QString& boxText) = 0;
};
void SetMessageSink(MessageSink* sink);

} // namespace app
