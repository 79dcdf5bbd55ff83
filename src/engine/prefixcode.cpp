// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/prefixcode.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <utility>

namespace engine {

namespace {

constexpr std::uint64_t kCap = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kNoRow = std::string::npos;

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && text.substr(0, start.size()) == start;
}

// Shortest first, then by value: the order in which the lesson compares words.
bool ShorterOrSmaller(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The extra length the n-th word (from 0) placed under one free branch of
// depth d costs when the words under it are placed best: d for the first,
// then the lengthening of a leaf split in two, ⌊log₂ n⌋ + 2 more.
std::size_t Marginal(std::size_t depth, std::size_t n) {
    if (n == 0)
        return depth;
    std::size_t log = 0;
    while ((std::size_t{2} << log) <= n)
        ++log;
    return depth + log + 2;
}

// The least total length of `count` prefix-free words under the free
// branches of these depths. Each branch's extra costs grow with the words it
// takes, so the cheapest `count` of all of them make the least total.
std::size_t LeastTotal(const std::vector<std::size_t>& depths, std::size_t count) {
    using Item = std::pair<std::size_t, std::size_t>; // cost, branch
    std::priority_queue<Item, std::vector<Item>, std::greater<>> next;
    std::vector<std::size_t> taken(depths.size(), 0);
    for (std::size_t b = 0; b < depths.size(); ++b)
        next.emplace(Marginal(depths[b], 0), b);
    std::size_t total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const auto [cost, branch] = next.top();
        next.pop();
        total += cost;
        next.emplace(Marginal(depths[branch], ++taken[branch]), branch);
    }
    return total;
}

std::vector<std::size_t> Depths(const std::vector<std::string>& branches) {
    std::vector<std::size_t> depths;
    depths.reserve(branches.size());
    for (const std::string& b : branches)
        depths.push_back(b.size());
    return depths;
}

// The length of one UTF-8 character at `at`, or 0 when none starts there.
std::size_t Utf8Length(std::string_view text, std::size_t at, char32_t& ch) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        ch = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        ch = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        ch = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        ch = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0u) != 0x80u)
            return 0;
        ch = (ch << 6) | (byte(at + k) & 0x3Fu);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        return 0;
    return length;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

} // namespace

void CheckCode(const PrefixCode& code) {
    if (code.size() > kMaxSymbols)
        throw CodeLimitError(CodeLimitError::Limit::Symbols, code.size(), kMaxSymbols);
    for (std::size_t row = 0; row < code.size(); ++row) {
        const std::string& word = code[row].word;
        if (word.empty())
            throw BitsError(word, 0, row);
        const std::size_t bad = word.find_first_not_of("01");
        if (bad != std::string::npos)
            throw BitsError(word, bad, row);
        if (word.size() > kMaxWordBits)
            throw CodeLimitError(CodeLimitError::Limit::WordBits, word.size(), kMaxWordBits);
        for (std::size_t other = 0; other < row; ++other)
            if (code[other].symbol == code[row].symbol)
                throw DuplicateSymbolError(code[row].symbol, other, row);
    }
}

void CheckBitString(std::string_view bits) {
    const std::size_t bad = bits.find_first_not_of("01");
    if (bad != std::string_view::npos)
        throw BitsError(std::string(bits), bad, kNoRow);
    if (bits.size() > kMaxStringBits)
        throw CodeLimitError(CodeLimitError::Limit::StringBits, bits.size(), kMaxStringBits);
}

std::string ReadBitString(std::string_view typed) {
    std::string bits;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        const char c = typed[k];
        if (c == '0' || c == '1')
            bits.push_back(c);
        else if (c == '\n' || IsSpace(c))
            continue; // a string pasted from a task brings its line ends
        else if (typed.substr(k, 2) == "\xC2\xA0")
            ++k; // and no-break spaces between its groups
        else
            throw BitsError(std::string(typed), k, kNoRow);
        if (bits.size() > kMaxStringBits)
            throw CodeLimitError(CodeLimitError::Limit::StringBits, bits.size(), kMaxStringBits);
    }
    return bits;
}

PrefixCode ReadCode(std::string_view text) {
    PrefixCode code;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(",;\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::size_t k = start;
        while (k < end && IsSpace(text[k]))
            ++k;
        if (k < end) {
            const std::size_t pieceStart = k;
            const std::string piece(text.substr(pieceStart, end - pieceStart));
            CodeEntry entry;
            const std::size_t length = Utf8Length(text, k, entry.symbol);
            if (length == 0 || k + length > end || IsSpace(text[k]))
                throw BitsError(piece, 0, code.size());
            k += length;
            while (k < end && IsSpace(text[k]))
                ++k;
            if (k < end && (text[k] == '-' || text[k] == '=' || text[k] == ':'))
                ++k;
            else if (text.substr(k, 3) == "\xE2\x80\x94" || text.substr(k, 3) == "\xE2\x80\x93")
                k += 3; // a dash or an en dash
            while (k < end && IsSpace(text[k]))
                ++k;
            std::size_t wordEnd = end;
            while (wordEnd > k && IsSpace(text[wordEnd - 1]))
                --wordEnd;
            entry.word = std::string(text.substr(k, wordEnd - k));
            const std::size_t bad = entry.word.find_first_not_of("01");
            if (entry.word.empty() || bad != std::string::npos)
                throw BitsError(piece, entry.word.empty() ? piece.size() : k - pieceStart + bad, code.size());
            code.push_back(std::move(entry));
            if (code.size() > kMaxSymbols)
                throw CodeLimitError(CodeLimitError::Limit::Symbols, code.size(), kMaxSymbols);
        }
        start = end + 1;
    }
    CheckCode(code);
    return code;
}

bool IsUniform(const PrefixCode& code) {
    return std::all_of(code.begin(), code.end(),
                       [&](const CodeEntry& e) { return e.word.size() == code.front().word.size(); });
}

std::vector<FanoBreak> FanoBreaks(const PrefixCode& code) {
    CheckCode(code);
    std::vector<FanoBreak> breaks;
    for (std::size_t a = 0; a < code.size(); ++a)
        for (std::size_t b = a + 1; b < code.size(); ++b) {
            if (StartsWith(code[b].word, code[a].word))
                breaks.push_back({a, b});
            else if (StartsWith(code[a].word, code[b].word))
                breaks.push_back({b, a});
        }
    return breaks;
}

std::optional<FanoBreak> FindFanoBreak(const PrefixCode& code) {
    CheckCode(code);
    for (std::size_t a = 0; a < code.size(); ++a)
        for (std::size_t b = a + 1; b < code.size(); ++b) {
            if (StartsWith(code[b].word, code[a].word))
                return FanoBreak{a, b};
            if (StartsWith(code[a].word, code[b].word))
                return FanoBreak{b, a};
        }
    return std::nullopt;
}

CodeTree BuildCodeTree(const PrefixCode& code) {
    CheckCode(code);
    // Every path on a word's way, with the rows that end there.
    std::map<std::string, std::vector<std::size_t>, decltype(&ShorterOrSmaller)> paths(&ShorterOrSmaller);
    paths[""];
    for (std::size_t row = 0; row < code.size(); ++row) {
        const std::string& word = code[row].word;
        for (std::size_t length = 1; length < word.size(); ++length)
            paths[word.substr(0, length)];
        paths[word].push_back(row);
    }
    // The free branches: the missing child of every node a word passes
    // through (the root always counts as one).
    std::vector<std::string> free;
    for (const auto& [path, rows] : paths) {
        const bool passed = path.empty() || paths.count(path + '0') != 0 || paths.count(path + '1') != 0;
        if (!passed)
            continue;
        for (const char bit : {'0', '1'})
            if (paths.count(path + bit) == 0)
                free.push_back(path + bit);
    }
    for (const std::string& f : free)
        paths[f];

    CodeTree tree;
    std::map<std::string, std::size_t> index;
    for (const auto& [path, rows] : paths) {
        CodeTreeNode node;
        node.path = path;
        node.rows = rows;
        const bool passed = paths.count(path + '0') != 0 || paths.count(path + '1') != 0;
        const bool isFree = std::find(free.begin(), free.end(), path) != free.end();
        node.kind = isFree        ? CodeTreeNode::Kind::Free
                    : rows.empty() ? CodeTreeNode::Kind::Inner
                    : passed       ? CodeTreeNode::Kind::Clash
                                   : CodeTreeNode::Kind::Word;
        const std::size_t at = tree.nodes.size();
        if (!path.empty()) {
            const std::size_t parent = index.at(path.substr(0, path.size() - 1));
            node.parent = parent;
            tree.nodes[parent].child[path.back() - '0'] = at;
        }
        index[path] = at;
        tree.depth = std::max(tree.depth, path.size());
        tree.nodes.push_back(std::move(node));
    }
    return tree;
}

std::vector<std::string> FreeBranches(const PrefixCode& code) {
    std::vector<std::string> free;
    for (const CodeTreeNode& node : BuildCodeTree(code).nodes)
        if (node.kind == CodeTreeNode::Kind::Free)
            free.push_back(node.path);
    return free; // the tree's order is already shortest first, then by value
}

std::string Encode(const PrefixCode& code, std::u32string_view word) {
    CheckCode(code);
    std::string bits;
    for (std::size_t k = 0; k < word.size(); ++k) {
        const auto entry = std::find_if(code.begin(), code.end(), [&](const CodeEntry& e) { return e.symbol == word[k]; });
        if (entry == code.end())
            throw SymbolNotCodedError(word[k], k);
        bits += entry->word;
        if (bits.size() > kMaxStringBits)
            throw CodeLimitError(CodeLimitError::Limit::StringBits, bits.size(), kMaxStringBits);
    }
    return bits;
}

Decoding Decode(const PrefixCode& code, std::string_view bits, std::size_t limit) {
    CheckCode(code);
    CheckBitString(bits);
    limit = std::min(limit, kMaxReadingsListed);
    const std::size_t n = bits.size();
    const auto fits = [&](std::size_t at, std::size_t row) { return StartsWith(bits.substr(at), code[row].word); };

    // ways[p]: the readings of the string from p on, held at the cap.
    std::vector<std::uint64_t> ways(n + 1, 0);
    std::vector<bool> capped(n + 1, false);
    ways[n] = 1;
    for (std::size_t p = n; p-- > 0;)
        for (std::size_t row = 0; row < code.size(); ++row) {
            if (!fits(p, row))
                continue;
            const std::size_t q = p + code[row].word.size();
            capped[p] = capped[p] || capped[q] || ways[q] > kCap - ways[p];
            ways[p] = capped[p] ? kCap : ways[p] + ways[q];
        }

    Decoding result;
    result.total = ways[0];
    result.totalCapped = capped[0];

    // The readings in order, each step only into a rest that can finish, so
    // listing them costs their length and never a dead end.
    Reading current;
    std::function<void(std::size_t)> list = [&](std::size_t p) {
        if (result.readings.size() >= limit)
            return;
        if (p == n) {
            result.readings.push_back(current);
            return;
        }
        for (std::size_t row = 0; row < code.size() && result.readings.size() < limit; ++row) {
            if (!fits(p, row) || ways[p + code[row].word.size()] == 0)
                continue;
            current.push_back({p, row});
            list(p + code[row].word.size());
            current.pop_back();
        }
    };
    if (ways[0] > 0) {
        list(0);
        result.decodedUpTo = n;
        return result;
    }

    // No reading: how far cutting from the left gets, and the first way there.
    std::vector<bool> reached(n + 1, false);
    reached[0] = true;
    for (std::size_t p = 0; p < n; ++p) {
        if (!reached[p])
            continue;
        for (std::size_t row = 0; row < code.size(); ++row)
            if (fits(p, row))
                reached[p + code[row].word.size()] = true;
    }
    std::size_t far = 0;
    for (std::size_t p = 0; p <= n; ++p)
        if (reached[p])
            far = p;
    // leads[p]: from p the cuts can end exactly at `far`.
    std::vector<bool> leads(n + 1, false);
    leads[far] = true;
    for (std::size_t p = far; p-- > 0;)
        for (std::size_t row = 0; row < code.size() && !leads[p]; ++row)
            if (fits(p, row) && p + code[row].word.size() <= far && leads[p + code[row].word.size()])
                leads[p] = true;
    for (std::size_t p = 0; p < far;) {
        for (std::size_t row = 0; row < code.size(); ++row) {
            const std::size_t q = p + code[row].word.size();
            if (fits(p, row) && q <= far && leads[q]) {
                result.partial.push_back({p, row});
                p = q;
                break;
            }
        }
    }
    result.decodedUpTo = far;
    return result;
}

namespace {

// The free branches once `word` (under the free branch `branch`) is taken:
// the branch goes, and the other child at each step from it down to the
// word becomes free.
std::vector<std::string> TakeWord(std::vector<std::string> free, std::size_t branch, const std::string& word) {
    const std::string top = free[branch];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(branch));
    for (std::size_t length = top.size(); length < word.size(); ++length) {
        std::string sibling = word.substr(0, length);
        sibling.push_back(word[length] == '0' ? '1' : '0');
        free.push_back(std::move(sibling));
    }
    return free;
}

} // namespace

std::size_t CompletionLength(const PrefixCode& code, std::size_t missing) {
    if (FindFanoBreak(code))
        throw CompletionError(CompletionError::Reason::NotPrefixFree);
    if (code.size() + missing > kMaxSymbols)
        throw CodeLimitError(CodeLimitError::Limit::Symbols, code.size() + missing, kMaxSymbols);
    if (missing == 0)
        return 0;
    const std::vector<std::string> free = FreeBranches(code);
    if (free.empty())
        throw CompletionError(CompletionError::Reason::TreeFull);
    return LeastTotal(Depths(free), missing);
}

std::vector<std::string> CompleteCode(const PrefixCode& code, std::size_t missing) {
    std::size_t left = CompletionLength(code, missing);
    std::vector<std::string> free = missing == 0 ? std::vector<std::string>{} : FreeBranches(code);
    std::vector<std::string> words;
    // Word by word, the first (shortest, then smallest) that still lets the
    // rest be placed within the least total. All words of one length under
    // one free branch leave free branches of the same depths, so the
    // smallest of them (the branch followed by 0s) stands for them all.
    for (std::size_t k = 0; k < missing; ++k) {
        const std::size_t rest = missing - k - 1;
        std::size_t deepest = 0;
        for (const std::string& f : free)
            deepest = std::max(deepest, f.size());
        bool placed = false;
        for (std::size_t length = 1; length <= deepest + missing && !placed; ++length) {
            std::vector<std::pair<std::string, std::size_t>> candidates; // word, branch
            for (std::size_t b = 0; b < free.size(); ++b)
                if (free[b].size() <= length)
                    candidates.emplace_back(free[b] + std::string(length - free[b].size(), '0'), b);
            std::sort(candidates.begin(), candidates.end());
            for (const auto& [word, branch] : candidates) {
                if (length > left)
                    break;
                std::vector<std::string> after = TakeWord(free, branch, word);
                if (rest > 0 && after.empty())
                    continue;
                if (length + (rest > 0 ? LeastTotal(Depths(after), rest) : 0) != left)
                    continue;
                if (word.size() > kMaxWordBits)
                    throw CodeLimitError(CodeLimitError::Limit::WordBits, word.size(), kMaxWordBits);
                words.push_back(word);
                free = std::move(after);
                left -= length;
                placed = true;
                break;
            }
        }
    }
    return words;
}

} // namespace engine
