// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module as the windows load it: files made here by the sound file
// library read back sample for sample, a saved WAV's header and samples, and
// files that are no sound, damaged or too long refused with their reason.

#include "app/sound/soundkit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace {

using app::sound::FileProblem;
using engine::sound::Signal;

app::sound::Kit& TheKit() {
    QString why;
    app::sound::Kit* kit = app::sound::LoadKit(&why);
    if (!kit) qFatal("%s", qPrintable(why));
    return *kit;
}

// A file written by the library itself, its samples 16-bit integers (or
// floats for the lossy OGG), from frames of `channels` made by `value`.
std::vector<short> WriteFile(const QString& path, int format, int rate, int channels, int frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file) qFatal("cannot write %s: %s", qPrintable(path), sf_strerror(nullptr));
    std::vector<short> samples;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            // A 441 Hz sine in each channel, the second channel at half
            // amplitude and later ones lower still: channels stay apart.
            samples.push_back(static_cast<short>(std::lround(
                30000.0 / (c + 1) * std::sin(2 * 3.14159265358979 * 441 * f / rate + c))));
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
    return samples;
}

class SoundFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!app::sound::KitLoaded()); }

    void readBackSampleForSample_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("wav mono 16-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 8000 << 1 << 0.0 << "wav";
        QTest::newRow("wav stereo 16-bit") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 44100 << 2 << 0.0 << "wav";
        QTest::newRow("wav of four channels: the first two") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 22050 << 4
                                                             << 0.0 << "wav";
        QTest::newRow("flac stereo") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 48000 << 2 << 0.0 << "flac";
        // Vorbis keeps the sound, not its samples: near them, every frame there.
        QTest::newRow("ogg vorbis stereo") << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 44100 << 2 << 0.05 << "ogg";
        QTest::newRow("mp3 mono") << (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) << 22050 << 1 << 0.1 << "mp3";
    }
    void readBackSampleForSample() {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(double, tolerance);
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("запись.") + suffix);
        const int frames = rate / 10 + 7;
        const std::vector<short> written = WriteFile(path, format, rate, channels, frames);
        const app::sound::Opened opened = TheKit().Open(path);
        QCOMPARE(opened.problem, FileProblem::None);
        QCOMPARE(opened.signal.rate, rate);
        QCOMPARE(opened.signal.channels, std::min(channels, 2));
        QCOMPARE(opened.signal.Frames(), std::size_t(frames));
        QCOMPARE(opened.seconds, double(frames) / rate);
        double worst = 0;
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < opened.signal.channels; ++c) {
                const double expected = written[std::size_t(f * channels + c)] / 32768.0;
                worst = std::max(worst, std::abs(opened.signal.At(std::size_t(f), c) - expected));
            }
        if (tolerance == 0) QCOMPARE(worst, 0.0);
        else QVERIFY2(worst < tolerance, qPrintable(QString::number(worst)));
        // The same bytes through memory give the same sound.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(TheKit().OpenBytes(file.readAll()).signal, opened.signal);
    }

    void savedWavHeaderAndSamples_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("container");
        QTest::newRow("1 bit in 8-bit samples") << 1 << 1 << 8;
        QTest::newRow("3 bits stereo in 8-bit samples") << 3 << 2 << 8;
        QTest::newRow("8 bits") << 8 << 1 << 8;
        QTest::newRow("12 bits in 16-bit samples") << 12 << 2 << 16;
        QTest::newRow("16 bits") << 16 << 1 << 16;
    }
    void savedWavHeaderAndSamples() {
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(int, container);
        Signal signal{.rate = 8000, .channels = channels, .samples = {}};
        // Full scale both ways, the middle, and points between.
        const float values[] = {-1.0f, 1.0f, 0.0f, 0.3f, -0.7f, 0.999f, -0.001f};
        for (const float v : values)
            for (int c = 0; c < channels; ++c) signal.samples.push_back(c == 0 ? v : -v);
        const QByteArray wav = TheKit().Wav(signal, bits);
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(4), quint32(wav.size() - 8));
        QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
        // The chunks after the form: fmt, then data (others may stand between).
        int at = 12, fmt = -1, data = -1;
        while (at + 8 <= wav.size()) {
            const QByteArray id = wav.mid(at, 4);
            if (id == "fmt ") fmt = at;
            if (id == "data") data = at;
            at += 8 + int((u32(at + 4) + 1) & ~1u);
        }
        QVERIFY(fmt > 0 && data > fmt);
        QCOMPARE(u16(fmt + 8), quint16(1)); // integer samples
        QCOMPARE(u16(fmt + 10), quint16(channels));
        QCOMPARE(u32(fmt + 12), quint32(8000));
        QCOMPARE(u32(fmt + 16), quint32(8000 * channels * container / 8));
        QCOMPARE(u16(fmt + 20), quint16(channels * container / 8));
        QCOMPARE(u16(fmt + 22), quint16(container));
        const int count = int(std::size(values)) * channels;
        QCOMPARE(u32(data + 4), quint32(count * container / 8));
        const int levels = 1 << bits;
        for (int i = 0; i < count; ++i) {
            const double x = signal.samples[std::size_t(i)];
            const int level = std::min(levels - 1, int(std::floor((x + 1) / 2 * (levels - 1) + 0.5)));
            // The level's value, -1 to 1, at the sample's full scale.
            const double value = -1 + 2.0 * level / (levels - 1);
            if (container == 8) {
                QCOMPARE(int(quint8(wav[data + 8 + i])), int(std::lround((value + 1) * 127.5)));
            } else {
                const auto sample = qFromLittleEndian<qint16>(wav.constData() + data + 8 + 2 * i);
                QCOMPARE(int(sample), int(std::lround(value * 32767)));
            }
        }
        // Read back, the file is the quantized sound at full scale both ways.
        const app::sound::Opened back = TheKit().OpenBytes(wav);
        QCOMPARE(back.problem, FileProblem::None);
        QCOMPARE(back.signal.Frames(), std::size(values));
        QVERIFY(back.signal.At(1, 0) > 0.99f);
        QVERIFY(back.signal.At(0, 0) < -0.99f);
    }

    void refusedWithTheirReason_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<QString>("words");
        QTemporaryDir folder;
        const QString wav = folder.filePath(QStringLiteral("a.wav"));
        WriteFile(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 4000);
        QFile file(wav);
        file.open(QIODevice::ReadOnly);
        const QByteArray whole = file.readAll();
        const QString flac = folder.filePath(QStringLiteral("a.flac"));
        WriteFile(flac, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8000, 1, 40000);
        QFile flacFile(flac);
        flacFile.open(QIODevice::ReadOnly);
        const QByteArray flacBytes = flacFile.readAll();
        QByteArray scrambled = flacBytes;
        for (qsizetype i = scrambled.size() / 3; i < scrambled.size() * 2 / 3; i += 7) scrambled[i] = char(i * 37);
        QByteArray noData = whole.left(44);
        qToLittleEndian<quint32>(0, noData.data() + 40);
        qToLittleEndian<quint32>(36, noData.data() + 4);

        QTest::newRow("nothing") << QByteArray() << FileProblem::NotSound << "не звуковой файл";
        QTest::newRow("a text") << QByteArray("Частота дискретизации 8000 Гц\r\n") << FileProblem::NotSound
                                << "WAV, FLAC, OGG и MP3";
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << FileProblem::NotSound
                                   << "не звуковой файл";
        QTest::newRow("a header cut off") << whole.left(30) << FileProblem::Damaged << "повреждён";
        QTest::newRow("wav cut off in its samples") << whole.left(whole.size() / 2) << FileProblem::Damaged
                                                    << "повреждён";
        QTest::newRow("flac scrambled in its middle") << scrambled << FileProblem::Damaged << "повреждён";
        QTest::newRow("flac cut off") << flacBytes.left(flacBytes.size() / 2) << FileProblem::Damaged << "повреждён";
        QTest::newRow("no samples") << noData << FileProblem::Empty << "нет ни одного отсчёта";
    }
    void refusedWithTheirReason() {
        QFETCH(QByteArray, bytes);
        QFETCH(FileProblem, problem);
        QFETCH(QString, words);
        const app::sound::Opened opened = TheKit().OpenBytes(bytes);
        QCOMPARE(opened.problem, problem);
        QVERIFY(opened.signal.samples.empty());
        const QString text = app::sound::ProblemText(opened, QStringLiteral("/tmp/урок/звук.wav"));
        QVERIFY2(text.contains(words) && text.contains(QStringLiteral("«звук.wav»")), qPrintable(text));
    }

    void missingFoldersAndTooLongFiles() {
        QTemporaryDir folder;
        QCOMPARE(TheKit().Open(folder.filePath(QStringLiteral("нет.wav"))).problem, FileProblem::CannotOpen);
        QCOMPARE(TheKit().Open(folder.path()).problem, FileProblem::CannotOpen);
        // An hour and a second at 8 Hz: small as a file, long as a recording.
        const QString longer = folder.filePath(QStringLiteral("long.wav"));
        WriteFile(longer, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8, 1, 8 * 3601);
        const app::sound::Opened opened = TheKit().Open(longer);
        QCOMPARE(opened.problem, FileProblem::TooLong);
        QVERIFY(opened.signal.samples.empty());
        QCOMPARE(app::sound::ProblemText(opened, longer),
                 QStringLiteral("Запись в файле «long.wav» длится 61 минуту, а программа открывает записи не "
                                "длиннее часа."));
        // An hour exactly is opened.
        const QString hour = folder.filePath(QStringLiteral("hour.wav"));
        WriteFile(hour, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8, 1, 8 * 3600);
        QCOMPARE(TheKit().Open(hour).problem, FileProblem::None);
    }

    void firstBufferAtTheDevicesRate() {
        // A second at 8 kHz, heard through a device at 48 kHz in stereo: the
        // first buffer is 20 ms of the device's frames, the mono sound in both.
        Signal signal = engine::sound::SampleWave(engine::sound::Wave{{{440, 0.5, 0}}}, 8000, 1);
        const QByteArray first = TheKit().FirstBuffer(signal, 48000, 2);
        QCOMPARE(first.size(), qsizetype(960 * 2 * sizeof(float)));
        const auto* samples = reinterpret_cast<const float*>(first.constData());
        float peak = 0;
        for (int f = 0; f < 960; ++f) {
            QCOMPARE(samples[2 * f], samples[2 * f + 1]);
            peak = std::max(peak, std::abs(samples[2 * f]));
        }
        QVERIFY2(peak > 0.4f && peak < 0.6f, qPrintable(QString::number(peak)));
        // Eight samples a second, far below what the converter takes at once:
        // held first, then converted, the first buffer still full.
        const Signal slow = engine::sound::SampleWave(engine::sound::Wave{{{1, 1, 0}}}, 8, 1);
        QCOMPARE(TheKit().FirstBuffer(slow, 48000, 2).size(), qsizetype(960 * 2 * sizeof(float)));
        // At the device's own rate the samples go as they are.
        const QByteArray same = TheKit().FirstBuffer(signal, 8000, 1);
        QCOMPARE(same.size(), qsizetype(160 * sizeof(float)));
        QCOMPARE(reinterpret_cast<const float*>(same.constData())[3], signal.samples[3]);
    }
};

} // namespace

QTEST_MAIN(SoundFilesTest)
#include "soundfiles_test.moc"
