// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/savefile.h"

#include "app/widgets/errors.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#endif

namespace app {

namespace {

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

void SaveFileSafely(const QString& name, std::string_view text) {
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
