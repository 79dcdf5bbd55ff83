// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice.h"

#include "engine/arithmetic.h"
#include "engine/base_n.h"
#include "engine/cp1251.h"
#include "engine/integer.h"
#include "engine/positional.h"

#include <algorithm>
#include <optional>

namespace engine::practice {

std::uint64_t SplitMix64::Next() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

int SplitMix64::Between(int low, int high) {
    // The ranges asked for are tiny beside 2^64: the remainder's bias is far
    // below anything a class could notice, and it is the same everywhere.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % range));
}

namespace {

char16_t Windows1251ToUnicode(unsigned char code) { return cp1251::ToUnicode(code); }

std::u16string Wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

int IndexOfTopic(Topic topic) {
    return static_cast<int>(std::find(std::begin(kTopics), std::end(kTopics), topic) - std::begin(kTopics));
}

// A number of `digits` digits in `base`, its first digit not 0.
std::string RandomDigits(SplitMix64& random, int base, int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) text += DigitCharacter(random.Between(i == 0 ? 1 : 0, base - 1));
    return text;
}

std::string Binary(int value) { return DecimalToBase("2", IntToStr(value)); }

// Digits as a pupil writes them: no zeros in front of the highest one.
std::string WithoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

void ToDecimalTask(Task& task, SplitMix64& random) {
    const int baseIndex = random.Between(0, 2);
    task.kind = Kind::ToDecimal;
    task.base = BaseOfIndex(baseIndex);
    const int digits[] = {random.Between(4, 6), random.Between(2, 4), random.Between(2, 3)};
    task.given = RandomDigits(random, task.base, digits[baseIndex]);
    // The expansion is of six places; the missing high ones are zeros.
    const std::string six = std::string(kExpansionSlots - task.given.size(), '0') + task.given;
    task.answer = Wide(PositionalToDecimal(six, baseIndex));
}

void FromDecimalTask(Task& task, SplitMix64& random) {
    task.kind = Kind::ToBase;
    const int choice = random.Between(0, 3);
    task.target = choice < 2 ? 2 : choice == 2 ? 8 : 16;
    const int value = task.target == 2 ? random.Between(10, 255)
                      : task.target == 8 ? random.Between(64, 2047)
                                         : random.Between(256, 4095);
    task.given = IntToStr(value);
    task.answer = Wide(WithLetterDigits(DecimalToBase(IntToStr(task.target), task.given)));
}

void FractionTask(Task& task, SplitMix64& random) {
    task.kind = Kind::Fraction;
    task.target = random.Between(2, 15);
    if (task.target >= 10) ++task.target; // any base but ten
    task.places = random.Between(1, task.target == 2 ? 3 : 2);
    const int whole = random.Between(0, task.target == 2 ? 63 : 99);
    std::string fraction;
    for (int i = 0; i < task.places; ++i) fraction += DigitCharacter(random.Between(i + 1 == task.places ? 1 : 0, 9));
    task.given = IntToStr(whole) + "," + fraction;
    task.answer = Wide(WithLetterDigits(DecimalToBase(IntToStr(task.target), task.given)));
}

void ArithmeticTask(Task& task, SplitMix64& random) {
    const bool adding = random.Coin();
    int first = random.Between(8, 63);
    int second = random.Between(3, 63);
    if (!adding && first < second) std::swap(first, second);
    if (!adding && first == second) second = first / 2;
    task.kind = adding ? Kind::Addition : Kind::Subtraction;
    task.base = task.target = 2;
    task.given = Binary(first);
    task.second = Binary(second);

    ArithmeticGrid grid;
    grid.operands = {task.given, task.second};
    if (adding) AddBinary(grid);
    else SubtractBinary(grid);
    task.answer = Wide(WithoutLeadingZeros(grid.resultText));
}

// A letter of the Cyrillic half of the table, or a Latin letter or a digit.
int RandomCode(SplitMix64& random) {
    if (random.Between(0, 9) < 7) return random.Between(192, 255);
    const int pick = random.Between(0, 61);
    if (pick < 10) return '0' + pick;
    if (pick < 36) return 'A' + pick - 10;
    return 'a' + pick - 36;
}

void CodeTask(Task& task, SplitMix64& random, const CodeTable& table) {
    task.kind = random.Coin() ? Kind::CodeOfCharacter : Kind::CharacterOfCode;
    task.table = table;
    task.code = RandomCode(random);
    task.character = table.toUnicode(static_cast<unsigned char>(task.code));
    task.given = IntToStr(task.code);
    task.answer = task.kind == Kind::CodeOfCharacter ? Wide(task.given) : std::u16string(1, task.character);
}

void VolumeTask(Task& task, SplitMix64& random, const CodeTable& table) {
    task.kind = Kind::Volume;
    task.table = table;
    task.bitsPerCharacter = random.Coin() ? 8 : 16;
    task.unit = random.Coin() ? Unit::Bits : Unit::Bytes;
    task.characters = random.Between(12, 128);
    const int bits = task.characters * task.bitsPerCharacter;
    task.answer = Wide(IntToStr(task.unit == Unit::Bits ? bits : bits / 8));
}

bool IsSpace(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == 0x00A0; }

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

char UpperAscii(char16_t ch) {
    if (ch >= u'a' && ch <= u'z') return static_cast<char>(ch - u'a' + 'A');
    return ch < 0x80 ? static_cast<char>(ch) : 0;
}

// The digits of `text` in `base`, each as its one character: letters upper
// case, a digit written "(12)" as "C". No value when the text is empty or
// holds anything else.
std::optional<std::string> ReadDigits(std::u16string_view text, int base) {
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int value = -1;
        if (text[i] == u'(') {
            const std::size_t close = text.find(u')', i);
            if (close == std::u16string_view::npos || close == i + 1 || close - i > 4) return std::nullopt;
            value = 0;
            for (std::size_t k = i + 1; k < close; ++k) {
                if (text[k] < u'0' || text[k] > u'9') return std::nullopt;
                value = value * 10 + (text[k] - u'0');
            }
            i = close;
        } else {
            value = DigitValue(UpperAscii(text[i]));
        }
        if (value < 0 || value >= base) return std::nullopt;
        digits += DigitCharacter(value);
    }
    if (digits.empty()) return std::nullopt;
    return digits;
}

// A whole number in `base` without its leading zeros.
std::optional<std::string> ReadWhole(std::u16string_view text, int base) {
    std::optional<std::string> digits = ReadDigits(text, base);
    if (digits) *digits = WithoutLeadingZeros(*digits);
    return digits;
}

// A fraction in `base`, "integer,fraction", without leading zeros in front
// or zeros at the end.
std::optional<std::string> ReadFraction(std::u16string_view text, int base) {
    const std::size_t comma = text.find_first_of(u",.");
    if (comma == std::u16string_view::npos) return std::nullopt;
    const std::optional<std::string> whole = ReadWhole(text.substr(0, comma), base);
    std::optional<std::string> fraction = ReadDigits(text.substr(comma + 1), base);
    if (!whole || !fraction) return std::nullopt;
    fraction->erase(fraction->find_last_not_of('0') + 1);
    return *whole + "," + *fraction;
}

} // namespace

CodeTable Windows1251() { return {"Windows-1251", &Windows1251ToUnicode}; }

Task MakeTask(int variant, int number, Topic topic, const CodeTable& table) {
    SplitMix64 random(0x5A454C4100000000u ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(variant)) << 24) ^
                      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(number)) << 8) ^
                      static_cast<std::uint64_t>(IndexOfTopic(topic)));
    Task task;
    task.number = number;
    switch (topic) {
    case Topic::ToDecimal: ToDecimalTask(task, random); break;
    case Topic::FromDecimal: FromDecimalTask(task, random); break;
    case Topic::Fraction: FractionTask(task, random); break;
    case Topic::Arithmetic: ArithmeticTask(task, random); break;
    case Topic::Codes: CodeTask(task, random, table); break;
    case Topic::Volume: VolumeTask(task, random, table); break;
    }
    return task;
}

std::vector<Task> MakeVariant(int variant, std::span<const Topic> topics, int count, const CodeTable& table) {
    std::vector<Topic> chosen;
    for (const Topic topic : kTopics) {
        if (std::find(topics.begin(), topics.end(), topic) != topics.end()) chosen.push_back(topic);
    }
    std::vector<Task> tasks;
    if (chosen.empty()) return tasks;
    for (int number = 1; number <= count; ++number) {
        tasks.push_back(MakeTask(variant, number, chosen[static_cast<std::size_t>(number - 1) % chosen.size()], table));
    }
    return tasks;
}

AnswerForm FormOfAnswer(const Task& task) {
    switch (task.kind) {
    case Kind::Fraction: return AnswerForm::Fraction;
    case Kind::CharacterOfCode: return AnswerForm::Character;
    default: return AnswerForm::Digits;
    }
}

bool MayType(const Task& task, char16_t ch) {
    switch (FormOfAnswer(task)) {
    case AnswerForm::Fraction:
        if (ch == u',' || ch == u'.') return true;
        [[fallthrough]];
    case AnswerForm::Digits: {
        const int value = DigitValue(UpperAscii(ch));
        return value >= 0 && value < task.target;
    }
    case AnswerForm::Character:
        if (ch == 0 || !task.table.toUnicode) return false;
        for (int code = 1; code < 256; ++code) {
            if (task.table.toUnicode(static_cast<unsigned char>(code)) == ch) return true;
        }
        return false;
    }
    return false;
}

Verdict Check(const Task& task, std::u16string_view typed) {
    const std::u16string_view answer = Trimmed(typed);
    if (answer.empty()) return Verdict::Empty;
    bool right = false;
    switch (FormOfAnswer(task)) {
    case AnswerForm::Character: right = answer == task.answer; break;
    case AnswerForm::Digits: {
        const std::optional<std::string> given = ReadWhole(answer, task.target);
        right = given && given == ReadWhole(task.answer, task.target);
        break;
    }
    case AnswerForm::Fraction: {
        const std::optional<std::string> given = ReadFraction(answer, task.target);
        right = given && given == ReadFraction(task.answer, task.target);
        break;
    }
    }
    return right ? Verdict::Right : Verdict::Wrong;
}

std::string WithLetterDigits(std::string_view digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] != '(') {
            out += digits[i];
            continue;
        }
        const std::size_t close = digits.find(')', i);
        out += DigitCharacter(StrToInt(digits.substr(i + 1, close - i - 1)));
        i = close;
    }
    return out;
}

} // namespace engine::practice
