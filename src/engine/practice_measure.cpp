// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice_measure.h"

#include "engine/integer.h"

#include <string>
#include <vector>

namespace engine::practice {

namespace {

void Answer(Task& task, std::uint64_t value) { task.answer = Wide(std::to_string(value)); }

// A word of 0s and 1s is right only as it is: 010 is not 10.
Verdict CheckBits(const Task& task, std::u16string_view typed) {
    return typed == task.answer ? Verdict::Right : Verdict::Wrong;
}
bool MayTypeBit(const Task&, char16_t ch) { return ch == u'0' || ch == u'1'; }
// The range А to я covers both cases, but Ё and ё lie outside it in Unicode and need naming.
bool MayTypeLetter(const Task&, char16_t ch) {
    return (ch >= u'А' && ch <= u'я') || ch == u'Ё' || ch == u'ё' || ch == u'-';
}

// Lower case stands a fixed distance after upper case, so one subtraction raises a letter. Other
// characters, the hyphen among them, pass unchanged.
char16_t Folded(char16_t c) {
    if (c >= u'а' && c <= u'я') c = static_cast<char16_t>(c - (u'а' - u'А'));
    if (c == u'ё' || c == u'Ё') c = u'Е';
    return c;
}

void MakeAlphabetBits(Task& task, SplitMix64& random, const CharacterSet&) {
    const int power = random.Between(3, 300);
    task.values = {power};
    Answer(task, static_cast<std::uint64_t>(BitsForAlphabet(static_cast<std::uint64_t>(power))));
}

// `values` holds the alphabet first and the symbols second, as PowerOf and SymbolsOf read them,
// while MessageBits takes the symbols first.
void MakeMessageVolume(Task& task, SplitMix64& random, const CharacterSet&) {
    const int power = random.Between(5, 200);
    const int symbols = random.Between(10, 400);
    task.values = {power, symbols};
    Answer(task, MessageBits(static_cast<std::uint64_t>(symbols), BitsForAlphabet(static_cast<std::uint64_t>(power))));
}

void MakeAlphabetFromVolume(Task& task, SplitMix64& random, const CharacterSet&) {
    const int bits = random.Between(2, 8);
    // A multiple of 8 symbols keeps the volume in whole bytes at any weight of a symbol.
    const int symbols = random.Between(2, 40) * 8;
    // The 0 fills the place of the alphabet, which is what the task asks for, so that SymbolsOf
    // and VolumeBitsOf keep their positions. 24 symbols of 5 bits give {0, 24, 120}; 120 / 24 is 5
    // bits again, and the answer is 32.
    task.values = {0, symbols, symbols * bits};
    Answer(task, AlphabetForBits(BitsPerSymbolWithin(static_cast<std::uint64_t>(symbols * bits),
                                                     static_cast<std::uint64_t>(symbols))));
}

void MakeUnits(Task& task, SplitMix64& random, const CharacterSet&) {
    // From a unit to one or two below it, so the answer is whole.
    const int from = random.Between(1, 4);
    // From unit 1 a step of two would give -1, so the index is held at 0.
    const int to = std::max(0, from - random.Between(1, 2));
    const int amount = random.Between(1, 16) * (random.Coin() ? 1 : 3);
    task.values = {amount, from, to};
    // The `engine::` is needed: the AmountOf of this namespace, which takes a Task, would
    // otherwise hide the one that takes a number.
    task.answer = Wide(ConvertAmount(engine::AmountOf(static_cast<std::uint64_t>(amount)),
                                     kInfoUnits.at(static_cast<std::size_t>(from)),
                                     kInfoUnits.at(static_cast<std::size_t>(to)))
                           .whole);
}

void MakeWordCount(Task& task, SplitMix64& random, const CharacterSet&) {
    const int power = random.Between(2, 16);
    // Six letters a word only for alphabets of up to 6 symbols keeps the answers small: 6^6 is
    // 46656 and the largest, 16^4, is 65536.
    const int length = random.Between(2, power <= 6 ? 6 : 4);
    task.values = {power, length};
    Answer(task, WordCount(static_cast<std::uint64_t>(power), static_cast<std::uint64_t>(length)));
}

void MakeIdentifiers(Task& task, SplitMix64& random, const CharacterSet&) {
    const int count = random.Between(2, 60) * 5;
    const int length = random.Between(5, 20);
    const int power = random.Between(5, 60);
    // This order, count, length, alphabet, is the one IdentifierCountOf, IdentifierLengthOf and
    // IdentifierPowerOf read.
    task.values = {count, length, power};
    Answer(task, IdentifiersVolume(static_cast<std::uint64_t>(count), static_cast<std::uint64_t>(length),
                                   static_cast<std::uint64_t>(power))
                     .bytesAll);
}

// Up to `letters` words of two to four bits for А, Б, ... drawn in at most
// `attempts` draws, each kept when it clashes with no word before it.
PrefixCode DrawPrefixCode(SplitMix64& random, int letters, int attempts) {
    // May return fewer words than asked for. Once 00, 01, 10 and 11 are in, for instance, every
    // further draw clashes, so the callers check the size.
    PrefixCode code;
    for (int attempt = 0; attempt < attempts && static_cast<int>(code.size()) < letters; ++attempt) {
        const int length = random.Between(2, 4);
        std::string word;
        for (int b = 0; b < length; ++b) word.push_back(random.Coin() ? '1' : '0');
        bool clash = false;
        // Two words clash when either begins the other, so both directions are tested: 01 clashes
        // with 011 whichever came first. Equal words clash as well.
        for (const CodeEntry& e : code)
            clash = clash || e.word.compare(0, word.size(), word) == 0 || word.compare(0, e.word.size(), e.word) == 0;
        // The letter follows from the number of words kept, so rejected draws leave no gaps in the
        // alphabet.
        if (!clash) code.push_back({static_cast<char32_t>(U'А' + code.size()), word});
    }
    return code;
}

// A prefix-free code of four to six letters that leaves room: words of up
// to four bits drawn at random, each kept when it clashes with none before.
void MakeCompletion(Task& task, SplitMix64& random, const CharacterSet&) {
    for (;;) {
        const int letters = random.Between(4, 6);
        const PrefixCode code = DrawPrefixCode(random, letters, 40);
        // Without a free branch no word could be added to the code. One is enough even for two new
        // letters, as it can be split: 11 gives 110 and 111, a total length of 6.
        if (static_cast<int>(code.size()) < 3 || FreeBranches(code).empty()) continue;
        const int missing = random.Between(1, 2);
        std::string text;
        for (const CodeEntry& e : code) {
            if (!text.empty()) text += ", ";
            const char32_t ch = e.symbol; // А..Е: two bytes of UTF-8 each
            // The first byte takes the upper five bits, the second the lower six. А is U+0410 and
            // becomes D0 90.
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

// UTF-8 of letters of the Basic Multilingual Plane.
std::string Utf8(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes carry 4, 6 and 6 bits: U+2014 becomes E2 80 94.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Writes the code as "А 00, Б 01", the same form MakeCompletion builds. CodeOfTask hands this text
// to ReadCode, so the separators must stay as ReadCode expects them.
std::string CodeLine(const PrefixCode& code) {
    std::string text;
    for (const CodeEntry& e : code) {
        if (!text.empty()) text += ", ";
        text += Utf8(std::u16string(1, static_cast<char16_t>(e.symbol))) + " " + e.word;
    }
    return text;
}

// A random prefix-free code of `letters` letters from А on, words of two to
// four bits, with a free branch left when `room` asks for one.
PrefixCode RandomPrefixCode(SplitMix64& random, int letters, bool room) {
    // Starts again from nothing after a failed draw, because a short code may already be full and
    // could never take another letter.
    for (;;) {
        const PrefixCode code = DrawPrefixCode(random, letters, 60);
        if (static_cast<int>(code.size()) == letters && (!room || !FreeBranches(code).empty())) return code;
    }
}

void MakeShortestWord(Task& task, SplitMix64& random, const CharacterSet&) {
    // Room is asked for because the answer is the word of one more letter; a full code would have
    // none to give.
    const PrefixCode code = RandomPrefixCode(random, random.Between(4, 6), true);
    task.texts = {CodeLine(code)};
    task.answer = Wide(CompleteCode(code, 1).front());
}

void MakeDecodeMessage(Task& task, SplitMix64& random, const CharacterSet&) {
    // A full code will do here, since no word is added. As no word begins another, the bits read
    // one way only and the answer needs no test.
    const PrefixCode code = RandomPrefixCode(random, random.Between(4, 6), false);
    std::u32string word;
    const int length = random.Between(4, 7);
    for (int k = 0; k < length; ++k) word.push_back(code[static_cast<std::size_t>(random.Between(0, static_cast<int>(code.size()) - 1))].symbol);
    // The code goes first and the bits second, the places CodeOfTask and BitsOfTask read.
    task.texts = {CodeLine(code), Encode(code, word)};
    // Narrows each letter to one UTF-16 unit, which is enough for the few letters from А on.
    task.answer.assign(word.begin(), word.end());
}

// A code that breaks the condition and four strings of its words, exactly
// one of them with a single reading.
void MakeUniqueString(Task& task, SplitMix64& random, const CharacterSet&) {
    // Draws a code and samples strings from it, and starts over with another code when the samples
    // do not yield one string of a single reading and three of several.
    for (;;) {
        PrefixCode code;
        const int letters = random.Between(3, 4);
        while (static_cast<int>(code.size()) < letters) {
            const int length = random.Between(1, 3);
            std::string word;
            for (int b = 0; b < length; ++b) word.push_back(random.Coin() ? '1' : '0');
            // Only equal words are refused here, unlike in DrawPrefixCode: one word beginning
            // another is just what this task needs.
            bool same = false;
            for (const CodeEntry& e : code) same = same || e.word == word;
            if (!same) code.push_back({static_cast<char32_t>(U'А' + code.size()), word});
        }
        // A code that keeps the condition reads every string one way, so it could never supply the
        // three ambiguous strings.
        if (!FindFanoBreak(code)) continue;
        std::vector<std::string> single;
        std::vector<std::string> many;
        // The attempts are limited because some codes break the condition and still read one way:
        // with 0, 01 and 011 each 0 starts a new word, so `many` would stay empty for ever.
        for (int attempt = 0; attempt < 80 && (single.empty() || many.size() < 3); ++attempt) {
            std::u32string word;
            const int length = random.Between(3, 5);
            for (int k = 0; k < length; ++k) word.push_back(code[static_cast<std::size_t>(random.Between(0, letters - 1))].symbol);
            const std::string bits = Encode(code, word);
            auto known = [&](const std::vector<std::string>& list) {
                for (const std::string& b : list) if (b == bits) return true;
                return false;
            };
            // Different words can encode to the same bits, so the bits are compared, and no string
            // is offered twice.
            if (known(single) || known(many)) continue;
            (Decode(code, bits, 2).total == 1 ? single : many).push_back(bits);
        }
        if (single.empty() || many.size() < 3) continue;
        const int place = random.Between(1, 4);
        task.texts = {CodeLine(code)};
        // `m` moves only when an ambiguous string is placed. With place 3 the order is many[0],
        // many[1], the single one, many[2]. As texts[0] is the code, the number of a string is
        // also its index for CandidateOf.
        for (int k = 1, m = 0; k <= 4; ++k) task.texts.push_back(k == place ? single.front() : many[static_cast<std::size_t>(m++)]);
        task.values = {place};
        task.answer = Wide(std::to_string(place));
        return;
    }
}

// Lists whose words differ in length, so the bytes name one word.
struct WordList {
    const char16_t* kind;
    std::u16string_view words[6];
};
const WordList kLists[] = {
    {u"кошачьи", {u"рысь", u"тигр", u"ягуар", u"гепард", u"леопард", u"лев"}},
    {u"реки", {u"Обь", u"Дон", u"Волга", u"Енисей", u"Иртыш", u"Ангара"}},
    {u"птицы", {u"сова", u"грач", u"синица", u"снегирь", u"дрозд", u"ястреб"}},
    {u"деревья", {u"дуб", u"липа", u"осина", u"берёза", u"черёмуха", u"тополь"}},
};

// The student gets the bytes by which the text shrank and must find the word by its length, so no
// two words of the list shown may be equally long.
void MakeDeletedWord(Task& task, SplitMix64& random, const CharacterSet&) {
    const WordList& list = kLists[random.Between(0, 3)];
    // Five words of five different lengths, in an order of their own.
    std::vector<std::u16string> words;
    // The first word of each length stays and later ones are passed over: тигр drops out because
    // рысь already has four letters.
    for (const std::u16string_view w : list.words) {
        bool sameLength = false;
        for (const std::u16string& k : words) sameLength = sameLength || k.size() == w.size();
        if (!sameLength) words.emplace_back(w);
    }
    // Shuffles from the end, swapping each word with one at or before it, so the order shown does
    // not give away the order of the list.
    for (std::size_t k = words.size(); k > 1; --k)
        std::swap(words[k - 1], words[static_cast<std::size_t>(random.Between(0, static_cast<int>(k) - 1))]);
    const int bits = random.Coin() ? 16 : 8;
    const std::size_t struck = static_cast<std::size_t>(random.Between(0, static_cast<int>(words.size()) - 1));
    // The word goes with a comma and a space.
    const int shrink = static_cast<int>(words[struck].size() + 2) * bits / 8;
    // For ягуар at 16 bits the shrink is (5 + 2) · 16 / 8 = 14 bytes. Backwards, 14 bytes are 7
    // characters, less the comma and the space 5 letters, and only one word has that many.
    task.values = {bits, shrink};
    // The kind takes texts[0], so the words start at texts[1].
    task.texts = {Utf8(list.kind)};
    for (const std::u16string& w : words) task.texts.push_back(Utf8(w));
    task.answer = words[struck];
}

// Rows whose answer is a word of letters or bits name their own check and filter; those with a
// number leave the fields at the defaults of TaskKind. Kinds() copies the rows in this order.
const TaskKind kRows[] = {
    {.id = kAlphabetBits, .group = "measure", .make = MakeAlphabetBits},
    {.id = kMessageVolume, .group = "measure", .make = MakeMessageVolume},
    {.id = kAlphabetFromVolume, .group = "measure", .make = MakeAlphabetFromVolume},
    {.id = kUnits, .group = "measure", .make = MakeUnits},
    {.id = kWordCount, .group = "measure", .make = MakeWordCount},
    {.id = kIdentifiers, .group = "measure", .make = MakeIdentifiers},
    {.id = kCompletion, .group = "codes", .make = MakeCompletion},
    {.id = kShortestWord, .group = "codes", .make = MakeShortestWord, .check = CheckBits, .mayType = MayTypeBit},
    {.id = kDecodeMessage, .group = "codes", .make = MakeDecodeMessage, .check = CheckWord, .mayType = MayTypeLetter},
    {.id = kUniqueString, .group = "codes", .make = MakeUniqueString},
    {.id = kDeletedWord, .group = "measure", .make = MakeDeletedWord, .check = CheckWord, .mayType = MayTypeLetter},
};

} // namespace

std::span<const TaskKind> MeasureKinds() { return kRows; }

// The lengths are compared first, so the loop can index both texts; an empty entry fails there
// too. Both sides are folded, so БЕРЕЗА matches берёза. Spaces are not trimmed and count as
// letters that differ.
Verdict CheckWord(const Task& task, std::u16string_view typed) {
    if (typed.size() != task.answer.size()) return Verdict::Wrong;
    for (std::size_t k = 0; k < typed.size(); ++k)
        if (Folded(typed[k]) != Folded(task.answer[k])) return Verdict::Wrong;
    return Verdict::Right;
}

} // namespace engine::practice
