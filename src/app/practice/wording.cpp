// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/wording.h"

#include "app/text.h"
#include "engine/practice.h"

namespace app::practice {

// The result is markup, not finished text: it has to pass through the pages' reader, or the braces
// would be shown.
QString Based(const QString& digits, int base) { return digits + QStringLiteral("_{%1}").arg(base); }

// The count must not be negative: the cast would turn it into a huge number, and the noun's form
// would be chosen by that. The space is an ordinary one; the answer sheet replaces it to keep the
// number and noun on one line.
QString Counted(int n, const QString& one, const QString& few, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(Plural(static_cast<unsigned long long>(n), one, few, many));
}

// The names are feminine accusative, to follow «в» and agree with «систему», so they do not fit
// other sentences.
QString SystemName(int base) {
    switch (base) {
    case 2: return QStringLiteral("двоичную");
    case 8: return QStringLiteral("восьмеричную");
    case 10: return QStringLiteral("десятичную");
    case 16: return QStringLiteral("шестнадцатеричную");
    default: return QStringLiteral("%1-ичную").arg(base);
    }
}

QString CharacterShown(char16_t ch) { return QStringLiteral("«") + QChar(ch) + QStringLiteral("»"); }

// The nominative form, which CharacterNamed puts before the quoted character. A digit is named
// without «буква».
QString AlphabetName(char16_t ch) {
    switch (engine::practice::AlphabetOf(ch)) {
    case engine::practice::Alphabet::Russian: return QStringLiteral("русская буква");
    case engine::practice::Alphabet::Latin: return QStringLiteral("латинская буква");
    case engine::practice::Alphabet::Digit: return QStringLiteral("цифра");
    case engine::practice::Alphabet::Other: break;
    }
    return QStringLiteral("символ");
}

// The same cases as AlphabetName, in the genitive; a change to one has to be made in the other.
QString AlphabetGenitive(char16_t ch) {
    switch (engine::practice::AlphabetOf(ch)) {
    case engine::practice::Alphabet::Russian: return QStringLiteral("русской буквы");
    case engine::practice::Alphabet::Latin: return QStringLiteral("латинской буквы");
    case engine::practice::Alphabet::Digit: return QStringLiteral("цифры");
    case engine::practice::Alphabet::Other: break;
    }
    return QStringLiteral("символа");
}

// Ж, if it has no look-alike, stays «Ж», while a Russian Н becomes «русская буква «Н»». The
// alphabet is added only where the shape alone would leave a doubt.
QString CharacterNamed(char16_t ch) {
    if (!engine::practice::HasLookAlike(ch)) return CharacterShown(ch);
    return AlphabetName(ch) + u' ' + CharacterShown(ch);
}

// For both units the one and many forms are the same word, so only few differs: 1 бит, 2 бита, 5
// бит.
QString Bits(int n) { return Counted(n, QStringLiteral("бит"), QStringLiteral("бита"), QStringLiteral("бит")); }
QString Octets(int n) { return Counted(n, QStringLiteral("байт"), QStringLiteral("байта"), QStringLiteral("байт")); }

} // namespace app::practice
