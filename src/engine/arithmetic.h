// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binary addition and subtraction in columns: two operands of up to six
// digits mirrored right-aligned into seven columns, a result row under them
// and, for an addition, a row of carry marks above.

#include "engine/keys.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kArithmeticColumns = 7;

// Everything the arithmetic window shows, as its fields and grids hold it.
// The window copies its controls into this, lets one of the functions below
// work on it, and copies it back.
struct ArithmeticGrid {
    using Row = std::array<std::string, kArithmeticColumns>;

    // cells[row][column]: row 0 the first operand, row 1 the second, row 2
    // the result; column 6 holds the lowest digit. Each cell is empty or one
    // digit.
    std::array<Row, 3> cells;
    // A "1" in carries[c] means column c + 1 carried into column c.
    Row carries;
    // The texts of the two operand fields and of the result field.
    std::array<std::string, 2> operands;
    std::string resultText;

    bool operator==(const ArithmeticGrid&) const = default;
};

// The key rule of the operand fields: `key` is typed into field `row` (0 or
// 1), which holds `length` characters before the key. Returns the key the
// field should receive, or 0 when the key is refused; only "0", "1" and
// Backspace pass. A digit shifts the row left and puts itself in column 6;
// Backspace shifts it right, emptying the operand's highest column. A digit
// typed into a full field passes and leaves the row alone: the field's own
// limit of six characters refuses it. The rule looks only at the length, not
// at the caret: the operand values are read from the fields, not the rows.
char OperandKey(ArithmeticGrid& grid, int row, int length, char key);

// Each character is read as a decimal digit at its binary place, so a pasted
// "12" is 1*2 + 2 = 4. Throws ConversionError carrying the whole text for any
// other character, and for a text whose value leaves the 32-bit range.
std::int64_t BinaryOperandValue(std::string_view text);

// A grid with the two operands typed into it key by key through OperandKey,
// so they stand right-aligned in their columns as the window shows them.
ArithmeticGrid TypedOperands(std::string_view first, std::string_view second);

// What became of an addition or a subtraction. Unless it is Done, the grid is
// left as it was.
enum class ArithmeticOutcome {
    Done,
    EmptyOperand,   // an operand field is empty
    MinuendSmaller, // subtraction only: the first operand is below the second
};

// Adds the two operand texts into all seven result cells, leading zeros
// included, sets the result text to those seven digits and marks the carries.
// A ConversionError from BinaryOperandValue leaves the grid as it was.
ArithmeticOutcome AddBinary(ArithmeticGrid& grid);

// Subtracts the second operand from the first into result columns 1 to 6;
// result cell 0 and the carry row are not touched. The result text is the six
// digits. A ConversionError leaves the grid as it was.
ArithmeticOutcome SubtractBinary(ArithmeticGrid& grid);

// Marks the carries from what the rows show: a column with two ones always
// carries, a column with one "1" carries when its result digit is "0", and a
// column without a "1" never does. Every other carry cell is emptied.
void CarryMarks(ArithmeticGrid& grid);

// Marks the borrows of a subtraction of the operand rows, in the row above
// the columns: a "1" in carries[c] means column c + 1 took a unit from
// column c, because its upper digit, less what was taken from it in turn,
// was below its lower digit. Every other cell is emptied; empty cells count
// as 0. SubtractBinary does not call it: the window leaves that row alone.
void BorrowMarks(ArithmeticGrid& grid);

// Empties both operands, the result text, every cell and every carry.
void ClearArithmetic(ArithmeticGrid& grid);

// A new operation: empties the result row, the carries and the result text;
// the operands stay.
void ChangeOperation(ArithmeticGrid& grid);

} // namespace engine
