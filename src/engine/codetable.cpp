// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/codetable.h"

#include "engine/cp1251.h"
#include "engine/errors.h"
#include "engine/integer.h"
#include "engine/utf16.h"
#include "engine/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

namespace engine {

namespace {

// --- Writing codes ------------------------------------------------------------

constexpr unsigned RadixOf(Notation notation) {
    return notation == Notation::Decimal ? 10 : notation == Notation::Hexadecimal ? 16 : 2;
}

// The fewest digits a code is written with.
constexpr std::size_t MinimumDigits(Notation notation, CodeUnit unit) {
    const bool point = unit == CodeUnit::CodePoint || unit == CodeUnit::Utf16Unit;
    switch (notation) {
    case Notation::Decimal: return 1;
    case Notation::Hexadecimal: return point ? 4 : 2;
    case Notation::Binary: return point ? 16 : 8;
    }
    return 1;
}

// The digits of `value` written into `out`; returns how many.
template <class CharT>
std::size_t WriteNumber(std::uint32_t value, Notation notation, std::size_t minimum, CharT* out) {
    const unsigned radix = RadixOf(notation);
    char digits[32];
    std::size_t count = 0;
    do {
        digits[count++] = "0123456789ABCDEF"[value % radix];
        value /= radix;
    } while (value != 0);
    while (count < minimum) digits[count++] = '0';
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<CharT>(digits[count - 1 - i]);
    return count;
}

// A byte's code and its space, padded so that it can be copied whole; in
// the characters of the code text, bytes or UTF-16 units.
template <class CharT>
struct Word {
    std::array<CharT, 16> chars;
    std::size_t length;
};
template <class CharT>
using Words = std::array<Word<CharT>, 256>;

template <class CharT>
Words<CharT> MakeWords(Notation notation) {
    Words<CharT> words{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        Word<CharT>& word = words[byte];
        word.chars.fill(' ');
        word.length = WriteNumber(byte, notation, MinimumDigits(notation, CodeUnit::Byte), word.chars.data()) + 1;
    }
    return words;
}

template <class CharT>
const Words<CharT>& WordsOf(Notation notation) {
    static const Words<CharT> decimal = MakeWords<CharT>(Notation::Decimal);
    static const Words<CharT> hexadecimal = MakeWords<CharT>(Notation::Hexadecimal);
    static const Words<CharT> binary = MakeWords<CharT>(Notation::Binary);
    return notation == Notation::Decimal ? decimal : notation == Notation::Hexadecimal ? hexadecimal : binary;
}

// Copies `Copy` characters of the word, room for its longest code and
// space, and moves on by its length; the unused end is overwritten next.
template <std::size_t Copy, class CharT>
inline CharT* Put(CharT* out, const Word<CharT>& word) {
    std::memcpy(out, word.chars.data(), Copy * sizeof(CharT));
    return out + word.length;
}

// Every byte's word has the same length in hexadecimal and binary.
template <class CharT>
std::size_t FixedLength(const Words<CharT>& words) {
    return words[0].length == words[255].length ? words[0].length : 0;
}

using utf16::CharacterAt;
using utf16::ThrowNotInTable;

// The code text of a single-byte table: one look-up and one copy a
// character. Decimal codes have lengths of their own, so a first pass finds
// the code text's length; the other notations know it from the start.
template <std::size_t Copy, class Code>
Code CodeBytes(std::u16string_view text, const CodePage& page, const Words<typename Code::value_type>& words,
               bool measureOnly, std::size_t& length) {
    const std::size_t fixed = FixedLength(words);
    length = fixed * text.size();
    if (fixed == 0 || measureOnly) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int byte = page.Byte(text[i]);
            if (byte < 0) ThrowNotInTable(text, i);
            if (fixed == 0) length += words[static_cast<std::size_t>(byte)].length;
        }
    }
    if (measureOnly) return {};
    Code code(length + Copy, ' ');
    auto* out = code.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int byte = page.Byte(text[i]);
        if (byte < 0) ThrowNotInTable(text, i); // found here when no first pass was made
        out = Put<Copy>(out, words[static_cast<std::size_t>(byte)]);
    }
    code.resize(length);
    return code;
}

// The bytes of the UTF-8 form of a text, found without making it. A lone
// surrogate has none and throws.
std::size_t Utf8Length(std::u16string_view text) {
    // Each unit gives one byte, a second from U+0080 and a third from
    // U+0800; each half of a surrogate pair gives two of the pair's four.
    std::size_t bytes = 0;
    std::size_t surrogates = 0;
    for (const char16_t u : text) {
        const bool surrogate = (u & 0xF800) == 0xD800;
        bytes += 1 + static_cast<std::size_t>(u >= 0x80) + static_cast<std::size_t>(u >= 0x800) -
                 static_cast<std::size_t>(surrogate);
        surrogates += static_cast<std::size_t>(surrogate);
    }
    if (surrogates == 0) return bytes;
    std::size_t units = 1;
    for (std::size_t i = 0; i < text.size(); i += units) {
        if (utf8::IsSurrogate(CharacterAt(text, i, units))) ThrowNotInTable(text, i);
    }
    return bytes;
}

// The code text of UTF-8: each character's bytes, each a code.
template <std::size_t Copy, class Code>
Code CodeUtf8(std::u16string_view text, const Words<typename Code::value_type>& words, bool measureOnly,
              std::size_t& length) {
    const std::size_t fixed = FixedLength(words);
    const std::size_t bytes = Utf8Length(text);
    length = fixed * bytes;
    if (fixed == 0) {
        char form[4];
        std::size_t units = 1;
        for (std::size_t i = 0; i < text.size(); i += units) {
            const std::size_t count = utf8::Encode(CharacterAt(text, i, units), form);
            for (std::size_t b = 0; b < count; ++b) length += words[static_cast<unsigned char>(form[b])].length;
        }
    }
    if (measureOnly) return {};
    Code code(length + Copy, ' ');
    auto* out = code.data();
    const char16_t* at = text.data();
    const char16_t* const end = at + text.size();
    while (at < end) {
        const char32_t u = *at++;
        if (u < 0x80) {
            out = Put<Copy>(out, words[u]);
        } else if (u < 0x800) {
            out = Put<Copy>(out, words[0xC0 | (u >> 6)]);
            out = Put<Copy>(out, words[0x80 | (u & 0x3F)]);
        } else if (!utf8::IsSurrogate(u)) {
            out = Put<Copy>(out, words[0xE0 | (u >> 12)]);
            out = Put<Copy>(out, words[0x80 | ((u >> 6) & 0x3F)]);
            out = Put<Copy>(out, words[0x80 | (u & 0x3F)]);
        } else {
            // A pair: Utf8Length has made sure the low half follows.
            const char32_t ch = 0x10000 + ((u - 0xD800) << 10) + (static_cast<char32_t>(*at++) - 0xDC00);
            out = Put<Copy>(out, words[0xF0 | (ch >> 18)]);
            out = Put<Copy>(out, words[0x80 | ((ch >> 12) & 0x3F)]);
            out = Put<Copy>(out, words[0x80 | ((ch >> 6) & 0x3F)]);
            out = Put<Copy>(out, words[0x80 | (ch & 0x3F)]);
        }
    }
    code.resize(length);
    return code;
}

// The code text of code points: one code a character.
template <class Code>
Code CodePoints(std::u16string_view text, Notation notation, bool measureOnly, std::size_t& length) {
    const std::size_t minimum = MinimumDigits(notation, CodeUnit::CodePoint);
    char digits[32];
    length = 0;
    std::size_t units = 1;
    for (std::size_t i = 0; i < text.size(); i += units) {
        const char32_t ch = CharacterAt(text, i, units);
        if (utf8::IsSurrogate(ch)) ThrowNotInTable(text, i);
        length += WriteNumber(ch, notation, minimum, digits) + 1;
    }
    if (measureOnly) return {};
    Code code(length + 32, ' ');
    auto* out = code.data();
    for (std::size_t i = 0; i < text.size(); i += units) {
        out += WriteNumber(CharacterAt(text, i, units), notation, minimum, out);
        *out++ = ' ';
    }
    code.resize(length);
    return code;
}

// The code text of UTF-16: one code a unit, two for a surrogate pair; a
// lone half has no code.
template <class Code>
Code CodeUnits(std::u16string_view text, Notation notation, bool measureOnly, std::size_t& length) {
    const std::size_t minimum = MinimumDigits(notation, CodeUnit::Utf16Unit);
    char digits[32];
    length = 0;
    std::size_t units = 1;
    for (std::size_t i = 0; i < text.size(); i += units) {
        if (utf8::IsSurrogate(CharacterAt(text, i, units))) ThrowNotInTable(text, i);
        for (std::size_t u = 0; u < units; ++u) length += WriteNumber(text[i + u], notation, minimum, digits) + 1;
    }
    if (measureOnly) return {};
    Code code(length + 32, ' ');
    auto* out = code.data();
    for (const char16_t u : text) {
        out += WriteNumber(u, notation, minimum, out);
        *out++ = ' ';
    }
    code.resize(length);
    return code;
}

template <class Code>
Code MakeCode(std::u16string_view text, const CodeTable& table, bool measureOnly, std::size_t& length) {
    const auto& words = WordsOf<typename Code::value_type>(table.notation);
    // Decimal and hexadecimal codes with their space fit into four characters.
    const bool binary = table.notation == Notation::Binary;
    switch (table.unit) {
    case CodeUnit::Byte:
        return binary ? CodeBytes<16, Code>(text, *table.page, words, measureOnly, length)
                      : CodeBytes<4, Code>(text, *table.page, words, measureOnly, length);
    case CodeUnit::Utf8Byte:
        return binary ? CodeUtf8<16, Code>(text, words, measureOnly, length)
                      : CodeUtf8<4, Code>(text, words, measureOnly, length);
    case CodeUnit::CodePoint: return CodePoints<Code>(text, table.notation, measureOnly, length);
    case CodeUnit::Utf16Unit: return CodeUnits<Code>(text, table.notation, measureOnly, length);
    }
    return {};
}

// --- Reading codes ------------------------------------------------------------

// What separates two codes: in the first table a space only; in the others
// a space, a tab or a line break too.
template <class CharT>
inline bool IsSpace(CharT c) {
    return c == CharT{' '};
}
template <class CharT>
inline bool IsSeparator(CharT c) {
    // Without a branch between the four, so that a loop over a code text
    // runs on vectors.
    return (c == CharT{' '}) | (c == CharT{'\t'}) | (c == CharT{'\r'}) | (c == CharT{'\n'});
}

// The number of codes in a code text, its pieces between runs of
// separators: the length of the text it stands for, found before making it.
template <class CharT, class Separator>
std::size_t PieceCount(std::basic_string_view<CharT> codeText, Separator&& separator) {
    if (codeText.empty()) return 0;
    // A piece starts at each character that is no separator after one that
    // is: no step waits for the one before.
    std::size_t count = separator(codeText[0]) ? 0 : 1;
    for (std::size_t i = 1; i < codeText.size(); ++i)
        count += static_cast<std::size_t>(!separator(codeText[i])) & static_cast<std::size_t>(separator(codeText[i - 1]));
    return count;
}
template <class CharT>
std::size_t PieceCount(std::basic_string_view<CharT> codeText) {
    // A lambda, not the function itself: a function passed by reference is
    // called through it for every character, and the loop runs no faster
    // than those calls.
    return PieceCount(codeText, [](CharT c) { return IsSeparator(c); });
}

// The value of a decimal digit, or 10 and more for any other character.
std::uint32_t DecimalDigit(char c) { return static_cast<unsigned char>(c) - std::uint32_t{'0'}; }
std::uint32_t DecimalDigit(char16_t c) { return static_cast<std::uint32_t>(c) - std::uint32_t{'0'}; }

std::int32_t IntegerOf(std::string_view piece) { return StrToInt(piece); }
std::int32_t IntegerOf(std::u16string_view piece) { return StrToInt(cp1251::Encode(piece)); }

// The first table's reading: the bytes a code text stands for, each code an
// integer of which the lowest eight bits count. One pass: every run of
// spaces counts as one separator and a leading one separates nothing, so
// each piece between spaces is read exactly once. A piece of up to nine
// digits is read on the way; any other piece (a sign, a letter, a line
// break, more digits) takes the full reading of integers.
template <class CharT>
std::string poisk(std::basic_string_view<CharT> codeText) {
    std::string text(PieceCount(codeText, [](CharT c) { return IsSpace(c); }), '\0');
    char* out = text.data();
    const CharT* at = codeText.data();
    const CharT* const end = at + codeText.size();
    while (at < end) {
        if (*at == CharT{' '}) {
            ++at;
            continue;
        }
        const CharT* const start = at;
        std::uint32_t value = 0;
        while (at < end && DecimalDigit(*at) < 10) {
            value = value * 10 + DecimalDigit(*at);
            ++at;
        }
        if ((at < end && *at != CharT{' '}) || at - start > 9) {
            while (at < end && *at != CharT{' '}) ++at;
            value = static_cast<std::uint32_t>(IntegerOf(std::basic_string_view<CharT>(start, static_cast<std::size_t>(at - start))));
        }
        *out++ = static_cast<char>(static_cast<unsigned char>(value & 0xFFu));
    }
    return text;
}

// The value of each character as a digit; 0xFF for a character that is none.
constexpr std::array<std::uint8_t, 256> DigitValues(unsigned radix) {
    std::array<std::uint8_t, 256> values{};
    values.fill(0xFF);
    for (unsigned d = 0; d < radix && d < 10; ++d) values['0' + d] = static_cast<std::uint8_t>(d);
    for (unsigned d = 10; d < radix; ++d) {
        values['A' + d - 10] = static_cast<std::uint8_t>(d);
        values['a' + d - 10] = static_cast<std::uint8_t>(d);
    }
    return values;
}


// A code of a code text as an error carries it: in Windows-1251, "?" for a
// character the code page lacks.
std::string Piece(const char* start, const char* end) { return std::string(start, end); }
std::string Piece(const char16_t* start, const char16_t* end) {
    return cp1251::Encode(std::u16string_view(start, static_cast<std::size_t>(end - start)));
}

// Where the code at `at` stands in the code text.
template <class CharT>
CodePlace PlaceOf(std::basic_string_view<CharT> codeText, std::size_t at) {
    CodePlace place;
    // Only separators and digits come before a code, so every unit is a
    // character.
    for (std::size_t i = 0; i < at; ++i) {
        ++place.position;
        ++place.column;
        if (codeText[i] == '\n' && i > 0 && codeText[i - 1] == '\r') {
            ++place.line;
            place.column = 1;
        }
    }
    return place;
}

template <class CharT>
[[noreturn]] void ThrowCode(CodeError::Kind kind, std::basic_string_view<CharT> codeText, const CharT* start,
                            const CharT* end) {
    throw CodeError(kind, Piece(start, end), PlaceOf(codeText, static_cast<std::size_t>(start - codeText.data())));
}

// The value of a character as a digit of the radix; 0xFF for one that is none.
template <std::size_t Radix, class CharT>
inline std::uint32_t DigitOf(CharT c) {
    static constexpr std::array<std::uint8_t, 256> kDigits = DigitValues(Radix);
    if constexpr (sizeof(CharT) > 1) {
        if (c > 0xFF) return 0xFF;
    }
    return kDigits[static_cast<std::size_t>(static_cast<std::make_unsigned_t<CharT>>(c))];
}

// Calls take(value, start, end) for each code of the code text, first to
// last; [start, end) is the code as written. A code that is not all digits
// of the radix, or whose value is over `limit`, throws CodeError.
template <unsigned Radix, class CharT, class Take>
void ReadCodes(std::basic_string_view<CharT> codeText, std::uint32_t limit, Take&& take) {
    const CharT* at = codeText.data();
    const CharT* const end = at + codeText.size();
    // Values stay at most limit + 1, so they never overflow.
    const std::uint32_t over = limit + 1;
    while (at < end) {
        if (IsSeparator(*at)) {
            ++at;
            continue;
        }
        const CharT* const start = at;
        // Two hexadecimal digits and a space: what the program writes for a
        // byte, so nearly every code of a hexadecimal code text.
        if (Radix == 16 && end - at > 2 && IsSeparator(at[2])) {
            const std::uint32_t high = DigitOf<Radix>(at[0]);
            const std::uint32_t low = DigitOf<Radix>(at[1]);
            if ((high | low) < 16 && high * 16 + low <= limit) {
                at += 3;
                take(high * 16 + low, start, start + 2);
                continue;
            }
        }
        std::uint32_t value = 0;
        unsigned bad = 0;
        for (; at < end && !IsSeparator(*at); ++at) {
            const std::uint32_t digit = DigitOf<Radix>(*at);
            bad |= static_cast<unsigned>(digit >= Radix);
            value = std::min(value * Radix + (digit & 0x0Fu), over);
        }
        if (bad != 0) ThrowCode(CodeError::Kind::NotDigits, codeText, start, at);
        if (value == over) ThrowCode(CodeError::Kind::OutOfRange, codeText, start, at);
        take(value, start, at);
    }
}

template <class CharT, class Take>
void ReadCodes(std::basic_string_view<CharT> codeText, Notation notation, std::uint32_t limit, Take&& take) {
    switch (notation) {
    case Notation::Decimal: return ReadCodes<10>(codeText, limit, take);
    case Notation::Hexadecimal: return ReadCodes<16>(codeText, limit, take);
    case Notation::Binary: return ReadCodes<2>(codeText, limit, take);
    }
}

// A character into `text` at `n`: one UTF-16 unit, or two beyond U+FFFF,
// for which the text grows by one.
inline void Put(std::u16string& text, std::size_t& n, char32_t ch) {
    if (ch < 0x10000) {
        text[n++] = static_cast<char16_t>(ch);
        return;
    }
    text.resize(text.size() + 1);
    text[n++] = static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
    text[n++] = static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
}

// A text made for more characters than it got gives back what it does not
// need, when that is much.
void Fit(std::u16string& text, std::size_t length) {
    const std::size_t made = text.size();
    text.resize(length);
    if (made - length > made / 8) text.shrink_to_fit();
}

template <class CharT>
std::u16string ReadBytes(std::basic_string_view<CharT> codeText, const CodeTable& table) {
    std::u16string text(PieceCount(codeText), u'\0');
    char16_t* out = text.data();
    const CodePage& page = *table.page;
    ReadCodes(codeText, table.notation, 0xFF, [&](std::uint32_t value, const CharT*, const CharT*) {
        *out++ = page.Character(static_cast<unsigned char>(value));
    });
    return text;
}

template <class CharT>
std::u16string ReadCodePoints(std::basic_string_view<CharT> codeText, const CodeTable& table) {
    std::u16string text(PieceCount(codeText), u'\0');
    std::size_t n = 0;
    ReadCodes(codeText, table.notation, utf8::kLastCodePoint,
              [&](std::uint32_t value, const CharT* start, const CharT* end) {
                  if (utf8::IsSurrogate(value)) ThrowCode(CodeError::Kind::NotACharacter, codeText, start, end);
                  Put(text, n, value);
              });
    return text;
}

// The codes of a broken character: the part of a code text from the start
// of its code number `first` to the end of its code number `last`, counted
// from 0, with its place.
template <class CharT>
Utf8CodeError BrokenCodes(std::basic_string_view<CharT> codeText, std::size_t first, std::size_t last) {
    std::size_t piece = 0;
    std::size_t from = 0;
    std::size_t to = codeText.size();
    bool inPiece = false;
    for (std::size_t i = 0; i < codeText.size(); ++i) {
        const bool space = IsSeparator(codeText[i]);
        if (!space && !inPiece) {
            if (piece == first) from = i;
            ++piece;
        }
        if (space && inPiece && piece == last + 1) {
            to = i;
            break;
        }
        inPiece = !space;
    }
    return Utf8CodeError(Piece(codeText.data() + from, codeText.data() + to), PlaceOf(codeText, from));
}

// The UTF-16 units UTF-8 `bytes` decode to: one for each byte that starts a
// character, one more for a character beyond U+FFFF. A broken text decodes
// to fewer before its break.
std::size_t Utf16Length(std::string_view bytes) {
    std::size_t units = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        units += static_cast<std::size_t>((byte & 0xC0u) != 0x80u) + static_cast<std::size_t>(byte >= 0xF0u);
    }
    return units;
}

// The codes are read into their bytes first, which are then read as UTF-8:
// two simple passes are quicker than one that does both. The text is made
// in its exact length, counted from the bytes: made for a unit a byte, a
// Russian text would take twice its room and a copy to give it back.
template <class CharT>
std::u16string ReadUtf8(std::basic_string_view<CharT> codeText, const CodeTable& table) {
    std::string bytes(PieceCount(codeText), '\0');
    char* out = bytes.data();
    std::optional<CodeError> badCode;
    try {
        ReadCodes(codeText, table.notation, 0xFF,
                  [&](std::uint32_t value, const CharT*, const CharT*) { *out++ = static_cast<char>(value); });
    } catch (const CodeError& e) {
        // The codes before it may already break a character.
        badCode = e;
        bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    }
    std::u16string text(Utf16Length(bytes), u'\0');
    utf8::Break broken;
    const std::size_t length = utf8::DecodeToUtf16(bytes, text.data(), &broken);
    // A character the bad code cuts short is the bad code's error.
    if (broken.broken && !(badCode && broken.atEnd)) throw BrokenCodes(codeText, broken.first, broken.last);
    if (badCode) throw *badCode;
    Fit(text, length);
    return text;
}

// UTF-16 units, each a code; a high half must be followed by a low one and
// a low half must follow a high one.
template <class CharT>
std::u16string ReadUtf16(std::basic_string_view<CharT> codeText, const CodeTable& table) {
    std::u16string text(PieceCount(codeText), u'\0');
    char16_t* out = text.data();
    ReadCodes(codeText, table.notation, 0xFFFF,
              [&](std::uint32_t value, const CharT*, const CharT*) { *out++ = static_cast<char16_t>(value); });
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (utf16::IsHighSurrogate(text[i]) && i + 1 < text.size() && utf16::IsLowSurrogate(text[i + 1])) {
            ++i;
            continue;
        }
        if (utf8::IsSurrogate(text[i])) {
            // A high half with no low one after it: it and what follows.
            const bool high = utf16::IsHighSurrogate(text[i]);
            throw BrokenCodes(codeText, i, high && i + 1 < text.size() ? i + 1 : i);
        }
    }
    return text;
}

} // namespace

// --- The interface --------------------------------------------------------------

std::string CodeOfCharacter(char32_t ch, const CodeTable& table) {
    char digits[32];
    std::string code;
    const std::size_t minimum = MinimumDigits(table.notation, table.unit);
    switch (table.unit) {
    case CodeUnit::Byte: {
        const int byte = table.page->Byte(ch);
        if (byte >= 0) code.assign(digits, WriteNumber(static_cast<std::uint32_t>(byte), table.notation, minimum, digits));
        break;
    }
    case CodeUnit::CodePoint:
        if (ch <= utf8::kLastCodePoint && !utf8::IsSurrogate(ch))
            code.assign(digits, WriteNumber(ch, table.notation, minimum, digits));
        break;
    case CodeUnit::Utf16Unit:
        if (ch > utf8::kLastCodePoint || utf8::IsSurrogate(ch)) break;
        if (ch < 0x10000) {
            code.assign(digits, WriteNumber(ch, table.notation, minimum, digits));
        } else {
            code.assign(digits, WriteNumber(0xD800 + ((ch - 0x10000) >> 10), table.notation, minimum, digits));
            code += ' ';
            code.append(digits, WriteNumber(0xDC00 + ((ch - 0x10000) & 0x3FF), table.notation, minimum, digits));
        }
        break;
    case CodeUnit::Utf8Byte: {
        if (ch > utf8::kLastCodePoint || utf8::IsSurrogate(ch)) break;
        char bytes[4];
        const std::size_t count = utf8::Encode(ch, bytes);
        for (std::size_t b = 0; b < count; ++b) {
            if (b > 0) code += ' ';
            code.append(digits, WriteNumber(static_cast<unsigned char>(bytes[b]), table.notation, minimum, digits));
        }
        break;
    }
    }
    return code;
}

std::string TextToCode(std::u16string_view text, const CodeTable& table) {
    std::size_t length = 0;
    return MakeCode<std::string>(text, table, false, length);
}

std::u16string TextToCodeChars(std::u16string_view text, const CodeTable& table) {
    std::size_t length = 0;
    return MakeCode<std::u16string>(text, table, false, length);
}

std::size_t CodeTextLength(std::u16string_view text, const CodeTable& table) {
    std::size_t length = 0;
    MakeCode<std::string>(text, table, true, length);
    return length;
}

namespace {

template <class CharT>
std::u16string Read(std::basic_string_view<CharT> codeText, const CodeTable& table) {
    if (table.integerCodes) {
        const std::string bytes = poisk(codeText);
        std::u16string text(bytes.size(), u'\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) text[i] = table.page->Character(static_cast<unsigned char>(bytes[i]));
        return text;
    }
    switch (table.unit) {
    case CodeUnit::Byte: return ReadBytes(codeText, table);
    case CodeUnit::CodePoint: return ReadCodePoints(codeText, table);
    case CodeUnit::Utf8Byte: return ReadUtf8(codeText, table);
    case CodeUnit::Utf16Unit: return ReadUtf16(codeText, table);
    }
    return {};
}

} // namespace

std::u16string CodeToText(std::string_view codeText, const CodeTable& table) { return Read(codeText, table); }
std::u16string CodeToText(std::u16string_view codeText, const CodeTable& table) { return Read(codeText, table); }

bool IsDigitOfNotation(char32_t key, Notation notation) {
    switch (notation) {
    case Notation::Decimal: return key >= U'0' && key <= U'9';
    case Notation::Hexadecimal:
        return (key >= U'0' && key <= U'9') || (key >= U'A' && key <= U'F') || (key >= U'a' && key <= U'f');
    case Notation::Binary: return key == U'0' || key == U'1';
    }
    return false;
}

bool IsPrintable(char32_t ch) { return !(ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)); }

CharacterGrid FillCharacterGrid(const CodeTable& table) {
    CharacterGrid grid{};
    std::size_t cell = 0;
    const auto add = [&grid, &cell](char32_t ch) {
        if (cell >= kTableColumns * kTableRows) return;
        grid[cell / kTableColumns][cell % kTableColumns] = ch;
        ++cell;
    };
    if (table.unit == CodeUnit::Byte) {
        for (int code = kFirstTableCode; code <= 255; ++code) add(table.page->Character(static_cast<unsigned char>(code)));
        return grid;
    }
    for (char32_t ch = 0x20; ch <= 0x7E; ++ch) add(ch);
    add(U'Ё');
    for (char32_t ch = U'А'; ch <= U'я'; ++ch) add(ch);
    add(U'ё');
    for (char32_t ch = 0x0400; ch <= 0x045F; ++ch) {
        if (ch != U'Ё' && ch != U'ё' && (ch < U'А' || ch > U'я')) add(ch);
    }
    return grid;
}

CodeOrderGrid LayOutCodeOrderGrid(const CodeTable& table) {
    CodeOrderGrid grid;
    const auto rows = [&grid](std::uint32_t from, std::uint32_t to, auto&& character) {
        for (std::uint32_t row = from; row < to; row += kCodeOrderColumns) {
            grid.rowCodes.push_back(row);
            for (std::uint32_t code = row; code < row + kCodeOrderColumns; ++code) grid.cells.push_back(character(code));
        }
    };
    if (table.unit == CodeUnit::Byte) {
        rows(32, 256, [&table](std::uint32_t code) { return table.page->Character(static_cast<unsigned char>(code)); });
    } else {
        const auto itself = [](std::uint32_t code) { return static_cast<char32_t>(code); };
        rows(0x20, 0x80, itself);
        rows(0x400, 0x460, itself);
    }
    return grid;
}

Volume InformationVolume(std::u16string_view text, const CodeTable& table) {
    std::size_t characters = 0;
    std::size_t utf8Bytes = 0;
    std::size_t units = 1;
    for (std::size_t i = 0; i < text.size(); i += units) {
        ++characters;
        utf8Bytes += utf8::Length(CharacterAt(text, i, units));
    }
    switch (table.unit) {
    case CodeUnit::Byte: return {characters, characters};
    case CodeUnit::CodePoint:
    case CodeUnit::Utf16Unit: return {characters, 2 * text.size()};
    case CodeUnit::Utf8Byte: return {characters, utf8Bytes};
    }
    return {};
}

} // namespace engine
