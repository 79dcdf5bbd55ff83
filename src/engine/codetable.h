// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code tables of the text topic side by side: a text's characters as the
// bytes of a single-byte table, as Unicode code points or as the bytes of
// their UTF-8 form, each code written in decimal, hexadecimal or binary and
// followed by one space; and the reading of such a code text back into text.
//
// A text is Unicode (UTF-16) with its line breaks CR LF; a code text is made
// of ASCII digits and spaces. Every function takes the table it works in as
// a value.

#include "engine/codepage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include <string>
#include <string_view>

namespace engine {

// The character table of the text topic: 17 columns and 14 rows, its first
// cell the character of code 32 and the others following row by row.
inline constexpr int kTableColumns = 17;
inline constexpr int kTableRows = 14;
inline constexpr int kFirstTableCode = 32;

enum class Notation { Decimal, Hexadecimal, Binary };

// What one code stands for.
enum class CodeUnit {
    Byte,      // a byte of a single-byte table: 0 to 255
    CodePoint, // a Unicode code point: 0 to 10FFFF, no surrogate
    Utf8Byte,  // a byte of the UTF-8 form of a code point; a character has one to four
    Utf16Unit, // a 16-bit unit of the UTF-16 form of a code point; a character has one or two
};

struct CodeTable {
    CodeUnit unit = CodeUnit::Byte;
    Notation notation = Notation::Decimal;
    const CodePage* page = &kWindows1251; // the table of CodeUnit::Byte
    // The program's first table: its code text is read back by poisk, each
    // code as an integer (StrToInt) of which the lowest eight bits count, so
    // 300 gives 44 and -1 gives 255; a code of one digit gives its character
    // ("9" a tab) and anything else between the spaces (a letter, a comma, a
    // line break) is an error carrying that whole piece. In every other
    // table a code out of range is an error.
    bool integerCodes = false;
};

// Windows-1251 in decimal, read back by poisk.
inline constexpr CodeTable kFirstTable{.integerCodes = true};

// The code of one character: "207", "CF", "11001111", "041F"; in UTF-8 its
// bytes and in UTF-16 its units with a space between them ("D0 9F",
// "D83D DE00"). Empty when the table has no code for it.
std::string CodeOfCharacter(char32_t ch, const CodeTable& table);

// Each character's codes, each code followed by one space: hexadecimal in
// upper-case digits, two a byte and at least four a code point or a UTF-16
// unit; binary eight digits a byte and at least sixteen a code point or a
// unit; decimal without leading zeros. A surrogate pair of the text is one
// character.
// Throws CharacterNotInTableError for the first character the table lacks.
std::string TextToCode(std::u16string_view text, const CodeTable& table);
// The same, as the characters of a text area.
std::u16string TextToCodeChars(std::u16string_view text, const CodeTable& table);

// The length of TextToCode(text, table), found without making it; throws as
// TextToCode does.
std::size_t CodeTextLength(std::u16string_view text, const CodeTable& table);

// The text a code text stands for. Runs of spaces, tabs and line breaks
// separate the codes (a code file of one word a line reads back) and a
// leading one separates nothing; a code may have leading zeros, and
// hexadecimal digits may be lower-case. A code with anything but the
// notation's digits, or out of the table's range (a byte over 255, a UTF-16
// unit over FFFF, a code point over 10FFFF or a surrogate), throws CodeError
// carrying that whole code and its place; UTF-8 and UTF-16 codes that form no
// character throw Utf8CodeError. Code 0 is a character like any other.
// The first table reads as poisk does: only spaces separate its codes.
std::u16string CodeToText(std::string_view codeText, const CodeTable& table);
// The same, read from the characters of a text area; the code an error
// carries is in Windows-1251, "?" for a character the code page lacks.
std::u16string CodeToText(std::u16string_view codeText, const CodeTable& table);

// Whether a typed key is a digit of the notation: 0 to 9; also A to F and a
// to f in hexadecimal; only 0 and 1 in binary.
bool IsDigitOfNotation(char32_t key, Notation notation);

// Whether a character is shown as itself: every one but the control codes
// (C0, DEL and C1).
bool IsPrintable(char32_t ch);

// The characters of the character table in its 17 x 14 cells, row by row;
// 0 where a cell has none. A single-byte table gives its characters of codes
// 32 to 255 in code order. The Unicode tables give the printable Basic Latin
// characters, then Ё, А to я, ё, then the other characters of U+0400 to
// U+045F in code order.
using CharacterGrid = std::array<std::array<char32_t, kTableColumns>, kTableRows>;
CharacterGrid FillCharacterGrid(const CodeTable& table);

// The character grid as a table other than the first shows it: 16 columns
// in code order, a row for each 16 codes, so that a row's heading and a
// column's make the code of a cell. A single-byte table gives its codes 32
// to 255 (14 rows), the Unicode tables the printable Basic Latin and the
// Cyrillic block, U+0020 to U+007F and U+0400 to U+045F (12 rows). A cell
// holds its code's character, a control code (DEL, C1) too: shown as
// nothing, it has its code all the same. The first table keeps its 17
// columns without headings (FillCharacterGrid).
inline constexpr int kCodeOrderColumns = 16;
struct CodeOrderGrid {
    std::vector<std::uint32_t> rowCodes; // the code of each row's first cell
    std::vector<char32_t> cells;         // row by row, 16 a row
};
CodeOrderGrid LayOutCodeOrderGrid(const CodeTable& table);

// The information volume of a text in a table: its characters (a line break
// is two) and the bytes that hold them, one a character in a single-byte
// table, two a UTF-16 unit for the Unicode code points and UTF-16, the
// UTF-8 bytes for UTF-8.
struct Volume {
    std::size_t characters = 0;
    std::size_t bytes = 0;
    bool operator==(const Volume&) const = default;
};
Volume InformationVolume(std::u16string_view text, const CodeTable& table);

} // namespace engine
