// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice_measure.h"

#include "engine/integer.h"

#include <string>

namespace engine::practice {

namespace {

void Answer(Task& task, std::uint64_t value) { task.answer = Wide(std::to_string(value)); }

void MakeAlphabetBits(Task& task, SplitMix64& random, const CharacterSet&) {
    const int power = random.Between(3, 300);
    task.values = {power};
    Answer(task, static_cast<std::uint64_t>(BitsForAlphabet(static_cast<std::uint64_t>(power))));
}

void MakeMessageVolume(Task& task, SplitMix64& random, const CharacterSet&) {
    const int power = random.Between(5, 200);
    const int symbols = random.Between(10, 400);
    task.values = {power, symbols};
    Answer(task, MessageBits(static_cast<std::uint64_t>(symbols), BitsForAlphabet(static_cast<std::uint64_t>(power))));
}

void MakeAlphabetFromVolume(Task& task, SplitMix64& random, const CharacterSet&) {
    const int bits = random.Between(2, 8);
    const int symbols = random.Between(2, 40) * 8;
    task.values = {0, symbols, symbols * bits};
    Answer(task, AlphabetForBits(BitsPerSymbolWithin(static_cast<std::uint64_t>(symbols * bits),
                                                     static_cast<std::uint64_t>(symbols))));
}

void MakeUnits(Task& task, SplitMix64& random, const CharacterSet&) {
    // From a unit to one or two below it, so the answer is whole.
    const int from = random.Between(1, 4);
    const int to = std::max(0, from - random.Between(1, 2));
    const int amount = random.Between(1, 16) * (random.Coin() ? 1 : 3);
    task.values = {amount, from, to};
    task.answer = Wide(ConvertAmount(engine::AmountOf(static_cast<std::uint64_t>(amount)),
                                     kInfoUnits.at(static_cast<std::size_t>(from)),
                                     kInfoUnits.at(static_cast<std::size_t>(to)))
                           .whole);
}

void MakeWordCount(Task& task, SplitMix64& random, const CharacterSet&) {
    const int power = random.Between(2, 6);
    const int length = random.Between(2, 5);
    task.values = {power, length};
    Answer(task, WordCount(static_cast<std::uint64_t>(power), static_cast<std::uint64_t>(length)));
}

void MakeIdentifiers(Task& task, SplitMix64& random, const CharacterSet&) {
    const int count = random.Between(2, 60) * 5;
    const int length = random.Between(5, 20);
    const int power = random.Between(5, 60);
    task.values = {count, length, power};
    Answer(task, IdentifiersVolume(static_cast<std::uint64_t>(count), static_cast<std::uint64_t>(length),
                                   static_cast<std::uint64_t>(power))
                     .bytesAll);
}

// A prefix-free code of four to six letters that leaves room: words of up
// to four bits drawn at random, each kept when it clashes with none before.
void MakeCompletion(Task& task, SplitMix64& random, const CharacterSet&) {
    for (;;) {
        PrefixCode code;
        const int letters = random.Between(4, 6);
        for (int attempt = 0; attempt < 40 && static_cast<int>(code.size()) < letters; ++attempt) {
            const int length = random.Between(2, 4);
            std::string word;
            for (int b = 0; b < length; ++b) word.push_back(random.Coin() ? '1' : '0');
            bool clash = false;
            for (const CodeEntry& e : code)
                clash = clash || e.word.compare(0, word.size(), word) == 0 || word.compare(0, e.word.size(), e.word) == 0;
            if (!clash) code.push_back({static_cast<char32_t>(U'А' + code.size()), word});
        }
        if (static_cast<int>(code.size()) < 3 || FreeBranches(code).empty()) continue;
        const int missing = random.Between(1, 2);
        std::string text;
        for (const CodeEntry& e : code) {
            if (!text.empty()) text += ", ";
            const char32_t ch = e.symbol; // А..Е: two bytes of UTF-8 each
            text += static_cast<char>(0xC0 | ((ch >> 6) & 0x1F));
            text += static_cast<char>(0x80 | (ch & 0x3F));
            text += " " + e.word;
        }
        task.texts = {text};
        task.values = {missing};
        Answer(task, CompletionLength(code, static_cast<std::size_t>(missing)));
        return;
    }
}

const TaskKind kRows[] = {
    {.id = kAlphabetBits, .group = "measure", .make = MakeAlphabetBits},
    {.id = kMessageVolume, .group = "measure", .make = MakeMessageVolume},
    {.id = kAlphabetFromVolume, .group = "measure", .make = MakeAlphabetFromVolume},
    {.id = kUnits, .group = "measure", .make = MakeUnits},
    {.id = kWordCount, .group = "measure", .make = MakeWordCount},
    {.id = kIdentifiers, .group = "measure", .make = MakeIdentifiers},
    {.id = kCompletion, .group = "codes", .make = MakeCompletion},
};

} // namespace

std::span<const TaskKind> MeasureKinds() { return kRows; }

} // namespace engine::practice
