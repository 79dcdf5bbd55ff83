// SPDX-License-Identifier: GPL-3.0-or-later
// Codes of unequal length: the Fano condition, the tree, every reading of a
// bit string and the shortest completion, each held against a brute force
// written here.
#include "engine/prefixcode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::CodeEntry;
using engine::PrefixCode;

// Rows take consecutive symbols from А in the order of the words, so rows 0, 1 and 2 are А, Б and
// В. The Encode test spells its messages by that rule, and the expected row numbers elsewhere are
// positions in this list.
PrefixCode Code(std::initializer_list<const char*> words) {
    PrefixCode code;
    char32_t symbol = U'А';
    for (const char* w : words)
        code.push_back({symbol++, w});
    return code;
}

// Equal words count as beginning each other, and an empty start begins every word. compare cuts
// its range at the end of word, so a start longer than word compares unequal instead of reading
// past it.
bool Begins(const std::string& word, const std::string& start) { return word.compare(0, start.size(), start) == 0; }

// Brute force: some word is the beginning of some other row's word.
bool BreaksFano(const PrefixCode& code) {
    // Both orders of a pair are visited, since Begins looks one way only. Skipping a == b keeps a
    // row from clashing with itself, while two rows holding the same word still break the
    // condition.
    for (std::size_t a = 0; a < code.size(); ++a)
        for (std::size_t b = 0; b < code.size(); ++b)
            if (a != b && Begins(code[b].word, code[a].word))
                return true;
    return false;
}

// Brute force: every sequence of rows whose words joined make the string,
// found by trying every row at every step.
void AllReadings(const PrefixCode& code, const std::string& bits, std::vector<std::size_t>& rows,
                 std::set<std::vector<std::size_t>>& out) {
    // The path so far is rebuilt from rows on each call, so the only state to undo on the way back
    // is the last row pushed.
    std::string joined;
    for (std::size_t r : rows)
        joined += code[r].word;
    // An empty bit string matches at once with no rows, which makes the empty reading its single
    // reading. Returning here loses nothing, because another non-empty word would overshoot the
    // string.
    if (joined == bits) {
        out.insert(rows);
        return;
    }
    // Paths that are long enough without matching, or that already differ from the string, are cut
    // off. Termination rests on words having at least one bit: an empty word would add a row
    // without growing joined and recurse for ever.
    if (joined.size() >= bits.size() || !Begins(bits, joined))
        return;
    for (std::size_t r = 0; r < code.size(); ++r) {
        rows.push_back(r);
        AllReadings(code, bits, rows, out);
        rows.pop_back();
    }
}

// Makes 0 to maxSymbols rows with words of 1 to maxBits bits. Symbols are distinct but words may
// repeat or begin one another, which the Fano and Decode tests need. Taking remainders of the raw
// mt19937_64 output keeps the codes the same with every standard library for a given seed, which
// the standard distributions do not promise.
PrefixCode RandomCode(std::mt19937_64& random, std::size_t maxSymbols, std::size_t maxBits) {
    PrefixCode code;
    const std::size_t size = random() % (maxSymbols + 1);
    for (std::size_t k = 0; k < size; ++k) {
        std::string word;
        const std::size_t length = 1 + random() % maxBits;
        for (std::size_t b = 0; b < length; ++b)
            word.push_back(random() % 2 != 0 ? '1' : '0');
        code.push_back({static_cast<char32_t>(U'а' + k), word});
    }
    return code;
}

// A prefix-free code made by dropping from a random code every word that
// clashes with one kept before it.
PrefixCode RandomPrefixFree(std::mt19937_64& random, std::size_t maxSymbols, std::size_t maxBits) {
    // Whether a word stays depends on the order of the rows: from 10, 1, 0 the 1 is dropped
    // because 10 came first, and 10 and 0 stay. Dropped rows leave gaps in the run of symbols.
    PrefixCode kept;
    for (const CodeEntry& e : RandomCode(random, maxSymbols, maxBits)) {
        bool clash = false;
        for (const CodeEntry& k : kept)
            clash = clash || Begins(e.word, k.word) || Begins(k.word, e.word);
        if (!clash)
            kept.push_back(e);
    }
    return kept;
}

TEST(Fano, FirstBreakingPairAgreesWithBruteForceOnRandomCodes) {
    std::mt19937_64 random(26);
    for (int run = 0; run < 3000; ++run) {
        const PrefixCode code = RandomCode(random, 8, 4);
        const auto found = engine::FindFanoBreak(code);
        // The run number is printed on failure; with the fixed seed it is enough to find the same
        // code again.
        ASSERT_EQ(found.has_value(), BreaksFano(code)) << run;
        const auto all = engine::FanoBreaks(code);
        ASSERT_EQ(all.empty(), !found.has_value());
        for (const engine::FanoBreak& b : all) {
            // Each reported pair must name two different rows, with the beginning in prefixRow and
            // the word it begins in longerRow. Together with the count below this ties the list to
            // the brute force.
            ASSERT_NE(b.prefixRow, b.longerRow);
            ASSERT_TRUE(Begins(code[b.longerRow].word, code[b.prefixRow].word));
        }
        // The pairs are all that break, each once.
        std::size_t pairs = 0;
        // Starting b after a counts a pair once even when the words are equal and begin each
        // other. Words 1, 10, 1 give three pairs: rows 0 and 1, 0 and 2, 1 and 2.
        for (std::size_t a = 0; a < code.size(); ++a)
            for (std::size_t b = a + 1; b < code.size(); ++b)
                pairs += Begins(code[a].word, code[b].word) || Begins(code[b].word, code[a].word) ? 1 : 0;
        ASSERT_EQ(all.size(), pairs);
        if (found) {
            // The single-result search has to agree with the full list on which break comes first,
            // not merely on whether there is one.
            ASSERT_EQ(*found, all.front());
        }
    }
}

TEST(Fano, LessonCodes) {
    EXPECT_FALSE(engine::FindFanoBreak(Code({"00", "01", "10", "11"})));
    EXPECT_TRUE(engine::IsUniform(Code({"00", "01", "10", "11"})));
    EXPECT_FALSE(engine::FindFanoBreak(Code({"0", "10", "110", "111"})));
    EXPECT_FALSE(engine::IsUniform(Code({"0", "10", "110", "111"})));
    EXPECT_EQ(engine::FindFanoBreak(Code({"10", "0", "101"})), (engine::FanoBreak{0, 2}));
    EXPECT_EQ(engine::FindFanoBreak(Code({"101", "0", "10"})), (engine::FanoBreak{2, 0}))
        << "the prefix named first even when its row is lower down";
    // With equal words either row could be called the prefix, so the upper row is expected in
    // prefixRow.
    EXPECT_EQ(engine::FindFanoBreak(Code({"01", "1", "01"})), (engine::FanoBreak{0, 2})) << "equal words";
    // A code with no rows has no two lengths that differ, so it counts as uniform.
    EXPECT_TRUE(engine::IsUniform({}));
}

TEST(PrefixCodeTable, WordsThatAreNotBitsOrPastTheBoundsAreRefused) {
    try {
        engine::CheckCode(Code({"01", "1a0"}));
        // Reached only when the call above did not throw, so a missing exception fails the test
        // instead of skipping the checks in the handler.
        ADD_FAILURE();
    } catch (const engine::BitsError& e) {
        // Row and position both count from 0: the letter a is at index 1 of the word in row 1.
        EXPECT_EQ(e.row, 1u);
        EXPECT_EQ(e.position, 1u);
    }
    EXPECT_THROW(engine::CheckCode(Code({"01", ""})), engine::BitsError);
    EXPECT_THROW(engine::CheckCode({{U'А', "0"}, {U'Б', "1"}, {U'А', "10"}}), engine::DuplicateSymbolError);
    PrefixCode big;
    // The loop runs to kMaxSymbols inclusive, which makes one row too many. The symbols all
    // differ, so the size is what must be refused and not a repeated symbol.
    for (std::size_t k = 0; k <= engine::kMaxSymbols; ++k)
        big.push_back({static_cast<char32_t>(0x4E00 + k), "1"});
    EXPECT_THROW(engine::FindFanoBreak(big), engine::CodeLimitError);
    EXPECT_THROW(engine::CheckCode(Code({std::string(engine::kMaxWordBits + 1, '0').c_str()})), engine::CodeLimitError);
    EXPECT_THROW(engine::Decode(Code({"0"}), std::string(engine::kMaxStringBits + 1, '0')), engine::CodeLimitError);
    // Decode takes bare bits and refuses the space; stripping the spacing is the work of
    // ReadBitString, checked next.
    EXPECT_THROW(engine::Decode(Code({"0"}), "0 1"), engine::BitsError);
    // In the literals below the string is split after a hex escape because such an escape swallows
    // every hex digit that follows, and the bits would become part of it.
    EXPECT_EQ(engine::ReadBitString(" 0101 1100\t"), "01011100");
    // Pasted: line ends and no-break spaces between the groups.
    EXPECT_EQ(engine::ReadBitString("0101\xC2\xA0" "1100\r\n"), "01011100");
    EXPECT_EQ(engine::ReadBitString("01\n10\n"), "0110");
    // A lone byte of a no-break space is no space.
    EXPECT_THROW(engine::ReadBitString("01\xC2" "10"), engine::BitsError);
    // The third character is a letter O, which looks like a zero but is not read as one.
    EXPECT_THROW(engine::ReadBitString("01O1"), engine::BitsError);
}

TEST(PrefixCodeTable, ReadFromText) {
    // One text mixes the accepted forms: rows end at a comma, a semicolon or a line end, and a
    // space, hyphen, equals sign, colon or long dash may stand between symbol and word. The blank
    // line adds no row, hence five rows.
    const PrefixCode code = engine::ReadCode("А 0, Б - 10; В=110\nГ: 111\n\n Д \xE2\x80\x94 1011 ");
    ASSERT_EQ(code.size(), 5u);
    EXPECT_EQ(code[0], (CodeEntry{U'А', "0"}));
    EXPECT_EQ(code[3], (CodeEntry{U'Г', "111"}));
    EXPECT_EQ(code[4], (CodeEntry{U'Д', "1011"}));
    struct Bad {
        const char* text;
        std::size_t row;
        std::size_t position;
    };
    // Positions count bytes from the row's first character after leading spaces, and Б takes two
    // bytes. In "Б 12" the 2 is at byte 4, in "Б 2" it is at byte 3, and a missing word is
    // reported at the end of the row, byte 2. The lone \xD0 is an unfinished UTF-8 character.
    for (const Bad& b : {Bad{"А 0, Б", 1, 2}, Bad{"А 0, Б 12", 1, 4}, Bad{"\xD0", 0, 0}, Bad{"А0\nБ 2", 1, 3}}) {
        try {
            engine::ReadCode(b.text);
            ADD_FAILURE() << b.text;
        } catch (const engine::BitsError& e) {
            EXPECT_EQ(e.row, b.row) << b.text;
            EXPECT_EQ(e.position, b.position) << b.text;
        }
    }
    EXPECT_THROW(engine::ReadCode("А 0, А 1"), engine::DuplicateSymbolError);
}

TEST(Tree, NodesOfALessonCodeAndOfOneThatBreaksTheCondition) {
    using Kind = engine::CodeTreeNode::Kind;
    const engine::CodeTree tree = engine::BuildCodeTree(Code({"0", "10", "110"}));
    std::vector<std::pair<std::string, Kind>> nodes;
    for (const auto& n : tree.nodes)
        nodes.emplace_back(n.path, n.kind);
    // Nodes run level by level, and from 0 to 1 within a level. The numbered nodes below rely on
    // this order: 4 is 11, 5 is 110 and 6 is 111.
    const std::vector<std::pair<std::string, Kind>> expected = {
        {"", Kind::Inner},   {"0", Kind::Word},    {"1", Kind::Inner},
        {"10", Kind::Word},  {"11", Kind::Inner},  {"110", Kind::Word}, {"111", Kind::Free}};
    EXPECT_EQ(nodes, expected);
    EXPECT_EQ(tree.depth, 3u);
    // A node lists the rows whose word ends there, here row 2 with 110.
    EXPECT_EQ(tree.nodes[5].rows, std::vector<std::size_t>{2});
    EXPECT_EQ(tree.nodes[*tree.nodes[4].child[1]].path, "111");
    EXPECT_EQ(*tree.nodes[6].parent, 4u);

    const engine::CodeTree clash = engine::BuildCodeTree(Code({"1", "10"}));
    ASSERT_EQ(clash.nodes.size(), 5u); // root, 0 free, 1 clash, 10, 11 free
    EXPECT_EQ(clash.nodes[1].kind, Kind::Free);
    // The word 1 has the longer word 10 beneath it, so its node is a clash rather than a leaf. It
    // still gets both children, and 11 is marked free although it lies below a word.
    EXPECT_EQ(clash.nodes[2].kind, Kind::Clash);
    EXPECT_EQ(clash.nodes[4].kind, Kind::Free);

    EXPECT_EQ(engine::FreeBranches({}), (std::vector<std::string>{"0", "1"})) << "an empty code leaves both halves";
    // Four words of two bits fill the tree, so no branch is left.
    EXPECT_EQ(engine::FreeBranches(Code({"00", "01", "10", "11"})), std::vector<std::string>{});
}

TEST(Decode, EveryReadingAgreesWithBruteForceOnRandomCodesAndStrings) {
    std::mt19937_64 random(2026);
    for (int run = 0; run < 1500; ++run) {
        const PrefixCode code = RandomCode(random, 5, 3);
        if (code.empty())
            continue;
        // Half the strings are made of words, so that they have readings.
        std::string bits;
        // The coin is thrown for each piece, so one string can mix whole words with loose bits.
        // Zero pieces give the empty string, which has exactly one reading.
        const std::size_t pieces = random() % 7;
        for (std::size_t k = 0; k < pieces; ++k)
            bits += random() % 2 != 0 ? code[random() % code.size()].word : std::string(1, random() % 2 ? '1' : '0');
        std::set<std::vector<std::size_t>> expected;
        std::vector<std::size_t> rows;
        AllReadings(code, bits, rows, expected);

        const engine::Decoding got = engine::Decode(code, bits);
        ASSERT_EQ(got.total, expected.size()) << bits;
        ASSERT_FALSE(got.totalCapped);
        std::set<std::vector<std::size_t>> listed;
        for (const engine::Reading& reading : got.readings) {
            std::vector<std::size_t> asRows;
            std::size_t at = 0;
            for (const engine::Cut& cut : reading) {
                // Each cut must start where the previous word ended, so a reading has neither gaps
                // nor overlaps.
                ASSERT_EQ(cut.start, at);
                asRows.push_back(cut.row);
                at += code[cut.row].word.size();
            }
            listed.insert(asRows);
        }
        // A list that fits is compared whole. A longer one can only be checked for its size, for
        // holding real readings and for its first entry; std::includes needs sorted ranges, which
        // both sets provide.
        if (expected.size() <= engine::kMaxReadingsListed) {
            ASSERT_EQ(listed, expected) << bits;
        } else {
            ASSERT_EQ(listed.size(), engine::kMaxReadingsListed);
            ASSERT_TRUE(std::includes(expected.begin(), expected.end(), listed.begin(), listed.end()));
            ASSERT_EQ(*listed.begin(), *expected.begin()) << "the list starts at the first reading";
        }
        // Readings are ordered by their row numbers, the first difference from the left deciding.
        // The starts can be left out because they follow from the rows.
        ASSERT_TRUE(std::is_sorted(got.readings.begin(), got.readings.end(), [](const auto& a, const auto& b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                [](const auto& x, const auto& y) { return x.row < y.row; });
        }));
        if (expected.empty()) {
            // The longest beginning that cuts, by brute force over every length.
            std::size_t far = 0;
            // Length 0 has the empty reading, so far is at least 0 by right and not just by
            // default. Lengths rise, so the last one that cuts is the longest. AllReadings pops
            // what it pushes, so rows is empty at each call.
            for (std::size_t length = 0; length <= bits.size(); ++length) {
                std::set<std::vector<std::size_t>> some;
                AllReadings(code, bits.substr(0, length), rows, some);
                if (!some.empty())
                    far = length;
            }
            ASSERT_EQ(got.decodedUpTo, far) << bits;
            std::size_t at = 0;
            // The partial reading has to cover exactly the part reported as decoded.
            for (const engine::Cut& cut : got.partial)
                at += code[cut.row].word.size();
            ASSERT_EQ(at, far);
        }
    }
}

TEST(Decode, ManyReadingsAreCountedPastTheListAndPastSixtyFourBits) {
    // {0, 00}: the readings of n zeros are the Fibonacci numbers.
    const PrefixCode code = Code({"0", "00"});
    // A reading ends in 0 or in 00, so the count for n zeros is the sum of the counts for n - 1
    // and n - 2. Both 0 and 1 zeros have one reading, so n zeros have F(n + 1), and 64 zeros have
    // F(65).
    const engine::Decoding d = engine::Decode(code, std::string(64, '0'));
    EXPECT_EQ(d.total, 17167680177565u); // F(65)
    EXPECT_EQ(d.readings.size(), engine::kMaxReadingsListed);
    EXPECT_EQ(d.readings.front().size(), 64u) << "all single zeros come first";
    // The last argument limits the listed readings to 3. From 93 zeros on the count is at least
    // F(94), which no longer fits in 64 bits, so the total is marked as capped.
    const engine::Decoding huge = engine::Decode(code, std::string(engine::kMaxStringBits, '0'), 3);
    EXPECT_TRUE(huge.totalCapped);
    EXPECT_EQ(huge.readings.size(), 3u);
    EXPECT_EQ(engine::Decode(code, "").total, 1u);

    // A prefix code: one reading, cut from the left.
    const engine::Decoding one = engine::Decode(Code({"0", "10", "110", "111"}), "110010111");
    ASSERT_EQ(one.total, 1u);
    // Each cut is a start and a row: 110 at 0, 0 at 3, 10 at 4 and 111 at 6.
    EXPECT_EQ(one.readings[0], (engine::Reading{{0, 2}, {3, 0}, {4, 1}, {6, 3}}));
    // 0 and 10 are cut off and 11 remains, which begins two words but is none itself. So there is
    // no reading, and the decoded part ends at 3.
    const engine::Decoding stuck = engine::Decode(Code({"0", "10", "110", "111"}), "01011");
    EXPECT_EQ(stuck.total, 0u);
    EXPECT_EQ(stuck.decodedUpTo, 3u);
    EXPECT_EQ(stuck.partial, (engine::Reading{{0, 0}, {1, 1}}));
}

TEST(Encode, WordsJoinedAndAMissingSymbolNamed) {
    const PrefixCode code = Code({"0", "10", "110"});
    EXPECT_EQ(engine::Encode(code, U"ВАБ"), "110010");
    try {
        engine::Encode(code, U"АБЯ");
        ADD_FAILURE();
    } catch (const engine::SymbolNotCodedError& e) {
        // The position counts symbols of the message from 0, not bits of the output: Я is the
        // third symbol.
        EXPECT_EQ(e.symbol, U'Я');
        EXPECT_EQ(e.position, 2u);
    }
}

// Brute force of the completion: every set of `missing` words of up to
// `maxBits` bits that keeps the code prefix-free, the least total and the
// first set, shortest first then by value.
std::pair<std::size_t, std::vector<std::string>> BestCompletion(const PrefixCode& code, std::size_t missing,
                                                                 std::size_t maxBits) {
    // Indices into this list stand for words from here on, so a smaller index means a shorter
    // word, or the smaller value at equal length.
    std::vector<std::string> words;
    for (std::size_t length = 1; length <= maxBits; ++length)
        for (std::uint32_t v = 0; v < (1u << length); ++v) {
            std::string w;
            // Bits are written from the highest down with leading zeros kept: length 3 and value 1
            // give 001. Counting v upwards therefore also lists words of one length in string
            // order.
            for (std::size_t b = length; b-- > 0;)
                w.push_back((v >> b) & 1u ? '1' : '0');
            bool clash = false;
            for (const CodeEntry& e : code)
                clash = clash || Begins(w, e.word) || Begins(e.word, w);
            if (!clash)
                words.push_back(w); // already shortest first, then by value
        }
    std::size_t best = SIZE_MAX;
    std::vector<std::string> bestSet;
    std::vector<std::size_t> pick;
    // The lambda receives itself as self, since a lambda held in auto cannot name itself in its
    // own body. Only totals above the best are cut off; equal ones go on so that the tie can be
    // decided by the words.
    auto search = [&](auto& self, std::size_t from, std::size_t total) -> void {
        if (total > best)
            return;
        if (pick.size() == missing) {
            std::vector<std::string> set;
            for (std::size_t p : pick)
                set.push_back(words[p]);
            const auto shorter = [](const std::string& a, const std::string& b) {
                return a.size() != b.size() ? a.size() < b.size() : a < b;
            };
            if (total < best ||
                std::lexicographical_compare(set.begin(), set.end(), bestSet.begin(), bestSet.end(), shorter)) {
                best = total;
                bestSet = set;
            }
            return;
        }
        // Picks go on from later indices only, so each set is tried once and its words come out
        // already in order.
        for (std::size_t k = from; k < words.size(); ++k) {
            bool clash = false;
            for (std::size_t p : pick)
                clash = clash || Begins(words[k], words[p]) || Begins(words[p], words[k]);
            if (clash)
                continue;
            pick.push_back(k);
            self(self, k + 1, total + words[k].size());
            pick.pop_back();
        }
    };
    search(search, 0, 0);
    return {best, bestSet};
}

TEST(Complete, LeastTotalAndFirstWordsAgreeWithBruteForceOnRandomCodes) {
    std::mt19937_64 random(7);
    int checked = 0;
    for (int run = 0; run < 400; ++run) {
        const PrefixCode code = RandomPrefixFree(random, 6, 4);
        const std::size_t missing = 1 + random() % 3;
        if (engine::FreeBranches(code).empty())
            continue;
        // Code words have at most 4 bits, so a free branch lies no deeper than 4. Placing up to
        // three words under one branch adds at most missing - 1 bits, so the bound does not cut
        // off a best set.
        const auto [least, set] = BestCompletion(code, missing, 4 + missing);
        std::vector<std::string> got = engine::CompleteCode(code, missing);
        ASSERT_EQ(engine::CompletionLength(code, missing), least) << run;
        std::vector<std::string> sorted = set;
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        ASSERT_EQ(got, sorted) << run;
        ++checked;
    }
    // Runs with a full tree are skipped; this keeps the test from passing with hardly any code
    // compared.
    EXPECT_GT(checked, 200) << "most random codes leave room";
}

TEST(Complete, ExamStyleCodesAndRefusals) {
    // А 0, Б 10, В 110: one more letter takes 111; two take 1110 and 1111.
    EXPECT_EQ(engine::CompleteCode(Code({"0", "10", "110"}), 1), std::vector<std::string>{"111"});
    EXPECT_EQ(engine::CompleteCode(Code({"0", "10", "110"}), 2), (std::vector<std::string>{"1110", "1111"}));
    // Free branches 01 and 1: the shortest word for one letter is 1.
    EXPECT_EQ(engine::CompleteCode(Code({"00"}), 1), std::vector<std::string>{"1"});
    // Three letters: 1 split in two (10, 11) and 01, 2 + 2 + 2 = 6.
    EXPECT_EQ(engine::CompleteCode(Code({"00"}), 3), (std::vector<std::string>{"01", "10", "11"}));
    // Keeping 1 whole and splitting 01 into 010 and 011 would cost 1 + 3 + 3 = 7, so giving up the
    // shortest word is cheaper.
    EXPECT_EQ(engine::CompletionLength(Code({"00"}), 3), 6u);
    EXPECT_EQ(engine::CompleteCode({}, 2), (std::vector<std::string>{"0", "1"}));
    // Asking for no words is valid and gives an empty list.
    EXPECT_EQ(engine::CompleteCode(Code({"0"}), 0), std::vector<std::string>{});
    try {
        engine::CompleteCode(Code({"0", "1"}), 1);
        ADD_FAILURE();
    } catch (const engine::CompletionError& e) {
        EXPECT_EQ(e.reason, engine::CompletionError::Reason::TreeFull);
    }
    try {
        // Branch 1 is still free here, so the refusal has to come from 0 beginning 01 and not from
        // lack of room.
        engine::CompleteCode(Code({"0", "01"}), 1);
        ADD_FAILURE();
    } catch (const engine::CompletionError& e) {
        EXPECT_EQ(e.reason, engine::CompletionError::Reason::NotPrefixFree);
    }
    // The one existing row and kMaxSymbols new ones add up to one more than the limit, so the sum
    // is what gets checked.
    EXPECT_THROW(engine::CompleteCode(Code({"0"}), engine::kMaxSymbols), engine::CodeLimitError);
}

} // namespace
