// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of task on numbers: to decimal, from decimal, fractions and
// binary sums and differences. What their tasks hold beyond the common
// fields is read here, so the windows never index `values` themselves.

#include "engine/practice.h"

namespace engine::practice {

inline constexpr std::string_view kToDecimal = "to-decimal";     // `given` of `base` in decimal
inline constexpr std::string_view kFromDecimal = "from-decimal"; // decimal `given` in base `target` (2, 8, 16)
inline constexpr std::string_view kFraction = "fraction";        // decimal fraction `given` in `target`, `places` digits
inline constexpr std::string_view kBinaryArithmetic = "binary-arithmetic"; // binary `given` + or - `second`

std::span<const TaskKind> NumberKinds();

// A binary task: a sum or, the minuend not smaller, a difference.
inline bool IsSum(const Task& task) { return task.values.at(0) == 0; }

} // namespace engine::practice
