// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/examples.h"

#include "app/files/codetables.h"
#include "app/pages/page.h"
#include "app/text.h"
#include "engine/arithmetic.h"
#include "engine/codetable.h"
#include "engine/halving.h"
#include "engine/integer.h"
#include "engine/positional.h"
#include "engine/textfile.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace app::artwork {

namespace {

// Indexed by the base's list index, so the order must stay binary, octal, hexadecimal, and an
// index outside 0 to 2 reads past the array.
const char* const kExampleNumbers[] = {"101011", "703125", "1A2B3C"};

// --- The arithmetic examples --------------------------------------------------

using Operation = engine::ArithmeticOutcome (*)(engine::ArithmeticGrid&);

// The result of the operation as the arithmetic window works it out and a
// pupil writes it.
QString Result(const std::string& first, const std::string& second, Operation operation) {
    // The operation works inside the grid, and its returned outcome is not looked at; the answer
    // is taken from the grid's result text.
    engine::ArithmeticGrid grid = engine::TypedOperands(first, second);
    operation(grid);
    return Text(engine::WithoutLeadingZeros(grid.resultText));
}

// The sign is only the text shown and does not choose the operation, so the caller must pass a
// matching pair.
std::vector<TableLine> Table(std::initializer_list<std::pair<const char*, const char*>> operands, const QString& sign,
                             Operation operation) {
    std::vector<TableLine> table;
    for (const auto& [a, b] : operands) table.push_back({Text(a), sign, Text(b), Result(a, b, operation)});
    return table;
}

// The target has seven cells, so the source row must not be longer.
ColumnExample::Row ToRow(const engine::ArithmeticGrid::Row& cells) {
    ColumnExample::Row row;
    for (std::size_t c = 0; c < cells.size(); ++c) row[c] = Text(cells[c]);
    return row;
}

// The result row without the zeros in front of the highest digit.
ColumnExample::Row TrimmedResult(const engine::ArithmeticGrid::Row& cells) {
    ColumnExample::Row row = ToRow(cells);
    // The last column is left out of the loop, so a result of zero still shows one 0. Subtracting
    // 1011 from 110010 gives 0100111 over seven columns, and only the first zero is cleared.
    for (std::size_t c = 0; c + 1 < row.size() && (row[c].isEmpty() || row[c] == QLatin1String("0")); ++c)
        row[c].clear();
    return row;
}

// Expects a grid on which the operation has already run: rows 0 and 1 are the operands, row 2 is
// the result, and the marks are copied as they stand at this moment.
ColumnExample Worked(const engine::ArithmeticGrid& grid) {
    ColumnExample example;
    example.marks = ToRow(grid.carries);
    example.top = ToRow(grid.cells[0]);
    example.bottom = ToRow(grid.cells[1]);
    example.result = TrimmedResult(grid.cells[2]);
    example.topValue = Number(engine::BinaryOperandValue(grid.operands[0]));
    example.bottomValue = Number(engine::BinaryOperandValue(grid.operands[1]));
    example.resultValue = Number(engine::BinaryOperandValue(grid.resultText));
    return example;
}

} // namespace

QStringList DigitsOfBase(int baseIndex) {
    QStringList digits;
    for (const char ch : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        // The engine decides which characters belong to the base; the string only sets their
        // order.
        if (engine::IsDigitOfBase(baseIndex, ch)) digits << QString(QLatin1Char(ch));
    }
    return digits;
}

// Has no example of its own for an index above 2; the overload with a number has to be used there.
ConversionExample ToDecimalExample(int baseIndex) { return ToDecimalExample(kExampleNumbers[baseIndex], baseIndex); }

ConversionExample ToDecimalExample(const std::string& number, int baseIndex) {
    ConversionExample example;
    example.number = Text(number);
    example.base = engine::BaseOfIndex(baseIndex);
    // The engine expands six places; a shorter number's missing high places
    // are zeros, and only its own places are shown.
    const std::string six = engine::SixPlaces(number);
    const auto terms = engine::PositionalTerms(six, baseIndex);
    // Skips the zeros put in front: "101" becomes "000101" and the loop starts at 3, leaving three
    // terms. The subtraction is unsigned, so the number must not be longer than the padded text.
    for (std::size_t k = six.size() - number.size(); k < terms.size(); ++k) {
        const engine::PositionalTerm& t = terms[k];
        // The order follows the fields of ConversionTerm. The A in 1A2B3C gives "A", "10", 4,
        // "65536", "655360".
        example.terms.push_back({QString(QLatin1Char(t.digit)), Number(t.value), t.power, Number(t.weight),
                                 Number(t.term)});
    }
    // The padded text gives the same sum, since zeros in front add nothing.
    example.sum = Text(engine::PositionalToDecimal(six, baseIndex));
    return example;
}

LadderExample HalvingExample() { return DivisionExample("37", 2); }

LadderExample DivisionExample(const std::string& number, int base) {
    LadderExample example;
    example.number = Text(number);
    example.divisor = Number(base);
    std::string digits;
    for (const engine::LadderStep& step : engine::DivisionLadder(number, base)) {
        example.steps.push_back({Text(step.dividend), Text(step.product), Text(step.remainder), Text(step.quotient)});
        // Each new digit goes in front, so the last remainder ends up first: 37 by 2 leaves 1, 0,
        // 1, 0, 0, 1, which reads 100101. A remainder of 11 stays "11" in its step but becomes the
        // single digit B here.
        digits.insert(digits.begin(), engine::DigitCharacter(engine::StrToInt(step.remainder)));
    }
    example.binary = Text(digits);
    return example;
}

std::vector<TableLine> AdditionTable() {
    return Table({{"0", "0"}, {"0", "1"}, {"1", "0"}, {"1", "1"}}, QStringLiteral("+"), engine::AddBinary);
}

std::vector<TableLine> SubtractionTable() {
    // The fourth line is 10 − 1 instead of 0 − 1, because the first operand must not be smaller
    // than the second.
    return Table({{"0", "0"}, {"1", "0"}, {"1", "1"}, {"10", "1"}}, QStringLiteral("−"), engine::SubtractBinary);
}

// 45 + 39 = 84, whose binary form 1010100 needs all seven columns.
ColumnExample AdditionExample() { return AdditionExample("101101", "100111"); }
// 50 − 11 = 39. The borrowing runs through several places in a row, from place 1 up to place 4.
ColumnExample SubtractionExample() { return SubtractionExample("110010", "1011"); }

ColumnExample AdditionExample(const std::string& first, const std::string& second) {
    engine::ArithmeticGrid grid = engine::TypedOperands(first, second);
    engine::AddBinary(grid);
    return Worked(grid);
}

ColumnExample SubtractionExample(const std::string& first, const std::string& second) {
    engine::ArithmeticGrid grid = engine::TypedOperands(first, second);
    engine::SubtractBinary(grid);
    // Has to come before Worked, which copies the marks out of the grid.
    engine::BorrowMarks(grid);
    return Worked(grid);
}

QString BinarySum(const std::string& first, const std::string& second) {
    return Result(first, second, engine::AddBinary);
}

CodeTablesExample CodeTablesWordExample() {
    const std::u16string word = u"Привет";
    CodeTablesExample example;
    example.word = FromChars(word);
    // The four single-byte tables in decimal, then Unicode's code points
    // and UTF-8's bytes, both in hexadecimal, as the lists name them.
    struct Shown {
        int item;
        bool withNotation;
    };
    // The numbers are positions in the program's list of code tables, so reordering that list
    // would change what is shown here.
    for (const auto& [item, withNotation] : {Shown{0, false}, Shown{3, false}, Shown{5, false}, Shown{6, false},
                                            Shown{8, true}, Shown{9, true}}) {
        const CodeTableItem& table = CodeTableItemAt(item);
        CodeTablesExample::Row row{withNotation ? table.caption : table.tableName, {}};
        // Every letter of this word is a single UTF-16 unit, so one unit gives one code. A
        // character outside the basic plane would be split in two.
        for (const char16_t letter : word)
            row.codes << FromBytes(engine::CodeOfCharacter(letter, table.table));
        example.rows.push_back(row);
    }
    const std::string code = engine::TextToCode(word, CodeTableItemAt(0).table);
    example.firstTableCode = FromBytes(code);
    // The code text is passed on unchanged and only the table differs, which is what produces the
    // wrong letters.
    example.readInKoi8R = FromChars(engine::CodeToText(code, CodeTableItemAt(3).table));
    const std::string utf8 = engine::FileBytesOfText(word, CodeTableItemAt(9).table);
    // A Cyrillic letter takes two bytes in UTF-8, so a single-byte reading turns each letter into
    // two characters.
    example.utf8ReadAsWindows1251 = FromChars(engine::TextOfFileBytes(utf8, CodeTableItemAt(0).table));
    const auto bits = [&](int item) {
        return static_cast<int>(engine::InformationVolume(word, CodeTableItemAt(item).table).bytes * 8);
    };
    example.characters = static_cast<int>(engine::InformationVolume(word, CodeTableItemAt(0).table).characters);
    example.singleByteBits = bits(0);
    // Item 7 is measured for the volume, while the row of Unicode codes above comes from item 8.
    // Six letters of 16 bits make 96 in UTF-16, against 48 in a single-byte table.
    example.unicodeBits = bits(7);
    example.utf8Bits = bits(9);
    return example;
}

} // namespace app::artwork
