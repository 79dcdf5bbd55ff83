// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/solution.h"

#include "engine/positional.h"

#include <QStringList>

namespace app::practice {

using namespace artwork;

// Paints as well as measures, so it has to come before anything else drawn on the page. A page of
// 608 by 296 gives a board of 604 by 292 at (2, 2).
QRectF WholeBoard(Page& page) {
    const QRectF board(2, 2, page.width() - 4, page.height() - 4);
    page.Board(board);
    return board;
}

// Keeps the order in which the remainders first appear and drops repeats: 10, 3, 12, 10 gives "10
// = A, 12 = C". Text that is not a number converts to 0 and is left out with the small remainders.
QString LetterDigits(const LadderExample& example) {
    QStringList pairs;
    for (const LadderExample::Step& step : example.steps) {
        const int value = step.remainder.toInt();
        const QString pair = QStringLiteral("%1\u00A0=\u00A0%2").arg(value).arg(QLatin1Char(engine::DigitCharacter(value)));
        if (value > 9 && !pairs.contains(pair)) pairs << pair;
    }
    return pairs.join(QStringLiteral(", "));
}

// Stacks three pieces downwards, each placed from the end of the one before. The answer is written
// on one baseline and is not wrapped to the width, so it has to fit.
void DrawReading(Page& page, qreal left, qreal top, qreal width, const LadderExample& example, const Line& answer) {
    qreal y = page.Paragraph(left, top, width,
                             Plain(QStringLiteral("Остатки, прочитанные снизу вверх, — цифры числа в системе с "
                                                  "основанием ") +
                                       example.divisor + u':',
                                   clRed, true),
                             kNoteSize);
    constexpr int kAnswer = 20;
    const qreal baseline = y + 8 + Ascent(kAnswer);
    page.Write(left, baseline, answer, kAnswer);
    y = baseline + 14;
    const QString letters = LetterDigits(example);
    // In bases up to 10 no remainder exceeds 9, so the note is left out.
    if (!letters.isEmpty()) {
        page.Paragraph(left, y, width, Plain(QStringLiteral("Остатки больше 9 пишем цифрами-буквами: ") + letters + u'.',
                                             HeadingColor),
                       kNoteSize);
    }
}

} // namespace app::practice
