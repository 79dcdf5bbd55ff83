// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of task on bases 2, 8 and 16 and on arithmetic in bases as the
// windows show them, their solutions drawn with the windows' own workings.
#include "app/practice/kinds.h"
#include "app/practice/solution.h"
#include "app/practice/wording.h"

#include "app/pages/markup.h"
#include "app/pages/numberworking.h"
#include "app/text.h"
#include "engine/columns.h"
#include "engine/groups.h"
#include "engine/numeral.h"
#include "engine/practice_bases.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace app::practice {

namespace {

using namespace artwork;
namespace p = engine::practice;

// The bare digits of the engine's answer, with no base written; the kinds below add the subscript
// themselves where they need one.
QString Answer(const Task& task) { return FromChars(task.answer); }
// Writes the answer with task.target as its base. Four rows of the table use it as their answer,
// and ExpressionLines ends its working with it.
QString InTarget(const Task& task) { return Based(Answer(task), task.target); }
QString Plain(const QString& markup) { return MarkupToPlain(markup); }

// A working drawn on the solution's board, made smaller when it needs more
// room than the page has.
void DrawFitted(Page& page, const Working& working) {
    const QRectF board = WholeBoard(page);
    const QSizeF room = working.size();
    // The factor is capped at 1.0, so a small working is not enlarged. On a board 400 wide a
    // working 784 wide gets (400 - 8) / 784 = 0.5, unless its height asks for less.
    const qreal scale = std::min({1.0, (board.width() - 8) / room.width(), (board.height() - 8) / room.height()});
    // The painter is shared with the rest of the page, so the shift and scale are undone by the
    // restore below.
    page.painter().save();
    // The shift comes before the scale, so the offset of 6 and 4 stays in page units however small
    // the working gets.
    page.painter().translate(board.topLeft() + QPointF(6, 4));
    page.painter().scale(scale, scale);
    working.Draw(page, {0, 0});
    page.painter().restore();
}

// Lines of a solution in the markup, one under another on the board.
void DrawLines(Page& page, const QStringList& lines, int highlighted = -1) {
    const QRectF board = WholeBoard(page);
    qreal y = board.top() + 8;
    for (int i = 0; i < lines.size(); ++i) {
        // The highlighted line wins over the last one when they coincide. The default of -1
        // matches no index, which leaves only the last line, the conclusion, set apart in blue.
        const QColor color = i == highlighted ? clRed : i + 1 == lines.size() ? clBlue : InkColor;
        // The value returned for one line, plus 8, is the top of the next, so the lines have to be
        // laid out in order.
        y = page.Paragraph(board.left() + 12, y, board.width() - 24, Rich(lines[i], color, i == highlighted || i + 1 == lines.size()),
                           16) +
            8;
    }
}

// "2·16^{1} + 3·16^{0} = 35": a number's expansion in the markup.
QString Expansion(const std::string& digits, int base) {
    // Returns only the sum of terms; LargestLines appends the decimal value after it. Empty digits
    // give an empty string.
    QStringList terms;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The first digit has the highest place: for "23" in base 16 index 0 gets power 1 and
        // index 1 gets power 0, giving 2·16^{1} + 3·16^{0}.
        const int power = static_cast<int>(digits.size() - 1 - i);
        terms << QStringLiteral("%1·%2^{%3}").arg(engine::NumeralDigitValue(digits[i])).arg(base).arg(power);
    }
    return terms.join(QStringLiteral(" + "));
}

QString DecimalValue(const std::string& digits, int base) { return DecimalOf(digits, base); }

// --- Groups -----------------------------------------------------------------

engine::GroupConversion Groups(const Task& task) {
    // Only the given number and its base go into the conversion; task.target serves the wording of
    // the task and the answer.
    return engine::ConvertByGroups(engine::ReadNumeral(task.given, task.base));
}

QString GroupsTask(const Task& task) {
    return QStringLiteral("Переведите число %1 в %2 систему счисления, не переходя к десятичной.")
        .arg(Based(Text(task.given), task.base), SystemName(task.target));
}

void DrawGroups(Page& page, const Task& task) { DrawFitted(page, GroupsWorkingOf(Groups(task))); }

// Takes the text of the same working DrawGroups draws, so the spoken and the drawn solution come
// from one computation.
QString GroupsSpoken(const Task& task) { return GroupsWorkingOf(Groups(task)).text; }

// --- The largest or smallest --------------------------------------------------

QString NumbersList(const Task& task) {
    QStringList numbers;
    for (const p::BasedNumber& n : p::NumbersOf(task)) numbers << Based(Text(n.digits), n.base);
    return numbers.join(QStringLiteral(", "));
}

QString LargestTask(const Task& task) {
    return QStringLiteral("Какое из чисел %1 %2? Запишите его в десятичной системе счисления.")
        .arg(NumbersList(task), p::AsksLargest(task) ? QStringLiteral("наибольшее") : QStringLiteral("наименьшее"));
}

QString LargestAnswer(const Task& task) { return Based(Answer(task), 10); }

// Builds one line a number, in the order of the task, and then the conclusion. This keeps a
// number's index equal to its line's index, so `chosen` can go straight to DrawLines as the
// highlighted line. It is left untouched when nothing matches, so callers set it to -1 first.
QStringList LargestLines(const Task& task, int& chosen) {
    QStringList lines;
    const auto numbers = p::NumbersOf(task);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const p::BasedNumber& n = numbers[i];
        const QString value = DecimalValue(n.digits, n.base);
        // Compares decimal texts, so the task's answer has to be in decimal. If two numbers had
        // the same value, the later one would be chosen.
        if (value == Answer(task)) chosen = static_cast<int>(i);
        // A number already in base 10 is shown as it is, without an expansion.
        lines << (n.base == 10 ? Based(Text(n.digits), 10)
                               : QStringLiteral("%1 = %2 = %3").arg(Based(Text(n.digits), n.base), Expansion(n.digits, n.base),
                                                                    Based(value, 10)));
    }
    lines << QStringLiteral("Переводим все числа в десятичную систему и сравниваем: %1 — %2.")
                 .arg(p::AsksLargest(task) ? QStringLiteral("наибольшее") : QStringLiteral("наименьшее"), LargestAnswer(task));
    return lines;
}

void DrawLargest(Page& page, const Task& task) {
    int chosen = -1;
    const QStringList lines = LargestLines(task, chosen);
    DrawLines(page, lines, chosen);
}

QString LargestSpoken(const Task& task) {
    // Needed only for the call: speech has no highlight, and the last line names the answer.
    int chosen = -1;
    QStringList lines = LargestLines(task, chosen);
    for (QString& line : lines) line = Plain(line);
    return lines.join(u'\n');
}

// --- An expression ---------------------------------------------------------------

QString ExpressionMarkup(const Task& task) {
    QString s;
    for (const p::Term& term : p::TermsOf(task)) {
        // A sign is written only between terms, so the first term appears bare and is expected to
        // be an added one.
        if (!s.isEmpty()) s += term.sign > 0 ? QStringLiteral(" + ") : QStringLiteral(" − ");
        s += Based(Text(term.number.digits), term.number.base);
    }
    return s;
}

QString ExpressionTask(const Task& task) {
    return QStringLiteral("Вычислите значение выражения %1. Ответ запишите в системе счисления с основанием %2.")
        .arg(ExpressionMarkup(task))
        .arg(task.target);
}

// Converts each term to decimal, adds them up, then gives the answer in the target base. For 1F in
// base 16 plus 101 in base 2 minus 7 in base 8 the sum line reads 31 + 5 − 7 = 29.
QStringList ExpressionLines(const Task& task) {
    QStringList lines, decimals;
    std::int64_t total = 0;
    QString sum;
    for (const p::Term& term : p::TermsOf(task)) {
        const QString value = DecimalValue(term.number.digits, term.number.base);
        lines << QStringLiteral("%1 = %2").arg(Based(Text(term.number.digits), term.number.base), Based(value, 10));
        if (!sum.isEmpty()) sum += term.sign > 0 ? QStringLiteral(" + ") : QStringLiteral(" − ");
        sum += value;
        // The total is worked out here from the decimal texts, while the answer in the last line
        // comes from the task; the two have to agree for the solution to make sense.
        total += term.sign * value.toLongLong();
    }
    lines << QStringLiteral("%1 = %2").arg(sum).arg(total);
    // A decimal target needs no division, so the total is simply repeated as the answer.
    if (task.target != 10)
        lines << QStringLiteral("%1 = %2 (делением на %3)").arg(Based(QString::number(total), 10), InTarget(task)).arg(task.target);
    else lines << QStringLiteral("Ответ: %1").arg(InTarget(task));
    return lines;
}

void DrawExpression(Page& page, const Task& task) { DrawLines(page, ExpressionLines(task)); }

QString ExpressionSpoken(const Task& task) {
    QStringList lines = ExpressionLines(task);
    for (QString& line : lines) line = Plain(line);
    return lines.join(u'\n');
}

// --- Ones and zeros ---------------------------------------------------------------

QString OnesTask(const Task& task) {
    return QStringLiteral("Сколько %1 в двоичной записи числа %2?")
        .arg(p::CountsOnes(task) ? QStringLiteral("единиц") : QStringLiteral("нулей"), Based(Text(task.given), 10));
}

QString OnesAnswer(const Task& task) { return Answer(task); }

QStringList OnesLines(const Task& task) {
    // The given number has to be decimal digits that fit 64 bits; std::stoull throws otherwise.
    const std::uint64_t value = std::stoull(task.given);
    QStringList powers;
    // Goes from the highest bit down, so the powers come out in falling order: 13 gives 2^{3} +
    // 2^{2} + 2^{0}. The shift binds tighter than the &, so one bit is tested at a time.
    for (int bit = 63; bit >= 0; --bit)
        if (value >> bit & 1) powers << QStringLiteral("2^{%1}").arg(bit);
    const std::string binary = engine::WriteInBase(value, 2);
    // Both counts are shown, so the same lines serve a question about ones and one about zeros.
    // For 13 the record is 1101: 4 digits, 3 ones, 1 zero.
    return {QStringLiteral("%1 = %2: сумма степеней двойки.").arg(Text(task.given), powers.join(QStringLiteral(" + "))),
            QStringLiteral("Каждая степень — единица в своём разряде: %1.").arg(Based(Text(binary), 2)),
            QStringLiteral("Всего цифр %1, из них единиц %2, нулей %3. Ответ: %4.")
                .arg(binary.size())
                .arg(std::count(binary.begin(), binary.end(), '1'))
                .arg(std::count(binary.begin(), binary.end(), '0'))
                .arg(Answer(task))};
}

void DrawOnes(Page& page, const Task& task) { DrawLines(page, OnesLines(task)); }

QString OnesSpoken(const Task& task) {
    QStringList lines = OnesLines(task);
    for (QString& line : lines) line = Plain(line);
    return lines.join(u'\n');
}

// --- Column arithmetic in base 8 or 16 -------------------------------------------------

Working ColumnWorking(const Task& task, char op) {
    // Any operation other than '+' and '-' is worked as a product, matching the sign ColumnsTask
    // writes. Operands keep their order, which matters for the difference: `second` is taken from
    // `given`.
    if (op == '+') return SumWorkingOf(engine::AddInColumns(task.given, task.second, task.base));
    if (op == '-') return DifferenceWorkingOf(engine::SubtractInColumns(task.given, task.second, task.base));
    return ProductWorkingOf(engine::MultiplyInColumns(task.given, task.second, task.base));
}

QString ColumnsTask(const Task& task) {
    const char op = p::OperationOf(task);
    const QString sign = op == '+' ? QStringLiteral(" + ") : op == '-' ? QStringLiteral(" − ") : QStringLiteral(" × ");
    // The wording knows two bases: whatever is not 8 is called hexadecimal.
    return QStringLiteral("Вычислите столбиком %1%2%3. Ответ запишите в %4 системе счисления.")
        .arg(Based(Text(task.given), task.base), sign, Based(Text(task.second), task.base),
             task.base == 8 ? QStringLiteral("восьмеричной") : QStringLiteral("шестнадцатеричной"));
}

void DrawColumnsTask(Page& page, const Task& task) { DrawFitted(page, ColumnWorking(task, p::OperationOf(task))); }
QString ColumnsSpoken(const Task& task) { return ColumnWorking(task, p::OperationOf(task)).text; }

// --- A binary product -------------------------------------------------------------------

QString ProductTask(const Task& task) {
    return QStringLiteral("Найдите произведение двоичных чисел %1 × %2.")
        .arg(Based(Text(task.given), 2), Based(Text(task.second), 2));
}

// The column working takes its base from task.base, while ProductTask writes base 2 outright, so
// tasks of this kind must carry base 2.
void DrawProduct(Page& page, const Task& task) { DrawFitted(page, ColumnWorking(task, '*')); }
QString ProductSpoken(const Task& task) { return ColumnWorking(task, '*').text; }

// The task, answer and spoken functions have the same type, so the compiler won't notice if two of
// them are swapped in a row; keep the order of KindText's fields.
const KindText kRows[] = {
    {p::kGroupsConversion, "Перевод группами битов", GroupsTask, InTarget, DrawGroups, GroupsSpoken},
    {p::kLargestOfBases, "Наибольшее и наименьшее", LargestTask, LargestAnswer, DrawLargest,
     LargestSpoken},
    {p::kCountOfOnes, "Единицы и нули в записи", OnesTask, OnesAnswer, DrawOnes, OnesSpoken},
    {p::kExpressionOfBases, "Выражение в разных системах", ExpressionTask, InTarget, DrawExpression,
     ExpressionSpoken},
    {p::kBaseArithmetic, "Действия в системах 8 и 16", ColumnsTask, InTarget, DrawColumnsTask,
     ColumnsSpoken},
    {p::kBinaryProduct, "Умножение двоичных чисел", ProductTask, InTarget, DrawProduct, ProductSpoken},
};

} // namespace

// The span points into the static array above, so it stays valid for the whole run. The function
// stands outside the unnamed namespace so that other sources can link to it.
std::span<const KindText> BaseTexts() { return kRows; }

} // namespace app::practice
