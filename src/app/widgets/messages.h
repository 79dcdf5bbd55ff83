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

// A modal question with the buttons "Да" and "Нет"; `yesByDefault` says
// which Enter presses (the one that keeps a student's work). Escape is
// "Нет". True for "Да".
bool AskQuestion(const QString& text, bool yesByDefault);

// The text an error box shows for an error's text.
QString ErrorBoxText(const QString& text);

// Where boxes go instead of the screen; nullptr restores the real boxes.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Message(const QString& text) = 0;
    virtual void Error(const QString& boxText) = 0;
    // A question's answer; a sink that does not answer questions says "Нет".
    virtual bool Question(const QString& text, bool yesByDefault) {
        (void)text;
        (void)yesByDefault;
        return false;
    }
};
void SetMessageSink(MessageSink* sink);

} // namespace app
