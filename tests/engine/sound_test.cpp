// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling, quantization and the volume of a recording.
#include "engine/information.h"
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::sound::Quantizer;
using engine::sound::Signal;
using Unit = engine::InfoUnit;
using engine::sound::Wave;

constexpr double kPi = 3.14159265358979323846;

// A sine of `frequency` sampled at `rate` for `seconds` and quantized to
// `bits`: the levels and codes written out by hand.
struct SineCase {
    const char* name;
    double frequency;
    int rate;
    double seconds;
    int bits;
    std::vector<int> levels;
    std::vector<std::string> codes;
    // Only the cosine row sets it: at 4 Hz sampled 8 times a second the angle is πk, and without
    // the quarter turn each sample would fall on a zero crossing.
    double phase = 0;
};

const SineCase kSineCases[] = {
    // Eight samples a period at 3 bits: (x + 1) / 2 · 7 rounded,
    // sin 45° = 0.7071 → 5.97 → 6, sin 0 → 3.5 → 4.
    {"eight_a_period_three_bits", 1, 8, 1, 3, {4, 6, 7, 6, 4, 1, 0, 1},
     {"100", "110", "111", "110", "100", "001", "000", "001"}},
    // Four a period at one bit: two levels, -1 and 1.
    {"four_a_period_one_bit", 1, 4, 1, 1, {1, 1, 1, 0}, {"1", "1", "1", "0"}},
    // Four a period at 16 bits: 0, 1, 0, -1 of full scale.
    {"sixteen_bits_full_scale", 1, 4, 1, 16, {32768, 65535, 32768, 0},
     {"1000000000000000", "1111111111111111", "1000000000000000", "0000000000000000"}},
    // Two samples a period, on the peaks of a cosine: 4 Hz at 8 Hz.
    {"two_a_period_on_the_peaks", 4, 8, 0.5, 2, {3, 0, 3, 0}, {"11", "00", "11", "00"}, kPi / 2},
    // 3 bits, six samples a period: sin 60° = 0.866 → 6.53 → 7 (the top).
    {"six_a_period", 1, 6, 1, 3, {4, 7, 7, 4, 0, 0}, {"100", "111", "111", "100", "000", "000"}},
};

class SineSampling : public ::testing::TestWithParam<SineCase> {};

TEST_P(SineSampling, LevelsAndCodesOfEachSample) {
    const SineCase& c = GetParam();
    const Wave wave{{{c.frequency, 1, c.phase}}};
    const Signal signal = engine::sound::SampleWave(wave, c.rate, c.seconds);
    ASSERT_EQ(signal.Frames(), c.levels.size());
    const Quantizer quantizer(c.bits);
    for (std::size_t k = 0; k < c.levels.size(); ++k) {
        // The sample itself, by the test's own arithmetic.
        const double expected = std::sin(2 * kPi * c.frequency * static_cast<double>(k) / c.rate + c.phase);
        // Samples are kept as float, so they cannot match the double arithmetic much more closely
        // than 1e-7.
        EXPECT_NEAR(signal.samples[k], expected, 1e-6) << "sample " << k;
        // The level is taken from the sample as stored, and the code from that level, so the steps
        // are tested as a chain. sin 225° = -0.7071 gives 0.1464 · 7 = 1.02, level 1 and code 001.
        const int level = quantizer.LevelOf(signal.samples[k]);
        EXPECT_EQ(level, c.levels[k]) << "sample " << k;
        EXPECT_EQ(quantizer.Code(level), c.codes[k]) << "sample " << k;
    }
}

// GoogleTest takes only letters, digits and underscores in these names, and each has to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Sound, SineSampling, ::testing::ValuesIn(kSineCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Sampling, TooLowARateShowsAFalseFrequency) {
    // 7 Hz sampled 8 times a second gives the points of a 1 Hz sine upside
    // down: no filter stands before the sampling.
    const Signal seven = engine::sound::SampleWave(Wave{{{7, 1, 0}}}, 8, 1);
    const Signal one = engine::sound::SampleWave(Wave{{{1, 1, 0}}}, 8, 1);
    ASSERT_EQ(seven.Frames(), 8u);
    // sin(2π · 7k/8) = sin(2πk - 2πk/8) = -sin(2πk/8), which holds at the sample points though not
    // between them.
    for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(seven.samples[k], -one.samples[k], 1e-6) << k;
}

TEST(Sampling, SumOfTwoSinesClippedAndCopiedToEachChannel) {
    const Wave wave{{{1, 0.8, 0}, {3, 0.5, 0}}};
    // The last argument asks for two channels; Frames counts moments, not values, so it stays 12.
    const Signal signal = engine::sound::SampleWave(wave, 12, 1, 2);
    ASSERT_EQ(signal.Frames(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        const double t = static_cast<double>(k) / 12;
        double expected = 0.8 * std::sin(2 * kPi * t) + 0.5 * std::sin(6 * kPi * t);
        expected = expected > 1 ? 1 : expected < -1 ? -1 : expected;
        EXPECT_NEAR(signal.At(k, 0), expected, 1e-6) << k;
        EXPECT_EQ(signal.At(k, 0), signal.At(k, 1));
    }
    // At 1/12 s: 0.8 · 0.5 + 0.5 · 1 = 0.9; at 3/12 s: 0.8 - 0.5 = 0.3;
    // at 2/12 s: 0.8 · 0.866 + 0 = 0.69. The clip shows at 1.3 (never here).
    EXPECT_NEAR(signal.At(1, 0), 0.9, 1e-6);
}

TEST(Sampling, CountOfPointsInAStretch) {
    struct Row {
        double rate, seconds;
        std::size_t count;
    };
    // A stretch that ends between two points still counts the last one begun: at 3 a second, half
    // a second holds the points at 0 and 1/3 s, so 1.5 becomes 2. 10 · 0.3 must give 3 and not 4,
    // although 0.3 has no exact double.
    const Row rows[] = {
        {8, 1, 8}, {44100, 60, 2646000}, {3, 0.5, 2}, {10, 0.3, 3}, {48000, 0.001, 48}, {8000, 0, 0}, {1, 2.5, 3},
    };
    for (const Row& row : rows)
        EXPECT_EQ(engine::sound::SampleCount(row.rate, row.seconds), row.count) << row.rate << " " << row.seconds;
}

TEST(Sampling, RefusesImpossibleShapes) {
    const Wave wave{{{1, 1, 0}}};
    EXPECT_THROW(engine::sound::SampleWave(wave, 0, 1), std::invalid_argument);
    EXPECT_THROW(engine::sound::SampleWave(wave, 8, -1), std::invalid_argument);
    EXPECT_THROW(engine::sound::SampleWave(wave, 8, 1, 3), std::invalid_argument);
    // NaN fails every ordering comparison, so a check such as seconds < 0 would let it through; it
    // has to be refused all the same.
    EXPECT_THROW(engine::sound::SampleWave(wave, 8, std::nan(""), 1), std::invalid_argument);
}

TEST(Resampling, PointsBetweenTheRecordingsSamplesLieOnTheLineBetweenThem) {
    const Signal ramp{.rate = 2, .channels = 1, .samples = {0.0f, 1.0f}};
    // 4 points in its second: at 0, 0.25, 0.5 and 0.75 s, that is at the
    // recording's positions 0, 0.5, 1 and 1.5; past the last sample the last.
    const Signal out = engine::sound::Resample(ramp, 4, 1);
    EXPECT_EQ(out.samples, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
    // The third argument is in seconds, not in samples: 0.25 s at 2 samples a second is position
    // 0.5, halfway from 0 to 1. Times before the start and past the end take the nearest end
    // sample.
    EXPECT_DOUBLE_EQ(engine::sound::ValueAt(ramp, 0, 0.25), 0.5);
    EXPECT_DOUBLE_EQ(engine::sound::ValueAt(ramp, 0, -1), 0);
    EXPECT_DOUBLE_EQ(engine::sound::ValueAt(ramp, 0, 9), 1);
}

TEST(Resampling, LowerRateKeepsEveryNthSampleAndChannelsAreMixedOrCopied) {
    // Channels are interleaved frame by frame: k/8 for the first, -k/16 for the second. These
    // fractions have exact floats, so the results can be compared without a tolerance.
    Signal stereo{.rate = 8, .channels = 2, .samples = {}};
    for (int k = 0; k < 8; ++k) {
        stereo.samples.push_back(static_cast<float>(k) / 8);
        stereo.samples.push_back(-static_cast<float>(k) / 16);
    }
    // Half the rate takes frames 0, 2, 4 and 6 as they are, with no averaging of the ones left
    // out: frame 2 gives 0.25 and -0.125.
    const Signal half = engine::sound::Resample(stereo, 4, 2);
    EXPECT_EQ(half.samples, (std::vector<float>{0.0f, 0.0f, 0.25f, -0.125f, 0.5f, -0.25f, 0.75f, -0.375f}));
    const Signal mono = engine::sound::Resample(stereo, 4, 1);
    // The mean of k/8 and -k/16 is k/32.
    EXPECT_EQ(mono.samples, (std::vector<float>{0.0f, 2 / 32.0f, 4 / 32.0f, 6 / 32.0f}));
    const Signal back = engine::sound::Resample(mono, 4, 2);
    EXPECT_EQ(back.samples, (std::vector<float>{0.0f, 0.0f, 2 / 32.0f, 2 / 32.0f, 4 / 32.0f, 4 / 32.0f, 6 / 32.0f,
                                                6 / 32.0f}));
    EXPECT_EQ(half.rate, 4);
    // Eight values in two channels are four frames, and four frames at 4 a second last 1 s.
    EXPECT_DOUBLE_EQ(half.Seconds(), 1);
}

TEST(Quantization, EndsOfTheScaleTakeTheEndLevelsNeverOnePast) {
    struct Row {
        int bits;
        double sample;
        int level;
    };
    // Values have to be limited before they become an int: converting 1e300, infinity or NaN from
    // double to int is undefined behaviour. NaN takes the level of 0.0, which at 3 bits is 3.5
    // rounded up to 4.
    const Row rows[] = {
        {1, 1.0, 1},           {1, -1.0, 0},          {1, 0.0, 1}, // 0.5 rounds up
        {8, 1.0, 255},         {8, 1.5, 255},         {8, -2.0, 0},       {8, 1.0f - 1e-7f, 255},
        {16, 1.0, 65535},      {16, -1.0, 0},         {16, 0.0, 32768},   {16, 1e300, 65535},
        {16, -1e300, 0},       {3, std::nan(""), 4},  // no number is the middle
        {3, std::numeric_limits<double>::infinity(), 7},
    };
    for (const Row& row : rows) {
        const Quantizer quantizer(row.bits);
        EXPECT_EQ(quantizer.Levels(), 1 << row.bits);
        EXPECT_EQ(quantizer.LevelOf(row.sample), row.level) << row.bits << " bits, " << row.sample;
    }
}

TEST(Quantization, LevelValuesCodesAndDepthsOutOfRange) {
    const Quantizer three(3);
    EXPECT_DOUBLE_EQ(three.ValueOf(0), -1);
    EXPECT_DOUBLE_EQ(three.ValueOf(7), 1);
    // The steps are 2/7 wide from -1 to 1, so no level stands for exact silence: 0.0 goes to level
    // 4, whose value is 1/7.
    EXPECT_DOUBLE_EQ(three.ValueOf(4), -1 + 8.0 / 7);
    EXPECT_EQ(Quantizer(4).Code(5), "0101");
    EXPECT_EQ(Quantizer(1).Code(0), "0");
    EXPECT_EQ(Quantizer(16).Code(65535), "1111111111111111");
    // Codes are padded with zeros to the full depth: 256 has nine binary digits of its own and
    // gets seven in front.
    EXPECT_EQ(Quantizer(16).Code(256), "0000000100000000");
    EXPECT_THROW(Quantizer(0), std::out_of_range);
    EXPECT_THROW(Quantizer(17), std::out_of_range);
    // Quantizing twice changes nothing: a level's value is its own level.
    const Signal once = engine::sound::Quantize(Signal{.rate = 8, .channels = 1, .samples = {0.3f, -0.99f, 1.0f}}, 3);
    // 0.3 becomes level 5, whose value 3/7 scales back to (3/7 + 1) / 2 · 7 = 5, so the second
    // pass picks the same levels and the two signals are equal without a tolerance.
    EXPECT_EQ(engine::sound::Quantize(once, 3), once);
    EXPECT_NEAR(once.samples[0], -1 + 2.0 * 5 / 7, 1e-6); // 0.3 → 4.55 → 5
}

TEST(Volume, OfARecordingInEachUnit) {
    struct Row {
        double rate, bits, channels, seconds;
        double bitsVolume;
    };
    const Row rows[] = {
        {44100, 16, 2, 60, 44100.0 * 16 * 2 * 60},
        {8000, 8, 1, 1, 64000},
        {48000, 16, 2, 3600, 48000.0 * 16 * 2 * 3600},
        {11025, 4, 1, 2.5, 11025 * 4 * 2.5},
    };
    for (const Row& row : rows) {
        const double volume = engine::sound::VolumeBits(row.rate, row.bits, row.channels, row.seconds);
        EXPECT_DOUBLE_EQ(volume, row.bitsVolume);
        EXPECT_DOUBLE_EQ(engine::InUnit(volume, Unit::Byte), row.bitsVolume / 8);
        EXPECT_DOUBLE_EQ(engine::InUnit(volume, Unit::Kilobyte), row.bitsVolume / 8 / 1024);
        EXPECT_DOUBLE_EQ(engine::InUnit(volume, Unit::Megabyte), row.bitsVolume / 8 / 1024 / 1024);
        // And the inverse forms give each factor back.
        EXPECT_DOUBLE_EQ(engine::sound::SecondsFrom(volume, row.rate, row.bits, row.channels), row.seconds);
        EXPECT_DOUBLE_EQ(engine::sound::DepthFrom(volume, row.rate, row.channels, row.seconds), row.bits);
        EXPECT_DOUBLE_EQ(engine::sound::RateFrom(volume, row.bits, row.channels, row.seconds), row.rate);
    }
    // The school's example: a minute of CD sound is 10 584 000 байт ≈ 10,09 Мбайт.
    EXPECT_EQ(engine::sound::VolumeBits(std::uint64_t{44100}, 16, 2, 60), 84672000u);
    // 10 584 000 / 1 048 576 = 10.094; the tolerance is half of the last digit quoted.
    EXPECT_NEAR(engine::InUnit(84672000, Unit::Megabyte), 10.09, 0.005);
    EXPECT_DOUBLE_EQ(engine::InBits(3, Unit::Megabyte), 3.0 * 8 * 1024 * 1024);
}

TEST(Volume, UnitsFactorsAndOverflow) {
    EXPECT_EQ(engine::BitsInUnit(Unit::Bit), 1u);
    EXPECT_EQ(engine::BitsInUnit(Unit::Byte), 8u);
    EXPECT_EQ(engine::BitsInUnit(Unit::Kilobyte), 8192u);
    EXPECT_EQ(engine::BitsInUnit(Unit::Megabyte), 8388608u);
    // max / 2 + 1 is 2^63, and doubling it gives 2^64, one more than the type holds.
    EXPECT_THROW(engine::sound::VolumeBits(std::numeric_limits<std::uint64_t>::max() / 2 + 1, 2, 1, 1),
                 std::overflow_error);
    // The largest value itself still fits and must not be reported as overflow. It has no exact
    // double, so the product has to be worked out in integers.
    EXPECT_EQ(engine::sound::VolumeBits(std::numeric_limits<std::uint64_t>::max(), 1, 1, 1),
              std::numeric_limits<std::uint64_t>::max());
    // Zero is a valid factor here, while the inverse forms below divide by their factors and
    // refuse the zero rate and the negative channel count.
    EXPECT_EQ(engine::sound::VolumeBits(std::uint64_t{0}, 16, 2, 60), 0u);
    EXPECT_THROW(engine::sound::SecondsFrom(100, 0, 16, 2), std::invalid_argument);
    EXPECT_THROW(engine::sound::RateFrom(100, 16, -1, 2), std::invalid_argument);
}

} // namespace
