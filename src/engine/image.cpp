// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/image.h"

#include <array>
#include <limits>

namespace engine::image {

namespace {

// Turns raster pictures into code text and back, with the colour, palette and volume arithmetic
// around them. CodeRows writes a row's pixels as bits and starts each row on a fresh digit;
// ReadCode undoes this with the row length from RowDigits, so the three must change together.
// WalkCode gives CodeLineDigits and ReadCode the same notion of a line and a character. Recode
// takes a picture from one palette to another through Rgb values, with Nearest making the choice.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Returns -1 for a character that is no digit, which ParseHex and ReadCode each turn into an error
// of their own.
int HexValue(char32_t ch) {
    if (ch >= U'0' && ch <= U'9') return static_cast<int>(ch - U'0');
    if (ch >= U'A' && ch <= U'F') return static_cast<int>(ch - U'A') + 10;
    if (ch >= U'a' && ch <= U'f') return static_cast<int>(ch - U'a') + 10;
    return -1;
}

bool IsSpace(char32_t ch) { return ch == U' ' || ch == U'\t'; }

// Walks a UTF-16 code text character by character, counting lines and
// columns as a student sees them.
template <class Visit>
void WalkCode(std::u16string_view code, Visit&& visit) {
    std::size_t line = 1;
    std::size_t column = 0;
    for (std::size_t k = 0; k < code.size(); ++k) {
        char32_t ch = code[k];
        if (ch == u'\r' || ch == u'\n') {
            // CR LF is one line break, so its LF is skipped; otherwise the line number would rise
            // twice.
            if (ch == u'\r' && k + 1 < code.size() && code[k + 1] == u'\n') ++k;
            ++line;
            column = 0;
            visit(U'\n', line, column);
            continue;
        }
        // A surrogate pair is joined into one character and takes one column: D83D DE00 gives
        // 10000 + F400 + 200 = 1F600. An unpaired half is passed on as it stands.
        if (ch >= 0xD800 && ch < 0xDC00 && k + 1 < code.size() && code[k + 1] >= 0xDC00 && code[k + 1] < 0xE000) {
            ch = 0x10000 + ((ch - 0xD800) << 10) + (code[k + 1] - 0xDC00);
            ++k;
        }
        ++column;
        visit(ch, line, column);
    }
}

} // namespace

// Each cast keeps the low eight bits, so bits above the 24 of the colour are ignored.
Rgb Rgb::FromPacked(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

std::string ToHex(Rgb colour) {
    std::string text = "#";
    for (const std::uint8_t part : {colour.r, colour.g, colour.b}) {
        text += kHexDigits[part >> 4];
        text += kHexDigits[part & 15];
    }
    return text;
}

Rgb ParseHex(std::string_view text) {
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // One # is dropped, and only after the outer spaces are gone. A space behind it stays and
    // makes the length wrong, so "# FF8000" is refused.
    if (!t.empty() && t.front() == '#') t.remove_prefix(1);
    if (t.size() != 6) throw ColourCodeError(std::string(text));
    std::array<int, 6> d{};
    for (std::size_t k = 0; k < 6; ++k) {
        d[k] = HexValue(static_cast<unsigned char>(t[k]));
        if (d[k] < 0) throw ColourCodeError(std::string(text));
    }
    return {static_cast<std::uint8_t>(d[0] * 16 + d[1]), static_cast<std::uint8_t>(d[2] * 16 + d[3]),
            static_cast<std::uint8_t>(d[4] * 16 + d[5])};
}

std::string ComponentBinary(std::uint8_t value) {
    std::string digits(8, '0');
    for (int bit = 0; bit < 8; ++bit)
        if ((value >> (7 - bit)) & 1) digits[static_cast<std::size_t>(bit)] = '1';
    return digits;
}

std::string ToBinary(Rgb colour) { return ComponentBinary(colour.r) + ComponentBinary(colour.g) + ComponentBinary(colour.b); }

Palette StandardPalette(int colours) {
    switch (colours) {
    case 2:
        return {{0, 0, 0}, {255, 255, 255}};
    case 4:
        return {{0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {255, 255, 255}};
    case 8: {
        Palette p;
        for (std::uint32_t k = 0; k < 8; ++k)
            p.push_back({static_cast<std::uint8_t>(k & 4 ? 255 : 0), static_cast<std::uint8_t>(k & 2 ? 255 : 0),
                         static_cast<std::uint8_t>(k & 1 ? 255 : 0)});
        return p;
    }
    case 16: {
        Palette p;
        for (std::uint32_t k = 0; k < 16; ++k) {
            // Bit 3 raises both levels, the unlit one as well: index 4 is AA 00 00 and index 12 is
            // FF 55 55.
            const std::uint8_t low = k & 8 ? 0x55 : 0;
            const std::uint8_t on = k & 8 ? 0xFF : 0xAA;
            Rgb c{static_cast<std::uint8_t>(k & 4 ? on : low), static_cast<std::uint8_t>(k & 2 ? on : low),
                  static_cast<std::uint8_t>(k & 1 ? on : low)};
            if (k == 6) c.g = 0x55; // brown, not dark yellow
            p.push_back(c);
        }
        return p;
    }
    case 256: {
        Palette p;
        // Each field is scaled by its own highest value, so the top code reaches 255: red 3 gives
        // 3 * 255 / 7 = 109, blue 1 gives 85. Multiplying comes before dividing, as 3 / 7 in
        // integers would already be 0.
        for (std::uint32_t k = 0; k < 256; ++k)
            p.push_back({static_cast<std::uint8_t>((k >> 5) * 255 / 7), static_cast<std::uint8_t>(((k >> 2) & 7) * 255 / 7),
                         static_cast<std::uint8_t>((k & 3) * 255 / 3)});
        return p;
    }
    default:
        throw std::invalid_argument("no standard palette of this size");
    }
}

// The largest distance is 3 * 255 * 255 = 195075, so int is wide enough and the first entry
// replaces the starting maximum. The strict comparison is what keeps the lowest index among
// equals.
std::size_t Nearest(const Palette& palette, Rgb colour) {
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t k = 0; k < palette.size(); ++k) {
        const int dr = palette[k].r - colour.r;
        const int dg = palette[k].g - colour.g;
        const int db = palette[k].b - colour.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

// Raises bits until 2^bits reaches the count: 16 gives 4, 17 gives 5. The loop tests bits < 64
// before it shifts, because shifting a 64-bit value by 64 is undefined; counts above 2^63 end at
// 64.
int BitsPerPixel(std::uint64_t colours) {
    if (colours < 1) throw std::invalid_argument("a palette has at least one colour");
    int bits = 0;
    while (bits < 64 && (std::uint64_t{1} << bits) < colours) ++bits;
    return bits;
}

std::uint64_t ColoursOfBits(int bits) {
    if (bits < 0 || bits > 63) throw std::invalid_argument("bits per pixel out of range");
    return std::uint64_t{1} << bits;
}

std::uint64_t VolumeBits(std::uint64_t width, std::uint64_t height, int bitsPerPixel) {
    return width * height * static_cast<std::uint64_t>(bitsPerPixel);
}

std::uint64_t BitsOf(Unit unit) {
    switch (unit) {
    case Unit::Bit: return 1;
    case Unit::Byte: return 8;
    case Unit::Kilobyte:
    case Unit::Kibibyte: return 8ULL << 10;
    case Unit::Megabyte:
    case Unit::Mebibyte: return 8ULL << 20;
    case Unit::Gigabyte: return 8ULL << 30;
    case Unit::SiKilobyte: return 8'000;
    case Unit::SiMegabyte: return 8'000'000;
    }
    return 1;
}

bool IsWholeIn(std::uint64_t bits, Unit unit) { return bits % BitsOf(unit) == 0; }
// Drops any remainder, so the result is exact only where IsWholeIn holds: 12 bits are 1 byte here
// and 1.5 in In.
std::uint64_t WholeIn(std::uint64_t bits, Unit unit) { return bits / BitsOf(unit); }
double In(std::uint64_t bits, Unit unit) { return static_cast<double>(bits) / static_cast<double>(BitsOf(unit)); }

// Negative sizes are refused before the casts, which would turn them into huge counts. A width or
// height of 0 gives no pixels, and 0 bits a pixel suits a palette of one colour.
Picture MakePicture(int width, int height, int bitsPerPixel, std::uint32_t fill) {
    if (width < 0 || height < 0 || bitsPerPixel < 0 || bitsPerPixel > 32)
        throw std::invalid_argument("picture size out of range");
    Picture p;
    p.width = width;
    p.height = height;
    p.bitsPerPixel = bitsPerPixel;
    p.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    return p;
}

// Adding 3 rounds up to whole hexadecimal digits: five pixels of 3 bits make 15 bits, (15 + 3) / 4
// = 4 digits, with one filler bit.
std::size_t RowDigits(int width, int bitsPerPixel, Notation notation) {
    const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel);
    return notation == Notation::Binary ? bits : (bits + 3) / 4;
}

std::vector<std::string> CodeRows(const Picture& picture, Notation notation) {
    const int i = picture.bitsPerPixel;
    // The limit is the first value that no longer fits, held in 64 bits because 2^32 does not fit
    // in 32. At 0 bits it is 1, so only the value 0 passes.
    const std::uint64_t limit = i >= 32 ? std::uint64_t{1} << 32 : std::uint64_t{1} << i;
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(picture.height));
    std::string bits;
    for (int y = 0; y < picture.height; ++y) {
        bits.clear();
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t v = picture.At(x, y);
            // The loop below writes the low i bits only, so a wider value would be coded as a
            // different one.
            if (v >= limit) throw std::invalid_argument("pixel value wider than its bits");
            for (int b = i - 1; b >= 0; --b) bits += static_cast<char>('0' + ((v >> b) & 1));
        }
        if (notation == Notation::Binary) {
            rows.push_back(bits);
            continue;
        }
        while (bits.size() % 4 != 0) bits += '0';
        std::string hex;
        hex.reserve(bits.size() / 4);
        // The row was filled with zeros to a multiple of four, so reading k + 3 stays inside it.
        // Pixels 5 and 6 of 3 bits give 101110, filled to 10111000, written B8.
        for (std::size_t k = 0; k < bits.size(); k += 4)
            hex += kHexDigits[(bits[k] - '0') * 8 + (bits[k + 1] - '0') * 4 + (bits[k + 2] - '0') * 2 + (bits[k + 3] - '0')];
        rows.push_back(std::move(hex));
    }
    return rows;
}

std::string CodeText(const Picture& picture, Notation notation) {
    std::string text;
    const std::vector<std::string> rows = CodeRows(picture, notation);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k) text += '\n';
        text += rows[k];
    }
    return text;
}

std::vector<std::size_t> CodeLineDigits(std::u16string_view code) {
    std::vector<std::size_t> lines;
    std::size_t count = 0;
    // Nothing is checked here: any character other than a space, a tab or a break counts, digit or
    // not.
    WalkCode(code, [&](char32_t ch, std::size_t, std::size_t) {
        if (ch == U'\n') {
            if (count) lines.push_back(count);
            count = 0;
        } else if (!IsSpace(ch)) {
            ++count;
        }
    });
    // A count is stored when its line ends, so a last line without a break has to be stored here.
    if (count) lines.push_back(count);
    return lines;
}

Picture ReadCode(std::u16string_view code, int width, int height, int bitsPerPixel, std::uint64_t paletteSize,
                 Notation notation) {
    // This comes first because its range check covers the casts and bit counts further down.
    Picture picture = MakePicture(width, height, bitsPerPixel);
    const bool binary = notation == Notation::Binary;
    // Every digit is checked first, so a bad character is told wherever it
    // stands, before the length.
    std::vector<std::uint8_t> digits;
    digits.reserve(code.size());
    WalkCode(code, [&](char32_t ch, std::size_t line, std::size_t column) {
        if (ch == U'\n' || IsSpace(ch)) return;
        const int v = binary ? (ch == U'0' ? 0 : ch == U'1' ? 1 : -1) : HexValue(ch);
        if (v < 0) throw BadCodeDigitError(ch, line, column);
        digits.push_back(static_cast<std::uint8_t>(v));
    });
    const std::size_t rowDigits = RowDigits(width, bitsPerPixel, notation);
    const std::size_t need = rowDigits * static_cast<std::size_t>(height);
    if (digits.size() != need) throw CodeLengthError(digits.size(), need);

    const int bitsPerDigit = binary ? 1 : 4;
    for (int y = 0; y < height; ++y) {
        // Line breaks are gone from the digits by now, so a row's place follows from its number
        // alone, however the text was broken into lines.
        const std::size_t first = static_cast<std::size_t>(y) * rowDigits;
        std::uint64_t bit = 0; // bits of the row read so far
        // Finds the digit that holds the next bit and shifts the bit down, highest first. In
        // hexadecimal, bit 5 of a row lies in digit 5 / 4 = 1 at shift 3 - 5 % 4 = 2.
        auto nextBit = [&]() -> std::uint32_t {
            const std::size_t digit = first + static_cast<std::size_t>(bit / static_cast<std::uint64_t>(bitsPerDigit));
            const int shift = bitsPerDigit - 1 - static_cast<int>(bit % static_cast<std::uint64_t>(bitsPerDigit));
            ++bit;
            return static_cast<std::uint32_t>(digits[digit] >> shift) & 1u;
        };
        for (int x = 0; x < width; ++x) {
            std::uint32_t v = 0;
            for (int b = 0; b < bitsPerPixel; ++b) v = (v << 1) | nextBit();
            if (paletteSize && v >= paletteSize) throw IndexOutsidePaletteError(x, y, v, paletteSize);
            picture.At(x, y) = v;
        }
        // What is left of the row is filler, at most three bits in hexadecimal and none in binary.
        // The call to nextBit also moves bit on, which ends the loop.
        while (bit < static_cast<std::uint64_t>(rowDigits) * static_cast<std::uint64_t>(bitsPerDigit))
            if (nextBit()) throw FillerBitsError(y);
    }
    return picture;
}

Picture Recode(const Picture& picture, const Palette& from, const Palette& to) {
    const int bits = to.empty() ? 24 : BitsPerPixel(to.size());
    Picture result = MakePicture(picture.width, picture.height, bits);
    for (std::size_t k = 0; k < picture.pixels.size(); ++k) {
        const std::uint32_t v = picture.pixels[k];
        // The checked at() throws std::out_of_range for a pixel whose index the palette lacks.
        const Rgb colour = from.empty() ? Rgb::FromPacked(v) : from.at(v);
        result.pixels[k] = to.empty() ? colour.Packed() : static_cast<std::uint32_t>(Nearest(to, colour));
    }
    return result;
}

} // namespace engine::image
