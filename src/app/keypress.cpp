/*
 * Puts a handler between the keyboard and a field. An event filter on the field takes the text of
 * key presses and input method commits, runs the handler over it character by character, and then
 * lets the event through, swallows it, or sends a changed copy instead. The single-byte variant is
 * the Unicode one with a conversion to and from Windows-1251 around its handler.
 */
#include "app/keypress.h"

#include "app/errors.h"
#include "engine/cp1251.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace app {

namespace {

class KeyPressFilter : public QObject {
public:
    // The field becomes the filter's parent, so the filter lives exactly as long as the field.
    KeyPressFilter(QWidget* field, CharPressHandler handler) : QObject(field), handler_(std::move(handler)) {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The replacement event passes through this same filter; without the flag the handler
        // would be run again on its own output.
        if (reinjecting_) return false;
        if (event->type() == QEvent::KeyPress) return FilterKey(watched, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::InputMethod) return FilterInput(watched, static_cast<QInputMethodEvent*>(event));
        return false;
    }

private:
    static bool TypesNoCharacter(const QKeyEvent* key) {
        // Delete and Tab may carry a control character as their text, so they are named here
        // rather than left to the empty-text test.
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
            if (typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
                ch = QChar::surrogateToUcs4(typed[i], typed[i + 1]);
                ++i;
            }
            try {
                handler_(ch);
            } catch (...) {
                // The error is shown here, inside the catch, because an exception must not escape
                // through Qt's event delivery.
                ShowCurrentError();
                continue;
            }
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

    bool FilterKey(QObject* watched, QKeyEvent* key) {
        if (TypesNoCharacter(key)) return false;
        const QString typed = key->text();
        const QString passed = Filter(typed);
        if (passed == typed) return false;
        if (passed.isEmpty()) return true;
        // The handler changed the character: the field receives the new one.
        QKeyEvent replaced(key->type(), key->key(), key->modifiers(), passed, key->isAutoRepeat(),
                           static_cast<quint16>(key->count()));
        reinjecting_ = true;
        QCoreApplication::sendEvent(watched, &replaced);
        reinjecting_ = false;
        return true;
    }

    bool FilterInput(QObject* watched, QInputMethodEvent* input) {
        const QString typed = input->commitString();
        if (typed.isEmpty()) return false;
        const QString passed = Filter(typed);
        if (passed == typed) return false;
        // Sent even when every character was refused, so that the composition text and replacement
        // range still reach the field.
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
        char key = static_cast<char>(code < 0 ? '?' : code);
        const char before = key;
        handler(key);
        // Only a changed code is written back. For "é", which the code page lacks, the handler
        // sees "?"; if it leaves that alone, "é" itself reaches the field.
        if (key != before) ch = key == 0 ? 0 : engine::cp1251::ToUnicode(static_cast<unsigned char>(key));
    });
}

} // namespace app
