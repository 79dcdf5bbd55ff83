// SPDX-License-Identifier: GPL-3.0-or-later
// The values of a sound task, in the order its row writes them:
//   sound-volume:   rate, bits, channels, seconds, rate in kHz, minutes, unit (1 Кбайт, 2 Мбайт)
//   sound-factor:   rate, bits, channels, seconds, rate in kHz, minutes, asked, volume, unit (0 байт, 1 Кбайт, 2 Мбайт)
//   sound-remake:   old volume, the factor that grows, the one that shrinks, depth grows
//   sound-transfer: rate, bits, channels, seconds, rate in kHz, minutes, speed
#include "engine/practice_sound.h"

#include <cmath>

namespace engine::practice {

namespace {

using Unit = engine::InfoUnit;

constexpr int kRates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};

void PutRecording(Task& task, const Recording& r) {
    task.values = {r.rate, r.bits, r.channels, r.seconds, r.rateInKilohertz ? 1 : 0, r.timeInMinutes ? 1 : 0};
}

Recording RandomRecording(SplitMix64& random, std::span<const int> rates, std::span<const int> depths) {
    Recording r;
    r.rate = rates[static_cast<std::size_t>(random.Between(0, static_cast<int>(rates.size()) - 1))];
    r.bits = depths[static_cast<std::size_t>(random.Between(0, static_cast<int>(depths.size()) - 1))];
    r.channels = random.Coin() ? 2 : 1;
    r.rateInKilohertz = random.Coin();
    r.timeInMinutes = random.Coin();
    r.seconds = r.timeInMinutes ? 60 * random.Between(1, 8) : 5 * random.Between(2, 24);
    return r;
}

Unit UnitAt(int index) { return index == 0 ? Unit::Byte : index == 1 ? Unit::Kilobyte : Unit::Megabyte; }

void Answer(Task& task, std::uint64_t value) {
    task.form = AnswerForm::Digits;
    task.answer = Wide(std::to_string(value));
}

void MakeVolume(Task& task, SplitMix64& random, const CharacterSet&) {
    constexpr int kDepths[] = {8, 16, 24, 32};
    const Recording r = RandomRecording(random, kRates, kDepths);
    PutRecording(task, r);
    // Мбайт where the recording holds a few of them, else Кбайт.
    const bool megabytes = r.Bits() >= 3ULL * 8 * 1024 * 1024 && random.Between(0, 3) > 0;
    task.values.push_back(megabytes ? 2 : 1);
    const double exact = ExactVolume(task);
    Answer(task, static_cast<std::uint64_t>(std::floor(exact + 0.5)));
}

void MakeFactor(Task& task, SplitMix64& random, const CharacterSet&) {
    constexpr int kDepths[] = {8, 16, 24, 32};
    const Recording r = RandomRecording(random, kRates, kDepths);
    PutRecording(task, r);
    const auto asked = static_cast<Factor>(random.Between(0, 2));
    // The volume in the largest unit it is a whole number of.
    const std::uint64_t bytes = r.Bits() / 8;
    int unit = 0;
    std::uint64_t value = bytes;
    if (bytes % (1024 * 1024) == 0) {
        unit = 2;
        value = bytes / (1024 * 1024);
    } else if (bytes % 1024 == 0) {
        unit = 1;
        value = bytes / 1024;
    }
    task.values.push_back(static_cast<int>(asked));
    task.values.push_back(static_cast<int>(value));
    task.values.push_back(unit);
    switch (asked) {
    case Factor::Seconds: Answer(task, static_cast<std::uint64_t>(r.seconds)); break;
    case Factor::Depth: Answer(task, static_cast<std::uint64_t>(r.bits)); break;
    case Factor::Rate: Answer(task, static_cast<std::uint64_t>(r.rate)); break;
    }
}

void MakeRemake(Task& task, SplitMix64& random, const CharacterSet&) {
    const int times = random.Between(2, 4);
    const int divided = random.Between(2, 6);
    const int old = divided * random.Between(1, 12);
    const bool depthGrows = random.Between(0, 3) > 0;
    task.values = {old, times, divided, depthGrows ? 1 : 0};
    // Stereo doubles it: old · times · 2 / divided, whole by the choice of old.
    Answer(task, static_cast<std::uint64_t>(old / divided * times * 2));
}

void MakeTransfer(Task& task, SplitMix64& random, const CharacterSet&) {
    constexpr int kEvenRates[] = {8000, 16000, 32000, 48000};
    constexpr int kDepths[] = {8, 16};
    const Recording r = RandomRecording(random, kEvenRates, kDepths);
    PutRecording(task, r);
    // A speed that sends it in a whole number of seconds: 8 000 · 2^j bits a
    // second divides the volume while 2^j divides its factors past 8 000.
    const std::uint64_t bits = r.Bits();
    int speed = 16000 * (1 << random.Between(0, 4));
    while (bits % static_cast<std::uint64_t>(speed) != 0) speed /= 2;
    task.values.push_back(speed);
    Answer(task, bits / static_cast<std::uint64_t>(speed));
}

const TaskKind kRows[] = {
    {.id = kSoundVolume, .group = "sound", .make = MakeVolume},
    {.id = kSoundFactor, .group = "sound", .make = MakeFactor},
    {.id = kSoundRemake, .group = "sound", .make = MakeRemake},
    {.id = kSoundTransfer, .group = "sound", .make = MakeTransfer},
};

} // namespace

std::span<const TaskKind> SoundKinds() { return kRows; }

std::uint64_t Recording::Bits() const {
    return engine::sound::VolumeBits(static_cast<std::uint64_t>(rate), static_cast<std::uint64_t>(bits),
                                     static_cast<std::uint64_t>(channels), static_cast<std::uint64_t>(seconds));
}

Recording RecordingOf(const Task& task) {
    Recording r;
    r.rate = task.values.at(0);
    r.bits = task.values.at(1);
    r.channels = task.values.at(2);
    r.seconds = task.values.at(3);
    r.rateInKilohertz = task.values.at(4) == 1;
    r.timeInMinutes = task.values.at(5) == 1;
    return r;
}

Unit AskedUnit(const Task& task) { return UnitAt(task.values.at(6)); }

double ExactVolume(const Task& task) {
    return engine::InUnit(static_cast<double>(RecordingOf(task).Bits()), AskedUnit(task));
}

Factor AskedFactor(const Task& task) { return static_cast<Factor>(task.values.at(6)); }
std::uint64_t GivenVolume(const Task& task) { return static_cast<std::uint64_t>(task.values.at(7)); }
Unit GivenUnit(const Task& task) { return UnitAt(task.values.at(8)); }

int OldVolume(const Task& task) { return task.values.at(0); }
int Times(const Task& task) { return task.values.at(1); }
int Divided(const Task& task) { return task.values.at(2); }
bool DepthGrows(const Task& task) { return task.values.at(3) == 1; }

int Speed(const Task& task) { return task.values.at(6); }

PowerOfTwo SplitPowerOfTwo(std::uint64_t value) {
    PowerOfTwo split{value, 0};
    while (split.odd != 0 && split.odd % 2 == 0) {
        split.odd /= 2;
        ++split.power;
    }
    return split;
}

} // namespace engine::practice
