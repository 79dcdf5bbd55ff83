// SPDX-License-Identifier: GPL-3.0-or-later
// Binary addition and subtraction in columns, as the arithmetic window shows
// them: rows mirrored from the keys, results, carry marks.
#include "engine/arithmetic.h"
#include "engine/errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::ArithmeticGrid;
using engine::ArithmeticOutcome;
using engine::kBackspace;

// A row as seven characters, "." for an empty cell: "....101".
std::string Show(const ArithmeticGrid::Row& row) {
    std::string shown;
    // A cell holding more than one character shows as "?", so the string keeps one character per
    // cell and a bad cell stands out at its own column.
    for (const std::string& cell : row) shown += cell.empty() ? "." : cell.size() == 1 ? cell : "?";
    return shown;
}

// Types `text` at the end of operand field `row`, through the key rule.
void Type(ArithmeticGrid& grid, int row, std::string_view text) {
    // Field and row are kept in step: the rule updates the row, and the character joins the field
    // only if the rule returns nonzero. Refused characters are dropped silently. The rule also
    // passes a digit at length 6, so callers must not type more than six digits.
    std::string& field = grid.operands[static_cast<std::size_t>(row)];
    for (const char key : text) {
        if (engine::OperandKey(grid, row, static_cast<int>(field.size()), key) != 0) field += key;
    }
}

// Empties operand field `row` with Backspace.
void Erase(ArithmeticGrid& grid, int row) {
    // The rule is told the length before the deletion, so the call comes before pop_back. An empty
    // field needs no key at all.
    std::string& field = grid.operands[static_cast<std::size_t>(row)];
    while (!field.empty()) {
        engine::OperandKey(grid, row, static_cast<int>(field.size()), kBackspace);
        field.pop_back();
    }
}

// The binary digits of a small number, as typed into an operand field.
std::string Binary(int value) {
    std::string digits;
    // The loop runs at least once so that 0 gives "0"; an empty operand would be refused by the
    // arithmetic. For 6 the digits 0, 1, 1 go in at the front one after another and give "110".
    // The value must not be negative, since its remainder would not be a digit.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + value % 2));
        value /= 2;
    } while (value > 0);
    return digits;
}

// Builds a grid through the keys, so that operand texts and cell rows agree. Text with other
// characters than 0 and 1 loses them here: "1a" arrives as "1".
ArithmeticGrid Typed(std::string_view first, std::string_view second) {
    ArithmeticGrid grid;
    Type(grid, 0, first);
    Type(grid, 1, second);
    return grid;
}

// --- The operand key rule ---------------------------------------------------

struct KeyStep {
    char key;
    // Length of the field before the key takes effect: Backspace at length 6 leaves five digits.
    int length;
    const char* row; // row 0 after the key
};

// Up to a full field and back down to empty, one step at every length.
const KeyStep kEveryLength[] = {
    {'1', 0, "......1"},    {'1', 1, ".....11"},    {'0', 2, "....110"},
    {'1', 3, "...1101"},    {'0', 4, "..11010"},    {'0', 5, ".110100"},
    {'1', 6, ".110100"}, // passes; the field's limit refuses it
    {kBackspace, 6, "..11010"}, {kBackspace, 5, "...1101"}, {kBackspace, 4, "....110"},
    {kBackspace, 3, ".....11"}, {kBackspace, 2, "......1"}, {kBackspace, 1, "......."},
    {kBackspace, 0, "......."},
};

// One grid goes through all the steps, so each expected row builds on the one before and the
// table's order matters. The length comes from the table, not from the field. A seventh digit is
// still returned as accepted, yet must leave the row unshifted.
TEST(OperandKey, ShiftsTheRowAtEveryLength) {
    ArithmeticGrid grid = Typed("", "101");
    for (const KeyStep& step : kEveryLength) {
        EXPECT_EQ(engine::OperandKey(grid, 0, step.length, step.key), step.key)
            << "key " << int{step.key} << " at length " << step.length;
        EXPECT_EQ(Show(grid.cells[0]), step.row)
            << "key " << int{step.key} << " at length " << step.length;
    }
    EXPECT_EQ(Show(grid.cells[1]), "....101") << "the other operand's row";
    EXPECT_EQ(Show(grid.cells[2]), ".......");
}

TEST(OperandKey, TypingThenOneBackspace) {
    ArithmeticGrid grid;
    Type(grid, 0, "101");
    EXPECT_EQ(Show(grid.cells[0]), "....101");
    // The rule is called directly, without shortening the field, so operand text 0 still reads
    // "101" while its row has lost a digit. Only the rows are compared from here on.
    engine::OperandKey(grid, 0, 3, kBackspace);
    EXPECT_EQ(Show(grid.cells[0]), ".....10");

    Type(grid, 1, "110");
    EXPECT_EQ(Show(grid.cells[1]), "....110");
    EXPECT_EQ(Show(grid.cells[0]), ".....10");
}

class OperandKeyRefuses : public ::testing::TestWithParam<char> {};

// Runs from an empty field to a full one. The whole grid is compared, so a refused key that
// returned 0 but had already shifted a row would be caught.
TEST_P(OperandKeyRefuses, AndLeavesTheGridAlone) {
    for (int length = 0; length <= 6; ++length) {
        ArithmeticGrid grid = Typed(std::string(static_cast<std::size_t>(length), '1'), "11");
        const ArithmeticGrid before = grid;
        EXPECT_EQ(engine::OperandKey(grid, 0, length, GetParam()), 0) << length;
        EXPECT_EQ(grid, before) << length;
    }
}

// Other digits, a letter, a space, a sign, Enter, and Ctrl+V, which must
// paste nothing.
INSTANTIATE_TEST_SUITE_P(Arithmetic, OperandKeyRefuses,
                         ::testing::Values('2', '9', 'a', ' ', '-', '\r', '\x16'),
                         [](const auto& row) { return "code_" + std::to_string(int{row.param}); });

// --- Operand values ---------------------------------------------------------

struct ValueCase {
    const char* name;
    const char* text;
    std::optional<std::int64_t> value; // nullopt: ConversionError with the text
};

// A digit counts its own value times the power of two of its place: "12" is 1*2 + 2 = 4, "90" is
// 9*2 + 0 = 18, and six nines are 9*63 = 567. Thirty-two nines would be 9*(2^32 - 1), which is
// refused. An empty text reads as 0 here, although addition and subtraction refuse an empty field.
const ValueCase kValueCases[] = {
    {"empty", "", 0},
    {"zero", "0", 0},
    {"five", "101", 5},
    {"leading_zero", "0101", 5},
    {"six_ones", "111111", 63},
    {"pasted_two", "2", 2},
    {"pasted_digit_counts_at_its_place", "12", 4},
    {"pasted_nine", "90", 18},
    {"pasted_six_nines", "999999", 567},
    {"letter", "1a", std::nullopt},
    {"leading_space", " 1", std::nullopt},
    {"sign", "-1", std::nullopt},
    {"comma", "1,0", std::nullopt},
    {"beyond_32_bits", "99999999999999999999999999999999", std::nullopt},
};

class OperandValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(OperandValue, ReadsOrRefuses) {
    const ValueCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(engine::BinaryOperandValue(c.text), *c.value);
    } else {
        try {
            // Reaching the line after this call means that nothing was thrown. The error must
            // carry the complete operand text, not just the character that stopped the reading.
            engine::BinaryOperandValue(c.text);
            FAIL() << "accepted " << c.text;
        } catch (const engine::ConversionError& e) {
            EXPECT_EQ(e.text, c.text);
        }
    }
}

// The name of a case becomes part of the test's name, so it must be unique in its table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arithmetic, OperandValue, ::testing::ValuesIn(kValueCases),
                         [](const auto& row) { return std::string(row.param.name); });

// --- Addition ---------------------------------------------------------------

struct AddCase {
    const char* name;
    const char* first;
    const char* second;
    const char* result;  // all seven result cells, and the result text
    const char* carries; // "1" where a carry entered the column
};

// In 101 + 11, column 6 gives 1+1 = 0 and carries into column 5, which carries into 4, and that
// into 3, where the 1 comes to rest: marks in columns 3 to 5. Six-digit operands reach at most 63
// + 63 = 126, or 1111110, so seven columns are enough and column 0 is filled by a carry alone.
const AddCase kAddCases[] = {
    {"carry_runs_three_columns", "101", "11", "0001000", "...111."},
    {"largest_operands", "111111", "111111", "1111110", "111111."},
    {"carry_from_one_one_column", "1011", "110", "0010001", "..111.."},
    {"into_column_zero", "111111", "1", "1000000", "111111."},
    {"no_carry", "100", "11", "0000111", "......."},
    {"zeros", "0", "0", "0000000", "......."},
    {"one_plus_one", "1", "1", "0000010", ".....1."},
};

class Addition : public ::testing::TestWithParam<AddCase> {};

TEST_P(Addition, ResultRowAndCarries) {
    const AddCase& c = GetParam();
    ArithmeticGrid grid = Typed(c.first, c.second);
    const ArithmeticGrid::Row first = grid.cells[0];
    const ArithmeticGrid::Row second = grid.cells[1];
    ASSERT_EQ(engine::AddBinary(grid), ArithmeticOutcome::Done);
    EXPECT_EQ(Show(grid.cells[2]), c.result);
    EXPECT_EQ(grid.resultText, c.result);
    EXPECT_EQ(Show(grid.carries), c.carries);
    EXPECT_EQ(grid.cells[0], first);
    EXPECT_EQ(grid.cells[1], second);
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, Addition, ::testing::ValuesIn(kAddCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The first sum marks columns 0 to 5, the second only 3 to 5. Marks left over in columns 0 to 2
// would therefore show.
TEST(Addition, ASecondAdditionShowsOnlyItsOwnCarries) {
    ArithmeticGrid grid = Typed("111111", "111111");
    ASSERT_EQ(engine::AddBinary(grid), ArithmeticOutcome::Done);
    Erase(grid, 0);
    Erase(grid, 1);
    Type(grid, 0, "101");
    Type(grid, 1, "11");
    ASSERT_EQ(engine::AddBinary(grid), ArithmeticOutcome::Done);
    EXPECT_EQ(Show(grid.cells[2]), "0001000");
    EXPECT_EQ(Show(grid.carries), "...111.");
}

// --- Subtraction ------------------------------------------------------------

struct SubtractCase {
    const char* name;
    const char* first;
    const char* second;
    const char* result; // columns 1 to 6, and the result text
};

// A difference never needs more digits than the minuend, so six columns are enough and the result
// text has six digits, against seven for a sum. The first row is 6 - 3 = 3.
const SubtractCase kSubtractCases[] = {
    {"borrow", "110", "11", "000011"},
    {"equal", "11", "11", "000000"},
    {"borrow_across_zeros", "1000", "1", "000111"},
    {"minus_zero", "111111", "0", "111111"},
};

class Subtraction : public ::testing::TestWithParam<SubtractCase> {};

TEST_P(Subtraction, ResultColumnsOneToSix) {
    const SubtractCase& c = GetParam();
    ArithmeticGrid grid = Typed(c.first, c.second);
    // Whatever column 0 and the carry row held stays there.
    grid.cells[2][0] = "1";
    grid.carries[2] = "1";
    ASSERT_EQ(engine::SubtractBinary(grid), ArithmeticOutcome::Done);
    // The leading "1" is the value put into column 0 above, not a digit of the result.
    EXPECT_EQ(Show(grid.cells[2]), std::string("1") + c.result);
    EXPECT_EQ(grid.resultText, c.result);
    EXPECT_EQ(Show(grid.carries), "..1....");
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, Subtraction, ::testing::ValuesIn(kSubtractCases),
                         [](const auto& row) { return std::string(row.param.name); });

// --- Borrow marks -----------------------------------------------------------

struct BorrowCase {
    const char* name;
    const char* first;
    const char* second;
    const char* borrows; // "1" above the column a unit was taken from
};

// In 110010 - 1011, column 6 takes from 5, and columns 5, 4 and 3 each fall short in turn and take
// from their left neighbour. Column 2 has a 1 to give, so the chain ends with marks in columns 2
// to 5.
const BorrowCase kBorrowCases[] = {
    {"none", "111111", "101010", "......."},
    {"one_column", "110", "11", "....11."},
    {"across_zeros", "1000", "1", "...111."},
    {"from_the_next_one", "101", "10", "....1.."},
    {"zero_after_a_borrow", "110010", "1011", "..1111."},
    {"equal", "11", "11", "......."},
    {"long_chain", "100000", "11111", ".11111."},
};

class Borrows : public ::testing::TestWithParam<BorrowCase> {};

// No subtraction has run on this grid, so the marks cannot depend on a result. The stale mark in
// column 0 must be gone afterwards: the carry row is rewritten, not added to.
TEST_P(Borrows, MarkedAboveTheLendingColumn) {
    const BorrowCase& c = GetParam();
    ArithmeticGrid grid = Typed(c.first, c.second);
    grid.carries[0] = "1";
    engine::BorrowMarks(grid);
    EXPECT_EQ(Show(grid.carries), c.borrows);
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, Borrows, ::testing::ValuesIn(kBorrowCases),
                         [](const auto& row) { return std::string(row.param.name); });

// For every subtraction the window can do, each column's digits, what its
// neighbour took from it and what it took itself give its result digit.
TEST(Borrows, AgreeWithEveryResultColumn) {
    for (int a = 0; a < 64; ++a) {
        // A larger b would be refused as MinuendSmaller, so the loops stop at b = a.
        for (int b = 0; b <= a; ++b) {
            ArithmeticGrid grid = Typed(Binary(a), Binary(b));
            ASSERT_EQ(engine::SubtractBinary(grid), ArithmeticOutcome::Done);
            engine::BorrowMarks(grid);
            int lent = 0;
            // Goes from the units column leftwards, as a borrow does. The mark for what column c
            // took stands above column c - 1. For 110 - 11, column 6 gives 0-0-1+2 = 1, column 5
            // gives 1-1-1+2 = 1 and column 4 gives 1-1-0 = 0. Empty cells count as 0.
            for (std::size_t c = 6; c >= 1; --c) {
                const int top = grid.cells[0][c] == "1" ? 1 : 0;
                const int bottom = grid.cells[1][c] == "1" ? 1 : 0;
                const int took = grid.carries[c - 1] == "1" ? 1 : 0;
                const int digit = grid.cells[2][c] == "1" ? 1 : 0;
                ASSERT_EQ(top - lent - bottom + 2 * took, digit) << a << " - " << b << " column " << c;
                lent = took;
            }
            EXPECT_EQ(lent, 0) << a << " - " << b << ": nothing is taken from beyond the number";
        }
    }
}

// --- Executions that change nothing -----------------------------------------

enum class Op { Add, Subtract };

struct RefusedCase {
    const char* name;
    Op op;
    const char* first;  // typed, or pasted when it holds more than 0 and 1
    const char* second;
    std::optional<ArithmeticOutcome> outcome; // nullopt: ConversionError
    const char* offending;                    // the error's text
};

// The rows also fix the order of the checks: empty fields first, then the reading of both texts,
// then the comparison. An empty field beside "1a" gives EmptyOperand, and "0" minus "1," throws
// rather than reporting a smaller minuend.
const RefusedCase kRefusedCases[] = {
    {"minuend_smaller", Op::Subtract, "1", "10", ArithmeticOutcome::MinuendSmaller, ""},
    {"minuend_shorter", Op::Subtract, "1", "1000", ArithmeticOutcome::MinuendSmaller, ""},
    {"add_first_empty", Op::Add, "", "1", ArithmeticOutcome::EmptyOperand, ""},
    {"add_second_empty", Op::Add, "1", "", ArithmeticOutcome::EmptyOperand, ""},
    {"subtract_both_empty", Op::Subtract, "", "", ArithmeticOutcome::EmptyOperand, ""},
    {"empty_before_pasted_letter", Op::Add, "", "1a", ArithmeticOutcome::EmptyOperand, ""},
    {"add_pasted_letter", Op::Add, "1a", "1", std::nullopt, "1a"},
    {"subtract_pasted_letter", Op::Subtract, "11", "x", std::nullopt, "x"},
    {"pasted_letter_before_smaller", Op::Subtract, "0", "1,", std::nullopt, "1,"},
    // The first field is read first, whatever the operation.
    {"add_both_pasted_letters", Op::Add, "a", "b", std::nullopt, "a"},
    {"subtract_both_pasted_letters", Op::Subtract, "a", "b", std::nullopt, "a"},
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, NothingChanges) {
    const RefusedCase& c = GetParam();
    // A grid with an earlier result and carries on show.
    ArithmeticGrid grid = Typed("111111", "111111");
    ASSERT_EQ(engine::AddBinary(grid), ArithmeticOutcome::Done);
    Erase(grid, 0);
    Erase(grid, 1);
    Type(grid, 0, c.first);
    Type(grid, 1, c.second);
    grid.operands = {c.first, c.second}; // pasted text bypasses the key rule
    // Taken after the operand texts are replaced, so that only changes made by the operation
    // itself can show up in the last comparison.
    const ArithmeticGrid before = grid;

    const auto run = [&] {
        return c.op == Op::Add ? engine::AddBinary(grid) : engine::SubtractBinary(grid);
    };
    if (c.outcome) {
        EXPECT_EQ(run(), *c.outcome);
    } else {
        try {
            run();
            FAIL() << "accepted " << c.first << " and " << c.second;
        } catch (const engine::ConversionError& e) {
            EXPECT_EQ(e.text, c.offending);
        }
    }
    // Also reached after a caught ConversionError: an operation that throws must not have touched
    // the grid before.
    EXPECT_EQ(grid, before);
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, Refused, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Pasted digits from 2 to 9 count with their decimal value at their place.
TEST(PastedDigits, CountAtTheirPlace) {
    // The fields are set without any key, so the operand rows stay empty and the values can come
    // only from the texts. 9 + 9 = 18 is 0010010, "12" + 1 is 4 + 1 = 5, "20" - 1 is 4 - 1 = 3,
    // and 3 is smaller than binary 100.
    ArithmeticGrid grid;
    grid.operands = {"9", "9"};
    ASSERT_EQ(engine::AddBinary(grid), ArithmeticOutcome::Done);
    EXPECT_EQ(grid.resultText, "0010010");

    grid.operands = {"12", "1"};
    ASSERT_EQ(engine::AddBinary(grid), ArithmeticOutcome::Done);
    EXPECT_EQ(grid.resultText, "0000101");

    grid.operands = {"20", "1"};
    ASSERT_EQ(engine::SubtractBinary(grid), ArithmeticOutcome::Done);
    EXPECT_EQ(grid.resultText, "000011");

    grid.operands = {"3", "100"};
    EXPECT_EQ(engine::SubtractBinary(grid), ArithmeticOutcome::MinuendSmaller);
}

// --- Clear and a change of operation ----------------------------------------

TEST(Arithmetic, OperationChangeKeepsOnlyTheOperands) {
    ArithmeticGrid grid = Typed("101", "11");
    ASSERT_EQ(engine::AddBinary(grid), ArithmeticOutcome::Done);
    engine::ChangeOperation(grid);
    EXPECT_EQ(Show(grid.cells[0]), "....101");
    EXPECT_EQ(Show(grid.cells[1]), ".....11");
    // The extra parentheses keep the commas of the type and the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(grid.operands, (std::array<std::string, 2>{"101", "11"}));
    EXPECT_EQ(Show(grid.cells[2]), ".......");
    EXPECT_EQ(Show(grid.carries), ".......");
    EXPECT_EQ(grid.resultText, "");
}

TEST(Arithmetic, ClearEmptiesEverything) {
    ArithmeticGrid grid = Typed("101", "11");
    ASSERT_EQ(engine::AddBinary(grid), ArithmeticOutcome::Done);
    engine::ClearArithmetic(grid);
    EXPECT_EQ(grid, ArithmeticGrid{});
    // Equality with a new grid does not say what a new grid looks like; this shows that its rows
    // are seven empty cells.
    for (const auto& row : grid.cells) EXPECT_EQ(Show(row), ".......");
}

} // namespace
