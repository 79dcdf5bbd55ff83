// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture the program draws itself: button glyphs, the window icon,
// the small designed pictures of the windows, and the pictures of the img
// folder (which the picture generator writes out as Windows bitmaps).
// The glyphs are drawn in glyphs.cpp, the icon in windowicon.cpp, the
// pictures of the windows in artwork.cpp, all of the pieces of pixelart.h.
//
// Sizes are in the pixels the windows were designed in. A `scale` above 1
// draws the same picture for a screen of that device pixel ratio (a
// projector or a 4K screen set to 2): as many more pixels, just as sharp.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

namespace app::artwork {

// The 16x16 glyph of a button, chosen by its caption ("Начать", "Назад",
// "Выход", "Справка", "Очистить", "Выполнить", "Работа с числами",
// "Работа с текстом", "Открыть", "Сохранить", "Сохранить результат",
// "Проверить", "Дальше", "Решение", "Печать", "Варианты для печати");
// `greyed` gives the picture of a disabled button. An unknown caption gives
// a transparent image. The glyphs are pixel art: at a whole `scale` each
// pixel becomes a square.
QImage ButtonGlyph(const QString& caption, bool greyed, int scale = 1);

// Both states of a glyph, the greyed one as the icon's Disabled mode, for
// screens of every usual pixel ratio.
QIcon ButtonIcon(const QString& caption);

// The one icon that all windows carry, at every size a desktop asks for.
QIcon WindowIcon();
// The icon as a `size` x `size` picture, and as a scalable drawing (SVG).
QImage WindowIconImage(int size);
QByteArray WindowIconSvg();

// 16x16: a small black arrow pointing right on a white square (topics window).
QImage TopicArrow(qreal scale = 1);

// A blue letter a with `power` (0..5) as subscript on a grey ground,
// `width` x `height` so it covers a digit label of the expansion row.
QImage Placeholder(int power, int width, int height, qreal scale = 1);

// 61x32: a centred dot, `base` with `power` as exponent, then a plus sign,
// or an equals sign when `last`. Reads as "·2⁵ +" ... "·2⁰ =".
QImage Weight(int base, int power, bool last, qreal scale = 1);

// 60x25: a thick blue arrow with a red head on a white ground, pointing
// right (from the source line to the code line) or, `back`, left. Pixel
// art, so that the ground keyed out of a button glyph leaves no fringe; at a
// whole `scale` each pixel becomes a square.
QImage DirectionArrow(bool back, int scale = 1);
// The arrow as a button's glyph, its ground transparent, for screens of
// every usual pixel ratio.
QIcon DirectionArrowIcon(bool back);

} // namespace app::artwork
