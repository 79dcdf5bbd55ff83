// SPDX-License-Identifier: GPL-3.0-or-later
// Code texts and files in every code table, each beside a plain reading of
// its own: any bytes as a code text read back (the same text, or the same
// refused code, as reading code after code with the notation's digits and a
// UTF-8 decoder written from the table of well-formed byte sequences); the
// same bytes as a text coded and read back to itself, or refused at the
// same character and place; and the bytes as a file of the table, whole and
// in two reads, with the hint that a single-byte file looks like UTF-8 or
// like another single-byte table. Outside the first table tabs and line
// breaks separate codes, and a refused code is placed where it starts.
//
// The first byte chooses the table and where the file is split.

#include "engine/codetable.h"
#include "engine/cp1251.h"
#include "engine/errors.h"
#include "engine/textfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::CodeTable;
using engine::CodeUnit;
using engine::Notation;

void Check(bool condition) {
    if (!condition) std::abort();
}

const CodeTable kTables[] = {
    engine::kFirstTable,
    {.unit = CodeUnit::Byte, .notation = Notation::Hexadecimal, .page = &engine::kWindows1251},
    {.unit = CodeUnit::Byte, .notation = Notation::Binary, .page = &engine::kWindows1251},
    {.unit = CodeUnit::Byte, .notation = Notation::Decimal, .page = &engine::kKoi8R},
    {.unit = CodeUnit::Byte, .notation = Notation::Hexadecimal, .page = &engine::kKoi8R},
    {.unit = CodeUnit::Byte, .notation = Notation::Decimal, .page = &engine::kCp866},
    {.unit = CodeUnit::Byte, .notation = Notation::Decimal, .page = &engine::kIso8859_5},
    {.unit = CodeUnit::CodePoint, .notation = Notation::Decimal},
    {.unit = CodeUnit::CodePoint, .notation = Notation::Hexadecimal},
    {.unit = CodeUnit::Utf8Byte, .notation = Notation::Hexadecimal},
    {.unit = CodeUnit::CodePoint, .notation = Notation::Binary},
    {.unit = CodeUnit::Utf8Byte, .notation = Notation::Decimal},
    {.unit = CodeUnit::Byte, .notation = Notation::Binary, .page = &engine::kKoi8R},
    {.unit = CodeUnit::Byte, .notation = Notation::Hexadecimal, .page = &engine::kCp866},
    {.unit = CodeUnit::Byte, .notation = Notation::Binary, .page = &engine::kCp866},
    {.unit = CodeUnit::Byte, .notation = Notation::Hexadecimal, .page = &engine::kIso8859_5},
    {.unit = CodeUnit::Byte, .notation = Notation::Binary, .page = &engine::kIso8859_5},
    {.unit = CodeUnit::Utf8Byte, .notation = Notation::Binary},
    {.unit = CodeUnit::Utf16Unit, .notation = Notation::Hexadecimal},
    {.unit = CodeUnit::Utf16Unit, .notation = Notation::Decimal},
    {.unit = CodeUnit::Utf16Unit, .notation = Notation::Binary},
};

// --- UTF-8 from the table of well-formed byte sequences -----------------------

struct Form {
    unsigned char leadLow, leadHigh, secondLow, secondHigh;
    int length;
};

const Form kForms[] = {
    {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

struct Decoded {
    std::u32string characters;
    bool broken = false;
    bool atEnd = false;
    std::size_t first = 0, last = 0; // the broken character's bytes
};

Decoded DecodeUtf8(const std::vector<unsigned char>& bytes) {
    Decoded d;
    for (std::size_t i = 0; i < bytes.size();) {
        const Form* form = nullptr;
        for (const Form& f : kForms) {
            if (bytes[i] >= f.leadLow && bytes[i] <= f.leadHigh) form = &f;
        }
        const auto fail = [&](std::size_t last, bool atEnd) {
            d.broken = true;
            d.atEnd = atEnd;
            d.first = i;
            d.last = last;
        };
        if (!form) {
            fail(i, false);
            return d;
        }
        char32_t ch = form->length == 1 ? bytes[i] : bytes[i] & (0x7Fu >> form->length);
        for (int k = 1; k < form->length; ++k) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            if (at >= bytes.size()) {
                fail(bytes.size() - 1, true);
                return d;
            }
            const unsigned char low = k == 1 ? form->secondLow : 0x80;
            const unsigned char high = k == 1 ? form->secondHigh : 0xBF;
            if (bytes[at] < low || bytes[at] > high) {
                fail(at, false);
                return d;
            }
            ch = (ch << 6) | (bytes[at] & 0x3Fu);
        }
        d.characters += ch;
        i += static_cast<std::size_t>(form->length);
    }
    return d;
}

std::u16string ToUtf16(const std::u32string& characters) {
    std::u16string text;
    for (const char32_t ch : characters) {
        if (ch < 0x10000) {
            text += static_cast<char16_t>(ch);
        } else {
            text += static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
        }
    }
    return text;
}

// --- Code texts, code after code ---------------------------------------------------

struct Outcome {
    std::optional<std::u16string> text;
    std::string refused;  // the code text's part that was refused
    bool utf8 = false;    // refused as codes that form no UTF-8 or UTF-16 character
    std::size_t at = 0;   // where the refused part starts, outside the first table
    bool operator==(const Outcome&) const = default;
};

// Outside the first table, tabs and line breaks separate codes as spaces do.
bool Separator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Piece {
    std::size_t start, end;
};

std::vector<Piece> Pieces(std::string_view code) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < code.size();) {
        if (Separator(code[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < code.size() && !Separator(code[i])) ++i;
        pieces.push_back({start, i});
    }
    return pieces;
}

// The value of a code, or nothing when it holds anything but the digits of
// the radix or is over `limit`.
std::optional<std::uint64_t> Value(std::string_view digits, unsigned radix, std::uint64_t limit) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        unsigned digit = 99;
        if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
        if (digit >= radix) return std::nullopt;
        value = std::min<std::uint64_t>(value * radix + digit, limit + 1);
    }
    if (value > limit) return std::nullopt;
    return value;
}

Outcome PlainReading(std::string_view code, const CodeTable& table) {
    const unsigned radix = table.notation == Notation::Decimal ? 10 : table.notation == Notation::Hexadecimal ? 16 : 2;
    const std::uint64_t limit = table.unit == CodeUnit::CodePoint   ? 0x10FFFF
                                : table.unit == CodeUnit::Utf16Unit ? 0xFFFF
                                                                    : 0xFF;
    const std::vector<Piece> pieces = Pieces(code);
    const auto part = [&](std::size_t first, std::size_t last) {
        return std::string(code.substr(pieces[first].start, pieces[last].end - pieces[first].start));
    };
    std::u32string characters;
    std::vector<unsigned char> bytes;
    std::size_t bad = pieces.size();
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const std::optional<std::uint64_t> value =
            Value(code.substr(pieces[p].start, pieces[p].end - pieces[p].start), radix, limit);
        const bool surrogate = value && table.unit == CodeUnit::CodePoint && *value >= 0xD800 && *value <= 0xDFFF;
        if (!value || surrogate) {
            bad = p;
            break;
        }
        if (table.unit == CodeUnit::Byte) characters += table.page->Character(static_cast<unsigned char>(*value));
        else if (table.unit == CodeUnit::CodePoint || table.unit == CodeUnit::Utf16Unit)
            characters += static_cast<char32_t>(*value);
        else bytes.push_back(static_cast<unsigned char>(*value));
    }
    if (table.unit == CodeUnit::Utf8Byte) {
        const Decoded d = DecodeUtf8(bytes);
        // A character the bad code cut short is the bad code's error.
        if (d.broken && !(bad < pieces.size() && d.atEnd))
            return {std::nullopt, part(d.first, d.last), true, pieces[d.first].start};
        characters = d.characters;
    }
    if (bad < pieces.size()) return {std::nullopt, part(bad, bad), false, pieces[bad].start};
    if (table.unit == CodeUnit::Utf16Unit) {
        // A high half before a low one is a pair; any other half is broken,
        // a high one together with the code after it.
        std::u16string units;
        for (const char32_t u : characters) units += static_cast<char16_t>(u);
        for (std::size_t i = 0; i < units.size(); ++i) {
            const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
            const bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
            if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                ++i;
            } else if (high || low) {
                const std::size_t last = high && i + 1 < units.size() ? i + 1 : i;
                return {std::nullopt, part(i, last), true, pieces[i].start};
            }
        }
        return {units};
    }
    return {ToUtf16(characters)};
}

template <class CharT>
Outcome Reading(std::basic_string_view<CharT> code, const CodeTable& table) {
    try {
        return {engine::CodeToText(code, table)};
    } catch (const engine::CodeError& e) {
        return {std::nullopt, e.text, false, e.place.position};
    } catch (const engine::ConversionError& e) {
        return {std::nullopt, e.text};
    } catch (const engine::Utf8CodeError& e) {
        return {std::nullopt, e.text, true, e.place.position};
    }
}

// --- Texts coded --------------------------------------------------------------------

std::u32string Characters(std::u16string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            characters += 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else {
            characters += u;
        }
    }
    return characters;
}

bool InTable(char32_t ch, const CodeTable& table) {
    if (table.unit != CodeUnit::Byte) return ch < 0xD800 || ch > 0xDFFF;
    for (int b = 0; b < 256; ++b) {
        if (table.page->Character(static_cast<unsigned char>(b)) == ch) return true;
    }
    return false;
}

void CheckCoding(std::u16string_view text, const CodeTable& table) {
    const std::u32string characters = Characters(text);
    std::size_t missing = characters.size();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!InTable(characters[i], table)) {
            missing = i;
            break;
        }
    }
    try {
        const std::string code = engine::TextToCode(text, table);
        Check(missing == characters.size());
        Check(code.size() == engine::CodeTextLength(text, table));
        std::string joined;
        for (const char32_t ch : characters) joined += engine::CodeOfCharacter(ch, table) + ' ';
        Check(joined == code);
        Check(engine::CodeToText(code, table) == text);
    } catch (const engine::CharacterNotInTableError& e) {
        Check(missing == e.position && characters[missing] == e.character);
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < missing; ++i) {
            ++column;
            if (characters[i] == U'\n' && i > 0 && characters[i - 1] == U'\r') {
                ++line;
                column = 1;
            }
        }
        Check(e.line == line && e.column == column);
    }
}

// --- Files ----------------------------------------------------------------------------

struct FileOutcome {
    std::optional<std::u16string> text;
    std::size_t offset = 0; // of the first byte that is not UTF-8
    bool looksLikeUtf8 = false;
    bool operator==(const FileOutcome&) const = default;
};

std::u16string LineBreaksMadeCrLf(const std::u32string& characters) {
    std::u32string made;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == U'\r') {
            made += U"\r\n";
            if (i + 1 < characters.size() && characters[i + 1] == U'\n') ++i;
        } else if (characters[i] == U'\n') {
            made += U"\r\n";
        } else {
            made += characters[i];
        }
    }
    return ToUtf16(made);
}

FileOutcome PlainFileReading(std::string_view file, const CodeTable& table) {
    const std::vector<unsigned char> bytes(file.begin(), file.end());
    if (table.unit == CodeUnit::Byte) {
        std::u32string characters;
        std::vector<unsigned char> read;
        for (const unsigned char b : bytes) {
            if (b == 0) break;
            characters += table.page->Character(b);
            read.push_back(b);
        }
        const Decoded asUtf8 = DecodeUtf8(read);
        const bool wide = std::any_of(read.begin(), read.end(), [](unsigned char b) { return b >= 0x80; });
        return {LineBreaksMadeCrLf(characters), 0, !asUtf8.broken && wide};
    }
    const Decoded d = DecodeUtf8(bytes);
    std::u32string characters = d.characters;
    const auto nul = characters.find(U'\0');
    if (d.broken && nul == std::u32string::npos) return {std::nullopt, d.first};
    // Everything after the first byte 0 is ignored, broken or not.
    if (nul != std::u32string::npos) characters.resize(nul);
    if (!characters.empty() && characters.front() == 0xFEFF) characters.erase(0, 1);
    return {LineBreaksMadeCrLf(characters)};
}

FileOutcome FileReading(std::string_view file, std::size_t split, const CodeTable& table) {
    engine::TextFileReader reader(table);
    std::u16string text;
    try {
        if (reader.Append(file.substr(0, split), text)) reader.Append(file.substr(split), text);
        reader.Finish();
    } catch (const engine::Utf8FileError& e) {
        return {std::nullopt, e.offset};
    }
    return {text, 0, reader.LooksLikeUtf8()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const CodeTable& table = kTables[data[0] % std::size(kTables)];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // Any bytes as a code text.
    const Outcome read = Reading(bytes, table);
    // The first table reads as poisk, held against its step-by-step reading
    // in fuzz_poisk.
    if (!table.integerCodes) Check(read == PlainReading(bytes, table));
    // The same code text as the characters of a text area (each byte its
    // Windows-1251 character, which gives that byte back): the same outcome.
    const std::u16string chars = engine::cp1251::Decode(bytes);
    Check(Reading(std::u16string_view(chars), table) == read);

    // The bytes as UTF-16 units: a text, coded and read back.
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) | (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    CheckCoding(text, table);
    // The same bytes as single-byte text in the table: every character is in it.
    std::u16string inTable(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        inTable[i] = table.unit == CodeUnit::Byte ? table.page->Character(static_cast<unsigned char>(bytes[i]))
                                                  : static_cast<char16_t>(static_cast<unsigned char>(bytes[i]));
    CheckCoding(inTable, table);

    // The bytes as a file of the table.
    const std::size_t split = bytes.empty() ? 0 : (data[0] / std::size(kTables)) % (bytes.size() + 1);
    const FileOutcome file = FileReading(bytes, split, table);
    Check(file == PlainFileReading(bytes, table));
    // Read in a single-byte table, the hint of another table names one of
    // the other three.
    if (file.text && table.unit == CodeUnit::Byte) {
        const engine::CodePage* other = engine::RussianReadingElsewhere(*file.text, *table.page);
        Check(other != table.page);
    }
    if (file.text && !(table.unit != CodeUnit::Byte && !file.text->empty() && file.text->front() == 0xFEFF)) {
        // Written again and read back, it is the same text (but for a mark
        // at the start, which a second reading skips).
        try {
            Check(engine::TextOfFileBytes(engine::FileBytesOfText(*file.text, table), table) == *file.text);
        } catch (const engine::CharacterNotInTableError&) {
            Check(false);
        }
    }
    return 0;
}
