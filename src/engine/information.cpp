// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/information.h"

#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// Measures information in 64-bit counts and converts amounts between units exactly, as decimal
// text. MessageBits, IdentifiersVolume and WordCount compare with kMax by division before they
// multiply, and throw rather than wrap. An amount goes from ReadAmount to ConvertAmount, becomes a
// Scaled digit string, is doubled or halved once for each power of two between the units, and
// returns through FromScaled, which trims its zeros. BitsInUnitPower supplies the unit sizes for
// all of this.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kWholeDigits = 15;
constexpr std::size_t kFractionDigits = 9;

std::uint64_t Power(std::uint64_t base, int exponent) {
    std::uint64_t result = 1;
    for (int k = 0; k < exponent; ++k)
        result *= base;
    return result;
}

// A decimal held as its digits and the number of them after the comma.
struct Scaled {
    std::string digits; // most significant first, at least one
    // The value is digits divided by 10^scale: 0125 with scale 3 is 0.125.
    std::size_t scale = 0;
};

// Goes from the last digit to the first; the carry is at most 1, as 2 * 9 + 1 = 19. A carry left
// over becomes a new first digit, so 75 turns into 150. The scale need not change, so fractions
// double the same way.
void Double(std::string& digits) {
    int carry = 0;
    for (std::size_t k = digits.size(); k-- > 0;) {
        const int d = (digits[k] - '0') * 2 + carry;
        digits[k] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    if (carry != 0)
        digits.insert(digits.begin(), static_cast<char>('0' + carry));
}

// An odd last digit would leave a remainder, so a zero is added first and the scale grows with it:
// 5 becomes 50 with scale 1, then 25, which is 2.5.
void Halve(Scaled& value) {
    if ((value.digits.back() - '0') % 2 != 0) {
        value.digits.push_back('0');
        ++value.scale;
    }
    int rest = 0;
    for (char& c : value.digits) {
        const int d = rest * 10 + (c - '0');
        c = static_cast<char>('0' + d / 2);
        rest = d % 2;
    }
}

Scaled ToScaled(const ExactAmount& amount) {
    return {amount.whole + amount.fraction, amount.fraction.size()};
}

ExactAmount FromScaled(Scaled value) {
    // Makes sure a digit stands before the comma: 5 with scale 3 becomes 0005, split into 0 and
    // 005. Without it the subtraction below could wrap.
    while (value.digits.size() <= value.scale)
        value.digits.insert(value.digits.begin(), '0');
    ExactAmount result;
    result.whole = value.digits.substr(0, value.digits.size() - value.scale);
    result.fraction = value.digits.substr(value.digits.size() - value.scale);
    const std::size_t firstDigit = result.whole.find_first_not_of('0');
    result.whole = firstDigit == std::string::npos ? "0" : result.whole.substr(firstDigit);
    // Trailing zeros have to go, because AsBinaryFraction takes the number of fraction digits as
    // its power of two.
    const std::size_t lastDigit = result.fraction.find_last_not_of('0');
    result.fraction = lastDigit == std::string::npos ? "" : result.fraction.substr(0, lastDigit + 1);
    return result;
}

} // namespace

std::uint64_t BitsInUnit(InfoUnit unit) { return std::uint64_t{1} << BitsInUnitPower(unit); }

double InUnit(double bits, InfoUnit unit) { return bits / static_cast<double>(BitsInUnit(unit)); }
double InBits(double value, InfoUnit unit) { return value * static_cast<double>(BitsInUnit(unit)); }

int BitsInUnitPower(InfoUnit unit) {
    switch (unit) {
    case InfoUnit::Bit: return 0;
    case InfoUnit::Byte: return 3;
    case InfoUnit::Kilobyte: return 13;
    case InfoUnit::Megabyte: return 23;
    case InfoUnit::Gigabyte: return 33;
    }
    return 0;
}

std::uint64_t SiBytes(InfoUnit unit) {
    // Past the 3 of a byte, each step of ten in the power is one factor of 1000: Megabyte gives
    // (23 - 3) / 10 = 2, so 1000000. A bit is no whole number of bytes and gives 0.
    return unit == InfoUnit::Bit ? 0 : Power(1000, (BitsInUnitPower(unit) - 3) / 10);
}

std::uint64_t IecBytes(InfoUnit unit) {
    return unit == InfoUnit::Bit ? 0 : Power(1024, (BitsInUnitPower(unit) - 3) / 10);
}

int BitsForAlphabet(std::uint64_t power) {
    // Above 2^63 the loop would reach a shift by 64, which is undefined; up to there it stops at
    // 63 or sooner.
    if (power == 0 || power > (std::uint64_t{1} << 63))
        throw InformationRangeError(InformationRangeError::Quantity::AlphabetPower);
    int bits = 0;
    while ((std::uint64_t{1} << bits) < power)
        ++bits;
    return bits;
}

std::uint64_t AlphabetForBits(int bits) {
    if (bits < 0 || bits > 63)
        throw InformationRangeError(InformationRangeError::Quantity::SymbolWeight);
    return std::uint64_t{1} << bits;
}

std::uint64_t MessageBits(std::uint64_t symbols, int bitsPerSymbol) {
    if (bitsPerSymbol < 0)
        throw InformationRangeError(InformationRangeError::Quantity::SymbolWeight);
    const auto weight = static_cast<std::uint64_t>(bitsPerSymbol);
    // The quotient is the largest count whose product still fits. A weight of 0 must skip the
    // division.
    if (weight != 0 && symbols > kMax / weight)
        throw InformationRangeError(InformationRangeError::Quantity::Volume);
    return symbols * weight;
}

// Adding 7 before dividing could wrap near the top of the range, so the remainder is tested
// instead: 9 bits give 1 + 1 = 2.
std::uint64_t WholeBytes(std::uint64_t bits) { return bits / 8 + (bits % 8 != 0 ? 1 : 0); }

int BitsPerSymbolWithin(std::uint64_t bits, std::uint64_t symbols) {
    if (symbols == 0)
        throw std::invalid_argument("no symbols");
    const std::uint64_t weight = bits / symbols;
    // The cap keeps the weight within what AlphabetForBits accepts.
    return weight > 63 ? 63 : static_cast<int>(weight);
}

IdentifierVolume IdentifiersVolume(std::uint64_t count, std::uint64_t length, std::uint64_t power) {
    IdentifierVolume v;
    v.bitsPerSymbol = BitsForAlphabet(power);
    if (v.bitsPerSymbol != 0 && length > kMax / static_cast<std::uint64_t>(v.bitsPerSymbol))
        throw InformationRangeError(InformationRangeError::Quantity::Volume);
    v.bitsEach = length * static_cast<std::uint64_t>(v.bitsPerSymbol);
    // Each identifier is rounded up on its own: 5 symbols from 26 take 25 bits, so 4 bytes, and
    // ten of them take 40 bytes, not the 32 that 250 bits would fill.
    v.bytesEach = WholeBytes(v.bitsEach);
    if (v.bytesEach != 0 && count > kMax / v.bytesEach)
        throw InformationRangeError(InformationRangeError::Quantity::Volume);
    v.bytesAll = count * v.bytesEach;
    return v;
}

std::uint64_t WordCount(std::uint64_t power, std::uint64_t length) {
    std::uint64_t words = 1;
    for (std::uint64_t k = 0; k < length; ++k) {
        // Tested inside the loop, so length 0 gives 1, the empty word, even for an empty alphabet.
        if (power == 0)
            return 0;
        if (words > kMax / power)
            throw InformationRangeError(InformationRangeError::Quantity::WordCount);
        words *= power;
        // The product stays 1 however long the word, so one pass is enough; larger powers end by
        // the length or the throw within 64 passes.
        if (power == 1)
            break;
    }
    return words;
}

std::uint64_t WordLengthFor(std::uint64_t words, std::uint64_t power) {
    if (power < 2)
        throw std::invalid_argument("alphabet of fewer than two symbols");
    std::uint64_t length = 0;
    std::uint64_t reach = 1;
    while (reach < words) {
        // Counted before the overflow test, so that a power too large to hold still adds its
        // symbol. For 1000 words over 10 symbols reach goes 10, 100, 1000 and the length is 3.
        ++length;
        if (reach > kMax / power)
            break; // the next power passes every 64-bit count
        reach *= power;
    }
    return length;
}

ExactAmount ReadAmount(std::string_view text) {
    const std::string offending(text);
    ExactAmount amount;
    std::string whole;
    bool comma = false;
    std::size_t k = 0;
    while (k < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (c >= '0' && c <= '9') {
            std::string& part = comma ? amount.fraction : whole;
            // The limit counts digits as typed, leading zeros included.
            if (part.size() >= (comma ? kFractionDigits : kWholeDigits))
                throw AmountTextError(offending, k, AmountTextError::Reason::TooManyDigits);
            part.push_back(static_cast<char>(c));
            ++k;
        } else if ((c == ',' || c == '.') && !comma) {
            comma = true;
            ++k;
        } else if (c == ' ' && !comma) {
            ++k;
        } else if (c == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) == 0xA0 && !comma) {
            k += 2; // a no-break space in UTF-8
        } else {
            throw AmountTextError(offending, k, AmountTextError::Reason::NotADigit);
        }
    }
    // One side may be empty, so ",5" and "5," are both read; a lone comma or nothing but spaces is
    // not.
    if (whole.empty() && amount.fraction.empty())
        throw AmountTextError(offending, text.size(), AmountTextError::Reason::Empty);
    return FromScaled({whole + amount.fraction, amount.fraction.size()});
}

ExactAmount AmountOf(std::uint64_t whole) { return {std::to_string(whole), ""}; }

ExactAmount ConvertAmount(const ExactAmount& amount, InfoUnit from, InfoUnit to) {
    Scaled value = ToScaled(amount);
    // Only one of the two loops runs: Byte to Kilobyte is 3 - 13 = -10, ten halvings, and the way
    // back is ten doublings.
    const int shift = BitsInUnitPower(from) - BitsInUnitPower(to);
    for (int k = 0; k < shift; ++k)
        Double(value.digits);
    for (int k = 0; k < -shift; ++k)
        Halve(value);
    return FromScaled(value);
}

std::array<ExactAmount, 5> ConvertToAll(const ExactAmount& amount, InfoUnit from) {
    std::array<ExactAmount, 5> all;
    for (std::size_t k = 0; k < kInfoUnits.size(); ++k)
        all[k] = ConvertAmount(amount, from, kInfoUnits[k]);
    return all;
}

std::optional<BinaryFraction> AsBinaryFraction(const ExactAmount& amount) {
    if (amount.IsWhole())
        return std::nullopt;
    // An odd N over 2^k has exactly k digits after the comma, so that many
    // doublings make it whole or show it is no such fraction.
    const std::size_t digits = amount.fraction.size();
    if (digits > 63)
        return std::nullopt;
    Scaled value = ToScaled(amount);
    // 0.375 has three digits and doubles to 0.75, 1.5 and 3, so it is 3/8. 0.3 has one and stops
    // at 0.6, so it gives nothing.
    for (std::size_t k = 0; k < digits; ++k)
        Double(value.digits);
    const ExactAmount doubled = FromScaled(value);
    if (!doubled.IsWhole())
        return std::nullopt;
    return BinaryFraction{doubled.whole, std::uint64_t{1} << digits};
    return std::nullopt;
}

InfoUnit LargestUnitFor(std::uint64_t bits) {
    InfoUnit best = InfoUnit::Bit;
    // Each unit that fits replaces the one before, so the order of kInfoUnits decides the result.
    // For 0 bits none fits and Bit stays.
    for (InfoUnit unit : kInfoUnits)
        if (bits >= BitsInUnit(unit))
            best = unit;
    return best;
}

} // namespace engine
