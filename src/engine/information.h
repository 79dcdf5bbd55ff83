// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measuring information as the school lesson does: the power of an alphabet
// N and the information weight of one of its symbols i, N ≤ 2^i; the volume
// of a message of K symbols, I = K · i; the units from a bit to a gigabyte,
// each 1024 of the one below it (a byte is 8 bits); the number of words of
// length L over an alphabet of M symbols, M^L.
//
// Amounts in units are exact: every unit is a power of two bits, so a
// decimal amount in one unit is a finite decimal in every other
// (1,5 Кбайт = 12 288 бит, 1 бит = 0,125 байт).

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

enum class InfoUnit { Bit, Byte, Kilobyte, Megabyte, Gigabyte };

inline constexpr std::array<InfoUnit, 5> kInfoUnits{InfoUnit::Bit, InfoUnit::Byte, InfoUnit::Kilobyte,
                                                   InfoUnit::Megabyte, InfoUnit::Gigabyte};

// 1, 8, 8 · 1024, 8 · 1024², 8 · 1024³.
std::uint64_t BitsInUnit(InfoUnit unit);
// A volume in bits as a number of `unit`, and back, for a volume counted
// in floating point (a recording's f · b · k · t) that is to be rounded.
double InUnit(double bits, InfoUnit unit);
double InBits(double value, InfoUnit unit);
// The power of two that BitsInUnit is: 0, 3, 13, 23, 33.
int BitsInUnitPower(InfoUnit unit);
// The bytes the same prefix means in SI (1000^k) and in IEC (1024^k) terms,
// k = 1 for a kilobyte; 1 for a byte, 0 for a bit (which has no prefix).
std::uint64_t SiBytes(InfoUnit unit);
std::uint64_t IecBytes(InfoUnit unit);

// A result that does not fit the 64 bits the program counts in (2^64 words,
// a volume of more than 2^64 bits). `quantity` names what overflowed.
class InformationRangeError : public std::range_error {
public:
    enum class Quantity { AlphabetPower, SymbolWeight, Volume, WordCount, WordLength };
    explicit InformationRangeError(Quantity what)
        : std::range_error("information quantity out of range"), quantity(what) {}
    Quantity quantity;
};

// The weight of a symbol of an alphabet of `power` symbols: the least i with
// 2^i ≥ power (0 for an alphabet of one symbol). Throws InformationRangeError
// (AlphabetPower) for 0 or a power above 2^63.
int BitsForAlphabet(std::uint64_t power);
// 2^bits, the most symbols an alphabet of that weight can have. Throws
// InformationRangeError (SymbolWeight) outside 0 to 63.
std::uint64_t AlphabetForBits(int bits);

// I = K · i bits. Throws InformationRangeError (Volume) past 2^64 − 1.
std::uint64_t MessageBits(std::uint64_t symbols, int bitsPerSymbol);
// Whole bytes that hold `bits`: rounded up.
std::uint64_t WholeBytes(std::uint64_t bits);
// The most bits a symbol can weigh when K symbols fit in `bits`: ⌊bits / K⌋
// (K > 0, else std::invalid_argument).
int BitsPerSymbolWithin(std::uint64_t bits, std::uint64_t symbols);

// Identifiers of `length` symbols of an alphabet of `power`, each coded with
// the least whole number of bits a symbol and stored in a whole number of
// bytes: the bytes of one and of `count` of them.
struct IdentifierVolume {
    int bitsPerSymbol = 0;
    std::uint64_t bitsEach = 0;
    std::uint64_t bytesEach = 0;
    std::uint64_t bytesAll = 0;
    bool operator==(const IdentifierVolume&) const = default;
};
IdentifierVolume IdentifiersVolume(std::uint64_t count, std::uint64_t length, std::uint64_t power);

// M^L, the words of length L over M symbols (1 for L = 0). Throws
// InformationRangeError (WordCount) past 2^64 − 1.
std::uint64_t WordCount(std::uint64_t power, std::uint64_t length);
// The least L with M^L ≥ words (M ≥ 2, else std::invalid_argument).
std::uint64_t WordLengthFor(std::uint64_t words, std::uint64_t power);

// A non-negative decimal amount held exactly: its digits before and after
// the decimal comma, no leading zeros before it (but "0") and no trailing
// zeros after it ("" when whole).
struct ExactAmount {
    std::string whole = "0";
    std::string fraction;
    bool operator==(const ExactAmount&) const = default;
    bool IsWhole() const { return fraction.empty(); }
};

// An amount typed by a user that is no non-negative decimal: `position` is
// the first character that does not belong (its byte offset), or the length
// for an empty text or one with more digits than the program takes.
class AmountTextError : public std::runtime_error {
public:
    enum class Reason { Empty, NotADigit, TooManyDigits };
    AmountTextError(std::string offending, std::size_t at, Reason why)
        : std::runtime_error("not a decimal amount"), text(std::move(offending)), position(at), reason(why) {}
    std::string text;
    std::size_t position;
    Reason reason;
};

// Reads "12", "1,5", "1.5", "0,125", "12 288" (spaces and no-break spaces
// between digit groups are skipped). At most 15 digits before the comma and
// 9 after it.
ExactAmount ReadAmount(std::string_view text);
ExactAmount AmountOf(std::uint64_t whole);

// `amount` of `from` expressed in `to`, exactly.
ExactAmount ConvertAmount(const ExactAmount& amount, InfoUnit from, InfoUnit to);
// The amount in each of kInfoUnits, in their order.
std::array<ExactAmount, 5> ConvertToAll(const ExactAmount& amount, InfoUnit from);

// The amount as a fraction with a power of two below it, in lowest terms,
// as the lesson writes a part of a unit (0,125 = 1/8): numerator digits and
// the denominator 2^k. Empty for a whole amount and for one that needs more
// than 2^63 below it or is no such fraction (0,1).
struct BinaryFraction {
    std::string numerator;
    std::uint64_t denominator = 1;
    bool operator==(const BinaryFraction&) const = default;
};
std::optional<BinaryFraction> AsBinaryFraction(const ExactAmount& amount);

// The largest unit in which `bits` is at least 1 (Bit for 0).
InfoUnit LargestUnitFor(std::uint64_t bits);

} // namespace engine
