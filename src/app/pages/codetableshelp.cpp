// SPDX-License-Identifier: GPL-3.0-or-later
// The help page of the text topic: one word in the code tables side by
// side, a text read in the wrong table, and the word's volume.
#include "app/pages/helpdrawings.h"

#include "app/files/codetables.h"
#include "app/pages/examples.h"
#include "app/pages/helppages.h"
#include "app/pages/page.h"
#include "app/text.h"
#include "app/widgets/look.h"

#include <QStringList>

namespace app::artwork {

// The page is laid out from top to bottom in one pass: y holds the bottom of what is drawn so far,
// and each part starts from it. A change in the height of one part therefore moves all that
// follow.
void CodeTablesPage(Page& page, qreal top) {
    const CodeTablesExample example = CodeTablesWordExample();
    constexpr int kText = 14;
    constexpr qreal kLeft = 12;
    const qreal width = page.width() - 2 * kLeft;
    qreal y = top;
    // The number of tables is spelled out in this sentence, while the rows of the board come from
    // example.rows. The two have to be changed together.
    y = page.Paragraph(kLeft, y, width,
                       Plain(QStringLiteral("Код символа\u00A0— его номер в кодовой таблице, и у каждой таблицы "
                                            "свои номера. Слово «") +
                             example.word + QStringLiteral("» в шести таблицах:")),
                       kText);

    // The word's letters over their codes, a row a table.
    constexpr int kLetters = 18;
    constexpr int kCodes = 14;
    constexpr qreal kRowPitch = 19;
    const qreal nameWidth = 112;
    // The letters share what is left after the column of names and a reserve of 8. With a width of
    // 576 and a word of 6 letters the pitch is (576 - 120) / 6 = 76. The word must not be empty,
    // as its length is the divisor.
    const qreal letterPitch = (width - nameWidth - 8) / static_cast<qreal>(example.word.size());
    // The letters, a rule under them, then the rows.
    const qreal letterBaseline = 5 + Ascent(kLetters);
    // These offsets count from the top of the board, not of the page; board.top() is added when
    // they are used.
    const qreal rule = letterBaseline + 6;
    const qreal firstRow = rule + 5 + Ascent(kCodes);
    // The last baseline lies one pitch fewer than the number of rows below the first, so six rows
    // add 5 * 19 = 95, and 8 more leave room under the last one. At least one row is required.
    const qreal height = firstRow + kRowPitch * static_cast<qreal>(example.rows.size() - 1) + 8;
    // The board reaches 4 beyond the paragraphs on both sides, hence the 8 added to its width.
    const QRectF board(kLeft - 4, y + 5, width + 8, height);
    page.Board(board);
    // Letters and codes are centred on the same x positions, so codes[k] has to be the code of the
    // letter at k for the columns to be true.
    const qreal firstCentre = board.left() + nameWidth + letterPitch / 2;
    for (qsizetype k = 0; k < example.word.size(); ++k)
        page.Write(firstCentre + letterPitch * static_cast<qreal>(k), board.top() + letterBaseline,
                   Plain(example.word.mid(k, 1), clBlue, true), kLetters, Qt::AlignHCenter);
    page.Rule(board.left() + 4, board.top() + rule, board.width() - 8, 1, ShadowColor);
    qreal baseline = board.top() + firstRow;
    for (const CodeTablesExample::Row& row : example.rows) {
        page.Write(board.left() + 8, baseline, Plain(row.table, HeadingColor, true), 13);
        for (qsizetype k = 0; k < row.codes.size(); ++k)
            page.Write(firstCentre + letterPitch * static_cast<qreal>(k), baseline, Plain(row.codes[k], clMaroon, true),
                       kCodes, Qt::AlignHCenter);
        // A drawn row holds only the name and the codes, with the letters far above it. The
        // description has no columns to rely on, so it puts its letter before every code.
        QStringList codes;
        for (qsizetype k = 0; k < row.codes.size(); ++k) codes << example.word.mid(k, 1) + u' ' + row.codes[k];
        page.Describe(row.table + QStringLiteral(": ") + codes.join(QStringLiteral(", ")) + u'.');
        baseline += kRowPitch;
    }
    y = board.bottom() + 6;

    // The text read in the wrong table.
    y = page.Paragraph(kLeft, y, width,
                       Plain(QStringLiteral("Текст, прочитанный не в той таблице, превращается в другие буквы:"),
                             HeadingColor, true),
                       kText);
    constexpr int kWord = 16;
    const qreal lineBaseline = y + 8 + Ascent(kWord);
    // One line is built for both uses, so the drawing and its description cannot differ. The code
    // is trimmed because the arrows bring their own spaces.
    const Line misread = Plain(QStringLiteral("«") + example.word + QStringLiteral("»"), clBlue, true) +
                         Plain(QStringLiteral("  →  ")) + Plain(example.firstTableCode.trimmed(), clMaroon, true) +
                         Plain(QStringLiteral("  →  ")) +
                         Plain(QStringLiteral("«") + example.readInKoi8R + QStringLiteral("»"), clRed, true);
    page.Write(page.width() / 2.0, lineBaseline, misread, kWord, Qt::AlignHCenter);
    page.Describe(PlainText(misread));
    // The tables are picked by their position in the list, 0 and 3 here and 9 further down. If the
    // list is reordered, these numbers must follow, or the captions will name tables other than
    // those the example was made with.
    y = page.Paragraph(kLeft, lineBaseline + 8, width,
                       Plain(QStringLiteral("(закодировано в ") + CodeTableItemAt(0).tableName +
                                 QStringLiteral(", прочитано в ") + CodeTableItemAt(3).tableName + u')',
                             InkColor),
                       13, Qt::AlignHCenter);
    // A single-byte table shows one character for each byte, so a Russian word of 6 letters saved
    // in UTF-8 appears as 12 characters.
    y = page.Paragraph(kLeft, y + 6, width,
                       Plain(QStringLiteral("Файл в UTF-8, открытый в однобайтовой таблице: каждая русская буква "
                                            "в нём\u00A0— два байта, и вместо «") +
                             example.word + QStringLiteral("» видно «") + example.utf8ReadAsWindows1251 +
                             QStringLiteral("». Выберите «") + CodeTableItemAt(9).caption +
                             QStringLiteral("»."),
                             InkColor),
                       kText);

    // The volume of the word in each kind of table.
    const QString bits = QStringLiteral("\u00A0бит");
    // The volumes come ready from the example, and the rates in the sentence are fixed text that
    // must agree with them. For 6 Russian letters they would be 6 * 8 = 48 bits, 6 * 16 = 96 in
    // Unicode, and 96 in UTF-8 at two bytes a letter. Plural is given the same count that is
    // printed, so the noun fits the number.
    page.Paragraph(kLeft, y + 4, width,
                   Plain(QStringLiteral("Информационный объём: ") + QString::number(example.characters) +
                             u'\u00A0' +
                             Plural(static_cast<unsigned long long>(example.characters), QStringLiteral("символ"),
                                    QStringLiteral("символа"), QStringLiteral("символов")) +
                             QStringLiteral("\u00A0— ") + QString::number(example.singleByteBits) + bits +
                             QStringLiteral(" в однобайтовой таблице (8\u00A0бит на символ), ") +
                             QString::number(example.unicodeBits) + bits + QStringLiteral(" в Unicode и ") +
                             QString::number(example.utf8Bits) + bits +
                             QStringLiteral(" в UTF-8. Unicode: 16\u00A0бит на символ для русских букв, до "
                                            "32\u00A0бит для других."),
                         HeadingColor),
                   kText);
}

} // namespace app::artwork
