// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/wording.h"

#include "app/text.h"

namespace app::practice {

QString Based(const QString& digits, int base) { return digits + QStringLiteral("_{%1}").arg(base); }

QString Counted(int n, const QString& one, const QString& few, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(Plural(static_cast<unsigned long long>(n), one, few, many));
}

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

QString Bits(int n) { return Counted(n, QStringLiteral("бит"), QStringLiteral("бита"), QStringLiteral("бит")); }
QString Octets(int n) { return Counted(n, QStringLiteral("байт"), QStringLiteral("байта"), QStringLiteral("байт")); }

} // namespace app::practice
