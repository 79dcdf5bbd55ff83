#pragma once
// The program's texts are Windows-1251 bytes; Qt's are UTF-16. These two
// functions are the only crossing between them.

#include <QString>

#include <string>
#include <string_view>

namespace app {

// Characters outside the code page become "?", as they would in a
// single-byte text.
std::string ToBytes(const QString& text);
QString FromBytes(std::string_view bytes);

// The form of a Russian noun after the number `count`: "символ" after 1, 21,
// 101; "символа" after 2 to 4, 22 to 24; "символов" after 0, 5 to 20, 25.
QString Plural(unsigned long long count, const QString& one, const QString& few, const QString& many);

} // namespace app
