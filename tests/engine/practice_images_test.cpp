// SPDX-License-Identifier: GPL-3.0-or-later
// The image tasks of the self-check: every answer against arithmetic done
// here, and the checks of typed answers that are not plain numbers.
#include "engine/practice_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace engine::practice;

namespace {

// Gives 400 tasks of one kind, numbers 1 to 5 of variants 1 to 80. Several tests note the forms
// they meet on the way and fail at the end if one never turned up, so fewer variants could break
// them.
std::vector<Task> Many(std::string_view kind) {
    std::vector<Task> tasks;
    for (int variant = 1; variant <= 80; ++variant)
        for (int number = 1; number <= 5; ++number) tasks.push_back(MakeTask(variant, number, kind, Windows1251()));
    return tasks;
}

std::string A(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// log2 of a power of two, by halving.
int Log2(long long n) {
    int k = 0;
    while (n > 1) {
        // An odd value above one is no power of two and is reported here, though the halving still
        // runs to its end. 256 gives 8, and 1 gives 0.
        EXPECT_EQ(n % 2, 0);
        n /= 2, ++k;
    }
    return k;
}

TEST(ImageTasks, VolumeIsWidthTimesHeightTimesDepthInItsUnit) {
    std::set<int> units;
    for (const Task& t : Many(kImageVolume)) {
        const ImageVolumeTask v = ImageVolumeOf(t);
        units.insert(static_cast<int>(v.unit));
        // The leading 1LL makes the product 64-bit. 128 by 64 pixels of 16 colours take 8192 * 4 =
        // 32768 bits, that is 4096 bytes or 4 Kbytes.
        const long long bits = 1LL * v.width * v.height * Log2(v.colours);
        const long long divisor = v.unit == ImageUnit::Bits ? 1 : v.unit == ImageUnit::Bytes ? 8 : 8 * 1024;
        ASSERT_EQ(bits % divisor, 0) << v.width << "x" << v.height;
        EXPECT_EQ(A(t.answer), std::to_string(bits / divisor));
    }
    EXPECT_EQ(units.size(), 3u);
}

TEST(ImageTasks, MostColoursRoundTheBitsOfAPixelDown) {
    bool header = false, alpha = false, spare = false;
    for (const Task& t : Many(kImageMostColours)) {
        const MostColoursTask m = MostColoursOf(t);
        header |= m.headerKb > 0;
        alpha |= m.alphaBits > 0;
        // The header comes off before the bits are shared out. With 6 Kbytes, 1 of them header,
        // and 128 by 64 pixels, 40960 / 8192 = 5 bits fall to a pixel; 1 bit of alpha leaves 4, so
        // 16 colours.
        const double perPixel = (m.memoryKb - m.headerKb) * 8192.0 / (1.0 * m.width * m.height);
        spare |= perPixel != std::floor(perPixel);
        const int i = static_cast<int>(std::floor(perPixel)) - m.alphaBits;
        // Stops the test before the shift below, which is undefined for a negative count.
        ASSERT_GE(i, 1);
        EXPECT_EQ(A(t.answer), std::to_string(1LL << i));
        // One colour more would not fit.
        EXPECT_GT(1.0 * m.width * m.height * (i + 1 + m.alphaBits), (m.memoryKb - m.headerKb) * 8192.0);
    }
    EXPECT_TRUE(header && alpha && spare);
}

TEST(ImageTasks, ColoursOfTwoVolumesFollowTheirRatio) {
    for (const Task& t : Many(kImageColoursOfVolumes)) {
        const ColoursOfVolumesTask c = ColoursOfVolumesOf(t);
        const int first = Log2(c.colours);
        // The first volume is the picture's own.
        EXPECT_EQ(1LL * c.width * c.height * first, c.firstKb * 8192LL);
        // The picture's size, already tied to the first volume, turns the second into bits per
        // pixel: 3 Kbytes over 8192 pixels give 3 bits, so 8 colours.
        const long long second = 1LL * c.secondKb * 8192 / (1LL * c.width * c.height);
        EXPECT_NE(second, first);
        EXPECT_EQ(A(t.answer), std::to_string(1LL << second));
    }
}

TEST(ImageTasks, ColourCodesAndTheirChecks) {
    std::set<int> questions;
    for (const Task& t : Many(kColourCode)) {
        const ColourCodeTask c = ColourCodeOf(t);
        questions.insert(static_cast<int>(c.question));
        // Red needs no mask as long as nothing stands above bit 23. 0xFF8000 splits into 255, 128
        // and 0.
        const unsigned r = c.rgb >> 16, g = (c.rgb >> 8) & 255, b = c.rgb & 255;
        switch (c.question) {
        case ColourQuestion::Component:
            EXPECT_EQ(A(t.answer), std::to_string(c.component == 0 ? r : c.component == 1 ? g : b));
            break;
        case ColourQuestion::Code: {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%02X%02X%02X", r, g, b);
            EXPECT_EQ(A(t.answer), hex);
            std::u16string lower = u"#";
            for (const char ch : std::string(hex)) lower += static_cast<char16_t>(std::tolower(ch));
            EXPECT_EQ(Check(t, lower), Verdict::Right);
            EXPECT_EQ(Check(t, u"  " + t.answer + u" "), Verdict::Right);
            EXPECT_EQ(Check(t, t.answer.substr(0, 5)), Verdict::Wrong);
            EXPECT_TRUE(MayType(t, u'#') && MayType(t, u'f') && !MayType(t, u'g'));
            break;
        }
        case ColourQuestion::WhichColour: {
            ASSERT_EQ(c.options.size(), 4u);
            const int right = std::stoi(A(t.answer));
            EXPECT_EQ(c.options[static_cast<std::size_t>(right - 1)], c.rgb);
            // With four different colours, only one option can equal the task's colour.
            EXPECT_EQ(std::set<std::uint32_t>(c.options.begin(), c.options.end()).size(), 4u);
            break;
        }
        }
    }
    EXPECT_EQ(questions.size(), 3u);
}

TEST(ImageTasks, PictureCodeBothWays) {
    std::set<std::pair<int, bool>> seen;
    for (const Task& t : Many(kPictureCode)) {
        const PictureCodeTask p = PictureCodeOf(t);
        seen.insert({p.colours, p.asksCode});
        ASSERT_EQ(p.pixels.size(), 16u);
        if (p.asksCode) {
            std::string code;
            // Two colours take one digit a pixel; otherwise a pixel of 0 to 3 becomes two bits, so
            // 2 is written 10 and 3 is written 11.
            for (const int v : p.pixels) code += p.colours == 2 ? std::to_string(v) : std::string{char('0' + v / 2), char('0' + v % 2)};
            EXPECT_EQ(A(t.answer), code);
            // Every bit counts: a code without its leading zeros is wrong,
            // spaces between groups are allowed.
            std::u16string spaced;
            for (std::size_t k = 0; k < t.answer.size(); ++k) spaced += (k && k % 4 == 0 ? u" " : u"") + std::u16string(1, t.answer[k]);
            EXPECT_EQ(Check(t, spaced), Verdict::Right);
            if (t.answer[0] == u'0') {
                EXPECT_EQ(Check(t, t.answer.substr(1)), Verdict::Wrong);
            }
        } else {
            EXPECT_EQ(A(t.answer), std::to_string(std::count(p.pixels.begin(), p.pixels.end(), p.asked)));
        }
    }
    // Two numbers of colours, each asked in both directions, make the four pairs.
    EXPECT_EQ(seen.size(), 4u);
}

} // namespace
