// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages of the windows of groups and of column arithmetic: triads
// and tetrads with their table, a column sum in base 16 with its carries,
// and a binary product and quotient.
#include "app/pages/helpdrawings.h"

#include "app/pages/numberworking.h"
#include "app/pages/page.h"
#include "app/widgets/look.h"
#include "engine/columns.h"
#include "engine/groups.h"

#include <algorithm>
#include <vector>

namespace app::artwork {

namespace {

constexpr int kText = 13;
constexpr qreal kLeft = 12;

// Stacks the paragraphs with a gap of 5 and takes the last gap off again, so the result is the
// bottom of the text itself. If the second paragraph ends at 160, top becomes 165 and 160 is
// returned.
qreal Notes(Page& page, qreal left, qreal top, qreal width, const std::vector<Line>& paragraphs) {
    for (const Line& paragraph : paragraphs) top = page.Paragraph(left, top, width, paragraph, kText) + 5;
    return top - 5;
}

// A working on a board of its own; returns the board's bottom.
qreal OnBoard(Page& page, const Working& working, QPointF at) {
    // The board is 8 larger than the working in both directions. Half of that, plus half of the
    // working's margin, shifts the drawing inwards so that it sits in the middle. The working's
    // text is handed over here, so callers need no Describe of their own.
    const QSizeF room = working.size();
    page.Board(QRectF(at, room + QSizeF(8, 8)));
    working.Draw(page, at + QPointF(4 + Working::kMargin / 2, 4 + Working::kMargin / 2));
    page.Describe(working.text);
    return at.y() + room.height() + 8;
}

} // namespace

// The table is built before anything is drawn because its width decides how much is left for the
// text. Its board starts at tableLeft − 4 and is 8 wider than the table, so it ends 10 short of
// the page's right edge.
void GroupsPage(Page& page, qreal top) {
    const engine::GroupConversion example = engine::ConvertByGroups(engine::ReadNumeral("1011011,101", 2));
    const Working table = GroupTableOf(example);
    const qreal tableLeft = page.width() - table.size().width() - 14;
    const qreal textWidth = tableLeft - 2 * kLeft;
    qreal y = Notes(page, kLeft, top + 4, textWidth,
                    {Plain(QStringLiteral("8 = 2³ и 16 = 2⁴, поэтому каждая восьмеричная цифра — это три бита (триада), "
                                          "а шестнадцатеричная — четыре бита (тетрада).")),
                     Plain(QStringLiteral("Двоичное число делят на группы от запятой: целую часть — влево, дробную — "
                                          "вправо. Крайние группы дополняют нулями: слева у целой части, справа у "
                                          "дробной. Каждую группу заменяют цифрой по таблице."),
                           HeadingColor)});
    OnBoard(page, table, {tableLeft - 4, top + 4});
    OnBoard(page, GroupsWorkingOf(example), {kLeft - 4, y + 6});
}

void Base16SumPage(Page& page, qreal top) {
    // Place 0 of this sum is F + B, the very case worked out in the second paragraph: 26 = 16 +
    // 10, write A, carry 1. Other numbers here need another example in that text. The whole sum is
    // 571A.
    const engine::ColumnSum sum = engine::AddInColumns("3A7F", "1C9B", 16);
    qreal y = Notes(page, kLeft, top + 4, page.width() - 2 * kLeft,
                    {Plain(QStringLiteral("В любой системе складывают столбиком, как в десятичной, начиная с младшего "
                                          "разряда. Если сумма в разряде не меньше основания, из неё вычитают основание, "
                                          "пишут остаток, а 1 переносят в следующий разряд.")),
                     Plain(QStringLiteral("Цифры шестнадцатеричной системы: A = 10, B = 11, C = 12, D = 13, E = 14, F = 15. "
                                          "Например, F + B = 15 + 11 = 26 = 16 + 10: пишем A, 1 переносим."),
                           HeadingColor)});
    const Working working = SumWorkingOf(sum);
    // The bottom is kept because the note on subtraction follows under the board and must move
    // with its height.
    const qreal bottom = OnBoard(page, working, {kLeft - 4, y + 6});
    Notes(page, kLeft, bottom + 8, page.width() - 2 * kLeft,
          {Plain(QStringLiteral("Вычитают так же: если цифра уменьшаемого меньше, занимают единицу старшего разряда, "
                                "и она даёт 16 единиц младшего; через нули заём идёт, как в десятичной системе."),
                 clOlive)});
}

void BinaryProductPage(Page& page, qreal top) {
    qreal y = Notes(page, kLeft, top + 4, page.width() - 2 * kLeft,
                    {Plain(QStringLiteral("Умножают столбиком: первое число умножают на каждую цифру второго — в двоичной "
                                          "системе это само число или нули, — и строки со сдвигом складывают. "
                                          "Делят уголком: из начала делимого вычитают делитель, где он помещается "
                                          "(цифра частного 1), и сносят следующую цифру (иначе цифра частного 0)."))});
    // Small numbers keep both workings narrow enough to stand side by side: 1011 × 101 = 110111,
    // that is 11 × 5 = 55, and 101101 : 11 = 1111, that is 45 : 3 = 15.
    const Working product = ProductWorkingOf(engine::MultiplyInColumns("1011", "101", 2));
    const Working quotient = QuotientWorkingOf(engine::DivideInColumns("101101", "11", 2));
    OnBoard(page, product, {kLeft - 4, y + 6});
    // The quotient is set against the right edge, its board ending 10 before it. If the product is
    // too wide for that, the maximum moves the quotient right instead, so that 12 stay free
    // between the two boards and they do not overlap.
    OnBoard(page, quotient, {std::max(kLeft + product.size().width() + 16, page.width() - quotient.size().width() - 18), y + 6});
}

} // namespace app::artwork
