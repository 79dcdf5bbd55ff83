// SPDX-License-Identifier: GPL-3.0-or-later
// The help page of the coding of images: the pixel, the depth of colour and
// the palette with its table of N and i, the RGB model with a colour code
// worked out, and the volume of a picture with a worked example.
#include "app/pages/helpdrawings.h"

#include "app/pages/helppages.h"
#include "app/pages/page.h"
#include "app/text.h"
#include "app/widgets/look.h"
#include "engine/image.h"

#include <QLocale>
#include <QStringList>

namespace app::artwork {

namespace {

namespace img = engine::image;

// Draws the page on images as a stack of blocks, with y carrying the bottom of one block to the
// top of the next. The depths, colour components and volumes come from engine::image, while the
// paragraphs and parts of the formulas spell out the same examples as fixed text. To change an
// example, change its constants and those texts together. The blocks that are not paragraphs are
// also put into words with Describe, from the same values that are drawn.
QString Grouped(std::uint64_t n) {
    // Numbers of up to four digits stay unbroken, so 1024 prints as it is, while 65536 is split
    // into groups by the Russian locale.
    if (n < 10'000) return QString::number(n);
    return QLocale(QLocale::Russian, QLocale::Russia).toString(static_cast<qulonglong>(n));
}

} // namespace

void ImagesPage(Page& page, qreal top) {
    constexpr int kText = 14;
    constexpr qreal kLeft = 12;
    const qreal width = page.width() - 2 * kLeft;
    qreal y = top;
    y = page.Paragraph(kLeft, y, width,
                       Rich(u"Растровый рисунок состоит из *пикселей*\u00A0— точек одного цвета. Цвет пикселя "
                            u"кодируется его номером в *палитре*; число бит на пиксель\u00A0— *глубина цвета* "
                            u"*i*. Палитра из *N* цветов: *N*\u00A0=\u00A02^{*i*}, а если *N* не степень двойки, "
                            u"*i* округляют вверх (5 цветов\u00A0— 3 бита)."),
                       kText);

    // The table of N and i, computed by the engine.
    const int counts[] = {2, 4, 8, 16, 256, 65'536, 16'777'216};
    constexpr int kCell = 13;
    const qreal nameWidth = 120;
    // The columns share what the row names leave free. On a page 600 wide, width is 576, and (576
    // - 120) / 7 gives about 65 for each of the seven counts.
    const qreal pitch = (width - nameWidth) / static_cast<qreal>(std::size(counts));
    const QRectF board(kLeft - 4, y + 4, width + 8, 50);
    page.Board(board);
    // Adding the ascent turns the top of a row into the baseline its text stands on, so the gap
    // above stays 6 whatever the text size.
    const qreal row1 = board.top() + 6 + Ascent(kCell);
    const qreal row2 = row1 + 20;
    page.Write(board.left() + 8, row1, Rich(u"Цветов *N*", HeadingColor, true), kCell);
    page.Write(board.left() + 8, row2, Rich(u"Бит на пиксель *i*", HeadingColor, true), kCell);
    QStringList said;
    for (std::size_t k = 0; k < std::size(counts); ++k) {
        // Each pair is collected in the loop that draws it, so the spoken table has the same
        // numbers in the same order as the drawn one.
        said << QStringLiteral("%1 — %2")
                    .arg(Grouped(static_cast<std::uint64_t>(counts[k])))
                    .arg(img::BitsPerPixel(static_cast<std::uint64_t>(counts[k])));
        // The half step puts the text in the middle of its column: with the board's left edge at 8
        // and a pitch of about 65, the first centre is near 160.
        const qreal centre = board.left() + nameWidth + pitch * (static_cast<qreal>(k) + 0.5);
        page.Write(centre, row1, Plain(Grouped(static_cast<std::uint64_t>(counts[k])), clBlue, true), kCell,
                   Qt::AlignHCenter);
        page.Write(centre, row2,
                   Plain(QString::number(img::BitsPerPixel(static_cast<std::uint64_t>(counts[k]))), clRed, true), kCell,
                   Qt::AlignHCenter);
    }
    // Said once for the whole board after the loop, as pairs of N and i, because two separate rows
    // of numbers would be hard to follow by ear.
    page.Describe(QStringLiteral("Цветов N и бит на пиксель i: ") + said.join(QStringLiteral("; ")) + u'.');
    y = board.bottom() + 8;

    // RGB with a worked colour code.
    const img::Rgb orange = img::ParseHex("#FF8000");
    y = page.Paragraph(kLeft, y, width,
                       Rich(u"В модели *RGB* цвет складывается из красного (*R*), зелёного (*G*) и синего (*B*) "
                            u"лучей, по 8 бит на яркость от 0 до 255: 24 бита, 16\u00A0777\u00A0216 цветов. Код "
                            u"#RRGGBB записывает три яркости парами шестнадцатеричных цифр:"),
                       kText);
    const QRectF swatch(kLeft + 4, y + 6, 30, 30);
    // The ink rectangle is one unit larger on each side and must be drawn first: the coloured one
    // then covers its middle and leaves a thin frame.
    page.Rule(swatch.left() - 1, swatch.top() - 1, swatch.width() + 2, swatch.height() + 2, InkColor);
    page.Rule(swatch.left(), swatch.top(), swatch.width(), swatch.height(), QColor(orange.r, orange.g, orange.b));
    const QString hex = QString::fromLatin1(img::ToHex(orange));
    // The arg calls bind to the literal before hex is joined in front, so only the literal's
    // placeholders are filled: 255, 128 and 0. The sums for FF and 80 are fixed text and hold for
    // this colour alone.
    const Line code = Plain(hex + QStringLiteral(": FF = 15 · 16 + 15 = %1, 80 = 8 · 16 + 0 = %2, 00 = %3\u00A0— "
                                                 "оранжевый")
                                  .arg(orange.r)
                                  .arg(orange.g)
                                  .arg(orange.b),
                              InkColor, true);
    const Line binary = Plain(QStringLiteral("в двоичной: ") + QString::fromLatin1(img::ComponentBinary(orange.r)) +
                                  u' ' + QString::fromLatin1(img::ComponentBinary(orange.g)) + u' ' +
                                  QString::fromLatin1(img::ComponentBinary(orange.b)),
                              clOlive);
    page.Write(swatch.right() + 12, swatch.top() + 4 + Ascent(kText), code, kText);
    page.Write(swatch.right() + 12, swatch.top() + 22 + Ascent(12), binary, 12);
    // Both lines are said as one sentence, taken from the Line objects just drawn, so a change to
    // either reaches the screen reader too.
    page.Describe(PlainText(code) + QStringLiteral("; ") + PlainText(binary) + u'.');
    y = swatch.bottom() + 10;

    // The volume with a worked example.
    constexpr std::uint64_t kW = 1024, kH = 768, kColours = 256;
    const int i = img::BitsPerPixel(kColours);
    // 1024 · 768 is 786432 pixels, and at 8 bits each the volume is 6291456 bits. The formula
    // below spells out the factors as text and takes only i and this product from here.
    const std::uint64_t bits = img::VolumeBits(kW, kH, i);
    y = page.Paragraph(kLeft, y, width,
                       Rich(u"Объём рисунка *I*\u00A0=\u00A0*K*\u00A0·\u00A0*i*, где *K*\u00A0— число пикселей "
                            u"(ширина\u00A0×\u00A0высота). Пример: 1024\u00A0×\u00A0768 пикселей, 256 цветов."),
                       kText);
    const QRectF example(kLeft - 4, y + 4, width + 8, 50);
    page.Board(example);
    const Line formula =
        Rich(QStringLiteral("256 = 2^{8}, *i* = %1 бит;  *I* = 1024 · 768 · 8 = 2^{10} · 768 · 2^{3} = %2 бит")
                 .arg(i)
                 .arg(Grouped(bits)));
    page.Write(example.left() + 10, example.top() + 6 + Ascent(kText), formula, kText);
    page.Describe(PlainText(formula));
    // The four values go into one arg call, which fills all places in a single pass. The bits
    // divide evenly at both steps, 6291456 / 8 = 786432 and 786432 / 1024 = 768, so the whole
    // units shown lose nothing. Plural picks the form of the word for bytes that fits the number
    // before it.
    const Line conversion =
        Plain(QStringLiteral("%1 бит : 8 = %2 %3 : 1024 = %4 Кбайт  (1 Кбайт = 1024 байта)")
                  .arg(Grouped(bits), Grouped(img::WholeIn(bits, img::Unit::Byte)),
                       Plural(img::WholeIn(bits, img::Unit::Byte), QStringLiteral("байт"), QStringLiteral("байта"),
                              QStringLiteral("байт")),
                       Grouped(img::WholeIn(bits, img::Unit::Kilobyte))),
              clRed, true);
    page.Write(example.left() + 10, example.top() + 28 + Ascent(kText), conversion, kText);
    page.Describe(PlainText(conversion));
}

} // namespace app::artwork
