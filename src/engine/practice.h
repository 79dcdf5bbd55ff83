// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tasks for practice and self-check, each with its exact answer and the
// check of an answer typed by a student.
//
// A task is a pure function of (variant, task number, kind): the numbers
// come from a pseudo-random generator written out here, never from the
// standard library's distributions, whose results differ between standard
// libraries. So variant 7 is the same list of tasks on every machine of a
// class, in every build, on screen and on the printed worksheet.
//
// The kinds of task are a table. The engine gives a task as data (the id of
// its kind and its numbers); the windows word it from their own table of
// the same kinds (app/practice/kinds.h). Every number is worked out by the
// engine's own conversions and arithmetic.
//
// ADDING A KIND OF TASK
//  1. In a file of your own, src/engine/practice_<topic>.cpp, write the
//     rows: `std::span<const TaskKind> <Topic>Kinds()` returning a static
//     array of TaskKind. A row is
//       { "stable-id", "group-id", Make }                    (or with check
//       and mayType for an answer that is not digits, a fraction or one
//       character). The id is written into result files: never change it.
//     Make(task, random, table) draws the kind's numbers from `random` only
//     (Between, Coin), fills the Task's fields (given, second, base, target,
//     places, and `values`/`texts` for numbers of its own, documented in
//     the row's file), the right answer and the answer's form.
//  2. Declare your function in the list in practice_kinds.cpp and add it
//     to the list there (a line each); the place in the list is the
//     kind's place in a variant's rotation.
//  3. Give the kind its wording, answer, solution and screen-reader text in
//     the window layer: app/practice/kinds.h says how.
// Nothing else branches on kinds: MakeTask, MakeVariant, Check and MayType
// find the row by the task's id.

#include <cstdint>
#include <span>
#include <stdexcept>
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

// A single-byte code page the character tasks are set in, by its name and
// its mapping of codes to Unicode. A byte with no character maps to 0.
struct CharacterSet {
    const char* name = "";
    char16_t (*toUnicode)(unsigned char code) = nullptr;

    bool operator==(const CharacterSet&) const = default;
};

// Windows-1251, the program's own code page.
CharacterSet Windows1251();

// What an answer is made of, for the answer field's typed keys.
enum class AnswerForm {
    Digits,    // digits of the target base (letters A to F in either case)
    Fraction,  // such digits and one comma or point
    Character, // one character of the task's table
};

struct Task {
    std::string kind;       // the id of its kind's row
    int number = 0;         // the task's place in its variant, from 1
    std::string given;      // the number as written: "101101", "45", "12,375", the code "198"
    std::string second;     // a second operand
    int base = 10;          // the base `given` is written in
    int target = 10;        // the base of the answer
    int places = 0;         // fraction tasks: digits after the comma asked for
    CharacterSet table;     // the code page of character tasks
    std::vector<int> values;        // the kind's own numbers, as its row's file says
    std::vector<std::string> texts; // the kind's own texts, as its row's file says
    AnswerForm form = AnswerForm::Digits;
    std::u16string answer;  // the right answer as the program writes it

    bool operator==(const Task&) const = default;
};

enum class Verdict {
    Right,
    Wrong,
    Empty,     // nothing but spaces: not an answer yet
    LookAlike, // wrong: a character that looks like the right one (Latin H for Cyrillic Н)
};

// A row of the table of kinds.
struct TaskKind {
    std::string_view id;    // stable, written into result files
    std::string_view group; // the topic it is listed under: "to-decimal", "text", ...
    void (*make)(Task& task, SplitMix64& random, const CharacterSet& table) = nullptr;
    // An answer checked otherwise than by its form; null: by the form.
    Verdict (*check)(const Task& task, std::u16string_view typed) = nullptr;
    // Keys taken otherwise than by the form; null: by the form.
    bool (*mayType)(const Task& task, char16_t ch) = nullptr;
    // The first kinds keep the seeds they had before the table: their place
    // in the first list. A new kind leaves it and is seeded by its id.
    int seedIndex = -1;
};

// Every kind, in the order a variant takes them.
std::span<const TaskKind> Kinds();
// The row of `id`; null for an id no row has (a result file of a newer
// program, or damaged).
const TaskKind* FindKind(std::string_view id);
// The ids of every kind, in their order.
std::vector<std::string> AllKinds();

// A kind's id not in the table.
class UnknownKindError : public std::runtime_error {
public:
    explicit UnknownKindError(std::string id) : std::runtime_error("unknown task kind"), kind(std::move(id)) {}
    std::string kind;
};

// Task `number` (from 1) of `variant` of the kind `kind`. The table is the
// one the character tasks are set in. Throws UnknownKindError.
Task MakeTask(int variant, int number, std::string_view kind, const CharacterSet& table);

// The `count` tasks of a variant: task k is of the kind at (k - 1) modulo
// the number of kinds chosen, taken in the order of Kinds() whatever the
// order of `kinds`; ids no row has are left out. No kinds give no tasks.
// A variant never holds the same task twice: see MakeTasks.
std::vector<Task> MakeVariant(int variant, std::span<const std::string> kinds, int count, const CharacterSet& table);

// The kinds of the tasks of such a variant, in the order of its tasks.
std::vector<std::string> KindsOfVariant(std::span<const std::string> kinds, int count);

// The tasks of a variant of the kind of each task, task k of kinds[k - 1]:
// MakeTask's, except that a task that asks what an earlier one of the
// variant asked is drawn again, from the next seeds, until it differs (or
// the kind has nothing else to ask). Throws UnknownKindError.
std::vector<Task> MakeTasks(int variant, std::span<const std::string> kindOfEachTask, const CharacterSet& table);

// Whether a typed character may go into the answer field of the task:
// the digits of the answer's base, a comma or point in a fraction, any
// character of the code table for a character. Control keys are not asked.
bool MayType(const Task& task, char16_t ch);

// Checks a typed answer exactly, read as students write it, after trimming
// spaces at both ends:
//  - a number: digits above 9 in either case, as the base-N window writes
//    them ("(12)"), or as the Cyrillic letters А, В, С, Е that look like
//    A, B, C, E (the Russian keyboard layout); leading zeros; the base after
//    it as the program shows it, in subscript digits, in brackets or
//    parentheses ("1BB₁₆", "1BB(16)", "1BB[16]", "1BB_16");
//  - a fraction: the same, the comma or a point, and the rule a fraction
//    task states: a number equal to the exact truncation is right with any
//    zeros after its last digit, or none (1022 for 1022,00);
//  - a character: the one character itself, alone or in the quotes the
//    program shows it in («Ж», "Ж", “Ж”); one that only looks like the right
//    one is a LookAlike.
// Anything else is wrong: a digit that is not one of the base, a sign, a
// space inside, a comma in a whole number, another base after the number,
// a fraction without digits on either side of its comma.
Verdict Check(const Task& task, std::u16string_view typed);

// The check of Check by the task's form alone, for a row's own check that
// reads something more first; `typed` already trimmed and not empty.
Verdict CheckByForm(const Task& task, std::u16string_view typed);

// --- Look-alike characters ------------------------------------------------

// What a character is for telling it from its look-alikes.
enum class Alphabet { Russian, Latin, Digit, Other };
Alphabet AlphabetOf(char16_t ch);

// Whether a character has a look-alike the program's tables hold (Cyrillic
// А and Latin A, О and O and 0, З and 3, l and I and 1): a task naming it
// names its alphabet.
bool HasLookAlike(char16_t ch);

// Whether two different characters look alike.
bool LookAlike(char16_t a, char16_t b);

// The character a typed one stands for in a number of base `base`: the
// Cyrillic А, В, С, Е (either case) as the Latin letters of the digits
// 10 to 15 they look like; any other as it is.
char16_t AsDigitCharacter(char16_t ch, int base);

// --- Pieces for the rows ------------------------------------------------

// The digits of a number in base 2 to 16 as the answers write them: digits
// above 9 as letters. "(15)(12),(10)" becomes "FC,A".
std::string WithLetterDigits(std::string_view digits);

// A number of `digits` digits in `base`, its first digit not 0.
std::string RandomDigits(SplitMix64& random, int base, int digits);

// ASCII text as the answers hold it.
std::u16string Wide(std::string_view ascii);

} // namespace engine::practice
