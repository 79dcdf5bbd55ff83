// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's rules work on Windows-1251 bytes and its text areas hold
// UTF-16 characters; Qt's strings are UTF-16. These functions are the
// crossings between them.

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace app {

// Characters outside the code page become "?", as they would in a
// single-byte text.
std::string ToBytes(const QString& text);
QString FromBytes(std::string_view bytes);

// The same UTF-16 units, every one kept.
std::u16string ToChars(QStringView text);
QString FromChars(std::u16string_view chars);

// The form of a Russian noun after the number `count`: "символ" after 1, 21,
// 101; "символа" after 2 to 4, 22 to 24; "символов" after 0, 5 to 20, 25.
QString Plural(unsigned long long count, const QString& one, const QString& few, const QString& many);

} // namespace app
