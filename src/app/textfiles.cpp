#include "app/textfiles.h"

#include "app/errors.h"
#include "engine/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#endif

namespace app {

namespace {

// Large enough that an 8 MB file takes a handful of reads, small enough that
// a text over the capacity is refused long before the file is read through.
constexpr qint64 kReadPiece = qint64{1} << 20;

Error CannotOpen(const QString& name) { return Error(QStringLiteral("Cannot open file %1").arg(name)); }
Error CannotCreate(const QString& name) { return Error(QStringLiteral("Cannot create file %1").arg(name)); }

// Some file systems (network shares, full quotas) report a failed write only
// when the bytes go to the disk; commit() syncs too but ignores the answer.
bool SyncedToDisk(QFileDevice& file) {
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) return false;
#else
    Q_UNUSED(file);
#endif
    return true;
}

} // namespace

std::optional<std::string> ReadTextFile(const QString& name, std::size_t capacity) {
    const QFileInfo info(name);
    if (!info.exists()) return std::nullopt;
    // A folder cannot be read as text, and a pipe or a device would wait or
    // run on for ever: only a plain file is read.
    if (!info.isFile()) throw CannotOpen(name);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw CannotOpen(name);

    std::string text;
    // The size is only a hint: some files report none, and line breaks may
    // grow the text.
    text.reserve(static_cast<std::size_t>(std::clamp<qint64>(file.size(), 0, static_cast<qint64>(capacity) + 2)));
    const auto piece = std::make_unique<char[]>(static_cast<std::size_t>(kReadPiece));
    engine::TextFileDecoder decoder;
    for (;;) {
        const qint64 got = file.read(piece.get(), kReadPiece);
        if (got < 0) throw CannotOpen(name);
        if (got == 0) break;
        const bool more = decoder.Append({piece.get(), static_cast<std::size_t>(got)}, text);
        if (text.size() > capacity) throw Error(QStringLiteral("Text exceeds memo capacity"));
        if (!more) break;
    }
    return text;
}

void WriteTextFile(const QString& name, std::string_view text) {
    QSaveFile file(name);
    // Unbuffered: a write that fails is seen at once. A failure in the final
    // flush of buffered bytes would go unnoticed by commit(), which would
    // then put the short file in the target's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw CannotCreate(name);
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !SyncedToDisk(file)) {
        file.cancelWriting();
        throw Error(QStringLiteral("Stream write error"));
    }
    if (!file.commit()) {
        // Every byte was written, but the finished file could not take the
        // target's place.
        if (file.error() == QFileDevice::RenameError) throw CannotCreate(name);
        throw Error(QStringLiteral("Stream write error"));
    }
}

} // namespace app
