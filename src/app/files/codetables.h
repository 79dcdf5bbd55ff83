// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code tables of the text topic's lists, in the lists' order: what each
// item is called, the table and notation it stands for, and the name of its
// table as messages and the help page write it. The first item is the
// program's first table, Windows-1251 in decimal read back by poisk.

#include "app/widgets/errors.h"
#include "engine/codetable.h"
#include "engine/errors.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;

namespace app {

struct CodeTableItem {
    QString caption;   // "КОИ-8Р (шестн.)"
    engine::CodeTable table;
    QString tableName; // "КОИ-8Р"
};

const std::vector<CodeTableItem>& CodeTableItems();

// The item of a list's index; the first for an index out of range.
const CodeTableItem& CodeTableItemAt(int index);

// Puts the items into a list and selects the first.
void FillCodeTableList(QComboBox* list);

// The item of the same table as `sameTableAs` in another notation; none when
// the list has no such item.
const CodeTableItem* FindCodeTableItem(const CodeTableItem& sameTableAs, engine::Notation notation);
// The item of a single-byte table in a notation, or in decimal when the list
// has it in no other.
const CodeTableItem* FindCodeTableItem(const engine::CodePage& page, engine::Notation notation);
// The list index of an item of CodeTableItems().
int IndexOfCodeTableItem(const CodeTableItem& item);

// Whether typing and pasting keep a character while the item is chosen: in
// the first item the characters of its table (any other becomes "?"), in
// every other item every character (nullptr), so that a character the table
// lacks stays where it was typed, marked (LackedBy) and refused with its
// name when converted or saved.
using CharacterSet = bool (*)(char32_t ch);
CharacterSet CharactersOf(const CodeTableItem& item);
// The characters the item's table has no code for.
CharacterSet LackedBy(const CodeTableItem& item);
// A character as an error box and a tool tip name it: «€» (U+20AC), or
// U+0085 for one that shows as nothing.
QString NameOfCharacter(char32_t ch);

// How a text area of the source text follows the chosen item: what typing
// keeps, which characters are marked as missing and what their tool tip
// says ("Символа «€» (U+20AC) нет в таблице КОИ-8Р"), and whether code 0 read
// back ends the text (the first item) or is a character like any other.
struct TextRules {
    CharacterSet kept;
    CharacterSet lacked;
    std::function<QString(char32_t)> lackedName;
    bool nulEndsText;
};
TextRules TextRulesOf(const CodeTableItem& item);

// The information volume as the volume line writes it, numbers grouped by
// thousands and nouns in their plural forms: "6 символов, 48 бит (6 байт)".
QString VolumeText(const engine::Volume& volume);

// The error box texts of a conversion in an item's table. A character the
// table lacks is named with its place: its position in a line of text, or
// its line and position in a text of several lines.
enum class TextPlace { Position, LineAndPosition };
QString NotInTableText(const engine::CharacterNotInTableError& e, const CodeTableItem& item, TextPlace place);
QString Utf8CodeText(const engine::Utf8CodeError& e, const CodeTableItem& item, TextPlace place);
// A code refused in any item but the first, which keeps the conversion
// error of integers: out of the table's range, no character, or written in
// another notation (naming the item to choose) or with other characters.
QString CodeErrorText(const engine::CodeError& e, const CodeTableItem& item, TextPlace place);

// The directions of the "Перевод" group, in its order.
enum class Direction { TextToCode, CodeToText };

// The text of the chosen direction turned into the other one in the item's
// table: a text into its code text, or a code text back into text. A code
// text longer than `capacity` characters throws app::Error("Text exceeds
// memo capacity") before it is made; a bad code or a character the table
// lacks throws as Converting does.
std::u16string Convert(const CodeTableItem& item, Direction direction, std::u16string_view from, TextPlace place,
                       std::size_t capacity);

// Runs a conversion in an item's table; the engine's errors of a character
// the table lacks or of codes that form no UTF-8 character come out as
// app::Error with their texts.
template <class Convert>
auto Converting(const CodeTableItem& item, TextPlace place, Convert&& convert) -> decltype(convert()) {
    try {
        return convert();
    } catch (const engine::CharacterNotInTableError& e) {
        throw Error(NotInTableText(e, item, place));
    } catch (const engine::Utf8CodeError& e) {
        throw Error(Utf8CodeText(e, item, place));
    } catch (const engine::CodeError& e) {
        throw Error(CodeErrorText(e, item, place));
    }
}

} // namespace app
