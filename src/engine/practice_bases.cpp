// SPDX-License-Identifier: GPL-3.0-or-later
// values and texts of the rows:
//   largest-of-bases: values {largest ? 1 : 0, base of each number...},
//                     texts {the digits of each number...}
//   expression-of-bases: values {base, minus (1 subtracted, 0 added), base, minus, ...},
//                        texts {the digits of each term...}
//   count-of-ones: values {ones ? 1 : 0}
//   base-arithmetic: values {'+', '-' or '*'}
#include "engine/practice_bases.h"

#include "engine/columns.h"
#include "engine/groups.h"
#include "engine/numeral.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine::practice {

namespace {

std::string Written(std::uint64_t value, int base) { return WriteInBase(value, base); }

// Reads back a value that Written put into digits. The result is dereferenced without a test, so
// the digits must be valid in n.base, as the texts stored by MakeExpressionOfBases are.
std::uint64_t ValueOf(const BasedNumber& n) { return *WholeValue(Numeral{.base = n.base, .whole = n.digits, .fraction = {}}); }

// Takes exactly one number from the generator and needs at least one choice. The numbers of a task
// follow from its seed alone, so adding, dropping or reordering draws in a Make function changes
// the tasks existing variants show.
int AnyOf(SplitMix64& random, std::initializer_list<int> choices) {
    return *(choices.begin() + random.Between(0, static_cast<int>(choices.size()) - 1));
}

// Builds one binary number and regroups it, so the given and the answer are two writings of the
// same value and cannot disagree.
void MakeGroupsConversion(Task& task, SplitMix64& random, const CharacterSet&) {
    task.base = AnyOf(random, {2, 8, 16});
    // Redraws until the bases differ; otherwise the answer would be the given number itself.
    do task.target = AnyOf(random, {2, 8, 16});
    while (task.target == task.base);
    // Six to twelve bits, a fraction of a few bits in one task of three.
    const int bits = random.Between(6, 12);
    // The top bit is set by hand, so the number has exactly `bits` binary digits: for 6 bits, 32 |
    // 0..31 gives 32 to 63.
    const std::uint64_t whole = (std::uint64_t{1} << (bits - 1)) | static_cast<std::uint64_t>(random.Between(0, (1 << (bits - 1)) - 1));
    Numeral binary{.base = 2, .whole = Written(whole, 2), .fraction = {}};
    if (random.Between(0, 2) == 0) {
        const int fractionBits = random.Between(2, 5);
        // Setting the lowest bit makes the last fractional digit 1, so the fraction is never zero
        // and has no zeros at its end.
        binary.fraction = Written(static_cast<std::uint64_t>(random.Between(1, (1 << fractionBits) - 1)) | 1, 2);
        // Written drops leading zeros, which carry weight after the comma: 5 in five bits comes
        // out as "101" and has to become "00101". The min keeps the unsigned subtraction from
        // wrapping.
        binary.fraction.insert(0, static_cast<std::size_t>(fractionBits) - std::min<std::size_t>(binary.fraction.size(), static_cast<std::size_t>(fractionBits)), '0');
        binary = Canonical(binary);
    }
    const GroupConversion all = ConvertByGroups(binary);
    const auto in = [&all](int base) { return base == 2 ? all.binary : base == 8 ? all.octal : all.hexadecimal; };
    task.given = ToText(in(task.base));
    const std::string answer = ToText(in(task.target));
    // The form follows the written answer, since a comma can be typed and is accepted only under
    // Fraction.
    task.form = answer.find(',') == std::string::npos ? AnswerForm::Digits : AnswerForm::Fraction;
    task.answer = Wide(answer);
}

// Draws three or four different values and writes each in a base of its own. The answer is asked
// for in decimal, whatever base the winning number was shown in.
void MakeLargestOfBases(Task& task, SplitMix64& random, const CharacterSet&) {
    const bool largest = random.Coin();
    const int count = random.Between(3, 4);
    task.values = {largest ? 1 : 0};
    std::vector<std::uint64_t> chosen;
    const int bases[] = {2, 8, 16, 10};
    while (static_cast<int>(chosen.size()) < count) {
        // Close values, as the exam sets them, so that the bases matter.
        const auto value = static_cast<std::uint64_t>(random.Between(20, 60));
        // A repeated value is dropped before a base is given out, so there is one largest and one
        // smallest, and no base is skipped.
        if (std::find(chosen.begin(), chosen.end(), value) != chosen.end()) continue;
        // The base goes by the place of the value: the first is binary, then octal, then
        // hexadecimal, and decimal appears only when there are four.
        const int base = bases[chosen.size()];
        chosen.push_back(value);
        task.values.push_back(base);
        task.texts.push_back(Written(value, base));
    }
    const std::uint64_t answer = largest ? *std::max_element(chosen.begin(), chosen.end())
                                         : *std::min_element(chosen.begin(), chosen.end());
    task.target = 10;
    task.answer = Wide(Written(answer, 10));
}

// Adds up the terms while writing them, keeping the total positive because the answer is written
// from an unsigned value.
void MakeExpressionOfBases(Task& task, SplitMix64& random, const CharacterSet&) {
    const int count = random.Between(2, 3);
    const int bases[] = {2, 8, 16};
    std::int64_t total = 0;
    for (int i = 0; i < count; ++i) {
        const int base = bases[i];
        // The first term is at least 120 and the others at most 100, so two terms always leave 20
        // or more; only three can fall to zero or below.
        const auto value = static_cast<std::uint64_t>(random.Between(i == 0 ? 120 : 5, i == 0 ? 255 : 100));
        const int sign = i == 0 ? 1 : random.Coin() ? 1 : -1;
        task.values.push_back(base);
        task.values.push_back(sign < 0 ? 1 : 0);
        task.texts.push_back(Written(value, base));
        total += sign * static_cast<std::int64_t>(value);
    }
    if (total <= 0) { // every later term subtracted and the first too small: add the last instead
        // For 120 - 100 - 90 = -70 the last sign turns and the total becomes 110. The result is at
        // least 120 - 100 + 5 = 25, so one change is enough.
        task.values.back() = 0;
        total = 0;
        for (std::size_t i = 0; i < task.texts.size(); ++i)
            total += (task.values[2 * i + 1] == 1 ? -1 : 1) *
                     static_cast<std::int64_t>(ValueOf({task.texts[i], task.values[2 * i]}));
    }
    task.target = AnyOf(random, {10, 2, 8, 16});
    task.answer = Wide(Written(static_cast<std::uint64_t>(total), task.target));
}

void MakeCountOfOnes(Task& task, SplitMix64& random, const CharacterSet&) {
    const bool ones = random.Coin();
    task.values = {ones ? 1 : 0};
    const auto value = static_cast<std::uint64_t>(random.Between(100, 4095));
    task.given = Written(value, 10);
    task.target = 10;
    const int bits = std::popcount(value);
    const int width = static_cast<int>(std::bit_width(value));
    // Zeros are counted inside the number's own width, without leading ones: 100 is 1100100, seven
    // digits with three ones, so four zeros.
    task.answer = Wide(Written(static_cast<std::uint64_t>(ones ? bits : width - bits), 10));
}

// Operands and result share one base, 8 or 16, and the answer comes from the column arithmetic.
void MakeBaseArithmetic(Task& task, SplitMix64& random, const CharacterSet&) {
    task.base = task.target = random.Coin() ? 8 : 16;
    const char operations[] = {'+', '-', '*'};
    const char op = operations[random.Between(0, 2)];
    // The operator is kept as its character code, which OperationOf turns back.
    task.values = {op};
    const int digits = op == '*' ? 2 : 3;
    task.given = RandomDigits(random, task.base, op == '*' ? 3 : digits);
    task.second = RandomDigits(random, task.base, digits);
    // The larger operand goes first, so a difference is never negative.
    if (op == '-' && CompareDigits(task.given, task.second) < 0) std::swap(task.given, task.second);
    // Equal operands would give zero. The first digit of `given` is not 0, so it is far above 1
    // and the difference stays positive.
    if (op == '-' && CompareDigits(task.given, task.second) == 0) task.second = "1";
    const std::string result = op == '+'   ? AddInColumns(task.given, task.second, task.base).result
                               : op == '-' ? SubtractInColumns(task.given, task.second, task.base).result
                                           : MultiplyInColumns(task.given, task.second, task.base).result;
    task.answer = Wide(result);
}

void MakeBinaryProduct(Task& task, SplitMix64& random, const CharacterSet&) {
    task.base = task.target = 2;
    task.given = Written(static_cast<std::uint64_t>(random.Between(9, 63)), 2);
    task.second = Written(static_cast<std::uint64_t>(random.Between(5, 31)), 2);
    task.answer = Wide(MultiplyInColumns(task.given, task.second, 2).result);
}

// These rows set neither check nor mayType, so answers go by the task's form. They also leave
// seedIndex at -1, so each kind's numbers are seeded from its id and changing an id changes its
// tasks.
const TaskKind kRows[] = {
    {.id = kGroupsConversion, .group = "bases-2-8-16", .make = MakeGroupsConversion},
    {.id = kLargestOfBases, .group = "bases-2-8-16", .make = MakeLargestOfBases},
    {.id = kCountOfOnes, .group = "bases-2-8-16", .make = MakeCountOfOnes},
    {.id = kExpressionOfBases, .group = "base-arithmetic", .make = MakeExpressionOfBases},
    {.id = kBaseArithmetic, .group = "base-arithmetic", .make = MakeBaseArithmetic},
    {.id = kBinaryProduct, .group = "base-arithmetic", .make = MakeBinaryProduct},
};

} // namespace

std::span<const TaskKind> BaseKinds() { return kRows; }

// Text i goes with value i + 1, because value 0 is the largest-or-smallest flag. With values {1,
// 2, 8, 16}, the second text is in base 8. A task with too few values makes at() throw.
std::vector<BasedNumber> NumbersOf(const Task& task) {
    std::vector<BasedNumber> numbers;
    for (std::size_t i = 0; i < task.texts.size(); ++i) numbers.push_back({task.texts[i], task.values.at(i + 1)});
    return numbers;
}

// Meaningful only for a largest-of-bases task: other kinds keep a base, an operator or another
// flag in the same place.
bool AsksLargest(const Task& task) { return task.values.at(0) == 1; }

// Undoes the packing of MakeExpressionOfBases, two values to a text: the base at 2i and the minus
// flag at 2i + 1, turned here into a sign of -1 or 1.
std::vector<Term> TermsOf(const Task& task) {
    std::vector<Term> terms;
    for (std::size_t i = 0; i < task.texts.size(); ++i)
        terms.push_back({{task.texts[i], task.values.at(2 * i)}, task.values.at(2 * i + 1) == 1 ? -1 : 1});
    return terms;
}

bool CountsOnes(const Task& task) { return task.values.at(0) == 1; }

char OperationOf(const Task& task) { return static_cast<char>(task.values.at(0)); }

} // namespace engine::practice
