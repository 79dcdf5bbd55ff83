// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages: the program's own textbook of the number topics, drawn
// here and written by the picture generator into the img folder. Each page
// has the size of its help window's picture area. Every number of a worked
// example is worked out by the engine when the page is drawn; the examples
// are given below as the pages write them, so they can be checked.

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

class QPainter;

namespace app::artwork {

class Page;

// The picture areas of the help windows.
inline constexpr QSize kConversionHelpArea{431, 269}; // conversion to decimal
inline constexpr QSize kHalvingHelpArea{463, 331};    // conversion to binary
inline constexpr QSize kArithmeticHelpArea{527, 355}; // binary arithmetic
inline constexpr QSize kCodeTablesHelpArea{527, 420}; // the code tables of the text topic

enum class HelpPage {
    PositionalSystems, // positional systems, the digits of bases 2, 8, 16, the expansion
    FromBinary,        // a six-digit number of base 2, 8 or 16 to decimal
    FromOctal,
    FromHexadecimal,
    Halving,     // a decimal number to binary on the division ladder
    Tables,      // the tables of binary addition and subtraction
    Addition,    // column addition with its carries
    Subtraction, // column subtraction with its borrows
    CodeTables,  // one word in the five code tables, and a text read in the wrong one
};

inline constexpr HelpPage kHelpPages[] = {HelpPage::PositionalSystems, HelpPage::FromBinary, HelpPage::FromOctal,
                                          HelpPage::FromHexadecimal,   HelpPage::Halving,    HelpPage::Tables,
                                          HelpPage::Addition,          HelpPage::Subtraction,
                                          HelpPage::CodeTables};

// The page, at the size of its window's picture area.
QImage DrawHelpPage(HelpPage page);
QSize HelpPageSize(HelpPage page);
// The page drawn onto a page of that size.
void DrawHelpPage(HelpPage which, Page& page);

// The file of the picture folder the page is written to and loaded from.
QString HelpPageFile(HelpPage page);

// The page's heading, which also names its picture for a screen reader.
QString HelpPageTitle(HelpPage page);

// --- The worked examples ---------------------------------------------------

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

// --- The worked examples, drawn from their numbers ---------------------------
// The help pages, the practice window's solutions and the worksheets draw
// their worked examples with these, onto whatever the page is drawn on.

// The number with the number of each place over its digit, and its base as
// a subscript; `topLeft` is the top-left corner of the board it stands on.
// Returns the point after the base on the digits' baseline.
QPointF DrawPlaces(Page& page, QPointF topLeft, const ConversionExample& example);

// One row a place, digit · base^power = value · weight = term, in the middle
// of the room between `roomLeft` and `roomRight`, the terms added in a
// column under them and the sum as the answer. Returns the bottom.
qreal DrawTerms(Page& page, qreal roomLeft, qreal roomRight, qreal top, const ConversionExample& example);

// The division ladder: each quotient written under the divisor and divided
// in its turn, the remainders in red and an arrow reading them from the
// bottom up. Returns the right and bottom ends of what it drew.
QPointF DrawLadder(Page& page, QPointF topLeft, const LadderExample& example);

// A column operation as the arithmetic window lays it out on its board:
// marks above the columns (as digits, or as the dots of borrows when
// `dots`), the operands, a line, the result and the sign on the left.
// Returns the board's bottom.
qreal DrawColumns(Page& page, QPointF topLeft, const ColumnExample& example, const QString& sign, bool dots);

// The operation once more on one line, and its check in decimal, centred in
// the room left under `top`.
void DrawCheck(Page& page, qreal top, const ColumnExample& example, const QString& sign);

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

class QLabel;
class QWidget;

namespace app {

class Image;

// A help window's picture: the picture area of its pages with its top-left
// corner at `at`, named Image1, read to a screen reader as the help's
// picture until a page names it.
Image* MakeHelpPicture(QWidget* parent, QPoint at, QSize area);

// Loads a help page from the picture folder into a help window's picture,
// named after the page; on failure both stay as they were.
void ShowHelpPage(QLabel* picture, artwork::HelpPage page);

} // namespace app
