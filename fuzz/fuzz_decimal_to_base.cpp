// SPDX-License-Identifier: GPL-3.0-or-later
// DecimalToBase with any number and base texts: "<base text>\n<number text>".
// It gives a result or one of its typed errors, and every result reads back:
// the integer digits make the integer part, and the fractional digits are
// the typed fraction's own, truncated, as many as places were typed.

#include "engine/base_n.h"
#include "engine/errors.h"
#include "engine/integer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The digits of a result part: "0"-"9" or "(d)".
std::vector<int> ReadDigits(std::string_view text) {
    std::vector<int> digits;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '(') {
            const std::size_t close = text.find(')', i);
            Check(close != std::string_view::npos && close > i + 2);
            const int d = engine::StrToInt(text.substr(i + 1, close - i - 1));
            Check(d >= 10);
            digits.push_back(d);
            i = close + 1;
        } else {
            Check(text[i] >= '0' && text[i] <= '9');
            digits.push_back(text[i] - '0');
            ++i;
        }
    }
    return digits;
}

void CheckResult(std::string_view baseText, std::string_view numberText, const std::string& result) {
    const auto base = static_cast<std::uint64_t>(engine::StrToInt(baseText));
    const std::size_t comma = numberText.find(',');
    const std::size_t resultComma = result.find(',');
    Check((comma == std::string_view::npos) == (resultComma == std::string::npos));

    const std::vector<int> integerDigits = ReadDigits(std::string_view(result).substr(0, resultComma));
    Check(!integerDigits.empty() && (integerDigits.size() == 1 || integerDigits.front() != 0));
    std::uint64_t integer = 0;
    for (const int d : integerDigits) {
        Check(static_cast<std::uint64_t>(d) < base);
        integer = integer * base + static_cast<std::uint64_t>(d);
    }
    Check(integer == static_cast<std::uint64_t>(engine::StrToInt(numberText.substr(0, comma))));
    if (comma == std::string_view::npos) return;

    const std::string_view fractionText = numberText.substr(comma + 1);
    const std::vector<int> fractionDigits = ReadDigits(std::string_view(result).substr(resultComma + 1));
    Check(fractionDigits.size() == fractionText.size());
    if (fractionText.size() > 9) return;
    // floor(f * b^n / 10^n) in base b, n digits: exact in 128 bits for n <= 9.
    unsigned __int128 scaled = static_cast<unsigned>(engine::StrToInt(fractionText));
    unsigned __int128 ten = 1;
    for (std::size_t k = 0; k < fractionText.size(); ++k) {
        scaled *= base;
        ten *= 10;
    }
    scaled /= ten;
    for (std::size_t k = fractionDigits.size(); k-- > 0;) {
        Check(static_cast<unsigned __int128>(fractionDigits[k]) == scaled % base);
        scaled /= base;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view baseText = newline == std::string_view::npos ? std::string_view() : input.substr(0, newline);
    const std::string_view numberText = newline == std::string_view::npos ? input : input.substr(newline + 1);
    try {
        CheckResult(baseText, numberText, engine::DecimalToBase(baseText, numberText));
    } catch (const engine::ConversionError&) {
    } catch (const engine::BaseOutOfRangeError& e) {
        Check(e.text == baseText && (e.base < engine::kMinBase || e.base > engine::kMaxBase));
    }
    return 0;
}
