// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Character codes of the text topic: the table of printable characters, the
// code text of a text (each character's decimal code followed by one space)
// and the reading of a code text back into text.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kTableColumns = 17;
inline constexpr int kTableRows = 14;
// The code of the character in the first cell; the others follow row by row.
inline constexpr int kFirstTableCode = 32;

// Cells addressed [row][column]; each holds its one character, except the
// cells after code 255 in the last row, which stay empty.
using CharacterTable = std::array<std::array<std::string, kTableColumns>, kTableRows>;

CharacterTable FillCharacterTable();

// The decimal code of the character a cell holds; empty for an empty cell.
std::string CodeOfCell(std::string_view cell);

// Each character's code in decimal followed by one space; a line break CR LF
// gives "13 10 ".
std::string TextToCode(std::string_view text);
// The same made from and as the UTF-16 characters of a text area, each
// character coded by its Windows-1251 byte ("?" for one the code page lacks).
std::u16string TextToCode(std::u16string_view text);

// The length of TextToCode(text), found without making it.
std::size_t CodeTextLength(std::string_view text);
std::size_t CodeTextLength(std::u16string_view text);

// The number of codes in a code text, its pieces between runs of spaces:
// the length of the text it stands for, found before making it.
template <class Char>
std::size_t PieceCount(std::basic_string_view<Char> codeText) {
    std::size_t count = 0;
    bool inPiece = false;
    for (const Char c : codeText) {
        const bool space = c == Char{' '};
        count += static_cast<std::size_t>(!space && !inPiece);
        inPiece = !space;
    }
    return count;
}

// The text a code text stands for. Runs of spaces separate the codes; each
// code is read as an integer (StrToInt) and gives the character of its
// lowest eight bits (300 gives 44, -1 gives 255). A code text that begins
// with a space skips it, and a code of one digit gives its character, so
// "9 " comes back as a tab. Anything else between the spaces (a letter, a
// comma, a line break) throws ConversionError carrying that whole piece.
std::string poisk(std::string_view codeText);
// The same, read from UTF-16 characters; the piece an error carries is in
// Windows-1251, "?" for a character the code page lacks.
std::string poisk(std::u16string_view codeText);

} // namespace engine
