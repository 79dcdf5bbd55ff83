// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/codetables.h"

#include "app/text.h"
#include "engine/utf8.h"

#include <QComboBox>
#include <QLocale>

namespace app {

namespace {

constexpr engine::CodeTable Bytes(const engine::CodePage& page, engine::Notation notation) {
    return {.unit = engine::CodeUnit::Byte, .notation = notation, .page = &page};
}

template <const engine::CodePage* Page>
bool InPage(char32_t ch) {
    return Page->Byte(ch) >= 0;
}

bool InUnicode(char32_t ch) { return ch <= engine::utf8::kLastCodePoint && !engine::utf8::IsSurrogate(ch); }

// A character as an error box names it: in quotes with its code point, or
// by its code point alone when it shows as nothing (a control code, a space,
// half of a pair).
QString Named(char32_t ch) {
    const QString point = QStringLiteral("U+%1").arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0')).toUpper();
    const bool shows = engine::IsPrintable(ch) && !engine::utf8::IsSurrogate(ch) && ch != U' ' && ch != 0xA0 &&
                       ch != 0xAD && ch <= engine::utf8::kLastCodePoint;
    if (!shows) return point;
    return QStringLiteral("«%1» (%2)").arg(QString::fromUcs4(&ch, 1), point);
}

} // namespace

const std::vector<CodeTableItem>& CodeTableItems() {
    using engine::CodeUnit;
    using engine::Notation;
    static const std::vector<CodeTableItem> items = {
        {QStringLiteral("ASCII (дес.)"), engine::kFirstTable, QStringLiteral("Windows-1251")},
        {QStringLiteral("Windows-1251 (шестн.)"), Bytes(engine::kWindows1251, Notation::Hexadecimal),
         QStringLiteral("Windows-1251")},
        {QStringLiteral("Windows-1251 (дв.)"), Bytes(engine::kWindows1251, Notation::Binary),
         QStringLiteral("Windows-1251")},
        {QStringLiteral("КОИ-8Р (дес.)"), Bytes(engine::kKoi8R, Notation::Decimal), QStringLiteral("КОИ-8Р")},
        {QStringLiteral("КОИ-8Р (шестн.)"), Bytes(engine::kKoi8R, Notation::Hexadecimal), QStringLiteral("КОИ-8Р")},
        {QStringLiteral("CP866 (дес.)"), Bytes(engine::kCp866, Notation::Decimal), QStringLiteral("CP866")},
        {QStringLiteral("ISO 8859-5 (дес.)"), Bytes(engine::kIso8859_5, Notation::Decimal),
         QStringLiteral("ISO 8859-5")},
        {QStringLiteral("Unicode (дес.)"), {.unit = CodeUnit::CodePoint, .notation = Notation::Decimal},
         QStringLiteral("Unicode")},
        {QStringLiteral("Unicode (шестн.)"), {.unit = CodeUnit::CodePoint, .notation = Notation::Hexadecimal},
         QStringLiteral("Unicode")},
        {QStringLiteral("UTF-8 (шестн.)"), {.unit = CodeUnit::Utf8Byte, .notation = Notation::Hexadecimal},
         QStringLiteral("UTF-8")},
    };
    return items;
}

const CodeTableItem& CodeTableItemAt(int index) {
    const std::vector<CodeTableItem>& items = CodeTableItems();
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                        : items.front();
}

void FillCodeTableList(QComboBox* list) {
    list->clear();
    for (const CodeTableItem& item : CodeTableItems()) list->addItem(item.caption);
    list->setCurrentIndex(0);
}

CharacterSet CharactersOf(const CodeTableItem& item) {
    if (item.table.unit != engine::CodeUnit::Byte) return &InUnicode;
    if (item.table.page == &engine::kKoi8R) return &InPage<&engine::kKoi8R>;
    if (item.table.page == &engine::kCp866) return &InPage<&engine::kCp866>;
    if (item.table.page == &engine::kIso8859_5) return &InPage<&engine::kIso8859_5>;
    return &InPage<&engine::kWindows1251>;
}

QString VolumeText(const engine::Volume& volume) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const auto count = [&russian](unsigned long long n, const QString& one, const QString& few, const QString& many) {
        return russian.toString(static_cast<qulonglong>(n)) + u'\u00A0' + Plural(n, one, few, many);
    };
    const unsigned long long bytes = volume.bytes;
    return count(volume.characters, QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов")) +
           QStringLiteral(", ") + count(8 * bytes, QStringLiteral("бит"), QStringLiteral("бита"), QStringLiteral("бит")) +
           QStringLiteral(" (") + count(bytes, QStringLiteral("байт"), QStringLiteral("байта"), QStringLiteral("байт")) +
           u')';
}

QString NotInTableText(const engine::CharacterNotInTableError& e, const CodeTableItem& item, TextPlace place) {
    const QString where = place == TextPlace::Position
                              ? QStringLiteral("позиция %1").arg(e.position + 1)
                              : QStringLiteral("строка %1, позиция %2").arg(e.line).arg(e.column);
    return QStringLiteral("Символа %1 нет в таблице %2: %3").arg(Named(e.character), item.tableName, where);
}

std::u16string Convert(const CodeTableItem& item, Direction direction, std::u16string_view from, TextPlace place,
                       std::size_t capacity) {
    return Converting(item, place, [&] {
        if (direction == Direction::CodeToText) return engine::CodeToText(from, item.table);
        CheckCapacity(engine::CodeTextLength(from, item.table), capacity);
        return engine::TextToCodeChars(from, item.table);
    });
}

QString Utf8CodeText(const engine::Utf8CodeError& e) {
    return QStringLiteral("Коды «%1» не составляют символа в UTF-8").arg(FromBytes(e.text));
}

} // namespace app
