// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A field for a number of a base from 2 to 16. Typed keys and pasted text
// follow the same rule: the digits of the base (the Russian layout's А, В,
// С and Е typed for hexadecimal digits become A, B, C and E, small letters
// capitals), at most one comma where fractions are allowed (a point counts
// as one), a limit of digits each side; spaces between groups of a pasted
// number are dropped. What the rule refuses leaves the field as it was and
// is told in Russian to the window's own handler.

#include "engine/numeral.h"

#include <QString>

#include <cstddef>
#include <functional>

class QAbstractButton;
class QLineEdit;

namespace app {

struct NumberFieldRule {
    std::function<int()> base;      // the base the field is read in, asked at each key
    bool fraction = true;           // a comma allowed
    std::function<std::size_t()> maxDigits; // each side of the comma
    std::function<void(const QString& message)> refused;
    QAbstractButton* enter = nullptr; // pressed by Enter in the field
};

void MakeNumberField(QLineEdit* field, NumberFieldRule rule);

// "0 и 1", "от 0 до 7", "от 0 до 9 и от A до F".
QString DigitsOfBaseText(int base);

// Why the rule refused: «2» — не цифра системы с основанием 2 ...
QString TypingMessage(const engine::TypingProblem& problem, int base, std::size_t maxDigits);

// What a number that cannot be read lacks: empty, a comma without digits
// on one side; for a NumeralFormError or NotADigitOfBaseError of `text`.
QString NumberFormMessage(const engine::NumeralFormError& error);

} // namespace app
