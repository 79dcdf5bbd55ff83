// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/images/photo.h"

#include "app/files/savefile.h"
#include "app/widgets/errors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <libimagequant.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace app {

namespace {

QString Shown(const QString& path) { return QFileInfo(path).fileName(); }

Error Damaged(const QString& path) {
    return Error(QStringLiteral("Рисунок «%1» повреждён: его не удаётся прочитать").arg(Shown(path)));
}

std::uint32_t Le32(const QByteArray& b, int at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// Qt's readers fill what is missing of a file cut short without a word (a
// BMP's last rows, a JPEG's or GIF's last lines grey), so a file must end
// as its format ends: a BMP as long as its header says, a PNG with its end
// chunk, a JPEG with its end marker, a GIF with its trailer. A few bytes
// after the end, as some programs write, are allowed.
bool Complete(QFile& file, const QByteArray& format) {
    const qint64 size = file.size();
    if (format == "bmp") {
        file.seek(0);
        const QByteArray head = file.read(54);
        if (head.size() < 54) return false;
        const qint64 offset = Le32(head, 10);
        const qint64 width = static_cast<std::int32_t>(Le32(head, 18));
        const qint64 height = static_cast<std::int32_t>(Le32(head, 22));
        const qint64 bits = Le32(head, 28) & 0xFFFF;
        const qint64 compression = Le32(head, 30);
        const qint64 imageSize = Le32(head, 34);
        // Uncompressed rows are padded to four bytes; a compressed picture
        // says its own size.
        const qint64 pixels = compression == 0 || compression == 3
                                  ? (width * bits + 31) / 32 * 4 * (height < 0 ? -height : height)
                                  : imageSize;
        return size >= offset + pixels;
    }
    constexpr qint64 kTail = 64;
    file.seek(std::max<qint64>(0, size - kTail));
    const QByteArray tail = file.read(kTail);
    if (format == "png") return tail.contains("IEND");
    if (format == "jpeg") return tail.contains("\xFF\xD9");
    if (format == "gif") return tail.contains(';');
    return true;
}

// The library's objects, each freed by its own call.
struct FreeLiq {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
    void operator()(liq_histogram* p) const { liq_histogram_destroy(p); }
};

// The library runs its loops on OpenMP threads, one a core, which spin
// while they wait: on a classroom machine busy with other programs that
// made a photo four or five times slower, while the palette of a tenth of
// a megapixel needs no more than one thread. Its loops started from this
// thread run on this thread alone. The call is looked up rather than linked, so the
// program needs no OpenMP of its own.
void OneThreadForPalettes() {
    static const bool done = [] {
        using SetThreads = void (*)(int);
        if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
        return true;
    }();
    (void)done;
}

// Every pixel to its palette colour, the error of each spread to the pixels
// not yet done (Floyd and Steinberg: 7/16 right, 3/16, 5/16 and 1/16 on the
// next row): a photo of megapixels in a tenth of a second.
QImage Diffused(const QImage& rgba, const QList<QRgb>& table) {
    const int w = rgba.width();
    const int h = rgba.height();
    QImage reduced(w, h, QImage::Format_Indexed8);
    reduced.setColorTable(table);
    std::vector<std::int16_t> nearest(std::size_t{1} << 18, -1);
    const auto Search = [&](int cr, int cg, int cb) {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int k = 0; k < table.size(); ++k) {
            const int dr = qRed(table[k]) - cr, dg = qGreen(table[k]) - cg, db = qBlue(table[k]) - cb;
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) bestDistance = d, best = k;
        }
        return static_cast<std::int16_t>(best);
    };
    // A few colours are searched for every pixel; for many, a colour's
    // nearest is looked up by its top six bits a component, each looked up
    // once.
    const bool exact = table.size() <= 32;
    const auto lookUp = [&](int r, int g, int b) {
        const int key = (r >> 2) << 12 | (g >> 2) << 6 | (b >> 2);
        std::int16_t& found = nearest[static_cast<std::size_t>(key)];
        if (found < 0) found = Search((r & ~3) | 2, (g & ~3) | 2, (b & ~3) | 2);
        return found;
    };
    // The errors of this row and the next, three components a pixel, with a
    // pixel of room at either end.
    std::vector<int> here(static_cast<std::size_t>(3 * (w + 2))), next(here.size());
    for (int y = 0; y < h; ++y) {
        const uchar* in = rgba.constScanLine(y);
        uchar* out = reduced.scanLine(y);
        std::fill(next.begin(), next.end(), 0);
        for (int x = 0; x < w; ++x) {
            const std::size_t e = static_cast<std::size_t>(3 * (x + 1));
            const int r = std::clamp(in[4 * x] + here[e] / 16, 0, 255);
            const int g = std::clamp(in[4 * x + 1] + here[e + 1] / 16, 0, 255);
            const int b = std::clamp(in[4 * x + 2] + here[e + 2] / 16, 0, 255);
            const std::int16_t k = exact ? Search(r, g, b) : lookUp(r, g, b);
            out[x] = static_cast<uchar>(k);
            const QRgb c = table[k];
            const int errors[3] = {r - qRed(c), g - qGreen(c), b - qBlue(c)};
            for (std::size_t i = 0; i < 3; ++i) {
                here[e + 3 + i] += errors[i] * 7;
                next[e - 3 + i] += errors[i] * 3;
                next[e + i] += errors[i] * 5;
                next[e + 3 + i] += errors[i];
            }
        }
        std::swap(here, next);
    }
    return reduced;
}

} // namespace

QImage ReadPhoto(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Не удаётся открыть файл «%1»").arg(Shown(path)));
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp" && format != "gif")
        throw Error(QStringLiteral("Файл «%1» — не рисунок: программа открывает рисунки PNG, JPEG, BMP и GIF")
                        .arg(Shown(path)));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) throw Damaged(path);
    if (std::int64_t{size.width()} * size.height() > kMaxPhotoPixels)
        throw Error(QStringLiteral("Рисунок «%1» слишком большой: %2 × %3 пикселей, а программа открывает "
                                   "рисунки не больше 100 мегапикселей")
                        .arg(Shown(path))
                        .arg(size.width())
                        .arg(size.height()));
    if (!Complete(file, format)) throw Damaged(path);
    file.seek(0);
    QImageReader full(&file, format);
    // 100 megapixels at four bytes each, beyond Qt's own limit of 256 MB.
    full.setAllocationLimit(512);
    QImage image = full.read();
    if (image.isNull()) throw Damaged(path);
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QImage ReduceColours(const QImage& photo, int colours) {
    if (colours > 256) return photo.convertToFormat(QImage::Format_RGB32);
    OneThreadForPalettes();
    const QImage rgba = photo.convertToFormat(QImage::Format_RGBA8888);
    const int w = rgba.width();
    const int h = rgba.height();

    const std::unique_ptr<liq_attr, FreeLiq> attr(liq_attr_create());
    if (!attr) throw Error(QStringLiteral("Недостаточно памяти для рисунка"));
    liq_set_max_colors(attr.get(), std::max(2, colours));
    liq_set_speed(attr.get(), 10);
    // The palette is chosen from the photo's colours as a copy of at most a
    // tenth of a megapixel has them: the colours a photo holds are all
    // there, at a fraction of the time; every pixel of the photo itself is
    // then mapped to it, with error diffusion (Diffused).
    constexpr qint64 kSample = 100'000;
    const qint64 pixels = qint64{w} * h;
    const QImage sample =
        pixels <= kSample
            ? rgba
            : rgba.scaled(std::max(1, static_cast<int>(w * std::sqrt(double(kSample) / double(pixels)))),
                          std::max(1, static_cast<int>(h * std::sqrt(double(kSample) / double(pixels)))),
                          Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The library reads the rows and never writes them.
    std::vector<void*> sampleRows(static_cast<std::size_t>(sample.height()));
    for (int y = 0; y < sample.height(); ++y)
        sampleRows[static_cast<std::size_t>(y)] = const_cast<uchar*>(sample.constScanLine(y));
    const std::unique_ptr<liq_image, FreeLiq> sampled(
        liq_image_create_rgba_rows(attr.get(), sampleRows.data(), sample.width(), sample.height(), 0));
    const std::unique_ptr<liq_histogram, FreeLiq> histogram(liq_histogram_create(attr.get()));
    if (!sampled || !histogram || liq_histogram_add_image(histogram.get(), attr.get(), sampled.get()) != LIQ_OK)
        throw Error(QStringLiteral("Недостаточно памяти для рисунка"));
    liq_result* raw = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK || !raw)
        throw Error(QStringLiteral("Недостаточно памяти для рисунка"));
    const std::unique_ptr<liq_result, FreeLiq> result(raw);
    // Remapping the copy lets the library refine its palette to the
    // colours the pixels take.
    liq_set_dithering_level(result.get(), 1.0f);
    std::vector<unsigned char> sampleOut(static_cast<std::size_t>(sample.width()) * static_cast<std::size_t>(sample.height()));
    if (liq_write_remapped_image(result.get(), sampled.get(), sampleOut.data(), sampleOut.size()) != LIQ_OK)
        throw Error(QStringLiteral("Недостаточно памяти для рисунка"));
    const liq_palette* palette = liq_get_palette(result.get());
    QList<QRgb> table;
    for (unsigned k = 0; k < palette->count; ++k)
        table.push_back(qRgb(palette->entries[k].r, palette->entries[k].g, palette->entries[k].b));
    return Diffused(rgba, table);
}

QString SavePicture(QString name, const QImage& picture) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("bmp")) name += QStringLiteral(".png");
    const bool bmp = name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, bmp ? "bmp" : "png");
    if (!writer.write(picture)) throw Error(QStringLiteral("Не удаётся записать рисунок «%1»").arg(Shown(name)));
    SaveFileSafely(name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return name;
}

} // namespace app
