/*
 * Asks for the name of a file to open or save, through a Qt dialog or, when one is set, a sink
 * that answers in its place. Execute chooses between the two and keeps a confirmed name, which the
 * next dialog starts from. The sink is one pointer shared by every FileDialog.
 */
#include "app/filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace app {

namespace {

// Not owned: whoever sets a sink must keep it alive until it is replaced or reset to null.
FileDialogSink* g_sink = nullptr;

} // namespace

QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts go in pairs, caption then patterns: "Text|*.txt;*.md" becomes "Text (*.txt *.md)". A
    // last part without a partner is dropped, so an empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters;
}

FileDialog::FileDialog(QWidget* window, const char* name, Kind kind, const QString& filter)
    : QObject(window), window_(window), kind_(kind), nameFilters_(NameFilters(filter)) {
    setObjectName(QString::fromLatin1(name));
}

bool FileDialog::Execute() {
    std::optional<QString> confirmed;
    if (g_sink) {
        confirmed = g_sink->Answer({objectName(), kind_, fileName_, nameFilters_});
    } else {
        confirmed = Run();
    }
    // Cancelling and an empty name count the same, and both leave the earlier name in place.
    if (!confirmed || confirmed->isEmpty()) return false;
    fileName_ = *confirmed;
    return true;
}

std::optional<QString> FileDialog::Run() const {
    const bool open = kind_ == Kind::Open;
    QFileDialog dialog(window_);
    dialog.setObjectName(objectName());
    // Qt's own dialog everywhere: a desktop's native open dialog would refuse
    // names that do not exist.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The program's windows stay on top while it is active; the dialog must
    // come up above them.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.setWindowTitle(open ? QStringLiteral("Открыть") : QStringLiteral("Сохранить как"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist, when opening too, so the caller must expect a
    // missing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    // No question is asked before an existing file's name is returned for saving.
    if (!open) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    dialog.setLabelText(QFileDialog::Accept, open ? QStringLiteral("Открыть") : QStringLiteral("Сохранить"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    dialog.setNameFilters(nameFilters_);
    if (fileName_.isEmpty()) {
        dialog.setDirectory(QDir::current());
    } else {
        const QFileInfo last(fileName_);
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}

void SetFileDialogSink(FileDialogSink* sink) { g_sink = sink; }

} // namespace app
