// The bytes of a text file read as the text of a text area.
#include "engine/textfile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

struct FileBytesCase {
    const char* name;
    std::string bytes;
    std::string text;
};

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
        decoder.Append(bytes.substr(cut), text);
        EXPECT_EQ(text, GetParam().text) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(TextFile, FileBytes, ::testing::ValuesIn(kFileBytesCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TextFile, EveryOtherByteValueIsItself) {
    std::string bytes;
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
    EXPECT_FALSE(decoder.Append("\ncd\0ef"s, text));
    EXPECT_TRUE(decoder.Ended());
    EXPECT_FALSE(decoder.Append("gh", text));
    EXPECT_EQ(text, "ab\r\ncd");
}

} // namespace
