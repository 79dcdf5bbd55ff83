// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/columns.h"

#include "engine/numeral.h"

#include <algorithm>

namespace engine {

namespace {

using Digits = std::vector<int>; // lowest place first

// Indexed by digit value, 0 to 15, so whatever is spelled from it comes out in capitals.
constexpr const char* kDigitCharacters = "0123456789ABCDEF";

// Each public operation on columns calls this first, before any digit is divided by the base or
// looked up.
void RequireBase(int base) {
    if (base < kMinNumeralBase || base > kMaxNumeralBase) throw std::out_of_range("base " + std::to_string(base));
}

// Respells each digit by its value, so "00a3" becomes "A3". A character with a negative value
// counts as 0. Empty or all-zero text gives "0", which leaves every caller with at least one
// digit.
std::string Stripped(const std::string& text) {
    std::string upper;
    upper.reserve(text.size());
    for (const char ch : text) upper += kDigitCharacters[std::max(0, NumeralDigitValue(ch))];
    const auto first = upper.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : upper.substr(first);
}

// Reverses the text, so that index k is place k: "A3" gives {3, 10}. Digit values are stored
// unchecked, so the text should have gone through Stripped or Text first.
Digits Places(const std::string& text) {
    Digits d(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) d[text.size() - 1 - i] = NumeralDigitValue(text[i]);
    return d;
}

std::string Text(const Digits& d) {
    // High zeros are dropped but the lowest place is kept: {5, 0, 0} gives "5" and {0, 0} gives
    // "0".
    std::size_t n = d.size();
    while (n > 1 && d[n - 1] == 0) --n;
    if (n == 0) return "0";
    std::string text(n, '0');
    for (std::size_t k = 0; k < n; ++k) text[n - 1 - k] = kDigitCharacters[d[k]];
    return text;
}

// Places above the highest digit read as 0, so a shorter operand needs no padding.
int At(const Digits& d, std::size_t k) { return k < d.size() ? d[k] : 0; }

// a - b for a not below b, both lowest place first.
Digits Minus(const Digits& a, const Digits& b, int base) {
    // The result keeps the length of `a`, high zeros included; Text drops them.
    Digits out(a.size());
    int borrow = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        int v = a[k] - borrow - At(b, k);
        // v is never below -base, so a borrow of one unit is enough. In base 10, 52 - 17 gives 2 -
        // 7 = -5, written 5 with a borrow, then 5 - 1 - 1 = 3.
        borrow = v < 0 ? 1 : 0;
        out[k] = v + borrow * base;
    }
    return out;
}

// Multiplies by a single digit from the lowest place up. `carries` may be null when the caller
// needs just the product, as in the division.
Digits TimesDigit(const Digits& a, int digit, int base, std::vector<int>* carries) {
    Digits out;
    out.reserve(a.size() + 1);
    int carry = 0;
    if (carries) carries->clear();
    for (const int d : a) {
        if (carries) carries->push_back(carry);
        // v is at most (base - 1) * (base - 1) + base - 2, so the carry stays below base - 1 and
        // the last one fits in one extra place.
        const int v = d * digit + carry;
        out.push_back(v % base);
        carry = v / base;
    }
    if (carry > 0) {
        if (carries) carries->push_back(0);
        out.push_back(carry);
    }
    return out;
}

} // namespace

int CompareDigits(const std::string& a, const std::string& b) {
    const std::string x = Stripped(a), y = Stripped(b);
    // With leading zeros gone, the longer text is the larger number; only equal lengths need
    // comparing digit by digit, highest first.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int dx = NumeralDigitValue(x[i]), dy = NumeralDigitValue(y[i]);
        if (dx != dy) return dx < dy ? -1 : 1;
    }
    return 0;
}

ColumnSum AddInColumns(const std::string& first, const std::string& second, int base) {
    RequireBase(base);
    ColumnSum sum{.base = base, .top = Stripped(first), .bottom = Stripped(second), .carries = {}, .result = {}};
    const Digits a = Places(sum.top), b = Places(sum.bottom);
    const std::size_t n = std::max(a.size(), b.size());
    Digits r;
    int carry = 0;
    for (std::size_t k = 0; k < n; ++k) {
        sum.carries.push_back(carry);
        // At most 2 * (base - 1) + 1, so the carry is 0 or 1. In base 16, FF + 1 gives 0 carry 1
        // twice, then the last carry becomes the top digit: "100" with carries {0, 1, 1}.
        const int v = At(a, k) + At(b, k) + carry;
        r.push_back(v % base);
        carry = v / base;
    }
    if (carry > 0) {
        sum.carries.push_back(carry);
        r.push_back(carry);
    }
    sum.result = Text(r);
    return sum;
}

ColumnDifference SubtractInColumns(const std::string& first, const std::string& second, int base) {
    RequireBase(base);
    ColumnDifference diff;
    diff.base = base;
    diff.top = Stripped(first);
    diff.bottom = Stripped(second);
    // The borrowing below relies on this order: with top not below bottom, a place that falls
    // short has a nonzero place somewhere above it, so the search for one ends inside the vector.
    if (CompareDigits(diff.top, diff.bottom) < 0) {
        std::swap(diff.top, diff.bottom);
        diff.negative = true;
    }
    const Digits a = Places(diff.top), b = Places(diff.bottom);
    const std::size_t n = a.size();
    diff.taken.assign(n, 0);
    diff.lent.assign(n, 0);
    // A working copy that the borrows alter; `a` itself serves just to fill it.
    diff.minuend = a;
    Digits r(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (diff.minuend[k] < At(b, k)) {
            // Take a unit from the nearest place above that has one; each
            // zero on the way receives the base and gives a unit on.
            std::size_t from = k + 1;
            while (diff.minuend[from] == 0) ++from;
            diff.taken[from] = 1;
            diff.minuend[from] -= 1;
            for (std::size_t z = from - 1; z > k; --z) {
                diff.lent[z] = 1;
                diff.taken[z] = 1;
                // Receives the base and passes one unit down. For 1000 - 1 in base 10 the places
                // from the lowest become 10, 9, 9, 0, and the result is "999".
                diff.minuend[z] += base - 1;
            }
            diff.lent[k] = 1;
            diff.minuend[k] += base;
        }
        r[k] = diff.minuend[k] - At(b, k);
    }
    diff.result = Text(r);
    if (diff.result == "0") diff.negative = false;
    return diff;
}

ColumnProduct MultiplyInColumns(const std::string& first, const std::string& second, int base) {
    RequireBase(base);
    ColumnProduct product{.base = base, .top = Stripped(first), .bottom = Stripped(second), .partials = {}, .result = {}};
    const Digits a = Places(product.top), b = Places(product.bottom);
    // A product has at most as many digits as both operands together, so the carries below stay
    // inside; Text drops the unused high places.
    Digits total(a.size() + b.size() + 1, 0);
    for (std::size_t k = 0; k < b.size(); ++k) {
        PartialProduct row;
        row.digit = kDigitCharacters[b[k]];
        row.place = static_cast<int>(k);
        const Digits partial = TimesDigit(a, b[k], base, &row.carries);
        row.digits = Text(partial);
        // Text shortens a row of zeros to one digit, so its carries are shortened to match.
        if (row.digits == "0") row.carries.assign(1, 0);
        int carry = 0;
        // Runs on past the partial while a carry remains. For 12 * 34, 48 is added at place 0,
        // then 36 at place 1: 4 + 6 leaves 0 carry 1, and 3 + 1 makes 4, giving 408.
        for (std::size_t j = 0; j < partial.size() || carry > 0; ++j) {
            const int v = total[k + j] + At(partial, j) + carry;
            total[k + j] = v % base;
            carry = v / base;
        }
        product.partials.push_back(std::move(row));
    }
    product.result = Text(total);
    return product;
}

ColumnQuotient DivideInColumns(const std::string& dividendText, const std::string& divisorText, int base) {
    RequireBase(base);
    ColumnQuotient q{.base = base, .dividend = Stripped(dividendText), .divisor = Stripped(divisorText),
                     .steps = {}, .quotient = {}, .remainder = {}};
    if (q.divisor == "0") throw DivisionByZeroError();
    const Digits divisor = Places(q.divisor);

    // The first part: the shortest head of the dividend not below the
    // divisor, or the whole dividend.
    std::size_t end = 0;
    std::string part;
    for (; end < q.dividend.size(); ++end) {
        part = Stripped(part + q.dividend[end]);
        if (CompareDigits(part, q.divisor) >= 0) break;
    }
    // A dividend smaller than the divisor runs the search off the end; stepping back to its last
    // digit yields a single step with digit 0.
    if (end == q.dividend.size()) end = q.dividend.size() - 1;

    for (;;) {
        DivisionStep step{.end = end, .part = part, .digit = '0', .subtracted = "0", .rest = part};
        Digits rest = Places(part);
        int digit = 0;
        // Counts subtractions to find the digit. The part is below divisor * base, since the rest
        // carried into it was below the divisor, so the digit stays below the base.
        while (CompareDigits(Text(rest), q.divisor) >= 0) {
            rest = Minus(rest, divisor, base);
            ++digit;
        }
        step.digit = kDigitCharacters[digit];
        step.subtracted = Text(TimesDigit(divisor, digit, base, nullptr));
        step.rest = Text(rest);
        q.quotient += step.digit;
        q.steps.push_back(step);
        if (++end >= q.dividend.size()) break;
        // Stripping turns a rest of "0" and a next digit 3 into "3". 1234 / 12 takes the parts 12,
        // 3 and 34, giving digits 1, 0, 2 and remainder 10.
        part = Stripped(step.rest + q.dividend[end]);
    }
    q.quotient = Stripped(q.quotient);
    q.remainder = q.steps.back().rest;
    return q;
}

} // namespace engine
