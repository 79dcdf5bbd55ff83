// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice_numbers.h"

#include "engine/arithmetic.h"
#include "engine/base_n.h"
#include "engine/integer.h"
#include "engine/positional.h"

#include <utility>

namespace engine::practice {

namespace {

// Makes random tasks on number systems and works out their answers with the engine's own
// conversions and column arithmetic. NumberKinds hands out a table whose rows pair an id with a
// function that fills a Task in place: first the given text, then the answer computed from that
// same text. The functions draw from the generator they are passed, so adding, dropping or
// reordering a draw changes the tasks a seed yields.
std::string Binary(int value) { return DecimalToBase("2", IntToStr(value)); }

void MakeToDecimal(Task& task, SplitMix64& random, const CharacterSet&) {
    const int baseIndex = random.Between(0, 2);
    task.base = BaseOfIndex(baseIndex);
    // All three lengths are drawn, left to right, though baseIndex uses just one of them, so the
    // number of draws here doesn't depend on the base.
    const int digits[] = {random.Between(4, 6), random.Between(2, 4), random.Between(2, 3)};
    task.given = RandomDigits(random, task.base, digits[baseIndex]);
    task.answer = Wide(PositionalToDecimal(SixPlaces(task.given), baseIndex));
}

void MakeFromDecimal(Task& task, SplitMix64& random, const CharacterSet&) {
    const int choice = random.Between(0, 3);
    // Choices 0 and 1 both give base 2, so binary comes up as often as 8 and 16 together.
    task.target = choice < 2 ? 2 : choice == 2 ? 8 : 16;
    const int value = task.target == 2 ? random.Between(10, 255)
                      : task.target == 8 ? random.Between(64, 2047)
                                         : random.Between(256, 4095);
    task.given = IntToStr(value);
    task.answer = Wide(WithLetterDigits(DecimalToBase(IntToStr(task.target), task.given)));
}

void MakeFraction(Task& task, SplitMix64& random, const CharacterSet&) {
    task.form = AnswerForm::Fraction;
    task.target = random.Between(2, 15);
    // Moves 10..15 up to 11..16: a drawn 10 becomes 11 and 15 becomes 16, while 9 stays.
    if (task.target >= 10) ++task.target; // any base but ten
    task.places = random.Between(1, task.target == 2 ? 3 : 2);
    const int whole = random.Between(0, task.target == 2 ? 63 : 99);
    std::string fraction;
    // The last digit starts from 1, so the fraction never ends in a zero that would make it
    // shorter than `places`.
    for (int i = 0; i < task.places; ++i) fraction += DigitCharacter(random.Between(i + 1 == task.places ? 1 : 0, 9));
    task.given = IntToStr(whole) + "," + fraction;
    task.answer = Wide(WithLetterDigits(DecimalToBase(IntToStr(task.target), task.given)));
}

void MakeBinaryArithmetic(Task& task, SplitMix64& random, const CharacterSet&) {
    const bool adding = random.Coin();
    int first = random.Between(8, 63);
    int second = random.Between(3, 63);
    if (!adding && first < second) std::swap(first, second);
    // Keeps the difference above zero: 20 and 20 become 20 and 10. As first is at least 8, second
    // stays at least 4.
    if (!adding && first == second) second = first / 2;
    task.values = {adding ? 0 : 1};
    task.base = task.target = 2;
    task.given = Binary(first);
    task.second = Binary(second);

    ArithmeticGrid grid = TypedOperands(task.given, task.second);
    if (adding) AddBinary(grid);
    else SubtractBinary(grid);
    task.answer = Wide(WithoutLeadingZeros(grid.resultText));
}

const TaskKind kRows[] = {
    {.id = kToDecimal, .group = "to-decimal", .make = MakeToDecimal, .seedIndex = 0},
    {.id = kFromDecimal, .group = "from-decimal", .make = MakeFromDecimal, .seedIndex = 1},
    {.id = kFraction, .group = "from-decimal", .make = MakeFraction, .seedIndex = 2},
    {.id = kBinaryArithmetic, .group = "binary-arithmetic", .make = MakeBinaryArithmetic, .seedIndex = 3},
};

} // namespace

std::span<const TaskKind> NumberKinds() { return kRows; }

} // namespace engine::practice
