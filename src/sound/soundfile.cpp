// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/soundfile.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zela_sound {

namespace {

using app::sound::FileProblem;
using app::sound::Opened;

// Bytes in memory as the library's virtual input and output.
struct Memory {
    const unsigned char* data = nullptr;
    std::string* out = nullptr; // when writing
    sf_count_t size = 0;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<Memory*>(user)->size; }
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto& m = *static_cast<Memory*>(user);
    sf_count_t to = offset;
    if (whence == SEEK_CUR) to = m.at + offset;
    if (whence == SEEK_END) to = m.size + offset;
    if (to < 0) return -1;
    m.at = to;
    return m.at;
}
sf_count_t Read(void* buffer, sf_count_t count, void* user) {
    auto& m = *static_cast<Memory*>(user);
    if (count <= 0 || m.at >= m.size) return 0;
    const sf_count_t n = std::min(count, m.size - m.at);
    std::memcpy(buffer, (m.out ? reinterpret_cast<const unsigned char*>(m.out->data()) : m.data) + m.at,
                static_cast<std::size_t>(n));
    m.at += n;
    return n;
}
sf_count_t Write(const void* buffer, sf_count_t count, void* user) {
    auto& m = *static_cast<Memory*>(user);
    if (!m.out || count < 0) return 0;
    const auto end = static_cast<std::size_t>(m.at + count);
    if (m.out->size() < end) m.out->resize(end);
    std::memcpy(m.out->data() + m.at, buffer, static_cast<std::size_t>(count));
    m.at += count;
    m.size = std::max(m.size, m.at);
    return count;
}
sf_count_t Tell(void* user) { return static_cast<Memory*>(user)->at; }

SF_VIRTUAL_IO kMemoryIo{Length, Seek, Read, Write, Tell};

struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using File = std::unique_ptr<SNDFILE, Closer>;

Opened Problem(FileProblem problem, double seconds = 0) {
    Opened opened;
    opened.problem = problem;
    opened.seconds = seconds;
    return opened;
}

FileProblem ProblemOfOpening(int error) {
    switch (error) {
    case SF_ERR_UNRECOGNISED_FORMAT: return FileProblem::NotSound;
    case SF_ERR_SYSTEM: return FileProblem::CannotOpen;
    default: return FileProblem::Damaged; // malformed, an encoding it does not know
    }
}

Opened ReadOpened(SNDFILE* raw, const SF_INFO& info) {
    const File file(raw);
    if (info.samplerate <= 0 || info.samplerate > engine::sound::kMaxRate || info.channels <= 0 || info.frames < 0)
        return Problem(FileProblem::Damaged);
    // A WAV or AIFF file cut off inside its samples: the library reads what
    // there is and notes in its log that the samples' chunk "should be"
    // shorter than its header says.
    std::string log(4096, '\0');
    sf_command(file.get(), SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size()));
    for (std::size_t at = log.find("\ndata"); at != std::string::npos; at = log.find("\ndata", at + 1)) {
        const std::size_t end = log.find('\n', at + 1);
        if (log.substr(at, end - at).find("should be") != std::string::npos) return Problem(FileProblem::Damaged);
    }
    const double seconds = static_cast<double>(info.frames) / info.samplerate;
    if (seconds > app::sound::kMaxSeconds) return Problem(FileProblem::TooLong, seconds);
    Opened opened;
    opened.signal.rate = info.samplerate;
    opened.signal.channels = std::min(info.channels, 2);
    // Read in pieces: a header may promise more frames than the file holds.
    constexpr sf_count_t kPiece = 1 << 15;
    std::vector<float> piece(static_cast<std::size_t>(kPiece * info.channels));
    const auto keep = static_cast<std::size_t>(opened.signal.channels);
    const auto stride = static_cast<std::size_t>(info.channels);
    opened.signal.samples.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.frames), 1u << 24) * keep);
    sf_count_t total = 0;
    for (;;) {
        const sf_count_t got = sf_readf_float(file.get(), piece.data(), kPiece);
        if (got <= 0) break;
        total += got;
        if (static_cast<double>(total) / info.samplerate > app::sound::kMaxSeconds)
            return Problem(FileProblem::TooLong, static_cast<double>(total) / info.samplerate);
        for (sf_count_t f = 0; f < got; ++f)
            for (std::size_t c = 0; c < keep; ++c) {
                const float value = piece[static_cast<std::size_t>(f) * stride + c];
                // A float file may hold samples past full scale, or no numbers.
                opened.signal.samples.push_back(value != value ? 0.0f : std::clamp(value, -1.0f, 1.0f));
            }
    }
    // A file that breaks off before the samples its header promises, or
    // whose samples the library could not decode.
    if (total < info.frames || sf_error(file.get()) != SF_ERR_NO_ERROR) return Problem(FileProblem::Damaged, seconds);
    if (total == 0) return Problem(FileProblem::Empty);
    opened.seconds = static_cast<double>(total) / info.samplerate;
    return opened;
}

} // namespace

Opened ReadFile(const std::string& path) {
    SF_INFO info{};
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return Problem(FileProblem::CannotOpen);
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // The library says "unrecognised format" also for a missing file.
        if (FILE* probe = std::fopen(path.c_str(), "rb")) {
            std::fclose(probe);
            return Problem(ProblemOfOpening(sf_error(nullptr)));
        }
        return Problem(FileProblem::CannotOpen);
    }
    return ReadOpened(file, info);
}

Opened ReadBytes(const void* data, std::size_t size) {
    Memory memory{static_cast<const unsigned char*>(data), nullptr, static_cast<sf_count_t>(size), 0};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&kMemoryIo, SFM_READ, &info, &memory);
    if (!file) return Problem(size == 0 ? FileProblem::NotSound : ProblemOfOpening(sf_error(nullptr)));
    return ReadOpened(file, info);
}

int ContainerSample(int level, int bits) {
    const engine::sound::Quantizer quantizer(bits);
    const double value = quantizer.ValueOf(level);
    if (bits <= 8) return static_cast<int>(std::lround((value + 1) / 2 * 255));
    return static_cast<int>(std::lround(value * 32767));
}

std::string WavBytes(const engine::sound::Signal& signal, int bits) {
    const engine::sound::Quantizer quantizer(bits);
    if (signal.rate <= 0 || (signal.channels != 1 && signal.channels != 2))
        throw std::invalid_argument("a signal of no rate or channels");
    std::string out;
    Memory memory{nullptr, &out, 0, 0};
    SF_INFO info{};
    info.samplerate = signal.rate;
    info.channels = signal.channels;
    info.format = SF_FORMAT_WAV | (bits <= 8 ? SF_FORMAT_PCM_U8 : SF_FORMAT_PCM_16);
    {
        const File file(sf_open_virtual(&kMemoryIo, SFM_WRITE, &info, &memory));
        if (!file) throw std::runtime_error(sf_strerror(nullptr));
        // The library moves a 16-bit sample into an 8-bit one by its high
        // byte, so an 8-bit sample goes in as that byte.
        std::vector<short> samples(signal.samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const int sample = ContainerSample(quantizer.LevelOf(signal.samples[i]), bits);
            samples[i] = static_cast<short>(bits <= 8 ? (sample - 128) * 256 : sample);
        }
        const auto frames = static_cast<sf_count_t>(signal.Frames());
        if (sf_writef_short(file.get(), samples.data(), frames) != frames) throw std::runtime_error("write error");
    } // closing writes the sizes into the header
    return out;
}

} // namespace zela_sound
