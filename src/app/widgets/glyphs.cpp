// SPDX-License-Identifier: GPL-3.0-or-later
// The 16x16 glyphs of the buttons, as pixel art, and their greyed state.
#include "app/widgets/artwork.h"
#include "app/widgets/pixelart.h"

#include <QPixmap>

#include <array>
#include <string>
#include <string_view>

namespace app::artwork {

namespace {

// Turns a button's caption into the picture the button carries. The caption is the key: FindGlyph
// looks it up in the constant table, and ButtonGlyph draws the art it finds on a transparent 16x16
// canvas, engraves it if the button is greyed and hands it to Blocks with the scale. ButtonIcon
// repeats this for every entry of kGlyphScales in both states and gathers the results in one
// QIcon. A caption the table lacks is no error: it takes the same path with an empty canvas. No
// function here keeps state between calls.
struct Glyph {
    // The lookup key, compared whole and with case, so a caption reworded on a button must be
    // reworded here too or the button loses its picture. The view does not own its text; the table
    // fills it from string literals, which live as long as the program.
    std::u16string_view caption;
    // The picture, drawn to fit the 16x16 canvas that ButtonGlyph makes for it.
    PixelArt art;
};

// clang-format off
const std::array<Glyph, 15> kGlyphs = {{
    {u"Начать", {
        "................",
        ".kkkkkkkkkkkkk..",
        ".kwwwwwwwwwwwkK.",
        ".kwwwkwwwwwwwkK.",
        ".kwwwkkwwwwwwkK.",
        ".kwwwkGkwwwwwkK.",
        ".kwwwkGGkkwwwkK.",
        ".kwwwkGGGGkwwkK.",
        ".kwwwkGGkkwwwkK.",
        ".kwwwkGkwwwwwkK.",
        ".kwwwkkwwwwwwkK.",
        ".kwwwkwwwwwwwkK.",
        ".kwwwwwwwwwwwkK.",
        ".kkkkkkkkkkkkkK.",
        "..KKKKKKKKKKKKK.",
        "................"}},
    {u"Назад", {
        "................",
        "................",
        "................",
        ".......kkkk.....",
        ".kkkkkkwwwwk....",
        "kwwwwwwwwwwwkkkk",
        "kwwwwwwwwwwwkBBk",
        ".kkkkkkwwwwwkBBk",
        ".....kwwwwwwkBBk",
        "......kkwwwwkBBk",
        ".....kwwwwwwkBBk",
        "......kkwwwwkBBk",
        "......kwwwwwkkkk",
        ".......kkkkk....",
        "................",
        "................"}},
    {u"Выход", {
        "................",
        "..kkk...........",
        "..kyykkkkkkkkkk.",
        "..kyyykwwwwwwwk.",
        "..kyyykwwwwwwwk.",
        "..kyyykwwwgwwwk.",
        "..kyyykwwwggwwk.",
        "..kyyykggggggwk.",
        "..kkyykgggggggk.",
        "..kyyykggggggwk.",
        "..kyyykwwwggwwk.",
        "..kyyykwwwgwwwk.",
        "..kyyykwwwwwwwk.",
        "..kyyykwwwwwwwk.",
        "..kyykkkkkkkkkk.",
        "..kkk..........."}},
    {u"Справка", {
        "................",
        ".....kkkkkk.....",
        "....kBBBBBBk....",
        "...kBBkkkkBBk...",
        "...kBBk..kBBk...",
        "....kk...kBBk...",
        "........kBBk....",
        ".......kBBk.....",
        "......kBBk......",
        "......kBBk......",
        "......kkkk......",
        "......kkkk......",
        "......kBBk......",
        "......kBBk......",
        "......kkkk......",
        "................"}},
    {u"Очистить", {
        "................",
        "................",
        "................",
        "......kkkkkkkkk.",
        ".....kpppppBBBkk",
        "....kpppppBBBkbk",
        "...kpppppBBBkbbk",
        "..kpppppBBBkbbbk",
        ".kkkkkkkkkkkbbbk",
        ".kPPPPPPbbbkbbk.",
        ".kPPPPPPbbbkbk..",
        ".kPPPPPPbbbkk...",
        ".kkkkkkkkkkk....",
        "................",
        "................",
        "................"}},
    {u"Выполнить", {
        "................",
        "......kkkk......",
        "....kkYYYYkk....",
        "...kYYYwwYYYk...",
        "...kYYwYYYYYk...",
        "..kYYwYYYYYYYk..",
        "..kYYYYYYYYYYk..",
        "..kYYYYYYYYYYk..",
        "...kYYYYYYYYk...",
        "....kYYYYYYk....",
        ".....kYYYYk.....",
        ".....kkkkkk.....",
        ".....kssssk.....",
        ".....kKKKKk.....",
        ".....kssssk.....",
        "......kkkk......"}},
    {u"Работа с числами", {
        "................",
        ".kkkkkkkkkkkkk..",
        ".kbbbkbbbkbbbkK.",
        ".kbbbkbbbkbbbkK.",
        ".kkkkkkkkkkkkkK.",
        ".kwwwKwwwKwwwkK.",
        ".kwwwKwwwKwwwkK.",
        ".kKKKKKKKKKKKkK.",
        ".kwwwKwwwKwwwkK.",
        ".kwwwKwwwKwwwkK.",
        ".kKKKKKKKKKKKkK.",
        ".kwwwKwwwKwwwkK.",
        ".kwwwKwwwKwwwkK.",
        ".kkkkkkkkkkkkkK.",
        "..KKKKKKKKKKKKK.",
        "................"}},
    {u"Работа с текстом", {
        "................",
        "................",
        "................",
        "...bbb..........",
        "..bb.bb.........",
        "..bb.bb.........",
        ".bb...bb........",
        ".bb...bb....RR..",
        ".bbbbbbb...R..R.",
        "bb.....bb..RRRR.",
        "bb.....bb.R....R",
        "bb.....bb.R....R",
        "................",
        "................",
        "................",
        "................"}},
    {u"Открыть", {
        "................",
        "................",
        "................",
        ".kkkk...........",
        "kwYYYkkkkkkk....",
        "kYyyyyyyyyyk....",
        "kYyyyyyyyyyk....",
        "kYyykkkkkkkkkkkk",
        "kYykYYYYYYYYYYk.",
        "kYkYYYYYYYYYYk..",
        "kkYYYYYYYYYYk...",
        "kYYYYYYYYYYk....",
        "kkkkkkkkkkk.....",
        "................",
        "................",
        "................"}},
    {u"Сохранить", {
        "................",
        ".kkkkkkkkkkkkk..",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbbk",
        ".kbkwKKKKKKwkbbk",
        ".kbkwwwwwwwwkbbk",
        ".kbkwKKKKKKwkbbk",
        ".kbkwwwwwwwwkbbk",
        ".kbbkkkkkkkkbbbk",
        ".kbbbbbbbbbbbbbk",
        ".kbbbkkkkkkkbbbk",
        ".kbbbksskKskbbbk",
        ".kbbbksskKskbbbk",
        ".kbbbksskKskbbbk",
        ".kkkkkkkkkkkkkkk",
        "................"}},
    {u"Проверить", {
        "................",
        "................",
        "..............k.",
        ".............kgk",
        "............kggk",
        "...........kggk.",
        "..k.......kggk..",
        ".kgk.....kggk...",
        ".kggk...kggk....",
        "..kggk.kggk.....",
        "...kggkggk......",
        "....kgggk.......",
        ".....kgk........",
        "......k.........",
        "................",
        "................"}},
    {u"Дальше", {
        "................",
        "................",
        ".........k......",
        ".........kk.....",
        ".........kBk....",
        ".kkkkkkkkkBBk...",
        ".kBBBBBBBBBBBk..",
        ".kBBBBBBBBBBBBk.",
        ".kBBBBBBBBBBBBk.",
        ".kBBBBBBBBBBBk..",
        ".kkkkkkkkkBBk...",
        ".........kBk....",
        ".........kk.....",
        ".........k......",
        "................",
        "................"}},
    {u"Решение", {
        "................",
        "...........kk...",
        "..........kppk..",
        ".........kYkpk..",
        "........kYYYk...",
        ".......kYYYk....",
        "......kYYYk.....",
        ".....kYYYk......",
        "....kYYYk.......",
        "...kYYYk........",
        "..kwYYk.........",
        "..kwwk..........",
        "..kkk...........",
        "................",
        ".kkkkkkkkkkkkkk.",
        "................"}},
    {u"Печать", {
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwKKKKwk....",
        "....kwwwwwwk....",
        ".kkkkkkkkkkkkkk.",
        "ksssssssssssssKk",
        "ksssssssssssGsKk",
        "ksssssssssssssKk",
        "kKKKKKKKKKKKKKKk",
        "kKKkwwwwwwwwkKKk",
        ".kkkwKKKKKKwkkk.",
        "....kwwwwwwk....",
        "....kwKKKKwk....",
        "....kkkkkkkk....",
        "................"}},
    {u"Варианты для печати", {
        "................",
        "......kkkkkkkk..",
        "......kwwwwwwk..",
        "....kkkkkkkkwk..",
        "....kwwwwwwkwk..",
        "..kkkkkkkkwkwk..",
        "..kwwwwwwkwkwk..",
        "..kwBBBBwkwkwk..",
        "..kwwwwwwkwkkk..",
        "..kwKKKKwkwk....",
        "..kwwwwwwkkk....",
        "..kwKKKKwk......",
        "..kwwwwwwk......",
        "..kwKKKwwk......",
        "..kkkkkkkk......",
        "................"}},
}};
// clang-format on

const Glyph* FindGlyph(QString caption) {
    // Saving a result is saving: the same floppy disk.
    if (caption == QStringLiteral("Сохранить результат")) caption = QStringLiteral("Сохранить");
    // Searches in table order, so if two entries had the same caption the first would win and the
    // second would not be found.
    for (const Glyph& glyph : kGlyphs) {
        if (QStringView(glyph.caption) == caption) return &glyph;
    }
    // Null means that no glyph has this caption; ButtonGlyph tests for it and leaves its canvas
    // blank.
    return nullptr;
}

// A disabled button shows its glyph as an engraving: the dark parts of the
// picture in the shadow colour over the same shape in white one pixel lower
// right. Light parts (white, yellow, silver) drop out, so a glyph keeps its
// inner lines instead of becoming a blot.
QImage Engraved(const QImage& glyph) {
    // Tells whether a pixel belongs to the engraving. Coordinates of -1 come from the highlight
    // test below, which looks one pixel up and left from the first row and column; they count as
    // not dark. There is no upper check, because neither caller goes past the last row or column.
    const auto dark = [&glyph](int x, int y) {
        if (x < 0 || y < 0) return false;
        const QRgb pixel = glyph.pixel(x, y);
        // The alpha test comes first because a transparent pixel usually has zero colour channels
        // and would pass for black. The limit of 160 is on a brightness from 0 to 255: mid grey
        // (128) is dark, silver (192) is not, and pure yellow, about 215, is light although its
        // blue is zero.
        return qAlpha(pixel) != 0 && qGray(pixel) < 160;
    };
    // The engraving goes into a second image, so that dark() goes on reading the untouched glyph.
    // Written in place, the grey and white pixels already set would be taken for parts of the
    // picture.
    QImage result = TransparentImage(glyph.width(), glyph.height());
    for (int y = 0; y < glyph.height(); ++y) {
        // Each row is written as 32-bit QRgb values, so TransparentImage has to return an image
        // with four bytes to a pixel.
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            // Shadow goes before highlight. With dark pixels at (3,3) and (4,4), (4,4) turns grey
            // although it is also the highlight spot of (3,3), and (5,5) turns white if it is not
            // dark itself. Pixels that match neither test stay transparent. The highlight of a
            // dark pixel in the last row or column would fall outside the image and is dropped.
            if (dark(x, y)) line[x] = qRgb(128, 128, 128);
            else if (dark(x - 1, y - 1)) line[x] = qRgb(255, 255, 255);
        }
    }
    return result;
}

} // namespace

// Builds one picture for one state and one scale. The canvas is made before the lookup, so an
// unknown caption still yields an image, with nothing drawn on it.
QImage ButtonGlyph(const QString& caption, bool greyed, int scale) {
    QImage image = TransparentImage(16, 16);
    const Glyph* glyph = FindGlyph(caption);
    if (glyph != nullptr) {
        PutPixelArt(image, glyph->art);
        // Engraving comes before scaling, so the highlight is offset by one pixel of the 16x16 art
        // and not by one pixel of the enlarged picture.
        if (greyed) image = Engraved(image);
    }
    return Blocks(image, scale);
}

// Makes the icon with a picture for each scale and state, so that Qt can choose by the size it
// needs. It creates pixmaps, which need a running QGuiApplication.
QIcon ButtonIcon(const QString& caption) {
    QIcon icon;
    for (const int scale : kGlyphScales) {
        // Both states are supplied at every scale. Without a Disabled pixmap, QIcon would have the
        // style derive a greyed picture from the normal one, and the engraving would not be seen.
        for (const bool greyed : {false, true}) {
            QImage glyph = ButtonGlyph(caption, greyed, scale);
            glyph.setDevicePixelRatio(1); // the icon tells its sizes apart by pixels
            icon.addPixmap(QPixmap::fromImage(glyph), greyed ? QIcon::Disabled : QIcon::Normal);
        }
    }
    return icon;
}

} // namespace app::artwork
