// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages of the number systems: what a positional system is, the
// conversions to decimal, and the division ladder of the conversion to
// binary.
#include "app/pages/helpdrawings.h"

#include "app/pages/exampledrawings.h"
#include "app/pages/examples.h"
#include "app/pages/page.h"
#include "app/widgets/look.h"
#include "engine/positional.h"

#include <QStringList>

namespace app::artwork {

// Runs down the page as a chain: each block starts from the y left by the one before it, so a
// longer text pushes the board and the formula lower. What is put together from separate Write
// calls also goes to Describe as whole sentences, in the order in which it stands on the page.
void PositionalSystemsPage(Page& page, qreal top) {
    constexpr int kText = TextColumn::kSize;
    const TextColumn text(page, 10);
    qreal y = text.Paragraph(top, Rich(u"В позиционной системе значение цифры зависит от её места\u00A0— *разряда*. "
                                       u"Разряды нумеруются справа налево, с\u00A0нуля."));
    y = text.Paragraph(y + 4, Rich(u"*Основание* системы *b*\u00A0— количество её цифр:"));

    // The digits of each base, as the engine accepts them.
    const QString names[] = {QStringLiteral("двоичная"), QStringLiteral("восьмеричная"),
                             QStringLiteral("шестнадцатеричная")};
    constexpr int kDigits = 15;
    const qreal rowPitch = 20;
    const qreal nameLeft = text.left + 34;
    const qreal digitsLeft = nameLeft + 150;
    // Four rows of 20 plus 4: the headings and three systems. The first system stands 21 under the
    // headings, which leaves room for the rule between them. One more system needs a taller board
    // as well as a longer loop.
    const QRectF board(text.left - 4, y + 5, text.width + 8, 4 * rowPitch + 4);
    page.Board(board);
    qreal baseline = board.top() + 3 + Ascent(13);
    page.Write(text.left + 12, baseline, Rich(u"*b*", HeadingColor), 13, Qt::AlignHCenter);
    page.Write(nameLeft, baseline, Plain(QStringLiteral("система"), HeadingColor), 13);
    page.Write(digitsLeft, baseline, Plain(QStringLiteral("цифры"), HeadingColor), 13);
    page.Rule(board.left() + 4, baseline + 5, board.width() - 8, 1, ShadowColor);
    baseline += rowPitch + 1;
    // The words in names are matched to the engine's bases by position alone, so they must keep
    // the order of BaseOfIndex.
    for (int index = 0; index < 3; ++index) {
        page.Write(text.left + 12, baseline, Plain(Number(engine::BaseOfIndex(index)), HeadingColor, true), kText,
                   Qt::AlignHCenter);
        page.Write(nameLeft, baseline, Plain(names[index], HeadingColor, true), kText);
        page.Write(digitsLeft, baseline, Plain(DigitsOfBase(index).join(QLatin1Char(' ')), clBlue, true), kDigits);
        page.Describe(QStringLiteral("%1\u00A0— %2 система, цифры: %3.")
                          .arg(Number(engine::BaseOfIndex(index)), names[index],
                               DigitsOfBase(index).join(QStringLiteral(", "))));
        baseline += rowPitch;
    }
    y = board.bottom() + 4;

    // The expansion, with its digits in the blue of the expansion row.
    constexpr int kFormula = 18;
    // Builds one summand as markup. Index and power go inside the braces and may carry asterisks
    // of their own, as the n−1 term does. The digit is blue, the rest keeps the default colour,
    // and sign brings the text that follows, which for the last term is the equals sign with the
    // value.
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
    // The description is taken from the same line that was drawn, so the two cannot drift apart.
    page.Describe(PlainText(formula));
    y = formulaBaseline + 9;
    text.Paragraph(y, Rich(u"*a*_{*k*} — цифра *k*-го разряда, *n* — номер старшего разряда, "
                           u"*N* — значение числа в десятичной системе."));
}

// One example feeds the whole page: the number with its places on the left, the digits of its
// system under it, the terms of the sum on the right. baseIndex selects both the example and the
// list from DigitsOfBase, so they speak of the same base.
void ToDecimalPage(Page& page, qreal top, int baseIndex) {
    const ConversionExample example = ToDecimalExample(baseIndex);
    const QString base = Number(example.base);
    constexpr int kText = TextColumn::kSize;
    const TextColumn text(page, 10);
    const qreal y = text.Paragraph(top, Plain(QStringLiteral("Каждую цифру умножаем на ") + base +
                                              QStringLiteral(" в степени, равной номеру её разряда, и складываем "
                                                             "произведения.")));

    // The board takes what the paragraph leaves: it starts at y + 5 and is height − y − 9 tall, so
    // its bottom stays 4 above the page's edge however long the text is.
    const QRectF board(text.left - 4, y + 5, text.width + 8, page.height() - y - 9);
    page.Board(board);

    const qreal numberLeft = board.left() + 10;
    // The returned point places two other blocks: its y is the baseline under which the note
    // starts, and its x, plus 24, is the left edge of the terms.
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
    QStringList digits;
    // Both branches fill digits as well as draw, because the Describe call after them reads that
    // list.
    if (!letters) {
        page.Write(numberLeft, baseline, Plain(DigitsOfBase(baseIndex).join(u' '), clBlue, true), 15);
        digits = DigitsOfBase(baseIndex);
    } else {
        // Three rows of two letters: pair * 2 + half runs from 0 to 5, so pair 1, half 1 gives
        // 'D', drawn as D = 13. The letters stop at F, which fits base 16 and no larger one.
        for (int pair = 0; pair < 3; ++pair) {
            for (int half = 0; half < 2; ++half) {
                const char letter = static_cast<char>('A' + pair * 2 + half);
                page.Write(numberLeft + half * 62, baseline,
                           Plain(QString(QLatin1Char(letter)), clBlue, true) +
                               Plain(QStringLiteral(" = ") + Number(engine::DigitValue(letter))),
                           kText);
                digits << QLatin1Char(letter) + QStringLiteral(" = ") + Number(engine::DigitValue(letter));
            }
            baseline += 19;
        }
    }
    page.Describe((letters ? QStringLiteral("Цифры-буквы: ") : QStringLiteral("Цифры системы: ")) +
                  digits.join(QStringLiteral(", ")) + u'.');

    // The terms get the strip from the end of the number to 8 short of the board's right edge, so
    // a longer number leaves them less width.
    DrawTerms(page, numberEnd.x() + 24, board.right() - 8, board.top(), example);
}

void HalvingPage(Page& page, qreal top) {
    const LadderExample example = HalvingExample();
    constexpr int kText = TextColumn::kSize;
    const TextColumn text(page, 12);
    const qreal y = text.Paragraph(top, Rich(u"Делим число на 2 с остатком, затем так же делим частное\u00A0— и так, "
                                             u"пока частное не станет равным\u00A00."));

    // Starts at y + 6 and is height − y − 12 tall, which keeps 6 free under the board.
    const QRectF board(text.left - 4, y + 6, text.width + 8, page.height() - y - 12);
    page.Board(board);

    DrawLadder(page, board.topLeft(), example);

    // The answer and the rule of reading, in the empty corner of the ladder.
    constexpr int kAnswer = 22;
    // The ladder is drawn from the board's corner and reports no width back, so 246 is a fixed
    // allowance for it. An example with a wider ladder needs this offset changed too.
    const qreal noteLeft = board.left() + 246;
    const qreal noteWidth = board.right() - noteLeft - 10;
    qreal note = page.Paragraph(noteLeft, board.top() + 12, noteWidth,
                                Rich(u"Остатки, прочитанные снизу вверх, — цифры двоичной записи:", clRed, true),
                                kText);
    // The number is blue and its binary form red, the same red as the sentence about the
    // remainders above it, which ties the digits to their source.
    const Line answer = WithBase(example.number, QStringLiteral("10"), clBlue) + Plain(QStringLiteral(" = ")) +
                        WithBase(example.binary, QStringLiteral("2"), clRed);
    const qreal answerBaseline = note + 8 + Ascent(kAnswer);
    page.Write(noteLeft, answerBaseline, answer, kAnswer);
    page.Describe(PlainText(answer));
    page.Paragraph(noteLeft, answerBaseline + 20, noteWidth,
                   Rich(u"В окне программы каждое деление\u00A0— строка таблицы: делимое, делитель и остаток.",
                        HeadingColor),
                   kText);
}

} // namespace app::artwork
