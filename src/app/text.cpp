// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text.h"

#include "engine/cp1251.h"

namespace app {

// Passes text between Qt's strings and the standard ones, through the code page or as bare UTF-16
// units. Each crossing hands over the length with the pointer, so a zero character inside the text
// does not end it.
std::string ToBytes(const QString& text) {
    return engine::cp1251::Encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                      static_cast<std::size_t>(text.size())));
}

QString FromBytes(std::string_view bytes) {
    const std::u16string wide = engine::cp1251::Decode(bytes);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::u16string ToChars(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString FromChars(std::u16string_view chars) {
    return QString::fromUtf16(chars.data(), static_cast<qsizetype>(chars.size()));
}

QString Plural(unsigned long long count, const QString& one, const QString& few, const QString& many) {
    const unsigned long long lastTwo = count % 100;
    const unsigned long long last = count % 10;
    // The teens go first: 112 ends in 2 but takes `many`, while 22 goes on to take `few`.
    if (lastTwo >= 11 && lastTwo <= 14) return many;
    if (last == 1) return one;
    if (last >= 2 && last <= 4) return few;
    return many;
}

} // namespace app
