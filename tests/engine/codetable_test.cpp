// SPDX-License-Identifier: GPL-3.0-or-later
// The code tables side by side: every code of every single-byte table held
// against glibc's iconv, the codes of one word in every table and notation
// both ways, the errors of reading back and of a character a table lacks,
// the round trip of every character, the character grid and the volume.
#include "engine/codetable.h"
#include "engine/cp1251.h"
#include "engine/errors.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <tuple>
#include <string>
#include <vector>

namespace {

using engine::CodeTable;
using engine::CodeUnit;
using engine::Notation;

// Stores the address of the page, not a copy, so the page must outlive the table. As the results
// are constexpr, the pages passed below must have static storage.
constexpr CodeTable Bytes(const engine::CodePage& page, Notation notation) {
    return {.unit = CodeUnit::Byte, .notation = notation, .page = &page};
}
constexpr CodeTable kWin1251Hex = Bytes(engine::kWindows1251, Notation::Hexadecimal);
constexpr CodeTable kWin1251Bin = Bytes(engine::kWindows1251, Notation::Binary);
constexpr CodeTable kKoi8RDec = Bytes(engine::kKoi8R, Notation::Decimal);
constexpr CodeTable kKoi8RHex = Bytes(engine::kKoi8R, Notation::Hexadecimal);
constexpr CodeTable kCp866Dec = Bytes(engine::kCp866, Notation::Decimal);
constexpr CodeTable kIsoDec = Bytes(engine::kIso8859_5, Notation::Decimal);
// The tables that are not single-byte name no page. Code that takes a table has to look at its
// unit before it touches the page, as EveryCharacterOf does.
constexpr CodeTable kUnicodeDec{.unit = CodeUnit::CodePoint, .notation = Notation::Decimal};
constexpr CodeTable kUnicodeHex{.unit = CodeUnit::CodePoint, .notation = Notation::Hexadecimal};
// The unit decides how many codes one character becomes. U+1F600 is the single code 1F600 as a
// code point, four codes F0 9F 98 80 as UTF-8 bytes, and two codes D83D DE00 as UTF-16 units.
constexpr CodeTable kUtf8Hex{.unit = CodeUnit::Utf8Byte, .notation = Notation::Hexadecimal};
constexpr CodeTable kUtf8Dec{.unit = CodeUnit::Utf8Byte, .notation = Notation::Decimal};
constexpr CodeTable kUtf8Bin{.unit = CodeUnit::Utf8Byte, .notation = Notation::Binary};
constexpr CodeTable kUnicodeBin{.unit = CodeUnit::CodePoint, .notation = Notation::Binary};
constexpr CodeTable kUtf16Hex{.unit = CodeUnit::Utf16Unit, .notation = Notation::Hexadecimal};
constexpr CodeTable kUtf16Dec{.unit = CodeUnit::Utf16Unit, .notation = Notation::Decimal};
constexpr CodeTable kUtf16Bin{.unit = CodeUnit::Utf16Unit, .notation = Notation::Binary};

// --- Every code against iconv -------------------------------------------------

// glibc's converter between one single-byte table and UTF-32.
class Iconv {
public:
    // The target comes before the source, in the order iconv_open takes them. A pair iconv does
    // not know leaves the value -1 in the descriptor instead of throwing, so callers check
    // Opened() before the first Convert.
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        // The value -1 marks a failed open and is no descriptor that could be closed.
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    // The object owns its descriptor; a copy would close the same one a second time.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool Opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The converted bytes, or nothing when iconv refuses the input.
    std::optional<std::string> Convert(std::string input) {
        // Calling iconv without input puts the descriptor back into its initial state, so an input
        // refused earlier cannot affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // Room for the one character the tests convert at a time, which takes at most four bytes
        // in the encodings used here. An output that did not fit would also end in -1 and look
        // like a refusal.
        char out[16];
        // iconv moves this pointer and wants it non-const, which is why the input is taken by
        // value.
        char* in = input.data();
        std::size_t inLeft = input.size();
        char* to = out;
        std::size_t outLeft = sizeof out;
        // Failure is -1 cast to size_t. A positive result counts inexact conversions and is let
        // through here, so a caller who needs an exact mapping must convert back and compare.
        // Input left over counts as a refusal.
        if (iconv(cd_, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
        // iconv has advanced the output pointer to the end of what it wrote, so the distance from
        // the start is the length.
        return std::string(out, static_cast<std::size_t>(to - out));
    }

private:
    iconv_t cd_;
};

// Lowest byte first, to match the name UTF-32LE: U+0416 becomes 16 04 00 00. Naming the byte order
// also keeps iconv from expecting or writing a byte order mark.
std::string Utf32(char32_t ch) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((ch >> (8 * i)) & 0xFF);
    return bytes;
}

// Reads exactly four bytes from the highest down, so the text must hold at least that many. The
// cast to unsigned char keeps a byte such as 0x80 from being extended with its sign and filling
// the upper bits.
char32_t FromUtf32(const std::string& bytes) {
    char32_t ch = 0;
    for (int i = 3; i >= 0; --i) ch = (ch << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return ch;
}

struct PageCase {
    const char* name;
    const engine::CodePage* page;
    const char* iconvName;
    // A byte iconv leaves undefined, and the character the table gives it.
    int undefinedByte = -1;
    // Looked at together with the byte. The default byte of -1 equals none of 0 to 255, so for a
    // page without such a gap the special case in the byte loop does not apply.
    char16_t undefinedCharacter = 0;
};

// iconv refuses byte 0x98 of CP1251, while the engine's table gives it U+0098, which lets that
// byte come back from text like the others.
const PageCase kPages[] = {
    {"Windows1251", &engine::kWindows1251, "CP1251", 0x98, 0x0098},
    {"Koi8R", &engine::kKoi8R, "KOI8-R"},
    {"Cp866", &engine::kCp866, "CP866"},
    {"Iso8859_5", &engine::kIso8859_5, "ISO-8859-5"},
};

class EveryCode : public ::testing::TestWithParam<PageCase> {};

TEST_P(EveryCode, IsTheCharacterIconvGivesAndBack) {
    const PageCase& c = GetParam();
    Iconv decode("UTF-32LE", c.iconvName);
    // Fatal, because Convert must not run on a descriptor that failed to open.
    ASSERT_TRUE(decode.Opened());
    // The counter is an int: an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t ours = c.page->Character(static_cast<unsigned char>(byte));
        // Going back to the byte also rules out duplicates. If two bytes shared a character, Byte
        // could return just one of them and the other would fail here.
        EXPECT_EQ(c.page->Byte(ours), byte) << "byte " << byte;
        const std::optional<std::string> theirs = decode.Convert(std::string(1, static_cast<char>(byte)));
        if (byte == c.undefinedByte) {
            // Holds iconv to its refusal as well, so the exception in kPages cannot outlast the
            // difference it describes.
            EXPECT_FALSE(theirs) << "byte " << byte;
            EXPECT_EQ(ours, c.undefinedCharacter);
            continue;
        }
        ASSERT_TRUE(theirs) << "byte " << byte;
        EXPECT_EQ(static_cast<char32_t>(ours), FromUtf32(*theirs)) << "byte " << byte;
    }
}

// No character outside the table has a byte: every character of the Basic
// Multilingual Plane that iconv does not put into the table has none here.
TEST_P(EveryCode, NoOtherCharacterHasAByte) {
    const PageCase& c = GetParam();
    Iconv encode(c.iconvName, "UTF-32LE");
    Iconv decode("UTF-32LE", c.iconvName);
    ASSERT_TRUE(encode.Opened() && decode.Opened());
    // A 32-bit counter can pass 0xFFFF and end the loop; a 16-bit one would start again at 0.
    for (char32_t ch = 0; ch <= 0xFFFF; ++ch) {
        // Surrogates are not characters and UTF-32 cannot carry them, so iconv has no answer to
        // compare with. One of them is checked after the loop.
        if (ch >= 0xD800 && ch <= 0xDFFF) continue;
        const int ours = c.page->Byte(ch);
        // Skips the known difference only when the table gives exactly the expected byte; a
        // different answer still goes through the comparison below.
        if (ch == c.undefinedCharacter && ours == c.undefinedByte) continue;
        const std::optional<std::string> theirs = encode.Convert(Utf32(ch));
        // iconv may put a character into a byte that does not come back as
        // it (a best fit); only a byte that comes back counts.
        const std::optional<std::string> back = theirs ? decode.Convert(*theirs) : std::nullopt;
        // The order matters: the size and the presence of a way back are checked before the
        // converted text is read.
        const bool inTable = theirs && theirs->size() == 1 && back && FromUtf32(*back) == ch;
        // Without the cast a byte from 0x80 up could become negative where char is signed and
        // never equal the engine's value.
        EXPECT_EQ(ours, inTable ? static_cast<unsigned char>((*theirs)[0]) : -1)
            << "U+" << std::hex << static_cast<unsigned>(ch);
    }
    // Cut to 16 bits, 0x10000 would be 0, which does have a byte. The answer -1 shows that the
    // upper bits are taken into account.
    EXPECT_EQ(c.page->Byte(0x10000), -1);
    EXPECT_EQ(c.page->Byte(0xD800), -1);
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryCode, ::testing::ValuesIn(kPages),
                         [](const auto& row) { return std::string(row.param.name); });

// --- One word in every table, both ways ----------------------------------------

struct WordCase {
    const char* name;
    CodeTable table;
    // UTF-16, so a character beyond the basic plane takes two elements here.
    std::u16string_view text;
    // A space follows each code, the last one included, and an empty text gives no space at all.
    std::string code;
};

// Decimal codes have no leading zeros. Hexadecimal is padded to two digits for a byte and four for
// a code point or UTF-16 unit, binary to eight and sixteen, and larger values simply grow: U+1F600
// takes five hexadecimal digits. The UTF-8 rows can be checked by hand: 0x416 is 10000 010110 in
// binary, so the bytes are 110 10000 = D0 and 10 010110 = 96.
const WordCase kWords[] = {
    {"privet_windows1251_dec", engine::kFirstTable, u"Привет", "207 240 232 226 229 242 "},
    {"privet_windows1251_hex", kWin1251Hex, u"Привет", "CF F0 E8 E2 E5 F2 "},
    {"privet_koi8r_dec", kKoi8RDec, u"Привет", "240 210 201 215 197 212 "},
    {"privet_koi8r_hex", kKoi8RHex, u"Привет", "F0 D2 C9 D7 C5 D4 "},
    {"privet_cp866_dec", kCp866Dec, u"Привет", "143 224 168 162 165 226 "},
    {"privet_iso8859_5_dec", kIsoDec, u"Привет", "191 224 216 210 213 226 "},
    {"privet_unicode_dec", kUnicodeDec, u"Привет", "1055 1088 1080 1074 1077 1090 "},
    {"privet_unicode_hex", kUnicodeHex, u"Привет", "041F 0440 0438 0432 0435 0442 "},
    {"privet_utf8_hex", kUtf8Hex, u"Привет", "D0 9F D1 80 D0 B8 D0 B2 D0 B5 D1 82 "},
    {"zhe_windows1251_dec", engine::kFirstTable, u"Ж", "198 "},
    {"zhe_windows1251_bin", kWin1251Bin, u"Ж", "11000110 "},
    {"zhe_koi8r_dec", kKoi8RDec, u"Ж", "246 "},
    {"zhe_cp866_dec", kCp866Dec, u"Ж", "134 "},
    {"zhe_iso8859_5_dec", kIsoDec, u"Ж", "182 "},
    {"zhe_unicode_dec", kUnicodeDec, u"Ж", "1046 "},
    {"zhe_unicode_hex", kUnicodeHex, u"Ж", "0416 "},
    {"zhe_utf8_hex", kUtf8Hex, u"Ж", "D0 96 "},
    {"low_codes_keep_their_digits_hex", kWin1251Hex, u"\t A", "09 20 41 "},
    {"low_codes_binary", kWin1251Bin, u"\r\n", "00001101 00001010 "},
    {"line_break_unicode", kUnicodeHex, u"a\r\nb", "0061 000D 000A 0062 "},
    {"box_drawing_cp866", kCp866Dec, u"╔═╗", "201 205 187 "},
    {"no_break_space_koi8r", kKoi8RHex, u"\u00A0", "9A "},
    {"ascii_in_utf8", kUtf8Hex, u"Hi!", "48 69 21 "},
    {"three_bytes_utf8", kUtf8Hex, u"№€", "E2 84 96 E2 82 AC "},
    {"beyond_the_basic_plane_utf8", kUtf8Hex, u"\U0001F600", "F0 9F 98 80 "},
    {"beyond_the_basic_plane_unicode_hex", kUnicodeHex, u"\U0001F600\U0010FFFF", "1F600 10FFFF "},
    {"beyond_the_basic_plane_unicode_dec", kUnicodeDec, u"\U0001F600", "128512 "},
    {"greek_in_unicode", kUnicodeDec, u"Ωμ", "937 956 "},
    {"zhe_unicode_bin", kUnicodeBin, u"Ж", "0000010000010110 "},
    {"zhe_utf8_dec", kUtf8Dec, u"Ж", "208 150 "},
    {"zhe_utf8_bin", kUtf8Bin, u"Ж", "11010000 10010110 "},
    {"privet_utf16_hex", kUtf16Hex, u"Привет", "041F 0440 0438 0432 0435 0442 "},
    {"pair_utf16_hex", kUtf16Hex, u"A😀", "0041 D83D DE00 "},
    {"pair_utf16_dec", kUtf16Dec, u"😀", "55357 56832 "},
    {"ascii_utf16_bin", kUtf16Bin, u"A", "0000000001000001 "},
    {"pair_unicode_bin", kUnicodeBin, u"😀", "11111011000000000 "},
    {"empty", kUtf8Hex, u"", ""},
};

// A code text as the characters of a text area: the same ASCII.
std::u16string Widened(std::string_view code) { return std::u16string(code.begin(), code.end()); }

class Words : public ::testing::TestWithParam<WordCase> {};

TEST_P(Words, CodeAndComeBack) {
    const WordCase& c = GetParam();
    // The byte form and the form for a text area must hold the same characters.
    EXPECT_EQ(engine::TextToCode(c.text, c.table), c.code);
    EXPECT_EQ(engine::TextToCodeChars(c.text, c.table), Widened(c.code));
    // The measured length includes the final space, so it equals the size of the text actually
    // written.
    EXPECT_EQ(engine::CodeTextLength(c.text, c.table), c.code.size());
    // Both overloads of the reader must undo the writer exactly, final space and padding included.
    EXPECT_EQ(engine::CodeToText(c.code, c.table), c.text);
    EXPECT_EQ(engine::CodeToText(Widened(c.code), c.table), c.text);
}

INSTANTIATE_TEST_SUITE_P(CodeTables, Words, ::testing::ValuesIn(kWords),
                         [](const auto& row) { return std::string(row.param.name); });

// The lesson's mis-read text: coded in one table, read in another.
TEST(CodeTables, ATextCodedInOneTableAndReadInAnotherTurnsIntoOtherLetters) {
    // The codes stay the same and just their meaning changes: 240 is П in KOI8-R but р in
    // Windows-1251.
    const std::string code = engine::TextToCode(u"Привет", engine::kFirstTable);
    EXPECT_EQ(engine::CodeToText(code, kKoi8RDec), u"оПХБЕР");
    EXPECT_EQ(engine::CodeToText(engine::TextToCode(u"Привет", kKoi8RDec), engine::kFirstTable), u"рТЙЧЕФ");
    // A code of a character Windows-1251 lacks comes back as that character.
    EXPECT_EQ(engine::CodeToText("201 205 187", kCp866Dec), u"╔═╗");
    EXPECT_EQ(engine::CodeToText("937 ", kUnicodeDec), u"Ω");
}

// --- Reading back: what is accepted, what is refused -----------------------------

struct ReadCase {
    const char* name;
    CodeTable table;
    std::string code;
    std::optional<std::u16string> text; // nullopt: refused
    // Left empty in rows that are accepted, where it is not looked at.
    std::string piece = {};             // the part of the code text the refusal names
    // Also true for a UTF-16 half without its partner, which is refused with the same
    // Utf8CodeError. A piece that is no valid code in itself is a ConversionError, even inside an
    // unfinished character.
    bool utf8 = false;                  // refused as codes that form no UTF-8 character
};

// The first fault in reading order is the one named: "41 80 1G" stops at 80, while in "41 D0 1G
// 80" the unfinished D0 gives way to 1G. A broken sequence is quoted as typed, inner spaces kept,
// and ends at the code that breaks it, so "E0 80 80" yields "E0 80". Expected texts with a zero
// inside give their length, as a plain literal would end there. The first table wraps modulo 256
// where the others refuse: 300 becomes 44, a comma, and -1 becomes 255, я.
const ReadCase kReads[] = {
    {"lower_case_hex", kKoi8RHex, "f0 d2 c9 d7 c5 d4", u"Привет"},
    {"mixed_case_hex", kUnicodeHex, "041f 44A ", u"Пъ"},
    {"runs_of_spaces_and_a_leading_one", kWin1251Hex, "  CF   F0  ", u"Пр"},
    {"leading_zeros", kKoi8RDec, "0000246 00", std::u16string(u"Ж\0", 2)},
    {"one_digit_codes", kWin1251Hex, "9 A", u"\t\n"},
    {"binary_without_leading_zeros", kWin1251Bin, "1000001 1", u"A\x01"},
    {"no_final_space", kUtf8Hex, "D0 96", u"Ж"},
    {"spaces_only", kUnicodeDec, "   ", u""},
    {"byte_over_ff", kWin1251Hex, "41 100 ", std::nullopt, "100"},
    {"decimal_over_255_is_no_wrap", kKoi8RDec, "65 300 ", std::nullopt, "300"},
    {"binary_over_eight_bits", kWin1251Bin, "100000000", std::nullopt, "100000000"},
    {"utf8_byte_over_ff", kUtf8Hex, "D0 196", std::nullopt, "196"},
    {"code_point_over_10ffff", kUnicodeHex, "41 110000 ", std::nullopt, "110000"},
    {"code_point_over_10ffff_decimal", kUnicodeDec, "1114112", std::nullopt, "1114112"},
    {"very_long_code", kUnicodeDec, "65 99999999999999999999999", std::nullopt, "99999999999999999999999"},
    {"high_surrogate", kUnicodeHex, "D800 ", std::nullopt, "D800"},
    {"low_surrogate_decimal", kUnicodeDec, "57343", std::nullopt, "57343"},
    {"last_code_point", kUnicodeHex, "10FFFF", u"\U0010FFFF"},
    {"hex_digit_in_decimal", kKoi8RDec, "24F ", std::nullopt, "24F"},
    {"letter_past_f", kKoi8RHex, "F0 1G", std::nullopt, "1G"},
    {"two_in_binary", kWin1251Bin, "1012", std::nullopt, "1012"},
    {"sign", kKoi8RDec, "+65", std::nullopt, "+65"},
    {"prefix", kUnicodeHex, "0x41", std::nullopt, "0x41"},
    {"line_break_separates", kKoi8RHex, "F0 D2\r\nC9", u"При"},
    {"tab_separates", kUnicodeDec, "65\t66", u"AB"},
    {"lone_line_feeds_and_a_final_break", kUtf8Hex, "D0\n96\n41\r\n", u"ЖA"},
    {"code_0_is_a_character_hex", kWin1251Hex, "48 0 69", std::u16string(u"H\0i", 3)},
    {"code_0_is_a_character_unicode", kUnicodeDec, "72 0 105", std::u16string(u"H\0i", 3)},
    {"code_0_is_a_character_utf8", kUtf8Hex, "48 00 69", std::u16string(u"H\0i", 3)},
    {"code_0_is_a_character_utf16", kUtf16Dec, "72 0 105", std::u16string(u"H\0i", 3)},
    {"utf16_pair", kUtf16Hex, "D83D DE00 41", u"\U0001F600A"},
    {"utf16_unit_over_ffff", kUtf16Hex, "10000", std::nullopt, "10000"},
    {"utf16_high_half_alone", kUtf16Hex, "41 D83D 41", std::nullopt, "D83D 41", true},
    {"utf16_high_half_at_the_end", kUtf16Hex, "41 D83D", std::nullopt, "D83D", true},
    {"utf16_low_half_alone", kUtf16Dec, "56832 65", std::nullopt, "56832", true},
    {"utf8_continuation_alone", kUtf8Hex, "41 80 41", std::nullopt, "80", true},
    {"utf8_broken_by_ascii", kUtf8Hex, "D0 41 ", std::nullopt, "D0 41", true},
    {"utf8_broken_after_runs_of_spaces", kUtf8Hex, "E2  84   41", std::nullopt, "E2  84   41", true},
    {"utf8_ends_inside_a_character", kUtf8Hex, "41 E2 84  ", std::nullopt, "E2 84", true},
    {"utf8_long_form", kUtf8Hex, "C0 80", std::nullopt, "C0", true},
    {"utf8_long_form_of_three", kUtf8Hex, "E0 80 80", std::nullopt, "E0 80", true},
    {"utf8_surrogate", kUtf8Hex, "ED A0 80", std::nullopt, "ED A0", true},
    {"utf8_past_10ffff", kUtf8Hex, "F4 90 80 80", std::nullopt, "F4 90", true},
    {"utf8_f5", kUtf8Hex, "F5", std::nullopt, "F5", true},
    {"utf8_cut_short_by_a_bad_code", kUtf8Hex, "41 D0 1G 80", std::nullopt, "1G"},
    {"utf8_broken_before_a_bad_code", kUtf8Hex, "41 80 1G", std::nullopt, "80", true},
    {"first_table_wraps_as_poisk", engine::kFirstTable, "300 $41 -1", u",Aя"},
    {"first_table_refuses_as_poisk", engine::kFirstTable, "72 1a5", std::nullopt, "1a5"},
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

// The code text as bytes and as the characters of a text area, the same.
TEST_P(Reading, GivesTheTextOrNamesTheBadPart) {
    const ReadCase& c = GetParam();
    for (const bool chars : {false, true}) {
        // One call for both overloads, so the checks below are written once and hold for either
        // form of the code text.
        const auto read = [&] {
            return chars ? engine::CodeToText(Widened(c.code), c.table) : engine::CodeToText(c.code, c.table);
        };
        if (c.text) {
            EXPECT_EQ(read(), *c.text);
            continue;
        }
        try {
            read();
            // Not fatal, so the second form is still tried after the first has failed.
            ADD_FAILURE() << "accepted " << c.code;
        } catch (const engine::ConversionError& e) {
            // The handler that is reached is itself part of the check. Rows marked utf8 must
            // arrive at the other one, so Utf8CodeError may not be a kind of ConversionError.
            EXPECT_FALSE(c.utf8);
            EXPECT_EQ(e.text, c.piece);
        } catch (const engine::Utf8CodeError& e) {
            EXPECT_TRUE(c.utf8);
            EXPECT_EQ(e.text, c.piece);
        }
    }
}

// A code with a character outside Windows-1251, pasted into a text area, is
// named with "?" in its place.
TEST(CodeTables, ACodeOfOtherCharactersIsNamedInWindows1251) {
    // The first table is included because it reads codes by rules of its own, yet must name the
    // piece in the same way.
    for (const CodeTable& table : {kKoi8RHex, kUtf8Hex, kUnicodeDec, engine::kFirstTable}) {
        try {
            engine::CodeToText(u"41 4Ω1 42", table);
            ADD_FAILURE() << "accepted";
        } catch (const engine::ConversionError& e) {
            EXPECT_EQ(e.text, "4?1");
        }
    }
    try {
        // Ж is no digit either, but Windows-1251 has it, so it is named by its own byte C6 instead
        // of "?". The bad code is also reported ahead of the character that D0 left unfinished.
        engine::CodeToText(u"D0 Ж", kUtf8Hex);
        ADD_FAILURE() << "accepted";
    } catch (const engine::ConversionError& e) {
        EXPECT_EQ(e.text, "\xC6");
    }
}

INSTANTIATE_TEST_SUITE_P(CodeTables, Reading, ::testing::ValuesIn(kReads),
                         [](const auto& row) { return std::string(row.param.name); });

// What is wrong with a refused code, and where it stands: the windows word
// their messages from these.
struct CodeErrorCase {
    const char* name;
    CodeTable table;
    std::u16string code;
    engine::CodeError::Kind kind;
    std::string piece;
    // The position counts from 0 over the whole code text, line and column from 1. In "41\r\n42
    // 4G" the bad code is at position 7; its line starts at position 4, so the column is 7 - 4 + 1
    // = 4. A tab counts as one column.
    std::size_t position, line, column;
};

// The three kinds differ in how far a piece gets: D0 cannot be read as a decimal number, 256 can
// be read but exceeds a byte, and D800 lies within the Unicode range but is a surrogate.
const CodeErrorCase kCodeErrors[] = {
    {"hex_in_decimal", kKoi8RDec, u"72 D0", engine::CodeError::Kind::NotDigits, "D0", 3, 1, 4},
    {"decimal_in_binary", kWin1251Bin, u"01000001 207", engine::CodeError::Kind::NotDigits, "207", 9, 1, 10},
    {"over_the_byte", kCp866Dec, u"65 256", engine::CodeError::Kind::OutOfRange, "256", 3, 1, 4},
    {"over_10ffff", kUnicodeHex, u"110000", engine::CodeError::Kind::OutOfRange, "110000", 0, 1, 1},
    {"surrogate", kUnicodeHex, u"0041 D800", engine::CodeError::Kind::NotACharacter, "D800", 5, 1, 6},
    {"on_the_second_line", kUtf8Hex, u"41\r\n42 4G", engine::CodeError::Kind::NotDigits, "4G", 7, 2, 4},
    {"after_a_tab", kUnicodeDec, u"65\t1x", engine::CodeError::Kind::NotDigits, "1x", 3, 1, 4},
};

class CodeErrors : public ::testing::TestWithParam<CodeErrorCase> {};

TEST_P(CodeErrors, SayWhatIsWrongAndWhere) {
    const CodeErrorCase& c = GetParam();
    try {
        engine::CodeToText(c.code, c.table);
        FAIL() << "accepted " << c.name;
    } catch (const engine::CodeError& e) {
        // Refusals of this sort are caught as ConversionError in the Reading test, so CodeError
        // has to remain one of those while adding the kind and the place.
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.text, c.piece);
        EXPECT_EQ(e.place.position, c.position);
        EXPECT_EQ(e.place.line, c.line);
        EXPECT_EQ(e.place.column, c.column);
    }
}

INSTANTIATE_TEST_SUITE_P(CodeTables, CodeErrors, ::testing::ValuesIn(kCodeErrors),
                         [](const auto& row) { return std::string(row.param.name); });

// Broken UTF-8 and UTF-16 codes are placed at their first code.
TEST(CodeTables, BrokenCodesArePlacedAtTheirFirstCode) {
    // Both tuples must have one type for the list to be formed. The literals of different length
    // decay to pointers, and the positions are written as size_t. In the first text five
    // characters and a two-character line break come before D0, which makes 7.
    for (const auto& [table, code, position] : {std::tuple{kUtf8Hex, u"41 42\r\nD0 41", std::size_t{7}},
                                                std::tuple{kUtf16Hex, u"0041 DE00", std::size_t{5}}}) {
        try {
            engine::CodeToText(std::u16string_view(code), table);
            ADD_FAILURE() << "accepted";
        } catch (const engine::Utf8CodeError& e) {
            EXPECT_EQ(e.place.position, position);
        }
    }
}

// Every code of the Unicode forms against iconv: UTF-8's bytes, UTF-16's
// units and the code point, in each notation, for characters across every
// plane's edges.
TEST(CodeTables, UnicodeFormsAreTheCodesIconvGives) {
    Iconv utf8("UTF-8", "UTF-32LE");
    // High byte first, so that the bytes can be joined into units in the order they arrive. Plain
    // UTF-16 would put a byte order mark in front.
    Iconv utf16("UTF-16BE", "UTF-32LE");
    ASSERT_TRUE(utf8.Opened() && utf16.Opened());
    // Writes the expected codes from iconv's bytes without calling the engine, so a mistake in the
    // engine's formatting cannot hide in both sides. The size is the number of bytes in one code:
    // D8 3D with size 2 becomes D83D, with size 1 it would be two codes.
    const auto written = [](const std::string& bytes, std::size_t size, Notation notation) {
        std::string code;
        for (std::size_t i = 0; i < bytes.size(); i += size) {
            std::uint32_t value = 0;
            for (std::size_t b = 0; b < size; ++b) value = value << 8 | static_cast<unsigned char>(bytes[i + b]);
            const unsigned radix = notation == Notation::Decimal ? 10 : notation == Notation::Hexadecimal ? 16 : 2;
            // The least number of digits: one in decimal, two per byte in hexadecimal, eight per
            // byte in binary.
            const std::size_t minimum = notation == Notation::Decimal ? 1 : notation == Notation::Hexadecimal ? 2 * size : 8 * size;
            std::string digits;
            // The body runs at least once, so the value 0 still gets a digit.
            do {
                // Division yields the lowest digit first, hence the insertion at the front.
                digits.insert(digits.begin(), "0123456789ABCDEF"[value % radix]);
                value /= radix;
            } while (value != 0);
            while (digits.size() < minimum) digits.insert(digits.begin(), '0');
            // Spaces stand between codes only, because CodeOfCharacter, unlike TextToCode, puts
            // none after the last.
            code += (i == 0 ? "" : " ") + digits;
        }
        return code;
    };
    // Pairs on either side of the points where UTF-8 grows by a byte, 7F and 80, 7FF and 800, FFFF
    // and 10000, along with the neighbours of the surrogate range and the last code point.
    std::vector<char32_t> characters = {0, 0x41, 0x7F, 0x80, 0x7FF, 0x800, 0x401, 0x451, 0x20AC, 0xD7FF, 0xE000,
                                        0xFFFD, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
    for (char32_t ch = 0x400; ch < 0x460; ++ch) characters.push_back(ch);
    for (const char32_t ch : characters) {
        for (const Notation notation : {Notation::Decimal, Notation::Hexadecimal, Notation::Binary}) {
            const CodeTable inUtf8{.unit = CodeUnit::Utf8Byte, .notation = notation};
            const CodeTable inUtf16{.unit = CodeUnit::Utf16Unit, .notation = notation};
            // The result of Convert is used without a check, so the list above may hold only
            // characters iconv can encode; a surrogate would give nothing to read.
            EXPECT_EQ(engine::CodeOfCharacter(ch, inUtf8), written(*utf8.Convert(Utf32(ch)), 1, notation));
            EXPECT_EQ(engine::CodeOfCharacter(ch, inUtf16), written(*utf16.Convert(Utf32(ch)), 2, notation));
        }
    }
}

// --- A character the table lacks -------------------------------------------------

struct LackCase {
    const char* name;
    CodeTable table;
    std::u16string_view text;
    // The whole character, even when the text spells it as two UTF-16 units.
    char32_t character;
    std::size_t position;
    std::size_t line;
    std::size_t column;
};

// The first character that cannot be coded is the one reported: in the row where both U+1F600 and
// Ω are missing, the former is named. A surrogate without its partner is refused by the Unicode
// tables too, though they cover all characters.
const LackCase kLacks[] = {
    {"greek_in_koi8r", kKoi8RDec, u"Привет, Ω!", U'Ω', 8, 1, 9},
    {"on_the_third_line", kCp866Dec, u"аб\r\nв\r\nгдΩ", U'Ω', 9, 3, 3},
    {"box_drawing_in_windows1251", engine::kFirstTable, u"Рамка ╔", U'╔', 6, 1, 7},
    {"after_a_surrogate_pair", kIsoDec, u"\U0001F600", U'\U0001F600', 0, 1, 1},
    {"a_pair_counts_as_one", kWin1251Hex, u"a\U0001F600Ω", U'\U0001F600', 1, 1, 2},
    {"lone_surrogate_in_unicode", kUnicodeHex, u"ab\xD800", 0xD800, 2, 1, 3},
    {"lone_low_surrogate_in_utf8", kUtf8Hex, u"\xDC00", 0xDC00, 0, 1, 1},
    {"euro_in_iso8859_5", kIsoDec, u"10 €", U'€', 3, 1, 4},
    {"yo_is_in_every_table_but_ukrainian_ghe_is_not", kKoi8RHex, u"Ёё ґ", U'ґ', 3, 1, 4},
};

class Lacking : public ::testing::TestWithParam<LackCase> {};

TEST_P(Lacking, NamesTheCharacterAndItsPlace) {
    const LackCase& c = GetParam();
    // Measuring has to fail exactly as coding does, with the same character and place, so a caller
    // may do either first.
    for (const bool measure : {false, true}) {
        try {
            if (measure) engine::CodeTextLength(c.text, c.table);
            else engine::TextToCode(c.text, c.table);
            // Fatal, so after an unexpected success the remaining checks of the row are not run.
            FAIL() << "coded";
        } catch (const engine::CharacterNotInTableError& e) {
            EXPECT_EQ(e.character, c.character);
            EXPECT_EQ(e.position, c.position);
            EXPECT_EQ(e.line, c.line);
            EXPECT_EQ(e.column, c.column);
        }
    }
    // The function for a single character signals the same lack with an empty text and does not
    // throw.
    EXPECT_EQ(engine::CodeOfCharacter(c.character, c.table), "");
}

INSTANTIATE_TEST_SUITE_P(CodeTables, Lacking, ::testing::ValuesIn(kLacks),
                         [](const auto& row) { return std::string(row.param.name); });

// --- Every character of every table, there and back ------------------------------

const CodeTable kAllTables[] = {
    engine::kFirstTable, kWin1251Hex, kWin1251Bin, kKoi8RDec, kKoi8RHex, kCp866Dec, kIsoDec,
    Bytes(engine::kCp866, Notation::Binary), kUnicodeDec, kUnicodeHex, kUtf8Hex,
    CodeTable{.unit = CodeUnit::CodePoint, .notation = Notation::Binary},
    CodeTable{.unit = CodeUnit::Utf8Byte, .notation = Notation::Decimal},
    CodeTable{.unit = CodeUnit::Utf8Byte, .notation = Notation::Binary},
    kUtf16Hex, kUtf16Dec, kUtf16Bin,
};

// Every character the table has, the single-byte ones in byte order and for
// Unicode every code point of the Basic Multilingual Plane but the
// surrogates, and a few beyond it.
std::u16string EveryCharacterOf(const CodeTable& table) {
    std::u16string text;
    // The unit is checked first because the page is set for single-byte tables only.
    if (table.unit == CodeUnit::Byte) {
        for (int byte = 0; byte < 256; ++byte) text += table.page->Character(static_cast<unsigned char>(byte));
        return text;
    }
    for (char32_t ch = 0; ch <= 0xFFFF; ++ch) {
        // Surrogates are left out since TextToCode refuses them when they stand alone, as the rows
        // of kLacks show.
        if (ch < 0xD800 || ch > 0xDFFF) text += static_cast<char16_t>(ch);
    }
    // The literal stores these three as surrogate pairs, which makes the walk over the text below
    // handle both lengths.
    text += u"\U00010000\U0001F600\U0010FFFF";
    return text;
}

TEST(CodeTables, EveryCharacterOfEveryTableComesBack) {
    for (const CodeTable& table : kAllTables) {
        const std::u16string text = EveryCharacterOf(table);
        const std::string code = engine::TextToCode(text, table);
        // The text includes U+0000, so this also shows that neither function stops at a zero.
        EXPECT_EQ(code.size(), engine::CodeTextLength(text, table));
        EXPECT_EQ(engine::CodeToText(code, table), text);
        // One character at a time: the code of the character is its codes in
        // the code text.
        std::string joined;
        // Declared outside the loop because the loop's step uses the length found in the body.
        std::size_t units = 1;
        for (std::size_t i = 0; i < text.size(); i += units) {
            // A high surrogate with something after it starts a pair. The text was built from
            // whole characters, so the next unit is its low half.
            units = i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF ? 2 : 1;
            const std::u16string_view one = std::u16string_view(text).substr(i, units);
            // Each half carries ten bits above 0x10000. For D83D DE00 that is 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            const char32_t ch = units == 2 ? 0x10000 + ((one[0] - 0xD800u) << 10) + (one[1] - 0xDC00u) : one[0];
            // The added space supplies what TextToCode writes after each code. Codes within one
            // character are already separated.
            joined += engine::CodeOfCharacter(ch, table) + ' ';
        }
        EXPECT_EQ(joined, code);
    }
}

// --- Key rule, grid, volume -----------------------------------------------------

TEST(CodeTables, DigitsOfEachNotation) {
    // Besides the digits and both cases of the letters there is G, the first letter past F, and
    // the space, signs, x and backspace. None of these count as digits, so a key filter built on
    // this function has to admit space and backspace itself.
    const std::u32string keys = U"0123456789ABCDEFabcdefGg -+x\b";
    const std::u32string decimal = U"0123456789";
    const std::u32string hexadecimal = U"0123456789ABCDEFabcdef";
    const std::u32string binary = U"01";
    for (const char32_t key : keys) {
        EXPECT_EQ(engine::IsDigitOfNotation(key, Notation::Decimal), decimal.find(key) != std::u32string::npos);
        EXPECT_EQ(engine::IsDigitOfNotation(key, Notation::Hexadecimal), hexadecimal.find(key) != std::u32string::npos);
        EXPECT_EQ(engine::IsDigitOfNotation(key, Notation::Binary), binary.find(key) != std::u32string::npos);
    }
}

struct GridCase {
    const char* name;
    CodeTable table;
    // Column comes before row in this struct, but the grid is indexed by row first.
    int column;
    int row;
    char32_t character; // 0: the cell has none
};

// Rows are 17 cells wide, so a cell's index is row * 17 + column. Single-byte tables start at code
// 32: Ж in KOI8-R is 246 - 32 = 214 = 12 * 17 + 10. The Unicode grid has its own order: 95 Basic
// Latin characters, then Ё at index 95, the letters А to я at 96 to 159, ё at 160, and after that
// the rest of the block from U+0400, without the two already placed.
const GridCase kGrid[] = {
    {"first_cell_space", kKoi8RHex, 0, 0, U' '},
    {"koi8r_first_box_drawing", kKoi8RDec, 11, 5, U'─'},  // code 128
    {"koi8r_zhe", kKoi8RDec, 10, 12, U'Ж'},                // code 246
    {"koi8r_last", kKoi8RHex, 2, 13, U'Ъ'},                // code 255
    {"koi8r_past_255", kKoi8RHex, 3, 13, 0},
    {"cp866_zhe", kCp866Dec, 0, 6, U'Ж'},                   // code 134
    {"iso8859_5_c1_control", kIsoDec, 11, 5, U'\u0080'},    // code 128, shown as an empty cell
    {"windows1251_ya", engine::kFirstTable, 2, 13, U'я'},
    {"unicode_tilde", kUnicodeHex, 9, 5, U'~'},             // the 95th cell
    {"unicode_yo_after_basic_latin", kUnicodeHex, 10, 5, U'Ё'},
    {"unicode_a", kUtf8Hex, 11, 5, U'А'},
    {"unicode_ya", kUnicodeDec, 6, 9, U'я'},                // cell 159
    {"unicode_small_yo", kUnicodeDec, 7, 9, U'ё'},
    {"unicode_then_the_rest_of_the_block", kUnicodeDec, 8, 9, U'\u0400'},
    {"unicode_dje_after_yo", kUnicodeDec, 9, 9, U'Ђ'},
    {"unicode_last_of_the_block", kUnicodeDec, 3, 11, U'џ'}, // cell 190
    {"unicode_empty_after_it", kUnicodeDec, 4, 11, 0},
    {"unicode_last_cell_empty", kUtf8Hex, 16, 13, 0},
};

class Grid : public ::testing::TestWithParam<GridCase> {};

TEST_P(Grid, HoldsTheTablesCharactersInCodeOrder) {
    const GridCase& c = GetParam();
    const engine::CharacterGrid grid = engine::FillCharacterGrid(c.table);
    EXPECT_EQ(grid[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)], c.character);
}

INSTANTIATE_TEST_SUITE_P(CodeTables, Grid, ::testing::ValuesIn(kGrid),
                         [](const auto& row) { return std::string(row.param.name); });

// Every Unicode grid character is there once.
TEST(CodeTables, TheUnicodeGridHoldsEachCharacterOnce) {
    const engine::CharacterGrid grid = engine::FillCharacterGrid(kUnicodeHex);
    std::u32string seen;
    for (const auto& row : grid) {
        for (const char32_t ch : row) {
            // Zero marks an empty cell and may occur many times, so it is kept out of the search
            // for duplicates.
            if (ch == 0) continue;
            EXPECT_EQ(seen.find(ch), std::u32string::npos);
            seen += ch;
        }
    }
    // 95 characters from space to tilde and the 96 of U+0400 to U+045F. With duplicates ruled out
    // above, the count shows that moving Ё and ё to the front neither lost nor added a character.
    EXPECT_EQ(seen.size(), 95u + 96u);
}

TEST(CodeTables, PrintableCharacters) {
    // Points in both control ranges, below the space and from U+007F to U+009F, including U+0098,
    // which the Windows-1251 table yields for byte 0x98.
    for (const char32_t ch : {U'\0', U'\t', U'\x1F', U'\x7F', U'\u0080', U'\u0098', U'\u009F'})
        EXPECT_FALSE(engine::IsPrintable(ch)) << static_cast<unsigned>(ch);
    // The no-break space and the soft hyphen count as printable although little or nothing of them
    // may be seen.
    for (const char32_t ch : {U' ', U'~', U'\u00A0', U'\u00AD', U'Ж', U'╬', U'\U0001F600'})
        EXPECT_TRUE(engine::IsPrintable(ch)) << static_cast<unsigned>(ch);
}

struct VolumeCase {
    const char* name;
    CodeTable table;
    std::u16string_view text;
    // Characters first, then bytes.
    engine::Volume volume;
};

// A surrogate pair is one character, but the code point table counts two bytes for each UTF-16
// unit, so U+1F600 takes 4. In UTF-8 it takes 4 as well and € takes 3, which gives 7 bytes for two
// characters. A line break counts as two characters, CR and LF.
const VolumeCase kVolumes[] = {
    {"privet_single_byte", kKoi8RHex, u"Привет", {6, 6}},
    {"privet_unicode", kUnicodeDec, u"Привет", {6, 12}},
    {"privet_utf8", kUtf8Hex, u"Привет", {6, 12}},
    {"latin_utf8", kUtf8Hex, u"Hi", {2, 2}},
    {"line_break_is_two", engine::kFirstTable, u"a\r\nb", {4, 4}},
    {"pair_in_unicode", kUnicodeHex, u"\U0001F600", {1, 4}},
    {"pair_in_utf8", kUtf8Hex, u"\U0001F600€", {2, 7}},
    {"empty", kUnicodeHex, u"", {0, 0}},
};

class Volumes : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(Volumes, CountCharactersAndBytes) {
    EXPECT_EQ(engine::InformationVolume(GetParam().text, GetParam().table), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(CodeTables, Volumes, ::testing::ValuesIn(kVolumes),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

namespace {

// The grid in code order: a row's heading and a column's make each cell's
// code, for every table but the first.
TEST(CodeTables, TheGridInCodeOrderMakesEachCodeFromItsHeadings) {
    const CodeTable koi8r = Bytes(engine::kKoi8R, Notation::Hexadecimal);
    const engine::CodeOrderGrid bytes = engine::LayOutCodeOrderGrid(koi8r);
    // Codes 0x20 to 0xFF fill 224 cells, 14 rows of 16. The cells lie in one flat list, so the
    // sizes are asserted before they are indexed.
    ASSERT_EQ(bytes.rowCodes.size(), 14u);
    ASSERT_EQ(bytes.cells.size(), 14u * 16);
    EXPECT_EQ(bytes.rowCodes.front(), 0x20u);
    EXPECT_EQ(bytes.rowCodes.back(), 0xF0u);
    for (std::size_t row = 0; row < bytes.rowCodes.size(); ++row) {
        for (std::size_t column = 0; column < 16; ++column) {
            // A cell's code is the heading of its row plus the number of its column: row 0xF0 and
            // column 6 make 0xF6.
            const auto code = static_cast<unsigned char>(bytes.rowCodes[row] + column);
            const char32_t ch = engine::kKoi8R.Character(code);
            EXPECT_EQ(bytes.cells[row * 16 + column], ch) << int(code);
        }
    }
    // The heading rows of a single-byte table have no gaps, so the index is simply the code less
    // 0x20.
    EXPECT_EQ(bytes.cells[(0xF6 - 0x20)], U'Ж');
    const engine::CodeOrderGrid unicode = engine::LayOutCodeOrderGrid(kUtf8Hex);
    // The headings jump from 0x70 to 0x400, so in this grid a cell has to be found through its row
    // and not by subtracting from the code.
    EXPECT_EQ(unicode.rowCodes,
              (std::vector<std::uint32_t>{0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x400, 0x410, 0x420, 0x430, 0x440, 0x450}));
    EXPECT_EQ(unicode.cells[5 * 16 + 15], U'\x7F');      // DEL, shown as nothing
    // Ё stays where its code puts it, right after U+0400, unlike in FillCharacterGrid, which moves
    // it ahead of А.
    EXPECT_EQ(unicode.cells[6 * 16 + 1], U'Ё');          // U+0401
    EXPECT_EQ(unicode.cells[11 * 16 + 15], U'џ');        // U+045F
}

} // namespace
