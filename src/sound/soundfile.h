// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound files through the sound file library: read whole into a signal, from
// a file or from bytes in memory (its virtual input), and written as WAV.

#include "app/sound/soundkit.h"

#include <cstddef>
#include <string>

namespace zela_sound {

app::sound::Opened ReadFile(const std::string& path);
app::sound::Opened ReadBytes(const void* data, std::size_t size);

// The WAV file's bytes: the signal quantized to `bits` (1 to 16) in 8-bit
// samples up to 8 bits and 16-bit ones above, each level's value at the
// sample's own full scale: the file holds 2^bits different samples and
// sounds as the program plays it (a level's code put into the high bits
// instead would leave the top of a 1-bit sound at the middle).
std::string WavBytes(const engine::sound::Signal& signal, int bits);

// The sample that holds `level` of 2^bits: 0 to 255 in an 8-bit sample
// (`bits` up to 8), -32767 to 32767 in a 16-bit one.
int ContainerSample(int level, int bits);

} // namespace zela_sound
