/*
 * Ties the rows of a combo box to code tables by position alone. FillCodeTableList adds the
 * captions in the order of one shared list, and CodeTableItemAt takes a row's index back to its
 * item. A box that is sorted or given extra rows afterwards would therefore pick the wrong table.
 */
#include "app/codetables.h"

#include <QComboBox>

namespace app {

namespace {

// The table keeps the page's address, so the page has to outlive it.
constexpr engine::CodeTable Bytes(const engine::CodePage& page, engine::Notation notation) {
    return {.unit = engine::CodeUnit::Byte, .notation = notation, .page = &page};
}

} // namespace

const std::vector<CodeTableItem>& CodeTableItems() {
    using engine::CodeUnit;
    using engine::Notation;
    // Built on the first call and kept until the program exits, so references to items stay valid.
    // The first entry is also the fallback for a bad index.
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
    // A combo box with nothing selected reports -1, which gives the first item here, as does an
    // index equal to the size.
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                        : items.front();
}

void FillCodeTableList(QComboBox* list) {
    list->clear();
    for (const CodeTableItem& item : CodeTableItems()) list->addItem(item.caption);
    list->setCurrentIndex(0);
}

} // namespace app
