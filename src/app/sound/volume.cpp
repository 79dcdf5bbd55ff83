// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/volume.h"

#include "app/text.h"
#include "engine/sound.h"

#include <cmath>

namespace app::sound {

QString Grouped(unsigned long long number) {
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
    return digits;
}

QString Decimal(double value, int places) {
    const double scale = std::pow(10.0, places);
    const double rounded = std::round(std::abs(value) * scale);
    const auto whole = static_cast<unsigned long long>(std::floor(rounded / scale));
    auto fraction = static_cast<unsigned long long>(rounded - static_cast<double>(whole) * scale);
    QString text = (value < 0 && rounded > 0 ? QStringLiteral("-") : QString()) + Grouped(whole);
    if (fraction == 0 || places <= 0) return text;
    QString digits = QString::number(fraction).rightJustified(places, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return text + QLatin1Char(',') + digits;
}

namespace {

bool Whole(double value) { return std::abs(value - std::round(value)) < 1e-9 * std::max(1.0, std::abs(value)); }

QString Bits(unsigned long long n) {
    return Grouped(n) + QLatin1Char(' ') + Plural(n, QStringLiteral("бит"), QStringLiteral("бита"), QStringLiteral("бит"));
}

QString Bytes(unsigned long long n) {
    return Grouped(n) + QLatin1Char(' ') +
           Plural(n, QStringLiteral("байт"), QStringLiteral("байта"), QStringLiteral("байт"));
}

// One more term of the chain: "= 3 Кбайт" or "≈ 7,81 Кбайт".
QString Term(double value, const QString& unit) {
    if (Whole(value)) return QStringLiteral(" = ") + Grouped(static_cast<unsigned long long>(std::round(value))) + QLatin1Char(' ') + unit;
    return QStringLiteral(" ≈ ") + Decimal(value, 2) + QLatin1Char(' ') + unit;
}

} // namespace

QString VolumeChain(double bits) {
    using engine::sound::Unit;
    if (!Whole(bits)) return QStringLiteral("≈ ") + Bits(static_cast<unsigned long long>(std::round(bits)));
    const auto whole = static_cast<unsigned long long>(std::round(bits));
    QString chain = QStringLiteral("= ") + Bits(whole);
    const double bytes = engine::sound::InUnit(bits, Unit::Byte);
    if (whole % 8 == 0) chain += QStringLiteral(" = ") + Bytes(whole / 8);
    else if (bytes >= 1) return chain + QStringLiteral(" ≈ ") + Decimal(bytes, 2) + QStringLiteral(" байта");
    else return chain;
    const double megabytes = engine::sound::InUnit(bits, Unit::Megabyte);
    const double kilobytes = engine::sound::InUnit(bits, Unit::Kilobyte);
    if (megabytes >= 1) chain += Term(megabytes, QStringLiteral("Мбайт"));
    else if (kilobytes >= 1) chain += Term(kilobytes, QStringLiteral("Кбайт"));
    return chain;
}

QString VolumeLine(int rate, int bits, int channels, double seconds) {
    const auto channelCount = static_cast<unsigned long long>(channels);
    const QString factors =
        Grouped(static_cast<unsigned long long>(rate)) + QStringLiteral(" Гц × ") +
        Bits(static_cast<unsigned long long>(bits)) + QStringLiteral(" × ") + QString::number(channels) +
        QLatin1Char(' ') +
        Plural(channelCount, QStringLiteral("канал"), QStringLiteral("канала"), QStringLiteral("каналов")) +
        QStringLiteral(" × ") + Decimal(seconds, 3) + QStringLiteral(" с ");
    return factors + VolumeChain(engine::sound::VolumeBits(rate, bits, channels, seconds));
}

} // namespace app::sound
