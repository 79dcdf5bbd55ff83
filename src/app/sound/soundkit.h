// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound files and sound output, in a module of their own (zela-sound) that is
// loaded the first time a window asks for it: the libraries behind them (the
// sound file library, the rate converter and the toolkit's multimedia part
// with its codecs and sound server client) would otherwise be loaded at every
// start of the program. The window layer knows the module only by this
// interface.

#include "engine/sound.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace app::sound {

// Why a file gave no sound.
enum class FileProblem {
    None,
    CannotOpen, // missing, unreadable, a folder
    NotSound,   // no sound file of a kind the program reads
    Damaged,    // a sound file whose contents break off or contradict its header
    Empty,      // a sound file with no samples
    TooLong,    // longer than kMaxSeconds
};

// A recording longer than this is not opened: an hour at 48 kHz in stereo
// already takes 1.3 GB as the program holds it.
inline constexpr double kMaxSeconds = 3600;

struct Opened {
    engine::sound::Signal signal; // at most two channels: the first two of a file with more
    FileProblem problem = FileProblem::None;
    double seconds = 0; // the file's own length, also when it is refused as too long
};

// What the module offers. Every call is made from the thread of the windows.
class Kit {
public:
    virtual ~Kit() = default;

    // A sound file (WAV, FLAC, OGG, MP3 and the other kinds the sound file
    // library reads), or the same from bytes in memory.
    virtual Opened Open(const QString& path) = 0;
    virtual Opened OpenBytes(const QByteArray& bytes) = 0;
    // The bytes of a WAV file holding `signal` quantized to `bits` bits: 8-bit
    // samples for up to 8 bits, 16-bit ones above, each level at its value
    // on the sample's full scale, so that the file sounds as the program
    // plays it.
    virtual QByteArray Wav(const engine::sound::Signal& signal, int bits) = 0;

    // Whether sound can be heard: false where the machine has no sound device.
    virtual bool HasOutput() = 0;
    // Plays `signal` from its start, brought to the device's rate; a sound
    // playing stops first. False when there is no device or it refuses.
    // `finished` is called once the last sample has been played or Stop
    // was called.
    virtual bool Play(engine::sound::Signal signal, std::function<void()> finished) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() = 0;

    // The first bytes Play would hand to a device running at `rate` Hz with
    // `channels` channels of 32-bit float samples, as they are made for it:
    // the way to measure how soon a sound starts where no device is.
    virtual QByteArray FirstBuffer(engine::sound::Signal signal, int rate, int channels) = 0;
};

// The module, loaded on the first call; null when it cannot be loaded
// (`why` then says so in Russian). Later calls return the same kit.
Kit* LoadKit(QString* why = nullptr);

// Whether the module has been loaded in this run.
bool KitLoaded();

// The Russian message for a file that gave no sound.
QString ProblemText(const Opened& opened, const QString& fileName);

} // namespace app::sound

// The one function the module exports, by this name.
extern "C" app::sound::Kit* zela_sound_kit();
