// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's code typed or pasted, read for any size, depth, palette and
// notation: either a picture whose own code reads back to it and whose
// digits are the digits typed, or one of the code's refusals, each true of
// the text by a count of its own.

#include "engine/image.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace img = engine::image;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsDigitOf(char16_t ch, img::Notation n) {
    if (n == img::Notation::Binary) return ch == u'0' || ch == u'1';
    return (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'F') || (ch >= u'a' && ch <= u'f');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int width = data[0] % 33;
    const int height = data[1] % 33;
    const int depths[] = {1, 2, 3, 4, 8, 24};
    const int bits = depths[data[2] % 6];
    const img::Notation notation = data[3] & 1 ? img::Notation::Hex : img::Notation::Binary;
    // A palette of any size the bits can index, or none (any value).
    const std::uint64_t palette = bits == 24 ? 0 : 1 + (data[3] >> 1) % img::ColoursOfBits(bits);
    // The rest as UTF-16 code units, one byte each for most, so digits and
    // line breaks come often; a byte of 0xFF takes the next two as one unit.
    std::u16string code;
    for (std::size_t k = 4; k < size; ++k) {
        if (data[k] == 0xFF && k + 2 < size) {
            code += static_cast<char16_t>(data[k + 1] << 8 | data[k + 2]);
            k += 2;
        } else {
            code += static_cast<char16_t>(data[k]);
        }
    }

    std::size_t digits = 0;
    bool onlyDigits = true;
    for (const char16_t ch : code) {
        if (IsDigitOf(ch, notation)) ++digits;
        else if (ch != u' ' && ch != u'\t' && ch != u'\r' && ch != u'\n') onlyDigits = false;
    }
    const std::size_t need = img::RowDigits(width, bits, notation) * static_cast<std::size_t>(height);
    try {
        const img::Picture p = img::ReadCode(code, width, height, bits, palette, notation);
        Check(onlyDigits && digits == need);
        Check(p.width == width && p.height == height && p.bitsPerPixel == bits);
        for (const std::uint32_t v : p.pixels) Check(palette == 0 || v < palette);
        const std::string again = img::CodeText(p, notation);
        Check(img::ReadCode(std::u16string(again.begin(), again.end()), width, height, bits, palette, notation) == p);
        // The digits written are the digits typed, in either case.
        std::string typed;
        for (const char16_t ch : code)
            if (IsDigitOf(ch, notation)) typed += static_cast<char>(ch >= u'a' ? ch - 32 : ch);
        std::string written;
        for (const char ch : again)
            if (ch != '\n') written += ch;
        Check(typed == written);
    } catch (const img::BadCodeDigitError& e) {
        Check(!onlyDigits);
        Check(e.line >= 1 && e.column >= 1);
    } catch (const img::CodeLengthError& e) {
        Check(onlyDigits && e.digits == digits && e.expected == need && digits != need);
    } catch (const img::IndexOutsidePaletteError& e) {
        Check(onlyDigits && digits == need && palette != 0 && e.index >= palette);
        Check(e.x >= 0 && e.x < width && e.y >= 0 && e.y < height);
    } catch (const img::FillerBitsError& e) {
        Check(onlyDigits && digits == need && notation == img::Notation::Hex);
        Check(e.row >= 0 && e.row < height);
    }
    // Shapes count the same digits.
    if (onlyDigits) {
        std::size_t shaped = 0;
        for (const std::size_t line : img::CodeLineDigits(code)) shaped += line;
        Check(shaped == digits);
    }
    return 0;
}
