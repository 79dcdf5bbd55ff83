// SPDX-License-Identifier: GPL-3.0-or-later
// The picture generator: draws every picture of the img folder and writes it
// as a Windows bitmap, the only picture format the program reads.
//
//   imggen <folder>
//
// Exits non-zero if the folder cannot be made or a picture cannot be written.

#include "app/widgets/artwork.h"
#include "app/pages/helppages.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

struct Picture {
    QString fileName;
    std::function<QImage()> draw;
};

// Every picture of the folder, by file name.
std::vector<Picture> Pictures() {
    std::vector<Picture> pictures;

    // The weights of the expansion row: N_1 ... N_6 hold base^5 ... base^0
    // for the N-th base of the list, the last one closing with "=".
    const int bases[] = {2, 8, 16};
    for (int list = 0; list < 3; ++list) {
        for (int place = 1; place <= 6; ++place) {
            const int base = bases[list];
            const int power = 6 - place;
            const bool last = place == 6;
            pictures.push_back({QStringLiteral("%1_%2.bmp").arg(list + 1).arg(place),
                                [=] { return app::artwork::Weight(base, power, last); }});
        }
    }

    // The help pages, under the names the help windows load them by.
    for (const app::artwork::HelpPicture& help : app::artwork::HelpPictures())
        pictures.push_back({help.file, [page = help.page] { return app::artwork::DrawHelpPage(page); }});

    // The direction arrow of the text coding window: towards the code line,
    // and back towards the source line.
    pictures.push_back({QStringLiteral("strelka1.bmp"), [] { return app::artwork::DirectionArrow(false); }});
    pictures.push_back({QStringLiteral("strelka2.bmp"), [] { return app::artwork::DirectionArrow(true); }});
    return pictures;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: imggen <folder>\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "imggen: cannot make " << folder.path() << '\n';
        return 1;
    }
    int failures = 0;
    for (const Picture& picture : Pictures()) {
        const QString path = folder.filePath(picture.fileName);
        // Alpha is of no use in a bitmap; RGB32 is written as 24 bits a pixel.
        const QImage image = picture.draw().convertToFormat(QImage::Format_RGB32);
        if (!image.save(path, "BMP")) {
            err << "imggen: cannot write " << path << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
