// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/textbook.h"

#include "app/pages/page.h"
#include "app/widgets/access.h"
#include "app/files/codetables.h"
#include "app/widgets/look.h"
#include "app/widgets/pictures.h"
#include "app/text.h"
#include "engine/arithmetic.h"
#include "engine/codetable.h"
#include "engine/textfile.h"
#include "engine/halving.h"
#include "engine/integer.h"
#include "engine/positional.h"

#include <QFontMetricsF>

#include <algorithm>

namespace app::artwork {

namespace {

// Indexed by the engine's base index: 0 binary, 1 octal, 2 hexadecimal. Each number fills all six
// places of the expansion and must use digits of its own base; their values are 43, 230997 and
// 1715004.
const char* const kExampleNumbers[] = {"101011", "703125", "1A2B3C"};

// --- The arithmetic examples --------------------------------------------------

// Types the operands through the window's own key rule, so they stand
// right-aligned in their columns as the arithmetic window shows them.
engine::ArithmeticGrid Typed(const std::string& first, const std::string& second) {
    engine::ArithmeticGrid grid;
    for (int row = 0; row < 2; ++row) {
        const std::string& text = row == 0 ? first : second;
        std::string& field = grid.operands[static_cast<std::size_t>(row)];
        for (const char key : text) {
            // The current length of the field serves as the cursor position, so each accepted key
            // goes on the end. A key the rule answers with 0 is dropped without notice, and the
            // operand then comes out shorter than the text.
            if (engine::OperandKey(grid, row, static_cast<int>(field.size()), key) != 0) field += key;
        }
    }
    return grid;
}

// Digits as a pupil writes them: no zeros in front of the highest one.
QString WithoutLeadingZeros(const std::string& digits) {
    // "0010" becomes "10". When no other digit is found, as in "000" or an empty string, the
    // answer is a single "0", so a table line such as 1 − 1 still shows a result.
    const std::size_t first = digits.find_first_not_of('0');
    return Text(first == std::string::npos ? std::string("0") : digits.substr(first));
}

// Copies cell by cell at the same index, which keeps the columns lined up. The example's row must
// therefore have at least as many cells as the engine's.
ColumnExample::Row ToRow(const engine::ArithmeticGrid::Row& cells) {
    ColumnExample::Row row;
    for (std::size_t c = 0; c < cells.size(); ++c) row[c] = Text(cells[c]);
    return row;
}

// The result row without the zeros in front of the highest digit.
ColumnExample::Row TrimmedResult(const engine::ArithmeticGrid::Row& cells) {
    ColumnExample::Row row = ToRow(cells);
    // Stopping one cell short of the end keeps the lowest digit, so a result of zero still shows
    // one 0. Blank cells are passed over like zeros, since they may stand to the left of them.
    for (std::size_t c = 0; c + 1 < row.size() && (row[c].isEmpty() || row[c] == QLatin1String("0")); ++c)
        row[c].clear();
    return row;
}

// Turns a finished grid into text for drawing. The operation must have run already, because the
// result row, the marks and resultText are read as they stand. The decimal values come from the
// operand and result strings, not from the cells.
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

// Blank cells add nothing, so a row with empty columns on the left yields just its digits, ready
// to be set on one line.
QString RowText(const ColumnExample::Row& row) {
    QString text;
    for (const QString& cell : row) text += cell;
    return text;
}

} // namespace

// --- The examples -------------------------------------------------------------

QStringList DigitsOfBase(int baseIndex) {
    // Takes an index, not a base. Each of the 36 candidate characters is put to the engine's own
    // test, so the page lists the digits the program accepts, in rising order.
    QStringList digits;
    for (const char ch : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        if (engine::IsDigitOfBase(baseIndex, ch)) digits << QString(QLatin1Char(ch));
    }
    return digits;
}

// The index goes into kExampleNumbers unchecked and must be 0, 1 or 2.
ConversionExample ToDecimalExample(int baseIndex) { return ToDecimalExample(kExampleNumbers[baseIndex], baseIndex); }

ConversionExample ToDecimalExample(const std::string& number, int baseIndex) {
    ConversionExample example;
    example.number = Text(number);
    example.base = engine::BaseOfIndex(baseIndex);
    // The engine expands six places; a shorter number's missing high places
    // are zeros, and only its own places are shown.
    const std::string six = std::string(engine::kExpansionSlots - std::min<std::size_t>(number.size(), 6), '0') + number;
    // Relies on one term for each place, highest first. For "1101" two zeros are put in front, so
    // the loop starts at k = 2 and keeps the four terms of the number's own digits.
    const auto terms = engine::PositionalTerms(six, baseIndex);
    for (std::size_t k = six.size() - number.size(); k < terms.size(); ++k) {
        const engine::PositionalTerm& t = terms[k];
        example.terms.push_back({QString(QLatin1Char(t.digit)), Number(t.value), t.power, Number(t.weight),
                                 Number(t.term)});
    }
    // The sum comes from the engine's own conversion, not from adding up the terms; the zeros in
    // front do not alter it.
    example.sum = Text(engine::PositionalToDecimal(six, baseIndex));
    return example;
}

// 37 gives the quotients 18, 9, 4, 2, 1, 0 and the remainders 1, 0, 1, 0, 0, 1, which read from
// the last to the first make 100101.
LadderExample HalvingExample() { return DivisionExample("37", 2); }

// Records every division of the engine's ladder and gathers the answer on the way. For 37 by 2 the
// first step holds dividend 37, product 36, remainder 1 and quotient 18.
LadderExample DivisionExample(const std::string& number, int base) {
    LadderExample example;
    example.number = Text(number);
    example.divisor = Number(base);
    std::string digits;
    for (const engine::LadderStep& step : engine::DivisionLadder(number, base)) {
        example.steps.push_back({Text(step.dividend), Text(step.product), Text(step.remainder), Text(step.quotient)});
        // The first remainder is the lowest digit, so each later one goes in front of those before
        // it. The remainder passes through a number to a digit character because above base ten
        // one such as 11 has to take a single place.
        digits.insert(digits.begin(), engine::DigitCharacter(engine::StrToInt(step.remainder)));
    }
    // The field holds the digits in whatever base was asked for, not just in base 2.
    example.binary = Text(digits);
    return example;
}

// The sums are worked out by the engine, not typed in. The order of the pairs matters:
// BinaryTablesPage highlights the last line and explains the carry from it, so 1 + 1 = 10 must
// stay last.
std::vector<TableLine> AdditionTable() {
    std::vector<TableLine> table;
    for (const auto& [a, b] : {std::pair{"0", "0"}, {"0", "1"}, {"1", "0"}, {"1", "1"}}) {
        engine::ArithmeticGrid grid = Typed(a, b);
        engine::AddBinary(grid);
        table.push_back({Text(a), QStringLiteral("+"), Text(b), WithoutLeadingZeros(grid.resultText)});
    }
    return table;
}

// 0 − 1 cannot be done within one place, so its line is 10 − 1 = 1. It must stay last:
// BinaryTablesPage and SubtractionPage both take it with back() to explain borrowing.
std::vector<TableLine> SubtractionTable() {
    std::vector<TableLine> table;
    for (const auto& [a, b] : {std::pair{"0", "0"}, {"1", "0"}, {"1", "1"}, {"10", "1"}}) {
        engine::ArithmeticGrid grid = Typed(a, b);
        engine::SubtractBinary(grid);
        table.push_back({Text(a), QStringLiteral("−"), Text(b), WithoutLeadingZeros(grid.resultText)});
    }
    return table;
}

// 45 + 39 = 84, or 1010100. The pair shows both cases the page explains: 1 + 1 in the lowest place
// and 1 + 1 + 1 in the third. The sum is also one digit longer than its operands.
ColumnExample AdditionExample() { return AdditionExample("101101", "100111"); }
// 50 − 11 = 39, or 100111. Borrowing starts in the lowest place and runs on through zeros that
// must borrow in their turn, which is the harder case described in the page's last note.
ColumnExample SubtractionExample() { return SubtractionExample("110010", "1011"); }

// The digits pass through Typed, so they are subject to the key rule; a character it refuses is
// missing from the worked example.
ColumnExample AdditionExample(const std::string& first, const std::string& second) {
    engine::ArithmeticGrid grid = Typed(first, second);
    engine::AddBinary(grid);
    return Worked(grid);
}

ColumnExample SubtractionExample(const std::string& first, const std::string& second) {
    engine::ArithmeticGrid grid = Typed(first, second);
    engine::SubtractBinary(grid);
    // This has to come before Worked, which copies the grid's carries row as the marks to draw
    // over the columns.
    engine::BorrowMarks(grid);
    return Worked(grid);
}

// --- The worked examples, drawn ------------------------------------------------

QPointF DrawPlaces(Page& page, QPointF topLeft, const ConversionExample& example) {
    // The digits are set on a fixed pitch instead of their natural widths, so that each power
    // stands exactly over its digit. Six digits take 6 · 19 = 114.
    constexpr int kNumber = 22;
    constexpr qreal kPitch = 19;
    const QString base = Number(example.base);
    const qreal numberLeft = topLeft.x();
    const qreal placeBaseline = topLeft.y() + 6 + Ascent(13);
    const qreal digitBaseline = placeBaseline + 3 + Ascent(kNumber);
    for (std::size_t k = 0; k < example.terms.size(); ++k) {
        // The half step centres the text in its column: the first centre is 9.5 from the left, the
        // second 28.5.
        const qreal centre = numberLeft + kPitch * (static_cast<qreal>(k) + 0.5);
        page.Write(centre, placeBaseline, Plain(QString::number(example.terms[k].power), clOlive, true), 13,
                   Qt::AlignHCenter);
        page.Write(centre, digitBaseline, Plain(example.terms[k].digit, clBlue, true), kNumber, Qt::AlignHCenter);
    }
    const qreal end = numberLeft + kPitch * static_cast<qreal>(example.terms.size());
    const Line subscript{Fragment{.text = base, .color = clBlue, .script = Script::Sub}};
    page.Write(end, digitBaseline, subscript, kNumber);
    // The point is where the base's subscript begins, not where it ends, so the caller has to
    // leave room for it. Its y is the digits' baseline, from which ToDecimalPage places the note
    // underneath.
    return {end, digitBaseline};
}

// Works in two passes: it first makes every cell and measures the columns, then writes the rows at
// the edges found. The block is centred between roomLeft and roomRight, and the result is a y just
// below the answer line.
qreal DrawTerms(Page& page, qreal roomLeft, qreal roomRight, qreal top, const ConversionExample& example) {
    constexpr int kRow = 16;
    constexpr qreal kRowPitch = 24;
    const QString base = Number(example.base);
    // One row a place: digit · base^power = value · weight = term.
    struct Cells {
        Line digit, power, value, weight, term;
    };
    std::vector<Cells> rows;
    for (const ConversionTerm& t : example.terms) {
        // For the A of 1A2B3C the row reads A · 16⁴ = 10 · 65536 = 655360. The digit is the
        // character as written, digitValue is its decimal value, and t.value is the whole product.
        rows.push_back({Plain(t.digit, clBlue, true),
                        Plain(QStringLiteral(" · ") + base) +
                            Line{Fragment{.text = QString::number(t.power), .color = kInk, .script = Script::Super}},
                        Plain(t.digitValue), Plain(t.weight), Plain(t.value, kInk, true)});
    }
    // The member pointer lets one loop measure any column. With no rows the width is 0.
    const auto widest = [&](Line Cells::*cell) {
        qreal w = 0;
        for (const Cells& row : rows) w = std::max(w, Width(row.*cell, kRow));
        return w;
    };
    const Line equals = Plain(QStringLiteral(" = "));
    const Line times = Plain(QStringLiteral(" · "));
    // Room on the right for the base of the answer under the terms.
    constexpr int kAnswer = 18;
    const Line decimalBase{Fragment{.text = QStringLiteral("10"), .color = clBlue, .script = Script::Sub}};
    const qreal sumWidth = Width(Plain(example.sum, clBlue, true), kAnswer);
    // The sum stands in the same column as the terms but in larger type, so either may be the
    // wider one and the column must fit both.
    const qreal termWidth = std::max(widest(&Cells::term), sumWidth);
    // Two equals signs and one dot are counted: before the value, before the term, and between
    // value and weight. The first dot of a row is already inside its power cell.
    const qreal blockWidth = widest(&Cells::digit) + widest(&Cells::power) + widest(&Cells::value) +
                             widest(&Cells::weight) + termWidth + 2 * Width(equals, kRow) + Width(times, kRow) +
                             Width(decimalBase, kAnswer);
    // When the block is wider than the room, it starts at roomLeft and runs over on the right,
    // instead of sliding left over the number and its notes.
    const qreal blockLeft = roomLeft + std::max<qreal>(0, (roomRight - roomLeft - blockWidth) / 2);
    // Each edge follows from the one before it. Digits, values, weights and terms are set
    // right-aligned against their edges, so their lowest digits line up; powers and signs start at
    // theirs.
    const qreal powerLeft = blockLeft + widest(&Cells::digit);
    const qreal equalsLeft = powerLeft + widest(&Cells::power);
    const qreal valueRight = equalsLeft + Width(equals, kRow) + widest(&Cells::value);
    const qreal weightRight = valueRight + Width(times, kRow) + widest(&Cells::weight);
    const qreal termLeft = weightRight + Width(equals, kRow);
    const qreal termRight = termLeft + termWidth;
    qreal baseline = top + 8 + Ascent(kRow);
    for (const Cells& row : rows) {
        page.Write(powerLeft, baseline, row.digit, kRow, Qt::AlignRight);
        page.Write(powerLeft, baseline, row.power, kRow);
        page.Write(equalsLeft, baseline, equals, kRow);
        page.Write(valueRight, baseline, row.value, kRow, Qt::AlignRight);
        page.Write(valueRight, baseline, times, kRow);
        page.Write(weightRight, baseline, row.weight, kRow, Qt::AlignRight);
        page.Write(weightRight, baseline, equals, kRow);
        page.Write(termRight, baseline, row.term, kRow, Qt::AlignRight);
        // After the last row this leaves the baseline one pitch too low. The rule below takes the
        // pitch off again and so lies 7 under the last term.
        baseline += kRowPitch;
    }

    // The terms add up in a column, as on paper, and their sum is the answer.
    const qreal rule = baseline - kRowPitch + 7;
    page.Rule(termRight - termWidth - 6, rule, termWidth + 6, 2, kInk);
    baseline = rule + 6 + Ascent(kAnswer);
    page.Write(termRight, baseline, Plain(example.sum, clBlue, true), kAnswer, Qt::AlignRight);
    // The left side of the equation ends where the sum begins, so the two join into one line such
    // as 101011₂ = 43₁₀. The subscript 10 hangs to the right of the term column, in the space
    // counted into blockWidth.
    const qreal sumLeft = termRight - sumWidth;
    page.Write(termRight, baseline, decimalBase, kAnswer);
    page.Write(sumLeft, baseline, WithBase(example.number, base, clBlue) + Plain(QStringLiteral(" = ")), kAnswer,
               Qt::AlignRight);
    return baseline + 8;
}

// Draws one corner for each step and returns the furthest right edge of the corners together with
// a y one row below the last remainder. The example must have at least one step, because the
// drawing ends with steps.back().
QPointF DrawLadder(Page& page, QPointF topLeft, const LadderExample& example) {
    constexpr int kLadder = 18;
    constexpr qreal kRowPitch = 27;
    // The ladder: each quotient is written under the divisor and divided in
    // its turn, one row lower and further right.
    const QFontMetricsF metrics(Font(kLadder));
    const auto textWidth = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    constexpr qreal kBarGap = 5;      // dividend to the corner's bar
    constexpr qreal kDivisorGap = 14; // bar to the divisor and the quotient under it
    // This is the right edge of the current dividend. The 24 in front of the first number leaves
    // room for the minus sign, which hangs to the left of the product.
    qreal right = topLeft.x() + 24 + textWidth(example.number);
    qreal widest = right;
    qreal baseline = topLeft.y() + 10 + Ascent(kLadder);
    std::vector<QPointF> remainders;
    // A step covers three rows: dividend, product, remainder. The next one begins just one row
    // lower, level with this product but to the right of the bar, so neighbouring steps interlock
    // without touching.
    for (const LadderExample::Step& step : example.steps) {
        const qreal rowTop = baseline - Ascent(kLadder) - 3;
        page.Write(right, baseline, Plain(step.dividend), kLadder, Qt::AlignRight);
        // The corner: a bar after the dividend, the divisor, a line under it.
        const qreal bar = right + kBarGap;
        page.Rule(bar, rowTop, 1.5, kRowPitch, kInk);
        page.Write(bar + kDivisorGap, baseline, Plain(example.divisor), kLadder);
        // The line must cover the longer of the two texts it divides: under 37 the quotient 18 is
        // wider than the divisor 2, while further down both are one digit.
        const qreal underline = std::max(textWidth(step.quotient), textWidth(example.divisor)) + kDivisorGap + 2;
        widest = std::max(widest, bar + underline);
        page.Rule(bar, rowTop + kRowPitch, underline, 1.5, kInk);
        // What is subtracted, under the dividend, and the remainder under it.
        const qreal productLeft = right - textWidth(step.product);
        page.Write(right, baseline + kRowPitch, Plain(step.product), kLadder, Qt::AlignRight);
        page.Write(productLeft - 2, baseline + kRowPitch, Plain(QStringLiteral("−")), kLadder, Qt::AlignRight);
        page.Rule(productLeft - 2, baseline + kRowPitch + 5, textWidth(step.product) + 2, 1.5, kInk);
        page.Write(right, baseline + 2 * kRowPitch, Plain(step.remainder, clRed, true), kLadder, Qt::AlignRight);
        // Keeps the middle of the digit, half an ascent above its baseline, so that the arrow runs
        // parallel to the digits and not to their feet.
        remainders.push_back({right - textWidth(step.remainder) / 2, baseline + 2 * kRowPitch - Ascent(kLadder) / 2});
        // Moves to the right edge the quotient will have below the divisor. The quotient is not
        // written here: the next step writes it as its dividend, 18 after 37, and the last one is
        // written after the loop.
        right = bar + kDivisorGap + textWidth(step.quotient);
        baseline += kRowPitch;
    }
    // The last quotient, 0, ends the ladder.
    page.Write(right, baseline, Plain(example.steps.back().quotient), kLadder, Qt::AlignRight);

    // Reading the remainders from the bottom up, along their diagonal; a
    // single remainder is read as it stands.
    if (remainders.size() > 1) {
        const QPointF offset(-16, 12);
        // Runs from the last remainder, the highest digit, up to the first, since that is the
        // reading order. pointAt takes fractions of the length, so dividing by length() turns 10
        // and 6 into pixels: at length 200 the arrow spans −0.05 to 1.03. The offset shifts it
        // left and down, clear of the digits.
        const QLineF diagonal(remainders.back(), remainders.front());
        page.Arrow(diagonal.pointAt(-10 / diagonal.length()) + offset,
                   diagonal.pointAt(1 + 6 / diagonal.length()) + offset, clRed);
    }
    return {widest, baseline + 2 * kRowPitch};
}

// Gathers everything the code table page shows about one word, computed by the engine. Tables are
// chosen by their position in the program's list, so reordering that list changes which tables
// appear here and makes the names of the fields untrue.
CodeTablesExample CodeTablesWordExample() {
    const std::u16string word = u"Привет";
    CodeTablesExample example;
    example.word = FromChars(word);
    // The five tables in decimal, then Unicode's UTF-8 bytes, as the lists
    // name them.
    struct Shown {
        // A position in the list that CodeTableItemAt reads; the flag beside it picks the list's
        // caption in place of the bare table name.
        int item;
        bool withNotation;
    };
    for (const auto& [item, withNotation] : {Shown{0, false}, Shown{3, false}, Shown{5, false}, Shown{6, false},
                                            Shown{7, false}, Shown{9, true}}) {
        const CodeTableItem& table = CodeTableItemAt(item);
        CodeTablesExample::Row row{withNotation ? table.caption : table.tableName, {}};
        // One code for each letter, in the order of the word; the page relies on this to set code
        // k under letter k.
        for (const char16_t letter : word)
            row.codes << FromBytes(engine::CodeOfCharacter(letter, table.table));
        example.rows.push_back(row);
    }
    // Encoding with item 0 and decoding the same codes with item 3 makes the misreading a real
    // one: the numbers stay as they are and just the table changes.
    const std::string code = engine::TextToCode(word, CodeTableItemAt(0).table);
    example.firstTableCode = FromBytes(code);
    example.readInKoi8R = FromChars(engine::CodeToText(code, CodeTableItemAt(3).table));
    // The same trick on file bytes: UTF-8 spends two bytes on each of these letters, and a
    // one-byte table shows every byte as a character of its own.
    const std::string utf8 = engine::FileBytesOfText(word, CodeTableItemAt(9).table);
    example.utf8ReadAsWindows1251 = FromChars(engine::TextOfFileBytes(utf8, CodeTableItemAt(0).table));
    // The engine counts bytes and the lesson counts bits. Six letters give 6 · 8 = 48 bits at one
    // byte each and 96 at two.
    const auto bits = [&](int item) {
        return static_cast<int>(engine::InformationVolume(word, CodeTableItemAt(item).table).bytes * 8);
    };
    example.characters = static_cast<int>(engine::InformationVolume(word, CodeTableItemAt(0).table).characters);
    example.singleByteBits = bits(0);
    example.unicodeBits = bits(7);
    example.utf8Bits = bits(9);
    return example;
}

namespace {

// --- The pages ------------------------------------------------------------------

void PositionalSystemsPage(Page& page) {
    // The text is 14 units high and runs between margins of 10; every block below starts from the
    // y that the one before it returned.
    constexpr int kText = 14;
    constexpr qreal kLeft = 10;
    const qreal width = page.width() - 2 * kLeft;
    qreal y = page.Title(HelpPageTitle(HelpPage::PositionalSystems));
    y = page.Paragraph(kLeft, y, width,
                       Rich(u"В позиционной системе значение цифры зависит от её места\u00A0— *разряда*. "
                            u"Разряды нумеруются справа налево, с\u00A0нуля."),
                       kText);
    y = page.Paragraph(kLeft, y + 4, width, Rich(u"*Основание* системы *b*\u00A0— количество её цифр:"), kText);

    // The digits of each base, as the engine accepts them.
    const QString names[] = {QStringLiteral("двоичная"), QStringLiteral("восьмеричная"),
                             QStringLiteral("шестнадцатеричная")};
    constexpr int kDigits = 15;
    const qreal rowPitch = 20;
    const qreal nameLeft = kLeft + 34;
    const qreal digitsLeft = nameLeft + 150;
    // Four rows of 20, one for the headings and three for the bases, with 4 to spare. A further
    // base needs another row here as well as in the loop.
    const QRectF board(kLeft - 4, y + 5, width + 8, 4 * rowPitch + 4);
    page.Board(board);
    qreal baseline = board.top() + 3 + Ascent(13);
    page.Write(kLeft + 12, baseline, Rich(u"*b*", HeadingColor), 13, Qt::AlignHCenter);
    page.Write(nameLeft, baseline, Plain(QStringLiteral("система"), HeadingColor), 13);
    page.Write(digitsLeft, baseline, Plain(QStringLiteral("цифры"), HeadingColor), 13);
    page.Rule(board.left() + 4, baseline + 5, board.width() - 8, 1, kShadow);
    baseline += rowPitch + 1;
    // The loop counter is the engine's base index, so names[] has to keep the same order: binary,
    // octal, hexadecimal.
    for (int index = 0; index < 3; ++index) {
        page.Write(kLeft + 12, baseline, Plain(Number(engine::BaseOfIndex(index)), HeadingColor, true), kText,
                   Qt::AlignHCenter);
        page.Write(nameLeft, baseline, Plain(names[index], HeadingColor, true), kText);
        page.Write(digitsLeft, baseline, Plain(DigitsOfBase(index).join(QLatin1Char(' ')), clBlue, true), kDigits);
        baseline += rowPitch;
    }
    y = board.bottom() + 4;

    // The expansion, with its digits in the blue of the expansion row.
    constexpr int kFormula = 18;
    // Puts together the markup that Rich reads, asterisks for italics and braces for the raised or
    // lowered part. The index may carry markup itself, as "*n*−1" does. The sign goes with the
    // second piece, so that just the coefficient is blue.
    const auto term = [](const QString& index, const QString& power, const QString& sign) {
        return Rich(QStringLiteral("*a*_{") + index + u'}', clBlue) +
               Rich(QStringLiteral("·*b*^{") + power + u'}' + sign);
    };
    const Line formula = term(QStringLiteral("*n*"), QStringLiteral("*n*"), QStringLiteral(" + ")) +
                         term(QStringLiteral("*n*−1"), QStringLiteral("*n*−1"), QStringLiteral(" + … + ")) +
                         term(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral(" + ")) +
                         term(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral(" = *N*"));
    const qreal formulaBaseline = y + 8 + Ascent(kFormula);
    page.Write(page.width() / 2.0, formulaBaseline, formula, kFormula, Qt::AlignHCenter);
    y = formulaBaseline + 9;
    page.Paragraph(kLeft, y, width,
                   Rich(u"*a*_{*k*} — цифра *k*-го разряда, *n* — номер старшего разряда, "
                        u"*N* — значение числа в десятичной системе."),
                   kText);
}

// Serves all three conversions to decimal. baseIndex picks the example, the title and the digit
// list, is not checked, and must be 0 to 2, as DrawHelpPage passes it.
void ToDecimalPage(Page& page, int baseIndex) {
    const ConversionExample example = ToDecimalExample(baseIndex);
    const QString base = Number(example.base);
    // In the order of the base indices; an entry out of place would put one base's title over
    // another's example.
    const HelpPage pages[] = {HelpPage::FromBinary, HelpPage::FromOctal, HelpPage::FromHexadecimal};
    constexpr int kText = 14;
    constexpr qreal kLeft = 10;
    const qreal width = page.width() - 2 * kLeft;
    qreal y = page.Title(HelpPageTitle(pages[baseIndex]));
    y = page.Paragraph(kLeft, y, width,
                       Plain(QStringLiteral("Каждую цифру умножаем на ") + base +
                             QStringLiteral(" в степени, равной номеру её разряда, и складываем произведения.")),
                       kText);

    // Takes all the height that is left: from y + 5 down to 4 above the bottom of the page.
    const QRectF board(kLeft - 4, y + 5, width + 8, page.height() - y - 9);
    page.Board(board);

    const qreal numberLeft = board.left() + 10;
    // The returned point ties the two halves of the board together: its y places the note under
    // the number, its x sets where the column of terms may begin.
    const QPointF numberEnd = DrawPlaces(page, {numberLeft, board.top()}, example);
    const qreal digitBaseline = numberEnd.y();
    const qreal noteBottom = page.Paragraph(numberLeft, digitBaseline + 12, 140,
                                            Plain(QStringLiteral("Номер разряда — показатель степени."), clOlive,
                                                  true),
                                            13);
    // The digits of the system; those written as letters with their values.
    const bool letters = example.base > 10;
    qreal baseline = noteBottom + 10 + Ascent(13);
    page.Write(numberLeft, baseline,
               Plain(letters ? QStringLiteral("Цифры-буквы:") : QStringLiteral("Цифры системы:"), HeadingColor, true),
               13);
    baseline += 6 + Ascent(kText);
    // Bases up to ten have room to list every digit. Above ten just the letters are shown, since
    // they are the digits whose values a pupil has to learn.
    if (!letters) {
        page.Write(numberLeft, baseline, Plain(DigitsOfBase(baseIndex).join(u' '), clBlue, true), 15);
    } else {
        // Three rows of two: pair 1, half 0 gives 'A' + 2 = C, so the rows read A B, C D, E F. The
        // six letters are fixed here and fit base 16 alone.
        for (int pair = 0; pair < 3; ++pair) {
            for (int half = 0; half < 2; ++half) {
                const char letter = static_cast<char>('A' + pair * 2 + half);
                page.Write(numberLeft + half * 62, baseline,
                           Plain(QString(QLatin1Char(letter)), clBlue, true) +
                               Plain(QStringLiteral(" = ") + Number(engine::DigitValue(letter))),
                           kText);
            }
            baseline += 19;
        }
    }

    // The 24 keeps the terms clear of the base written as a subscript after the number. The
    // returned bottom is not needed, as nothing follows on the page.
    DrawTerms(page, numberEnd.x() + 24, board.right() - 8, board.top(), example);
}

void HalvingPage(Page& page) {
    const LadderExample example = HalvingExample();
    constexpr int kText = 14;
    constexpr qreal kLeft = 12;
    const qreal width = page.width() - 2 * kLeft;
    qreal y = page.Title(HelpPageTitle(HelpPage::Halving));
    y = page.Paragraph(kLeft, y, width,
                       Rich(u"Делим число на 2 с остатком, затем так же делим частное\u00A0— и так, пока частное "
                            u"не станет равным\u00A00."),
                       kText);

    // Fills the page down to 6 above its bottom edge, whatever height the paragraph took.
    const QRectF board(kLeft - 4, y + 6, width + 8, page.height() - y - 12);
    page.Board(board);

    DrawLadder(page, board.topLeft(), example);

    // The answer and the rule of reading, in the empty corner of the ladder.
    constexpr int kAnswer = 22;
    // A fixed column, chosen without looking at the extent DrawLadder returns. The ladder descends
    // to the right, so the upper right corner stays free for this example; a number with longer
    // digits or more steps has to be checked against the note.
    const qreal noteLeft = board.left() + 246;
    const qreal noteWidth = board.right() - noteLeft - 10;
    qreal note = page.Paragraph(noteLeft, board.top() + 12, noteWidth,
                                Rich(u"Остатки, прочитанные снизу вверх, — цифры двоичной записи:", clRed, true),
                                kText);
    // Reads 37₁₀ = 100101₂. The binary digits are red like the remainders in the ladder, which
    // shows where they come from.
    const Line answer = WithBase(example.number, QStringLiteral("10"), clBlue) + Plain(QStringLiteral(" = ")) +
                        WithBase(example.binary, QStringLiteral("2"), clRed);
    const qreal answerBaseline = note + 8 + Ascent(kAnswer);
    page.Write(noteLeft, answerBaseline, answer, kAnswer);
    page.Paragraph(noteLeft, answerBaseline + 20, noteWidth,
                   Rich(u"В окне программы каждое деление\u00A0— строка таблицы: делимое, делитель и остаток.",
                        HeadingColor),
                   kText);
}

void BinaryTablesPage(Page& page) {
    constexpr int kText = 14;
    constexpr int kTable = 26;
    constexpr qreal kLeft = 12;
    qreal y = page.Title(HelpPageTitle(HelpPage::Tables));

    // Three margins are taken off, left, middle and right, and the remainder is split between two
    // equal boards.
    const qreal columnWidth = (page.width() - 3 * kLeft) / 2;
    constexpr qreal kRowPitch = 36;
    // Reads y through its reference at the moment of the call. Both boards get the same top
    // because y is assigned just once the second call has returned.
    const auto table = [&](qreal left, const QString& heading, const std::vector<TableLine>& lines) {
        const QRectF board(left, y + 8, columnWidth, 34 + kRowPitch * static_cast<qreal>(lines.size()) + 4);
        page.Board(board);
        page.Write(board.center().x(), board.top() + 6 + Ascent(16), Plain(heading, HeadingColor, true), 16,
                   Qt::AlignHCenter);
        // Aligned on the equals sign; the last line, the one that needs the
        // next place, stands out.
        const qreal equals = board.center().x() + 10;
        qreal baseline = board.top() + 34 + Ascent(kTable);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TableLine& line = lines[i];
            // The pale band is drawn before the text of its line, or it would cover it.
            if (i + 1 == lines.size()) {
                page.Rule(board.left() + 8, baseline - Ascent(kTable) - 2, board.width() - 16, kRowPitch - 4, kPaper);
            }
            const Line operation = Plain(line.left, clBlue, true) +
                                   Plain(QStringLiteral(" ") + line.sign + QStringLiteral(" "), clRed, true) +
                                   Plain(line.right, clBlue, true);
            // The left side ends 16 before the centre of the equals sign and the result starts 16
            // after it, so lines of different length, such as 1 − 1 and 10 − 1, still line up.
            page.Write(equals - 16, baseline, operation, kTable, Qt::AlignRight);
            page.Write(equals, baseline, Plain(QStringLiteral("=")), kTable, Qt::AlignHCenter);
            page.Write(equals + 16, baseline, Plain(line.result, clBlue, true), kTable);
            baseline += kRowPitch;
        }
        return board.bottom();
    };
    const std::vector<TableLine> addition = AdditionTable();
    const std::vector<TableLine> subtraction = SubtractionTable();
    table(kLeft, QStringLiteral("Сложение"), addition);
    y = table(2 * kLeft + columnWidth, QStringLiteral("Вычитание"), subtraction);

    // What the two last lines mean.
    const TableLine& carry = addition.back();
    const TableLine& borrow = subtraction.back();
    const QString nbsp(QChar(0x00A0));
    // Joined with non-breaking spaces, so a paragraph cannot split the equation between two lines.
    const auto written = [&](const TableLine& line, const QString& result) {
        return line.left + nbsp + line.sign + nbsp + line.right + nbsp + u'=' + nbsp + result;
    };
    // Turns the binary result "10" back into the decimal 2, which lets the sentence say that 1 + 1
    // = 2 and that 2 is written 10 in binary.
    const QString two = Number(engine::BinaryOperandValue(ToBytes(carry.result)));
    const qreal left = page.Paragraph(
        kLeft, y + 10, columnWidth,
        Plain(written(carry, two) + QStringLiteral(", а в двоичной системе ") + two + QStringLiteral(" — это ") +
              carry.result + QStringLiteral(": в разряде пишем 0, а 1 переносим в старший разряд.")),
        kText);
    const qreal right = page.Paragraph(
        2 * kLeft + columnWidth, y + 10, columnWidth,
        Plain(QStringLiteral("Из 0 нельзя вычесть 1: занимаем единицу старшего разряда. Она равна двум единицам "
                             "младшего, поэтому ") +
              written(borrow, borrow.result) + u'.'),
        kText);
    // The two explanations wrap to different heights, so the closing line goes under the lower
    // one.
    page.Paragraph(kLeft, std::max(left, right) + 14, page.width() - 2 * kLeft,
                   Plain(QStringLiteral("Сложение и вычитание столбиком — по ссылкам над рисунком."), HeadingColor,
                         true),
                   kText, Qt::AlignHCenter);
}

} // namespace

// A column operation as the arithmetic window lays it out: marks above the
// columns, the two operands, a line, the result; the sign on the left.
// Returns the board's bottom.
qreal DrawColumns(Page& page, QPointF topLeft, const ColumnExample& example, const QString& sign, bool dots) {
    constexpr int kDigits = 28;
    constexpr int kMarks = 18;
    constexpr qreal kPitch = 32;
    constexpr qreal kRowPitch = 40;
    // The 40 on the left holds the operation's sign; the columns start after it.
    const qreal left = topLeft.x() + 40;
    const qreal marksBaseline = topLeft.y() + 10 + Ascent(kMarks);
    const qreal topBaseline = marksBaseline + 10 + Ascent(kDigits);
    const qreal lineTop = topBaseline + kRowPitch + 10;
    const qreal resultBaseline = topBaseline + 2 * kRowPitch + 10;
    // Wide enough for seven columns: 40 + 7 · 32 + 16 = 280. The width does not follow the row
    // length, so rows with more cells would run out of the board.
    const QRectF board(topLeft, QSizeF(left - topLeft.x() + kPitch * 7 + 16, resultBaseline + 14 - topLeft.y()));
    page.Board(board);

    const auto centre = [&](std::size_t c) { return left + kPitch * (static_cast<qreal>(c) + 0.5); };
    for (std::size_t c = 0; c < example.marks.size(); ++c) {
        if (example.marks[c].isEmpty()) continue;
        // For a borrow just the presence of a mark counts and a dot stands for it; for a carry the
        // mark's own text is written.
        if (dots) page.Dot({centre(c), marksBaseline - 6}, 4.5, clRed);
        else page.Write(centre(c), marksBaseline, Plain(example.marks[c], clOlive, true), kMarks, Qt::AlignHCenter);
    }
    const std::pair<const ColumnExample::Row*, qreal> rows[] = {
        {&example.top, topBaseline}, {&example.bottom, topBaseline + kRowPitch}, {&example.result, resultBaseline}};
    // Finds the leftmost filled column over all three rows, starting from one past the end. In the
    // addition example the seven-digit sum begins a column further left than its operands, and the
    // line has to reach that far. At least one cell must be filled for the line to make sense.
    std::size_t first = example.top.size();
    for (const auto& [row, baseline] : rows) {
        for (std::size_t c = 0; c < row->size(); ++c) {
            if ((*row)[c].isEmpty()) continue;
            first = std::min(first, c);
            page.Write(centre(c), baseline, Plain((*row)[c], clBlue, true), kDigits, Qt::AlignHCenter);
        }
    }
    // The line under the second operand, as wide as the widest row, and the
    // sign between the operands, left of it.
    const qreal lineLeft = centre(first) - kPitch / 2;
    page.Rule(lineLeft, lineTop, centre(example.top.size() - 1) + kPitch / 2 - lineLeft, 3, kShadow);
    // Placed between the baselines of the two operands and ending 6 to the left of the line, so
    // the sign moves with the widest row.
    page.Write(lineLeft - 6, topBaseline + kRowPitch / 2 + 2, Plain(sign, clRed, true), kDigits, Qt::AlignRight);
    return board.bottom();
}

// The example once more on one line, and its check in decimal, in the
// middle of the room left under `top`.
void DrawCheck(Page& page, qreal top, const ColumnExample& example, const QString& sign) {
    constexpr int kLine = 18;
    // 28 from the first baseline to the second, plus 20 for the lines' own height. The 28 is
    // repeated where the check is written and must change with it.
    constexpr qreal kHeight = 28 + 20;
    // Moves the pair of lines to the middle of the free space: on a page 400 high with top = 300
    // the shift is (100 − 48) / 2 − 4 = 22. With no space to spare the shift is 0 and the lines
    // stay under the board.
    top += std::max<qreal>(0, (page.height() - top - kHeight) / 2 - 4);
    const QString spaced = QStringLiteral(" ") + sign + QStringLiteral(" ");
    // For the addition example this is 101101₂ + 100111₂ = 1010100₂, and the line below it 45 + 39
    // = 84.
    const Line equation = WithBase(RowText(example.top), QStringLiteral("2"), clBlue) + Plain(spaced) +
                          WithBase(RowText(example.bottom), QStringLiteral("2"), clBlue) +
                          Plain(QStringLiteral(" = ")) + WithBase(RowText(example.result), QStringLiteral("2"), clBlue);
    const qreal baseline = top + Ascent(kLine);
    page.Write(page.width() / 2.0, baseline, equation, kLine, Qt::AlignHCenter);
    const Line check = Plain(QStringLiteral("Проверка в десятичной системе: "), HeadingColor, true) +
                       Plain(example.topValue + spaced + example.bottomValue + QStringLiteral(" = ") +
                             example.resultValue);
    page.Write(page.width() / 2.0, baseline + 28, check, 16, Qt::AlignHCenter);
}

namespace {

// Paragraphs one under another, a little apart; returns the bottom.
qreal Notes(Page& page, qreal left, qreal top, qreal width, const std::vector<Line>& paragraphs) {
    constexpr int kText = 14;
    // Every paragraph leaves a gap of 7 for the next one. The return takes the last gap off, and
    // for an empty list it would give a y 7 above the given top.
    for (const Line& paragraph : paragraphs) top = page.Paragraph(left, top, width, paragraph, kText) + 7;
    return top - 7;
}

// The result of an addition as a pupil writes it.
QString Sum(const std::string& first, const std::string& second) {
    engine::ArithmeticGrid grid = Typed(first, second);
    engine::AddBinary(grid);
    return WithoutLeadingZeros(grid.resultText);
}

// The board and the notes stand side by side and are drawn independently; the check then goes
// under whichever reaches lower.
void AdditionPage(Page& page) {
    const ColumnExample example = AdditionExample();
    constexpr qreal kLeft = 12;
    const qreal y = page.Title(HelpPageTitle(HelpPage::Addition));
    const qreal boardBottom = DrawColumns(page, {kLeft - 4, y + 6}, example, QStringLiteral("+"), false);

    // The two sums that make a carry, worked out as the tables give them.
    const QString two = Sum("1", "1");
    // 1 + 1 + 1 is worked out as 10 + 1 = 11, by feeding the first sum back in as an operand. The
    // second note reads off it that 1 is written and 1 carried.
    const QString three = Sum(ToBytes(two).c_str(), "1");
    // The board from DrawColumns starts at 8 and is 280 wide, so it ends at 288 and leaves a gap
    // of 18 before the notes. The two numbers depend on each other.
    const qreal noteLeft = 306;
    const qreal notesBottom =
        Notes(page, noteLeft, y + 4, page.width() - noteLeft - kLeft,
              {Plain(QStringLiteral("Складываем по разрядам, справа налево, по таблице сложения.")),
               Plain(QStringLiteral("1 + 1 = ") + two + QStringLiteral(": пишем 0, а 1 переносим в следующий разряд.")),
               Plain(QStringLiteral("1 + 1 + 1 = ") + three + QStringLiteral(": пишем 1 и 1 переносим.")),
               Plain(QStringLiteral("Перенесённые единицы записаны над разрядами."), clOlive, true)});
    DrawCheck(page, std::max(boardBottom, notesBottom) + 14, example, QStringLiteral("+"));
}

// Follows AdditionPage, with dots in place of written marks and the borrowing rule quoted from the
// subtraction table.
void SubtractionPage(Page& page) {
    const ColumnExample example = SubtractionExample();
    constexpr qreal kLeft = 12;
    const qreal y = page.Title(HelpPageTitle(HelpPage::Subtraction));
    const qreal boardBottom = DrawColumns(page, {kLeft - 4, y + 6}, example, QStringLiteral("−"), true);

    const qreal noteLeft = 306;
    // The second and third notes quote the last line of SubtractionTable, 10 − 1 = 1, but write
    // the "− 1" themselves. The line is therefore expected to be one that takes away 1.
    const qreal notesBottom = Notes(
        page, noteLeft, y + 4, page.width() - noteLeft - kLeft,
        {Plain(QStringLiteral("Вычитаем по разрядам, справа налево.")),
         Plain(QStringLiteral("Если из 0 надо вычесть 1, занимаем единицу у старшего разряда и ставим над ним ")) +
             Plain(QStringLiteral("точку"), clRed, true) +
             Plain(QStringLiteral(". Она равна двум единицам текущего разряда: ") + SubtractionTable().back().left +
                   QStringLiteral("\u00A0−\u00A01\u00A0=\u00A0") + SubtractionTable().back().result + u'.'),
         Plain(QStringLiteral("Цифра под точкой уменьшается на 1. Если это 0, разряд сам занимает единицу у "
                              "следующего: ") +
               SubtractionTable().back().left + QStringLiteral("\u00A0−\u00A01\u00A0=\u00A0") +
               SubtractionTable().back().result + u'.')});
    DrawCheck(page, std::max(boardBottom, notesBottom) + 14, example, QStringLiteral("−"));
}

// Draws what CodeTablesWordExample has gathered: the table of codes, the two misreadings and the
// volumes. The introduction says "в пяти таблицах" in words, while the rows are counted from the
// example, so a change there must be matched here.
void CodeTablesPage(Page& page) {
    const CodeTablesExample example = CodeTablesWordExample();
    constexpr int kText = 14;
    constexpr qreal kLeft = 12;
    const qreal width = page.width() - 2 * kLeft;
    qreal y = page.Title(HelpPageTitle(HelpPage::CodeTables));
    y = page.Paragraph(kLeft, y, width,
                       Plain(QStringLiteral("Код символа\u00A0— его номер в кодовой таблице, и у каждой таблицы "
                                            "свои номера. Слово «") +
                             example.word + QStringLiteral("» в пяти таблицах:")),
                       kText);

    // The word's letters over their codes, a row a table.
    constexpr int kLetters = 18;
    constexpr int kCodes = 14;
    constexpr qreal kRowPitch = 21;
    const qreal nameWidth = 112;
    // What is left after the column of table names is shared equally among the letters, so the
    // word must not be empty.
    const qreal letterPitch = (width - nameWidth - 8) / static_cast<qreal>(example.word.size());
    // The letters, a rule under them, then the rows.
    const qreal letterBaseline = 5 + Ascent(kLetters);
    const qreal rule = letterBaseline + 6;
    const qreal firstRow = rule + 5 + Ascent(kCodes);
    // Measured from the top of the board, because the board has to be drawn before the text that
    // lies on it. The rows must not be empty, as one is taken from their number: the first row's
    // baseline is already inside firstRow.
    const qreal height = firstRow + kRowPitch * static_cast<qreal>(example.rows.size() - 1) + 8;
    const QRectF board(kLeft - 4, y + 5, width + 8, height);
    page.Board(board);
    const qreal firstCentre = board.left() + nameWidth + letterPitch / 2;
    for (qsizetype k = 0; k < example.word.size(); ++k)
        page.Write(firstCentre + letterPitch * static_cast<qreal>(k), board.top() + letterBaseline,
                   Plain(example.word.mid(k, 1), clBlue, true), kLetters, Qt::AlignHCenter);
    page.Rule(board.left() + 4, board.top() + rule, board.width() - 8, 1, kShadow);
    qreal baseline = board.top() + firstRow;
    for (const CodeTablesExample::Row& row : example.rows) {
        page.Write(board.left() + 8, baseline, Plain(row.table, HeadingColor, true), 13);
        // Uses the same centres as the letters above, which puts each code under the letter it
        // stands for.
        for (qsizetype k = 0; k < row.codes.size(); ++k)
            page.Write(firstCentre + letterPitch * static_cast<qreal>(k), baseline, Plain(row.codes[k], clMaroon, true),
                       kCodes, Qt::AlignHCenter);
        baseline += kRowPitch;
    }
    y = board.bottom() + 10;

    // The text read in the wrong table.
    y = page.Paragraph(kLeft, y, width,
                       Plain(QStringLiteral("Текст, прочитанный не в той таблице, превращается в другие буквы:"),
                             HeadingColor, true),
                       kText);
    constexpr int kWord = 16;
    const qreal lineBaseline = y + 8 + Ascent(kWord);
    // Shows the whole path of the error in one line: the word, its codes, and what those codes
    // mean in the other table. The codes are trimmed so that the space around both arrows is the
    // same.
    const Line misread = Plain(QStringLiteral("«") + example.word + QStringLiteral("»"), clBlue, true) +
                         Plain(QStringLiteral("  →  ")) + Plain(example.firstTableCode.trimmed(), clMaroon, true) +
                         Plain(QStringLiteral("  →  ")) +
                         Plain(QStringLiteral("«") + example.readInKoi8R + QStringLiteral("»"), clRed, true);
    page.Write(page.width() / 2.0, lineBaseline, misread, kWord, Qt::AlignHCenter);
    // Names the tables by positions 0 and 3, the pair used for encoding and decoding in
    // CodeTablesWordExample; the two places have to agree.
    y = page.Paragraph(kLeft, lineBaseline + 8, width,
                       Plain(QStringLiteral("(закодировано в ") + CodeTableItemAt(0).tableName +
                                 QStringLiteral(", прочитано в ") + CodeTableItemAt(3).tableName + u')',
                             kShadow),
                       13, Qt::AlignHCenter);
    y = page.Paragraph(kLeft, y + 6, width,
                       Plain(QStringLiteral("Файл в UTF-8, открытый в однобайтовой таблице: каждая русская буква "
                                            "в нём\u00A0— два байта, и вместо «") +
                             example.word + QStringLiteral("» видно «") + example.utf8ReadAsWindows1251 +
                             QStringLiteral("». Выберите «") + CodeTableItemAt(9).caption +
                             QStringLiteral("»."),
                             kInk),
                       kText);

    // The volume of the word in each kind of table.
    const QString bits = QStringLiteral("\u00A0бит");
    // Plural picks the Russian noun form that fits the count. The rates in brackets, 8 and 16
    // bits, are fixed text, while the totals before them come from the example.
    page.Paragraph(kLeft, y + 8, width,
                   Plain(QStringLiteral("Информационный объём: ") + QString::number(example.characters) +
                             u'\u00A0' +
                             Plural(static_cast<unsigned long long>(example.characters), QStringLiteral("символ"),
                                    QStringLiteral("символа"), QStringLiteral("символов")) +
                             QStringLiteral("\u00A0— ") + QString::number(example.singleByteBits) + bits +
                             QStringLiteral(" в однобайтовой таблице (8\u00A0бит на символ), ") +
                             QString::number(example.unicodeBits) + bits +
                             QStringLiteral(" в Unicode (16\u00A0бит на символ) и ") +
                             QString::number(example.utf8Bits) + bits + QStringLiteral(" в UTF-8."),
                         HeadingColor),
                   kText);
}

} // namespace

// One title serves both as the heading drawn on the page and as the accessible name set by
// ShowHelpPage. The switch has no default, which lets a compiler warn about a page added without a
// case; a value outside the enumeration gives an empty string.
QString HelpPageTitle(HelpPage page) {
    switch (page) {
    case HelpPage::PositionalSystems: return QStringLiteral("Позиционные системы счисления");
    case HelpPage::FromBinary: return QStringLiteral("Из двоичной системы в десятичную");
    case HelpPage::FromOctal: return QStringLiteral("Из восьмеричной системы в десятичную");
    case HelpPage::FromHexadecimal: return QStringLiteral("Из шестнадцатеричной системы в десятичную");
    case HelpPage::Halving: return QStringLiteral("Из десятичной системы в двоичную");
    case HelpPage::Tables: return QStringLiteral("Сложение и вычитание в двоичной системе");
    case HelpPage::Addition: return QStringLiteral("Сложение двоичных чисел столбиком");
    case HelpPage::Subtraction: return QStringLiteral("Вычитание двоичных чисел столбиком");
    case HelpPage::CodeTables: return QStringLiteral("Кодовые таблицы");
    }
    return {};
}

// Gives the bare file name; ShowHelpPage puts the img/ folder in front of it. These names must
// match the stored pictures exactly, since nothing here checks that a file exists.
QString HelpPageFile(HelpPage page) {
    switch (page) {
    case HelpPage::PositionalSystems: return QStringLiteral("CH.bmp");
    case HelpPage::FromBinary: return QStringLiteral("DSS.bmp");
    case HelpPage::FromOctal: return QStringLiteral("VSS.bmp");
    case HelpPage::FromHexadecimal: return QStringLiteral("SHSS.bmp");
    case HelpPage::Halving: return QStringLiteral("Del.bmp");
    case HelpPage::Tables: return QStringLiteral("SlozhCh.bmp");
    case HelpPage::Addition: return QStringLiteral("Slozh.bmp");
    case HelpPage::Subtraction: return QStringLiteral("Vych.bmp");
    case HelpPage::CodeTables: return QStringLiteral("KodTabl.bmp");
    }
    return {};
}

// The size the page is drawn at in the QImage overload. The page functions take their widths from
// the page but also use fixed positions, such as the notes at 306, so a smaller area needs the
// layouts checked. Pages shown in the same area share one constant.
QSize HelpPageSize(HelpPage page) {
    switch (page) {
    case HelpPage::PositionalSystems:
    case HelpPage::FromBinary:
    case HelpPage::FromOctal:
    case HelpPage::FromHexadecimal: return kConversionHelpArea;
    case HelpPage::Halving: return kHalvingHelpArea;
    case HelpPage::Tables:
    case HelpPage::Addition:
    case HelpPage::Subtraction: return kArithmeticHelpArea;
    case HelpPage::CodeTables: return kCodeTablesHelpArea;
    }
    return {};
}

// Draws onto a page supplied by the caller. The three conversions share one function and differ by
// the base index 0, 1 or 2, which must agree with the order of pages[] in ToDecimalPage.
void DrawHelpPage(HelpPage which, Page& page) {
    switch (which) {
    case HelpPage::PositionalSystems: return PositionalSystemsPage(page);
    case HelpPage::FromBinary: return ToDecimalPage(page, 0);
    case HelpPage::FromOctal: return ToDecimalPage(page, 1);
    case HelpPage::FromHexadecimal: return ToDecimalPage(page, 2);
    case HelpPage::Halving: return HalvingPage(page);
    case HelpPage::Tables: return BinaryTablesPage(page);
    case HelpPage::Addition: return AdditionPage(page);
    case HelpPage::Subtraction: return SubtractionPage(page);
    case HelpPage::CodeTables: return CodeTablesPage(page);
    }
}

// Makes a page of the right size, has the other overload draw on it, and returns the result as an
// image.
QImage DrawHelpPage(HelpPage which) {
    return DrawnPicture(HelpPageSize(which), 1, [which](Page& page) { DrawHelpPage(which, page); });
}

} // namespace app::artwork

namespace app {

// Creates the frame for a help page without loading a picture. The accessible name is a general
// one that holds until ShowHelpPage replaces it with the title of the page shown.
Image* MakeHelpPicture(QWidget* parent, QPoint at, QSize area) {
    auto* picture = new Image(parent, at.x(), at.y(), area.width(), area.height());
    picture->setObjectName(QStringLiteral("Image1"));
    SetAccessibleName(picture, QStringLiteral("Рисунок справки"));
    return picture;
}

// Loads the stored picture for the page; nothing is drawn here. The picture and its accessible
// name change together, so a screen reader announces the page that is on view.
void ShowHelpPage(QLabel* picture, artwork::HelpPage page) {
    LoadPicture(picture, QStringLiteral("img/") + artwork::HelpPageFile(page));
    SetAccessibleName(picture, artwork::HelpPageTitle(page));
}

} // namespace app
