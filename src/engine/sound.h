// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coding of sound as the lesson does it: a continuous signal (a sine or the
// sum of two) or a recording is sampled at points in time, with no filter
// before it, so that too low a rate shows what it does; each sample is then
// quantized to one of 2^b levels, whose number written in b binary digits is
// the sample's code. The volume of a recording is I = f · b · k · t.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::sound {

// The rates and depths the program works with.
inline constexpr int kMinDepth = 1;
inline constexpr int kMaxDepth = 16;
inline constexpr int kMaxRate = 384000;

// A sound as numbers: samples from -1 to 1, frame after frame, the channels
// of a frame side by side (left, right).
struct Signal {
    int rate = 0;     // frames a second
    int channels = 1; // 1 or 2
    std::vector<float> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
    float At(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }

    bool operator==(const Signal&) const = default;
};

// One sine: amplitude · sin(2π · frequency · t + phase), amplitude 0 to 1.
struct Tone {
    double frequency = 0;
    double amplitude = 1;
    double phase = 0;
};

// A continuous signal: one sine or the sum of two. The sum of amplitudes
// above 1 is clipped to -1..1, as a recorder would.
struct Wave {
    std::vector<Tone> tones;

    double At(double seconds) const;
};

// The number of points sampling takes at `rate` from a stretch of `seconds`:
// the points k / rate for k = 0, 1, ... that fall before its end.
std::size_t SampleCount(double rate, double seconds);

// Point sampling of the wave: the value at k / rate, the same in each of
// `channels`. Throws std::invalid_argument for a rate not above 0, a
// negative duration or channels other than 1 and 2.
Signal SampleWave(const Wave& wave, int rate, double seconds, int channels = 1);

// The recording's value at a moment between its samples, the line between
// its two neighbours; before the first sample the first, after the last the
// last. The curve the lesson draws through the recording's points.
double ValueAt(const Signal& recording, int channel, double seconds);

// The recording sampled again at `rate` at points in time, without a filter:
// too low a rate gives what it gives. One channel from two is their mean, two
// from one the same sample twice. Throws as SampleWave does.
Signal Resample(const Signal& recording, int rate, int channels);

// Quantization to `bits` bits (1 to 16): 2^bits levels spread evenly from -1
// (level 0) to 1 (the top level, 2^bits - 1); a sample takes the nearest
// level. A sample at or beyond full scale takes the end level, never one past
// it. Throws std::out_of_range for a depth outside 1..16.
class Quantizer {
public:
    explicit Quantizer(int bits);

    int Bits() const { return bits_; }
    int Levels() const { return levels_; }
    int LevelOf(double sample) const;
    double ValueOf(int level) const;
    // The level in `bits` binary digits, highest first: level 5 at 4 bits is "0101".
    std::string Code(int level) const;

private:
    int bits_;
    int levels_;
};

// Each sample replaced by the value of its level.
Signal Quantize(const Signal& signal, int bits);

// I = f · b · k · t in bits: `rate` frames a second, `bits` a sample,
// `channels`, `seconds`.
double VolumeBits(double rate, double bits, double channels, double seconds);
// Exact for whole numbers: throws std::overflow_error past 2^64 - 1.
std::uint64_t VolumeBits(std::uint64_t rate, std::uint64_t bits, std::uint64_t channels, std::uint64_t seconds);

// The inverse forms: each one factor from the volume and the others. Throws
// std::invalid_argument when a divisor is not above 0.
double SecondsFrom(double volumeBits, double rate, double bits, double channels);
double DepthFrom(double volumeBits, double rate, double channels, double seconds);
double RateFrom(double volumeBits, double bits, double channels, double seconds);

} // namespace engine::sound
