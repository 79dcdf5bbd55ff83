// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice.h"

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

// What sets a kind's numbers apart from another's of the same variant and
// task: the first kinds' place in the first list, otherwise a 64-bit FNV-1a
// hash of the id, which no edit elsewhere in the table can change.
std::uint64_t KindSalt(const TaskKind& kind) {
    if (kind.seedIndex >= 0) return static_cast<std::uint64_t>(kind.seedIndex);
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char ch : kind.id) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001B3u;
    }
    return hash;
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

bool MayTypeByForm(const Task& task, char16_t ch) {
    switch (task.form) {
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

Verdict CheckByForm(const Task& task, std::u16string_view answer) {
    bool right = false;
    switch (task.form) {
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

} // namespace

CharacterSet Windows1251() { return {"Windows-1251", &Windows1251ToUnicode}; }

const TaskKind* FindKind(std::string_view id) {
    for (const TaskKind& kind : Kinds()) {
        if (kind.id == id) return &kind;
    }
    return nullptr;
}

std::vector<std::string> AllKinds() {
    std::vector<std::string> ids;
    for (const TaskKind& kind : Kinds()) ids.emplace_back(kind.id);
    return ids;
}

Task MakeTask(int variant, int number, std::string_view id, const CharacterSet& table) {
    const TaskKind* kind = FindKind(id);
    if (!kind) throw UnknownKindError(std::string(id));
    SplitMix64 random(0x5A454C4100000000u ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(variant)) << 24) ^
                      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(number)) << 8) ^ KindSalt(*kind));
    Task task;
    task.kind = std::string(kind->id);
    task.number = number;
    kind->make(task, random, table);
    return task;
}

std::vector<Task> MakeVariant(int variant, std::span<const std::string> kinds, int count, const CharacterSet& table) {
    std::vector<std::string_view> chosen;
    for (const TaskKind& kind : Kinds()) {
        if (std::find(kinds.begin(), kinds.end(), kind.id) != kinds.end()) chosen.push_back(kind.id);
    }
    std::vector<Task> tasks;
    if (chosen.empty()) return tasks;
    for (int number = 1; number <= count; ++number) {
        tasks.push_back(MakeTask(variant, number, chosen[static_cast<std::size_t>(number - 1) % chosen.size()], table));
    }
    return tasks;
}

bool MayType(const Task& task, char16_t ch) {
    const TaskKind* kind = FindKind(task.kind);
    if (kind && kind->mayType) return kind->mayType(task, ch);
    return MayTypeByForm(task, ch);
}

Verdict Check(const Task& task, std::u16string_view typed) {
    const std::u16string_view answer = Trimmed(typed);
    if (answer.empty()) return Verdict::Empty;
    const TaskKind* kind = FindKind(task.kind);
    if (kind && kind->check) return kind->check(task, answer);
    return CheckByForm(task, answer);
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

std::string RandomDigits(SplitMix64& random, int base, int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) text += DigitCharacter(random.Between(i == 0 ? 1 : 0, base - 1));
    return text;
}

std::u16string Wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

} // namespace engine::practice
