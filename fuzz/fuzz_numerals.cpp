// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a number of a base from 2 to 16 (the first byte chooses the
// base), checked beside a reading of its own; the numbers of bases 2, 8 and
// 16 converted by groups and back; and the text split at "|" into two whole
// numbers, whose column sum, difference, product and quotient undo each other.

#include "engine/columns.h"
#include "engine/errors.h"
#include "engine/groups.h"
#include "engine/numeral.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

int OwnDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 99;
}

// What the reading must make of the text: its digits either side of the
// one comma, or where it must refuse it.
bool OwnReading(std::string_view text, int base, std::string& whole, std::string& fraction) {
    int commas = 0;
    for (const char ch : text) {
        if (ch == ',' || ch == '.') ++commas;
        else if (OwnDigit(ch) >= base) return false;
        else (commas == 0 ? whole : fraction) += static_cast<char>(ch >= 'a' ? ch - 'a' + 'A' : ch);
    }
    if (commas > 1 || whole.empty() || (commas == 1 && fraction.empty())) return false;
    return true;
}

void CheckNumeral(std::string_view text, int base) {
    std::string whole, fraction;
    const bool valid = OwnReading(text, base, whole, fraction);
    engine::Numeral n;
    try {
        n = engine::ReadNumeral(text, base);
    } catch (const engine::NotADigitOfBaseError& e) {
        Check(!valid && e.position < text.size() && e.text == text);
        return;
    } catch (const engine::NumeralFormError& e) {
        Check(!valid && e.text == text);
        return;
    }
    Check(valid && n.whole == whole && n.fraction == fraction && n.base == base);
    if (base != 2 && base != 8 && base != 16) return;
    const engine::GroupConversion c = engine::ConvertByGroups(n);
    Check(c.given == engine::Canonical(n));
    for (const engine::Numeral& other : {c.binary, c.octal, c.hexadecimal}) {
        const engine::GroupConversion back = engine::ConvertByGroups(other);
        Check(back.binary == c.binary && back.octal == c.octal && back.hexadecimal == c.hexadecimal);
    }
}

void CheckColumns(std::string_view first, std::string_view second, int base) {
    engine::Numeral a, b;
    try {
        a = engine::ReadNumeral(first, base, false);
        b = engine::ReadNumeral(second, base, false);
    } catch (const std::exception&) {
        return;
    }
    if (a.whole.size() > 200 || b.whole.size() > 200) return;
    const auto sum = engine::AddInColumns(a.whole, b.whole, base);
    const auto back = engine::SubtractInColumns(sum.result, b.whole, base);
    Check(!back.negative && engine::CompareDigits(back.result, a.whole) == 0);
    const auto diff = engine::SubtractInColumns(a.whole, b.whole, base);
    Check(diff.negative == (engine::CompareDigits(a.whole, b.whole) < 0));
    const auto product = engine::MultiplyInColumns(a.whole, b.whole, base);
    if (engine::CompareDigits(b.whole, "0") == 0) {
        Check(product.result == "0");
        return;
    }
    const auto q = engine::DivideInColumns(product.result, b.whole, base);
    Check(engine::CompareDigits(q.quotient, a.whole) == 0 && q.remainder == "0");
    const auto r = engine::DivideInColumns(a.whole, b.whole, base);
    const auto rebuilt = engine::AddInColumns(engine::MultiplyInColumns(r.quotient, b.whole, base).result, r.remainder, base);
    Check(engine::CompareDigits(rebuilt.result, a.whole) == 0 && engine::CompareDigits(r.remainder, b.whole) < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int base = 2 + data[0] % 15;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckNumeral(text, base);
    const auto bar = text.find('|');
    if (bar != std::string_view::npos) CheckColumns(text.substr(0, bar), text.substr(bar + 1), base);
    return 0;
}
