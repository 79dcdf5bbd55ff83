// SPDX-License-Identifier: GPL-3.0-or-later
// A code table read from text and a bit string read as typed: the text up
// to the first byte 0x00 is the table ("А 01, Б 10" or a line a symbol), the
// rest the string. Whatever is read, each reading of the string joins back
// into it, a prefix-free code reads it in one way at most, a word encoded is
// the string its reading came from, the tree holds every word, and a
// completion keeps the code prefix-free with the length it was promised.

#include "engine/prefixcode.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool Begins(const std::string& word, const std::string& start) { return word.compare(0, start.size(), start) == 0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view tableText = input.substr(0, split);
    const std::string_view typed = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);

    engine::PrefixCode code;
    std::string bits;
    try {
        code = engine::ReadCode(tableText);
        bits = engine::ReadBitString(typed);
    } catch (const engine::BitsError& e) {
        Require(e.position <= std::max(tableText.size(), typed.size()));
        return 0;
    } catch (const engine::DuplicateSymbolError& e) {
        Require(e.firstRow < e.secondRow);
        return 0;
    } catch (const engine::CodeLimitError&) {
        return 0;
    }

    const bool prefixFree = !engine::FindFanoBreak(code).has_value();
    const engine::Decoding decoding = engine::Decode(code, bits, 50);
    Require(decoding.readings.size() <= 50);
    Require(decoding.totalCapped || decoding.readings.size() <= decoding.total);
    Require(!prefixFree || decoding.total <= 1);
    for (const engine::Reading& reading : decoding.readings) {
        std::string joined;
        std::u32string word;
        for (const engine::Cut& cut : reading) {
            Require(cut.start == joined.size());
            joined += code.at(cut.row).word;
            word.push_back(code[cut.row].symbol);
        }
        Require(joined == bits);
        Require(engine::Encode(code, word) == bits);
    }
    if (decoding.total == 0) {
        Require(decoding.decodedUpTo < bits.size());
        std::size_t at = 0;
        for (const engine::Cut& cut : decoding.partial)
            at += code.at(cut.row).word.size();
        Require(at == decoding.decodedUpTo);
    }

    const engine::CodeTree tree = engine::BuildCodeTree(code);
    std::size_t ends = 0;
    for (const engine::CodeTreeNode& node : tree.nodes) {
        for (std::size_t row : node.rows)
            Require(code.at(row).word == node.path);
        ends += node.rows.size();
    }
    Require(ends == code.size());

    if (prefixFree && !engine::FreeBranches(code).empty() && code.size() < engine::kMaxSymbols) {
        const std::size_t missing = 1 + (bits.size() % 4);
        if (code.size() + missing > engine::kMaxSymbols)
            return 0;
        try {
            const auto words = engine::CompleteCode(code, missing);
            Require(words.size() == missing);
            std::size_t total = 0;
            for (const std::string& w : words)
                total += w.size();
            Require(total == engine::CompletionLength(code, missing));
            engine::PrefixCode completed = code;
            for (std::size_t k = 0; k < words.size(); ++k)
                completed.push_back({static_cast<char32_t>(0xE000 + k), words[k]});
            for (std::size_t a = 0; a < completed.size(); ++a)
                for (std::size_t b = 0; b < completed.size(); ++b)
                    Require(a == b || !Begins(completed[b].word, completed[a].word));
        } catch (const engine::CodeLimitError&) {
            // a word past kMaxWordBits
        }
    }
    return 0;
}
