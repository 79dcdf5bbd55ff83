#pragma once
// The help pages: the program's own textbook of the number topics, drawn
// here and written by the picture generator into the img folder. Each page
// has the size of its help window's picture area. Every number of a worked
// example is worked out by the engine when the page is drawn; the examples
// are given below as the pages write them, so they can be checked.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace app::artwork {

// The picture areas of the three help windows.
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
    QString number; // six digits
    int base = 0;
    std::array<ConversionTerm, 6> terms; // the highest place first
    QString sum;                         // the decimal value
};

ConversionExample ToDecimalExample(int baseIndex);

struct LadderExample {
    struct Step {
        QString dividend;
        QString product; // what is subtracted: the quotient times 2
        QString remainder;
        QString quotient;
    };
    QString number;
    std::vector<Step> steps;
    QString binary; // the remainders from the bottom up
};

LadderExample HalvingExample();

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

namespace app {

// Loads a help page from the picture folder into a help window's picture,
// named after the page; on failure both stay as they were.
void ShowHelpPage(QLabel* picture, artwork::HelpPage page);

} // namespace app
