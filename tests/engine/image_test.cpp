// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as the lesson codes them: bits per pixel, codes both ways,
// volumes, colour codes and the nearest colour.
#include "engine/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace img = engine::image;

namespace {

// ---- Bits per pixel ----

TEST(ImageBitsPerPixel, IsTheSmallestPowerOfTwoNotBelowTheColours) {
    // Every power of two up to 2^24 gives its own exponent; one more colour
    // needs one more bit; one fewer (above 2) keeps it.
    for (int i = 1; i <= 24; ++i) {
        // Shifted as a 64-bit value, to match the type the function is given.
        const std::uint64_t n = std::uint64_t{1} << i;
        EXPECT_EQ(img::BitsPerPixel(n), i) << n;
        EXPECT_EQ(img::BitsPerPixel(n + 1), i + 1) << n + 1;
        // Two is left out because one colour fewer is a single colour, which needs 0 bits and not
        // 1.
        if (n > 2) {
            EXPECT_EQ(img::BitsPerPixel(n - 1), i) << n - 1;
        }
    }
    struct Case {
        std::uint64_t colours;
        int bits;
    };
    // One colour needs no bits at all. 100 lies between 64 and 128 and so takes 7 bits. The case
    // of 2^40 would come out wrong if the count were cut to 32 bits on the way.
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 3}, Case{6, 3}, Case{100, 7}, Case{1000, 10},
                         Case{16'777'216, 24}, Case{16'777'217, 25}, Case{1ULL << 40, 40}})
        EXPECT_EQ(img::BitsPerPixel(c.colours), c.bits) << c.colours;
    EXPECT_THROW(img::BitsPerPixel(0), std::invalid_argument);
}

TEST(ImageBitsPerPixel, ColoursOfBitsIsItsInverse) {
    // At 32 bits the count is 2^32, which no longer fits in 32 bits, so the loop covers the step
    // beyond that width too.
    for (int i = 0; i <= 32; ++i) EXPECT_EQ(img::BitsPerPixel(img::ColoursOfBits(i)), i);
    EXPECT_EQ(img::ColoursOfBits(24), 16'777'216u);
    // 2^64 does not fit in the 64-bit result, so it is refused and does not wrap to 0.
    EXPECT_THROW(img::ColoursOfBits(64), std::invalid_argument);
}

// ---- Volume ----

struct VolumeCase {
    const char* name;
    std::uint64_t width, height;
    int bits;
    img::Unit unit;
    // Whether the volume is a whole number of the unit; WholeIn is asked only when it is.
    bool whole;
    double value;
};

// Full HD at 24 bits is 6220800 bytes: about 5.93 megabytes of 1024 * 1024, but 6.2208 of the SI
// kind. The 3 by 3 grid has 9 bits, which is 1.125 bytes and so not whole. The largest picture has
// 24 * 2^30 bits, far more than a 32-bit count could hold.
const VolumeCase kVolumes[] = {
    {"grid_8x8_16_colours_in_bits", 8, 8, 4, img::Unit::Bit, true, 8 * 8 * 4},
    {"grid_8x8_16_colours_in_bytes", 8, 8, 4, img::Unit::Byte, true, 8 * 8 * 4 / 8},
    {"grid_8x8_4_colours_128_bits", 8, 8, 2, img::Unit::Bit, true, 128},
    {"odd_3x3_in_bytes_not_whole", 3, 3, 1, img::Unit::Byte, false, 9.0 / 8},
    {"1024x768_256_colours_in_kbytes", 1024, 768, 8, img::Unit::Kilobyte, true, 1024.0 * 768 / 1024},
    {"full_hd_24_bits_bytes", 1920, 1080, 24, img::Unit::Byte, true, 1920.0 * 1080 * 3},
    {"full_hd_24_bits_school_megabytes", 1920, 1080, 24, img::Unit::Megabyte, false,
     1920.0 * 1080 * 3 / (1024.0 * 1024)},
    {"full_hd_24_bits_si_megabytes", 1920, 1080, 24, img::Unit::SiMegabyte, false, 1920.0 * 1080 * 3 / 1e6},
    {"full_hd_24_bits_mebibytes_as_school", 1920, 1080, 24, img::Unit::Mebibyte, false,
     1920.0 * 1080 * 3 / (1024.0 * 1024)},
    {"4000x2000_si_kilobytes_whole", 4000, 2000, 8, img::Unit::SiKilobyte, true, 4000.0 * 2000 / 1000},
    {"4096x4096_24_bits_is_48_mbytes", 4096, 4096, 24, img::Unit::Megabyte, true, 48},
    {"32768x32768_24_bits_is_3_gbytes", 32768, 32768, 24, img::Unit::Gigabyte, true, 3},
};

class ImageVolumes : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(ImageVolumes, MatchArithmetic) {
    const VolumeCase& c = GetParam();
    const std::uint64_t bits = img::VolumeBits(c.width, c.height, c.bits);
    // The product is formed in 64 bits; the bit depth is an int and is widened before it is
    // multiplied.
    EXPECT_EQ(bits, c.width * c.height * static_cast<std::uint64_t>(c.bits));
    EXPECT_EQ(img::IsWholeIn(bits, c.unit), c.whole);
    EXPECT_DOUBLE_EQ(img::In(bits, c.unit), c.value);
    if (c.whole) {
        EXPECT_EQ(img::WholeIn(bits, c.unit), static_cast<std::uint64_t>(c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(Image, ImageVolumes, ::testing::ValuesIn(kVolumes),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Colours ----

struct ColourCase {
    img::Rgb rgb;
    const char* hex;
    const char* binary;
};

// Each channel takes two hexadecimal digits or eight bits, with leading zeros kept: 1, 2, 4
// becomes #010204. The unequal channels of the last two colours would also show up any swap of
// their order.
const ColourCase kColours[] = {
    {{255, 128, 0}, "#FF8000", "111111111000000000000000"},
    {{0, 0, 0}, "#000000", "000000000000000000000000"},
    {{255, 255, 255}, "#FFFFFF", "111111111111111111111111"},
    {{18, 52, 171}, "#1234AB", "000100100011010010101011"},
    {{1, 2, 4}, "#010204", "000000010000001000000100"},
};

TEST(ImageColours, CodeToHexAndBinaryAndBack) {
    for (const ColourCase& c : kColours) {
        EXPECT_EQ(img::ToHex(c.rgb), c.hex);
        EXPECT_EQ(img::ToBinary(c.rgb), c.binary);
        EXPECT_EQ(img::ParseHex(c.hex), c.rgb);
        // Packing puts red in the top byte, so 255, 128, 0 packs to 0xFF8000 and unpacks to the
        // same three values.
        EXPECT_EQ(img::Rgb::FromPacked(c.rgb.Packed()), c.rgb);
        // The binary is the packed value's 24 bits.
        EXPECT_EQ(std::stoul(c.binary, nullptr, 2), c.rgb.Packed());
    }
}

TEST(ImageColours, HexAsTypedInEitherCaseWithOrWithoutTheHash) {
    // Space and tab around the code are dropped, and the hash may be left out.
    for (const char* typed : {"#ff8000", "ff8000", "FF8000", "  #Ff8000 ", "\t#FF8000"})
        EXPECT_EQ(img::ParseHex(typed), (img::Rgb{255, 128, 0})) << typed;
    // What remains has to be six hexadecimal digits after at most one hash; a space between them
    // is not skipped.
    for (const char* bad : {"", "#", "#FF800", "#FF80000", "#GG8000", "FF 8000", "##FF8000", "#FF8000#", "0xFF8000"})
        EXPECT_THROW(img::ParseHex(bad), img::ColourCodeError) << bad;
    try {
        img::ParseHex("#12");
    } catch (const img::ColourCodeError& e) {
        EXPECT_EQ(e.text, "#12");
    }
}

TEST(ImageColours, NearestOfAPaletteByDistanceFirstIndexOnATie) {
    const img::Palette eight = img::StandardPalette(8);
    // Each colour of this palette is red, green and blue as three bits, so 4 is 100, red alone,
    // and 6 is 110, red with green.
    EXPECT_EQ(img::Nearest(eight, {250, 10, 5}), 4u);    // red
    EXPECT_EQ(img::Nearest(eight, {200, 200, 40}), 6u);  // yellow
    EXPECT_EQ(img::Nearest(eight, {100, 100, 100}), 0u); // dark grey: black
    EXPECT_EQ(img::Nearest(eight, {128, 128, 128}), 7u); // 3·127² < 3·128²: white
    // A tie between black and blue goes to the lower index.
    const img::Palette two = {{0, 0, 0}, {0, 0, 200}};
    // Both colours are 100 away in blue, a squared distance of 10000 each.
    EXPECT_EQ(img::Nearest(two, {0, 0, 100}), 0u);
    // Against a brute-force search with its own distance.
    std::mt19937 random(7);
    const img::Palette sixteen = img::StandardPalette(16);
    for (int k = 0; k < 500; ++k) {
        // The generator gives 32 bits, and a packed colour has 24, so the upper eight are masked
        // off.
        const img::Rgb c = img::Rgb::FromPacked(random() & 0xFFFFFF);
        // No distance is negative, so -1 can mean that nothing has been found yet.
        long best = -1;
        std::size_t at = 0;
        for (std::size_t j = 0; j < sixteen.size(); ++j) {
            // The sum is a whole number of at most 3 * 255 * 255 = 195075; rounding only takes it
            // back from the double that pow returns.
            const long d = std::lround(std::pow(sixteen[j].r - c.r, 2) + std::pow(sixteen[j].g - c.g, 2) +
                                       std::pow(sixteen[j].b - c.b, 2));
            // Strictly less keeps the earlier index on a tie, the same rule as in Nearest. The
            // comma joins both assignments under the one condition.
            if (best < 0 || d < best) best = d, at = j;
        }
        ASSERT_EQ(img::Nearest(sixteen, c), at);
    }
}

TEST(ImagePalettes, StandardOnesHaveTheirSizesDistinctColoursAndTheirIndexBits) {
    for (const int n : {2, 4, 8, 16, 256}) {
        const img::Palette p = img::StandardPalette(n);
        // A palette of the wrong size ends the test here, before its first and last colours are
        // read.
        ASSERT_EQ(p.size(), static_cast<std::size_t>(n));
        // Compares each pair once. A repeated colour would make its second index unreachable,
        // since a tie goes to the lower one.
        for (std::size_t a = 0; a < p.size(); ++a)
            for (std::size_t b = a + 1; b < p.size(); ++b) EXPECT_NE(p[a], p[b]) << n << ": " << a << " " << b;
        EXPECT_EQ(p.front(), (img::Rgb{0, 0, 0}));
        EXPECT_EQ(p.back(), (img::Rgb{255, 255, 255}));
    }
    // Binary literals show the index as its channel bits: 100 is red alone, 011 is green and blue
    // together.
    EXPECT_EQ(img::StandardPalette(8)[0b100], (img::Rgb{255, 0, 0}));
    EXPECT_EQ(img::StandardPalette(8)[0b011], (img::Rgb{0, 255, 255}));
    EXPECT_EQ(img::StandardPalette(4)[0b10], (img::Rgb{255, 0, 0}));
    // Index 6 does not follow its bits alone: red and green at 0xAA would be expected, but green
    // is 0x55, which makes brown. Index 12 is red from index 4 with 0x55 added to each channel.
    EXPECT_EQ(img::StandardPalette(16)[6], (img::Rgb{0xAA, 0x55, 0}));
    EXPECT_EQ(img::StandardPalette(16)[12], (img::Rgb{0xFF, 0x55, 0x55}));
    // RRRGGGBB: 111 000 00 is pure red, 000 111 00 pure green.
    EXPECT_EQ(img::StandardPalette(256)[0b11100000], (img::Rgb{255, 0, 0}));
    EXPECT_EQ(img::StandardPalette(256)[0b00011100], (img::Rgb{0, 255, 0}));
    // Red and green have three bits and so go in sevenths of 255; blue has two and goes in thirds.
    // 010 010 01 gives 72, 72, 85 after integer division.
    EXPECT_EQ(img::StandardPalette(256)[0b01001001], (img::Rgb{2 * 255 / 7, 2 * 255 / 7, 255 / 3}));
    EXPECT_THROW(img::StandardPalette(3), std::invalid_argument);
}

// ---- PictureCodes ----

struct CodeCase {
    const char* name;
    int width, height, bits;
    // Row by row from the top, width times height values.
    std::vector<std::uint32_t> pixels;
    const char* binary;
    const char* hex;
};

// Hexadecimal fills each row up to whole digits with zeros on the right: 011011 becomes 0110 1100,
// so 6C, and a lone bit 1 becomes 1000, so 8. Rows are filled up separately, which is why the 2 by
// 2 picture gives A0 and E8 and not three digits in one run.
const CodeCase kCodes[] = {
    {"two_colours_4x2", 4, 2, 1, {1, 0, 0, 1, 0, 1, 1, 0}, "1001\n0110", "9\n6"},
    {"four_colours_msb_first", 3, 1, 2, {1, 2, 3}, "011011", "6C"},
    {"eight_colours_2x2", 2, 2, 3, {5, 0, 7, 2}, "101000\n111010", "A0\nE8"},
    {"sixteen_colours", 3, 1, 4, {15, 0, 10}, "111100001010", "F0A"},
    {"256_colours", 2, 1, 8, {0x80, 0x01}, "1000000000000001", "8001"},
    {"true_colour", 1, 2, 24, {0xFF8000, 0x0000FF}, "111111111000000000000000\n000000000000000011111111",
     "FF8000\n0000FF"},
    {"one_pixel_one_bit", 1, 1, 1, {1}, "1", "8"},
};

class PictureCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(PictureCodes, WrittenRowByRowAndReadBack) {
    const CodeCase& c = GetParam();
    img::Picture p = img::MakePicture(c.width, c.height, c.bits);
    // The assignment replaces the whole list, so a case has to supply exactly width times height
    // pixels.
    p.pixels = c.pixels;
    EXPECT_EQ(img::CodeText(p, img::Notation::Binary), c.binary);
    EXPECT_EQ(img::CodeText(p, img::Notation::Hex), c.hex);
    // At 24 bits a pixel is a colour and not an index, and 0 stands for no palette. Otherwise the
    // palette has all 2^bits colours, so no index can fall outside it.
    const std::uint64_t palette = c.bits == 24 ? 0 : img::ColoursOfBits(c.bits);
    std::u16string binary, hex;
    // ReadCode takes UTF-16. The expected codes are plain ASCII, so widening each character by
    // itself is enough.
    for (const char* q = c.binary; *q; ++q) binary += static_cast<char16_t>(*q);
    for (const char* q = c.hex; *q; ++q) hex += static_cast<char16_t>(*q);
    EXPECT_EQ(img::ReadCode(binary, c.width, c.height, c.bits, palette, img::Notation::Binary), p);
    EXPECT_EQ(img::ReadCode(hex, c.width, c.height, c.bits, palette, img::Notation::Hex), p);
}

INSTANTIATE_TEST_SUITE_P(Image, PictureCodes, ::testing::ValuesIn(kCodes),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PictureCodes, EveryDepthRoundTripsARandomPicture) {
    std::mt19937 random(24);
    // With 7 pixels in a row, depths 1, 2, 3 and 5 do not fill whole hexadecimal digits, so both
    // filled-up and exact rows are covered.
    for (const int bits : {1, 2, 3, 4, 5, 8, 12, 24}) {
        img::Picture p = img::MakePicture(7, 5, bits);
        // The mask keeps each value within its depth, since CodeRows throws on a wider one. The
        // largest shift is 24, within the 32 bits of the operand.
        for (std::uint32_t& v : p.pixels) v = static_cast<std::uint32_t>(random()) & ((1u << bits) - 1);
        for (const img::Notation n : {img::Notation::Binary, img::Notation::Hex}) {
            const std::vector<std::string> rows = img::CodeRows(p, n);
            ASSERT_EQ(rows.size(), 5u);
            // At 5 bits a row has 35 binary digits, or 9 hexadecimal ones with one filler bit in
            // the last.
            for (const std::string& row : rows) EXPECT_EQ(row.size(), img::RowDigits(7, bits, n));
            const std::string text = img::CodeText(p, n);
            const std::u16string code(text.begin(), text.end());
            // With 0 as the palette size every value of the depth has to be accepted.
            EXPECT_EQ(img::ReadCode(code, 7, 5, bits, 0, n), p) << bits;
        }
        // Binary: each row's digits are the pixels' values in i bits, read
        // here with the standard library.
        const std::string row0 = img::CodeRows(p, img::Notation::Binary)[0];
        // Pixel x begins at digit x * bits: at depth 3, pixel 2 is in digits 6 to 8.
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(std::stoul(row0.substr(static_cast<std::size_t>(x * bits), static_cast<std::size_t>(bits)),
                                 nullptr, 2),
                      p.At(x, 0));
    }
}

TEST(PictureCodes, ReadAsOneStreamWhateverTheLineBreaksAndSpaces) {
    img::Picture p = img::MakePicture(4, 2, 1);
    p.pixels = {1, 0, 0, 1, 0, 1, 1, 0};
    // Carriage return, line feed and the pair of them are all skipped, like spaces and tabs. The
    // last text breaks after three and seven digits, in the middle of the rows, so breaks do not
    // mark where a row begins.
    for (const std::u16string& code :
         {std::u16string(u"10010110"), std::u16string(u"1001\r\n0110\r\n"), std::u16string(u"1001\r0110"),
          std::u16string(u" 10 01\n\n\t0110 \n"), std::u16string(u"100\n1011\n0")})
        EXPECT_EQ(img::ReadCode(code, 4, 2, 1, 2, img::Notation::Binary), p);
    // Spaces are not counted, and a line without digits adds no entry, not even a 0.
    EXPECT_EQ(img::CodeLineDigits(u"10 01\r\n\r\n 0110\n011\n  \n"), (std::vector<std::size_t>{4, 4, 3}));
    EXPECT_TRUE(img::CodeLineDigits(u" \n\r\n").empty());
}

TEST(PictureCodes, RefusedWithWhereAndWhatIsWrong) {
    // A bad digit is told at its line and column, before the length.
    try {
        // The text has only seven digits where eight are needed, so both errors apply and the
        // digit has to win.
        img::ReadCode(u"1001\n01z", 4, 2, 1, 2, img::Notation::Binary);
        FAIL();
    } catch (const img::BadCodeDigitError& e) {
        EXPECT_EQ(e.character, U'z');
        // Line and column count from 1, as a reader of the text would count them.
        EXPECT_EQ(e.line, 2u);
        EXPECT_EQ(e.column, 3u);
    }
    // A 2 is no binary digit; a Cyrillic letter and a character beyond the
    // first plane are one character each.
    EXPECT_THROW(img::ReadCode(u"1201", 4, 1, 1, 2, img::Notation::Binary), img::BadCodeDigitError);
    try {
        img::ReadCode(u"A\U0001F600В", 2, 1, 4, 16, img::Notation::Hex);
        FAIL();
    } catch (const img::BadCodeDigitError& e) {
        // The emoji takes two UTF-16 units but is reported as one whole character. The Cyrillic
        // letter after it is bad too, but only the first bad character is told.
        EXPECT_EQ(e.character, U'\U0001F600');
        EXPECT_EQ(e.column, 2u);
    }
    try {
        img::ReadCode(u"\r\nA3В", 3, 1, 4, 16, img::Notation::Hex);
        FAIL();
    } catch (const img::BadCodeDigitError& e) {
        EXPECT_EQ(e.character, U'В');
        // The empty first line counts, although CodeLineDigits leaves such lines out, and the
        // carriage return with its line feed is one break and not two.
        EXPECT_EQ(e.line, 2u);
        EXPECT_EQ(e.column, 3u);
    }
    // Too short, too long and empty.
    struct Length {
        std::u16string code;
        std::size_t digits;
    };
    for (const Length& c : {Length{u"100101", 6}, Length{u"100101101", 9}, Length{u"", 0}}) {
        try {
            img::ReadCode(c.code, 4, 2, 1, 2, img::Notation::Binary);
            FAIL();
        } catch (const img::CodeLengthError& e) {
            EXPECT_EQ(e.digits, c.digits);
            // 4 by 2 pixels of 1 bit need 8 digits; the count given is of the whole text, also
            // when it is 0.
            EXPECT_EQ(e.expected, 8u);
        }
    }
    // Five colours take 3 bits; the code 110 names none of them.
    try {
        // The pixels are 0, 4 and 6. Index 4 is the last of five colours and passes, so the error
        // is at the third pixel.
        img::ReadCode(u"000100110", 3, 1, 3, 5, img::Notation::Binary);
        FAIL();
    } catch (const img::IndexOutsidePaletteError& e) {
        // Pixel places count from 0, unlike the line and column of a bad digit.
        EXPECT_EQ(e.x, 2);
        EXPECT_EQ(e.y, 0);
        EXPECT_EQ(e.index, 6u);
        EXPECT_EQ(e.paletteSize, 5u);
    }
    // Three pixels of 1 bit in hexadecimal: one digit, its last bit filler.
    EXPECT_EQ(img::ReadCode(u"A\nE", 3, 2, 1, 2, img::Notation::Hex).pixels,
              (std::vector<std::uint32_t>{1, 0, 1, 1, 1, 1}));
    try {
        // F is 1111: pixels 1, 1, 1 and a filler bit of 1, where only 0 is allowed. E differs from
        // it in that bit alone and is accepted above.
        img::ReadCode(u"A\nF", 3, 2, 1, 2, img::Notation::Hex);
        FAIL();
    } catch (const img::FillerBitsError& e) {
        // The row counts from 0, so this is the second one.
        EXPECT_EQ(e.row, 1);
    }
}

TEST(PictureCodes, PixelValueWiderThanItsBitsIsTheCallersFault) {
    // Two bits hold 0 to 3, and the pixel has 4, which would need a third digit and shift the rest
    // of its row.
    img::Picture p = img::MakePicture(1, 1, 2, 4);
    // A plain invalid_argument and not one of the code errors, since those describe text that was
    // read.
    EXPECT_THROW(img::CodeRows(p, img::Notation::Binary), std::invalid_argument);
}

// ---- Recoding ----

TEST(ImageRecode, EachPixelToTheNearestColourOfTheNewPalette) {
    const img::Palette sixteen = img::StandardPalette(16);
    img::Picture p = img::MakePicture(16, 1, 4);
    // One pixel for each index, so the whole palette passes through the recoding.
    for (std::uint32_t k = 0; k < 16; ++k) p.pixels[k] = k;
    const img::Palette four = img::StandardPalette(4);
    const img::Picture r = img::Recode(p, sixteen, four);
    EXPECT_EQ(r.bitsPerPixel, 2);
    // The pixel's index is first turned into its colour in the old palette, and the new index is
    // looked up from that colour.
    for (std::uint32_t k = 0; k < 16; ++k) EXPECT_EQ(r.pixels[k], img::Nearest(four, sixteen[k])) << k;
    // Up to 24 bits and back keeps every colour.
    const img::Picture rgb = img::Recode(p, sixteen, {});
    // An empty palette stands for true colour: the pixels then hold packed colours and the depth
    // becomes 24.
    EXPECT_EQ(rgb.bitsPerPixel, 24);
    EXPECT_EQ(rgb.pixels[12], 0xFF5555u);
    // The way back is exact because each colour is found at distance 0 and the palette holds none
    // twice.
    EXPECT_EQ(img::Recode(rgb, {}, sixteen), p);
}

} // namespace
