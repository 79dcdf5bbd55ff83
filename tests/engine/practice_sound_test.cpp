// SPDX-License-Identifier: GPL-3.0-or-later
// The sound tasks' answers against arithmetic written out here.
#include "engine/practice_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace engine::practice;

// Gives 1200 tasks of one kind. The closing checks of the tests, which count the units, factors
// and speeds met, depend on a spread this wide.
std::vector<Task> ManyTasks(std::string_view kind) {
    std::vector<Task> tasks;
    for (int variant = 1; variant <= 300; ++variant)
        for (int number = 1; number <= 4; ++number) tasks.push_back(MakeTask(variant, number, kind, Windows1251()));
    return tasks;
}

std::string A(const std::u16string& text) { return std::string(text.begin(), text.end()); }

unsigned long long BitsOf(const Recording& r) {
    // Starting from 1ULL keeps every step in 64 bits. An hour at 44100 samples a second, 32 bits
    // and one channel is 5080320000 bits, more than 32 bits can hold.
    return 1ULL * static_cast<unsigned>(r.rate) * static_cast<unsigned>(r.bits) * static_cast<unsigned>(r.channels) *
           static_cast<unsigned>(r.seconds);
}

TEST(SoundTasks, VolumeRoundedToTheNearestWholeUnit) {
    std::set<std::pair<int, int>> seen; // unit, channels
    for (const Task& t : ManyTasks(kSoundVolume)) {
        const Recording r = RecordingOf(t);
        ASSERT_TRUE(r.channels == 1 || r.channels == 2);
        ASSERT_TRUE(r.bits % 8 == 0 && r.bits >= 8 && r.bits <= 32);
        const double unitBits = AskedUnit(t) == engine::InfoUnit::Megabyte ? 8.0 * 1024 * 1024 : 8.0 * 1024;
        const double exact = static_cast<double>(BitsOf(r)) / unitBits;
        EXPECT_DOUBLE_EQ(ExactVolume(t), exact);
        // Adding a half before the floor rounds halves up: 2.5 becomes 3 and 2.4 becomes 2.
        EXPECT_EQ(A(t.answer), std::to_string(static_cast<long long>(std::floor(exact + 0.5)))) << exact;
        // From one unit upwards the rounded answer can never be 0.
        EXPECT_GE(exact, 1);
        seen.insert({AskedUnit(t) == engine::InfoUnit::Megabyte ? 2 : 1, r.channels});
        if (r.timeInMinutes) {
            EXPECT_EQ(r.seconds % 60, 0);
        }
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(SoundTasks, FactorFromTheVolumeDividesExactly) {
    std::set<int> asked;
    std::set<int> units;
    for (const Task& t : ManyTasks(kSoundFactor)) {
        const Recording r = RecordingOf(t);
        const unsigned long long unitBytes =
            GivenUnit(t) == engine::InfoUnit::Megabyte ? 1024ULL * 1024 : GivenUnit(t) == engine::InfoUnit::Kilobyte ? 1024 : 1;
        const unsigned long long volumeBits = GivenVolume(t) * unitBytes * 8;
        // The stated volume must equal the recording's bits exactly. Had it been rounded, dividing
        // by the known factors would miss the asked one.
        ASSERT_EQ(volumeBits, BitsOf(r));
        unsigned long long others = 0, answer = 0;
        switch (AskedFactor(t)) {
        case Factor::Seconds: others = 1ULL * r.rate * r.bits * r.channels; answer = r.seconds; break;
        case Factor::Depth: others = 1ULL * r.rate * r.channels * r.seconds; answer = r.bits; break;
        case Factor::Rate: others = 1ULL * r.bits * r.channels * r.seconds; answer = r.rate; break;
        }
        // 8000 samples a second at 8 bits in one channel are 64000 bits a second, so 3840000 bits
        // leave no remainder and give 60 seconds.
        ASSERT_EQ(volumeBits % others, 0u);
        EXPECT_EQ(volumeBits / others, answer);
        EXPECT_EQ(A(t.answer), std::to_string(answer));
        asked.insert(static_cast<int>(AskedFactor(t)));
        units.insert(static_cast<int>(GivenUnit(t)));
    }
    EXPECT_EQ(asked.size(), 3u);
    // In bytes where it is no whole number of Кбайт, in Кбайт otherwise.
    EXPECT_EQ(units.size(), 2u);
}

TEST(SoundTasks, RemadeRecordingInStereo) {
    for (const Task& t : ManyTasks(kSoundRemake)) {
        // Mono to stereo doubles; one factor multiplies, the other divides.
        const int numerator = OldVolume(t) * Times(t) * 2;
        // An old volume of 12 with one factor 3 and the other 4 gives 12 * 3 * 2 / 4 = 18. The
        // remainder is tested first, since integer division would hide it.
        ASSERT_EQ(numerator % Divided(t), 0);
        EXPECT_EQ(A(t.answer), std::to_string(numerator / Divided(t)));
        EXPECT_GE(Times(t), 2);
        EXPECT_GE(Divided(t), 2);
    }
}

TEST(SoundTasks, SendingTakesAWholeNumberOfSeconds) {
    std::set<int> speeds;
    for (const Task& t : ManyTasks(kSoundTransfer)) {
        const unsigned long long bits = BitsOf(RecordingOf(t));
        // Must come before the casts: zero would be a division by zero, and a negative speed would
        // turn into a huge unsigned one.
        ASSERT_GT(Speed(t), 0);
        ASSERT_EQ(bits % static_cast<unsigned>(Speed(t)), 0u);
        EXPECT_EQ(A(t.answer), std::to_string(bits / static_cast<unsigned>(Speed(t))));
        speeds.insert(Speed(t));
    }
    EXPECT_GE(speeds.size(), 3u);
}

TEST(SoundTasks, PowersOfTwoSplitOff) {
    // Each value equals odd * 2^power: 44100 is 11025 * 4 and 48000 is 375 * 128. Zero has no odd
    // part and could be halved for ever, so it has a row of its own, giving zero for both.
    const std::pair<unsigned long long, PowerOfTwo> rows[] = {
        {44100, {11025, 2}}, {16, {1, 4}}, {48000, {375, 7}}, {1, {1, 0}}, {8388608, {1, 23}}, {0, {0, 0}}};
    for (const auto& [value, split] : rows) {
        const PowerOfTwo got = SplitPowerOfTwo(value);
        EXPECT_EQ(got.odd, split.odd) << value;
        EXPECT_EQ(got.power, split.power) << value;
    }
}

} // namespace
