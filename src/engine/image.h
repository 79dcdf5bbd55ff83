// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raster pictures as the lesson codes them: a width × height grid of pixels,
// each an index into a palette of N colours (i = ⌈log₂ N⌉ bits a pixel) or a
// 24-bit RGB colour; the code of a picture row by row, i bits a pixel with
// the most significant bit first, and the picture of a code; the volume of a
// picture; colours as R, G, B, as #RRGGBB and in binary.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::image {

// ---- Colours ----

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
    // 0xRRGGBB
    std::uint32_t Packed() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }
    static Rgb FromPacked(std::uint32_t rgb);
};

// "#FF8000": upper-case digits.
std::string ToHex(Rgb colour);

// A colour code as typed: "#FF8000", "ff8000", "#ff8000", spaces around it
// allowed. Throws ColourCodeError for anything else.
Rgb ParseHex(std::string_view text);

// Eight binary digits of one component: 128 gives "10000000".
std::string ComponentBinary(std::uint8_t value);
// The 24 bits of a colour, R then G then B, with no separators.
std::string ToBinary(Rgb colour);

// A colour code that is not #RRGGBB: `text` as given.
class ColourCodeError : public std::runtime_error {
public:
    explicit ColourCodeError(std::string offending)
        : std::runtime_error("not a colour code"), text(std::move(offending)) {}
    std::string text;
};

// ---- Palettes ----

using Palette = std::vector<Rgb>;

// The palettes the lesson shows, for 2, 4, 8, 16 and 256 colours; each
// index's bits say which beams are lit where they can:
//   2: black, white;
//   4: 00 black, 01 blue, 10 red, 11 white (bit 1 red, bit 0 blue);
//   8: bit 2 red, bit 1 green, bit 0 blue, each full or off;
//  16: the sixteen colours of the classic display adapter (intensity, red,
//      green, blue; index 6 brown);
// 256: RRRGGGBB, three bits of red and green and two of blue, each range
//      spread evenly from 0 to 255.
// Throws std::invalid_argument for any other count.
Palette StandardPalette(int colours);

// The index of the palette colour nearest to `colour` (squared distance in
// R, G, B); of equally near ones the lowest index. The palette is not empty.
std::size_t Nearest(const Palette& palette, Rgb colour);

// ---- Bits per pixel and volume ----

// i = ⌈log₂ N⌉: the fewest bits that give every one of N colours a code of
// its own (N = 5 needs 3 bits, as 4 < 5 ≤ 8). One colour needs no bits.
// Throws std::invalid_argument for N < 1.
int BitsPerPixel(std::uint64_t colours);

// The most colours whose codes fit `bits` bits a pixel: 2^bits (bits 0..63).
std::uint64_t ColoursOfBits(int bits);

// The bits of width × height pixels at `bitsPerPixel` bits each.
std::uint64_t VolumeBits(std::uint64_t width, std::uint64_t height, int bitsPerPixel);

// Units of information. The school counts 1 Кбайт = 1024 байт and each
// larger unit as 1024 of the one below; the SI units are powers of 1000
// bytes (kilobyte, megabyte), the IEC ones powers of 1024 (kibibyte,
// mebibyte) under names of their own.
enum class Unit {
    Bit,
    Byte,
    Kilobyte, // school: 1024 bytes
    Megabyte, // school: 1024 Кбайт
    Gigabyte, // school: 1024 Мбайт
    SiKilobyte,
    SiMegabyte,
    Kibibyte,
    Mebibyte,
};

// The bits one unit holds: Byte 8, Kilobyte 8 · 1024, SiKilobyte 8000 …
std::uint64_t BitsOf(Unit unit);

// `bits` in `unit`, exactly when it is a whole number of them.
bool IsWholeIn(std::uint64_t bits, Unit unit);
std::uint64_t WholeIn(std::uint64_t bits, Unit unit); // bits / BitsOf(unit), rounded down
double In(std::uint64_t bits, Unit unit);

// ---- Pictures and their codes ----

struct Picture {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 1;
    // Row by row from the top, each row from the left: a palette index, or
    // 0xRRGGBB when the picture is in 24-bit colour.
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool operator==(const Picture&) const = default;
};

// A picture of one colour: every pixel `fill`.
Picture MakePicture(int width, int height, int bitsPerPixel, std::uint32_t fill = 0);

enum class Notation {
    Binary, // i digits a pixel
    Hex,    // the row's bits in groups of four from the left, the last group
            // filled up with zero bits on the right
};

// The digits of one row's code.
std::size_t RowDigits(int width, int bitsPerPixel, Notation notation);

// The code of each row, top to bottom. Pixel values above what
// `bitsPerPixel` bits hold are a fault of the caller (std::invalid_argument).
std::vector<std::string> CodeRows(const Picture& picture, Notation notation);
// The rows joined with "\n", no line break after the last.
std::string CodeText(const Picture& picture, Notation notation);

// The shape of a code text: the digits of each line that holds any, in
// order. Spaces and tabs inside a line are not counted; a line of nothing
// else counts as no line.
std::vector<std::size_t> CodeLineDigits(std::u16string_view code);

// Reads a code typed or pasted as the picture of width × height pixels of
// `bitsPerPixel` bits from a palette of `paletteSize` colours (0: any value
// the bits hold, as for 24-bit colour). The digits are read as one stream,
// row after row: line breaks (CR LF, CR or LF), spaces and tabs between them
// are not part of the code, so a code may stand one line a row or in one
// line. In hexadecimal each row is RowDigits digits, its filler bits zero.
// Digits are 0 and 1, or 0-9 and A-F in either case.
// Throws BadCodeDigitError, CodeLengthError, IndexOutsidePaletteError or
// FillerBitsError.
Picture ReadCode(std::u16string_view code, int width, int height, int bitsPerPixel, std::uint64_t paletteSize,
                 Notation notation);

// A character of a code that is no digit of its notation. `line` and
// `column` count from 1, characters of the line (a surrogate pair is one).
class BadCodeDigitError : public std::runtime_error {
public:
    BadCodeDigitError(char32_t ch, std::size_t inLine, std::size_t atColumn)
        : std::runtime_error("not a digit of the code"), character(ch), line(inLine), column(atColumn) {}
    char32_t character;
    std::size_t line;
    std::size_t column;
};

// A code of another number of digits than the picture needs.
class CodeLengthError : public std::runtime_error {
public:
    CodeLengthError(std::size_t have, std::size_t need)
        : std::runtime_error("code of the wrong length"), digits(have), expected(need) {}
    std::size_t digits;
    std::size_t expected;
};

// A pixel's code naming a colour the palette does not have (a palette of 5
// colours codes 3 bits, whose codes 5, 6 and 7 name none). `x` and `y`
// count from 0.
class IndexOutsidePaletteError : public std::runtime_error {
public:
    IndexOutsidePaletteError(int atX, int atY, std::uint64_t value, std::uint64_t size)
        : std::runtime_error("index outside the palette"), x(atX), y(atY), index(value), paletteSize(size) {}
    int x;
    int y;
    std::uint64_t index;
    std::uint64_t paletteSize;
};

// A hexadecimal row whose last digit has filler bits that are not zero.
// `row` counts from 0.
class FillerBitsError : public std::runtime_error {
public:
    explicit FillerBitsError(int inRow) : std::runtime_error("filler bits are not zero"), row(inRow) {}
    int row;
};

// The picture with each pixel recoded to the nearest colour of `to`, at
// `to`'s bits a pixel. `from` gives the colours of the picture's indices;
// an empty `from` reads the pixels as 0xRRGGBB, an empty `to` writes them so
// (24 bits a pixel).
Picture Recode(const Picture& picture, const Palette& from, const Palette& to);

} // namespace engine::image
