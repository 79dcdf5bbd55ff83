// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the image tasks. Their `values`:
//   image-volume:             width, height, colours, unit (0 bits, 1 bytes, 2 Кбайт)
//   image-most-colours:       width, height, memory in Кбайт, header in Кбайт, transparency bits
//   image-colours-of-volumes: width, height, colours, first and second volume in Кбайт
//   colour-code:              0xRRGGBB, question (0 component, 1 code, 2 which colour),
//                             component, then four option colours for question 2
//   picture-code:             colours (2 or 4), 1 when the code is asked, the colour
//                             counted, then the 16 pixels
#include "engine/practice_images.h"

#include "engine/image.h"
#include "engine/integer.h"

#include <algorithm>
#include <array>

namespace engine::practice {

namespace img = engine::image;

namespace {

// Draws one entry with equal chance for each position. N comes from the array itself, and both
// ends of Between are included, so the upper bound has to be N - 1 to stay inside the array.
template <std::size_t N>
int Pick(SplitMix64& random, const std::array<int, N>& from) {
    return from[static_cast<std::size_t>(random.Between(0, static_cast<int>(N) - 1))];
}

std::u16string Number(std::uint64_t n) { return Wide(std::to_string(n)); }

// Draws sizes whose volume comes out whole in the unit asked, so the division at the end loses
// nothing. The three units need different care: bits need none, bytes a multiple of 8 bits, Кбайт
// a multiple of 8192.
void MakeImageVolume(Task& task, SplitMix64& random, const CharacterSet&) {
    const int unit = random.Between(0, 2);
    const int colours = Pick(random, std::array{2, 4, 8, 16, 64, 256, 65536, 16777216});
    const int bits = img::BitsPerPixel(static_cast<std::uint64_t>(colours));
    int w = 0;
    int h = 0;
    if (unit == 0) {
        w = random.Between(4, 40);
        h = random.Between(4, 40);
    } else if (unit == 1) {
        // A width that is a multiple of 8 makes the volume whole bytes even at 1 bit a pixel,
        // whatever the height.
        w = 8 * random.Between(1, 8);
        h = random.Between(8, 64);
    } else {
        // For example 64 × 64 in 2 colours is 4096 bits, so the loop doubles the width once to 128
        // and the volume is 8192 bits, 1 Кбайт. The loop ends because each doubling adds a factor
        // of two. Only then are the width and the height stored.
        w = Pick(random, std::array{64, 128, 256, 320, 512, 640, 1024});
        h = Pick(random, std::array{64, 128, 200, 256, 480, 512, 768});
        // A whole number of Кбайт: the width doubled until it is.
        while (img::VolumeBits(static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(h), bits) % 8192 != 0) w *= 2;
    }
    task.values = {w, h, colours, unit};
    const std::uint64_t volume = img::VolumeBits(static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(h), bits);
    task.answer = Number(unit == 0 ? volume : unit == 1 ? volume / 8 : volume / 8192);
}

// Works backwards: the bits of a colour are drawn first and the memory is built to fit them. For
// 256 × 128 one bit a pixel takes 4 Кбайт, so 5 bits take 20; with 3 Кбайт spare the memory is 23,
// still short of the 24 that 6 bits need, and the answer stays 32 colours.
void MakeMostColours(Task& task, SplitMix64& random, const CharacterSet&) {
    const int w = Pick(random, std::array{128, 256, 512, 1024});
    const int h = Pick(random, std::array{64, 128, 256, 512});
    const int headerKb = random.Coin() ? random.Between(1, 16) : 0;
    // A header and transparency never come together: transparency is drawn only when the header is
    // 0.
    const int alphaBits = headerKb == 0 && random.Coin() ? Pick(random, std::array{1, 8}) : 0;
    // With 8 bits of transparency the colour gets at most 16, which holds the whole pixel to 24
    // bits.
    const int bits = random.Between(2, alphaBits == 8 ? 16 : 24);
    // w · h is a multiple of 8192 bits, so the pixels take whole Кбайт; a
    // few spare Кбайт, less than one more bit a pixel, keep the answer.
    const int pixelsKb = w * h * (bits + alphaBits) / 8192;
    // One more bit a pixel costs w · h / 8192 Кбайт, so the spare stays at least one below that.
    // At the smallest size, 128 × 64, this leaves only 0.
    const int spare = random.Between(0, w * h / 8192 - 1);
    task.values = {w, h, pixelsKb + headerKb + spare, headerKb, alphaBits};
    task.answer = Number(img::ColoursOfBits(bits));
}

// Picks the bits a pixel before and after, and derives both volumes from them. At 256 × 128 a
// change from 8 bits to 2 gives 32 and 8 Кбайт; the volume falls fourfold, so do the bits, and the
// answer is 4 colours.
void MakeColoursOfVolumes(Task& task, SplitMix64& random, const CharacterSet&) {
    const int w = Pick(random, std::array{128, 256, 512, 1024});
    const int h = Pick(random, std::array{64, 128, 256});
    const int first = Pick(random, std::array{2, 4, 8, 16, 24});
    int second = Pick(random, std::array{1, 2, 3, 4, 8, 16});
    // Equal depths would make the recoding change nothing, so the second is halved: 8 and 8 become
    // 8 and 4.
    if (second == first) second = first == 1 ? 2 : first / 2;
    // The Кбайт of one bit a pixel. It is exact and at least 1, since the sizes are powers of two
    // with a product of 8192 or more.
    const int pixelsKb = w * h / 8192;
    task.values = {w, h, static_cast<int>(img::ColoursOfBits(first)), pixelsKb * first, pixelsKb * second};
    task.answer = Number(img::ColoursOfBits(second));
}

// Named colours a student meets; the options of "which colour" are drawn
// from them.
constexpr std::array<std::uint32_t, 10> kNamed = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF,
                                                 0xFF00FF, 0xFFFFFF, 0x000000, 0xAA5500, 0xAAAAAA};

// The layout of `values` depends on the question: three entries for the first two, seven for the
// third. ColourCodeOf relies on this when it collects the options.
void MakeColourCode(Task& task, SplitMix64& random, const CharacterSet&) {
    const int question = random.Between(0, 2);
    std::uint32_t rgb = 0;
    for (int k = 0; k < 3; ++k) rgb = rgb << 8 | static_cast<std::uint32_t>(random.Between(0, 255));
    if (question == 0) {
        const int component = random.Between(0, 2);
        task.values = {static_cast<int>(rgb), 0, component};
        // Red is in the highest byte, so the shift is 16, 8 or 0. For 0x1A2B3C and component 1 the
        // shift by 8 leaves 0x2B at the bottom, and the answer is 43.
        task.answer = Number((rgb >> (16 - 8 * component)) & 0xFF);
        return;
    }
    if (question == 1) {
        task.values = {static_cast<int>(rgb), 1, 0};
        // The # is cut off because CheckColour drops it from the typed text too. CheckColour
        // raises typed letters to capitals, so the answer must hold capitals.
        task.answer = Wide(img::ToHex(img::Rgb::FromPacked(rgb)).substr(1));
        task.form = AnswerForm::Digits;
        task.target = 16;
        return;
    }
    // Four different named colours, the asked one among them.
    std::vector<std::uint32_t> options;
    // Repeats are drawn again. The loop can end because kNamed has ten different colours and only
    // four are needed.
    while (options.size() < 4) {
        const std::uint32_t c = kNamed[static_cast<std::size_t>(random.Between(0, static_cast<int>(kNamed.size()) - 1))];
        if (std::find(options.begin(), options.end(), c) == options.end()) options.push_back(c);
    }
    // The position is drawn from 0 but the answer counts from 1. The colour stored first in
    // `values` is the option at this position, not the random one built above.
    const int right = random.Between(0, 3);
    task.values = {static_cast<int>(options[static_cast<std::size_t>(right)]), 2, 0};
    for (const std::uint32_t c : options) task.values.push_back(static_cast<int>(c));
    task.answer = Number(static_cast<std::uint64_t>(right + 1));
}

// Both questions share one random picture; the pixels are stored whichever is asked, so the window
// can show either the picture or its code.
void MakePictureCode(Task& task, SplitMix64& random, const CharacterSet&) {
    const int colours = random.Coin() ? 2 : 4;
    const bool asksCode = random.Coin();
    img::Picture p = img::MakePicture(4, 4, colours == 2 ? 1 : 2);
    for (std::uint32_t& v : p.pixels) v = static_cast<std::uint32_t>(random.Between(0, colours - 1));
    const int asked = random.Between(0, colours - 1);
    task.values = {colours, asksCode ? 1 : 0, asked};
    for (const std::uint32_t v : p.pixels) task.values.push_back(static_cast<int>(v));
    if (asksCode) {
        // The line breaks must go, since CheckPicture compares with one unbroken run of digits: 16
        // of them in 2 colours, 32 in 4.
        std::string code = img::CodeText(p, img::Notation::Binary);
        code.erase(std::remove(code.begin(), code.end(), '\n'), code.end());
        task.answer = Wide(code);
        task.target = 2;
    } else {
        // The colour asked may be absent from the picture; the answer is then 0.
        task.answer = Number(static_cast<std::uint64_t>(
            std::count(p.pixels.begin(), p.pixels.end(), static_cast<std::uint32_t>(asked))));
    }
}

// Only plain spaces are cut. The result is a view into the caller's text, so it must not outlive
// that text.
std::u16string_view Trimmed(std::u16string_view typed) {
    while (!typed.empty() && typed.front() == u' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == u' ') typed.remove_suffix(1);
    return typed;
}

// A colour code is six hexadecimal digits in either case, a # before them
// allowed; other answers are whole numbers, leading zeros allowed.
Verdict CheckColour(const Task& task, std::u16string_view typed) {
    typed = Trimmed(typed);
    if (typed.empty()) return Verdict::Empty;
    if (ColourCodeOf(task).question == ColourQuestion::Code) {
        if (typed.front() == u'#') typed.remove_prefix(1);
        // The length is checked before the loop indexes `typed`; a lone # has nothing left by now
        // and is wrong.
        if (typed.size() != 6) return Verdict::Wrong;
        for (std::size_t k = 0; k < 6; ++k) {
            char16_t ch = typed[k];
            if (ch >= u'a' && ch <= u'f') ch = static_cast<char16_t>(ch - u'a' + u'A');
            if (ch != task.answer[k]) return Verdict::Wrong;
        }
        return Verdict::Right;
    }
    while (typed.size() > 1 && typed.front() == u'0') typed.remove_prefix(1);
    // The last digit survives the stripping of zeros, so 007 matches 7 and 00 matches 0.
    return typed == task.answer ? Verdict::Right : Verdict::Wrong;
}

// Judges one character without its position, so a # passes anywhere; CheckColour decides whether
// it stands first.
bool MayTypeColour(const Task& task, char16_t ch) {
    if (ColourCodeOf(task).question == ColourQuestion::Code)
        return (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'F') || (ch >= u'a' && ch <= u'f') || ch == u'#';
    return ch >= u'0' && ch <= u'9';
}

// The code of a picture is every bit, leading zeros and all; spaces between
// the digits are allowed.
Verdict CheckPicture(const Task& task, std::u16string_view typed) {
    typed = Trimmed(typed);
    if (typed.empty()) return Verdict::Empty;
    std::u16string digits;
    for (const char16_t ch : typed)
        if (ch != u' ') digits += ch;
    // Zeros in front are dropped only from a count. In a code each is a pixel's bit, so 0001 and 1
    // must stay different.
    if (!PictureCodeOf(task).asksCode)
        while (digits.size() > 1 && digits.front() == u'0') digits.erase(0, 1);
    return digits == task.answer ? Verdict::Right : Verdict::Wrong;
}

bool MayTypePicture(const Task& task, char16_t ch) {
    if (PictureCodeOf(task).asksCode) return ch == u'0' || ch == u'1' || ch == u' ';
    return ch >= u'0' && ch <= u'9';
}

// The last two rows bring their own check and filter, because their answers may hold letters, a #
// or zeros that count. The other rows leave these fields at the defaults of TaskKind.
const TaskKind kRows[] = {
    {.id = kImageVolume, .group = "images", .make = MakeImageVolume},
    {.id = kImageMostColours, .group = "images", .make = MakeMostColours},
    {.id = kImageColoursOfVolumes, .group = "images", .make = MakeColoursOfVolumes},
    {.id = kColourCode, .group = "images", .make = MakeColourCode, .check = CheckColour, .mayType = MayTypeColour},
    {.id = kPictureCode, .group = "images", .make = MakePictureCode, .check = CheckPicture, .mayType = MayTypePicture},
};

} // namespace

std::span<const TaskKind> ImageKinds() { return kRows; }

// The positions must match what MakeImageVolume stores, and the order of ImageUnit must match its
// numbers 0, 1, 2. `at` throws if the task holds too few values.
ImageVolumeTask ImageVolumeOf(const Task& task) {
    const auto& v = task.values;
    return {v.at(0), v.at(1), v.at(2), static_cast<ImageUnit>(v.at(3))};
}

MostColoursTask MostColoursOf(const Task& task) {
    const auto& v = task.values;
    return {v.at(0), v.at(1), v.at(2), v.at(3), v.at(4)};
}

ColoursOfVolumesTask ColoursOfVolumesOf(const Task& task) {
    const auto& v = task.values;
    return {v.at(0), v.at(1), v.at(2), v.at(3), v.at(4)};
}

// Everything after the third value is an option, so `options` is empty unless the question is
// WhichColour.
ColourCodeTask ColourCodeOf(const Task& task) {
    const auto& v = task.values;
    ColourCodeTask t{static_cast<std::uint32_t>(v.at(0)), static_cast<ColourQuestion>(v.at(1)), v.at(2), {}};
    for (std::size_t k = 3; k < v.size(); ++k) t.options.push_back(static_cast<std::uint32_t>(v[k]));
    return t;
}

PictureCodeTask PictureCodeOf(const Task& task) {
    const auto& v = task.values;
    // Braces evaluate left to right, so at(2) has proved that three values exist before begin() +
    // 3 is formed.
    return {v.at(0), v.at(1) == 1, v.at(2), std::vector<int>(v.begin() + 3, v.end())};
}

} // namespace engine::practice
