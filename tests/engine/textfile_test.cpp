// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a text file read as the text of a text area.
#include "engine/textfile.h"

#include "engine/codepage.h"
#include "engine/errors.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

struct FileBytesCase {
    const char* name;
    // A row with a NUL needs the s suffix: built from a plain literal, the string would stop at
    // the first NUL and the row would test nothing past it.
    std::string bytes;
    std::string text;
};

// A CR pairs only with an LF right after it. So a, LF, CR, b has two breaks, and a, CR, CR, LF, b
// also two: the lone CR, then the pair. A CR before a NUL still counts as a break.
const FileBytesCase kFileBytesCases[] = {
    {"empty", "", ""},
    {"no_line_break", "Hi", "Hi"},
    {"crlf_kept", "\xC4\xE0\r\nHi", "\xC4\xE0\r\nHi"},
    {"lone_lf", "a\nb\nc", "a\r\nb\r\nc"},
    {"lone_cr", "a\rb\rc", "a\r\nb\r\nc"},
    {"final_crlf_stays", "Hi\r\n", "Hi\r\n"},
    {"final_lf_stays", "Hi\n", "Hi\r\n"},
    {"final_cr_stays", "Hi\r", "Hi\r\n"},
    {"only_breaks", "\n\n", "\r\n\r\n"},
    {"lf_cr_is_two_breaks", "a\n\rb", "a\r\n\r\nb"},
    {"cr_crlf_is_two_breaks", "a\r\r\nb", "a\r\n\r\nb"},
    {"crlf_lf_is_two_breaks", "a\r\n\nb", "a\r\n\r\nb"},
    {"mixed", "1\r\n2\n3\r4", "1\r\n2\r\n3\r\n4"},
    {"nul_ends_the_text", "AB\0CD\r\nEF"s, "AB"},
    {"nul_first", "\0abc"s, ""},
    {"nul_after_cr", "A\r\0\nB"s, "A\r\n"},
    {"high_bytes_unchanged", "\x80\x98\xFF", "\x80\x98\xFF"},
};

class FileBytes : public ::testing::TestWithParam<FileBytesCase> {};

TEST_P(FileBytes, BecomeTheText) {
    EXPECT_EQ(engine::TextOfFileBytes(GetParam().bytes), GetParam().text);
}

// However the file arrives in pieces, the text is the same; above all a CR
// LF split between two pieces stays one line break.
TEST_P(FileBytes, ArriveInTwoPiecesAtAnyPlace) {
    const std::string_view bytes = GetParam().bytes;
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        engine::TextFileDecoder decoder;
        std::string text;
        decoder.Append(bytes.substr(0, cut), text);
        // Append adds to the text. No closing call follows, so a final CR must already have given
        // its CR LF, and an LF that opens the next piece is then dropped.
        decoder.Append(bytes.substr(cut), text);
        EXPECT_EQ(text, GetParam().text) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(TextFile, FileBytes, ::testing::ValuesIn(kFileBytesCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TextFile, EveryOtherByteValueIsItself) {
    std::string bytes;
    // Zero is left out because it ends the text, CR and LF because they are rewritten.
    for (int b = 1; b <= 255; ++b) {
        if (b != '\r' && b != '\n') bytes.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(engine::TextOfFileBytes(bytes), bytes);
}

TEST(TextFile, DecoderReportsTheEndAndIgnoresLaterPieces) {
    engine::TextFileDecoder decoder;
    std::string text;
    EXPECT_TRUE(decoder.Append("ab\r", text));
    EXPECT_FALSE(decoder.Ended());
    // The LF completes the CR of the piece before, giving one break. False means that the NUL was
    // met and no more pieces are wanted; what follows it in the same piece is dropped too.
    EXPECT_FALSE(decoder.Append("\ncd\0ef"s, text));
    EXPECT_TRUE(decoder.Ended());
    EXPECT_FALSE(decoder.Append("gh", text));
    EXPECT_EQ(text, "ab\r\ncd");
}

// --- Files in a code table ------------------------------------------------------

constexpr engine::CodeTable kKoi8R{.unit = engine::CodeUnit::Byte, .page = &engine::kKoi8R};
// These tables share their names with the pages in engine, so the pages must be written with
// engine:: in front; unqualified, the name would mean the table itself.
constexpr engine::CodeTable kCp866{.unit = engine::CodeUnit::Byte, .page = &engine::kCp866};
// Files in this table are UTF-8 too: the rows below read and write them so.
constexpr engine::CodeTable kUnicode{.unit = engine::CodeUnit::CodePoint, .notation = engine::Notation::Hexadecimal};
constexpr engine::CodeTable kUtf8{.unit = engine::CodeUnit::Utf8Byte, .notation = engine::Notation::Hexadecimal};

struct TableFileCase {
    const char* name;
    engine::CodeTable table;
    std::string bytes;
    std::optional<std::u16string> text; // nullopt: not UTF-8
    std::size_t offset = 0;             // where the bytes stop being UTF-8
    // Stays false for a table that is itself UTF-8; only single-byte readings below expect it
    // true.
    bool looksLikeUtf8 = false;
};

// The offset is where the broken character begins, not where the trouble shows: D0 96 D0 41 fails
// at 2, the lead byte left without its continuation, and not at 3. Bytes behind a NUL are not
// judged, so an FF there is not refused.
const TableFileCase kTableFiles[] = {
    {"koi8r", kKoi8R, "\xF0\xD2\xC9\xD7\xC5\xD4\r\n!", u"Привет\r\n!"},
    {"cp866_box_drawing_and_lone_lf", kCp866, "\xC9\xCD\xBB\n\xC8\xCD\xBC", u"╔═╗\r\n╚═╝"},
    {"first_table", engine::kFirstTable, "\xCF\xF0\xE8\r\x98", u"При\r\n\u0098"},
    {"nul_ends_a_single_byte_text", kKoi8R, "\xF0\0\xD2"s, u"П"},
    {"utf8", kUtf8, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r", u"Привет\r\n"},
    {"utf8_mark_skipped", kUnicode, "\xEF\xBB\xBFHi\n", u"Hi\r\n"},
    {"utf8_mark_alone", kUtf8, "\xEF\xBB\xBF", u""},
    {"utf8_second_mark_kept", kUtf8, "\xEF\xBB\xBF\xEF\xBB\xBF", u"\uFEFF"},
    {"utf8_mark_inside_kept", kUtf8, "a\xEF\xBB\xBF", u"a\uFEFF"},
    {"utf8_beyond_the_basic_plane", kUtf8, "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", u"\U0001F600\U0010FFFF"},
    {"utf8_nul_ends_the_text", kUtf8, "\xD0\x96\0\xFF"s, u"Ж"},
    {"utf8_continuation_alone", kUtf8, "ab\x80", std::nullopt, 2},
    {"utf8_broken_by_ascii", kUtf8, "\xD0\x96\xD0" "A", std::nullopt, 2},
    {"utf8_ends_inside_a_character", kUtf8, "abc\xE2\x84", std::nullopt, 3},
    {"utf8_long_form", kUtf8, "\xC0\xAF", std::nullopt, 0},
    {"utf8_surrogate", kUtf8, "x\xED\xA0\x80", std::nullopt, 1},
    {"utf8_past_10ffff", kUtf8, "\xF4\x90\x80\x80", std::nullopt, 0},
    {"utf8_single_byte_letter", kUtf8, "\xCF\xF0\xE8", std::nullopt, 0},
    {"utf8_read_as_windows1251_looks_like_it", engine::kFirstTable, "\xD0\x9F\xD1\x80\xD0\xB8",
     u"РџСЂРё", 0, true},
    {"utf8_with_its_mark_looks_like_it", kKoi8R, "\xEF\xBB\xBF" "abc", u"О╩©abc", 0, true},
    {"ascii_does_not", engine::kFirstTable, "Hello\r\n", u"Hello\r\n"},
    {"windows1251_letters_do_not", engine::kFirstTable, "\xCF\xF0\xE8", u"При"},
    {"cut_inside_a_character_does_not", engine::kFirstTable, "\xD0\x9F\xD1", u"РџС"},
    {"utf8_up_to_the_nul_does", engine::kFirstTable, "\xD0\x9F\0\xFF"s, u"Рџ", 0, true},
};

class TableFiles : public ::testing::TestWithParam<TableFileCase> {};

// Whole and in two pieces cut anywhere, a UTF-8 character split between
// them included, the file gives the same text, or fails at the same byte.
TEST_P(TableFiles, BecomeTheTextOrNameTheByte) {
    const TableFileCase& c = GetParam();
    const std::string_view bytes = c.bytes;
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        engine::TextFileReader reader(c.table);
        std::u16string text;
        try {
            // After a NUL the first call returns false and the second piece is not offered.
            if (reader.Append(bytes.substr(0, cut), text)) reader.Append(bytes.substr(cut), text);
            // Only here can a character cut off by the end of the file be told from one split
            // between pieces, so abc E2 84 cannot be refused before this call.
            reader.Finish();
            // Checked before the optional is dereferenced. A failed ASSERT returns from the test
            // and does not throw, so the catch below is not entered.
            ASSERT_TRUE(c.text) << "read at cut " << cut;
            EXPECT_EQ(text, *c.text) << "cut at " << cut;
            EXPECT_EQ(reader.LooksLikeUtf8(), c.looksLikeUtf8) << "cut at " << cut;
        } catch (const engine::Utf8FileError& e) {
            ASSERT_FALSE(c.text) << "refused at cut " << cut;
            // Counted from the start of the file whatever the cut, even when the character began
            // in the first piece and failed in the second.
            EXPECT_EQ(e.offset, c.offset) << "cut at " << cut;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TextFile, TableFiles, ::testing::ValuesIn(kTableFiles),
                         [](const auto& row) { return std::string(row.param.name); });

struct WriteCase {
    const char* name;
    engine::CodeTable table;
    std::u16string_view text;
    std::optional<std::string> bytes; // nullopt: refused
    std::size_t line = 0;             // of the character refused
};

// A lone surrogate has no UTF-8 form, so even a table that covers all of Unicode refuses one.
const WriteCase kWrites[] = {
    {"koi8r", kKoi8R, u"Привет\r\n", "\xF0\xD2\xC9\xD7\xC5\xD4\r\n"},
    {"first_table", engine::kFirstTable, u"Да", "\xC4\xE0"},
    {"utf8_without_a_mark", kUnicode, u"Ж\U0001F600", "\xD0\x96\xF0\x9F\x98\x80"},
    {"empty", kUtf8, u"", ""},
    {"greek_in_koi8r_on_line_two", kKoi8R, u"Привет\r\nΩ", std::nullopt, 2},
    {"box_drawing_in_windows1251", engine::kFirstTable, u"a\r\nb\r\n╔", std::nullopt, 3},
    {"lone_surrogate_in_utf8", kUtf8, u"\xD800", std::nullopt, 1},
};

class FileWriting : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FileWriting, GivesTheTablesBytesOrNamesTheLine) {
    const WriteCase& c = GetParam();
    try {
        const std::string bytes = engine::FileBytesOfText(c.text, c.table);
        ASSERT_TRUE(c.bytes);
        EXPECT_EQ(bytes, *c.bytes);
        // The accepted texts hold CR LF or no break, so reading back gives them unchanged; a lone
        // LF would return as CR LF.
        EXPECT_EQ(engine::TextOfFileBytes(bytes, c.table), c.text);
    } catch (const engine::CharacterNotInTableError& e) {
        ASSERT_FALSE(c.bytes);
        EXPECT_EQ(e.line, c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(TextFile, FileWriting, ::testing::ValuesIn(kWrites),
                         [](const auto& row) { return std::string(row.param.name); });

// A file of any table written and read again in the same table is the text
// it held.
TEST(TextFile, EveryCharacterOfATableComesBackFromItsFile) {
    for (const engine::CodeTable& table : {engine::kFirstTable, kKoi8R, kCp866, kUtf8}) {
        std::u16string text;
        if (table.unit == engine::CodeUnit::Byte) {
            // The loop starts at 1 because a NUL would end the text. A CR alone would come back as
            // CR LF and not match, so the pair is put in for it and LF is not added by itself.
            for (int b = 1; b < 256; ++b) {
                if (b == '\r') text += u"\r\n";
                else if (b != '\n') text += table.page->Character(static_cast<unsigned char>(b));
            }
        } else {
            // Surrogates have no UTF-8 form by themselves and are left out. U+FEFF is dropped on
            // reading only at the very start, as the mark; here it comes late in the text and must
            // survive.
            for (char32_t ch = 1; ch < 0xFFFF; ++ch) {
                if (ch == '\r') text += u"\r\n";
                else if (ch != '\n' && (ch < 0xD800 || ch > 0xDFFF) && !(ch == 0xFEFF && text.empty()))
                    text += static_cast<char16_t>(ch);
            }
        }
        EXPECT_EQ(engine::TextOfFileBytes(engine::FileBytesOfText(text, table), table), text);
    }
}

} // namespace

namespace {

// A file written in one single-byte table and read in another: the table
// it reads as Russian in is named, whichever of the four pairs; read in its
// own, or with too few letters to tell, none is.
struct ElsewhereCase {
    const char* name;
    const char* iconvName;
    const engine::CodePage* written;
};

const ElsewhereCase kWritten[] = {
    {"windows1251", "CP1251", &engine::kWindows1251},
    {"koi8r", "KOI8-R", &engine::kKoi8R},
    {"cp866", "CP866", &engine::kCp866},
    {"iso8859_5", "ISO-8859-5", &engine::kIso8859_5},
};

// The file's bytes as glibc's iconv writes the text in that table.
std::string Written(const char* iconvName, const std::string& utf8) {
    const iconv_t cd = iconv_open(iconvName, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = utf8;
    // One byte out for each byte in is enough, as no character takes more room in a single-byte
    // table than in UTF-8.
    std::string out(in.size(), '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(cd, &from, &inLeft, &to, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    // iconv has lowered outLeft by what it wrote: Да is 4 bytes in UTF-8, 2 are written and 2 are
    // left, so the string is cut to 2.
    out.resize(out.size() - outLeft);
    return out;
}

std::u16string ReadIn(const std::string& bytes, const engine::CodePage& page) {
    std::u16string text;
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and not
    // its code in the table.
    for (const char c : bytes) text += page.Character(static_cast<unsigned char>(c));
    return text;
}

class RussianElsewhere : public ::testing::TestWithParam<ElsewhereCase> {};

TEST_P(RussianElsewhere, NamesTheTableTheFileWasWrittenIn) {
    const ElsewhereCase& c = GetParam();
    const std::string sentence = "Съешь же ещё этих мягких французских булок, да выпей чаю.\r\nПривет, мир!";
    const std::string bytes = Written(c.iconvName, sentence);
    for (const ElsewhereCase& read : kWritten) {
        // The function gets the text as read and the table used, not the bytes. Four files in four
        // readings make 16 pairs, and the four where both tables are the same must name none.
        const engine::CodePage* found = engine::RussianReadingElsewhere(ReadIn(bytes, *read.written), *read.written);
        // Compares addresses: the answer must be the page object itself, not a copy of it.
        EXPECT_EQ(found, read.written == c.written ? nullptr : c.written) << "read in " << read.name;
    }
    // Two letters are too few to tell; plain ASCII has none.
    EXPECT_EQ(engine::RussianReadingElsewhere(ReadIn(Written(c.iconvName, "Да"), engine::kWindows1251),
                                              engine::kWindows1251),
              nullptr);
    EXPECT_EQ(engine::RussianReadingElsewhere(u"Hello, world", *c.written), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, RussianElsewhere, ::testing::ValuesIn(kWritten),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
