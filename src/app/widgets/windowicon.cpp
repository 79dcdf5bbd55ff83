// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon: pixel art at 16 px, sampled smooth from its figures at
// larger sizes, and the same figures as a scalable drawing.
#include "app/widgets/artwork.h"
#include "app/widgets/pixelart.h"

#include <QPixmap>
#include <QString>

#include <algorithm>

namespace app::artwork {

namespace {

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

} // namespace app::artwork
