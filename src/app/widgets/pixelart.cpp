// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/pixelart.h"

#include <QtMath>

namespace app::artwork {

// Draws small pixel art from letter maps and makes the images it goes into. A letter goes through
// PaletteColor to a colour, and PutPixelArt writes that colour straight into an image's memory,
// leaving transparent letters alone so that art can lie over an existing picture. Blocks then
// enlarges a finished image without smoothing.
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

// Rows are written as QRgb, so the image must have a 32-bit format and be at least as tall and
// wide as the art.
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

QImage TransparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before use.
    image.fill(Qt::transparent);
    return image;
}

QImage Canvas(int width, int height, qreal scale, const QColor& ground) {
    // Rounded up so that a fractional scale loses no edge: 15 designed pixels at 1.25 are 18.75,
    // so 19 real ones.
    QImage image(qCeil(width * scale), qCeil(height * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(ground);
    return image;
}

QImage Blocks(const QImage& art, int scale) {
    if (scale <= 1) return art;
    const QImage source = art.format() == QImage::Format_ARGB32 || art.format() == QImage::Format_RGB32
                              ? art
                              : art.convertToFormat(QImage::Format_ARGB32);
    QImage blocks(source.size() * scale, source.format());
    for (int y = 0; y < blocks.height(); ++y) {
        // Integer division repeats each source pixel: at scale 3, target columns 6, 7 and 8 read
        // source column 2.
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / scale));
        auto* line = reinterpret_cast<QRgb*>(blocks.scanLine(y));
        for (int x = 0; x < blocks.width(); ++x) line[x] = from[x / scale];
    }
    blocks.setDevicePixelRatio(scale);
    return blocks;
}

} // namespace app::artwork
