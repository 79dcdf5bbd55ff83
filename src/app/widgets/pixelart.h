// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's own pictures are made of (the button glyphs, the
// window icon and the pictures of the windows): pixel art in the colours of
// the classic desktop, pictures in designed pixels for a screen's pixel
// ratio, and pixel art blown up to a whole scale. Only the drawings of
// artwork.h use it.

#include <QColor>
#include <QImage>

#include <array>
#include <string_view>

namespace app::artwork {

// Pixel art is drawn in the sixteen colours of the classic desktop, so that
// it stays sharp at 1:1. Each row is a string, one letter per pixel:
//   .  transparent
//   k  black        K  grey        s  silver      w  white
//   r  maroon       R  red         g  green       G  lime
//   y  olive        Y  yellow      b  navy        B  blue
//   c  teal         C  aqua        m  purple      M  fuchsia
//   p  pink         P  dusky pink (the eraser's rubber)
using PixelArt = std::array<std::string_view, 16>;

// The colour of a letter of pixel art; transparent for any other letter.
QColor PaletteColor(char letter);

// Pixel art straight into the pixels of a picture: a painter would cost
// more than the few hundred pixels it sets.
void PutPixelArt(QImage& image, const PixelArt& art);

QImage TransparentImage(int width, int height);

// A picture of `width` x `height` designed pixels for a screen of `scale`;
// a painter on it draws in designed pixels.
QImage Canvas(int width, int height, qreal scale, const QColor& ground);

// Pixel art at a whole scale: every pixel a square of scale x scale.
QImage Blocks(const QImage& art, int scale);

// The screens' usual pixel ratios; between them the icon takes the next
// larger picture.
inline constexpr int kGlyphScales[] = {1, 2, 3, 4};

} // namespace app::artwork
