// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/practice.h"

#include "app/widgets/look.h"
#include "app/pages/page.h"
#include "app/text.h"
#include "app/pages/exampledrawings.h"
#include "engine/base_n.h"
#include "engine/halving.h"
#include "engine/integer.h"
#include "engine/positional.h"

#include <QStringList>

#include <algorithm>

namespace app::practice {

using engine::practice::Kind;
using engine::practice::Unit;
using namespace artwork;

namespace {

// A number with its base in the markup: "101101_{2}".
QString Based(const QString& digits, int base) { return digits + QStringLiteral("_{%1}").arg(base); }

// "1 цифру", "2 цифры", "5 цифр": a number and the noun after it.
QString Counted(int n, const QString& one, const QString& few, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(Plural(static_cast<unsigned long long>(n), one, few, many));
}

QString SystemName(int base) {
    switch (base) {
    case 2: return QStringLiteral("двоичную");
    case 8: return QStringLiteral("восьмеричную");
    case 10: return QStringLiteral("десятичную");
    case 16: return QStringLiteral("шестнадцатеричную");
    default: return QStringLiteral("%1-ичную").arg(base);
    }
}

QString CharacterShown(char16_t ch) { return QStringLiteral("«") + QChar(ch) + QStringLiteral("»"); }

QString VolumeUnit(const Task& task) {
    return task.unit == Unit::Bits ? QStringLiteral("битах") : QStringLiteral("байтах");
}

QString TableName(const Task& task) {
    return task.bitsPerCharacter == 16 ? QStringLiteral("UTF-16") : QString::fromLatin1(task.table.name);
}

QString Bits(int n) { return Counted(n, QStringLiteral("бит"), QStringLiteral("бита"), QStringLiteral("бит")); }
QString Octets(int n) { return Counted(n, QStringLiteral("байт"), QStringLiteral("байта"), QStringLiteral("байт")); }

QString Superscript(int n) {
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString out;
    for (const QChar ch : QString::number(n)) out += QChar(kDigits[ch.unicode() - u'0']);
    return out;
}

// --- Drawing ----------------------------------------------------------------

constexpr int kText = 14;

QRectF WholeBoard(Page& page) {
    const QRectF board(2, 2, page.width() - 4, page.height() - 4);
    page.Board(board);
    return board;
}

// The task's number expanded in its base, as the help page expands its own.
ConversionExample ExpandedNumber(const Task& task) {
    const int baseIndex = task.base == 2 ? 0 : task.base == 8 ? 1 : 2;
    return ToDecimalExample(task.given, baseIndex);
}

void DrawToDecimal(Page& page, const Task& task) {
    const ConversionExample example = ExpandedNumber(task);
    const QRectF board = WholeBoard(page);
    const qreal numberLeft = board.left() + 10;
    const QPointF end = DrawPlaces(page, {numberLeft, board.top()}, example);
    page.Paragraph(numberLeft, end.y() + 12, std::max<qreal>(140, end.x() - numberLeft),
                   Plain(QStringLiteral("Номер разряда — показатель степени."), clOlive, true), 13);
    DrawTerms(page, std::max(end.x(), numberLeft + 140) + 24, board.right() - 8, board.top(), example);
}

// The remainders above 9 that a ladder wrote, with their letters.
QString LetterDigits(const LadderExample& example) {
    QStringList pairs;
    for (const LadderExample::Step& step : example.steps) {
        const int value = step.remainder.toInt();
        const QString pair = QStringLiteral("%1\u00A0=\u00A0%2").arg(value).arg(QLatin1Char(engine::DigitCharacter(value)));
        if (value > 9 && !pairs.contains(pair)) pairs << pair;
    }
    return pairs.join(QStringLiteral(", "));
}

// The ladder's reading beside it: the rule, the answer, the letters.
void DrawReading(Page& page, qreal left, qreal top, qreal width, const LadderExample& example, const Line& answer) {
    qreal y = page.Paragraph(left, top, width,
                             Plain(QStringLiteral("Остатки, прочитанные снизу вверх, — цифры числа в системе с "
                                                  "основанием ") +
                                       example.divisor + u':',
                                   clRed, true),
                             kText);
    constexpr int kAnswer = 20;
    const qreal baseline = y + 8 + Ascent(kAnswer);
    page.Write(left, baseline, answer, kAnswer);
    y = baseline + 14;
    const QString letters = LetterDigits(example);
    if (!letters.isEmpty()) {
        page.Paragraph(left, y, width, Plain(QStringLiteral("Остатки больше 9 пишем цифрами-буквами: ") + letters + u'.',
                                             HeadingColor),
                       kText);
    }
}

void DrawToBase(Page& page, const Task& task) {
    const LadderExample example = DivisionExample(task.given, task.target);
    const QRectF board = WholeBoard(page);
    const QPointF end = DrawLadder(page, board.topLeft(), example);
    const qreal left = std::min(std::max(end.x() + 28, board.left() + 200), board.right() - 250);
    const Line answer = WithBase(example.number, QStringLiteral("10"), clBlue) + Plain(QStringLiteral(" = ")) +
                        WithBase(FromChars(task.answer), QString::number(task.target), clRed);
    DrawReading(page, left, board.top() + 12, board.right() - left - 10, example, answer);
}

void DrawFraction(Page& page, const Task& task) {
    const std::string& given = task.given;
    const std::size_t comma = given.find(',');
    const std::string whole = given.substr(0, comma);
    const std::string fraction = given.substr(comma + 1);
    const LadderExample ladder = DivisionExample(whole, task.target);
    const QRectF board = WholeBoard(page);
    page.Write(board.left() + 10, board.top() + 6 + Ascent(13),
               Plain(QStringLiteral("Целая часть — делением:"), HeadingColor, true), 13);
    const QPointF end = DrawLadder(page, board.topLeft() + QPointF(0, 22), ladder);
    const QString letters = LetterDigits(ladder);
    if (!letters.isEmpty())
        page.Paragraph(board.left() + 10, end.y() + 8, 170, Plain(letters, clRed, true), kText);

    // The fractional part: multiplied by the base again and again; the whole
    // part of each product is the next digit.
    constexpr int kRow = 18;
    const qreal left = std::max(end.x() + 30, board.left() + 190);
    qreal y = page.Paragraph(left, board.top() + 6, board.right() - left - 10,
                             Plain(QStringLiteral("Дробную часть умножаем на ") + ladder.divisor +
                                       QStringLiteral(", целые части произведений — её цифры:"),
                                   HeadingColor, true),
                             13);
    qreal baseline = y + 8 + Ascent(kRow);
    for (const engine::FractionStep& step : engine::FractionSteps(fraction, task.target)) {
        const Line row = Plain(QStringLiteral("0,") + Text(step.fraction) + QStringLiteral(" · ") + ladder.divisor +
                               QStringLiteral(" = ")) +
                         Plain(QString::number(step.digit), clRed, true) + Plain(u',' + Text(step.rest));
        page.Write(left + 8, baseline, row, kRow);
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
                   WithBase(FromChars(task.answer), QString::number(task.target), clRed),
               kAnswer);
    page.Paragraph(left, baseline + 12, board.right() - left - 10,
                   Plain(QStringLiteral("Цифры дальше ") + QString::number(task.places) +
                             QStringLiteral("-й после запятой отброшены."),
                         HeadingColor),
                   13);
}

void DrawArithmetic(Page& page, const Task& task) {
    const bool adding = task.kind == Kind::Addition;
    const ColumnExample example =
        adding ? AdditionExample(task.given, task.second) : SubtractionExample(task.given, task.second);
    const QString sign = adding ? QStringLiteral("+") : QStringLiteral("−");
    const qreal bottom = DrawColumns(page, {4, 4}, example, sign, !adding);
    const qreal left = 310;
    const qreal width = page.width() - left - 8;
    qreal y = 6;
    const auto note = [&](const Line& text) { y = page.Paragraph(left, y, width, text, kText) + 7; };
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
        note(Plain(QStringLiteral("Цифра под точкой уменьшается на 1.")));
    }
    DrawCheck(page, std::max(bottom, y) + 10, example, sign);
}

void DrawCode(Page& page, const Task& task) {
    const QRectF board = WholeBoard(page);
    qreal y = page.Paragraph(board.left() + 10, board.top() + 8, board.width() - 20,
                             Plain(QStringLiteral("Часть кодовой таблицы ") + QString::fromLatin1(task.table.name) +
                                       QStringLiteral(": под каждым символом — его десятичный код."),
                                   HeadingColor, true),
                             kText);
    // Seven cells round the asked one, within the printable codes.
    constexpr int kCells = 7;
    constexpr qreal kCell = 64;
    const int first = std::clamp(task.code - kCells / 2, 32, 256 - kCells);
    const qreal left = board.left() + (board.width() - kCell * kCells) / 2;
    const qreal top = y + 12;
    for (int i = 0; i < kCells; ++i) {
        const int code = first + i;
        const bool asked = code == task.code;
        const QRectF cell(left + kCell * i, top, kCell - 4, 76);
        page.Rule(cell.left(), cell.top(), cell.width(), cell.height(), asked ? kLight : kPaper);
        const QChar ch(task.table.toUnicode(static_cast<unsigned char>(code)));
        page.Write(cell.center().x(), cell.top() + 6 + Ascent(28), Plain(QString(ch), clBlue, true), 28,
                   Qt::AlignHCenter);
        page.Write(cell.center().x(), cell.bottom() - 8, Plain(QString::number(code), asked ? clRed : kInk, asked),
                   16, Qt::AlignHCenter);
    }
    const QString sentence = task.kind == Kind::CodeOfCharacter
                                 ? QStringLiteral("Символ %1 стоит в таблице над кодом %2: его код — %2.")
                                       .arg(CharacterShown(task.character))
                                       .arg(task.code)
                                 : QStringLiteral("Над кодом %2 в таблице стоит символ %1.")
                                       .arg(CharacterShown(task.character))
                                       .arg(task.code);
    page.Paragraph(board.left() + 10, top + 96, board.width() - 20, Plain(sentence, kInk, true), 16,
                   Qt::AlignHCenter);
    page.Paragraph(board.left() + 10, top + 130, board.width() - 20,
                   Plain(QStringLiteral("Заглавные и строчные буквы — разные символы с разными кодами."), HeadingColor),
                   kText, Qt::AlignHCenter);
}

void DrawVolume(Page& page, const Task& task) {
    const QRectF board = WholeBoard(page);
    constexpr int kFormula = 20;
    const qreal left = board.left() + 16;
    const qreal width = board.width() - 32;
    qreal y = page.Paragraph(left, board.top() + 10, width,
                             Rich(u"Информационный объём текста *I*\u00A0=\u00A0*K*\u00A0·\u00A0*i*, где *K*\u00A0— "
                                  u"число символов, а *i*\u00A0— число бит, которым кодируется один символ."),
                             kText);
    const int bits = task.characters * task.bitsPerCharacter;
    const QString table = TableName(task);
    y = page.Paragraph(left, y + 8, width,
                       Plain(QStringLiteral("В кодировке ") + table + QStringLiteral(" каждый символ занимает ") +
                                 Octets(task.bitsPerCharacter / 8) + QStringLiteral(" = ") +
                                 Bits(task.bitsPerCharacter) +
                                 u'.'),
                       kText);
    qreal baseline = y + 14 + Ascent(kFormula);
    page.Write(left + 20, baseline,
               Rich(QStringLiteral("*I* = %1 · %2 = ").arg(task.characters).arg(task.bitsPerCharacter)) +
                   Plain(Bits(bits), task.unit == Unit::Bits ? clRed : kInk, true),
               kFormula);
    baseline += 36;
    page.Write(left + 20, baseline,
               Plain(Bits(bits) + QStringLiteral(" : 8 = ")) +
                   Plain(Octets(bits / 8), task.unit == Unit::Bytes ? clRed : kInk, true),
               kFormula);
    page.Paragraph(left, baseline + 20, width, Plain(QStringLiteral("В одном байте 8 бит."), HeadingColor), kText);
}

} // namespace

QString TopicName(Topic topic) {
    switch (topic) {
    case Topic::ToDecimal: return QStringLiteral("Перевод в десятичную систему");
    case Topic::FromDecimal: return QStringLiteral("Перевод из десятичной системы");
    case Topic::Fraction: return QStringLiteral("Перевод дробей");
    case Topic::Arithmetic: return QStringLiteral("Сложение и вычитание двоичных чисел");
    case Topic::Codes: return QStringLiteral("Коды символов");
    case Topic::Volume: return QStringLiteral("Информационный объём текста");
    }
    return {};
}

QString TaskMarkup(const Task& task) {
    switch (task.kind) {
    case Kind::ToDecimal:
        return QStringLiteral("Переведите число %1 в десятичную систему счисления.")
            .arg(Based(Text(task.given), task.base));
    case Kind::ToBase:
        return QStringLiteral("Переведите число %1 в %2 систему счисления.")
            .arg(Based(Text(task.given), 10), SystemName(task.target));
    case Kind::Fraction:
        return QStringLiteral("Переведите число %1 в систему счисления с основанием %2. В дробной части получите "
                              "%3, остальные отбросьте.")
            .arg(Based(Text(task.given), 10))
            .arg(task.target)
            .arg(Counted(task.places, QStringLiteral("цифру"), QStringLiteral("цифры"), QStringLiteral("цифр")));
    case Kind::Addition:
        return QStringLiteral("Сложите двоичные числа: %1 + %2.")
            .arg(Based(Text(task.given), 2), Based(Text(task.second), 2));
    case Kind::Subtraction:
        return QStringLiteral("Вычтите двоичные числа: %1 − %2.")
            .arg(Based(Text(task.given), 2), Based(Text(task.second), 2));
    case Kind::CodeOfCharacter:
        return QStringLiteral("Какой десятичный код у символа %1 в кодовой таблице %2?")
            .arg(CharacterShown(task.character), QString::fromLatin1(task.table.name));
    case Kind::CharacterOfCode:
        return QStringLiteral("Какой символ имеет код %1 в кодовой таблице %2?")
            .arg(task.code)
            .arg(QString::fromLatin1(task.table.name));
    case Kind::Volume:
        return QStringLiteral("Текст из %1 записан в кодировке %2 (%3 на символ). Каков его информационный объём в "
                              "%4?")
            .arg(Counted(task.characters, QStringLiteral("символа"), QStringLiteral("символов"),
                         QStringLiteral("символов")),
                 TableName(task),
                 Bits(task.bitsPerCharacter),
                 VolumeUnit(task));
    }
    return {};
}

QString AnswerMarkup(const Task& task) {
    const QString answer = FromChars(task.answer);
    switch (task.kind) {
    case Kind::ToDecimal: return Based(answer, 10);
    case Kind::ToBase:
    case Kind::Fraction:
    case Kind::Addition:
    case Kind::Subtraction: return Based(answer, task.target);
    case Kind::CodeOfCharacter: return answer;
    case Kind::CharacterOfCode: return CharacterShown(task.character);
    case Kind::Volume: {
        const int value = answer.toInt();
        return task.unit == Unit::Bits ? Bits(value) : Octets(value);
    }
    }
    return answer;
}

QString MarkupToHtml(const QString& markup) {
    QString html;
    bool sub = false;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar ch = markup[i];
        if (ch == u'_' && i + 1 < markup.size() && markup[i + 1] == u'{') {
            html += QStringLiteral("<sub>");
            sub = true;
            ++i;
        } else if (ch == u'}' && sub) {
            html += QStringLiteral("</sub>");
            sub = false;
        } else {
            html += QString(ch).toHtmlEscaped();
        }
    }
    return html;
}

QString MarkupToPlain(const QString& markup) {
    static const char16_t kSubscripts[] = u"₀₁₂₃₄₅₆₇₈₉";
    QString plain;
    bool sub = false;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar ch = markup[i];
        if (ch == u'_' && i + 1 < markup.size() && markup[i + 1] == u'{') {
            sub = true;
            ++i;
        } else if (ch == u'}' && sub) {
            sub = false;
        } else if (sub && ch.isDigit()) {
            plain += QChar(kSubscripts[ch.unicode() - u'0']);
        } else {
            plain += ch;
        }
    }
    return plain;
}

void DrawSolution(Page& page, const Task& task) {
    switch (task.kind) {
    case Kind::ToDecimal: return DrawToDecimal(page, task);
    case Kind::ToBase: return DrawToBase(page, task);
    case Kind::Fraction: return DrawFraction(page, task);
    case Kind::Addition:
    case Kind::Subtraction: return DrawArithmetic(page, task);
    case Kind::CodeOfCharacter:
    case Kind::CharacterOfCode: return DrawCode(page, task);
    case Kind::Volume: return DrawVolume(page, task);
    }
}

QImage SolutionPicture(const Task& task, qreal scale) {
    return DrawnPicture(kSolutionSize, scale, [&task](Page& page) { DrawSolution(page, task); });
}

QString SolutionText(const Task& task) {
    const QString answer = MarkupToPlain(AnswerMarkup(task));
    switch (task.kind) {
    case Kind::ToDecimal: {
        const ConversionExample example = ExpandedNumber(task);
        QStringList terms;
        QStringList values;
        for (const ConversionTerm& t : example.terms) {
            terms << t.digitValue + QStringLiteral("·") + QString::number(example.base) + Superscript(t.power);
            values << t.value;
        }
        return QStringLiteral("%1 = %2 = %3 = %4")
            .arg(MarkupToPlain(Based(example.number, example.base)), terms.join(QStringLiteral(" + ")),
                 values.join(QStringLiteral(" + ")), answer);
    }
    case Kind::ToBase: {
        const LadderExample example = DivisionExample(task.given, task.target);
        QStringList remainders;
        for (auto it = example.steps.rbegin(); it != example.steps.rend(); ++it) remainders << it->remainder;
        return QStringLiteral("Делим на %1, остатки снизу вверх: %2. %3 = %4")
            .arg(example.divisor, remainders.join(QStringLiteral(", ")),
                 MarkupToPlain(Based(example.number, 10)), answer);
    }
    case Kind::Fraction: {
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
            .arg(steps.join(QStringLiteral("; ")), MarkupToPlain(Based(Text(task.given), 10)), answer);
    }
    case Kind::Addition:
    case Kind::Subtraction: {
        const bool adding = task.kind == Kind::Addition;
        const ColumnExample example =
            adding ? AdditionExample(task.given, task.second) : SubtractionExample(task.given, task.second);
        const QString sign = adding ? QStringLiteral(" + ") : QStringLiteral(" − ");
        return QStringLiteral("%1%2%3 = %4. Проверка в десятичной системе: %5%2%6 = %7")
            .arg(MarkupToPlain(Based(Text(task.given), 2)), sign, MarkupToPlain(Based(Text(task.second), 2)),
                 answer, example.topValue, example.bottomValue, example.resultValue);
    }
    case Kind::CodeOfCharacter:
    case Kind::CharacterOfCode:
        return QStringLiteral("В таблице %1 символ %2 имеет код %3.")
            .arg(QString::fromLatin1(task.table.name), CharacterShown(task.character))
            .arg(task.code);
    case Kind::Volume: {
        const int bits = task.characters * task.bitsPerCharacter;
        return QStringLiteral("I = %1 · %2 = %3 = %4")
            .arg(task.characters)
            .arg(task.bitsPerCharacter)
            .arg(Bits(bits), Octets(bits / 8));
    }
    }
    return {};
}

} // namespace app::practice
