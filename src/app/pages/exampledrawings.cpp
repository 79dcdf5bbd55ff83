// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/exampledrawings.h"

#include "app/pages/page.h"
#include "app/widgets/look.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace app::artwork {

namespace {

// Empty cells add nothing, so a row with blank columns in front reads as a plain number: "", "1",
// "0", "1" gives "101". Callers pass the result row already trimmed, since zeros are kept here.
QString RowText(const ColumnExample::Row& row) {
    QString text;
    for (const QString& cell : row) text += cell;
    return text;
}

} // namespace

QPointF DrawPlaces(Page& page, QPointF topLeft, const ConversionExample& example) {
    constexpr int kNumber = 22;
    constexpr qreal kPitch = 19;
    const QString base = Number(example.base);
    const qreal numberLeft = topLeft.x();
    // The small place numbers stand on their own line, and the digits' baseline is measured from
    // it, so the two sizes cannot be moved apart by changing just one of them.
    const qreal placeBaseline = topLeft.y() + 6 + Ascent(13);
    const qreal digitBaseline = placeBaseline + 3 + Ascent(kNumber);
    for (std::size_t k = 0; k < example.terms.size(); ++k) {
        // Digits are centred in cells of fixed pitch instead of following the font's own widths,
        // which keeps each place number exactly above its digit. The first centre is 9.5 from the
        // left edge, the second 28.5.
        const qreal centre = numberLeft + kPitch * (static_cast<qreal>(k) + 0.5);
        page.Write(centre, placeBaseline, Plain(QString::number(example.terms[k].power), clOlive, true), 13,
                   Qt::AlignHCenter);
        page.Write(centre, digitBaseline, Plain(example.terms[k].digit, clBlue, true), kNumber, Qt::AlignHCenter);
    }
    // The base starts where the last cell ends: with six terms that is 6 · 19 = 114 to the right
    // of the number's left edge.
    const qreal end = numberLeft + kPitch * static_cast<qreal>(example.terms.size());
    const Line subscript{Fragment{.text = base, .color = clBlue, .script = Script::Sub}};
    page.Write(end, digitBaseline, subscript, kNumber);
    QStringList places;
    // Terms run from the highest place down, so a six-digit number is described with the places 5,
    // 4, 3, 2, 1, 0.
    for (const ConversionTerm& t : example.terms) places << QString::number(t.power);
    page.Describe(QStringLiteral("Число %1, над его цифрами номера разрядов: %2.")
                      .arg(PlainText(WithBase(example.number, base, clBlue)), places.join(QStringLiteral(", "))));
    // The point lies at the left edge of the base's subscript, since its width is not added to the
    // end of the digits.
    return {end, digitBaseline};
}

// The rows are built first and measured column by column, because the block can only be centred
// and its edges fixed once the widest cell of each column is known. Drawing then reuses those
// edges for every row and for the answer.
qreal DrawTerms(Page& page, qreal roomLeft, qreal roomRight, qreal top, const ConversionExample& example) {
    constexpr int kRow = 16;
    constexpr qreal kRowPitch = 24;
    const QString base = Number(example.base);
    // One row a place: digit · base^power = value · weight = term.
    struct Cells {
        // Each member is one column of the table, kept as styled text so that the same value is
        // measured, drawn and described.
        Line digit, power, value, weight, term;
    };
    std::vector<Cells> rows;
    for (const ConversionTerm& t : example.terms) {
        rows.push_back({Plain(t.digit, clBlue, true),
                        Plain(QStringLiteral(" · ") + base) +
                            Line{Fragment{
                                .text = QString::number(t.power), .color = InkColor, .script = Script::Super}},
                        Plain(t.digitValue), Plain(t.weight), Plain(t.value, InkColor, true)});
    }
    // Takes a pointer to a member, so one loop can measure any column over all the rows. With no
    // rows the width is 0.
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
    // The sum stands in the same column as the terms but in a larger size, so the column must hold
    // whichever is wider.
    const qreal termWidth = std::max(widest(&Cells::term), sumWidth);
    // The sum of everything in a row from left to right: five columns, two equals signs and one
    // multiplication sign, with the subscript 10 of the answer last. A new part in the row needs
    // its width here as well as in the edges below.
    const qreal blockWidth = widest(&Cells::digit) + widest(&Cells::power) + widest(&Cells::value) +
                             widest(&Cells::weight) + termWidth + 2 * Width(equals, kRow) + Width(times, kRow) +
                             Width(decimalBase, kAnswer);
    // A block of 300 in a room of 400 starts 50 in. A block wider than the room starts at its left
    // edge and runs over on the right, since the offset is never negative.
    const qreal blockLeft = roomLeft + std::max<qreal>(0, (roomRight - roomLeft - blockWidth) / 2);
    // Each edge is derived from the one before it. Names ending in Left are where text begins,
    // names ending in Right are where right-aligned text ends and the next sign begins.
    const qreal powerLeft = blockLeft + widest(&Cells::digit);
    const qreal equalsLeft = powerLeft + widest(&Cells::power);
    const qreal valueRight = equalsLeft + Width(equals, kRow) + widest(&Cells::value);
    const qreal weightRight = valueRight + Width(times, kRow) + widest(&Cells::weight);
    const qreal termLeft = weightRight + Width(equals, kRow);
    const qreal termRight = termLeft + termWidth;
    qreal baseline = top + 8 + Ascent(kRow);
    for (const Cells& row : rows) {
        // The digit ends and the power begins at the same edge, so they read as one expression.
        // Values, weights and terms are right-aligned to keep their units under each other.
        page.Write(powerLeft, baseline, row.digit, kRow, Qt::AlignRight);
        page.Write(powerLeft, baseline, row.power, kRow);
        page.Write(equalsLeft, baseline, equals, kRow);
        page.Write(valueRight, baseline, row.value, kRow, Qt::AlignRight);
        page.Write(valueRight, baseline, times, kRow);
        page.Write(weightRight, baseline, row.weight, kRow, Qt::AlignRight);
        page.Write(weightRight, baseline, equals, kRow);
        page.Write(termRight, baseline, row.term, kRow, Qt::AlignRight);
        page.Describe(PlainText(row.digit + row.power + equals + row.value + times + row.weight + equals + row.term));
        baseline += kRowPitch;
    }

    // The terms add up in a column, as on paper, and their sum is the answer.
    const qreal rule = baseline - kRowPitch + 7;
    // The loop has already moved the baseline one row past the last term, so one pitch is taken
    // back to place the rule 7 below that term's baseline.
    page.Rule(termRight - termWidth - 6, rule, termWidth + 6, 2, InkColor);
    baseline = rule + 6 + Ascent(kAnswer);
    page.Write(termRight, baseline, Plain(example.sum, clBlue, true), kAnswer, Qt::AlignRight);
    const qreal sumLeft = termRight - sumWidth;
    // The subscript begins where the sum ends, outside the terms' column, so the last digit of the
    // sum stays under the last digits of the terms.
    page.Write(termRight, baseline, decimalBase, kAnswer);
    const Line answer = WithBase(example.number, base, clBlue) + Plain(QStringLiteral(" = "));
    // The left side of the answer is set to end where the sum begins, so it grows leftwards under
    // the other columns and its length does not move the sum.
    page.Write(sumLeft, baseline, answer, kAnswer, Qt::AlignRight);
    page.Describe(QStringLiteral("Сумма: ") + PlainText(answer + Plain(example.sum) + decimalBase));
    return baseline + 8;
}

// Needs at least one step, because the last quotient is written after the loop from the final
// step. The variable right is the right edge of the current dividend, and every position in a step
// is measured from it.
QPointF DrawLadder(Page& page, QPointF topLeft, const LadderExample& example) {
    constexpr int kLadder = 18;
    constexpr qreal kRowPitch = 27;
    // The ladder: each quotient is written under the divisor and divided in
    // its turn, one row lower and further right.
    const QFontMetricsF metrics(Font(kLadder));
    const auto textWidth = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    constexpr qreal kBarGap = 5;      // dividend to the corner's bar
    constexpr qreal kDivisorGap = 14; // bar to the divisor and the quotient under it
    // The 24 in front of the number leaves room for the minus sign, which is drawn to the left of
    // the first product.
    qreal right = topLeft.x() + 24 + textWidth(example.number);
    qreal widest = right;
    qreal baseline = topLeft.y() + 10 + Ascent(kLadder);
    std::vector<QPointF> remainders;
    for (const LadderExample::Step& step : example.steps) {
        const qreal rowTop = baseline - Ascent(kLadder) - 3;
        page.Write(right, baseline, Plain(step.dividend), kLadder, Qt::AlignRight);
        // The corner: a bar after the dividend, the divisor, a line under it.
        const qreal bar = right + kBarGap;
        page.Rule(bar, rowTop, 1.5, kRowPitch, InkColor);
        page.Write(bar + kDivisorGap, baseline, Plain(example.divisor), kLadder);
        // The line covers the wider of the divisor above it and the quotient below it, together
        // with the gap between the bar and their text.
        const qreal underline = std::max(textWidth(step.quotient), textWidth(example.divisor)) + kDivisorGap + 2;
        widest = std::max(widest, bar + underline);
        page.Rule(bar, rowTop + kRowPitch, underline, 1.5, InkColor);
        // What is subtracted, under the dividend, and the remainder under it.
        const qreal productLeft = right - textWidth(step.product);
        page.Write(right, baseline + kRowPitch, Plain(step.product), kLadder, Qt::AlignRight);
        page.Write(productLeft - 2, baseline + kRowPitch, Plain(QStringLiteral("−")), kLadder, Qt::AlignRight);
        page.Rule(productLeft - 2, baseline + kRowPitch + 5, textWidth(step.product) + 2, 1.5, InkColor);
        page.Write(right, baseline + 2 * kRowPitch, Plain(step.remainder, clRed, true), kLadder, Qt::AlignRight);
        // Stores the middle of the remainder's text, half an ascent above its baseline, so the
        // arrow follows the digits themselves.
        remainders.push_back({right - textWidth(step.remainder) / 2, baseline + 2 * kRowPitch - Ascent(kLadder) / 2});
        // The quotient is not written in this step: the next one writes it as its dividend,
        // right-aligned to this edge, which puts its left side exactly under the divisor.
        right = bar + kDivisorGap + textWidth(step.quotient);
        // A step takes up three rows but the next starts only one row lower. For 37 divided by 2,
        // the 18 stands level with the product 36, not under the remainder 1.
        baseline += kRowPitch;
        page.Describe(QStringLiteral("%1 делим на %2: частное %3; %3 · %2 = %4, остаток %1 − %4 = %5.")
                          .arg(step.dividend, example.divisor, step.quotient, step.product, step.remainder));
    }
    // The last quotient, 0, ends the ladder.
    page.Write(right, baseline, Plain(example.steps.back().quotient), kLadder, Qt::AlignRight);

    // Reading the remainders from the bottom up, along their diagonal; a
    // single remainder is read as it stands.
    if (remainders.size() > 1) {
        const QPointF offset(-16, 12);
        const QLineF diagonal(remainders.back(), remainders.front());
        // The line runs from the last remainder to the first, so the head points up. Positions
        // below 0 and above 1 lie beyond its ends: the arrow starts 10 before the last remainder
        // and ends 6 past the first. Two remainders are at least a row apart, so the length is not
        // zero. The offset moves the arrow left and down, off the digits.
        page.Arrow(diagonal.pointAt(-10 / diagonal.length()) + offset,
                   diagonal.pointAt(1 + 6 / diagonal.length()) + offset, clRed);
    }
    // The last remainder stands one row below the final baseline, so the bottom returned leaves a
    // further row pitch under it.
    return {widest, baseline + 2 * kRowPitch};
}

// A column operation as the arithmetic window lays it out: marks above the
// columns, the two operands, a line, the result; the sign on the left.
// Returns the board's bottom.
qreal DrawColumns(Page& page, QPointF topLeft, const ColumnExample& example, const QString& sign, bool dots) {
    constexpr int kDigits = 28;
    constexpr int kMarks = 18;
    constexpr qreal kPitch = 32;
    constexpr qreal kRowPitch = 40;
    // The 40 on the left is kept for the sign, which ends 6 before the line even when a number
    // fills all seven columns.
    const qreal left = topLeft.x() + 40;
    const qreal marksBaseline = topLeft.y() + 10 + Ascent(kMarks);
    const qreal topBaseline = marksBaseline + 10 + Ascent(kDigits);
    const qreal lineTop = topBaseline + kRowPitch + 10;
    const qreal resultBaseline = topBaseline + 2 * kRowPitch + 10;
    // The width does not depend on the digits: 40 for the sign, 7 · 32 = 224 for the columns and
    // 16 for the right margin make 280.
    const QRectF board(topLeft, QSizeF(left - topLeft.x() + kPitch * 7 + 16, resultBaseline + 14 - topLeft.y()));
    page.Board(board);

    const auto centre = [&](std::size_t c) { return left + kPitch * (static_cast<qreal>(c) + 0.5); };
    for (std::size_t c = 0; c < example.marks.size(); ++c) {
        if (example.marks[c].isEmpty()) continue;
        // With dots, only whether a mark is empty matters; its text is not shown.
        if (dots) page.Dot({centre(c), marksBaseline - 6}, 4.5, clRed);
        else page.Write(centre(c), marksBaseline, Plain(example.marks[c], clOlive, true), kMarks, Qt::AlignHCenter);
    }
    const std::pair<const ColumnExample::Row*, qreal> rows[] = {
        {&example.top, topBaseline}, {&example.bottom, topBaseline + kRowPitch}, {&example.result, resultBaseline}};
    // Starts one past the last column and drops to the leftmost column that has a digit in any of
    // the three rows. If all are empty it stays at 7, and the line comes out with zero width.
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
    // With the leftmost digit in column 1, the line starts 32 after the first column's edge and is
    // 192 long, six columns of 32.
    page.Rule(lineLeft, lineTop, centre(example.top.size() - 1) + kPitch / 2 - lineLeft, 3, ShadowColor);
    page.Write(lineLeft - 6, topBaseline + kRowPitch / 2 + 2, Plain(sign, clRed, true), kDigits, Qt::AlignRight);

    // The marks by the numbers of their places, counted from the right.
    QStringList places;
    // Walks from the last column to the first, so places are named in rising order. The last of
    // seven columns is place 0, and a mark in column 5 is place 1.
    for (std::size_t c = example.marks.size(); c-- > 0;)
        if (!example.marks[c].isEmpty()) places << QString::number(example.marks.size() - 1 - c);
    QString said = QStringLiteral("Столбиком: %1 %2 %3 = %4.")
                       .arg(RowText(example.top), sign, RowText(example.bottom), RowText(example.result));
    if (!places.isEmpty()) {
        said += (dots ? QStringLiteral(" Точки над разрядами ") : QStringLiteral(" Единицы переноса над разрядами ")) +
                places.join(QStringLiteral(", ")) + u'.';
    }
    page.Describe(said);
    return board.bottom();
}

// The example once more on one line, and its check in decimal, in the
// middle of the room left under `top`.
void DrawCheck(Page& page, qreal top, const ColumnExample& example, const QString& sign) {
    constexpr int kLine = 18;
    constexpr qreal kHeight = 28 + 20;
    // The two lines take 48. With 100 left, they start (100 − 48) / 2 − 4 = 22 lower; with 56 or
    // less they start right at the given top.
    top += std::max<qreal>(0, (page.height() - top - kHeight) / 2 - 4);
    const QString spaced = QStringLiteral(" ") + sign + QStringLiteral(" ");
    // The base is written as 2 throughout, so the rows must hold binary digits.
    const Line equation = WithBase(RowText(example.top), QStringLiteral("2"), clBlue) + Plain(spaced) +
                          WithBase(RowText(example.bottom), QStringLiteral("2"), clBlue) +
                          Plain(QStringLiteral(" = ")) + WithBase(RowText(example.result), QStringLiteral("2"), clBlue);
    const qreal baseline = top + Ascent(kLine);
    page.Write(page.width() / 2.0, baseline, equation, kLine, Qt::AlignHCenter);
    page.Describe(PlainText(equation));
    // Takes the decimal values ready-made from the example, as in 45 + 39 = 84; nothing is
    // calculated here.
    const Line check = Plain(QStringLiteral("Проверка в десятичной системе: "), HeadingColor, true) +
                       Plain(example.topValue + spaced + example.bottomValue + QStringLiteral(" = ") +
                             example.resultValue);
    page.Write(page.width() / 2.0, baseline + 28, check, 16, Qt::AlignHCenter);
    page.Describe(PlainText(check));
}

} // namespace app::artwork
