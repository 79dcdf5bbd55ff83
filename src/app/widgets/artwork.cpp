// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/artwork.h"

#include "app/widgets/look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace app::artwork {

namespace {

// The glyphs are pixel art in the sixteen colours of the classic desktop, so
// they stay sharp at 1:1. Each row is a string, one letter per pixel:
//   .  transparent
//   k  black        K  grey        s  silver      w  white
//   r  maroon       R  red         g  green       G  lime
//   y  olive        Y  yellow      b  navy        B  blue
//   c  teal         C  aqua        m  purple      M  fuchsia
//   p  pink         P  dusky pink (the eraser's rubber)
using PixelArt = std::array<std::string_view, 16>;

QColor PaletteColor(char letter) {
    switch (letter) {
    case 'k': return {0, 0, 0};
    case 'K': return {128, 128, 128};
    case 's': return {192, 192, 192};
    case 'w': return {255, 255, 255};
    case 'r': return {128, 0, 0};
    case 'R': return {255, 0, 0};
    case 'g': return {0, 128, 0};
    case 'G': return {0, 255, 0};
    case 'y': return {128, 128, 0};
    case 'Y': return {255, 255, 0};
    case 'b': return {0, 0, 128};
    case 'B': return {0, 0, 255};
    case 'c': return {0, 128, 128};
    case 'C': return {0, 255, 255};
    case 'm': return {128, 0, 128};
    case 'M': return {255, 0, 255};
    case 'p': return {255, 160, 160};
    case 'P': return {192, 96, 96};
    default: return Qt::transparent;
    }
}

// Pixel art straight into the pixels of a picture: a painter would cost
// more than the few hundred pixels it sets.
void PutPixelArt(QImage& image, const PixelArt& art) {
    for (int y = 0; y < static_cast<int>(art.size()); ++y) {
        const std::string_view row = art[static_cast<std::size_t>(y)];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const QColor color = PaletteColor(row[static_cast<std::size_t>(x)]);
            if (color.alpha() != 0) line[x] = color.rgba();
        }
    }
}

struct Glyph {
    std::u16string_view caption;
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
    for (const Glyph& glyph : kGlyphs) {
        if (QStringView(glyph.caption) == caption) return &glyph;
    }
    return nullptr;
}

QImage TransparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A picture of `width` x `height` designed pixels for a screen of `scale`;
// a painter on it draws in designed pixels.
QImage Canvas(int width, int height, qreal scale, const QColor& ground) {
    QImage image(qCeil(width * scale), qCeil(height * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(ground);
    return image;
}

// Pixel art at a whole scale: every pixel a square of scale x scale.
QImage Blocks(const QImage& art, int scale) {
    if (scale <= 1) return art;
    const QImage source = art.format() == QImage::Format_ARGB32 || art.format() == QImage::Format_RGB32
                              ? art
                              : art.convertToFormat(QImage::Format_ARGB32);
    QImage blocks(source.size() * scale, source.format());
    for (int y = 0; y < blocks.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / scale));
        auto* line = reinterpret_cast<QRgb*>(blocks.scanLine(y));
        for (int x = 0; x < blocks.width(); ++x) line[x] = from[x / scale];
    }
    blocks.setDevicePixelRatio(scale);
    return blocks;
}

// The screens' usual pixel ratios; between them the icon takes the next
// larger picture.
constexpr int kGlyphScales[] = {1, 2, 3, 4};

// A disabled button shows its glyph as an engraving: the dark parts of the
// picture in the shadow colour over the same shape in white one pixel lower
// right. Light parts (white, yellow, silver) drop out, so a glyph keeps its
// inner lines instead of becoming a blot.
QImage Engraved(const QImage& glyph) {
    const auto dark = [&glyph](int x, int y) {
        if (x < 0 || y < 0) return false;
        const QRgb pixel = glyph.pixel(x, y);
        return qAlpha(pixel) != 0 && qGray(pixel) < 160;
    };
    QImage result = TransparentImage(glyph.width(), glyph.height());
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            if (dark(x, y)) line[x] = qRgb(128, 128, 128);
            else if (dark(x - 1, y - 1)) line[x] = qRgb(255, 255, 255);
        }
    }
    return result;
}

QFont PixelFont(const QString& family, int pixelSize, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The window icon: a letter over two binary digits, text and its codes.
// clang-format off
const PixelArt kSmallWindowIcon = {
    ".bbbbbbbbbbbbbb.",
    "bBBBBBBBBBBBBBBb",
    "bBBBBBwwwBBBBBBb",
    "bBBBBwwBwwBBBBBb",
    "bBBBBwwBwwBBBBBb",
    "bBBBwwBBBwwBBBBb",
    "bBBBwwwwwwwBBBBb",
    "bBBBwwBBBwwBBBBb",
    "bBBBBBBBBBBBBBBb",
    "bBBBBYYBBBYBBBBb",
    "bBBBYBBYBYYBBBBb",
    "bBBBYBBYBBYBBBBb",
    "bBBBYBBYBBYBBBBb",
    "bBBBBYYBBYYYBBBb",
    "bBBBBBBBBBBBBBBb",
    ".bbbbbbbbbbbbbb."};
// clang-format on

// The same picture drawn smooth at larger sizes, by sampling each pixel on
// a grid: neither type nor a painter is needed for it.
namespace large_icon {

struct Point {
    double x;
    double y;
};

double SquaredDistance(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Within `half` of the segment ab (round ends), in fractions of the side.
bool NearSegment(Point p, Point a, Point b, double half) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return SquaredDistance(p, {a.x + t * dx, a.y + t * dy}) <= half * half;
}

// Inside the square of side 1 - 2 inset with corners of the given radius.
bool InRoundedSquare(Point p, double inset, double radius) {
    const double lo = inset + radius;
    const double hi = 1 - inset - radius;
    return SquaredDistance(p, {std::clamp(p.x, lo, hi), std::clamp(p.y, lo, hi)}) <= radius * radius;
}

bool InEllipse(Point p, Point centre, double rx, double ry) {
    const double u = (p.x - centre.x) / rx;
    const double v = (p.y - centre.y) / ry;
    return u * u + v * v <= 1;
}

// The figures of the icon, in fractions of its side; the sampled pictures
// and the scalable file are drawn from these.
constexpr double kInset = 1.0 / 64;
constexpr double kOuterRadius = 1.0 / 8 + 1.0 / 32;
constexpr double kBorder = 1.0 / 16;
constexpr double kInnerRadius = 1.0 / 8 - 1.0 / 32;
constexpr double kLetter = 0.045; // half the width of the letter's strokes
constexpr double kLetterBase = 0.50;
constexpr Point kLetterLeft{0.32, 0.52}, kLetterTop{0.50, 0.17}, kLetterRight{0.68, 0.52};
constexpr Point kBarLeft{0.39, 0.405}, kBarRight{0.61, 0.405};
constexpr double kDigit = 0.0375; // half the width of the digits' strokes
constexpr double kDigitBase = 0.85;
constexpr Point kZero{0.39, 0.72};
constexpr double kZeroRx = 0.08, kZeroRy = 0.13;
constexpr Point kOneFlag{0.55, 0.64}, kOneTop{0.64, 0.59}, kOneFoot{0.64, 0.87};

// The colour at a point of the icon, transparent outside it.
QRgb Sample(Point p) {
    if (!InRoundedSquare(p, kInset, kOuterRadius)) return qRgba(0, 0, 0, 0);
    if (p.y < 0.55) {
        // The letter A: two strokes cut off at the baseline, and the bar.
        if ((p.y <= kLetterBase && (NearSegment(p, kLetterLeft, kLetterTop, kLetter) ||
                                    NearSegment(p, kLetterTop, kLetterRight, kLetter))) ||
            NearSegment(p, kBarLeft, kBarRight, kLetter))
            return qRgb(255, 255, 255);
    } else {
        // The digits 0 and 1.
        if ((InEllipse(p, kZero, kZeroRx + kDigit, kZeroRy + kDigit) &&
             !InEllipse(p, kZero, kZeroRx - kDigit, kZeroRy - kDigit)) ||
            NearSegment(p, kOneFlag, kOneTop, kDigit) || (p.y <= kDigitBase && NearSegment(p, kOneTop, kOneFoot, kDigit)))
            return qRgb(255, 255, 0);
    }
    // A navy border around the blue ground.
    return InRoundedSquare(p, kInset + kBorder, kInnerRadius) ? qRgb(0, 0, 255) : qRgb(0, 0, 128);
}

// A pixel's colour: its centre's where its corners agree with it, else the
// average of a 4x4 grid of samples.
QRgb Pixel(int x, int y, int size) {
    const auto at = [size](double px, double py) { return Sample({px / size, py / size}); };
    const QRgb centre = at(x + 0.5, y + 0.5);
    if (at(x + 0.1, y + 0.1) == centre && at(x + 0.9, y + 0.1) == centre && at(x + 0.1, y + 0.9) == centre &&
        at(x + 0.9, y + 0.9) == centre)
        return centre;
    constexpr int kGrid = 4;
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (int sy = 0; sy < kGrid; ++sy) {
        for (int sx = 0; sx < kGrid; ++sx) {
            const QRgb c = at(x + (sx + 0.5) / kGrid, y + (sy + 0.5) / kGrid);
            const int a = qAlpha(c);
            red += qRed(c) * a;
            green += qGreen(c) * a;
            blue += qBlue(c) * a;
            alpha += a;
        }
    }
    if (alpha == 0) return qRgba(0, 0, 0, 0);
    return qRgba(red / alpha, green / alpha, blue / alpha, alpha / (kGrid * kGrid));
}

} // namespace large_icon

QImage LargeWindowIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) line[x] = large_icon::Pixel(x, y, size);
    }
    return image;
}

} // namespace

QImage ButtonGlyph(const QString& caption, bool greyed, int scale) {
    QImage image = TransparentImage(16, 16);
    const Glyph* glyph = FindGlyph(caption);
    if (glyph != nullptr) {
        PutPixelArt(image, glyph->art);
        if (greyed) image = Engraved(image);
    }
    return Blocks(image, scale);
}

QIcon ButtonIcon(const QString& caption) {
    QIcon icon;
    for (const int scale : kGlyphScales) {
        for (const bool greyed : {false, true}) {
            QImage glyph = ButtonGlyph(caption, greyed, scale);
            glyph.setDevicePixelRatio(1); // the icon tells its sizes apart by pixels
            icon.addPixmap(QPixmap::fromImage(glyph), greyed ? QIcon::Disabled : QIcon::Normal);
        }
    }
    return icon;
}

QImage WindowIconImage(int size) {
    if (size != 16) return LargeWindowIcon(size);
    QImage small = TransparentImage(16, 16);
    PutPixelArt(small, kSmallWindowIcon);
    return small;
}

QIcon WindowIcon() {
    QIcon icon;
    // The sizes a title bar and a task bar show; the icon theme has the rest.
    for (const int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(WindowIconImage(size)));
    return icon;
}

QByteArray WindowIconSvg() {
    using namespace large_icon;
    // The same figures as the sampled pictures, on a square of 256 units.
    const auto u = [](double fraction) { return QString::number(fraction * 256, 'f', 2); };
    const auto xy = [&u](Point p) { return u(p.x) + QLatin1Char(',') + u(p.y); };
    const auto square = [&u](double inset, double radius, const char* fill) {
        return QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\"/>\n")
            .arg(u(inset), u(1 - 2 * inset), u(radius), QLatin1String(fill));
    };
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                                 "viewBox=\"0 0 256 256\">\n");
    svg += QStringLiteral("  <clipPath id=\"letter\"><rect width=\"256\" height=\"%1\"/></clipPath>\n"
                          "  <clipPath id=\"digit\"><rect width=\"256\" height=\"%2\"/></clipPath>\n")
               .arg(u(kLetterBase), u(kDigitBase));
    svg += square(kInset, kOuterRadius, "#000080");
    svg += square(kInset + kBorder, kInnerRadius, "#0000ff");
    svg += QStringLiteral("  <g fill=\"none\" stroke=\"#ffffff\" stroke-width=\"%1\" stroke-linecap=\"round\" "
                          "stroke-linejoin=\"round\">\n"
                          "    <polyline points=\"%2 %3 %4\" clip-path=\"url(#letter)\"/>\n"
                          "    <polyline points=\"%5 %6\"/>\n  </g>\n")
               .arg(u(2 * kLetter), xy(kLetterLeft), xy(kLetterTop), xy(kLetterRight), xy(kBarLeft), xy(kBarRight));
    svg += QStringLiteral("  <g fill=\"none\" stroke=\"#ffff00\" stroke-width=\"%1\" stroke-linecap=\"round\">\n"
                          "    <ellipse cx=\"%2\" cy=\"%3\" rx=\"%4\" ry=\"%5\"/>\n"
                          "    <polyline points=\"%6 %7\"/>\n"
                          "    <polyline points=\"%7 %8\" clip-path=\"url(#digit)\"/>\n  </g>\n")
               .arg(u(2 * kDigit), u(kZero.x), u(kZero.y), u(kZeroRx), u(kZeroRy), xy(kOneFlag), xy(kOneTop), xy(kOneFoot));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage TopicArrow(qreal scale) {
    QImage image = Canvas(16, 16, scale, Qt::white);
    QPainter painter(&image);
    const QColor frame(128, 128, 128);
    for (const QRect& side : {QRect(0, 0, 16, 1), QRect(0, 15, 16, 1), QRect(0, 0, 1, 16), QRect(15, 0, 1, 16)})
        painter.fillRect(side, frame);
    painter.fillRect(3, 7, 5, 2, Qt::black);
    // The head: each column a pixel shorter at both ends, down to the tip.
    for (int step = 0; step < 5; ++step) painter.fillRect(8 + step, 3 + step, 1, 10 - 2 * step, Qt::black);
    return image;
}

QImage Placeholder(int power, int width, int height, qreal scale) {
    QImage image = Canvas(width, height, scale, clSilver);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(clBlue);
    const QFont letterFont = PixelFont(QStringLiteral("Liberation Serif"), 32, true);
    const QFont indexFont = PixelFont(QStringLiteral("Liberation Serif"), 16);
    const QString letter = QStringLiteral("a");
    const QString index = QString::number(power);
    const QFontMetricsF letterMetrics(letterFont);
    const QFontMetricsF indexMetrics(indexFont);
    const qreal total = letterMetrics.horizontalAdvance(letter) + indexMetrics.horizontalAdvance(index);
    const qreal left = (width - total) / 2;
    const qreal baseline = 23; // the slots lie lower than the weights: level with both
    painter.setFont(letterFont);
    painter.drawText(QPointF(left, baseline), letter);
    painter.setFont(indexFont);
    painter.drawText(QPointF(left + letterMetrics.horizontalAdvance(letter), baseline + 5), index);
    return image;
}

QImage Weight(int base, int power, bool last, qreal scale) {
    constexpr int kWidth = 61;
    constexpr int kHeight = 32;
    constexpr qreal kBaseline = 28; // level with the 32 px digits beside it
    constexpr qreal kMargin = 2;
    constexpr qreal kDot = 3.4;
    constexpr qreal kDotGap = 2;   // the dot binds to the base
    constexpr qreal kSignGap = 5;  // the sign stands apart, as in print
    QImage image = Canvas(kWidth, kHeight, scale, clSilver);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QString baseText = QString::number(base);
    const QString powerText = QString::number(power);
    const QString sign = last ? QStringLiteral("=") : QStringLiteral("+");
    // As large as the room allows: two-digit bases get a smaller type.
    int size = 28;
    QFont baseFont;
    QFont powerFont;
    qreal baseWidth = 0;
    qreal powerWidth = 0;
    qreal signWidth = 0;
    for (;; --size) {
        baseFont = PixelFont(QStringLiteral("Liberation Serif"), size);
        powerFont = PixelFont(QStringLiteral("Liberation Serif"), size * 4 / 7);
        const QFontMetricsF baseMetrics(baseFont);
        baseWidth = baseMetrics.horizontalAdvance(baseText);
        powerWidth = QFontMetricsF(powerFont).horizontalAdvance(powerText);
        signWidth = baseMetrics.horizontalAdvance(sign);
        if (2 * kMargin + kDot + kDotGap + baseWidth + powerWidth + kSignGap + signWidth <= kWidth || size <= 12) break;
    }
    const qreal groupWidth = kDot + kDotGap + baseWidth + powerWidth + kSignGap + signWidth;
    const qreal dotLeft = (kWidth - groupWidth) / 2;
    const qreal powerLeft = dotLeft + kDot + kDotGap;
    const qreal signLeft = powerLeft + baseWidth + powerWidth + kSignGap;
    const QFontMetricsF baseMetrics(baseFont);
    const qreal axis = kBaseline - baseMetrics.xHeight() * 0.55;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(dotLeft + kDot / 2, axis), kDot / 2, kDot / 2);
    painter.setPen(Qt::black);
    painter.setFont(baseFont);
    painter.drawText(QPointF(powerLeft, kBaseline), baseText);
    painter.drawText(QPointF(signLeft, kBaseline), sign);
    painter.setFont(powerFont);
    painter.drawText(QPointF(powerLeft + baseWidth, kBaseline - baseMetrics.capHeight() * 0.55), powerText);
    return image;
}

QImage DirectionArrow(bool back, int scale) {
    constexpr int kWidth = 60;
    constexpr int kHeight = 25;
    constexpr int kAxis = 12;
    constexpr int kTail = 2;      // the shaft's first column
    constexpr int kNeck = 38;     // where the head begins
    constexpr int kTip = 57;
    constexpr int kShaftHalf = 4; // the shaft is 9 pixels thick
    constexpr int kHeadHalf = 11;
    // Whether a pixel belongs to the arrow: the shaft, or the head narrowing
    // evenly from its base to the tip.
    const auto inside = [](int x, int y) {
        const int dy = y > kAxis ? y - kAxis : kAxis - y;
        if (x >= kTail && x < kNeck) return dy <= kShaftHalf;
        if (x >= kNeck && x <= kTip) return dy * (kTip - kNeck) <= kHeadHalf * (kTip - x);
        return false;
    };
    const QColor ground(255, 255, 255);
    const QColor shaft(0, 0, 255);
    const QColor shaftEdge(0, 0, 128);
    const QColor shaftLight(96, 128, 255);
    const QColor head(255, 0, 0);
    const QColor headEdge(128, 0, 0);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(ground);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            const bool isHead = x >= kNeck;
            QColor color = isHead ? head : shaft;
            if (edge) color = isHead ? headEdge : shaftEdge;
            else if (!isHead && y == kAxis - kShaftHalf + 1) color = shaftLight; // a highlight along the top
            image.setPixel(x, y, color.rgb());
        }
    }
    return Blocks(back ? image.mirrored(true, false) : image, scale);
}

QIcon DirectionArrowIcon(bool back) {
    QIcon icon;
    for (const int scale : kGlyphScales) {
        QImage glyph = DirectionArrow(back, scale).convertToFormat(QImage::Format_ARGB32);
        const QRgb ground = glyph.pixel(0, glyph.height() - 1);
        for (int y = 0; y < glyph.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
            for (int x = 0; x < glyph.width(); ++x)
                if (line[x] == ground) line[x] = qRgba(0, 0, 0, 0);
        }
        glyph.setDevicePixelRatio(1); // the icon tells its sizes apart by pixels
        icon.addPixmap(QPixmap::fromImage(glyph));
    }
    return icon;
}

} // namespace app::artwork
