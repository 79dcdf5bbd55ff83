// SPDX-License-Identifier: GPL-3.0-or-later
// The icon generator: writes the program's icon into an icon theme folder,
// as pictures of every size a desktop asks for and as a scalable drawing,
// all from the program's own drawing of it.
//
//   icongen <folder> <icon name>
//
// makes <folder>/hicolor/<n>x<n>/apps/<icon name>.png for n = 16 ... 256 and
// <folder>/hicolor/scalable/apps/<icon name>.svg. Exits non-zero if a file
// cannot be written.

#include "app/widgets/artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: icongen <folder> <icon name>\n";
        return 2;
    }
    const QDir theme(QDir(arguments.at(1)).filePath(QStringLiteral("hicolor")));
    const QString name = arguments.at(2);
    int failures = 0;
    const auto folder = [&](const QString& size) {
        const QString path = theme.filePath(size + QStringLiteral("/apps"));
        if (!QDir().mkpath(path)) {
            err << "icongen: cannot make " << path << '\n';
            ++failures;
        }
        return QDir(path);
    };
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = folder(QStringLiteral("%1x%1").arg(size)).filePath(name + QStringLiteral(".png"));
        if (!app::artwork::WindowIconImage(size).save(path, "PNG")) {
            err << "icongen: cannot write " << path << '\n';
            ++failures;
        }
    }
    QFile svg(folder(QStringLiteral("scalable")).filePath(name + QStringLiteral(".svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(app::artwork::WindowIconSvg()) < 0) {
        err << "icongen: cannot write " << svg.fileName() << '\n';
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
