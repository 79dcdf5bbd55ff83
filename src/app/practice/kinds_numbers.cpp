// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of task on numbers as the windows show them: conversions to and
// from decimal, fractions, binary sums and differences.
#include "app/practice/kinds.h"
#include "app/practice/solution.h"
#include "app/practice/wording.h"

#include "app/pages/markup.h"
#include "app/text.h"
#include "engine/base_n.h"
#include "engine/positional.h"
#include "engine/practice_numbers.h"

#include <QStringList>

#include <algorithm>

namespace app::practice {

namespace {

using namespace artwork;

// Supplies the windows with the question, the answer, a drawn solution and a one-line spoken
// solution for each kind of task on numbers. The functions come in groups, one group per kind, and
// leave the file only through the rows of kRows, which NumberTexts hands out. They share no
// changing state: each call builds its worked example anew from the strings in the task. The
// answer itself is read from the task and not computed here, so the steps of an example and the
// stored answer have to come from the same number and base.
QString Answer(const Task& task) { return FromChars(task.answer); }

// --- To decimal ---------------------------------------------------------------

// The task's number expanded in its base, as the help page expands its own.
ConversionExample ExpandedNumber(const Task& task) {
    // ToDecimalExample takes a position and not the base itself: 2 gives 0, 8 gives 1, and every
    // other base gives 2. A task in a further base needs its own case here, or it is expanded as
    // the third one.
    const int baseIndex = task.base == 2 ? 0 : task.base == 8 ? 1 : 2;
    return ToDecimalExample(task.given, baseIndex);
}

QString ToDecimalTask(const Task& task) {
    return QStringLiteral("Переведите число %1 в десятичную систему счисления.").arg(Based(Text(task.given), task.base));
}

// The base is fixed at 10 here, so the result does not depend on task.target as InTarget does.
QString ToDecimalAnswer(const Task& task) { return Based(Answer(task), 10); }

// The number with its place numbers stands on the left, the terms of the sum to the right of it.
// DrawPlaces returns the corner where its drawing ends, and the note and the terms are placed from
// that point.
void DrawToDecimal(Page& page, const Task& task) {
    const ConversionExample example = ExpandedNumber(task);
    const QRectF board = WholeBoard(page);
    const qreal numberLeft = board.left() + 10;
    const QPointF end = DrawPlaces(page, {numberLeft, board.top()}, example);
    // A short number would leave the note too narrow, so it gets at least 140. The terms below use
    // the same 140: if the places end 90 from numberLeft, the note is 140 wide and the terms start
    // at 164, clear of it. Change both numbers together.
    page.Paragraph(numberLeft, end.y() + 12, std::max<qreal>(140, end.x() - numberLeft),
                   Plain(QStringLiteral("Номер разряда — показатель степени."), clOlive, true), 13);
    DrawTerms(page, std::max(end.x(), numberLeft + 140) + 24, board.right() - 8, board.top(), example);
}

QString ToDecimalSpoken(const Task& task) {
    const ConversionExample example = ExpandedNumber(task);
    QStringList terms;
    QStringList values;
    // Collects two parallel lists, the products and their values. For 11 in base 2 they are 1·2¹,
    // 1·2⁰ and 2, 1, which join into 1·2¹ + 1·2⁰ = 2 + 1 = 3.
    for (const ConversionTerm& t : example.terms) {
        terms << t.digitValue + QStringLiteral("·") + QString::number(example.base) +
                     SuperscriptDigits(QString::number(t.power));
        values << t.value;
    }
    // Only the numbers made by Based carry markup and need MarkupToPlain; the powers were already
    // written with superscript digits.
    return QStringLiteral("%1 = %2 = %3 = %4")
        .arg(MarkupToPlain(Based(example.number, example.base)), terms.join(QStringLiteral(" + ")),
             values.join(QStringLiteral(" + ")), MarkupToPlain(ToDecimalAnswer(task)));
}

// --- From decimal -------------------------------------------------------------

QString FromDecimalTask(const Task& task) {
    return QStringLiteral("Переведите число %1 в %2 систему счисления.")
        .arg(Based(Text(task.given), 10), SystemName(task.target));
}

// Serves as the answer of three rows in kRows, sums and differences included, so those tasks must
// carry the base of their result in target too.
QString InTarget(const Task& task) { return Based(Answer(task), task.target); }

void DrawFromDecimal(Page& page, const Task& task) {
    const LadderExample example = DivisionExample(task.given, task.target);
    const QRectF board = WholeBoard(page);
    const QPointF end = DrawLadder(page, board.topLeft(), example);
    // The reading starts 28 past the ladder, but not before 200 from the left edge; the limit on
    // the right is applied last and wins, which keeps the text at least 240 wide. On a board from
    // 0 to 600 a ladder ending at 100 gives 200, one ending at 400 gives 350.
    const qreal left = std::min(std::max(end.x() + 28, board.left() + 200), board.right() - 250);
    const Line answer = WithBase(example.number, QStringLiteral("10"), clBlue) + Plain(QStringLiteral(" = ")) +
                        WithBase(Answer(task), QString::number(task.target), clRed);
    DrawReading(page, left, board.top() + 12, board.right() - left - 10, example, answer);
}

QString FromDecimalSpoken(const Task& task) {
    const LadderExample example = DivisionExample(task.given, task.target);
    QStringList remainders;
    // The steps are kept in the order of division, so the last remainder is the highest digit and
    // the list is walked backwards. Dividing 13 by 2 down to 0 leaves 1, 0, 1, 1, read backwards
    // as 1101.
    for (auto it = example.steps.rbegin(); it != example.steps.rend(); ++it) remainders << it->remainder;
    return QStringLiteral("Делим на %1, остатки снизу вверх: %2. %3 = %4")
        .arg(example.divisor, remainders.join(QStringLiteral(", ")), MarkupToPlain(Based(example.number, 10)),
             MarkupToPlain(InTarget(task)));
}

// --- Fractions ----------------------------------------------------------------

QString FractionTask(const Task& task) {
    // The question asks to cut the digits off, not to round, and the closing note of DrawFraction
    // says the same; the two must change together. Counted matches the noun to the number of
    // places.
    return QStringLiteral("Переведите число %1 в систему счисления с основанием %2. В дробной части получите "
                          "%3, остальные отбросьте; нули в конце дробной части можно не писать.")
        .arg(Based(Text(task.given), 10))
        .arg(task.target)
        .arg(Counted(task.places, QStringLiteral("цифру"), QStringLiteral("цифры"), QStringLiteral("цифр")));
}

void DrawFraction(Page& page, const Task& task) {
    const std::string& given = task.given;
    // The number must contain a decimal comma, not a point: 10,375 splits into 10 and 375. Without
    // a comma find gives npos, npos + 1 wraps to 0, and both parts would be the entire text.
    const std::size_t comma = given.find(',');
    const std::string whole = given.substr(0, comma);
    const std::string fraction = given.substr(comma + 1);
    const LadderExample ladder = DivisionExample(whole, task.target);
    const QRectF board = WholeBoard(page);
    page.Write(board.left() + 10, board.top() + 6 + Ascent(13),
               Plain(QStringLiteral("Целая часть — делением:"), HeadingColor, true), 13);
    const QPointF end = DrawLadder(page, board.topLeft() + QPointF(0, 22), ladder);
    // The note on letter digits reaches 180 from the left edge of the board. The column of
    // products starts at 190 or further, so the two do not meet.
    const QString letters = LetterDigits(ladder);
    if (!letters.isEmpty()) page.Paragraph(board.left() + 10, end.y() + 8, 170, Plain(letters, clRed, true), kNoteSize);

    // The fractional part: multiplied by the base again and again; the whole
    // part of each product is the next digit.
    constexpr int kRow = 18;
    const qreal left = std::max(end.x() + 30, board.left() + 190);
    qreal y = page.Paragraph(left, board.top() + 6, board.right() - left - 10,
                             Plain(QStringLiteral("Дробную часть умножаем на ") + ladder.divisor +
                                       QStringLiteral(", целые части произведений — её цифры:"),
                                   HeadingColor, true),
                             13);
    // Paragraph returns the bottom edge of its text while Write wants a baseline, hence the added
    // ascent.
    qreal baseline = y + 8 + Ascent(kRow);
    // For 0,375 in base 2 the products are 0,75, then 1,5, then 1, so the digits are 0, 1, 1 from
    // top to bottom. FractionSteps is not given task.places, so it alone settles the number of
    // rows.
    for (const engine::FractionStep& step : engine::FractionSteps(fraction, task.target)) {
        const Line row = Plain(QStringLiteral("0,") + Text(step.fraction) + QStringLiteral(" · ") + ladder.divisor +
                               QStringLiteral(" = ")) +
                         Plain(QString::number(step.digit), clRed, true) + Plain(u',' + Text(step.rest));
        page.Write(left + 8, baseline, row, kRow);
        // A product such as 0,75 · 16 = 12 gives a digit above 9, which has to be shown as one
        // character too, here C.
        if (step.digit > 9) {
            page.Write(left + 8 + Width(row, kRow) + 10, baseline,
                       Plain(QStringLiteral("→ ") + QLatin1Char(engine::DigitCharacter(step.digit)), clRed, true), kRow);
        }
        baseline += 26;
    }
    constexpr int kAnswer = 20;
    baseline += 10;
    page.Write(left, baseline,
               WithBase(Text(given), QStringLiteral("10"), clBlue) + Plain(QStringLiteral(" ≈ ")) +
                   WithBase(Answer(task), QString::number(task.target), clRed),
               kAnswer);
    page.Paragraph(left, baseline + 12, board.right() - left - 10,
                   Plain(QStringLiteral("Цифры дальше ") + QString::number(task.places) +
                             QStringLiteral("-й после запятой отброшены."),
                         HeadingColor),
                   13);
}

// The division of the whole part is only named, without its remainders; the multiplications of the
// fractional part are spelled out from the same FractionSteps that DrawFraction uses.
QString FractionSpoken(const Task& task) {
    const std::size_t comma = task.given.find(',');
    QStringList steps;
    for (const engine::FractionStep& step : engine::FractionSteps(task.given.substr(comma + 1), task.target)) {
        steps << QStringLiteral("0,%1 · %2 = %3,%4")
                     .arg(Text(step.fraction))
                     .arg(task.target)
                     .arg(step.digit)
                     .arg(Text(step.rest));
    }
    return QStringLiteral("Целая часть делением на %1, дробная умножением: %2. %3 ≈ %4")
        .arg(task.target)
        .arg(steps.join(QStringLiteral("; ")), MarkupToPlain(Based(Text(task.given), 10)),
             MarkupToPlain(InTarget(task)));
}

// --- Binary sums and differences ------------------------------------------------

QString ArithmeticTask(const Task& task) {
    return (engine::practice::IsSum(task) ? QStringLiteral("Найдите сумму двоичных чисел: %1 + %2.")
                                          : QStringLiteral("Найдите разность двоичных чисел: %1 − %2."))
        .arg(Based(Text(task.given), 2), Based(Text(task.second), 2));
}

// Drawing and speech both take their example from here, so they cannot disagree on which operation
// is shown.
ColumnExample Columns(const Task& task) {
    return engine::practice::IsSum(task) ? AdditionExample(task.given, task.second)
                                         : SubtractionExample(task.given, task.second);
}

void DrawArithmetic(Page& page, const Task& task) {
    const bool adding = engine::practice::IsSum(task);
    const ColumnExample example = Columns(task);
    const QString sign = adding ? QStringLiteral("+") : QStringLiteral("−");
    const qreal bottom = DrawColumns(page, {4, 4}, example, sign, !adding);
    const qreal left = 310;
    const qreal width = page.width() - left - 8;
    qreal y = 6;
    // Captures y by reference and moves it below the text just drawn, so the order of the calls is
    // the order on the page, and after the last one y is the bottom of the notes.
    const auto note = [&](const Line& text) { y = page.Paragraph(left, y, width, text, kNoteSize) + 7; };
    if (adding) {
        note(Plain(QStringLiteral("Складываем по разрядам, справа налево, по таблице сложения.")));
        note(Plain(QStringLiteral("1 + 1 = 10: пишем 0, а 1 переносим в следующий разряд.")));
        note(Plain(QStringLiteral("1 + 1 + 1 = 11: пишем 1 и 1 переносим.")));
        note(Plain(QStringLiteral("Перенесённые единицы записаны над разрядами."), clOlive, true));
    } else {
        note(Plain(QStringLiteral("Вычитаем по разрядам, справа налево.")));
        note(Plain(QStringLiteral("Если из 0 надо вычесть 1, занимаем единицу у старшего разряда и ставим над ним ")) +
             Plain(QStringLiteral("точку"), clRed, true) +
             Plain(QStringLiteral(". Она равна двум единицам текущего разряда: 10\u00A0−\u00A01\u00A0=\u00A01.")));
        // In 100 − 1 the middle 0 becomes 1 and the borrowing goes on to the leading 1, which
        // becomes 0; the result is 011.
        note(Plain(QStringLiteral("Цифра под точкой уменьшается на 1; если это 0, он становится 1, а точка "
                                  "переходит к следующему старшему разряду.")));
    }
    // The check spans both halves, so it starts below whichever is taller, the columns or the
    // notes.
    DrawCheck(page, std::max(bottom, y) + 10, example, sign);
}

QString ArithmeticSpoken(const Task& task) {
    const ColumnExample example = Columns(task);
    const QString sign = engine::practice::IsSum(task) ? QStringLiteral(" + ") : QStringLiteral(" − ");
    // Repeats the sum in decimal as a check: 101 + 11 = 1000 is followed by 5 + 3 = 8. The sign is
    // used twice, once in each line of figures.
    return QStringLiteral("%1%2%3 = %4. Проверка в десятичной системе: %5%2%6 = %7")
        .arg(MarkupToPlain(Based(Text(task.given), 2)), sign, MarkupToPlain(Based(Text(task.second), 2)),
             MarkupToPlain(InTarget(task)), example.topValue, example.bottomValue, example.resultValue);
}

// Each row gives the kind, its title, then the functions for question, answer, drawing and speech.
// Question, answer and speech return the same type, so swapping two of them would still compile.
const KindText kRows[] = {
    {engine::practice::kToDecimal, "Перевод в десятичную систему", ToDecimalTask, ToDecimalAnswer, DrawToDecimal,
     ToDecimalSpoken},
    {engine::practice::kFromDecimal, "Перевод целых чисел", FromDecimalTask, InTarget, DrawFromDecimal,
     FromDecimalSpoken},
    {engine::practice::kFraction, "Перевод дробей", FractionTask, InTarget, DrawFraction, FractionSpoken},
    {engine::practice::kBinaryArithmetic, "Сложение и вычитание двоичных чисел", ArithmeticTask, InTarget,
     DrawArithmetic, ArithmeticSpoken},
};

} // namespace

// The span refers to an array with static storage, so it stays valid while the program runs and
// the caller owns nothing.
std::span<const KindText> NumberTexts() { return kRows; }

} // namespace app::practice
