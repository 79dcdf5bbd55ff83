// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/codetables.h"

#include "app/text.h"
#include "engine/utf8.h"

#include <QComboBox>
#include <QLocale>

namespace app {

namespace {

// Holds the list of code tables offered for text conversion and builds the messages about
// characters, codes and places in them. One static list backs everything: a list index, a
// reference and a pointer all lead to the same item, whose unit, page and notation then steer the
// conversion. Convert runs the engine inside Converting, which catches the engine's errors and
// turns them into app errors through the text functions here. The helpers at the top supply those
// texts with places, numbers and character names, and the character tests that TextRulesOf hands
// to a text area. Pages are told apart by address, so code must pass the engine's page objects
// themselves, not copies.
constexpr engine::CodeTable Bytes(const engine::CodePage& page, engine::Notation notation) {
    return {.unit = engine::CodeUnit::Byte, .notation = notation, .page = &page};
}

// The page is a template argument, so each page yields its own plain function, which fits the
// CharacterSet pointer; a lambda capturing the page would not convert to one. A negative Byte()
// means the page has no code for the character.
template <const engine::CodePage* Page>
bool InPage(char32_t ch) {
    return Page->Byte(ch) >= 0;
}

// Surrogates lie below the last code point, so the upper limit alone would let U+D800 pass.
bool InUnicode(char32_t ch) { return ch <= engine::utf8::kLastCodePoint && !engine::utf8::IsSurrogate(ch); }

// Negates a test at compile time, so the result is again a plain function without state that fits
// CharacterSet.
template <bool (*In)(char32_t)>
bool NotIn(char32_t ch) {
    return !In(ch);
}

// Where a code or a character stands, as the error boxes write it.
QString PlaceText(std::size_t position, std::size_t line, std::size_t column, TextPlace place) {
    // The position counts from zero and is raised by one for the reader, so the first character is
    // "позиция 1"; line and column are written as they come.
    return place == TextPlace::Position ? QStringLiteral("позиция %1").arg(position + 1)
                                        : QStringLiteral("строка %1, позиция %2").arg(line).arg(column);
}

QString PlaceText(const engine::CodePlace& at, TextPlace place) {
    return PlaceText(at.position, at.line, at.column, place);
}

// A number in a notation as the item writes its codes.
QString Written(std::uint32_t value, engine::Notation notation, int digits) {
    const int radix = notation == engine::Notation::Decimal ? 10 : notation == engine::Notation::Hexadecimal ? 16 : 2;
    // Decimal numbers get no leading zeros, whatever width the caller asks for. In the other
    // notations the width is only a minimum: zero in four hexadecimal digits is 0000, while 10FFFF
    // keeps all six.
    if (notation == engine::Notation::Decimal) digits = 1;
    return QString::number(value, radix).toUpper().rightJustified(digits, u'0');
}

// Lower case letters pass as well, since each character is raised before the lookup; `digits` must
// therefore hold capitals. An empty text counts as no number at all.
bool AllOf(const QString& text, const QString& digits) {
    for (const QChar c : text) {
        if (!digits.contains(c.toUpper())) return false;
    }
    return !text.isEmpty();
}

// A character as an error box names it: in quotes with its code point, or
// by its code point alone when it shows as nothing (a control code, a space,
// half of a pair).
QString Named(char32_t ch) {
    const QString point = QStringLiteral("U+%1").arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0')).toUpper();
    // A no-break space (A0) and a soft hyphen (AD) are excluded by hand. The tests for surrogates
    // and the last code point also keep values that are no character away from fromUcs4 below.
    const bool shows = engine::IsPrintable(ch) && !engine::utf8::IsSurrogate(ch) && ch != U' ' && ch != 0xA0 &&
                       ch != 0xAD && ch <= engine::utf8::kLastCodePoint;
    if (!shows) return point;
    return QStringLiteral("«%1» (%2)").arg(QString::fromUcs4(&ch, 1), point);
}

} // namespace

const std::vector<CodeTableItem>& CodeTableItems() {
    using engine::CodeUnit;
    using engine::Notation;
    // Built on the first call and never changed afterwards, so references and pointers into it
    // stay valid for the whole run. The order is the order of the visible list, and the first item
    // must stay first: it is the fallback for a bad index and the answer for Windows-1251 in
    // decimal.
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
        // The notations the lessons use beside them, table by table.
        {QStringLiteral("КОИ-8Р (дв.)"), Bytes(engine::kKoi8R, Notation::Binary), QStringLiteral("КОИ-8Р")},
        {QStringLiteral("CP866 (шестн.)"), Bytes(engine::kCp866, Notation::Hexadecimal), QStringLiteral("CP866")},
        {QStringLiteral("CP866 (дв.)"), Bytes(engine::kCp866, Notation::Binary), QStringLiteral("CP866")},
        {QStringLiteral("ISO 8859-5 (шестн.)"), Bytes(engine::kIso8859_5, Notation::Hexadecimal),
         QStringLiteral("ISO 8859-5")},
        {QStringLiteral("ISO 8859-5 (дв.)"), Bytes(engine::kIso8859_5, Notation::Binary), QStringLiteral("ISO 8859-5")},
        {QStringLiteral("Unicode (дв.)"), {.unit = CodeUnit::CodePoint, .notation = Notation::Binary},
         QStringLiteral("Unicode")},
        {QStringLiteral("UTF-8 (дес.)"), {.unit = CodeUnit::Utf8Byte, .notation = Notation::Decimal},
         QStringLiteral("UTF-8")},
        {QStringLiteral("UTF-8 (дв.)"), {.unit = CodeUnit::Utf8Byte, .notation = Notation::Binary},
         QStringLiteral("UTF-8")},
        {QStringLiteral("UTF-16 (шестн.)"), {.unit = CodeUnit::Utf16Unit, .notation = Notation::Hexadecimal},
         QStringLiteral("UTF-16")},
        {QStringLiteral("UTF-16 (дес.)"), {.unit = CodeUnit::Utf16Unit, .notation = Notation::Decimal},
         QStringLiteral("UTF-16")},
        {QStringLiteral("UTF-16 (дв.)"), {.unit = CodeUnit::Utf16Unit, .notation = Notation::Binary},
         QStringLiteral("UTF-16")},
    };
    return items;
}

const CodeTableItem& CodeTableItemAt(int index) {
    const std::vector<CodeTableItem>& items = CodeTableItems();
    // The sign is tested before the cast, as -1, a combo box's index for no selection, would turn
    // into a huge unsigned number.
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                        : items.front();
}

void FillCodeTableList(QComboBox* list) {
    // Emptied first, so filling a list twice doesn't double its items and its indexes keep
    // matching CodeTableItemAt.
    list->clear();
    for (const CodeTableItem& item : CodeTableItems()) list->addItem(item.caption);
    list->setCurrentIndex(0);
}

const CodeTableItem* FindCodeTableItem(const CodeTableItem& sameTableAs, engine::Notation notation) {
    for (const CodeTableItem& item : CodeTableItems()) {
        // The page counts only for single-byte tables; for the Unicode units the unit alone
        // identifies the table. The item with integer codes is passed over here and handled after
        // the loop.
        if (item.table.unit == sameTableAs.table.unit && item.table.notation == notation && !item.table.integerCodes &&
            (item.table.unit != engine::CodeUnit::Byte || item.table.page == sameTableAs.table.page))
            return &item;
    }
    // Windows-1251 in decimal is the first item only.
    if (sameTableAs.table.unit == engine::CodeUnit::Byte && sameTableAs.table.page == &engine::kWindows1251 &&
        notation == engine::Notation::Decimal)
        return &CodeTableItems().front();
    // The tables listed above come in all three notations, so this is the answer for a page the
    // list doesn't have.
    return nullptr;
}

const CodeTableItem* FindCodeTableItem(const engine::CodePage& page, engine::Notation notation) {
    // A probe with empty names: the search looks only at its table.
    const CodeTableItem byPage{{}, Bytes(page, notation), {}};
    if (const CodeTableItem* found = FindCodeTableItem(byPage, notation)) return found;
    return FindCodeTableItem(byPage, engine::Notation::Decimal);
}

int IndexOfCodeTableItem(const CodeTableItem& item) {
    // Subtracts addresses, so `item` must be an element of the list itself; a copy of one has no
    // valid index.
    return static_cast<int>(&item - CodeTableItems().data());
}

CharacterSet CharactersOf(const CodeTableItem& item) {
    if (item.table.integerCodes) return &InPage<&engine::kWindows1251>;
    return nullptr;
}

CharacterSet LackedBy(const CodeTableItem& item) {
    // For the Unicode units only surrogates and values past the last code point are lacking. Each
    // single-byte page needs its own branch below, since a page without one gets the set of
    // Windows-1251.
    if (item.table.unit != engine::CodeUnit::Byte) return &NotIn<&InUnicode>;
    if (item.table.page == &engine::kKoi8R) return &NotIn<&InPage<&engine::kKoi8R>>;
    if (item.table.page == &engine::kCp866) return &NotIn<&InPage<&engine::kCp866>>;
    if (item.table.page == &engine::kIso8859_5) return &NotIn<&InPage<&engine::kIso8859_5>>;
    return &NotIn<&InPage<&engine::kWindows1251>>;
}

QString NameOfCharacter(char32_t ch) { return Named(ch); }

TextRules TextRulesOf(const CodeTableItem& item) {
    // The name is copied into the closure, which can then outlive the item passed in.
    const QString table = item.tableName;
    return {CharactersOf(item), LackedBy(item),
            [table](char32_t ch) { return QStringLiteral("Символа %1 нет в таблице %2").arg(Named(ch), table); },
            item.table.integerCodes};
}

QString VolumeText(const engine::Volume& volume) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // The no-break space keeps a number and its noun on one line.
    const auto count = [&russian](unsigned long long n, const QString& one, const QString& few, const QString& many) {
        return russian.toString(static_cast<qulonglong>(n)) + u'\u00A0' + Plural(n, one, few, many);
    };
    // Held in a wide type so that the multiplication by eight below isn't done in a narrower one;
    // 3 bytes come out as 24 bits.
    const unsigned long long bytes = volume.bytes;
    return count(volume.characters, QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов")) +
           QStringLiteral(", ") + count(8 * bytes, QStringLiteral("бит"), QStringLiteral("бита"), QStringLiteral("бит")) +
           QStringLiteral(" (") + count(bytes, QStringLiteral("байт"), QStringLiteral("байта"), QStringLiteral("байт")) +
           u')';
}

QString NotInTableText(const engine::CharacterNotInTableError& e, const CodeTableItem& item, TextPlace place) {
    return QStringLiteral("Символа %1 нет в таблице %2: %3")
        .arg(Named(e.character), item.tableName, PlaceText(e.position, e.line, e.column, place));
}

std::u16string Convert(const CodeTableItem& item, Direction direction, std::u16string_view from, TextPlace place,
                       std::size_t capacity) {
    // Both the length count and the conversion run inside the lambda, so an engine error from
    // either gets the item's error text.
    return Converting(item, place, [&] {
        if (direction == Direction::CodeToText) return engine::CodeToText(from, item.table);
        // The length is worked out before any code text is built, because one character can take
        // several digits. The capacity limits this direction only; turning codes into text doesn't
        // look at it.
        CheckCapacity(engine::CodeTextLength(from, item.table), capacity);
        return engine::TextToCodeChars(from, item.table);
    });
}

QString Utf8CodeText(const engine::Utf8CodeError& e, const CodeTableItem& item, TextPlace place) {
    return QStringLiteral("Коды «%1» не составляют символа в %2: %3")
        .arg(FromBytes(e.text), item.tableName, PlaceText(e.place, place));
}

QString CodeErrorText(const engine::CodeError& e, const CodeTableItem& item, TextPlace place) {
    using engine::CodeUnit;
    using engine::Notation;
    const QString code = FromBytes(e.text);
    const QString where = PlaceText(e.place, place);
    const Notation notation = item.table.notation;
    const bool wide = item.table.unit == CodeUnit::CodePoint || item.table.unit == CodeUnit::Utf16Unit;
    // Widths for Written: four hexadecimal or sixteen binary digits for the wide units, two or
    // eight for bytes. The decimal notation also lands on 16 or 8 here, which Written ignores.
    const int digits = notation == Notation::Hexadecimal ? (wide ? 4 : 2) : (wide ? 16 : 8);
    switch (e.kind) {
    case engine::CodeError::Kind::OutOfRange: {
        // The last code depends on the unit, not on the page: a decimal single-byte item writes
        // the range 0–255, the hexadecimal Unicode item 0000–10FFFF.
        const std::uint32_t last = item.table.unit == CodeUnit::CodePoint  ? engine::utf8::kLastCodePoint
                                   : item.table.unit == CodeUnit::Utf16Unit ? 0xFFFF
                                                                            : 0xFF;
        return QStringLiteral("Код %1 больше, чем есть в таблице %2 (%3–%4): %5")
            .arg(code, item.tableName, Written(0, notation, digits), Written(last, notation, digits), where);
    }
    case engine::CodeError::Kind::NotACharacter:
        // The limits are written in the item's own notation, so a decimal item shows 55296–57343.
        return QStringLiteral("Код %1 — не символ: коды %2–%3 служат в UTF-16 половинками пар, а не символами: %4")
            .arg(code, Written(0xD800, notation, digits), Written(0xDFFF, notation, digits), where);
    // The one kind that goes on below, where the code's characters decide the message.
    case engine::CodeError::Kind::NotDigits: break;
    }
    // A code written in another notation names the item to choose.
    const auto suggest = [&](Notation other, const QString& written) -> QString {
        // Without an item in the other notation the result is empty, and the caller falls back to
        // the general message.
        const CodeTableItem* better = FindCodeTableItem(item, other);
        if (!better) return {};
        // All values go in with one arg() call, so a "%2" inside the code the user typed isn't
        // taken for a placeholder.
        return QStringLiteral("«%1» (%2) — это %3 запись; выберите «%4»").arg(code, where, written, better->caption);
    };
    QString hint;
    // At least one letter is required: "1F" in a decimal or binary item points to hexadecimal,
    // while "25" in a binary item fails the second test and points to decimal. "12G" fits neither
    // and gets no hint.
    if (notation != Notation::Hexadecimal && AllOf(code, QStringLiteral("0123456789ABCDEF")) &&
        !AllOf(code, QStringLiteral("0123456789")))
        hint = suggest(Notation::Hexadecimal, QStringLiteral("шестнадцатеричная"));
    else if (notation == Notation::Binary && AllOf(code, QStringLiteral("0123456789")))
        hint = suggest(Notation::Decimal, QStringLiteral("десятичная"));
    if (!hint.isEmpty()) return hint;
    // Reached when no hint fits, which includes every hexadecimal item, as neither test above
    // applies to one.
    const QString allowed = notation == Notation::Decimal       ? QStringLiteral("десятичной системы (0–9)")
                            : notation == Notation::Hexadecimal ? QStringLiteral("шестнадцатеричной системы (0–9, A–F)")
                                                                : QStringLiteral("двоичной системы (0 и 1)");
    return QStringLiteral("Код «%1» записан не цифрами %2: %3").arg(code, allowed, where);
}

} // namespace app
