// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors that end an event handler. A handler simply throws; the boundary
// around every handler catches the error and shows it in the error box, and
// the program goes on waiting for events.

#include <QString>

#include <cstddef>
#include <exception>
#include <utility>

namespace app {

// A failure of the program's own, with the text its error box shows
// ("Cannot open file img\1_1.bmp", "Bitmap image is not valid").
class Error : public std::exception {
public:
    explicit Error(QString text) : text_(std::move(text)) {}
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return "app::Error"; }

private:
    QString text_;
};

// Throws Error("Text exceeds memo capacity") when a text of `length`
// characters is longer than `capacity`: the one refusal of a text too long
// for a text area, whoever finds it (reading a file, converting, setting).
void CheckCapacity(std::size_t length, std::size_t capacity);

// Shows the exception being handled in the error box.
void ShowCurrentError() noexcept;

// Runs a handler's body; an error it throws is shown in the error box.
template <class Body>
void Guard(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        ShowCurrentError();
    }
}

// A slot that runs a member handler inside the boundary, for connect().
template <class Form, class... Args>
auto Handler(Form* form, void (Form::*method)(Args...)) {
    return [form, method](Args... args) { Guard([&] { (form->*method)(args...); }); };
}

} // namespace app
