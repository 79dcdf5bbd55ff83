// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/numberfield.h"

#include "app/text.h"
#include "app/widgets/controls.h"
#include "app/widgets/keypress.h"
#include "engine/keys.h"

#include <QLineEdit>

#include <memory>
#include <string>

namespace app {

// Guards a line edit so that it holds only a number its rule allows, and words the refusals in
// Russian. MakeNumberField sets two guards: the key handler judges the text as it would become,
// and the textChanged slot judges it after a change of whatever origin, so a typed key that passes
// the first meets the second too. Both share one rule and ask it for the base and the digit limit
// each time, so a changed base counts from the next edit. The slot also keeps the last text it let
// stand, to put back when a change is refused.
QString DigitsOfBaseText(int base) {
    if (base == 2) return QStringLiteral("0 и 1");
    if (base <= 10) return QStringLiteral("от 0 до %1").arg(base - 1);
    if (base == 11) return QStringLiteral("от 0 до 9 и A");
    // The letter for the digit base - 1: base 16 gives 'A' + 5, which is F. Base 11 is handled
    // above because its range would run from A to A.
    return QStringLiteral("от 0 до 9 и от A до %1").arg(QChar(u'A' + (base - 11)));
}

QString TypingMessage(const engine::TypingProblem& problem, int base, std::size_t maxDigits) {
    using Kind = engine::TypingProblem::Kind;
    switch (problem.kind) {
    case Kind::None: return {};
    case Kind::NotADigit: {
        // The problem carries one byte of the program's text, not a terminated string, hence the
        // view of length one.
        const QString ch = FromBytes(std::string_view(&problem.character, 1));
        return QStringLiteral("«%1» — не цифра системы счисления с основанием %2. Её цифры: %3.")
            .arg(ch, QString::number(base), DigitsOfBaseText(base));
    }
    case Kind::SecondComma: return QStringLiteral("В числе может быть только одна запятая.");
    case Kind::NoFraction: return QStringLiteral("Здесь нужны целые числа, без запятой.");
    case Kind::TooManyDigits:
        return QStringLiteral("Не больше %1 %2 до запятой и столько же после неё.")
            .arg(maxDigits)
            .arg(Plural(maxDigits, QStringLiteral("цифры"), QStringLiteral("цифр"), QStringLiteral("цифр")));
    }
    return {};
}

QString NumberFormMessage(const engine::NumeralFormError& error) {
    using Problem = engine::NumeralFormError::Problem;
    switch (error.problem) {
    case Problem::Empty: return QStringLiteral("Сначала введите число.");
    case Problem::NoWholeDigits: return QStringLiteral("Перед запятой нужна хотя бы одна цифра (например, 0,1).");
    case Problem::NoFractionDigits: return QStringLiteral("После запятой нужна хотя бы одна цифра.");
    case Problem::SecondComma: return QStringLiteral("В числе может быть только одна запятая.");
    case Problem::FractionNotAllowed: return QStringLiteral("Здесь нужны целые числа, без запятой.");
    }
    return {};
}

// The rule's base and maxDigits must be set, since they are called without a test; refused and
// enter may be left empty. The rule lives in a shared pointer because both guards outlive this
// call. The text already in the field is taken as accepted without being checked.
void MakeNumberField(QLineEdit* field, NumberFieldRule rule) {
    auto shared = std::make_shared<NumberFieldRule>(std::move(rule));
    auto accepted = std::make_shared<QString>(field->text());

    // A typed key, before the field changes: refused, or replaced by the
    // digit it stands for.
    auto handler = [field, shared](char& key) {
        if (static_cast<unsigned char>(key) < 32) return; // Backspace, Enter, Ctrl+V: the guard below sees a paste
        const std::string typed = engine::NormaliseTyped(std::string(1, key));
        // A key that normalises to nothing is dropped silently, without calling refused.
        if (typed.empty()) {
            key = 0;
            return;
        }
        std::string text = ToBytes(field->text());
        const int at = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        const int length = field->hasSelectedText() ? static_cast<int>(field->selectedText().size()) : 0;
        // Builds the text as the key would leave it, a selection being replaced: with the middle
        // digit of "101" selected, typing 1 gives "111". The field's character positions serve as
        // byte offsets because the program's text has one byte per character.
        text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(length), typed);
        const int base = shared->base();
        const engine::TypingProblem problem =
            engine::CheckTyped(engine::NormaliseTyped(text), base, shared->fraction, shared->maxDigits());
        // A digit of another base typed before the base was changed is told
        // when the number is read; a good key next to it still goes in.
        const bool elsewhere = problem.kind == engine::TypingProblem::Kind::NotADigit &&
                               (problem.position < static_cast<std::size_t>(at) ||
                                problem.position >= static_cast<std::size_t>(at) + typed.size()) &&
                               engine::CheckTyped(typed, base, true, typed.size()).kind == engine::TypingProblem::Kind::None;
        if (problem.kind != engine::TypingProblem::Kind::None && !elsewhere) {
            key = 0;
            if (shared->refused) shared->refused(TypingMessage(problem, base, shared->maxDigits()));
            return;
        }
        key = typed[0];
    };
    if (shared->enter) OnKeyPressWithEnter(field, shared->enter, handler);
    else OnKeyPress(field, handler);

    // Whatever else changed the text (a paste, a drop, an undo): normalised,
    // or put back as it was.
    QObject::connect(field, &QLineEdit::textChanged, field, [field, shared, accepted](const QString& now) {
        const std::string normalised = engine::NormaliseTyped(ToBytes(now));
        const int base = shared->base();
        const engine::TypingProblem problem =
            engine::CheckTyped(normalised, base, shared->fraction, shared->maxDigits());
        // A text that was no number of the base already (its base was
        // changed under it) is left to the reading of the number.
        const bool shortened =
            engine::CheckTyped(engine::NormaliseTyped(ToBytes(*accepted)), base, shared->fraction, shared->maxDigits()).kind !=
                engine::TypingProblem::Kind::None;
        // If "72" was accepted in base 8 and the base is now 2, deleting the 2 leaves "7". Both
        // texts fail, so the deletion stands; putting "72" back would keep the user from clearing
        // the field digit by digit.
        if (problem.kind != engine::TypingProblem::Kind::None && !shortened) {
            const QString message = TypingMessage(problem, base, shared->maxDigits());
            // A copy, because setText() emits textChanged and runs this slot again, which may
            // assign to *accepted meanwhile. The refusal is told only after the old text is back.
            const QString back = *accepted;
            field->setText(back);
            if (shared->refused) shared->refused(message);
            return;
        }
        const QString shown = FromBytes(normalised);
        if (shown != now) {
            // setText() moves the cursor to the end, so its place is kept, cut to the new length:
            // "1 000" with the cursor at 5 becomes "1000" with it at 4.
            const int caret = std::min(static_cast<int>(shown.size()), field->cursorPosition());
            field->setText(shown);
            field->setCursorPosition(caret);
            // Nothing is recorded here: the setText() above has already run this slot for the
            // normalised text, and that inner run does it.
            return;
        }
        *accepted = now;
    });
}

} // namespace app
