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

} // namespace app
