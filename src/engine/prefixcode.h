// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Codes whose words may differ in length: each symbol of a table has a code
// word of 0s and 1s. A code meets the Fano condition when no word is the
// beginning of another one (it is prefix-free); then a bit string cuts into
// words in one way at most, read from the left. The words lie on a binary
// tree: 0 goes left, 1 right, a word ends at its node; the branches no word
// goes through can still take new words.
//
// The searches here are exact and bounded: a table of up to kMaxSymbols
// words of up to kMaxWordBits bits, bit strings of up to kMaxStringBits; a
// larger input throws CodeLimitError before any work is done.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::size_t kMaxSymbols = 64;
inline constexpr std::size_t kMaxWordBits = 16;
inline constexpr std::size_t kMaxStringBits = 256;
// The readings of a string listed at most; the rest are only counted.
inline constexpr std::size_t kMaxReadingsListed = 1000;

struct CodeEntry {
    char32_t symbol = 0;
    std::string word; // '0' and '1' only
    bool operator==(const CodeEntry&) const = default;
};
using PrefixCode = std::vector<CodeEntry>;

// A table, word or string past the bounds above.
class CodeLimitError : public std::length_error {
public:
    enum class Limit { Symbols, WordBits, StringBits };
    CodeLimitError(Limit which, std::size_t size, std::size_t bound)
        : std::length_error("code past its bounds"), limit(which), actual(size), maximum(bound) {}
    Limit limit;
    std::size_t actual;
    std::size_t maximum;
};

// A code word or bit string holding something other than 0 and 1 (at its
// byte `position`), or an empty word. `row` is the table row, from 0, or
// npos for a bit string.
class BitsError : public std::invalid_argument {
public:
    BitsError(std::string offending, std::size_t at, std::size_t inRow)
        : std::invalid_argument("not a string of bits"), text(std::move(offending)), position(at), row(inRow) {}
    std::string text;
    std::size_t position;
    std::size_t row;
};

// Two rows of a table for the same symbol.
class DuplicateSymbolError : public std::invalid_argument {
public:
    DuplicateSymbolError(char32_t ch, std::size_t first, std::size_t second)
        : std::invalid_argument("symbol coded twice"), symbol(ch), firstRow(first), secondRow(second) {}
    char32_t symbol;
    std::size_t firstRow;
    std::size_t secondRow;
};

// A symbol of a word to encode that the table has no row for; `position`
// counts the symbols before it.
class SymbolNotCodedError : public std::invalid_argument {
public:
    SymbolNotCodedError(char32_t ch, std::size_t at)
        : std::invalid_argument("symbol not in the code"), symbol(ch), position(at) {}
    char32_t symbol;
    std::size_t position;
};

// A completion asked of a code that is not prefix-free, or of one whose tree
// has no free branch left.
class CompletionError : public std::invalid_argument {
public:
    enum class Reason { NotPrefixFree, TreeFull };
    explicit CompletionError(Reason why) : std::invalid_argument("code cannot be completed"), reason(why) {}
    Reason reason;
};

// Throws BitsError for a word that is empty or not bits, DuplicateSymbolError,
// and CodeLimitError; a table that passes is one every function below takes.
void CheckCode(const PrefixCode& code);
// Throws BitsError (row npos) and CodeLimitError for a bit string; an empty
// string is a string of no bits.
void CheckBitString(std::string_view bits);
// The bits of a string as typed or pasted: 0s and 1s with spaces, no-break
// spaces, tabs and line ends between them skipped.
// Throws as CheckBitString.
std::string ReadBitString(std::string_view typed);

// A table written as text, one symbol and its word a line or a piece between
// commas or semicolons: "А 01", "Б - 10", "В=110", "Г: 111". The symbol is
// one UTF-8 character; blank pieces are skipped. Throws BitsError for a
// piece that is not a symbol and a word (`position` its start), and as
// CheckCode for the table it reads.
PrefixCode ReadCode(std::string_view text);

// Every word of the same length (an empty table counts as uniform).
bool IsUniform(const PrefixCode& code);

// Two rows whose words break the Fano condition: the word of `prefixRow`
// begins the word of `longerRow` (or equals it).
struct FanoBreak {
    std::size_t prefixRow = 0;
    std::size_t longerRow = 0;
    bool operator==(const FanoBreak&) const = default;
};
// Every breaking pair, ordered by the rows' pair (lower row, higher row).
std::vector<FanoBreak> FanoBreaks(const PrefixCode& code);
// The first of them, or none when the condition holds.
std::optional<FanoBreak> FindFanoBreak(const PrefixCode& code);

// The tree of the words. Node 0 is the root (the empty path); a node has a
// child for 0 and for 1 or none. Every node on a word's path is in the tree,
// and every missing child of a node that a word passes through is a free
// branch (kind Free): a word could still end there or below.
struct CodeTreeNode {
    enum class Kind {
        Inner, // a word passes through and none ends here
        Word,  // one or more words end here and none passes through
        Clash, // a word ends here and another passes through: the condition breaks
        Free,  // no word reaches it
    };
    Kind kind = Kind::Inner;
    std::string path;              // the bits from the root
    std::vector<std::size_t> rows; // the rows whose word ends here
    std::optional<std::size_t> child[2];
    std::optional<std::size_t> parent;
};
struct CodeTree {
    std::vector<CodeTreeNode> nodes; // parents before children, 0 before 1 at each depth
    std::size_t depth = 0;           // the longest path
};
CodeTree BuildCodeTree(const PrefixCode& code);

// The free branches of a code's tree: the shortest words no word begins and
// that begin no word, shortest first, then by value.
std::vector<std::string> FreeBranches(const PrefixCode& code);

// The bits of a word of symbols, one word after another. Throws
// SymbolNotCodedError, and CodeLimitError when the bits pass kMaxStringBits.
std::string Encode(const PrefixCode& code, std::u32string_view word);

// One cut of a bit string: the word of `row` read at `start`.
struct Cut {
    std::size_t start = 0;
    std::size_t row = 0;
    bool operator==(const Cut&) const = default;
};
using Reading = std::vector<Cut>;

struct Decoding {
    // The readings in order: at each cut the word of the lowest row first
    // among those that can still finish the string. At most `limit` of them.
    std::vector<Reading> readings;
    // All readings, counted without listing them; held at 2^64 − 1 when
    // there are more.
    std::uint64_t total = 0;
    bool totalCapped = false;
    // With no reading: the longest beginning of the string that does cut
    // into words (0 when none of its words begins it), and there the cuts of
    // that beginning that the first reading would make.
    std::size_t decodedUpTo = 0;
    Reading partial;
};
// Every way of cutting `bits` (checked as CheckBitString does) into words of
// the code, the first `limit` of them listed (at most kMaxReadingsListed).
// An empty string has one reading of no cuts.
Decoding Decode(const PrefixCode& code, std::string_view bits, std::size_t limit = kMaxReadingsListed);

// New words for `missing` more symbols that keep the code prefix-free with
// the least total length. Among the sets of that total, the one whose words,
// shortest first and then by value, come first; returned in that order (the
// first for the first missing symbol). Throws CompletionError when the code
// breaks the condition or has no free branch, CodeLimitError when the table
// would pass kMaxSymbols.
std::vector<std::string> CompleteCode(const PrefixCode& code, std::size_t missing);
// The least total length alone, found the same way.
std::size_t CompletionLength(const PrefixCode& code, std::size_t missing);

} // namespace engine
