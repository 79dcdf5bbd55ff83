// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole numbers of any base from 2 to 16 added, subtracted, multiplied and
// divided in columns, as they are written in a notebook: the carries over
// the columns of a sum, the borrows of a difference (through zeros as they
// are taken), the partial products of a product shifted under each other,
// and the long division with each subtraction. Numbers are digit texts of
// any length, highest digit first; every operation is exact.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// The carries are per place, counted from the lowest (place 0): the digit
// of place k of a number of n digits is text[n - 1 - k].

struct ColumnSum {
    int base = 10;
    std::string top, bottom; // the operands, without leading zeros
    // carries[k]: what place k - 1 carried into place k (0 or 1); one a
    // place of the result, carries[0] always 0.
    std::vector<int> carries;
    std::string result;

    bool operator==(const ColumnSum&) const = default;
};

struct ColumnDifference {
    int base = 10;
    // The larger operand on top: when the second number was larger, the
    // two change places and the result is negative.
    bool negative = false;
    std::string top, bottom;
    // Per place of `top`: taken[k] is 1 when a unit was taken from place k
    // for the place below it (a dot over its digit); lent[k] is 1 when place
    // k received a unit of the place above, i.e. the base. A borrow through
    // zeros takes from each zero, which first received the base.
    std::vector<int> taken;
    std::vector<int> lent;
    // What each place of `top` holds when its lower digit is subtracted:
    // its digit, less what was taken, plus the base when lent.
    std::vector<int> minuend;
    std::string result; // without leading zeros and without the sign

    bool operator==(const ColumnDifference&) const = default;
};

struct PartialProduct {
    char digit = '0';     // the digit of the second operand
    int place = 0;        // its place: the shift of the row to the left
    std::string digits;   // top × digit, "0" for a zero digit
    std::vector<int> carries; // per place of `digits`: what the place below carried into it

    bool operator==(const PartialProduct&) const = default;
};

struct ColumnProduct {
    int base = 10;
    std::string top, bottom;
    std::vector<PartialProduct> partials; // lowest digit of `bottom` first
    std::string result;

    bool operator==(const ColumnProduct&) const = default;
};

// One step of a long division: the part of the dividend in hand (brought
// down to the digit at `end`, counted from the dividend's highest digit),
// the quotient digit it gives, the multiple of the divisor subtracted (the
// divisor times that digit) and what is left.
struct DivisionStep {
    std::size_t end = 0;
    std::string part;      // without leading zeros
    char digit = '0';
    std::string subtracted; // "0" when the digit is 0
    std::string rest;

    bool operator==(const DivisionStep&) const = default;
};

struct ColumnQuotient {
    int base = 10;
    std::string dividend, divisor;
    // From the first part not below the divisor (or the whole dividend,
    // when it is smaller) to the last digit: one step a quotient digit.
    std::vector<DivisionStep> steps;
    std::string quotient;
    std::string remainder;

    bool operator==(const ColumnQuotient&) const = default;
};

class DivisionByZeroError : public std::domain_error {
public:
    DivisionByZeroError() : std::domain_error("division by zero") {}
};

// The operands are digit texts of `base` (upper or lower case), checked by
// the caller (ReadNumeral); leading zeros are dropped. A base outside 2 to
// 16 throws std::out_of_range.
ColumnSum AddInColumns(const std::string& first, const std::string& second, int base);
ColumnDifference SubtractInColumns(const std::string& first, const std::string& second, int base);
ColumnProduct MultiplyInColumns(const std::string& first, const std::string& second, int base);
// Throws DivisionByZeroError for a divisor of 0.
ColumnQuotient DivideInColumns(const std::string& dividend, const std::string& divisor, int base);

// Digit texts compared by value: negative, 0 or positive.
int CompareDigits(const std::string& a, const std::string& b);

} // namespace engine
