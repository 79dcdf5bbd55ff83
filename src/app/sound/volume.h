// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The volume of a recording as the lesson writes it: the factors with their
// units, the product in bits, in bytes and in the largest unit that holds it
// at least once, "=" where a value is exact and "≈" where it is rounded.

#include <QString>

namespace app::sound {

// "44 100 Гц × 16 бит × 2 канала × 60 с = 84 672 000 бит = 10 584 000 байт ≈ 10,09 Мбайт",
// a no-break space between each number and its unit.
QString VolumeLine(int rate, int bits, int channels, double seconds);

// The volume alone, from a number of bits: "= 84 672 000 бит = 10 584 000 байт ≈ 10,09 Мбайт"
// (starting with its sign, "=" or "≈"): the bits, the bytes exactly, and
// the largest unit that holds the volume once.
QString VolumeChain(double bits);

} // namespace app::sound
