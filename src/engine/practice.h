// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tasks for practice and self-check: conversions, binary sums and
// differences, character codes and information volume, each with its exact
// answer and the check of an answer typed by a student.
//
// A task is a pure function of (variant, task number, topic): the numbers
// come from a pseudo-random generator written out here, never from the
// standard library's distributions, whose results differ between standard
// libraries. So variant 7 is the same list of tasks on every machine of a
// class, in every build, on screen and on the printed worksheet.
//
// The engine gives a task as data (its kind and numbers); the windows word
// it. Every number is worked out by the engine's own conversions and
// arithmetic.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::practice {

// SplitMix64: a 64-bit state stepped by a constant and mixed; small, fast
// and the same everywhere, since every operation is fixed-width unsigned
// arithmetic.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // A whole number from `low` to `high`, both included (low <= high).
    int Between(int low, int high);
    // True with a chance of one in two.
    bool Coin() { return Between(0, 1) == 1; }

private:
    std::uint64_t state_;
};

// What a teacher chooses the tasks from.
enum class Topic {
    ToDecimal,   // a number of base 2, 8 or 16 to decimal
    FromDecimal, // a decimal number to base 2, 8 or 16
    Fraction,    // a decimal fraction to a base 2 to 16
    Arithmetic,  // binary sums and differences
    Codes,       // the code of a character and the character of a code
    Volume,      // the information volume of a text
};

inline constexpr Topic kTopics[] = {Topic::ToDecimal,  Topic::FromDecimal, Topic::Fraction,
                                    Topic::Arithmetic, Topic::Codes,       Topic::Volume};

enum class Kind {
    ToDecimal,       // `number` of base `base` in decimal
    ToBase,          // decimal `number` in base `target` (2, 8 or 16)
    Fraction,        // decimal `number` with a fraction in base `target`,
                     // `places` digits after the comma
    Addition,        // binary `number` + `second`
    Subtraction,     // binary `number` - `second`, the minuend not smaller
    CodeOfCharacter, // the decimal code of `character` in `table`
    CharacterOfCode, // the character of `code` in `table`
    Volume,          // `characters` characters of `bitsPerCharacter` bits,
                     // in bits or bytes
};

// A single-byte code table the character tasks are set in, by its name and
// its mapping of codes to Unicode. A byte with no character maps to 0.
struct CodeTable {
    const char* name = "";
    char16_t (*toUnicode)(unsigned char code) = nullptr;

    bool operator==(const CodeTable&) const = default;
};

// Windows-1251, the program's own code page.
CodeTable Windows1251();

enum class Unit { Bits, Bytes };

struct Task {
    Kind kind = Kind::ToDecimal;
    int number = 0;         // the task's place in its variant, from 1
    std::string given;      // the number as written: "101101", "45", "12,375", the code "198"
    std::string second;     // the second operand of a sum or difference
    int base = 10;          // the base `given` is written in
    int target = 10;        // the base of the answer
    int places = 0;         // fraction tasks: digits after the comma asked for
    CodeTable table;        // code and volume tasks: the single-byte table
    char16_t character = 0; // code tasks: the character
    int code = 0;           // code tasks: its code
    int characters = 0;     // volume tasks: the text's length
    int bitsPerCharacter = 0; // 8 for a single-byte table, 16 for UTF-16
    Unit unit = Unit::Bits; // volume tasks: the unit of the answer
    std::u16string answer;  // the right answer as the program writes it

    bool operator==(const Task&) const = default;
};

// Task `number` (from 1) of `variant` on `topic`. The table is the one the
// code and volume tasks are set in.
Task MakeTask(int variant, int number, Topic topic, const CodeTable& table);

// The `count` tasks of a variant: task k is on the topic at (k - 1) modulo
// the number of topics, taken in the order of kTopics whatever the order of
// `topics`. No topics give no tasks.
std::vector<Task> MakeVariant(int variant, std::span<const Topic> topics, int count, const CodeTable& table);

// What an answer is made of, for the answer field's typed keys.
enum class AnswerForm {
    Digits,    // digits of the target base (letters A to F in either case)
    Fraction,  // such digits and one comma or point
    Character, // one character of the task's table
};
AnswerForm FormOfAnswer(const Task& task);

// Whether a typed character may go into the answer field of the task:
// the digits of the answer's base, a comma or point in a fraction, any
// character of the code table for a character. Control keys are not asked.
bool MayType(const Task& task, char16_t ch);

enum class Verdict {
    Right,
    Wrong,
    Empty, // nothing but spaces: not an answer yet
};

// Checks a typed answer exactly, after trimming spaces at both ends: digits
// above 9 in either case or as the base-N window writes them ("(12)"),
// leading zeros allowed, the fraction's comma or a point, and zeros after
// the last fractional digit. A character is the one character itself.
// Anything else is wrong: a digit that is not one of the base, a sign, a
// space inside, a comma in a whole number, a fraction without digits on
// either side of its comma.
Verdict Check(const Task& task, std::u16string_view typed);

// The digits of a number in base 2 to 16 as the answers write them: digits
// above 9 as letters. "(15)(12),(10)" becomes "FC,A".
std::string WithLetterDigits(std::string_view digits);

} // namespace engine::practice
