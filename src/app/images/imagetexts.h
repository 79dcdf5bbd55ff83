// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of pictures: colours by their Russian names, numbers of bits,
// bytes and pixels after a number, and the volume of a picture as a chain
// of units.

#include "engine/image.h"

#include <QString>

#include <cstdint>

namespace app {

// "красный" for the colours of the program's palettes, empty for others.
QString ColourName(engine::image::Rgb colour);
// Its name where it has one, else its code: "#FF8000".
QString ColourText(engine::image::Rgb colour);
// What a screen reader hears of a colour: "красный, #FF0000" or
// "#FF8000: красный 255, зелёный 128, синий 0".
QString SpokenColour(engine::image::Rgb colour);

// A whole number in groups of three with non-breaking spaces from five
// digits on: "6 220 800", "1920".
QString Grouped(std::uint64_t n);
// A number with two decimals after a comma: "5,93".
QString Decimal(double value, int places = 2);

// "4 бита", "256 бит", "32 байта", "3 Кбайт", "1 пиксель", "8 пикселей".
QString Bits(std::uint64_t n);
QString Bytes(std::uint64_t n);
QString Pixels(std::uint64_t n);
QString Colours(std::uint64_t n);
QString Times(std::uint64_t n); // "в 6 раз", "в 3 раза"

// The volume of `bits` bits in the largest school unit that says something:
// "= 32 байта", "= 3 Кбайт", "≈ 5,93 Мбайт", each step of the chain from
// bits upwards, joined: "256 бит = 32 байта".
QString VolumeChain(std::uint64_t bits);

// The grid's volume line: "8 × 8 пикселей × 4 бита = 256 бит = 32 байта".
QString PictureVolumeLine(int width, int height, int bitsPerPixel);

// The same volume by the units of SI and IEC: "6,22 МБ (СИ) = 5,93 МиБ (МЭК)".
QString StandardUnitsLine(std::uint64_t bits);

} // namespace app
