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

// "8 бит", "2 байта".
QString Bits(int n);
QString Octets(int n);

} // namespace app::practice
