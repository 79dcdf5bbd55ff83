// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of task on the coding of images as the windows show them: the
// volume of a picture, the most colours of a memory, the colours from two
// volumes, colour codes and the code of a small picture. Each solution is a
// few lines: the data with their units, the formula, the numbers put in,
// the powers of two collapsed, the rounding said in words, the unit chain.
#include "app/practice/kinds.h"
#include "app/practice/solution.h"
#include "app/practice/wording.h"

#include "app/images/imagetexts.h"
#include "app/pages/markup.h"
#include "app/text.h"
#include "engine/image.h"
#include "engine/practice_images.h"

#include <QStringList>

namespace app::practice {

namespace {

using namespace artwork;
namespace img = engine::image;
using namespace engine::practice;

QString N(std::uint64_t n) { return Grouped(n); }

// "из 256 цветов", "из 21 цвета".
QString FromColours(std::uint64_t n) {
    // One takes the singular genitive, as do numbers ending in 1, but those ending in 11 do not:
    // 21 gives 21 % 10 = 1 and 21 % 100 = 21, so "цвета", while 111 gives 111 % 100 = 11, so
    // "цветов". The no-break space keeps the number and its noun on one line of the board.
    return N(n) + (n % 10 == 1 && n % 100 != 11 ? QStringLiteral("\u00A0цвета") : QStringLiteral("\u00A0цветов"));
}

// "2^{10}" for a power of two, else the number.
QString Power(std::uint64_t n) {
    // The candidate exponent is put back through ColoursOfBits, and the power is written just when
    // that returns n itself: 1024 becomes 2^{10}, while 640 equals no power of two and stays a
    // number. One is left as "1" by the n > 1 test.
    const int k = img::BitsPerPixel(n);
    return n > 1 && img::ColoursOfBits(k) == n ? QStringLiteral("2^{%1}").arg(k) : N(n);
}
// Zero is refused before either engine function is called. Unlike Power, this puts 1 to the round
// trip too, as it may stand as a factor in the product of VolumeLines.
bool IsPower(std::uint64_t n) { return n >= 1 && img::ColoursOfBits(img::BitsPerPixel(n)) == n; }

// The depth of N colours with the rounding said: "N = 2^{i}: 256 = 2^{8}, i = 8 бит".
QString DepthLine(std::uint64_t colours) {
    // The depth is used twice, bare as the exponent and through app::Bits as an amount with its
    // unit. The sentence states an equality, so it reads true for palettes whose size is a power
    // of two.
    const int i = img::BitsPerPixel(colours);
    return QStringLiteral("*N* = 2^{*i*}: %1 = 2^{%2}, значит *i* = %3.").arg(N(colours)).arg(i).arg(app::Bits(static_cast<std::uint64_t>(i)));
}

// The chain from bits up to `unit`: "2 457 600 бит : 8 = 307 200 байт : 1024 = 300 Кбайт".
QString UnitChain(std::uint64_t bits, ImageUnit unit) {
    // The chain grows one division at a time and returns as soon as it reaches the asked unit, so
    // a question in bits shows no division at all.
    QString chain = app::Bits(bits);
    if (unit == ImageUnit::Bits) return chain;
    chain += QStringLiteral(" : 8 = ") + app::Bytes(bits / 8);
    if (unit == ImageUnit::Bytes) return chain;
    // 8192 is 8 · 1024, so the bits are divided once instead of taking the byte count further.
    // Integer division drops a remainder, so the printed equality needs a volume that is a whole
    // number of Kbytes.
    return chain + QStringLiteral(" : 1024 = ") + N(bits / 8192) + QStringLiteral("\u00A0Кбайт");
}

// Draws the lines, the last one as the answer.
void DrawLines(Page& page, const QStringList& lines) {
    // Paragraph hands back the y below the text it drew, which with a gap of 6 becomes the top of
    // the next line. A line that wraps therefore pushes the later ones down.
    const QRectF board = WholeBoard(page);
    qreal y = board.top() + 10;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        // The place in the list alone marks the answer, so a function that builds lines has to put
        // its answer line last. An empty list draws nothing.
        const bool last = k + 1 == lines.size();
        y = page.Paragraph(board.left() + 14, y, board.width() - 28, Rich(lines[k], last ? clRed : InkColor, last), 15) + 6;
    }
}

// Each line is taken by value because replace edits it in place. The letter power has to be
// replaced before MarkupToPlain runs, since the search text is itself markup and would no longer
// be found afterwards.
QString Spoken(const QStringList& lines) {
    QStringList plain;
    // A letter as a power is said in words; numbers as the answer writes them.
    for (QString line : lines)
        plain << MarkupToPlain(line.replace(QStringLiteral("2^{*i*}"), QStringLiteral("2 в степени *i*")))
                     .replace(QChar(0x00A0), QLatin1Char(' '));
    return plain.join(u'\n');
}

// --- The volume of a picture ------------------------------------------------------

QString UnitName(ImageUnit unit) {
    // The names stand in the prepositional case, to follow "в" in the question of VolumeTask. A
    // unit other than bits and bytes falls to Kbytes.
    return unit == ImageUnit::Bits ? QStringLiteral("битах") : unit == ImageUnit::Bytes ? QStringLiteral("байтах")
                                                                                         : QStringLiteral("Кбайтах");
}

QString VolumeTask(const Task& task) {
    const ImageVolumeTask t = ImageVolumeOf(task);
    return QStringLiteral("Рисунок размером %1 на %2 закодирован в палитре из %3. Каков его информационный "
                          "объём в %4?")
        .arg(t.width)
        .arg(Pixels(static_cast<std::uint64_t>(t.height)))
        .arg(FromColours(static_cast<std::uint64_t>(t.colours)), UnitName(t.unit));
}

QString VolumeAnswer(const Task& task) {
    // The stored answer is already counted in the unit of the question, so the number just gets
    // its unit here and is not converted. Text that is not a number would come out of toULongLong
    // as 0.
    const ImageVolumeTask t = ImageVolumeOf(task);
    const std::uint64_t n = FromChars(task.answer).toULongLong();
    return t.unit == ImageUnit::Bits ? app::Bits(n) : t.unit == ImageUnit::Bytes ? app::Bytes(n) : N(n) + QStringLiteral("\u00A0Кбайт");
}

QStringList VolumeLines(const Task& task) {
    const ImageVolumeTask t = ImageVolumeOf(task);
    const auto w = static_cast<std::uint64_t>(t.width);
    const auto h = static_cast<std::uint64_t>(t.height);
    const int i = img::BitsPerPixel(static_cast<std::uint64_t>(t.colours));
    // The volume is worked out again from the sides and the depth, not read from task.answer, so
    // the solution and the stored answer agree just as long as the engine uses the same formula.
    const std::uint64_t bits = img::VolumeBits(w, h, i);
    QStringList lines;
    lines << QStringLiteral("Дано: *K* = %1 × %2, *N* = %3.")
                 .arg(t.width)
                 .arg(Pixels(static_cast<std::uint64_t>(t.height)), Colours(static_cast<std::uint64_t>(t.colours)));
    lines << DepthLine(static_cast<std::uint64_t>(t.colours));
    lines << QStringLiteral("*I* = *K* · *i* = %1 · %2 · %3 = %4.").arg(N(w), N(h)).arg(i).arg(app::Bits(bits));
    // The extra line is worth showing when all three factors collapse to powers of two and there
    // is a division by 2^{13} to make. A picture 640 wide goes without it, and so does a depth of
    // 24 bits.
    if (t.unit == ImageUnit::Kilobytes && IsPower(w) && IsPower(h) && IsPower(static_cast<std::uint64_t>(i))) {
        // A product of powers of two is one itself, so BitsPerPixel gives its exact exponent. For
        // 512 × 256 at 8 bits that is 9 + 8 + 3 = 20, and 20 − 13 = 7 stands for 128 Кбайт. The
        // exponent e − 13 stays non-negative from a volume of 1 Кбайт up.
        const int e = img::BitsPerPixel(bits);
        // The mark %4 stands twice in the text, and one arg call fills both places, so the
        // arguments are fewer than the marks.
        lines << QStringLiteral("В степенях двойки: %1 · %2 · %3 = 2^{%4} бит; 1 Кбайт = 2^{3} · 2^{10} = 2^{13} бит; "
                                "2^{%4} : 2^{13} = 2^{%5}.")
                     .arg(Power(w), Power(h), Power(static_cast<std::uint64_t>(i)))
                     .arg(e)
                     .arg(e - 13);
    }
    lines << QStringLiteral("Ответ: ") + UnitChain(bits, t.unit) + u'.';
    return lines;
}

// --- The most colours ---------------------------------------------------------------

QString MostTask(const Task& task) {
    const MostColoursTask t = MostColoursOf(task);
    QString text = QStringLiteral("Для хранения растрового рисунка размером %1 на %2 отвели %3 Кбайт памяти")
                       .arg(t.width)
                       .arg(Pixels(static_cast<std::uint64_t>(t.height)))
                       .arg(t.memoryKb);
    // The header clause belongs to the first sentence, so it has to be added before the full stop
    // below. A header of zero leaves the clause out.
    if (t.headerKb) text += QStringLiteral(", из них %1 Кбайт занимает заголовок файла").arg(t.headerKb);
    text += u'.';
    // Transparency is a sentence of its own and comes after the full stop. With zero alpha bits
    // the question speaks of colour alone.
    if (t.alphaBits)
        text += QStringLiteral(" Кроме цвета, для каждого пикселя хранится прозрачность: %1.").arg(app::Bits(static_cast<std::uint64_t>(t.alphaBits)));
    return text + QStringLiteral(" Какое наибольшее число цветов может быть в палитре?");
}

// The answer is a plain count of colours, which is why the table below uses this function for the
// two-volumes kind as well.
QString MostAnswer(const Task& task) { return Colours(FromChars(task.answer).toULongLong()); }

QStringList MostLines(const Task& task) {
    const MostColoursTask t = MostColoursOf(task);
    const auto pixels = static_cast<std::uint64_t>(t.width) * static_cast<std::uint64_t>(t.height);
    // The header comes off in Kbytes before the change to bits, 1024 · 8 = 8192 to a Kbyte. The
    // subtraction is made in int and then cast to unsigned, so the header must not be larger than
    // the memory, or the result would wrap to a huge number.
    const std::uint64_t free = static_cast<std::uint64_t>(t.memoryKb - t.headerKb) * 8192;
    // Integer division does the rounding down that the lines explain. For 512 × 256 pixels and 100
    // Кбайт it is 819200 / 131072 = 6.25, so 6 bits are left for a pixel. The picture must have at
    // least one pixel, or this divides by zero.
    const std::uint64_t perPixel = free / pixels;
    // Transparency takes its bits out of each pixel's share and the colour gets the rest: 32 bits
    // with 8 for alpha leave 24. The share has to be larger than the alpha bits for the palette to
    // make sense.
    const int i = static_cast<int>(perPixel) - t.alphaBits;
    QStringList lines;
    if (t.headerKb)
        lines << QStringLiteral("На пиксели остаётся %1 − %2 = %3 Кбайт = %3 · 2^{13} бит = %4.")
                     .arg(t.memoryKb)
                     .arg(t.headerKb)
                     .arg(t.memoryKb - t.headerKb)
                     .arg(app::Bits(free));
    else
        lines << QStringLiteral("Память: %1 Кбайт = %1 · 1024 · 8 бит = %1 · 2^{13} бит = %2.").arg(t.memoryKb).arg(app::Bits(free));
    // The closing exponent comes from the product of the sides and is exact when both are powers
    // of two: 512 · 256 = 2^{9} · 2^{8} = 2^{17}.
    lines << QStringLiteral("Пикселей: *K* = %1 · %2 = %3 · %4 = 2^{%5}.")
                 .arg(t.width)
                 .arg(t.height)
                 .arg(Power(static_cast<std::uint64_t>(t.width)), Power(static_cast<std::uint64_t>(t.height)))
                 .arg(img::BitsPerPixel(pixels));
    // The remainder is tested in integers, so an exact share is told from a rounded one without
    // floating point.
    const bool whole = free % pixels == 0;
    // The double serves the display alone, while the answer rests on the integer share. With 6.25
    // the text shows the fraction, rounds it to 6 and says that 7 bits no longer fit; an exact
    // share gets just its unit.
    lines << QStringLiteral("На пиксель: %1 : %2 = %3%4.")
                 .arg(N(free), N(pixels))
                 .arg(whole ? QString::number(perPixel) : Decimal(static_cast<double>(free) / static_cast<double>(pixels)))
                 .arg(whole ? QStringLiteral(" бит")
                            : QStringLiteral(" — округляем вниз до %1: часть бита не хранится, а %2 бит уже не поместятся")
                                  .arg(perPixel)
                                  .arg(perPixel + 1));
    if (t.alphaBits)
        lines << QStringLiteral("Из них %1 на прозрачность, на цвет *i* = %2 − %3 = %4.")
                     .arg(app::Bits(static_cast<std::uint64_t>(t.alphaBits)))
                     .arg(perPixel)
                     .arg(t.alphaBits)
                     .arg(app::Bits(static_cast<std::uint64_t>(i)));
    // The palette is computed from i, the bits left for colour, so this line follows from the
    // steps above it: 6 bits give 2^{6} = 64 colours.
    lines << QStringLiteral("Ответ: *N* = 2^{%1} = %2.").arg(i).arg(Colours(img::ColoursOfBits(i)));
    return lines;
}

// --- The colours from two volumes --------------------------------------------------------

QString TwoVolumesTask(const Task& task) {
    const ColoursOfVolumesTask t = ColoursOfVolumesOf(task);
    return QStringLiteral("Рисунок размером %1 на %2 в палитре из %3 занимал %4 Кбайт. Его перекодировали в другую "
                          "палитру, и он стал занимать %5 Кбайт. Сколько цветов в новой палитре?")
        .arg(t.width)
        .arg(Pixels(static_cast<std::uint64_t>(t.height)))
        .arg(FromColours(static_cast<std::uint64_t>(t.colours)))
        .arg(t.firstKb)
        .arg(t.secondKb);
}

QStringList TwoVolumesLines(const Task& task) {
    const ColoursOfVolumesTask t = ColoursOfVolumesOf(task);
    const int first = img::BitsPerPixel(static_cast<std::uint64_t>(t.colours));
    // The multiplication has to come first, because these are integers: 8 · 150 / 300 = 4, while
    // 150 / 300 taken first would be 0. The size of the picture cancels out and is not needed. The
    // first volume must not be zero, and the depth is exact when the division leaves no remainder.
    const int second = first * t.secondKb / t.firstKb;
    QStringList lines;
    lines << QStringLiteral("Было: ") + DepthLine(static_cast<std::uint64_t>(t.colours));
    lines << QStringLiteral("Размер рисунка не изменился, поэтому объём пропорционален глубине цвета: *I*_{2} : *I*_{1} = "
                            "*i*_{2} : *i*_{1}.");
    lines << QStringLiteral("*i*_{2} = *i*_{1} · *I*_{2} : *I*_{1} = %1 · %2 : %3 = %4.")
                 .arg(first)
                 .arg(t.secondKb)
                 .arg(t.firstKb)
                 .arg(app::Bits(static_cast<std::uint64_t>(second)));
    lines << QStringLiteral("Ответ: *N*_{2} = 2^{%1} = %2.").arg(second).arg(Colours(img::ColoursOfBits(second)));
    return lines;
}

// --- Colour codes -------------------------------------------------------------------------

const QString kComponents[] = {QStringLiteral("красной"), QStringLiteral("зелёной"), QStringLiteral("синей")};

// The result carries one sign before the six digits, so the pairs for red, green and blue begin at
// positions 1, 3 and 5. ColourLines and HexPart count on this.
QString Hex(std::uint32_t rgb) { return QString::fromLatin1(img::ToHex(img::Rgb::FromPacked(rgb))); }

QString ColourTask(const Task& task) {
    const ColourCodeTask t = ColourCodeOf(task);
    const img::Rgb c = img::Rgb::FromPacked(t.rgb);
    switch (t.question) {
    // The component is an index into kComponents, 0 for red, 1 for green and 2 for blue.
    // ColourLines chooses the byte by the same numbers, so the two orders have to change together.
    case ColourQuestion::Component:
        return QStringLiteral("Цвет задан кодом %1 (RRGGBB). Чему равна яркость %2 составляющей в десятичной системе?")
            .arg(Hex(t.rgb), kComponents[t.component]);
    case ColourQuestion::Code:
        return QStringLiteral("Цвет задан составляющими: красная %1, зелёная %2, синяя %3. Запишите его код RRGGBB "
                              "шестнадцатеричными цифрами.")
            .arg(c.r)
            .arg(c.g)
            .arg(c.b);
    // This question needs its list of options built first, so it leaves the switch, while the
    // other two return from inside it.
    case ColourQuestion::WhichColour:
        break;
    }
    QStringList options;
    // The options are numbered from 1, and that number is what the pupil writes and what
    // ColourAnswer puts before the bracket.
    for (std::size_t k = 0; k < t.options.size(); ++k)
        options << QStringLiteral("%1) %2").arg(k + 1).arg(ColourName(img::Rgb::FromPacked(t.options[k])));
    return QStringLiteral("Какой цвет задаёт код %1? %2. Запишите номер ответа.").arg(Hex(t.rgb), options.join(QStringLiteral("; ")));
}

QString ColourAnswer(const Task& task) {
    const ColourCodeTask t = ColourCodeOf(task);
    // The stored code has no leading sign, so it is added here for the answer to look like the
    // codes in the tasks.
    if (t.question == ColourQuestion::Code) return QStringLiteral("#") + FromChars(task.answer);
    // The number comes from the stored answer but the name from t.rgb, so the option with that
    // number has to be the asked colour.
    if (t.question == ColourQuestion::WhichColour)
        return FromChars(task.answer) + QStringLiteral(") ") + ColourName(img::Rgb::FromPacked(t.rgb));
    return FromChars(task.answer);
}

QString HexPart(std::uint8_t v) {
    // The byte is put in the red place of a colour so that ToHex can write it with its leading
    // zero, and the two digits after the sign are cut out. For 200 they are C8, and the line reads
    // C8_{16} = 12 · 16 + 8 = 200.
    const QString digits = QString::fromLatin1(img::ToHex({v, 0, 0}).substr(1, 2));
    return QStringLiteral("%1_{16} = %2 · 16 + %3 = %4")
        .arg(digits)
        .arg(v / 16)
        .arg(v % 16)
        .arg(v);
}

QStringList ColourLines(const Task& task) {
    const ColourCodeTask t = ColourCodeOf(task);
    const img::Rgb c = img::Rgb::FromPacked(t.rgb);
    const QString hex = Hex(t.rgb);
    QStringList lines;
    lines << QStringLiteral("Код RRGGBB — три пары шестнадцатеричных цифр: яркости красного, зелёного и синего, от 00 "
                            "до FF (0 … 255), по 8 бит.");
    // The code is cut into its pairs after the leading sign: #FF8000 gives FF for red, 80 for
    // green and 00 for blue.
    lines << QStringLiteral("%1: красный %2, зелёный %3, синий %4.").arg(hex, hex.mid(1, 2), hex.mid(3, 2), hex.mid(5, 2));
    switch (t.question) {
    case ColourQuestion::Component: {
        const std::uint8_t v = t.component == 0 ? c.r : t.component == 1 ? c.g : c.b;
        lines << QStringLiteral("Ответ: ") + HexPart(v) + u'.';
        break;
    }
    case ColourQuestion::Code:
        lines << QStringLiteral("%1 = %2_{16}, %3 = %4_{16}, %5 = %6_{16} (каждая — две цифры, с нулём впереди, если нужно).")
                     .arg(c.r)
                     .arg(hex.mid(1, 2))
                     .arg(c.g)
                     .arg(hex.mid(3, 2))
                     .arg(c.b)
                     .arg(hex.mid(5, 2));
        lines << QStringLiteral("Ответ: ") + hex + u'.';
        break;
    case ColourQuestion::WhichColour:
        // Three equal bytes mean a colour without a hue, so black and white are covered along with
        // the greys. For other colours the line just points to the larger numbers.
        lines << QStringLiteral("В десятичной системе: %1, %2, %3 — ").arg(c.r).arg(c.g).arg(c.b) +
                     (c.r == c.g && c.g == c.b ? QStringLiteral("все три луча одной яркости: серый, белый или чёрный.")
                                               : QStringLiteral("ярче всего горят лучи с большими числами."));
        // Calling ColourAnswer keeps the last line of the working the same as the answer shown
        // elsewhere.
        lines << QStringLiteral("Ответ: ") + ColourAnswer(task) + u'.';
        break;
    }
    return lines;
}

// --- The code of a small picture ------------------------------------------------------

QChar Letter(int colours, int index) {
    // The letters stand in the order of the palette's indices, as Legend pairs Letter(colours, k)
    // with palette[k]. A count other than 2 takes the four letters, and the index has to be below
    // the number of colours.
    static const QString two = QStringLiteral("ЧБ");
    static const QString four = QStringLiteral("ЧСКБ");
    return colours == 2 ? two[index] : four[index];
}

QString Legend(int colours) {
    const int bits = colours == 2 ? 1 : 2;
    const img::Palette palette = img::StandardPalette(colours);
    QStringList items;
    for (int k = 0; k < colours; ++k) {
        QString code;
        // The bits are written from the highest down and the leading zeros are kept, so the codes
        // of a palette have equal length: with two bits, 1 is "01" and 2 is "10".
        for (int b = bits - 1; b >= 0; --b) code += QLatin1Char((k >> b) & 1 ? '1' : '0');
        items << QStringLiteral("%1 — %2 (%3)").arg(code, ColourName(palette[static_cast<std::size_t>(k)])).arg(Letter(colours, k));
    }
    return items.join(QStringLiteral(", "));
}

QStringList Rows(const PictureCodeTask& t) {
    QStringList rows;
    for (int y = 0; y < 4; ++y) {
        QString row;
        // The 16 pixels lie row by row from the top, so x = 2, y = 1 is pixel 6. DrawPicture reads
        // them by the same formula.
        for (int x = 0; x < 4; ++x) row += Letter(t.colours, t.pixels[static_cast<std::size_t>(y * 4 + x)]);
        rows << row;
    }
    return rows;
}

QStringList CodeRowsOf(const PictureCodeTask& t) {
    // The picture is made with the depth that Legend uses, so its codes match the legend. The loop
    // below writes 16 pixels by index and relies on a 4 × 4 picture having that many.
    img::Picture p = img::MakePicture(4, 4, t.colours == 2 ? 1 : 2);
    for (std::size_t k = 0; k < 16; ++k) p.pixels[k] = static_cast<std::uint32_t>(t.pixels[k]);
    QStringList rows;
    for (const std::string& row : img::CodeRows(p, img::Notation::Binary)) rows << QString::fromLatin1(row);
    return rows;
}

QString PictureTask(const Task& task) {
    const PictureCodeTask t = PictureCodeOf(task);
    const QString legend = QStringLiteral("Рисунок 4 на 4 пикселя в %1 цветах кодируется по строкам сверху вниз, слева "
                                          "направо: %2.")
                               .arg(t.colours)
                               .arg(Legend(t.colours));
    // The task runs in one of two directions: here the letters are shown and the code is asked.
    // Below, the code is shown as one unbroken string and the pixels of one colour are to be
    // counted.
    if (t.asksCode)
        return legend + QStringLiteral(" Строки рисунка: %1. Запишите двоичный код рисунка.").arg(Rows(t).join(QStringLiteral(", ")));
    return legend + QStringLiteral(" Код рисунка: %1. Сколько в рисунке пикселей цвета «%2»?")
                        .arg(CodeRowsOf(t).join(QString()))
                        .arg(ColourName(img::StandardPalette(t.colours)[static_cast<std::size_t>(t.asked)]));
}

// The answer stays text and is not read as a number, since a binary code may begin with zeros that
// belong to it.
QString PictureAnswer(const Task& task) { return FromChars(task.answer); }

QStringList PictureLines(const Task& task) {
    const PictureCodeTask t = PictureCodeOf(task);
    const int bits = t.colours == 2 ? 1 : 2;
    QStringList lines;
    // One arg call fills all three places of %2. Two colours give 1, 4 and 16 bits, four colours
    // give 2, 8 and 32.
    lines << QStringLiteral("%1 = 2^{%2}: на пиксель %3, на строку 4 · %2 = %4, на рисунок 16 · %2 = %5.")
                 .arg(Colours(static_cast<std::uint64_t>(t.colours)))
                 .arg(bits)
                 .arg(app::Bits(static_cast<std::uint64_t>(bits)), app::Bits(static_cast<std::uint64_t>(4 * bits)),
                      app::Bits(static_cast<std::uint64_t>(16 * bits)));
    const QStringList rows = Rows(t);
    const QStringList codes = CodeRowsOf(t);
    QStringList pairs;
    // Letters and codes are paired by row, so both lists need four entries in the same order. In
    // two colours a row ЧББЧ is shown with 0110.
    for (int y = 0; y < 4; ++y) pairs << rows[y] + QStringLiteral(" → ") + codes[y];
    lines << QStringLiteral("По строкам: ") + pairs.join(QStringLiteral("; ")) + u'.';
    if (t.asksCode) {
        lines << QStringLiteral("Ответ: ") + codes.join(QString()) + u'.';
    } else {
        lines << QStringLiteral("Ответ: %1 — столько букв «%2» в строках.")
                     .arg(FromChars(task.answer))
                     .arg(Letter(t.colours, t.asked));
    }
    return lines;
}

// Task texts and answers are saved with the results in a single-byte code
// page and printed on worksheets: ordinary spaces, no signs the code page
// lacks.
template <QString (*Text)(const Task&)>
QString Spaced(const Task& task) {
    // The wording functions may use no-break spaces freely, since they are turned into ordinary
    // ones here, one character for one. The lines for the board do not pass through this function
    // and keep theirs.
    return Text(task).replace(QChar(0x00A0), QLatin1Char(' '));
}

template <QStringList (*Lines)(const Task&)>
void Draw(Page& page, const Task& task) {
    // In each row of the table Draw and Speak get the same Lines function, so the board and the
    // voice go through the same steps.
    DrawLines(page, Lines(task));
}

// The picture's lines, and the picture itself at the foot of the board:
// its 16 pixels in their colours, each with its code.
void DrawPicture(Page& page, const Task& task) {
    DrawLines(page, PictureLines(task));
    const PictureCodeTask t = PictureCodeOf(task);
    const img::Palette palette = img::StandardPalette(t.colours);
    const int bits = t.colours == 2 ? 1 : 2;
    constexpr qreal kCell = 34;
    // The grid is 4 · 34 = 136 wide, centred, and ends 14 above the foot of the page. Its place
    // does not depend on where the text stops, so the lines have to end above the last 150 units.
    const qreal left = (page.width() - 4 * kCell) / 2;
    const qreal top = page.height() - 4 * kCell - 14;
    // The ink square is laid down first and the cells, each inset by 1, are painted over it. What
    // stays visible is the grid, 2 thick between cells and at the edge; in the other order the
    // square would cover the cells.
    page.Rule(left - 1, top - 1, 4 * kCell + 2, 4 * kCell + 2, InkColor);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int v = t.pixels[static_cast<std::size_t>(y * 4 + x)];
            const img::Rgb c = palette[static_cast<std::size_t>(v)];
            const qreal cx = left + x * kCell;
            const qreal cy = top + y * kCell;
            page.Rule(cx + 1, cy + 1, kCell - 2, kCell - 2, QColor(c.r, c.g, c.b));
            QString code;
            // The same order of bits as in Legend, so the code in a cell can be looked up there.
            for (int b = bits - 1; b >= 0; --b) code += QLatin1Char((v >> b) & 1 ? '1' : '0');
            // 384 is 3 · 128, so a colour counts as dark when its channels average below 128. Pure
            // red sums to 255 and gets white digits, a grey of 192 sums to 576 and gets ink.
            const bool dark = c.r + c.g + c.b < 384;
            // The y passed is a baseline, so half the ascent is added to the middle of the cell to
            // centre the digits vertically.
            page.Write(cx + kCell / 2, cy + kCell / 2 + Ascent(12) / 2, Plain(code, dark ? Qt::white : InkColor), 12,
                       Qt::AlignHCenter);
        }
    }
}
template <QStringList (*Lines)(const Task&)>
QString Speak(const Task& task) {
    return Spoken(Lines(task));
}

const KindText kRows[] = {
    {kImageVolume, "Информационный объём рисунка", Spaced<VolumeTask>, Spaced<VolumeAnswer>, Draw<VolumeLines>,
     Speak<VolumeLines>},
    {kImageMostColours, "Наибольшее число цветов", Spaced<MostTask>, Spaced<MostAnswer>, Draw<MostLines>,
     Speak<MostLines>},
    {kImageColoursOfVolumes, "Число цветов по двум объёмам", Spaced<TwoVolumesTask>, Spaced<MostAnswer>,
     Draw<TwoVolumesLines>, Speak<TwoVolumesLines>},
    {kColourCode, "Код цвета RRGGBB", Spaced<ColourTask>, Spaced<ColourAnswer>, Draw<ColourLines>, Speak<ColourLines>},
    {kPictureCode, "Код рисунка 4 на 4", Spaced<PictureTask>, Spaced<PictureAnswer>, DrawPicture,
     Speak<PictureLines>},
};

} // namespace

// The span points into a table that lives as long as the program, so a caller may keep it.
std::span<const KindText> ImageTexts() { return kRows; }

} // namespace app::practice
