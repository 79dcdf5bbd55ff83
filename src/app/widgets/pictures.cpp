// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/pictures.h"

#include "app/widgets/errors.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>

namespace app {

namespace {

// The file and bitmap headers, zero-padded when the file is shorter.
using Header = std::array<uchar, 54>;

// Bitmap fields are little-endian and not aligned (the one at 10, for example), so they are read
// bytewise rather than through a cast pointer. The offset is not checked: the field must end
// within the header's 54 bytes.
std::uint32_t U32(const Header& h, int at) { return qFromLittleEndian<quint32>(h.data() + at); }
std::int32_t I32(const Header& h, int at) { return qFromLittleEndian<qint32>(h.data() + at); }
std::uint16_t U16(const Header& h, int at) { return qFromLittleEndian<quint16>(h.data() + at); }

// A bitmap's header promises a number of bytes; a shorter file would show
// whatever memory follows it, so it is refused.
bool IsCompleteBitmap(const QByteArray& bytes) {
    const qint64 size = bytes.size();
    Header data{};
    std::copy_n(bytes.constData(), std::min<qint64>(size, data.size()), data.begin());
    // 26 bytes are the 14 of the file header and the 12 of the shortest info header.
    if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
    const qint64 pixelsAt = U32(data, 10);
    const std::uint32_t infoSize = U32(data, 14);
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    // The short header has unsigned 16-bit sizes and no compression field, so compression stays 0
    // and the size is computed below.
    if (infoSize == 12) {
        width = U16(data, 18);
        height = U16(data, 20);
        bits = U16(data, 24);
    } else if (infoSize >= 40 && size >= 54) {
        width = I32(data, 18);
        height = I32(data, 22);
        bits = U16(data, 28);
        compression = U32(data, 30);
        imageSize = U32(data, 34);
    } else {
        return false;
    }
    // A negative height means rows stored from the top down; only its magnitude matters for the
    // size.
    if (height < 0) height = -height;
    if (width <= 0 || height == 0 || width > 32767 || height > 32767) return false;
    if (pixelsAt < 14 + infoSize || pixelsAt > size) return false;
    qint64 pixelBytes = 0;
    if (compression == 0 || compression == 3 || compression == 6) {
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
        // Each row is padded to a multiple of four bytes: 10 pixels of 24 bits are 240 bits, (240
        // + 31) / 32 = 8 words, 32 bytes. The division must come before the multiplication by 4 to
        // round.
        pixelBytes = (width * bits + 31) / 32 * 4 * height;
    } else {
        pixelBytes = imageSize; // run-length data: the header says how much
    }
    return pixelsAt + pixelBytes <= size;
}

QString& PictureFolder() {
    static QString folder;
    return folder;
}

} // namespace

void SetPictureFolder(const QString& folder) { PictureFolder() = folder; }

QString PictureFolderFor(const QString& installed) {
    const auto holdsImg = [](const QDir& folder) { return QFileInfo(folder, QStringLiteral("img")).isDir(); };
    if (holdsImg(QDir::current()) || installed.isEmpty() || !holdsImg(QDir(installed))) return QString();
    return installed;
}

QImage ReadBitmap(const QString& path) {
    QString local = path;
    // Only the copy is changed, so the error below quotes the path as the caller wrote it.
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QDir from = PictureFolder().isEmpty() ? QDir::current() : QDir(PictureFolder());
    QFile file(from.filePath(local));
    if (!file.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("Cannot open file %1").arg(path));
    const QByteArray data = file.readAll();
    QImage image;
    // The completeness test comes first, so a truncated file never reaches the decoder.
    if (!IsCompleteBitmap(data) || !image.loadFromData(data, "BMP") || image.isNull())
        throw Error(QStringLiteral("Bitmap image is not valid"));
    return image;
}

Image::Image(QWidget* parent, int left, int top, int width, int height) : QLabel(parent) {
    setGeometry(left, top, width, height);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

// The drawing must not be empty, as it is called at once, and its image must carry the given scale
// as its devicePixelRatio: paintEvent compares the two and would otherwise draw it anew at each
// paint.
void Image::Draw(Drawing drawing) {
    drawing_ = std::move(drawing);
    setPixmap(QPixmap::fromImage(drawing_(devicePixelRatioF())));
}

void Image::Show(const QPixmap& picture) {
    // Without this, paintEvent could replace the picture with the earlier drawing.
    drawing_ = nullptr;
    setPixmap(picture);
}

void Image::paintEvent(QPaintEvent* event) {
    if (drawing_ && !qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF()))
        setPixmap(QPixmap::fromImage(drawing_(devicePixelRatioF())));
    QLabel::paintEvent(event);
}

void LoadPicture(QLabel* target, const QString& path) {
    const QPixmap picture = QPixmap::fromImage(ReadBitmap(path));
    // An Image goes through Show() so that its stored drawing is dropped; setPixmap() alone would
    // leave it in place.
    if (auto* image = qobject_cast<Image*>(target)) image->Show(picture);
    else target->setPixmap(picture);
}

void LoadPicture(QAbstractButton* target, const QString& path) {
    // One 32-bit value per pixel, with alpha, is what the QRgb access below relies on.
    QImage image = ReadBitmap(path).convertToFormat(QImage::Format_ARGB32);
    // Taken before the loop, which clears this very pixel. Every pixel of exactly this colour
    // turns transparent, inside the glyph as well as around it.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
    target->setIcon(QIcon(QPixmap::fromImage(image)));
    // Without its own size the icon would be fitted to the style's default one.
    target->setIconSize(image.size());
}

} // namespace app
