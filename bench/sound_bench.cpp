// SPDX-License-Identifier: GPL-3.0-or-later
// The coding of sound window with a long recording, offscreen: a 3-minute
// 44.1 kHz stereo FLAC (made here by the sound file library) opened at
// 8 000 Гц and 4 bits and drawn, the first time with the sound module loaded
// on the way and then again; the picture redrawn after each change of rate
// or depth for a stretch of one second, beside the 16.7 ms of a frame at
// 60 Hz; and from «Прослушать» to the first buffer made for the device.
//
//   build/bench/sound_bench

#include "app/files/filedialogs.h"
#include "app/sound/picture.h"
#include "app/sound/soundkit.h"
#include "app/widgets/editcombo.h"
#include "app/widgets/look.h"
#include "app/widgets/registry.h"
#include "app/widgets/stringgrid.h"
#include "ui/Unit18.h"
#include "ui/windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Drives the real form through its widgets and prints how long each stage takes, with a single
// QElapsedTimer restarted before every measured span. The stages build on one another: the
// recording is written first, the form is shown, the sound kit is loaded, and only then is the
// file opened by a click, with an installed dialog sink supplying its path. The redraw and
// first-buffer stages work on what that click left in the form. The goals appear only in the
// printed text; missing one does not change the exit code.
double Ms(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// One library is mapped in several segments, so the paths go into a set and count once. Cutting
// each line at its first slash drops the address and permission columns, which differ between
// segments of the same file. Returns -1 where /proc/self/maps cannot be opened.
int MappedLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    QSet<QByteArray> libraries;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains(".so")) libraries.insert(line.mid(line.indexOf('/')));
    return static_cast<int>(libraries.size());
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. An even
// count gives the upper of the two middle values: with 24 times it is index 12, the 13th smallest.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A voice-like sound: a few harmonics of a pitch that glides, under a swell
// that comes and goes, different in the two channels.
void WriteFlac(const QString& path, int seconds) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file) std::abort();
    std::vector<short> piece;
    const int frames = 44100 * seconds;
    double phase = 0;
    for (int f = 0; f < frames; ++f) {
        const double t = f / 44100.0;
        const double pitch = 180 + 40 * std::sin(2 * M_PI * 0.3 * t);
        // The phase is summed frame by frame because the pitch keeps changing; multiplying the
        // current pitch by t would bend the frequency more and more as t grows. At t = 0 the step
        // is 2π·180/44100, about 0.026 radians.
        phase += 2 * M_PI * pitch / 44100;
        const double swell = 0.5 + 0.5 * std::sin(2 * M_PI * 0.7 * t);
        // The three weights add up to 0.87 and the swell stays within 0 and 1, so the louder
        // channel peaks below 0.87 · 30000 = 26100 and fits a short.
        const double v = swell * (0.5 * std::sin(phase) + 0.25 * std::sin(2 * phase + 1) + 0.12 * std::sin(3 * phase));
        piece.push_back(static_cast<short>(v * 30000));
        piece.push_back(static_cast<short>(v * 24000));
        // Written out in blocks of 65536 frames, two interleaved samples each, to keep memory
        // small. The second condition flushes the remainder: 180 s is 7938000 frames, or 121 full
        // blocks and a last one of 8144.
        if (piece.size() == 2 * 65536 || f + 1 == frames) {
            // sf_writef_short counts frames, not samples, hence the halved size.
            sf_writef_short(file, piece.data(), static_cast<sf_count_t>(piece.size() / 2));
            piece.clear();
        }
    }
    sf_close(file);
}

// Answers every file dialog with one fixed path for as long as the object lives. The constructor
// registers the object itself, so it must stay in place while dialogs may open; the destructor
// clears the sink rather than putting back an earlier one.
class Answering : public app::FileDialogSink {
public:
    explicit Answering(QString name) : name_(std::move(name)) { app::SetFileDialogSink(this); }
    ~Answering() override { app::SetFileDialogSink(nullptr); }
    std::optional<QString> Answer(const app::FileDialogRequest&) override { return name_; }

private:
    QString name_;
};

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication is constructed, since the platform plugin is chosen there. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZELA"));
    QApplication::setQuitOnLastWindowClosed(false);
    app::ApplyLook(application);

    QTemporaryDir folder;
    const QString flac = folder.filePath(QStringLiteral("three-minutes.flac"));
    QElapsedTimer timer;
    timer.start();
    WriteFlac(flac, 180);
    std::printf("a 3-minute 44.1 kHz stereo FLAC made in %.0f ms, %lld KB\n", Ms(timer),
                static_cast<long long>(QFile(flac).size() >> 10));

    TForm18* f = app::CreateInto(ui::Windows().Form18);
    f->show();
    // A widget that is not visible ignores repaint(), so nothing is timed until the window is
    // exposed.
    if (!QTest::qWaitForWindowExposed(f)) return 1;
    f->ComboBox1->setEditText(QStringLiteral("8000"));
    f->Edit3->setText(QStringLiteral("4"));
    // Lets events queued by showing and editing the form run now instead of inside the first
    // measured span.
    QApplication::processEvents();

    const int before = MappedLibraries();
    timer.restart();
    app::sound::LoadKit();
    std::printf("the sound module loaded in %.1f ms: %d shared libraries mapped before it, %d with it\n", Ms(timer),
                before, MappedLibraries());
    timer.restart();
    const bool device = app::sound::LoadKit()->HasOutput();
    std::printf("the first question for a sound device (%s) in %.1f ms: %d shared libraries mapped then\n",
                device ? "one found" : "none found", Ms(timer), MappedLibraries());
    std::printf("opened at 8 000 Гц and 4 bits, the whole recording drawn (goal: under 1 s):\n");
    const Answering answer(flac);
    std::vector<double> again;
    // The kit is already loaded and has been asked for a device, so neither cost is part of the
    // first run. That run is reported apart; the other three give the median.
    for (int run = 0; run < 4; ++run) {
        timer.restart();
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // repaint() paints before it returns, while update() would only queue the work, so the
        // drawing falls inside the measured time.
        f->Image1->repaint();
        f->StringGrid1->repaint();
        const double ms = Ms(timer);
        if (run == 0) std::printf("    the first time                                  %7.1f ms\n", ms);
        else again.push_back(ms);
    }
    std::printf("    again, median of %zu                              %7.1f ms\n", again.size(), Median(again));

    std::printf("redrawn after a change, a stretch of 1 s (goal: under one frame, 16.7 ms):\n");
    f->Image1->SetStretch(60, 1);
    for (const char* what : {"rate", "depth"}) {
        std::vector<double> times;
        const bool rate = what[0] == 'r';
        const QStringList values = rate ? QStringList{"8000", "11025", "16000", "22050", "32000", "44100", "48000"}
                                        : QStringList{"1", "2", "3", "4", "6", "8", "12", "16"};
        // Going round the whole list makes neighbouring values differ, also from the last back to
        // the first. Three rounds give 21 times for the seven rates and 24 for the eight depths.
        for (int round = 0; round < 3; ++round)
            for (const QString& value : values) {
                timer.restart();
                if (rate) f->ComboBox1->setEditText(value);
                else f->Edit3->setText(value);
                f->Image1->repaint();
                f->StringGrid1->repaint();
                times.push_back(Ms(timer));
            }
        std::printf("    after a change of %-5s, median of %2zu %6.1f ms, slowest %6.1f ms\n", what, times.size(),
                    Median(times), *std::max_element(times.begin(), times.end()));
        // Puts back the starting value, so that depths are timed at a rate of 8000 and the coded
        // signal further down matches its printed label of 8000 and 4 bits.
        if (rate) f->ComboBox1->setEditText(QStringLiteral("8000"));
        else f->Edit3->setText(QStringLiteral("4"));
    }

    std::printf("«Прослушать» to the first buffer for a device at 48 000 Гц in stereo (goal: under 100 ms):\n");
    app::sound::Kit* kit = app::sound::LoadKit();
    for (const bool coded : {true, false}) {
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            timer.restart();
            // The signal is fetched from the form within the measured span, so any work done by
            // CodedSignal() or OriginalSignal() counts too.
            const QByteArray first = kit->FirstBuffer(coded ? f->CodedSignal() : f->OriginalSignal(), 48000, 2);
            times.push_back(Ms(timer));
            if (first.isEmpty()) std::printf("    (no buffer made)\n");
        }
        std::printf("    %-36s median of 5 %6.1f ms\n",
                    coded ? "after coding (8 000 Гц, 4 bits)" : "the original (44 100 Гц)", Median(times));
    }
    std::printf("    (where a device is, the sink's own start comes on top: %s here)\n",
                kit->HasOutput() ? "one is" : "none is");
    // The windows have to go while the QApplication still exists, as widgets cannot outlive it.
    app::DestroyAllWindows();
    return 0;
}
