// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: files through the sound file library, output through the
// toolkit's audio sink, fed piece by piece by the rate converter, so that the
// first sound does not wait for a whole recording to be converted.

#include "app/sound/soundkit.h"
#include "sound/soundfile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>

#include <samplerate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using engine::sound::Signal;

// The signal as the device takes it: its rate and channels, 32-bit float or
// 16-bit samples, made as the device asks for them.
class Stream : public QIODevice {
public:
    Stream(Signal signal, int rate, int channels, bool floats)
        : signal_(std::move(signal)), rate_(rate), channels_(std::max(channels, 1)), floats_(floats) {
        // The converter goes up to 256 times the rate: a sound sampled a few
        // times a second is first held, each sample repeated, as its steps are
        // drawn.
        if (signal_.rate > 0 && rate_ > 128 * signal_.rate) {
            const int times = (rate_ + 128 * signal_.rate - 1) / (128 * signal_.rate);
            const auto c = static_cast<std::size_t>(signal_.channels);
            std::vector<float> held;
            held.reserve(signal_.samples.size() * static_cast<std::size_t>(times));
            for (std::size_t f = 0; f < signal_.Frames(); ++f)
                for (int t = 0; t < times; ++t)
                    held.insert(held.end(), signal_.samples.begin() + static_cast<std::ptrdiff_t>(f * c),
                                signal_.samples.begin() + static_cast<std::ptrdiff_t>((f + 1) * c));
            signal_.samples = std::move(held);
            signal_.rate *= times;
        }
        if (signal_.rate != rate_) {
            int error = 0;
            converter_ = src_new(SRC_SINC_FASTEST, signal_.channels, &error);
        }
    }
    ~Stream() override {
        if (converter_) src_delete(converter_);
    }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return done_ && pending_.empty(); }
    qint64 bytesAvailable() const override {
        return static_cast<qint64>(pending_.size() - taken_) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 given = 0;
        while (given < maxSize) {
            if (taken_ == pending_.size()) {
                pending_.clear();
                taken_ = 0;
                if (done_ || !MakeMore()) break;
            }
            const auto n = std::min<std::size_t>(pending_.size() - taken_, static_cast<std::size_t>(maxSize - given));
            std::memcpy(data + given, pending_.data() + taken_, n);
            taken_ += n;
            given += static_cast<qint64>(n);
        }
        return given;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // About 20 ms of the signal each time.
    bool MakeMore() {
        const std::size_t frames = signal_.Frames();
        const auto in = static_cast<std::size_t>(signal_.channels);
        const std::size_t piece = std::max<std::size_t>(256, static_cast<std::size_t>(signal_.rate) / 50);
        std::vector<float> converted;
        std::size_t made = 0;
        if (!converter_) {
            const std::size_t n = std::min(piece, frames - next_);
            converted.assign(signal_.samples.begin() + static_cast<std::ptrdiff_t>(next_ * in),
                             signal_.samples.begin() + static_cast<std::ptrdiff_t>((next_ + n) * in));
            next_ += n;
            made = n;
            done_ = next_ >= frames;
        } else {
            const double ratio = static_cast<double>(rate_) / signal_.rate;
            const std::size_t n = std::min(piece, frames - next_);
            converted.resize((static_cast<std::size_t>(static_cast<double>(n) * ratio) + 64) * in);
            SRC_DATA data{};
            data.data_in = signal_.samples.data() + next_ * in;
            data.input_frames = static_cast<long>(n);
            data.data_out = converted.data();
            data.output_frames = static_cast<long>(converted.size() / in);
            data.end_of_input = next_ + n >= frames ? 1 : 0;
            data.src_ratio = ratio;
            if (src_process(converter_, &data) != 0) {
                done_ = true;
                return false;
            }
            next_ += static_cast<std::size_t>(data.input_frames_used);
            made = static_cast<std::size_t>(data.output_frames_gen);
            // Past the end of the input the converter gives out what it still holds.
            if (data.end_of_input && data.input_frames_used == 0 && made == 0) done_ = true;
            if (n == 0 && made == 0) done_ = true;
        }
        Put(converted, made);
        return !pending_.empty() || !done_;
    }

    void Put(const std::vector<float>& frames, std::size_t count) {
        const auto in = static_cast<std::size_t>(signal_.channels);
        const auto out = static_cast<std::size_t>(channels_);
        const std::size_t bytes = floats_ ? sizeof(float) : sizeof(qint16);
        pending_.resize(count * out * bytes);
        char* at = pending_.data();
        for (std::size_t f = 0; f < count; ++f) {
            for (std::size_t c = 0; c < out; ++c) {
                float v = 0;
                if (in == 1) v = frames[f];
                else if (out == 1) v = (frames[f * 2] + frames[f * 2 + 1]) / 2;
                else if (c < 2) v = frames[f * 2 + c];
                v = std::clamp(v, -1.0f, 1.0f);
                if (floats_) {
                    std::memcpy(at, &v, sizeof v);
                } else {
                    const auto s = static_cast<qint16>(v * 32767.0f);
                    std::memcpy(at, &s, sizeof s);
                }
                at += bytes;
            }
        }
    }

    Signal signal_;
    int rate_;
    int channels_;
    bool floats_;
    SRC_STATE* converter_ = nullptr;
    std::size_t next_ = 0; // the next frame of the signal to convert
    bool done_ = false;
    std::vector<char> pending_;
    std::size_t taken_ = 0;
};

class SoundKit final : public app::sound::Kit {
public:
    app::sound::Opened Open(const QString& path) override {
        return zela_sound::ReadFile(QFile::encodeName(path).toStdString());
    }
    app::sound::Opened OpenBytes(const QByteArray& bytes) override {
        return zela_sound::ReadBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    QByteArray Wav(const Signal& signal, int bits) override {
        const std::string bytes = zela_sound::WavBytes(signal, bits);
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    bool HasOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    bool Play(Signal signal, std::function<void()> finished) override {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || signal.rate <= 0 || signal.Frames() == 0) return false;
        QAudioFormat format = device.preferredFormat();
        if (format.sampleRate() <= 0) format.setSampleRate(48000);
        if (format.channelCount() <= 0) format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Float);
        if (!device.isFormatSupported(format)) format.setSampleFormat(QAudioFormat::Int16);
        finished_ = std::move(finished);
        stream_ = std::make_unique<Stream>(std::move(signal), format.sampleRate(), format.channelCount(),
                                           format.sampleFormat() == QAudioFormat::Float);
        stream_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State state) {
            // Idle once the stream has given its last sample (idle before it
            // is a sink running dry for a moment); stopped on an error.
            const bool over = (state == QAudio::IdleState && stream_ && stream_->atEnd()) ||
                              (state == QAudio::StoppedState && sink_->error() != QAudio::NoError);
            if (over) QMetaObject::invokeMethod(sink_.get(), [this] { Stop(); }, Qt::QueuedConnection);
        });
        sink_->start(stream_.get());
        if (sink_->error() != QAudio::NoError) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() override {
        if (!sink_) return;
        auto sink = std::move(sink_);
        sink->disconnect();
        sink->stop();
        sink.reset();
        stream_.reset();
        if (auto finished = std::move(finished_)) finished();
    }

    bool Playing() override { return sink_ != nullptr; }

    QByteArray FirstBuffer(Signal signal, int rate, int channels) override {
        Stream stream(std::move(signal), rate, channels, true);
        stream.open(QIODevice::ReadOnly);
        // As much as a sink asks for at once: 20 ms at the device's rate.
        return stream.read(static_cast<qint64>(rate / 50) * channels * static_cast<qint64>(sizeof(float)));
    }

private:
    std::unique_ptr<Stream> stream_;
    std::unique_ptr<QAudioSink> sink_;
    std::function<void()> finished_;
};

} // namespace

extern "C" Q_DECL_EXPORT app::sound::Kit* zela_sound_kit() {
    // Never destroyed: a sink must not outlive the application object, and
    // the kit lives as long as the program.
    static SoundKit* const kit = new SoundKit;
    return kit;
}
