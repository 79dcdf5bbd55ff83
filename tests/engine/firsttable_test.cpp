// SPDX-License-Identifier: GPL-3.0-or-later
// The program's first table, Windows-1251 in decimal: its character table,
// the code text of a text and its reading back as poisk reads it.
#include "engine/codetable.h"
#include "engine/cp1251.h"
#include "engine/errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

using namespace std::string_literals;

namespace {

// Single-byte text of a literal written in the source's Unicode.
std::string B(std::u16string_view text) { return engine::cp1251::Encode(text); }

// The characters of a text area a single-byte text stands for.
std::u16string Chars(std::string_view bytes) { return engine::cp1251::Decode(bytes); }

// A reference, so the cases below work on the one shared table and hold no copy that could drift
// from it.
const engine::CodeTable& kFirst = engine::kFirstTable;

// Column stands before row here, while the grid is indexed row first. A filled cell's code is 32 +
// 17 * row + column: row 12, column 16 gives 32 + 204 + 16 = 252.
struct CellCase {
    const char* name;
    int column;
    int row;
    std::u16string_view character; // empty: the cell stays empty
    const char* code;
};

// The cases sit on the edges of the 17-column rows. The 224 characters fill 13 whole rows (221
// cells) and three cells of row 13, so column 2 there still holds code 255 and column 3 is already
// empty.
const CellCase kCells[] = {
    {"first_cell_space", 0, 0, u" ", "32"},
    {"end_of_row_0_digit_0", 16, 0, u"0", "48"},
    {"start_of_row_1_digit_1", 0, 1, u"1", "49"},
    {"row_2_letter_C", 1, 2, u"C", "67"},
    {"row_12_last", 16, 12, u"ь", "252"},
    {"row_13_first", 0, 13, u"э", "253"},
    {"row_13_ya", 2, 13, u"я", "255"},
    {"row_13_first_empty", 3, 13, u"", ""},
    {"row_13_last_empty", 16, 13, u"", ""},
};

class CharacterTableCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(CharacterTableCells, HoldTheirCharacterAndCode) {
    const CellCase& c = GetParam();
    const engine::CharacterGrid grid = engine::FillCharacterGrid(kFirst);
    // Row first, then column, the reverse of the order in CellCase.
    const char32_t cell = grid[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)];
    // Zero marks an empty cell. The emptiness test has to come first, because front() on an empty
    // view is undefined.
    EXPECT_EQ(cell, c.character.empty() ? 0 : static_cast<char32_t>(c.character.front()));
    // The code is asked for only when the cell holds a character; an empty cell is compared as an
    // empty string.
    EXPECT_EQ(cell == 0 ? std::string() : engine::CodeOfCharacter(cell, kFirst), c.code);
}

INSTANTIATE_TEST_SUITE_P(Table, CharacterTableCells, ::testing::ValuesIn(kCells),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CharacterTable, Holds224CharactersInCodeOrderAndFillsTheSameEachTime) {
    const engine::CharacterGrid grid = engine::FillCharacterGrid(kFirst);
    // The counter moves only on filled cells, so a gap, a repeated character or a wrong order
    // shows up as a mismatch at the first cell it affects.
    int expected = 32;
    for (const auto& row : grid) {
        for (const char32_t cell : row) {
            if (cell == 0) continue;
            EXPECT_EQ(engine::cp1251::FromUnicode(static_cast<char16_t>(cell)), expected);
            ++expected;
        }
    }
    // Counting from 32 and ending at 256 means that exactly 224 cells were filled.
    EXPECT_EQ(expected, 256);
    EXPECT_EQ(engine::FillCharacterGrid(kFirst), grid);
}

struct CodeCase {
    const char* name;
    std::string text;
    std::string code;
};

// Each character gives its decimal code and one space, the last one included. A line break is no
// special case: its two characters become 13 and 10.
const CodeCase kCodes[] = {
    {"da", B(u"Да"), "196 224 "},
    {"privet", B(u"Привет"), "207 240 232 226 229 242 "},
    {"line_break", "A\r\nB", "65 13 10 66 "},
    {"tab_and_low_codes", std::string("\t\x01", 2), "9 1 "},
    {"empty", "", ""},
};

class TextToCodeTable : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TextToCodeTable, CodesEachCharacter) {
    const std::u16string chars = Chars(GetParam().text);
    // Three functions have to agree on one code text: as bytes, as characters and as a length
    // alone. For "196 224 " the length is 8, with the final space counted.
    EXPECT_EQ(engine::TextToCode(chars, kFirst), GetParam().code);
    EXPECT_EQ(engine::TextToCodeChars(chars, kFirst), Chars(GetParam().code));
    EXPECT_EQ(engine::CodeTextLength(chars, kFirst), GetParam().code.size());
}

INSTANTIATE_TEST_SUITE_P(Code, TextToCodeTable, ::testing::ValuesIn(kCodes),
                         [](const auto& row) { return std::string(row.param.name); });

struct PoiskCase {
    const char* name;
    std::string code;
    // An empty string is an accepted result, as for input of spaces only, so a refusal needs a
    // value of its own.
    std::optional<std::string> text; // nullopt: refused
    std::string piece = {};           // the piece the refusal names
};

// A number keeps its low eight bits: 300 - 256 = 44, the comma, and -1 becomes 255. The limit is
// on the value and not on the count of digits: 0000000065 is read as 65, while 2147483648, one
// more than a signed 32-bit integer holds, is refused. The case with a zero byte gives its length
// explicitly, as the string would otherwise end before that byte.
const PoiskCase kPoisk[] = {
    {"final_space", "72 105 ", "Hi"},
    {"no_final_space", "72 105", "Hi"},
    {"double_space", "65  66", "AB"},
    {"long_run_of_spaces", "65     66   ", "AB"},
    {"da", "196 224 ", B(u"Да")},
    {"privet", "207 240 232 226 229 242 ", B(u"Привет")},
    {"one_code_alone", "65", "A"},
    {"line_break_codes", "13 10 ", "\r\n"},
    {"low_eight_bits_of_300", "300 ", ","},
    {"256_is_code_0", "65 256 66", std::string("A\0B", 3)},
    {"minus_one_is_255", "-1 ", "\xFF"},
    {"hexadecimal", "$41 0x42 ", "AB"},
    {"plus_sign", "+67 ", "C"},
    {"one_digit_code", "9 65 ", "\tA"},
    {"one_digit_codes_only", "1 2 3", "\x01\x02\x03"},
    {"one_digit_at_the_end", "65 7", "A\x07"},
    {"leading_space", " 65 66 ", "AB"},
    {"spaces_only", "   ", ""},
    {"empty", "", ""},
    {"letter", "72 1a5 ", std::nullopt, "1a5"},
    {"comma", "72 1,5 ", std::nullopt, "1,5"},
    {"one_letter", "72 a 65", std::nullopt, "a"},
    {"nine_digits", "999999999 ", "\xFF"},
    {"ten_digits_with_leading_zeros", "0000000065 0000000066", "AB"},
    {"ten_digits_over_the_range", "65 2147483648 ", std::nullopt, "2147483648"},
    {"out_of_range", "65 99999999999 ", std::nullopt, "99999999999"},
    {"digits_then_a_letter", "72 105x ", std::nullopt, "105x"},
    {"line_break_inside_a_piece", "72 105\r\n65 66", std::nullopt, "105\r\n65"},
    {"line_break_alone_at_the_end", "72 105 \r\n", std::nullopt, "\r\n"},
    {"lone_line_feed", "72\n105 ", std::nullopt, "72\n105"},
    {"tab_is_no_separator", "72\t105 ", std::nullopt, "72\t105"},
};

class PoiskTable : public ::testing::TestWithParam<PoiskCase> {};

// Read from bytes and from the characters of a text area alike.
TEST_P(PoiskTable, ReadsTheCodesOrNamesTheBadPiece) {
    const PoiskCase& c = GetParam();
    const std::u16string chars = Chars(c.code);
    if (c.text) {
        EXPECT_EQ(engine::CodeToText(c.code, kFirst), Chars(*c.text));
        EXPECT_EQ(engine::CodeToText(chars, kFirst), Chars(*c.text));
        // Accepted input ends here; going on would run it through the loop that expects a refusal.
        return;
    }
    // Each overload gets its own try block, since the first exception would otherwise keep the
    // second from being called.
    for (const bool wide : {false, true}) {
        try {
            if (wide) engine::CodeToText(chars, kFirst);
            else engine::CodeToText(c.code, kFirst);
            FAIL() << "accepted " << c.code << (wide ? " as characters" : "");
        } catch (const engine::ConversionError& e) {
            // The piece is held as single bytes for both overloads, so one expected value serves
            // the two passes.
            EXPECT_EQ(e.text, c.piece);
        }
    }
}

// A piece holding a character Windows-1251 lacks is named with "?" for it;
// the digits of other scripts are no digits of a code.
TEST(CodeText, PieceWithACharacterOutsideTheCodePage) {
    // Replacement goes by UTF-16 unit: the emoji is a surrogate pair and gives two question marks,
    // as do the two Arabic-Indic digits. The piece ends at the space, so the 65 after the emoji is
    // not part of it.
    for (const auto& [code, piece] : {std::pair{u"72 1Ω5 "s, "1?5"s}, std::pair{u"72 \u0661\u0662 "s, "??"s},
                                      std::pair{u"\U0001F600 65"s, "??"s}}) {
        try {
            engine::CodeToText(code, kFirst);
            FAIL() << "accepted " << piece;
        } catch (const engine::ConversionError& e) {
            EXPECT_EQ(e.text, piece);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Code, PoiskTable, ::testing::ValuesIn(kPoisk),
                         [](const auto& row) { return std::string(row.param.name); });

// Any text of codes 1 to 255 comes back unchanged from its code text.
TEST(CodeText, EveryTextComesBackFromItsCode) {
    // A fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(20240607);
    // Drawn as int because the standard distribution is not defined for character types; the value
    // is narrowed when it is stored.
    std::uniform_int_distribution<int> byte(1, 255);
    // Length 0 is in the range, so the empty text takes part too.
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 500; ++round) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(byte(random)));
        const std::u16string chars = Chars(text);
        const std::string code = engine::TextToCode(chars, kFirst);
        ASSERT_EQ(engine::CodeToText(code, kFirst), chars);
        ASSERT_EQ(engine::CodeTextLength(chars, kFirst), code.size());
        // A text may well hold byte 10, but its code text spells it as the digits "10" and so
        // stays on one line.
        ASSERT_EQ(code.find('\n'), std::string::npos);
    }
}

} // namespace
