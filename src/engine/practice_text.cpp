// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice_text.h"

#include "engine/integer.h"

namespace engine::practice {

namespace {

// A letter of the Cyrillic half of the table, or a Latin letter or a digit.
int RandomCode(SplitMix64& random) {
    if (random.Between(0, 9) < 7) return random.Between(192, 255);
    const int pick = random.Between(0, 61);
    if (pick < 10) return '0' + pick;
    if (pick < 36) return 'A' + pick - 10;
    return 'a' + pick - 36;
}

void MakeCharacterCode(Task& task, SplitMix64& random, const CharacterSet& table) {
    const bool asksCharacter = !random.Coin();
    task.table = table;
    const int code = RandomCode(random);
    const char16_t character = table.toUnicode(static_cast<unsigned char>(code));
    task.values = {code, character, asksCharacter ? 1 : 0};
    task.given = IntToStr(code);
    task.form = asksCharacter ? AnswerForm::Character : AnswerForm::Digits;
    task.answer = asksCharacter ? std::u16string(1, character) : Wide(task.given);
}

void MakeTextVolume(Task& task, SplitMix64& random, const CharacterSet& table) {
    task.table = table;
    const int bitsPerCharacter = random.Coin() ? 8 : 16;
    const Unit unit = random.Coin() ? Unit::Bits : Unit::Bytes;
    const int characters = random.Between(12, 128);
    task.values = {characters, bitsPerCharacter, unit == Unit::Bits ? 0 : 1};
    const int bits = characters * bitsPerCharacter;
    task.answer = Wide(IntToStr(unit == Unit::Bits ? bits : bits / 8));
}

const TaskKind kRows[] = {
    {.id = kCharacterCodes, .group = "text", .make = MakeCharacterCode, .seedIndex = 4},
    {.id = kTextVolume, .group = "text", .make = MakeTextVolume, .seedIndex = 5},
};

} // namespace

std::span<const TaskKind> TextKinds() { return kRows; }

} // namespace engine::practice
