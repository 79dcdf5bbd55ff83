// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts of information as the program writes them, in the school's units
// (1 Кбайт = 1024 байта): "12 288 бит", "1,5 Кбайт", "0,125 байта". Every
// window that shows a volume (of a message, a picture, a sound) writes it
// with these, so a unit is named and counted one way throughout.

#include "engine/information.h"

#include <QString>

#include <cstdint>

namespace app {

// "бит", "байт", "Кбайт", "Мбайт", "Гбайт".
QString UnitName(engine::InfoUnit unit);

// The digits of a whole number, grouped by three with no-break spaces from
// five digits on, as Russian texts write numbers: 1024, 12 288.
QString FormatCount(std::uint64_t value);
// A decimal with a comma and at most `places` digits after it, zeros at the
// end dropped, the whole part grouped as FormatCount: 12.5 → "12,5",
// 60.0 → "60", 10.0938 at 2 places → "10,09". For measured values (seconds,
// a volume rounded for reading), not for exact amounts.
QString FormatDecimal(double value, int places);
// An exact amount with a decimal comma: "12 288", "1,5", "0,125".
QString FormatAmount(const engine::ExactAmount& amount);
// The unit's word after an amount, in the case the amount asks for: 1 бит,
// 2 бита, 5 бит, 1,5 бита; 1 байт, 3 байта, 0,5 байта. The abbreviations
// Кбайт, Мбайт, Гбайт never change.
QString UnitAfter(const engine::ExactAmount& amount, engine::InfoUnit unit);
// "1,5 Кбайт": the amount, a no-break space and its unit.
QString FormatAmountIn(const engine::ExactAmount& amount, engine::InfoUnit unit);
// "1/8": the part of a unit as a fraction over a power of two, or empty when
// the amount is whole or no such fraction.
QString FormatBinaryFraction(const engine::ExactAmount& amount);

// A number of bits in the largest unit that holds at least one of them,
// exactly: 12288 → "1,5 Кбайт", 20 → "2,5 байта", 5 → "5 бит".
QString FormatBits(std::uint64_t bits);
// A number of bits in bits and in each larger unit up to that one:
// "12 288 бит = 1536 байт = 1,5 Кбайт"; "5 бит" alone.
QString FormatVolume(std::uint64_t bits);

// What a unit's prefix means elsewhere, for a note beside a result: the
// school's 1024, the SI prefix of 1000 and the IEC name for 1024. Empty for
// a bit and a byte.
QString UnitNote(engine::InfoUnit unit);

} // namespace app
