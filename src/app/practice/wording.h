// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces of the wording of tasks, for every kind's row: numbers with their
// bases in the pages' markup, counted nouns, names of number systems.

#include <QString>

namespace app::practice {

// A number with its base in the markup: "101101_{2}".
QString Based(const QString& digits, int base);

// "1 цифру", "2 цифры", "5 цифр": a number and the noun after it.
QString Counted(int n, const QString& one, const QString& few, const QString& many);

// "двоичную", "восьмеричную", "5-ичную": the system as "в ... систему".
QString SystemName(int base);

// A character in the quotes the program shows it in: «Ж».
QString CharacterShown(char16_t ch);

// A character as a task names it: with its alphabet when it has a
// look-alike («русская буква «Н»», «латинская буква «H»», «цифра «0»»),
// otherwise in quotes alone.
QString CharacterNamed(char16_t ch);
// The alphabet of a character as a verdict names it: "латинская буква";
// and after «у»: "латинской буквы".
QString AlphabetName(char16_t ch);
QString AlphabetGenitive(char16_t ch);

// "8 бит", "2 байта".
QString Bits(int n);
QString Octets(int n);

} // namespace app::practice
