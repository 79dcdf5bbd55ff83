// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice_text.h"

#include "engine/integer.h"

#include <span>

namespace engine::practice {

namespace {

// A letter of the Cyrillic half of the table, or a Latin letter or a digit.
int RandomCode(SplitMix64& random) {
    // Seven draws in ten take a code from the upper range; the rest share 62 picks among digits
    // and Latin letters.
    if (random.Between(0, 9) < 7) return random.Between(192, 255);
    const int pick = random.Between(0, 61);
    // Picks 0..9 are digits, 10..35 capitals and 36..61 small letters, so 35 gives 'Z' and 36
    // gives 'a'.
    if (pick < 10) return '0' + pick;
    if (pick < 36) return 'A' + pick - 10;
    return 'a' + pick - 36;
}

void MakeCharacterCode(Task& task, SplitMix64& random, const CharacterSet& table) {
    const bool asksCharacter = !random.Coin();
    task.table = table;
    const int code = RandomCode(random);
    const char16_t character = table.toUnicode(static_cast<unsigned char>(code));
    // The order CodeOf, CharacterOf and AsksCharacter read. Code and character are both stored
    // whichever is asked, and `given` holds the code even when it is the answer.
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
    const int bits = characters * bitsPerCharacter;
    // Dividing by 8 leaves no remainder, as a character takes 8 or 16 bits: 65 characters of 16
    // bits make 1040 bits, or 130 bytes.
    const int answer = unit == Unit::Bits ? bits : bits / 8;
    task.values = {characters, bitsPerCharacter, unit == Unit::Bits ? 0 : 1, bits, answer};
    task.answer = Wide(IntToStr(answer));
}

// A volume as the program shows it, "130 байт", is the number: the unit's
// word after it, when it is the unit asked for, is left out.
Verdict CheckVolume(const Task& task, std::u16string_view typed) {
    // Case tells the short forms apart: "b" is bits and "B" bytes. A word of the other unit isn't
    // cut off, so it reaches CheckByForm with the number.
    static constexpr std::u16string_view kBits[] = {u"бита", u"бит", u"bit", u"b"};
    static constexpr std::u16string_view kBytes[] = {u"байтов", u"байта", u"байт", u"byte", u"B"};
    const bool bits = UnitOf(task) == Unit::Bits;
    for (const std::u16string_view word : bits ? std::span<const std::u16string_view>(kBits) : std::span<const std::u16string_view>(kBytes)) {
        // The typed text must be longer than the word, so a unit alone is never cut down to
        // nothing.
        if (typed.size() > word.size() && typed.ends_with(word)) {
            std::u16string_view number = typed.substr(0, typed.size() - word.size());
            while (!number.empty() && (number.back() == u' ' || number.back() == u'\u00A0')) number.remove_suffix(1);
            // With only spaces before the word no number is left, and the whole text is checked as
            // typed.
            if (!number.empty()) return CheckByForm(task, number);
        }
    }
    return CheckByForm(task, typed);
}

// Text volume brings its own check to allow a unit after the number. The seedIndex values go on
// from the 0..3 of NumberKinds.
const TaskKind kRows[] = {
    {.id = kCharacterCodes, .group = "text", .make = MakeCharacterCode, .seedIndex = 4},
    {.id = kTextVolume, .group = "text", .make = MakeTextVolume, .check = CheckVolume, .seedIndex = 5},
};

} // namespace

std::span<const TaskKind> TextKinds() { return kRows; }

} // namespace engine::practice
