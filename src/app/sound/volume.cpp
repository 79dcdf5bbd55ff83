// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/volume.h"

#include "app/text.h"
#include "app/units.h"
#include "engine/information.h"
#include "engine/sound.h"

#include <cmath>

namespace app::sound {

namespace {

// Writes a recording's volume as one line of text. VolumeLine formats the four factors, gets their
// product from the engine and hands it to VolumeChain, which adds the results, each behind its own
// "=" or "≈". The chain works on whole bits through exact amounts and turns to floating point only
// for a rounded last figure.
const QChar kSpace(0x00A0); // between a number and its unit, as the units' own texts have it

// The tolerance is relative above 1 and 1e-9 below it, so a product of doubles with a tiny
// rounding error still counts as whole: near 1 000 000 bits it may be off by just under 0,001.
bool Whole(double value) { return std::abs(value - std::round(value)) < 1e-9 * std::max(1.0, std::abs(value)); }

} // namespace

QString VolumeChain(double bits) {
    if (!Whole(bits)) {
        const auto about = static_cast<std::uint64_t>(std::round(bits));
        return QStringLiteral("≈ ") + FormatAmountIn(engine::AmountOf(about), engine::InfoUnit::Bit);
    }
    const auto whole = static_cast<std::uint64_t>(std::round(bits));
    const engine::ExactAmount amount = engine::AmountOf(whole);
    QString chain = QStringLiteral("= ") + FormatAmountIn(amount, engine::InfoUnit::Bit);
    // Fewer than 8 bits do not fill one byte, so the chain ends at the bits.
    if (whole < 8) return chain;
    // Bytes always exactly (a bit is 0,125 байта); the largest unit that
    // holds the volume once, exactly where two decimals say it, rounded
    // where they cannot.
    chain += QStringLiteral(" = ") +
             FormatAmountIn(engine::ConvertAmount(amount, engine::InfoUnit::Bit, engine::InfoUnit::Byte),
                            engine::InfoUnit::Byte);
    const engine::InfoUnit largest = engine::LargestUnitFor(whole);
    if (largest == engine::InfoUnit::Bit || largest == engine::InfoUnit::Byte) return chain;
    const engine::ExactAmount inLargest = engine::ConvertAmount(amount, engine::InfoUnit::Bit, largest);
    // Up to two digits after the point are the whole value and keep "="; a longer fraction is cut
    // to two decimals below and takes "≈".
    if (inLargest.fraction.size() <= 2) return chain + QStringLiteral(" = ") + FormatAmountIn(inLargest, largest);
    const double value = static_cast<double>(whole) / static_cast<double>(engine::BitsInUnit(largest));
    return chain + QStringLiteral(" ≈ ") + FormatDecimal(value, 2) + kSpace + UnitName(largest);
}

// The factors end in a space because VolumeChain starts with its sign. The product is taken from
// the seconds as given, not from the text formatted here.
QString VolumeLine(int rate, int bits, int channels, double seconds) {
    const auto channelCount = static_cast<unsigned long long>(channels);
    const QString factors =
        FormatCount(static_cast<unsigned long long>(rate)) + kSpace + QStringLiteral("Гц × ") +
        FormatAmountIn(engine::AmountOf(static_cast<std::uint64_t>(bits)), engine::InfoUnit::Bit) +
        QStringLiteral(" × ") + QString::number(channels) + kSpace +
        Plural(channelCount, QStringLiteral("канал"), QStringLiteral("канала"), QStringLiteral("каналов")) +
        QStringLiteral(" × ") + FormatDecimal(seconds, 3) + kSpace + QStringLiteral("с ");
    return factors + VolumeChain(engine::sound::VolumeBits(rate, bits, channels, seconds));
}

} // namespace app::sound
