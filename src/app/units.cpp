// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/units.h"

#include "app/text.h"

#include <cmath>

namespace app {

namespace {

// Turns amounts of information into Russian text: digit strings are grouped, given a decimal comma
// and joined to a unit word that agrees with the number. Exact amounts stay strings of digits from
// the engine to the text, so nothing is rounded on that path; only FormatDecimal goes through
// floating point. FormatBits and FormatVolume pick units by the engine's LargestUnitFor, convert
// from bits and hand each amount to FormatAmountIn, which joins FormatAmount and UnitAfter. The
// functions keep no state between calls.
const QChar kNoBreakSpace(0x00A0);

// Expects bare digits, since a sign or comma would be counted as a digit.
QString Grouped(const QString& digits) {
    if (digits.size() < 5)
        return digits;
    QString grouped;
    for (qsizetype k = 0; k < digits.size(); ++k) {
        // Counts the digits still to come, so groups align from the right: in 12288 the space
        // falls at k = 2, with three digits left.
        if (k > 0 && (digits.size() - k) % 3 == 0)
            grouped += kNoBreakSpace;
        grouped += digits[k];
    }
    return grouped;
}

} // namespace

QString UnitName(engine::InfoUnit unit) {
    switch (unit) {
    case engine::InfoUnit::Bit: return QStringLiteral("бит");
    case engine::InfoUnit::Byte: return QStringLiteral("байт");
    case engine::InfoUnit::Kilobyte: return QStringLiteral("Кбайт");
    case engine::InfoUnit::Megabyte: return QStringLiteral("Мбайт");
    case engine::InfoUnit::Gigabyte: return QStringLiteral("Гбайт");
    }
    return {};
}

QString FormatCount(std::uint64_t value) { return Grouped(QString::number(value)); }

QString FormatDecimal(double value, int places) {
    const double scale = std::pow(10.0, places);
    // Rounding comes before the split so that a carry reaches the whole part: 9.999 at 2 places
    // gives 1000, then 10 and no fraction.
    const double rounded = std::round(std::abs(value) * scale);
    const auto whole = static_cast<unsigned long long>(std::floor(rounded / scale));
    auto fraction = static_cast<unsigned long long>(rounded - static_cast<double>(whole) * scale);
    // A negative value that rounds to zero gets no minus: -0.001 at 2 places is "0".
    QString text = (value < 0 && rounded > 0 ? QStringLiteral("-") : QString()) + FormatCount(whole);
    // With a zero fraction the loop below would strip every digit and leave a bare comma.
    if (fraction == 0 || places <= 0) return text;
    // Restores the zeros lost in the number: 10.0938 at 2 places leaves a fraction of 9, which
    // must read "09".
    QString digits = QString::number(fraction).rightJustified(places, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return text + QLatin1Char(',') + digits;
}

QString FormatAmount(const engine::ExactAmount& amount) {
    QString text = Grouped(QString::fromLatin1(amount.whole));
    if (!amount.IsWhole())
        text += QLatin1Char(',') + QString::fromLatin1(amount.fraction);
    return text;
}

QString UnitAfter(const engine::ExactAmount& amount, engine::InfoUnit unit) {
    if (unit != engine::InfoUnit::Bit && unit != engine::InfoUnit::Byte)
        return UnitName(unit);
    const bool bit = unit == engine::InfoUnit::Bit;
    if (!amount.IsWhole())
        return bit ? QStringLiteral("бита") : QStringLiteral("байта");
    // Only the last two digits decide the form.
    const std::string& w = amount.whole;
    // Two digits, not one, because 11 to 14 take another form than 1 to 4. Cutting the string also
    // keeps stoull within range, however long the whole part is.
    const unsigned long long lastTwo = std::stoull(w.size() > 2 ? w.substr(w.size() - 2) : w);
    return bit ? Plural(lastTwo, QStringLiteral("бит"), QStringLiteral("бита"), QStringLiteral("бит"))
               : Plural(lastTwo, QStringLiteral("байт"), QStringLiteral("байта"), QStringLiteral("байт"));
}

QString FormatAmountIn(const engine::ExactAmount& amount, engine::InfoUnit unit) {
    return FormatAmount(amount) + kNoBreakSpace + UnitAfter(amount, unit);
}

QString FormatBinaryFraction(const engine::ExactAmount& amount) {
    const auto fraction = engine::AsBinaryFraction(amount);
    // No value means the amount has no such fraction, and the caller gets an empty string.
    if (!fraction)
        return {};
    return Grouped(QString::fromLatin1(fraction->numerator)) + QLatin1Char('/') + FormatCount(fraction->denominator);
}

QString FormatBits(std::uint64_t bits) {
    const engine::InfoUnit unit = engine::LargestUnitFor(bits);
    return FormatAmountIn(engine::ConvertAmount(engine::AmountOf(bits), engine::InfoUnit::Bit, unit), unit);
}

QString FormatVolume(std::uint64_t bits) {
    const engine::InfoUnit largest = engine::LargestUnitFor(bits);
    QString text;
    for (engine::InfoUnit unit : engine::kInfoUnits) {
        if (!text.isEmpty())
            text += QStringLiteral(" = ");
        // Each unit is converted from the bits afresh, not from the previous unit: 20 gives "20
        // бит = 2,5 байта".
        text += FormatAmountIn(engine::ConvertAmount(engine::AmountOf(bits), engine::InfoUnit::Bit, unit), unit);
        // Checked after the append, so the largest unit is included; this relies on kInfoUnits
        // running from small to large.
        if (unit == largest)
            break;
    }
    return text;
}

QString UnitNote(engine::InfoUnit unit) {
    switch (unit) {
    case engine::InfoUnit::Bit:
    case engine::InfoUnit::Byte: return {};
    case engine::InfoUnit::Kilobyte:
        return QStringLiteral("1 Кбайт = 1024 байта. В системе СИ приставка «кило» означает 1000: "
                              "1 кБ = 1000 байт; 1024 байта по стандарту МЭК называют кибибайтом (КиБ).");
    case engine::InfoUnit::Megabyte:
        return QStringLiteral("1 Мбайт = 1024 Кбайт. В системе СИ 1 МБ = 1 000 000 байт; "
                              "1024 × 1024 байта по стандарту МЭК называют мебибайтом (МиБ).");
    case engine::InfoUnit::Gigabyte:
        return QStringLiteral("1 Гбайт = 1024 Мбайт. В системе СИ 1 ГБ = 1 000 000 000 байт; "
                              "1024³ байта по стандарту МЭК называют гибибайтом (ГиБ).");
    }
    return {};
}

} // namespace app
