// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/codetext.h"

#include "engine/cp1251.h"
#include "engine/integer.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// "0 " ... "255 ", so coding a text is one table look-up per character.
template <class Char>
struct CodeWord {
    std::array<Char, 4> chars;
    std::size_t length;
};

template <class Char>
const std::array<CodeWord<Char>, 256>& CodeWords() {
    static const std::array<CodeWord<Char>, 256> words = [] {
        std::array<CodeWord<Char>, 256> w{};
        for (int code = 0; code < 256; ++code) {
            const std::string word = IntToStr(code) + ' ';
            CodeWord<Char>& entry = w[static_cast<std::size_t>(code)];
            std::copy(word.begin(), word.end(), entry.chars.begin());
            entry.length = word.size();
        }
        return w;
    }();
    return words;
}


// The value of a digit, or 10 and more for any other character.
std::uint32_t DigitValue(char c) { return static_cast<unsigned char>(c) - std::uint32_t{'0'}; }
std::uint32_t DigitValue(char16_t c) { return static_cast<std::uint32_t>(c) - std::uint32_t{'0'}; }

std::int32_t PieceValue(std::string_view piece) { return StrToInt(piece); }
std::int32_t PieceValue(std::u16string_view piece) { return StrToInt(cp1251::Encode(piece)); }

// The code of a character of the text: its byte, or its Windows-1251 byte.
unsigned char CodeOf(char c) { return static_cast<unsigned char>(c); }
unsigned char CodeOf(char16_t c) {
    const int code = cp1251::FromUnicode(c);
    return static_cast<unsigned char>(code < 0 ? '?' : code);
}

template <class Char>
std::size_t Length(std::basic_string_view<Char> text) {
    const auto& words = CodeWords<char>();
    std::size_t length = 0;
    for (const Char c : text) length += words[CodeOf(c)].length;
    return length;
}

// The code text is made at its exact length: a text area keeps it as it is,
// so room left over would stay taken for as long as the text is shown.
template <class Char>
std::basic_string<Char> MakeCode(std::basic_string_view<Char> text) {
    const auto& words = CodeWords<Char>();
    const std::size_t length = Length(text);
    // Three characters more, so that every code is copied as four.
    std::basic_string<Char> code(length + 3, Char{' '});
    Char* out = code.data();
    for (const Char c : text) {
        const CodeWord<Char>& word = words[CodeOf(c)];
        std::copy_n(word.chars.begin(), 4, out); // the unused end is overwritten next
        out += word.length;
    }
    code.resize(length);
    return code;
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

std::size_t CodeTextLength(std::string_view text) { return Length(text); }
std::size_t CodeTextLength(std::u16string_view text) { return Length(text); }

std::string TextToCode(std::string_view text) { return MakeCode(text); }
std::u16string TextToCode(std::u16string_view text) { return MakeCode(text); }

namespace {

// One pass: every run of spaces counts as one separator and a leading one
// separates nothing, so each piece between spaces is read exactly once.
// A piece of up to nine digits is read on the way; any other piece (a sign,
// a letter, a line break, more digits) takes the full reading of integers.
template <class Char>
std::string Read(std::basic_string_view<Char> codeText) {
    std::string text(PieceCount(codeText), '\0');
    char* out = text.data();
    const Char* at = codeText.data();
    const Char* const end = at + codeText.size();
    while (at < end) {
        if (*at == Char{' '}) {
            ++at;
            continue;
        }
        const Char* const start = at;
        std::uint32_t value = 0;
        while (at < end && DigitValue(*at) < 10) {
            value = value * 10 + DigitValue(*at);
            ++at;
        }
        if ((at < end && *at != Char{' '}) || at - start > 9) {
            while (at < end && *at != Char{' '}) ++at;
            value = static_cast<std::uint32_t>(PieceValue(std::basic_string_view<Char>(start, static_cast<std::size_t>(at - start))));
        }
        *out++ = static_cast<char>(static_cast<unsigned char>(value & 0xFFu));
    }
    return text;
}

} // namespace

std::string poisk(std::string_view codeText) { return Read(codeText); }
std::string poisk(std::u16string_view codeText) { return Read(codeText); }

} // namespace engine
