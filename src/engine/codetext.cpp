#include "engine/codetext.h"

#include "engine/integer.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// "0 " ... "255 ", so coding a text is one table look-up per character.
struct CodeWord {
    std::array<char, 4> chars;
    std::size_t length;
};

const std::array<CodeWord, 256>& CodeWords() {
    static const std::array<CodeWord, 256> words = [] {
        std::array<CodeWord, 256> w{};
        for (int code = 0; code < 256; ++code) {
            const std::string word = IntToStr(code) + ' ';
            CodeWord& entry = w[static_cast<std::size_t>(code)];
            std::copy(word.begin(), word.end(), entry.chars.begin());
            entry.length = word.size();
        }
        return w;
    }();
    return words;
}

// The number of pieces between runs of spaces: the length of the text a
// code text stands for.
std::size_t PieceCount(std::string_view codeText) {
    std::size_t count = 0;
    bool inPiece = false;
    for (const char c : codeText) {
        const bool space = c == ' ';
        count += static_cast<std::size_t>(!space && !inPiece);
        inPiece = !space;
    }
    return count;
}

} // namespace

CharacterTable FillCharacterTable() {
    CharacterTable table;
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            const int code = kFirstTableCode + kTableColumns * row + column;
            std::string& cell = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (code <= 255) cell.assign(1, static_cast<char>(static_cast<unsigned char>(code)));
        }
    }
    return table;
}

std::string CodeOfCell(std::string_view cell) {
    if (cell.empty()) return {};
    return IntToStr(static_cast<unsigned char>(cell.front()));
}

std::size_t CodeTextLength(std::string_view text) {
    const auto& words = CodeWords();
    std::size_t length = 0;
    for (const char c : text) length += words[static_cast<unsigned char>(c)].length;
    return length;
}

// The code text is made at its exact length: a text area keeps it as it is,
// so room left over would stay taken for as long as the text is shown.
std::string TextToCode(std::string_view text) {
    const auto& words = CodeWords();
    const std::size_t length = CodeTextLength(text);
    // Three characters more, so that every code is copied as four.
    std::string code(length + 3, ' ');
    char* out = code.data();
    for (const char c : text) {
        const CodeWord& word = words[static_cast<unsigned char>(c)];
        std::copy_n(word.chars.begin(), 4, out); // the unused end is overwritten next
        out += word.length;
    }
    code.resize(length);
    return code;
}

// One pass: every run of spaces counts as one separator and a leading one
// separates nothing, so each piece between spaces is read exactly once.
// A piece of up to nine digits is read on the way; any other piece (a sign,
// a letter, a line break, more digits) takes the full reading of integers.
std::string poisk(std::string_view codeText) {
    std::string text(PieceCount(codeText), '\0');
    char* out = text.data();
    const char* at = codeText.data();
    const char* const end = at + codeText.size();
    while (at < end) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        const char* const start = at;
        std::uint32_t value = 0;
        while (at < end && static_cast<unsigned char>(*at - '0') < 10) {
            value = value * 10 + static_cast<std::uint32_t>(*at - '0');
            ++at;
        }
        if ((at < end && *at != ' ') || at - start > 9) {
            while (at < end && *at != ' ') ++at;
            value = static_cast<std::uint32_t>(StrToInt({start, static_cast<std::size_t>(at - start)}));
        }
        *out++ = static_cast<char>(static_cast<unsigned char>(value & 0xFFu));
    }
    return text;
}

} // namespace engine
