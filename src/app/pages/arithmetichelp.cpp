// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages of binary arithmetic: the tables of addition and
// subtraction, and a worked column operation of each.
#include "app/pages/helpdrawings.h"

#include "app/pages/exampledrawings.h"
#include "app/pages/examples.h"
#include "app/pages/page.h"
#include "app/text.h"
#include "app/widgets/look.h"
#include "engine/arithmetic.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace app::artwork {

namespace {

// A column operation on its board, the notes that explain it on its right,
// and its check under both.
void ColumnPage(Page& page, qreal top, const ColumnExample& example, const QString& sign, bool dots,
                const std::vector<Line>& notes) {
    // The notes have a column of their own from x = 306 to 12 short of the right edge of the page,
    // so the page must be wider than 318 for them to have room. The board on the left starts at x
    // = 8, and nothing here keeps a wide one from running under the notes.
    constexpr qreal kMargin = 12;
    const qreal boardBottom = DrawColumns(page, {kMargin - 4, top + 6}, example, sign, dots);
    constexpr qreal kNotesLeft = 306;
    qreal notesBottom = top + 4;
    for (const Line& note : notes)
        notesBottom = page.Paragraph(kNotesLeft, notesBottom, page.width() - kNotesLeft - kMargin, note,
                                     TextColumn::kSize) + 7;
    // The loop adds its gap of 7 after the last note too, so that gap is taken off before the two
    // columns are compared. The check then starts 14 under whichever column reaches lower, and
    // with no notes at all the board decides.
    DrawCheck(page, std::max(boardBottom, notesBottom - 7) + 14, example, sign);
}

} // namespace

void BinaryTablesPage(Page& page, qreal top) {
    constexpr int kText = TextColumn::kSize;
    constexpr int kTable = 26;
    constexpr qreal kLeft = 12;
    // The lambda below captures y by reference and hangs each board from it. It must stay at top
    // until both boards are drawn, or the second would start lower than the first.
    qreal y = top;

    // Three margins are taken off: left, middle and right. On a page 636 wide each board gets (636
    // - 36) / 2 = 300, so the second one starts at 324 and ends at 624, 12 short of the edge.
    const qreal columnWidth = (page.width() - 3 * kLeft) / 2;
    constexpr qreal kRowPitch = 36;
    const auto table = [&](qreal left, const QString& heading, const std::vector<TableLine>& lines) {
        const QRectF board(left, y + 8, columnWidth, 34 + kRowPitch * static_cast<qreal>(lines.size()) + 4);
        page.Board(board);
        page.Write(board.center().x(), board.top() + 6 + Ascent(16), Plain(heading, HeadingColor, true), 16,
                   Qt::AlignHCenter);
        // Aligned on the equals sign; the last line, the one that needs the
        // next place, stands out.
        const qreal equals = board.center().x() + 10;
        // Text is placed by its baseline, so the ascent of the font is added to the top of the
        // first row.
        qreal baseline = board.top() + 34 + Ascent(kTable);
        QStringList said;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TableLine& line = lines[i];
            // Comparing i + 1 with the size avoids size() - 1, which would wrap round for an empty
            // list. The band is painted before the texts of its row, so they lie over it.
            if (i + 1 == lines.size()) {
                page.Rule(board.left() + 8, baseline - Ascent(kTable) - 2, board.width() - 16, kRowPitch - 4,
                          PaperColor);
            }
            const Line operation = Plain(line.left, clBlue, true) +
                                   Plain(QStringLiteral(" ") + line.sign + QStringLiteral(" "), clRed, true) +
                                   Plain(line.right, clBlue, true);
            // The operation ends 16 left of the equals sign and the result starts 16 right of it,
            // so the signs stay in one column however wide the operands are.
            page.Write(equals - 16, baseline, operation, kTable, Qt::AlignRight);
            page.Write(equals, baseline, Plain(QStringLiteral("=")), kTable, Qt::AlignHCenter);
            page.Write(equals + 16, baseline, Plain(line.result, clBlue, true), kTable);
            said << PlainText(operation) + QStringLiteral(" = ") + line.result;
            baseline += kRowPitch;
        }
        // The drawn lines are also handed over as one plain sentence: the heading, a colon, the
        // operations parted by semicolons, and a full stop.
        page.Describe(heading + QStringLiteral(": ") + said.join(QStringLiteral("; ")) + u'.');
        return board.bottom();
    };
    const std::vector<TableLine> addition = AdditionTable();
    const std::vector<TableLine> subtraction = SubtractionTable();
    // The bottom of this board is not kept. The notes start under the second one, which is the
    // right place for both only while the two tables have equally many lines.
    table(kLeft, QStringLiteral("Сложение"), addition);
    y = table(2 * kLeft + columnWidth, QStringLiteral("Вычитание"), subtraction);

    // What the two last lines mean.
    const TableLine& carry = addition.back();
    // Both references point into the vectors above, which live until the function returns. Each
    // table needs at least one line, and its last must be the one with the carry or the borrow,
    // since the notes are worded for that case.
    const TableLine& borrow = subtraction.back();
    const QString nbsp(QChar(0x00A0));
    // No-break spaces keep an equation from being split between two lines of a paragraph. The
    // result is a parameter because the note on the carry shows the sum with its decimal value,
    // not with the binary digits of the table.
    const auto written = [&](const TableLine& line, const QString& result) {
        return line.left + nbsp + line.sign + nbsp + line.right + nbsp + u'=' + nbsp + result;
    };
    // The decimal value is worked out from the binary digits: a result of 10 gives 2, and the note
    // then says that 2 is written as 10. The words about writing 0 and carrying 1 are fixed and
    // fit just that result.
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
    // The two notes may wrap to different heights, so the closing line goes under the lower of
    // them.
    TextColumn(page, kLeft)
        .Paragraph(std::max(left, right) + 14,
                   Plain(QStringLiteral("Сложение и вычитание столбиком — по ссылкам над рисунком."), HeadingColor,
                         true),
                   Qt::AlignHCenter);
}

void AdditionPage(Page& page, qreal top) {
    // The two sums that make a carry, worked out as the tables give them.
    const QString two = BinarySum("1", "1");
    // The second sum starts from the first: 1 + 1 gives 10, and 10 + 1 gives 11. The digits named
    // in the notes, 0 and then 1 with a carry of 1, are fixed text that agrees with these results.
    // The temporary behind c_str() lives until the call ends, so the pointer stays valid for it.
    const QString three = BinarySum(ToBytes(two).c_str(), "1");
    ColumnPage(page, top, AdditionExample(), QStringLiteral("+"), false,
               {Plain(QStringLiteral("Складываем по разрядам, справа налево, по таблице сложения.")),
                Plain(QStringLiteral("1 + 1 = ") + two +
                      QStringLiteral(": пишем 0, а 1 переносим в следующий разряд.")),
                Plain(QStringLiteral("1 + 1 + 1 = ") + three + QStringLiteral(": пишем 1 и 1 переносим.")),
                Plain(QStringLiteral("Перенесённые единицы записаны над разрядами."), clOlive, true)});
}

void SubtractionPage(Page& page, qreal top) {
    // The line is copied, so it does not depend on how long the vector returned by the call lives.
    const TableLine borrow = SubtractionTable().back();
    // Just the left operand and the result come from the table; the minus sign and the 1 are
    // written out here. The same example serves both notes on borrowing.
    const QString worked = borrow.left + QStringLiteral("\u00A0−\u00A01\u00A0=\u00A0") + borrow.result + u'.';
    // Dots are switched on here, unlike on the page of addition, because the notes explain the
    // borrow by a red dot above the digit.
    ColumnPage(page, top, SubtractionExample(), QStringLiteral("−"), true,
               {Plain(QStringLiteral("Вычитаем по разрядам, справа налево.")),
                Plain(QStringLiteral("Если из 0 надо вычесть 1, занимаем единицу у старшего разряда и ставим "
                                     "над ним ")) +
                    Plain(QStringLiteral("точку"), clRed, true) +
                    Plain(QStringLiteral(". Она равна двум единицам текущего разряда: ") + worked),
                Plain(QStringLiteral("Цифра под точкой уменьшается на 1. Если это 0, разряд сам занимает единицу у "
                                     "следующего: ") +
                      worked)});
}

} // namespace app::artwork
