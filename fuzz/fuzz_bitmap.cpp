// SPDX-License-Identifier: GPL-3.0-or-later
// The picture loader on any bytes: the bytes are written as a picture file
// of the img folder and loaded as the windows load it, into a picture
// control and into a button's glyph. Either it loads or it raises the
// program's error; the picture shown is the picture the header describes.

#include "app/widgets/errors.h"
#include "app/widgets/pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Loader {
    QTemporaryDir folder;
    QLabel image;
    QPushButton button;
};
Loader* g_loader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The image reader's warnings about broken palettes would drown the
    // fuzzer's own report; fatal messages still abort.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication application(*argc, *argv);
    g_loader = new Loader;
    if (!g_loader->folder.isValid() || !QDir(g_loader->folder.path()).mkpath(QStringLiteral("img"))) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The pictures are read relative to the current folder; the fuzzer's own
    // folders are relative to the one it started in.
    const QString started = QDir::currentPath();
    QDir::setCurrent(g_loader->folder.path());
    {
        QFile file(QStringLiteral("img/picture.bmp"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        const QImage image = app::ReadBitmap(QStringLiteral("img\\picture.bmp"));
        if (image.isNull()) std::abort();
        app::LoadPicture(&g_loader->image, QStringLiteral("img\\picture.bmp"));
        app::LoadPicture(&g_loader->button, QStringLiteral("img/picture.bmp"));
        if (g_loader->image.pixmap().size() != image.size()) std::abort();
    } catch (const app::Error& e) {
        if (e.text() != QStringLiteral("Bitmap image is not valid")) std::abort();
    }
    QDir::setCurrent(started);
    return 0;
}
