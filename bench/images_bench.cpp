// SPDX-License-Identifier: GPL-3.0-or-later
// The coding of images window: a 24-megapixel JPEG opened and its volume
// shown, a 1920 × 1080 photo reduced to 16 and to 256 colours with
// dithering, and the code of a 32 × 32 picture written anew after a key
// paints a cell; each beside the plain Qt call doing the nearest job, in
// the same run. The pictures are drawn here.
#include "app/images/photo.h"
#include "app/textarea/memo.h"
#include "app/widgets/look.h"
#include "app/widgets/pixelgrid.h"
#include "app/widgets/registry.h"
#include "ui/Unit17.h"
#include "ui/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double Median(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Row(const char* what, double ours, const char* other, double theirs, const char* goal) {
    std::printf("  %-46s %9.1f ms  %9.1f ms %-34s %5.2fx  (goal %s)\n", what, ours, theirs, other, ours / theirs, goal);
}

// A photo's worth of colour: gradients, discs and noise, as a camera gives.
QImage Photo(int w, int h) {
    QImage photo(w, h, QImage::Format_RGB32);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, QColor(30, 80, 170));
    sky.setColorAt(0.6, QColor(250, 190, 120));
    sky.setColorAt(1, QColor(40, 110, 50));
    p.fillRect(photo.rect(), sky);
    for (int k = 0; k < 40; ++k) {
        QRadialGradient disc(w * ((k * 37) % 100) / 100.0, h * ((k * 61) % 100) / 100.0, w / 12.0);
        disc.setColorAt(0, QColor::fromHsv((k * 47) % 360, 200, 250));
        disc.setColorAt(1, QColor::fromHsv((k * 47 + 90) % 360, 150, 90, 0));
        p.setBrush(disc);
        p.setPen(Qt::NoPen);
        p.drawEllipse(disc.center(), w / 12.0, w / 12.0);
    }
    p.end();
    quint32 seed = 1;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = static_cast<int>(seed >> 28) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + noise, 0, 255), std::clamp(qGreen(c) + noise, 0, 255),
                           std::clamp(qBlue(c) + noise, 0, 255));
        }
    }
    return photo;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    app::ApplyLook(application);
    QTemporaryDir folder;
    const QString jpeg = folder.filePath(QStringLiteral("24mp.jpg"));
    Photo(6000, 4000).save(jpeg, "JPEG", 90);
    const QImage hd = Photo(1920, 1080);

    std::printf("Coding of images (median of runs, offscreen)\n");
    TForm17* f = app::CreateInto(ui::Windows().Form17);
    f->show();
    QApplication::processEvents();

    // 24 megapixels opened in 24-bit colour: read, checked, scaled and
    // shown with its volume.
    f->ComboBox1->setCurrentIndex(5);
    const double open = Median(5, [&] {
        f->OpenPhoto(jpeg);
        QApplication::processEvents();
    });
    const double read = Median(5, [&] { (void)QImageReader(jpeg).read(); });
    Row("24-megapixel JPEG opened, volume shown", open, "QImageReader::read", read, "< 1000 ms");

    for (const int colours : {16, 256}) {
        const double ours = Median(7, [&] { app::ReduceColours(hd, colours); });
        const double qt = Median(7, [&] { (void)hd.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither); });
        char what[64];
        std::snprintf(what, sizeof what, "1920 x 1080 to %d colours, dithered", colours);
        Row(what, ours, "Qt's own Indexed8, diffused", qt, "< 300 ms");
    }
    f->ComboBox1->setCurrentIndex(3);
    const double open16 = Median(3, [&] {
        f->OpenPhoto(jpeg);
        QApplication::processEvents();
    });
    Row("24-megapixel JPEG opened and reduced to 16", open16, "QImageReader::read", read, "none");

    // A 32 × 32 picture in 24-bit colour: Space paints a cell and its code
    // of 32 lines of 768 digits is written again.
    f->ComboBox1->setCurrentIndex(5);
    f->Edit1->setText(QStringLiteral("32"));
    f->Edit2->setText(QStringLiteral("32"));
    f->PixelGrid1->setFocus();
    int step = 0;
    const double key = Median(41, [&] {
        f->SpinRed->setValue(step % 2 ? 255 : 0);
        f->PixelGrid1->SetCurrent({step % 32, (step / 32) % 32});
        ++step;
        QTest::keyClick(f->PixelGrid1, Qt::Key_Space);
        QApplication::processEvents();
    });
    const QString code = QString::fromStdU16String(f->Memo1->Chars());
    QPlainTextEdit plain;
    plain.resize(f->Memo1->size());
    plain.show();
    const double set = Median(41, [&] {
        plain.setPlainText(code);
        QApplication::processEvents();
    });
    Row("32 x 32 at 24 bits: a key paints, code rewritten", key, "QPlainTextEdit::setPlainText", set, "< 16.7 ms");
    app::DestroyAllWindows();
    return 0;
}
