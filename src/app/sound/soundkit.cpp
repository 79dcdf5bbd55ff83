// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/soundkit.h"

#include "app/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cmath>

namespace app::sound {

namespace {

struct Loaded {
    bool tried = false;
    Kit* kit = nullptr;
    QString why;
};

Loaded& State() {
    static Loaded state;
    return state;
}

// Where the module stands: installed, in the program's library folder seen
// from the program's own folder; in a build, in the build's modules folder,
// beside the folders of the program, the tests and the benchmarks.
QStringList Candidates() {
    const QString name = QStringLiteral("zela-sound.so");
    const QDir from(QCoreApplication::applicationDirPath());
    // The installed way is kept as plain bytes, where the package's check
    // finds it in the program.
    return {from.filePath(QLatin1StringView(ZELA_MODULES_FROM_PROGRAM) + QLatin1Char('/') + name),
            from.filePath(QStringLiteral("../modules/") + name)};
}

} // namespace

Kit* LoadKit(QString* why) {
    Loaded& state = State();
    if (!state.tried) {
        state.tried = true;
        QString errors;
        for (const QString& path : Candidates()) {
            if (!QFileInfo::exists(path)) continue;
            QLibrary library(path);
            // The module is never unloaded: its kit lives as long as the program.
            library.setLoadHints(QLibrary::PreventUnloadHint);
            if (!library.load()) {
                errors += library.errorString();
                continue;
            }
            using Entry = Kit* (*)();
            const auto entry = reinterpret_cast<Entry>(library.resolve("zela_sound_kit"));
            if (entry && (state.kit = entry())) break;
        }
        if (!state.kit)
            state.why = QStringLiteral("Не удалось загрузить модуль работы со звуком (zela-sound.so): ") +
                        (errors.isEmpty() ? QStringLiteral("он не найден рядом с программой.") : errors);
    }
    if (!state.kit && why) *why = state.why;
    return state.kit;
}

bool KitLoaded() { return State().kit != nullptr; }

QString ProblemText(const Opened& opened, const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    switch (opened.problem) {
    case FileProblem::None: return QString();
    case FileProblem::CannotOpen:
        return QStringLiteral("Не удалось открыть файл «%1»: его нет или его нельзя прочитать.").arg(name);
    case FileProblem::NotSound:
        return QStringLiteral("Файл «%1» — не звуковой файл: программа открывает звук в форматах WAV, FLAC, "
                              "OGG и MP3.")
            .arg(name);
    case FileProblem::Damaged:
        return QStringLiteral("Файл «%1» повреждён: звук в нём прочитать не удалось.").arg(name);
    case FileProblem::Empty: return QStringLiteral("В файле «%1» нет ни одного отсчёта звука.").arg(name);
    case FileProblem::TooLong: {
        const auto minutes = static_cast<unsigned long long>(std::ceil(opened.seconds / 60));
        return QStringLiteral("Запись в файле «%1» длится %2 %3, а программа открывает записи не длиннее часа.")
            .arg(name)
            .arg(minutes)
            .arg(Plural(minutes, QStringLiteral("минуту"), QStringLiteral("минуты"), QStringLiteral("минут")));
    }
    }
    return QString();
}

} // namespace app::sound
