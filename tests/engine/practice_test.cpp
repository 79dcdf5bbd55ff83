// SPDX-License-Identifier: GPL-3.0-or-later
// Practice tasks: every kind's answer against arithmetic written out here,
// the check's tolerances and refusals, and the tasks of variants 1 and 7
// pinned, so that a change of the generator, which would give a class
// different tasks on different machines, is noticed.

#include "engine/practice.h"
#include "engine/practice_numbers.h"
#include "engine/practice_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace engine::practice;

// A digit's place in this string is its value. ValueIn, Written and the fraction test all rely on
// that order, and it limits them to base 16.
const char kDigits[] = "0123456789ABCDEF";

// Reads from the left, multiplying what it has by the base before each digit: 1FA in base 16 goes
// 1, 31, 506. Digits must be capitals from kDigits. Nothing checks that a digit is below the base,
// so tests that care do it themselves.
std::int64_t ValueIn(const std::string& digits, int base) {
    std::int64_t value = 0;
    for (const char c : digits) value = value * base + static_cast<std::int64_t>(std::string(kDigits).find(c));
    return value;
}

// Puts remainders in front until nothing is left: 6 in base 2 grows as 0, 10, 110. The loop tests
// at its end so that zero is written as 0 and not as an empty string. The value must not be
// negative.
std::string Written(std::int64_t value, int base) {
    std::string out;
    do {
        out.insert(out.begin(), kDigits[value % base]);
        value /= base;
    } while (value > 0);
    return out;
}

// Keeps one char of each UTF-16 unit, which is exact for ASCII only. Answers that may be Russian
// letters are compared as UTF-16 instead, and pass through here just for failure messages.
std::string A(const std::u16string& text) {
    std::string out;
    for (const char16_t c : text) out += static_cast<char>(c);
    return out;
}

// The Windows-1251 letters А to я and the ASCII half, written out.
char16_t Cp1251(int code) { return code >= 192 ? static_cast<char16_t>(0x0410 + code - 192) : static_cast<char16_t>(code); }

// The forms a task of the first kinds takes, as the pinned tables name them.
enum class Kind { ToDecimal, ToBase, Fraction, Addition, Subtraction, CodeOfCharacter, CharacterOfCode, Volume };

// Two of the kinds split further by what the drawn task asks, which the kind's id alone does not
// tell. A task of some later kind fails the last expectation and still comes back as Volume.
Kind KindOf(const Task& t) {
    if (t.kind == kToDecimal) return Kind::ToDecimal;
    if (t.kind == kFromDecimal) return Kind::ToBase;
    if (t.kind == kFraction) return Kind::Fraction;
    if (t.kind == kBinaryArithmetic) return IsSum(t) ? Kind::Addition : Kind::Subtraction;
    if (t.kind == kCharacterCodes) return AsksCharacter(t) ? Kind::CharacterOfCode : Kind::CodeOfCharacter;
    EXPECT_EQ(t.kind, kTextVolume);
    return Kind::Volume;
}

// A task of that form with nothing drawn yet, for the check's tables.
Task Blank(Kind kind) {
    Task t;
    switch (kind) {
    case Kind::ToDecimal: t.kind = kToDecimal; break;
    case Kind::ToBase: t.kind = kFromDecimal; break;
    // Fractions and single characters are the two forms set here; the other tasks keep the default
    // form of a Task. Check and MayType get no other sign from these tables of how an answer is to
    // be read, apart from the kind and the base.
    case Kind::Fraction: t.kind = kFraction; t.form = AnswerForm::Fraction; break;
    case Kind::Addition:
    // The first value tells the two operations apart, 0 for a sum and 1 for a difference.
    case Kind::Subtraction: t.kind = kBinaryArithmetic; t.values = {kind == Kind::Addition ? 0 : 1}; break;
    case Kind::CodeOfCharacter:
    case Kind::CharacterOfCode:
        t.kind = kCharacterCodes;
        t.table = Windows1251();
        // The third value is the direction: 1 asks for the character of a code, 0 for the code of
        // a character. The table is filled in as well, because the keys allowed for a character
        // come from it.
        t.values = {0, 0, kind == Kind::CharacterOfCode ? 1 : 0};
        if (kind == Kind::CharacterOfCode) t.form = AnswerForm::Character;
        break;
    case Kind::Volume: t.kind = kTextVolume; break;
    }
    return t;
}

// The six first kinds, whose variants are pinned.
const std::vector<std::string> kFirstKinds = {std::string(kToDecimal),        std::string(kFromDecimal),
                                              std::string(kFraction),         std::string(kBinaryArithmetic),
                                              std::string(kCharacterCodes),   std::string(kTextVolume)};

// Every task of many variants, of every topic.
std::vector<Task> ManyTasks(std::string_view kind) {
    // Gives 1500 tasks of one kind. The answer tests gather the bases, targets or units they meet
    // and need this many draws to see each of them.
    std::vector<Task> tasks;
    for (int variant = 1; variant <= 300; ++variant)
        for (int number = 1; number <= 5; ++number) tasks.push_back(MakeTask(variant, number, kind, Windows1251()));
    return tasks;
}

} // namespace

// The published first outputs of SplitMix64 from the seed 0.
TEST(Practice, GeneratorIsSplitMix64) {
    SplitMix64 random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Fu);

    // Both ends of the range must be drawn: -2 to 3 is six values. The seed is fixed, so the
    // thousand draws are the same on every run and the count cannot fail by chance.
    SplitMix64 dice(42);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = dice.Between(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(Practice, ToDecimalAnswers) {
    std::set<int> bases;
    for (const Task& t : ManyTasks(kToDecimal)) {
        SCOPED_TRACE(t.given);
        ASSERT_EQ(t.kind, kToDecimal);
        bases.insert(t.base);
        // The form of the given number is settled before its value is worked out, as ValueIn would
        // also take digits that do not belong to the base.
        ASSERT_TRUE(t.base == 2 || t.base == 8 || t.base == 16);
        ASSERT_GE(t.given.size(), 2u);
        ASSERT_LE(t.given.size(), 6u);
        ASSERT_NE(t.given[0], '0');
        ASSERT_EQ(t.target, 10);
        EXPECT_EQ(A(t.answer), std::to_string(ValueIn(t.given, t.base)));
    }
    EXPECT_EQ(bases.size(), 3u);
}

TEST(Practice, FromDecimalAnswers) {
    std::set<int> targets;
    for (const Task& t : ManyTasks(kFromDecimal)) {
        SCOPED_TRACE(t.given);
        ASSERT_EQ(t.kind, kFromDecimal);
        targets.insert(t.target);
        // The upper limit keeps a given number to six digits, and a number above zero never has
        // the answer 0.
        const int value = std::stoi(t.given);
        ASSERT_GT(value, 0);
        ASSERT_LE(value, 999999);
        EXPECT_EQ(A(t.answer), Written(value, t.target));
    }
    EXPECT_EQ(targets, (std::set<int>{2, 8, 16}));
}

// The fraction by exact integers: 0,f of k places times the base, again
// and again, its whole part each time the next digit.
TEST(Practice, FractionAnswers) {
    std::set<int> targets;
    for (const Task& t : ManyTasks(kFraction)) {
        SCOPED_TRACE(t.given + " to base " + std::to_string(t.target));
        ASSERT_EQ(t.kind, kFraction);
        ASSERT_NE(t.target, 10);
        targets.insert(t.target);
        const std::size_t comma = t.given.find(',');
        ASSERT_NE(comma, std::string::npos);
        const std::string fraction = t.given.substr(comma + 1);
        // The answer is cut to as many places as the given fraction has, so the length must agree
        // with places before the loop below uses it.
        ASSERT_EQ(static_cast<int>(fraction.size()), t.places);
        std::int64_t f = std::stoll(fraction);
        std::int64_t scale = 1;
        for (int i = 0; i < t.places; ++i) scale *= 10;
        // The whole part is converted on its own. For 10,16 in base 16 it gives A and a comma,
        // with f = 16 and scale = 100 left for the fraction.
        std::string expected = Written(std::stoll(t.given.substr(0, comma)), t.target) + ",";
        for (int i = 0; i < t.places; ++i) {
            // Continuing 10,16 in base 16: 16 * 16 = 256 gives the digit 2 and leaves 56, then 56
            // * 16 = 896 gives 8 and leaves 96. The answer is A,28; what is left is dropped, not
            // rounded.
            f *= t.target;
            expected += kDigits[f / scale];
            f %= scale;
        }
        EXPECT_EQ(A(t.answer), expected);
    }
    // Bases 2 to 16 without 10 are fourteen, and each has to come up.
    EXPECT_EQ(targets.size(), 14u);
}

TEST(Practice, ArithmeticAnswers) {
    int sums = 0;
    int differences = 0;
    for (const Task& t : ManyTasks(kBinaryArithmetic)) {
        SCOPED_TRACE(t.given + " and " + t.second);
        ASSERT_LE(t.given.size(), 6u);
        ASSERT_LE(t.second.size(), 6u);
        // ValueIn would accept 2 as a digit in base 2, so both operands are first shown to hold
        // nothing but 0 and 1.
        ASSERT_EQ(t.given.find_first_not_of("01"), std::string::npos);
        ASSERT_EQ(t.second.find_first_not_of("01"), std::string::npos);
        const std::int64_t a = ValueIn(t.given, 2);
        const std::int64_t b = ValueIn(t.second, 2);
        if (IsSum(t)) {
            ++sums;
            EXPECT_EQ(A(t.answer), Written(a + b, 2));
        } else {
            ++differences;
            // Written cannot write a negative number, and the answers have no sign, so the larger
            // operand must come first.
            ASSERT_GE(a, b);
            EXPECT_EQ(A(t.answer), Written(a - b, 2));
        }
    }
    EXPECT_GT(sums, 0);
    EXPECT_GT(differences, 0);
}

TEST(Practice, CodeAnswers) {
    for (const Task& t : ManyTasks(kCharacterCodes)) {
        SCOPED_TRACE(t.given);
        EXPECT_EQ(t.table.name, std::string("Windows-1251"));
        const int code = CodeOf(t);
        // Letters А to я, digits and Latin letters are the only characters asked about. Codes 128
        // to 191 must stay out: Cp1251 would return them unmapped, and Ё and ё are among them.
        ASSERT_TRUE((code >= 192 && code <= 255) || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                    (code >= 'a' && code <= 'z'));
        EXPECT_EQ(t.given, std::to_string(code));
        // The character follows from the code alone, whichever of the two the task asks for, so it
        // is checked in both directions.
        EXPECT_EQ(CharacterOf(t), Cp1251(code));
        if (!AsksCharacter(t)) EXPECT_EQ(A(t.answer), std::to_string(code));
        else EXPECT_EQ(t.answer, std::u16string(1, Cp1251(code)));
    }
}

TEST(Practice, VolumeAnswers) {
    std::set<std::pair<int, Unit>> seen;
    for (const Task& t : ManyTasks(kTextVolume)) {
        ASSERT_TRUE(BitsPerCharacter(t) == 8 || BitsPerCharacter(t) == 16);
        seen.insert({BitsPerCharacter(t), UnitOf(t)});
        const int bits = CharactersOf(t) * BitsPerCharacter(t);
        // 65 characters of 16 bits are 1040 bits, asked either as 1040 or, in bytes, as 130. Both
        // character sizes are whole bytes, so the division leaves nothing over.
        EXPECT_EQ(A(t.answer), std::to_string(UnitOf(t) == Unit::Bits ? bits : bits / 8));
        EXPECT_EQ(BitsOf(t), bits);
        EXPECT_EQ(std::to_string(AnswerOf(t)), A(t.answer));
    }
    // Two character sizes times two units, so no pairing may be missing from the draws.
    EXPECT_EQ(seen.size(), 4u);
}

// Every answer the program gives passes its own check.
TEST(Practice, EveryAnswerChecksRight) {
    for (const TaskKind& kind : Kinds()) {
        for (const Task& t : ManyTasks(kind.id)) {
            ASSERT_EQ(Check(t, t.answer), Verdict::Right) << A(t.answer);
            // An answer must also be typable key by key. If MayType refused one of its characters,
            // a student could not enter the right answer even though Check would accept it.
            for (const char16_t ch : t.answer) ASSERT_TRUE(MayType(t, ch)) << A(t.answer);
        }
    }
}

// Task k is on the k-th chosen topic, round and round, in the order of the
// topics whatever the order they were chosen in; and the same on each call.
TEST(Practice, VariantTakesTheTopicsInTurn) {
    // The codes are chosen first here, yet the expected order below starts with the conversion to
    // decimal.
    const std::string chosen[] = {std::string(kCharacterCodes), std::string(kToDecimal)};
    const std::vector<Task> tasks = MakeVariant(3, chosen, 5, Windows1251());
    ASSERT_EQ(tasks.size(), 5u);
    const std::string_view order[] = {kToDecimal, kCharacterCodes, kToDecimal, kCharacterCodes, kToDecimal};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(tasks[static_cast<std::size_t>(k)].number, k + 1);
        // Equal to a task made alone because none of these five repeats an earlier one; a repeat
        // would be drawn again and differ from what MakeTask gives.
        EXPECT_EQ(tasks[static_cast<std::size_t>(k)], MakeTask(3, k + 1, order[k], Windows1251()));
    }
    // An id that no row has is passed over here and takes no turn, while MakeTask throws for the
    // same id. With no topic chosen at all the variant is empty.
    const std::string reversed[] = {std::string(kToDecimal), std::string(kCharacterCodes), "no-such-kind"};
    EXPECT_EQ(MakeVariant(3, reversed, 5, Windows1251()), tasks);
    EXPECT_NE(MakeVariant(4, reversed, 5, Windows1251()), tasks);
    EXPECT_TRUE(MakeVariant(3, {}, 5, Windows1251()).empty());
}

// One expected task in short. The base a number is given in has no column, nor have a volume's
// numbers, so the test checks some of those separately after the tables.
struct Pinned {
    Kind kind;
    const char* given;
    // The second operand, empty for every form except addition and subtraction.
    const char* second;
    int target;
    const char16_t* answer;
};

// Variants 1 and 7 over every topic, as a class gets them. A change here is
// a change of every worksheet already printed.
TEST(Practice, PinnedVariants) {
    // Twelve rows go twice through the six kinds in the order of kFirstKinds. In the second row
    // 1606 = 3 * 512 + 1 * 64 + 0 * 8 + 6, hence 3106 in base 8.
    const Pinned one[] = {
        {Kind::ToDecimal, "12", "", 10, u"10"},          {Kind::ToBase, "1606", "", 8, u"3106"},
        {Kind::Fraction, "10,16", "", 16, u"A,28"},      {Kind::Addition, "110110", "1000", 2, u"111110"},
        {Kind::CodeOfCharacter, "192", "", 10, u"192"},  {Kind::Volume, "", "", 10, u"130"},
        {Kind::ToDecimal, "1110", "", 10, u"14"},        {Kind::ToBase, "49", "", 2, u"110001"},
        {Kind::Fraction, "48,4", "", 11, u"44,4"},       {Kind::Subtraction, "110011", "101100", 2, u"111"},
        {Kind::CharacterOfCode, "118", "", 10, u"v"},    {Kind::Volume, "", "", 10, u"109"},
    };
    // The first row is 15 * 256 + 14 * 16 + 2 = 4066. In the third, 73 is 201 in base 6 and 0,9 *
    // 6 = 5,4 gives the single digit 5.
    const Pinned seven[] = {
        {Kind::ToDecimal, "FE2", "", 10, u"4066"},       {Kind::ToBase, "601", "", 16, u"259"},
        {Kind::Fraction, "73,9", "", 6, u"201,5"},       {Kind::Addition, "11100", "111010", 2, u"1010110"},
        {Kind::CharacterOfCode, "227", "", 10, u"г"},    {Kind::Volume, "", "", 10, u"40"},
        {Kind::ToDecimal, "9CC", "", 10, u"2508"},       {Kind::ToBase, "43", "", 2, u"101011"},
        {Kind::Fraction, "64,7", "", 3, u"2101,2"},      {Kind::Addition, "10110", "110101", 2, u"1001011"},
        {Kind::CharacterOfCode, "205", "", 10, u"Н"},    {Kind::Volume, "", "", 10, u"560"},
    };
    // Spans let one loop walk both tables and take the number of rows from the tables themselves.
    for (const auto& [variant, pinned] : {std::pair{1, std::span<const Pinned>(one)}, {7, std::span<const Pinned>(seven)}}) {
        const std::vector<Task> tasks = MakeVariant(variant, kFirstKinds, 12, Windows1251());
        // Stops on a wrong count, since the loop below indexes the tasks by the rows of the table.
        ASSERT_EQ(tasks.size(), pinned.size());
        for (std::size_t i = 0; i < pinned.size(); ++i) {
            SCOPED_TRACE("variant " + std::to_string(variant) + ", task " + std::to_string(i + 1));
            EXPECT_EQ(KindOf(tasks[i]), pinned[i].kind);
            EXPECT_EQ(tasks[i].given, pinned[i].given);
            EXPECT_EQ(tasks[i].second, pinned[i].second);
            EXPECT_EQ(tasks[i].target, pinned[i].target);
            EXPECT_EQ(tasks[i].answer, pinned[i].answer);
        }
    }
    // The volume tasks' texts, and the base of the first task of each.
    const std::vector<Task> first = MakeVariant(1, kFirstKinds, 12, Windows1251());
    // The pinned 12 reads as 10 only in base 8, which the table does not say. The volume rows show
    // just an answer: 65 characters of 16 bits make the 130 bytes of task 6, and 109 of 8 bits the
    // 109 bytes of task 12.
    EXPECT_EQ(first[0].base, 8);
    EXPECT_EQ(CharactersOf(first[5]), 65);
    EXPECT_EQ(BitsPerCharacter(first[5]), 16);
    EXPECT_EQ(UnitOf(first[5]), Unit::Bytes);
    EXPECT_EQ(CharactersOf(first[11]), 109);
    EXPECT_EQ(BitsPerCharacter(first[11]), 8);
    EXPECT_EQ(UnitOf(first[11]), Unit::Bytes);
}

// One row of the tables below: a right answer, what was typed and the verdict due. The name
// becomes part of the test's name, so it must be unique within its table and hold only letters,
// digits and underscores.
struct Typed {
    const char* name;
    Kind kind;
    int target;
    const char16_t* answer;
    const char16_t* typed;
    Verdict verdict;
};

// Carries no state; it exists so that one test body can run over several tables, each with a name
// of its own.
class PracticeCheck : public ::testing::TestWithParam<Typed> {};

TEST_P(PracticeCheck, Verdict) {
    const Typed& c = GetParam();
    // The task is put together by hand, not drawn, so a verdict rests on its form, base and answer
    // and does not move when the generator does.
    Task task = Blank(c.kind);
    task.target = c.target;
    task.answer = c.answer;
    EXPECT_EQ(Check(task, c.typed), c.verdict);
}

// What is forgiven leaves the value alone: outer spaces, zeros in front, zeros closing a fraction,
// the case of hex letters, a point for the comma. A digit may also be its value in parentheses, so
// 1(15)(10) reads as 1FA.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, PracticeCheck,
    ::testing::Values(
        Typed{"exact", Kind::ToDecimal, 10, u"45", u"45", Verdict::Right},
        Typed{"spaces_around", Kind::ToDecimal, 10, u"45", u"  45 \t", Verdict::Right},
        Typed{"no_break_space", Kind::ToDecimal, 10, u"45", u"\u00A045", Verdict::Right},
        Typed{"leading_zeros", Kind::ToBase, 2, u"101101", u"00101101", Verdict::Right},
        Typed{"zero_itself", Kind::Subtraction, 2, u"0", u"000", Verdict::Right},
        Typed{"hex_lower_case", Kind::ToBase, 16, u"1FA", u"1fa", Verdict::Right},
        Typed{"hex_mixed_case", Kind::ToBase, 16, u"1FA", u"1Fa", Verdict::Right},
        Typed{"digit_in_parentheses", Kind::ToBase, 16, u"1FA", u"1(15)(10)", Verdict::Right},
        Typed{"fraction_comma", Kind::Fraction, 2, u"1010,01", u"1010,01", Verdict::Right},
        Typed{"fraction_point", Kind::Fraction, 2, u"1010,01", u"1010.01", Verdict::Right},
        Typed{"fraction_leading_zeros", Kind::Fraction, 2, u"0,01", u"00,01", Verdict::Right},
        Typed{"fraction_zeros_after", Kind::Fraction, 8, u"3,40", u"3,4", Verdict::Right},
        Typed{"fraction_more_zeros", Kind::Fraction, 8, u"3,4", u"3,400", Verdict::Right},
        Typed{"fraction_base_16", Kind::Fraction, 16, u"A,C0", u"a,c", Verdict::Right},
        Typed{"fraction_parentheses", Kind::Fraction, 16, u"A,C0", u"(10),(12)0", Verdict::Right},
        Typed{"character", Kind::CharacterOfCode, 10, u"Ж", u" Ж ", Verdict::Right},
        Typed{"latin_character", Kind::CharacterOfCode, 10, u"v", u"v", Verdict::Right}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

// Input with nothing but spaces is Empty, not Wrong. Everything else here holds some text and is
// Wrong, even where the value would agree, as with +45 or 45,0. In 1(16)A the number in
// parentheses is no digit, since base 16 ends at 15.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PracticeCheck,
    ::testing::Values(
        Typed{"empty", Kind::ToDecimal, 10, u"45", u"", Verdict::Empty},
        Typed{"only_spaces", Kind::ToDecimal, 10, u"45", u"   ", Verdict::Empty},
        Typed{"other_number", Kind::ToDecimal, 10, u"45", u"46", Verdict::Wrong},
        Typed{"space_inside", Kind::ToBase, 2, u"101101", u"101 101", Verdict::Wrong},
        Typed{"plus_sign", Kind::ToDecimal, 10, u"45", u"+45", Verdict::Wrong},
        Typed{"minus_zero", Kind::Subtraction, 2, u"0", u"-0", Verdict::Wrong},
        Typed{"comma_in_a_whole_number", Kind::ToDecimal, 10, u"45", u"45,0", Verdict::Wrong},
        Typed{"digit_not_of_the_base", Kind::ToBase, 2, u"101", u"121", Verdict::Wrong},
        Typed{"letter_o_for_zero", Kind::ToBase, 2, u"101", u"1O1", Verdict::Wrong},
        Typed{"hex_prefix", Kind::ToBase, 16, u"1FA", u"0x1FA", Verdict::Wrong},
        Typed{"letter_beyond_the_base", Kind::ToBase, 8, u"17", u"1F", Verdict::Wrong},
        Typed{"parentheses_beyond_the_base", Kind::ToBase, 16, u"1FA", u"1(16)A", Verdict::Wrong},
        Typed{"parentheses_empty", Kind::ToBase, 16, u"1FA", u"1()FA", Verdict::Wrong},
        Typed{"parentheses_open", Kind::ToBase, 16, u"1FA", u"1(15", Verdict::Wrong},
        Typed{"fraction_without_integer", Kind::Fraction, 2, u"0,01", u",01", Verdict::Wrong},
        Typed{"fraction_without_digits", Kind::Fraction, 2, u"10,0", u"10,", Verdict::Wrong},
        Typed{"fraction_two_commas", Kind::Fraction, 2, u"1,01", u"1,0,1", Verdict::Wrong},
        Typed{"fraction_wrong_digit", Kind::Fraction, 2, u"1010,01", u"1010,10", Verdict::Wrong},
        Typed{"fraction_rounded", Kind::Fraction, 8, u"0,63", u"0,64", Verdict::Wrong},
        Typed{"other_case_letter", Kind::CharacterOfCode, 10, u"Ж", u"ж", Verdict::Wrong},
        Typed{"two_characters", Kind::CharacterOfCode, 10, u"Ж", u"ЖЖ", Verdict::Wrong},
        Typed{"code_for_character", Kind::CharacterOfCode, 10, u"Ж", u"198", Verdict::Wrong}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

// Answers as students write them: as the program shows them (quotes,
// subscript bases), with the base in brackets, in the Russian layout, a
// truncated fraction without its zeros; and a look-alike letter told apart.
INSTANTIATE_TEST_SUITE_P(
    AsStudentsWriteThem, PracticeCheck,
    ::testing::Values(
        Typed{"subscript_base", Kind::ToBase, 16, u"1BB", u"1BB₁₆", Verdict::Right},
        Typed{"subscript_base_decimal", Kind::ToDecimal, 10, u"1492", u"1492₁₀", Verdict::Right},
        Typed{"parenthesised_base", Kind::ToBase, 8, u"3106", u"3106(8)", Verdict::Right},
        Typed{"bracketed_base", Kind::ToBase, 2, u"110001", u"110001[2]", Verdict::Right},
        Typed{"underscored_base", Kind::ToBase, 16, u"259", u"259_16", Verdict::Right},
        Typed{"markup_base", Kind::ToBase, 16, u"259", u"259_{16}", Verdict::Right},
        Typed{"space_before_base", Kind::ToBase, 16, u"259", u"259 (16)", Verdict::Right},
        Typed{"digit_in_parentheses_still", Kind::ToBase, 16, u"1C", u"1(12)", Verdict::Right},
        Typed{"other_base_subscript", Kind::ToBase, 16, u"1BB", u"1BB₁₀", Verdict::Wrong},
        Typed{"other_base_bracket", Kind::ToBase, 8, u"17", u"17[10]", Verdict::Wrong},
        Typed{"cyrillic_hex", Kind::ToBase, 16, u"1BB", u"1ВВ", Verdict::Right},
        Typed{"cyrillic_hex_ace", Kind::ToBase, 16, u"ACE", u"АСЕ", Verdict::Right},
        Typed{"cyrillic_lower_hex", Kind::ToBase, 16, u"CA", u"са", Verdict::Right},
        Typed{"cyrillic_letter_a", Kind::ToBase, 16, u"A", u"А", Verdict::Right},
        Typed{"cyrillic_in_binary", Kind::ToBase, 2, u"1", u"С", Verdict::Wrong},
        Typed{"fraction_zeros_only", Kind::Fraction, 3, u"1022,00", u"1022", Verdict::Right},
        Typed{"fraction_zeros_one", Kind::Fraction, 3, u"1022,00", u"1022,0", Verdict::Right},
        Typed{"fraction_without_comma", Kind::Fraction, 2, u"0,0", u"0", Verdict::Right},
        Typed{"fraction_whole_not_enough", Kind::Fraction, 8, u"3,4", u"3", Verdict::Wrong},
        Typed{"fraction_with_base", Kind::Fraction, 16, u"A,28", u"A,28₁₆", Verdict::Right},
        Typed{"fraction_cyrillic", Kind::Fraction, 16, u"A,C", u"а,с", Verdict::Right},
        Typed{"minus_never_right", Kind::ToDecimal, 10, u"1492", u"-1492", Verdict::Wrong},
        Typed{"comma_never_right", Kind::ToDecimal, 10, u"1492", u"14,92", Verdict::Wrong},
        Typed{"guillemets", Kind::CharacterOfCode, 10, u"Ж", u"«Ж»", Verdict::Right},
        Typed{"double_quotes", Kind::CharacterOfCode, 10, u"v", u"\"v\"", Verdict::Right},
        Typed{"curly_quotes", Kind::CharacterOfCode, 10, u"v", u"“v”", Verdict::Right},
        Typed{"quoted_quote", Kind::CharacterOfCode, 10, u"\"", u"\"", Verdict::Right},
        Typed{"quotes_alone", Kind::CharacterOfCode, 10, u"Ж", u"«»", Verdict::Wrong},
        Typed{"latin_for_cyrillic_h", Kind::CharacterOfCode, 10, u"Н", u"H", Verdict::LookAlike},
        Typed{"cyrillic_for_latin_a", Kind::CharacterOfCode, 10, u"A", u"«А»", Verdict::LookAlike},
        Typed{"zero_for_letter_o", Kind::CharacterOfCode, 10, u"О", u"0", Verdict::LookAlike},
        Typed{"three_for_ze", Kind::CharacterOfCode, 10, u"З", u"3", Verdict::LookAlike},
        Typed{"capital_i_for_l", Kind::CharacterOfCode, 10, u"l", u"I", Verdict::LookAlike},
        Typed{"other_letter_no_hint", Kind::CharacterOfCode, 10, u"Н", u"Г", Verdict::Wrong}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

// A volume pasted as the program shows it, with its unit's word.
TEST(Practice, VolumeWithItsUnit) {
    Task bytes = Blank(Kind::Volume);
    // In order: the characters, the bits of each, 1 for bytes or 0 for bits, the volume in bits
    // and the answer. 65 * 16 = 1040 bits, and 1040 / 8 = 130.
    bytes.values = {65, 16, 1, 1040, 130};
    bytes.answer = u"130";
    Task bits = bytes;
    // The same text asked in bits, so the last value is the volume itself. Values and answer have
    // to be changed together, as nothing here derives one from the other.
    bits.values = {65, 16, 0, 1040, 1040};
    bits.answer = u"1040";
    struct Case {
        const Task* task;
        const char16_t* typed;
        Verdict verdict;
    };
    // The unit's word may follow with or without a space and, for bits, in another of its forms.
    // The wrong unit spoils a right number, a unit given twice is refused, and a unit with no
    // number is Wrong, not Empty.
    for (const Case& c : {Case{&bytes, u"130 байт", Verdict::Right}, {&bytes, u"130\u00A0байт", Verdict::Right},
                          {&bytes, u"130байт", Verdict::Right}, {&bytes, u"130", Verdict::Right},
                          {&bytes, u"130 бит", Verdict::Wrong}, {&bytes, u"байт", Verdict::Wrong},
                          {&bits, u"1040 бит", Verdict::Right}, {&bits, u"1040 бита", Verdict::Right},
                          {&bits, u"1040 байт", Verdict::Wrong}, {&bits, u"1040 бит бит", Verdict::Wrong}})
        EXPECT_EQ(Check(*c.task, c.typed), c.verdict) << std::u16string(c.typed).size();
}

TEST(Practice, LookAlikes) {
    // Some of these come in threes, such as О, O and 0, so a look-alike can be a digit as well as
    // a letter of the other alphabet.
    for (const char16_t ch : {u'А', u'A', u'Н', u'H', u'О', u'O', u'0', u'З', u'3', u'l', u'I', u'1'})
        EXPECT_TRUE(HasLookAlike(ch)) << int(ch);
    for (const char16_t ch : {u'Ж', u'Б', u'z', u'7', u'я'}) EXPECT_FALSE(HasLookAlike(ch)) << int(ch);
    EXPECT_EQ(AlphabetOf(u'Н'), Alphabet::Russian);
    // The letter ё lies outside the unbroken run from А to я in Unicode, so a plain range test
    // would miss it.
    EXPECT_EQ(AlphabetOf(u'ё'), Alphabet::Russian);
    EXPECT_EQ(AlphabetOf(u'H'), Alphabet::Latin);
    EXPECT_EQ(AlphabetOf(u'0'), Alphabet::Digit);
    EXPECT_EQ(AlphabetOf(u'№'), Alphabet::Other);
    // A character is not its own look-alike: typing the same one is the right answer, not a near
    // miss.
    EXPECT_FALSE(LookAlike(u'А', u'А'));
}

// No variant holds the same task twice: every variant from 1 to 999 of
// thirty tasks, of each kind alone (where repeats are likeliest), of each
// topic, and of all kinds.
TEST(Practice, NoTaskTwiceInAVariant) {
    std::vector<std::vector<std::string>> sets;
    // The keys are views of the group names in the table of kinds, which must outlive this map.
    std::map<std::string_view, std::vector<std::string>> topics;
    for (const TaskKind& kind : Kinds()) {
        sets.push_back({std::string(kind.id)});
        topics[kind.group].emplace_back(kind.id);
    }
    for (const auto& [topic, kinds] : topics) sets.push_back(kinds);
    sets.push_back(AllKinds());
    for (const std::vector<std::string>& set : sets) {
        // Each variant of thirty tasks has 435 pairs, so one set costs over 400000 comparisons. A
        // new kind adds at least one more set.
        for (int variant = 1; variant <= 999; ++variant) {
            const std::vector<Task> tasks = MakeVariant(variant, set, 30, Windows1251());
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    Task other = tasks[j];
                    // The numbers are made equal first; otherwise the difference in number alone
                    // could hide two tasks that ask the same thing.
                    other.number = tasks[i].number;
                    ASSERT_NE(other, tasks[i]) << set.front() << " variant " << variant << " tasks " << j + 1 << ", "
                                               << i + 1;
                }
            }
        }
    }
    // The fixture: tasks 7 and 8 of variant 9 on codes alone would both ask
    // about «ж»; the variant draws task 8 again, and keeps task 7.
    const std::string codes[] = {std::string(kCharacterCodes)};
    // MakeTask knows nothing of the other tasks in a variant, so made this way the two do repeat
    // each other.
    Task seventh = MakeTask(9, 7, kCharacterCodes, Windows1251());
    Task eighth = MakeTask(9, 8, kCharacterCodes, Windows1251());
    eighth.number = 7;
    EXPECT_EQ(seventh, eighth);
    EXPECT_EQ(CharacterOf(seventh), u'ж');
    const std::vector<Task> nine = MakeVariant(9, codes, 30, Windows1251());
    // Index 6 is task 7. The earlier of two equal tasks stays as MakeTask gives it, and only the
    // later one changes.
    EXPECT_EQ(nine[6], seventh);
    EXPECT_NE(CharacterOf(nine[7]), u'ж');
    // Re-drawn tasks are made again the same.
    EXPECT_EQ(MakeVariant(9, codes, 30, Windows1251()), MakeVariant(9, codes, 30, Windows1251()));
}

// The answer field's keys: digits of the base, the comma of a fraction,
// characters of the code table.
TEST(Practice, KeysOfTheAnswer) {
    Task binary = Blank(Kind::ToBase);
    binary.target = 2;
    EXPECT_TRUE(MayType(binary, u'0'));
    EXPECT_TRUE(MayType(binary, u'1'));
    // The keys are stricter than the check: Check overlooks spaces around a number, while the
    // field of a whole number takes no space at all.
    for (const char16_t ch : {u'2', u',', u'a', u' ', u'-'}) EXPECT_FALSE(MayType(binary, ch)) << char(ch);

    Task hex = binary;
    hex.target = 16;
    for (const char16_t ch : {u'9', u'a', u'F', u'f'}) EXPECT_TRUE(MayType(hex, ch)) << char(ch);
    // Б and Ж resemble none of the letters A to F, so unlike the Russian letters accepted next
    // they are refused.
    for (const char16_t ch : {u'g', u'G', u',', u'Б', u'Ж'}) EXPECT_FALSE(MayType(hex, ch));
    // The Russian layout's look-alikes of the hex letters.
    for (const char16_t ch : {u'А', u'В', u'С', u'Е', u'с'}) EXPECT_TRUE(MayType(hex, ch));
    // The Russian С stands for the digit 12, which base 2 does not have, so the base limits
    // look-alikes as it limits plain digits.
    EXPECT_FALSE(MayType(binary, u'С'));

    Task fraction = Blank(Kind::Fraction);
    // In base 5 the highest digit is 4. Both marks are allowed because Check takes a point as a
    // comma.
    fraction.target = 5;
    for (const char16_t ch : {u'4', u',', u'.'}) EXPECT_TRUE(MayType(fraction, ch)) << char(ch);
    EXPECT_FALSE(MayType(fraction, u'5'));

    Task character = Blank(Kind::CharacterOfCode);
    // A space is a character of the code table and so may be an answer itself. Characters that
    // Windows-1251 lacks, such as Ω, are refused, and so is the null character.
    for (const char16_t ch : {u'Ж', u'ё', u'z', u'№', u' '}) EXPECT_TRUE(MayType(character, ch));
    for (const char16_t ch : {u'\u0000', u'\u03A9', u'\u4E2D'}) EXPECT_FALSE(MayType(character, ch));
}

TEST(Practice, LetterDigits) {
    // Each number in parentheses turns into one letter: 15 into F, 12 into C, 10 into A. Digits
    // outside parentheses and the comma stay where they are.
    EXPECT_EQ(WithLetterDigits("(15)(12),(10)"), "FC,A");
    EXPECT_EQ(WithLetterDigits("1010,01"), "1010,01");
    EXPECT_EQ(WithLetterDigits("0,(12)0"), "0,C0");
}

// The table of kinds: every id once, every row able to make its task, and
// an id no row has refused with its own error.
TEST(Practice, TableOfKinds) {
    std::set<std::string_view> ids;
    for (const TaskKind& kind : Kinds()) {
        // The second part of what insert returns is false when the id is already there, which is
        // how a doubled row shows.
        EXPECT_TRUE(ids.insert(kind.id).second) << kind.id;
        EXPECT_FALSE(kind.group.empty()) << kind.id;
        // Stops here on a missing function, before MakeTask below needs the row to make a task.
        ASSERT_NE(kind.make, nullptr) << kind.id;
        // Compares addresses, not contents: FindKind must point into the very table that Kinds
        // gives, so neither may work on a copy.
        EXPECT_EQ(FindKind(kind.id), &kind);
        EXPECT_EQ(MakeTask(1, 1, kind.id, Windows1251()).kind, kind.id);
    }
    EXPECT_EQ(FindKind("no-such-kind"), nullptr);
    // Looking an unknown id up gives null, which a caller can test; making a task of it has
    // nothing to return and throws.
    EXPECT_THROW(MakeTask(1, 1, "no-such-kind", Windows1251()), UnknownKindError);
}
