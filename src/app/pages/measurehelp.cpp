// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages of measuring information and of codes of unequal length:
// the weight of a symbol, a message's volume and the units; the Fano
// condition, a code's tree and a string decoded on it.
#include "app/pages/helpdrawings.h"

#include "app/pages/codetree.h"
#include "app/pages/page.h"
#include "app/units.h"
#include "app/widgets/look.h"
#include "engine/information.h"
#include "engine/prefixcode.h"

#include <QPainter>
#include <QStringList>

namespace app::artwork {

namespace {
// Draws two pages, one on measuring information and one on prefix codes, both laid out with this
// text size and margin. Each function passes y down from block to block and gets the results of
// its examples from the engine. Formulas and boards are drawn first as Line objects or through the
// painter, then put into words for a screen reader. The paragraphs and some labels repeat the
// example codes and numbers as fixed text, so they must change along with the inputs.
constexpr int kText = 14;
constexpr qreal kLeft = 12;
} // namespace

void MeasuringPage(Page& page, qreal top) {
    const qreal width = page.width() - 2 * kLeft;
    qreal y = top;
    y = page.Paragraph(kLeft, y, width,
                       Rich(u"Алфавит из *N* символов: один символ несёт *i* бит, где *i*\u00A0— наименьшее число "
                            u"с 2^{*i*} ≥ *N* (информационный вес символа). Сообщение из *K* символов имеет "
                            u"объём *I* = *K* · *i* бит."),
                       kText);
    // The worked example: N = 20, K = 100.
    const std::uint64_t power = 20;
    const std::uint64_t symbols = 100;
    // For 20 symbols this is 5, as 2^4 = 16 is too few and 2^5 = 32 is enough.
    const int bits = engine::BitsForAlphabet(power);
    // 100 symbols of 5 bits each make 500 bits.
    const std::uint64_t volume = engine::MessageBits(symbols, bits);
    const QRectF board(kLeft - 4, y + 6, width + 8, 70);
    page.Board(board);
    // Each arg fills every place with the lowest number left, so 20 and 5 appear twice from one
    // call each: 2^4 = 16 < 20 ≤ 32 = 2^5. The shifts need bits to be from 1 to 31, which an
    // example with another alphabet must respect.
    const Line weight = Rich(QStringLiteral("*N* = %1:   2^{%2} = %3 < %1 ≤ %4 = 2^{%5},   *i* = %5 бит")
                                 .arg(power)
                                 .arg(bits - 1)
                                 .arg(1u << (bits - 1))
                                 .arg(1u << bits)
                                 .arg(bits),
                             clBlue, true);
    // The volume is added as a Plain line, so whatever FormatVolume returns is not read as markup.
    const Line message = Rich(QStringLiteral("*K* = %1:   *I* = %1 · %2 = ").arg(symbols).arg(bits), clBlue, true) +
                         Plain(FormatVolume(volume), clBlue, true);
    page.Write(board.left() + 10, board.top() + 22, weight, 15);
    page.Write(board.left() + 10, board.top() + 48, message, 15);
    page.Describe(PlainText(weight));
    page.Describe(PlainText(message));
    y = board.bottom() + 10;
    y = page.Paragraph(kLeft, y, width,
                       Plain(QStringLiteral("Единицы: 1 байт = 8 бит, 1 Кбайт = 1024 байта, 1 Мбайт = 1024 Кбайт, "
                                            "1 Гбайт = 1024 Мбайт. Каждая единица\u00A0— степень двойки бит, поэтому "
                                            "перевод точен:")),
                       kText);
    const engine::ExactAmount half = engine::ReadAmount("1,5");
    // The result is indexed by unit below, with bits at 0 and bytes at 1. For 1,5 Kbytes these are
    // 12288 and 1536, and the line runs from the largest unit down to the smallest.
    const auto all = engine::ConvertToAll(half, engine::InfoUnit::Kilobyte);
    const QRectF units(kLeft - 4, y + 6, width + 8, 34);
    page.Board(units);
    const Line exact = Plain(FormatAmountIn(half, engine::InfoUnit::Kilobyte) + QStringLiteral(" = ") +
                                 FormatAmountIn(all[1], engine::InfoUnit::Byte) + QStringLiteral(" = ") +
                                 FormatAmountIn(all[0], engine::InfoUnit::Bit),
                             clMaroon, true);
    page.Write(units.left() + 10, units.top() + 23, exact, 15);
    page.Describe(PlainText(exact));
    y = units.bottom() + 10;
    y = page.Paragraph(kLeft, y, width,
                       Rich(u"Слов длины *L* из алфавита мощностью *M*: *M*^{*L*}. Из 20 символов слов длины 3 — "
                            u"20^{3} = 8000. В системе СИ «кило» означает 1000 (кБ), а 1024 байта по стандарту МЭК "
                            u"называют кибибайтом (КиБ)."),
                       kText);
}

void PrefixCodesPage(Page& page, qreal top) {
    const qreal width = page.width() - 2 * kLeft;
    qreal y = top;
    y = page.Paragraph(kLeft, y, width,
                       Plain(QStringLiteral("В неравномерном коде слова разной длины. Условие Фано: ни одно кодовое "
                                            "слово не является началом другого\u00A0— тогда строка бит читается слева "
                                            "направо одним способом. На дереве кода 0\u00A0— влево, 1\u00A0— вправо; "
                                            "слова стоят в листьях, пунктир\u00A0— свободные ветви.")),
                       kText);
    const engine::PrefixCode code = engine::ReadCode("А 0, Б 10, В 110");
    // Asks for a single word that the code can still take. The words 0, 10 and 110 leave only 111
    // free at three bits, and anything shorter would begin one of them or be begun by one.
    const std::vector<std::string> added = engine::CompleteCode(code, 1);
    engine::PrefixCode shown = code;
    // The new entry goes last and so becomes row 3, the number that marks.newRows names below. The
    // code as read is left unchanged.
    shown.push_back({U'Г', added.front()});
    const QRectF board(kLeft - 4, y + 6, width + 8, 160);
    page.Board(board);
    page.Write(board.left() + 10, board.top() + 24, Plain(QStringLiteral("А — 0"), clBlue, true), 15);
    page.Write(board.left() + 10, board.top() + 48, Plain(QStringLiteral("Б — 10"), clBlue, true), 15);
    page.Write(board.left() + 10, board.top() + 72, Plain(QStringLiteral("В — 110"), clBlue, true), 15);
    page.Write(board.left() + 10, board.top() + 104,
               Plain(QStringLiteral("Г — ") + QString::fromLatin1(added.front()), QColor(0, 120, 0), true), 15);
    page.Write(board.left() + 10, board.top() + 124, Plain(QStringLiteral("кратчайшее"), ShadowColor), 12);
    page.Write(board.left() + 10, board.top() + 140, Plain(QStringLiteral("свободное"), ShadowColor), 12);
    // The tree is drawn straight through the painter and adds no words of its own, so the code is
    // said here as a list.
    page.Describe(QStringLiteral("Код: А — 0, Б — 10, В — 110; Г — ") + QString::fromLatin1(added.front()) +
                  QStringLiteral(" — кратчайшее свободное слово."));
    TreeMarks marks;
    // Rows count from zero in the order of shown; adding a letter before this one would move the
    // mark to the wrong word.
    marks.newRows = {3};
    // The left 110 units of the board hold the list of words, and the tree gets the rest, with a
    // margin of 10 on the right and 4 above and below.
    DrawCodeTree(page.painter(), engine::BuildCodeTree(shown), shown,
                 QRectF(board.left() + 110, board.top() + 4, board.width() - 120, board.height() - 8), marks);
    y = board.bottom() + 10;
    // The words 110, 0, 111 and 10 join into 110011110, with no separators between them.
    const std::string bits = engine::Encode(shown, U"ВАГБ");
    // The words meet the Fano condition, so the string made from them has exactly one reading, and
    // front() below relies on there being one.
    const engine::Decoding decoding = engine::Decode(shown, bits);
    y = page.Paragraph(kLeft, y, width,
                       Plain(QStringLiteral("Строка ") + QString::fromLatin1(bits) +
                             QStringLiteral(" режется на слова слева направо:")),
                       kText);
    // Passing the full number of cuts shows the whole string divided. The returned height places
    // the paragraph that follows, so it has to be kept.
    const qreal height = DrawCuts(page.painter(), {kLeft + 4, y + 6}, 20, bits, decoding.readings.front(),
                                  decoding.readings.front().size(), shown);
    QStringList cuts;
    QString read;
    // A cut's row is an index into the code that was decoded, so the entries must be looked up in
    // shown, not in the shorter code. The loop builds both the list of words and the letters read,
    // ВАГБ again.
    for (const engine::Cut& cut : decoding.readings.front()) {
        const engine::CodeEntry& entry = shown[cut.row];
        cuts << QString::fromLatin1(entry.word) + QStringLiteral(" — ") + SymbolText(entry.symbol);
        read += SymbolText(entry.symbol);
    }
    page.Describe(cuts.join(QStringLiteral(", ")) + QStringLiteral(": «") + read + QStringLiteral("»."));
    y += height + 8;
    // A code that breaks the condition reads one string in two ways.
    const engine::PrefixCode broken = engine::ReadCode("А 0, Б 01, В 1");
    // The string is 01 because Б is that word whole, while А and В give it as 0 and then 1.
    const engine::Decoding two = engine::Decode(broken, "01");
    QStringList readings;
    for (const engine::Reading& r : two.readings) {
        QString word;
        // Here too the rows belong to the code that was decoded, this time broken. Each reading
        // becomes one quoted word, Б or АВ.
        for (const engine::Cut& cut : r) word += SymbolText(broken[cut.row].symbol);
        readings << QStringLiteral("«") + word + QStringLiteral("»");
    }
    // The readings are joined in the order the engine returns them, so the sentence would still
    // fit if there were more than two. Nothing is drawn below, so the returned height is not
    // needed.
    page.Paragraph(kLeft, y, width,
                   Plain(QStringLiteral("Код А — 0, Б — 01, В — 1 условию Фано не удовлетворяет: 0\u00A0— начало 01, "
                                        "и строка 01 читается как ") +
                         readings.join(QStringLiteral(" и как ")) + QLatin1Char('.')),
                   kText);
}

} // namespace app::artwork
