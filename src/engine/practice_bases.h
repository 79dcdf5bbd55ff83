// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of task on bases 2, 8 and 16 and arithmetic in them, in the
// state exams' formats. What their tasks hold beyond the common fields is
// read here, so the windows never index `values` or `texts` themselves.

#include "engine/practice.h"

#include <string>
#include <vector>

namespace engine::practice {

inline constexpr std::string_view kGroupsConversion = "groups-conversion"; // `given` of `base` in `target`, both of 2, 8, 16
inline constexpr std::string_view kLargestOfBases = "largest-of-bases";    // the largest or smallest of numbers in bases, in decimal
inline constexpr std::string_view kExpressionOfBases = "expression-of-bases"; // a sum of terms in bases, in `target`
inline constexpr std::string_view kCountOfOnes = "count-of-ones";          // the ones or zeros of decimal `given` in binary
inline constexpr std::string_view kBaseArithmetic = "base-arithmetic";     // `given` op `second` in `base` 8 or 16
inline constexpr std::string_view kBinaryProduct = "binary-product";       // binary `given` × `second`

std::span<const TaskKind> BaseKinds();

// A number written in a base, one of a task's several.
struct BasedNumber {
    std::string digits;
    int base = 10;
};

// largest-of-bases: the numbers, and whether the largest (or the smallest) is asked.
std::vector<BasedNumber> NumbersOf(const Task& task);
bool AsksLargest(const Task& task);

// expression-of-bases: the terms, each added (+1) or subtracted (-1).
struct Term {
    BasedNumber number;
    int sign = 1;
};
std::vector<Term> TermsOf(const Task& task);

// count-of-ones: whether the ones (or the zeros) are counted.
bool CountsOnes(const Task& task);

// base-arithmetic: '+', '-' or '*'.
char OperationOf(const Task& task);

} // namespace engine::practice
