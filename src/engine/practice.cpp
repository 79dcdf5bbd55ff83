// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice.h"

#include "engine/cp1251.h"
#include "engine/integer.h"
#include "engine/positional.h"

#include <algorithm>
#include <optional>
#include <utility>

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
        const int value = DigitValue(UpperAscii(AsDigitCharacter(ch, task.target)));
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

// A character answer out of the quotes it may be typed or pasted in.
std::u16string_view Unquoted(std::u16string_view text) {
    static constexpr std::pair<char16_t, char16_t> kQuotes[] = {
        {u'«', u'»'}, {u'"', u'"'}, {u'\u201C', u'\u201D'}, {u'\u201E', u'\u201C'}, {u'\'', u'\''}, {u'\u2018', u'\u2019'}};
    if (text.size() < 3) return text;
    for (const auto& [open, close] : kQuotes) {
        if (text.front() == open && text.back() == close) return Trimmed(text.substr(1, text.size() - 2));
    }
    return text;
}

bool IsSubscriptDigit(char16_t ch) { return ch >= u'\u2080' && ch <= u'\u2089'; }

// A number without the base written after it, when that base is `base`;
// no value when another base is written there.
std::optional<std::u16string> WithoutBase(std::u16string_view text, int base) {
    const std::u16string written = Wide(IntToStr(base));
    // Subscript digits: 1BB₁₆.
    std::size_t end = text.size();
    while (end > 0 && IsSubscriptDigit(text[end - 1])) --end;
    if (end < text.size()) {
        std::u16string digits;
        for (std::size_t i = end; i < text.size(); ++i) digits += static_cast<char16_t>(u'0' + text[i] - u'\u2080');
        if (digits != written) return std::nullopt;
        return std::u16string(Trimmed(text.substr(0, end)));
    }
    // (16), [16], _16, _{16}: a base never a digit of itself, so "(16)"
    // after a hex number is its base and "(12)" a digit.
    for (const std::u16string& suffix : {u"(" + written + u")", u"[" + written + u"]", u"_{" + written + u"}",
                                         u"_" + written}) {
        if (text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
            return std::u16string(Trimmed(text.substr(0, text.size() - suffix.size())));
    }
    if (!text.empty() && (text.back() == u']' || text.back() == u'}')) return std::nullopt;
    return std::u16string(text);
}

// The typed number as its digits: look-alike Cyrillic letters as the Latin.
std::u16string AsDigits(std::u16string_view text, int base) {
    std::u16string out(text);
    for (char16_t& ch : out) ch = AsDigitCharacter(ch, base);
    return out;
}

// A fraction's digits, "integer,fraction" without zeros after the last
// fractional digit; a whole number reads as one with no fractional digits.
std::optional<std::string> ReadTruncation(std::u16string_view text, int base) {
    if (text.find_first_of(u",.") == std::u16string_view::npos) {
        const std::optional<std::string> whole = ReadWhole(text, base);
        if (!whole) return std::nullopt;
        return *whole + ",";
    }
    return ReadFraction(text, base);
}

// Groups of characters that look alike in the program's fonts.
constexpr std::u16string_view kLookAlikes[] = {
    u"АA", u"аa", u"ВB", u"ЕE", u"еe", u"КK", u"кk", u"МM", u"НH", u"ОO0", u"оo", u"РP", u"рp", u"СC", u"сc",
    u"ТT", u"ХX", u"хx", u"уy", u"З3", u"lI1"};

} // namespace

Verdict CheckByForm(const Task& task, std::u16string_view answer) {
    bool right = false;
    switch (task.form) {
    case AnswerForm::Character: {
        const std::u16string_view character = Unquoted(answer);
        if (character == task.answer) return Verdict::Right;
        if (character.size() == 1 && task.answer.size() == 1 && LookAlike(character[0], task.answer[0]))
            return Verdict::LookAlike;
        return Verdict::Wrong;
    }
    case AnswerForm::Digits: {
        const std::optional<std::u16string> number = WithoutBase(answer, task.target);
        if (!number) return Verdict::Wrong;
        const std::optional<std::string> given = ReadWhole(AsDigits(*number, task.target), task.target);
        right = given && given == ReadWhole(task.answer, task.target);
        break;
    }
    case AnswerForm::Fraction: {
        const std::optional<std::u16string> number = WithoutBase(answer, task.target);
        if (!number) return Verdict::Wrong;
        const std::optional<std::string> given = ReadTruncation(AsDigits(*number, task.target), task.target);
        right = given && given == ReadTruncation(task.answer, task.target);
        break;
    }
    }
    return right ? Verdict::Right : Verdict::Wrong;
}

Alphabet AlphabetOf(char16_t ch) {
    if (ch >= u'0' && ch <= u'9') return Alphabet::Digit;
    if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z')) return Alphabet::Latin;
    if ((ch >= 0x0410 && ch <= 0x044F) || ch == 0x0401 || ch == 0x0451) return Alphabet::Russian;
    return Alphabet::Other;
}

bool LookAlike(char16_t a, char16_t b) {
    if (a == b) return false;
    for (const std::u16string_view group : kLookAlikes) {
        if (group.find(a) != std::u16string_view::npos && group.find(b) != std::u16string_view::npos) return true;
    }
    return false;
}

bool HasLookAlike(char16_t ch) {
    for (const std::u16string_view group : kLookAlikes) {
        if (group.size() > 1 && group.find(ch) != std::u16string_view::npos) return true;
    }
    return false;
}

char16_t AsDigitCharacter(char16_t ch, int base) {
    if (base <= 10) return ch;
    switch (ch) {
    case u'А': case u'а': return u'A';
    case u'В': case u'в': return u'B';
    case u'С': case u'с': return u'C';
    case u'Е': case u'е': return u'E';
    default: return ch;
    }
}

namespace {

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

namespace {

// Draw `draw` of a task: 0 is MakeTask's; the later ones, for a task that
// repeats an earlier one, step the seed's highest byte.
Task Drawn(int variant, int number, const TaskKind& kind, const CharacterSet& table, int draw) {
    SplitMix64 random((0x5A454C4100000000u ^ (static_cast<std::uint64_t>(draw) << 56)) ^
                      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(variant)) << 24) ^
                      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(number)) << 8) ^ KindSalt(kind));
    Task task;
    task.kind = std::string(kind.id);
    task.number = number;
    kind.make(task, random, table);
    return task;
}

// Whether two tasks ask the same: all but their number.
bool SameQuestion(const Task& a, const Task& b) {
    Task other = b;
    other.number = a.number;
    return a == other;
}

} // namespace

Task MakeTask(int variant, int number, std::string_view id, const CharacterSet& table) {
    const TaskKind* kind = FindKind(id);
    if (!kind) throw UnknownKindError(std::string(id));
    return Drawn(variant, number, *kind, table, 0);
}

std::vector<std::string> KindsOfVariant(std::span<const std::string> kinds, int count) {
    std::vector<std::string> chosen;
    for (const TaskKind& kind : Kinds()) {
        if (std::find(kinds.begin(), kinds.end(), kind.id) != kinds.end()) chosen.emplace_back(kind.id);
    }
    std::vector<std::string> each;
    if (chosen.empty()) return each;
    for (int number = 1; number <= count; ++number) each.push_back(chosen[static_cast<std::size_t>(number - 1) % chosen.size()]);
    return each;
}

std::vector<Task> MakeTasks(int variant, std::span<const std::string> kindOfEachTask, const CharacterSet& table) {
    constexpr int kDraws = 64;
    std::vector<Task> tasks;
    for (std::size_t i = 0; i < kindOfEachTask.size(); ++i) {
        const TaskKind* kind = FindKind(kindOfEachTask[i]);
        if (!kind) throw UnknownKindError(kindOfEachTask[i]);
        const int number = static_cast<int>(i) + 1;
        Task task = Drawn(variant, number, *kind, table, 0);
        for (int draw = 1; draw < kDraws; ++draw) {
            if (std::none_of(tasks.begin(), tasks.end(), [&](const Task& t) { return SameQuestion(t, task); })) break;
            task = Drawn(variant, number, *kind, table, draw);
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}

std::vector<Task> MakeVariant(int variant, std::span<const std::string> kinds, int count, const CharacterSet& table) {
    return MakeTasks(variant, KindsOfVariant(kinds, count), table);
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
