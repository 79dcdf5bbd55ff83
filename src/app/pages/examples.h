// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked examples of the help pages, the practice window's solutions and
// the worksheets: every number in them is worked out by the engine, and
// written here as a page writes it. The help pages' own examples are given
// below as the pages show them, so they can be checked.

#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

namespace app::artwork {

// The digits of the base of each list index, as the first page lists them.
QStringList DigitsOfBase(int baseIndex);

struct ConversionTerm {
    QString digit;      // as written: "A"
    QString digitValue; // "10"
    int power = 0;
    QString weight;     // base to the power: "65536"
    QString value;      // digit value times weight: "655360"
};

struct ConversionExample {
    QString number; // the digits, up to six
    int base = 0;
    std::vector<ConversionTerm> terms; // one a digit, the highest place first
    QString sum;                       // the decimal value
};

// The page's example of the base of a list index (0, 1, 2: base 2, 8, 16).
ConversionExample ToDecimalExample(int baseIndex);
// Any number of up to six digits of that base.
ConversionExample ToDecimalExample(const std::string& number, int baseIndex);

struct LadderExample {
    struct Step {
        QString dividend;
        QString product; // what is subtracted: the quotient times 2
        QString remainder;
        QString quotient;
    };
    QString number;
    QString divisor; // the base
    std::vector<Step> steps;
    QString binary; // the remainders from the bottom up, as digits of the base
};

LadderExample HalvingExample();
// A decimal number divided again and again by a base from 2 to 16.
LadderExample DivisionExample(const std::string& number, int base);

// One line of a table: "1 + 1 = 10".
struct TableLine {
    QString left;
    QString sign; // "+" or "−"
    QString right;
    QString result;
};

std::vector<TableLine> AdditionTable();
std::vector<TableLine> SubtractionTable();

// A column operation in the seven columns of the arithmetic window: column 6
// holds the lowest digit; an empty cell is no digit.
struct ColumnExample {
    using Row = std::array<QString, 7>;
    Row marks;  // "1" above a column: a carry into it, or a borrow from it
    Row top;
    Row bottom;
    Row result; // without leading zeros
    QString topValue;    // the operands and the result in decimal
    QString bottomValue;
    QString resultValue;
};

ColumnExample AdditionExample();
ColumnExample SubtractionExample();
// Two binary operands of up to six digits, the first of a subtraction not
// smaller than the second; the marks are carries or borrows.
ColumnExample AdditionExample(const std::string& first, const std::string& second);
ColumnExample SubtractionExample(const std::string& first, const std::string& second);

// The result of a binary addition as a pupil writes it: "1" + "1" is "10".
QString BinarySum(const std::string& first, const std::string& second);

// One word in the code tables side by side, and the lesson's two mis-read
// texts.
struct CodeTablesExample {
    struct Row {
        QString table;     // "КОИ-8Р", "UTF-8 (шестн.)"
        QStringList codes; // one a letter of the word
    };
    QString word; // "Привет"
    std::vector<Row> rows;
    QString firstTableCode; // the word's code text in the program's first table
    QString readInKoi8R;    // that code text read in КОИ-8Р: "оПХБЕР"
    QString utf8ReadAsWindows1251; // the word's UTF-8 bytes read as Windows-1251
    int characters = 0;
    int singleByteBits = 0;
    int unicodeBits = 0; // in UTF-16
    int utf8Bits = 0;
};

CodeTablesExample CodeTablesWordExample();

} // namespace app::artwork
