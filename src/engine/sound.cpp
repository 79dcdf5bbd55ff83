// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace engine::sound {

namespace {

// Produces sampled sound and does the arithmetic of its size. Samples are floats from -1 to 1,
// stored frame by frame with the channels of a frame side by side. A Signal comes from summed sine
// tones or from another Signal by linear interpolation, and Quantize then rounds its samples to
// the levels a bit depth allows. The volume functions stand apart: they multiply rate, depth,
// channels and duration, or divide a volume by three of them to get the fourth.
void CheckShape(double rate, double seconds, int channels) {
    // Written as !(rate > 0) so that NaN, which fails every comparison, is refused too; the
    // duration test works the same way.
    if (!(rate > 0) || !std::isfinite(rate)) throw std::invalid_argument("sampling rate must be above 0");
    if (!(seconds >= 0) || !std::isfinite(seconds)) throw std::invalid_argument("duration must not be negative");
    if (channels != 1 && channels != 2) throw std::invalid_argument("one or two channels");
}

float Clip(double value) {
    // clamp would pass NaN through, so it becomes silence first.
    if (std::isnan(value)) return 0.0f;
    return static_cast<float>(std::clamp(value, -1.0, 1.0));
}

} // namespace

double Wave::At(double seconds) const {
    double sum = 0;
    for (const Tone& tone : tones)
        sum += tone.amplitude * std::sin(2 * std::numbers::pi * tone.frequency * seconds + tone.phase);
    // Tones that add up past full scale are cut off, not scaled down: two at 0.8 peaking together
    // give 1, not 1.6.
    return std::clamp(sum, -1.0, 1.0);
}

std::size_t SampleCount(double rate, double seconds) {
    if (!(rate > 0) || !(seconds > 0)) return 0;
    // k / rate < seconds, counted so that a whole number of periods (8 Hz for
    // 1 s) gives exactly 8 points, despite rounding of the product.
    const double product = rate * seconds;
    const double whole = std::round(product);
    // The tolerance grows with the count. A product of 8.000000000000002 gives 8 here, where ceil
    // would give 9. Otherwise ceil counts the points from 0: 8 Hz for 1.05 s is 8.4, so 9 points.
    if (std::abs(product - whole) < 1e-9 * std::max(1.0, whole)) return static_cast<std::size_t>(whole);
    return static_cast<std::size_t>(std::ceil(product));
}

Signal SampleWave(const Wave& wave, int rate, double seconds, int channels) {
    CheckShape(rate, seconds, channels);
    Signal signal{.rate = rate, .channels = channels, .samples = {}};
    const std::size_t count = SampleCount(rate, seconds);
    signal.samples.reserve(count * static_cast<std::size_t>(channels));
    for (std::size_t k = 0; k < count; ++k) {
        const float value = Clip(wave.At(static_cast<double>(k) / rate));
        // Both channels of a stereo signal get the same value.
        for (int c = 0; c < channels; ++c) signal.samples.push_back(value);
    }
    return signal;
}

// Reads between samples along a straight line: at 4 Hz, 0.375 s is position 1.5, halfway between
// frames 1 and 2. Times outside the recording give its first or last frame.
double ValueAt(const Signal& recording, int channel, double seconds) {
    const std::size_t frames = recording.Frames();
    if (frames == 0 || recording.rate <= 0) return 0;
    channel = std::clamp(channel, 0, recording.channels - 1);
    const double position = seconds * recording.rate;
    if (!(position > 0)) return recording.At(0, channel);
    const double last = static_cast<double>(frames - 1);
    // Returning here keeps `before + 1` below inside the recording.
    if (position >= last) return recording.At(frames - 1, channel);
    const auto before = static_cast<std::size_t>(position);
    const double part = position - static_cast<double>(before);
    const double a = recording.At(before, channel);
    const double b = recording.At(before + 1, channel);
    return a + (b - a) * part;
}

Signal Resample(const Signal& recording, int rate, int channels) {
    CheckShape(rate, recording.Seconds(), channels);
    if (recording.channels != 1 && recording.channels != 2)
        throw std::invalid_argument("one or two channels in the recording");
    Signal out{.rate = rate, .channels = channels, .samples = {}};
    const std::size_t count = SampleCount(rate, recording.Seconds());
    out.samples.reserve(count * static_cast<std::size_t>(channels));
    const std::size_t frames = recording.Frames();
    const auto sample = [&](std::size_t k, int channel) {
        // The same point as ValueAt, without its division for every sample.
        const double position = static_cast<double>(k) * recording.rate / rate;
        const auto before = static_cast<std::size_t>(position);
        // Positions after the last frame hold its value. Going from 8 frames at 8 Hz to 16 Hz,
        // point 15 falls at 7.5, and there is no frame 8 to interpolate towards.
        if (before + 1 >= frames) return static_cast<double>(recording.At(frames - 1, channel));
        const double part = position - static_cast<double>(before);
        const double a = recording.At(before, channel);
        return a + (recording.At(before + 1, channel) - a) * part;
    };
    for (std::size_t k = 0; k < count; ++k) {
        // Stereo to mono takes the mean of both channels. In the other branch min makes a mono
        // recording fill both output channels.
        if (channels == 1 && recording.channels == 2) {
            out.samples.push_back(Clip((sample(k, 0) + sample(k, 1)) / 2));
        } else {
            for (int c = 0; c < channels; ++c) out.samples.push_back(Clip(sample(k, std::min(c, recording.channels - 1))));
        }
    }
    return out;
}

Quantizer::Quantizer(int bits) : bits_(bits), levels_(0) {
    // Checked before the shift below, which needs a small count that is not negative.
    if (bits < kMinDepth || bits > kMaxDepth) throw std::out_of_range("depth of 1 to 16 bits");
    levels_ = 1 << bits;
}

int Quantizer::LevelOf(double sample) const {
    if (std::isnan(sample)) sample = 0;
    const double clipped = std::clamp(sample, -1.0, 1.0);
    // Spreads -1 to 1 over levels 0 to levels_ - 1, and the next line rounds to the nearest,
    // halves upward. With 2 bits, sample 0 is at 1.5 and gets level 2, which ValueOf turns back
    // into 1/3.
    const double place = (clipped + 1) / 2 * (levels_ - 1);
    return std::clamp(static_cast<int>(std::floor(place + 0.5)), 0, levels_ - 1);
}

double Quantizer::ValueOf(int level) const {
    level = std::clamp(level, 0, levels_ - 1);
    // The lowest level is exactly -1 and the highest exactly 1, with equal steps between.
    return -1.0 + 2.0 * level / (levels_ - 1);
}

std::string Quantizer::Code(int level) const {
    level = std::clamp(level, 0, levels_ - 1);
    std::string code(static_cast<std::size_t>(bits_), '0');
    for (int i = 0; i < bits_; ++i)
        if ((level >> i) & 1) code[static_cast<std::size_t>(bits_ - 1 - i)] = '1';
    return code;
}

Signal Quantize(const Signal& signal, int bits) {
    const Quantizer quantizer(bits);
    // The copy keeps the rate and channels; only the sample values change.
    Signal out = signal;
    for (float& sample : out.samples) sample = static_cast<float>(quantizer.ValueOf(quantizer.LevelOf(sample)));
    return out;
}

double VolumeBits(double rate, double bits, double channels, double seconds) {
    return rate * bits * channels * seconds;
}

std::uint64_t VolumeBits(std::uint64_t rate, std::uint64_t bits, std::uint64_t channels, std::uint64_t seconds) {
    std::uint64_t volume = 1;
    for (const std::uint64_t factor : {rate, bits, channels, seconds}) {
        // Tests by division before multiplying, because an unsigned product would wrap silently. A
        // zero factor is excluded first, as it cannot be divided by.
        if (factor != 0 && volume > std::numeric_limits<std::uint64_t>::max() / factor)
            throw std::overflow_error("volume past 2^64 bits");
        volume *= factor;
    }
    return volume;
}

namespace {
double Divide(double volume, double a, double b, double c) {
    // Refuses zero, negative and NaN factors, so the division never has a zero factor put into it
    // by a caller.
    if (!(a > 0) || !(b > 0) || !(c > 0)) throw std::invalid_argument("a factor of the volume not above 0");
    return volume / (a * b * c);
}
} // namespace

// For example, 512000 bits at 8000 Hz, 16 bits and 2 channels: 512000 / 256000 = 2 seconds.
double SecondsFrom(double volumeBits, double rate, double bits, double channels) {
    return Divide(volumeBits, rate, bits, channels);
}
double DepthFrom(double volumeBits, double rate, double channels, double seconds) {
    return Divide(volumeBits, rate, channels, seconds);
}
double RateFrom(double volumeBits, double bits, double channels, double seconds) {
    return Divide(volumeBits, bits, channels, seconds);
}

} // namespace engine::sound
