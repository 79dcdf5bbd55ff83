// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of task on sound: the volume of a recording, a recording's
// duration, depth or rate from its volume, a recording made again with
// another depth, rate and channels, and the time to send a recording. What
// their tasks hold beyond the common fields is read here, so the windows
// never index `values`.

#include "engine/information.h"
#include "engine/practice.h"
#include "engine/sound.h"

#include <cstdint>

namespace engine::practice {

inline constexpr std::string_view kSoundVolume = "sound-volume";     // a recording's volume in Кбайт or Мбайт
inline constexpr std::string_view kSoundFactor = "sound-factor";     // its duration, depth or rate from its volume
inline constexpr std::string_view kSoundRemake = "sound-remake";     // the volume of a recording made again
inline constexpr std::string_view kSoundTransfer = "sound-transfer"; // the seconds to send a recording

std::span<const TaskKind> SoundKinds();

// A recording as a task gives it: `rate` Hz (written in kHz when
// `rateInKilohertz`), `bits` a sample, `channels`, `seconds` long (written in
// minutes when `timeInMinutes`).
struct Recording {
    int rate = 0;
    int bits = 0;
    int channels = 1;
    int seconds = 0;
    bool rateInKilohertz = false;
    bool timeInMinutes = false;

    std::uint64_t Bits() const;
};

// sound-volume and sound-factor and sound-transfer: the recording.
Recording RecordingOf(const Task& task);

// sound-volume: the unit asked (Kilobyte or Megabyte), and the exact volume
// in it, which the answer rounds to the nearest whole number.
engine::InfoUnit AskedUnit(const Task& task);
double ExactVolume(const Task& task);

// sound-factor: the factor asked, and the volume given, a whole number in
// GivenUnit.
enum class Factor { Seconds, Depth, Rate };
Factor AskedFactor(const Task& task);
std::uint64_t GivenVolume(const Task& task);
engine::InfoUnit GivenUnit(const Task& task);

// sound-remake: a mono recording of OldVolume Мбайт made again in stereo
// with the depth `DepthTimes` times greater and the rate `RateTimes` times
// smaller (or, when !DepthGrows, the rate greater and the depth smaller).
int OldVolume(const Task& task);
int Times(const Task& task);   // the factor that grows
int Divided(const Task& task); // the factor that shrinks
bool DepthGrows(const Task& task);

// sound-transfer: the channel's speed in bits a second.
int Speed(const Task& task);

// A whole number as an odd number times a power of two: 44100 = 11025 · 2².
struct PowerOfTwo {
    std::uint64_t odd = 0;
    int power = 0;
};
PowerOfTwo SplitPowerOfTwo(std::uint64_t value);

} // namespace engine::practice
