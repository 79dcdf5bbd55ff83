// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a sound file, through the sound file library's virtual input:
// either a reason for refusing them or a sound of one or two channels, every
// sample from -1 to 1, no longer than an hour; a sound read is written as
// WAV and read back with the same frames.

#include "sound/soundfile.h"

#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool condition) {
    if (!condition) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::sound::Opened opened = zela_sound::ReadBytes(data, size);
    if (opened.problem != app::sound::FileProblem::None) {
        Check(opened.signal.samples.empty());
        return 0;
    }
    const engine::sound::Signal& signal = opened.signal;
    Check(signal.rate > 0 && (signal.channels == 1 || signal.channels == 2));
    Check(signal.Frames() > 0 && signal.samples.size() == signal.Frames() * std::size_t(signal.channels));
    Check(opened.seconds <= app::sound::kMaxSeconds);
    for (const float sample : signal.samples) Check(sample >= -1.0f && sample <= 1.0f);
    if (signal.Frames() <= 1 << 16) {
        const std::string wav = zela_sound::WavBytes(signal, 16);
        const app::sound::Opened back = zela_sound::ReadBytes(wav.data(), wav.size());
        Check(back.problem == app::sound::FileProblem::None && back.signal.Frames() == signal.Frames());
    }
    return 0;
}
