// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/filedialogs.h"

#include "app/text.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <array>
#include <numeric>

namespace app {

namespace {

FileDialogSink* g_sink = nullptr;

const QLocale& Russian() {
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    return russian;
}

// The folder of the name last confirmed in any dialog of this run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

// The folders this run's dialogs went through, for their folder list.
QStringList& RunHistory() {
    static QStringList history;
    return history;
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QString();
}

// The file list's sizes, dates and the kinds of folder in Russian: the file
// model writes the first two in the desktop's language and the last in
// English. The kinds of file come from the Russian locale already.
class RussianDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    static constexpr int kSizeColumn = 1;
    static constexpr int kTypeColumn = 2;
    static constexpr int kDateColumn = 3;

    static QString FolderType() { return QStringLiteral("Папка"); }
    static QString DriveType() { return QStringLiteral("Диск"); }

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < kSizeColumn || index.column() > kDateColumn) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn:
            return files->isDir(file) ? QString() : SizeText(files->size(file));
        case kTypeColumn:
            if (!files->isDir(file)) return QIdentityProxyModel::data(index, role);
            return files->fileInfo(file).isRoot() ? DriveType() : FolderType();
        default:
            return Russian().toString(files->lastModified(file), QLocale::ShortFormat);
        }
    }
};

// The width a text takes in a cell of `view`, margins included, as the view
// itself measures its cells.
int CellWidth(const QAbstractItemView* view, const QString& text) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).width();
}

// The widest text a column of a folder of text files shows.
int WidestCell(const QAbstractItemView* view, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, CellWidth(view, text));
    return widest;
}

// Qt's dialog, first shown with the list of files in details, the name,
// size, type and date of a file each in a column wide enough for it, the
// places beside it wide enough for their names, and the dialog as wide as
// all of it needs.
class Dialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        if (!sized_) {
            sized_ = true;
            FitColumns();
        }
    }

private:
    void FitColumns() {
        auto* files = findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* places = findChild<QListView*>(QStringLiteral("sidebar"));
        auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
        if (!files || !places || !splitter || splitter->count() != 2) return;

        // Every column, sorted by name, whatever an earlier run left.
        QHeaderView* header = files->header();
        for (int column = 0; column < header->count(); ++column) header->showSection(column);
        files->sortByColumn(0, Qt::AscendingOrder);

        // Qt's own room for a name; the widest size, kind and date.
        const int name = QFontMetrics(font()).boundingRect(QString(26, QLatin1Char('w'))).width();
        const QDateTime longest(QDate(2088, 12, 28), QTime(20, 58));
        const std::array<QStringList, 4> samples = {
            QStringList{},
            QStringList{SizeText(1023), SizeText(1048473), SizeText(1048473LL * 1024 * 1024)},
            QStringList{RussianDetails::FolderType(),
                        QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment()},
            QStringList{Russian().toString(longest, QLocale::ShortFormat)},
        };
        int columns = 0;
        for (int column = 0; column < header->count() && column < static_cast<int>(samples.size()); ++column) {
            const auto at = static_cast<std::size_t>(column);
            const int width = std::max({column == 0 ? name : 0, header->sectionSizeHint(column),
                                        WidestCell(files, samples[at])});
            header->resizeSection(column, width);
            columns += width;
        }

        // The places: their names unclipped.
        const int placesWidth = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 4;
        const QList<int> sizes = splitter->sizes();
        const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
        splitter->setSizes({placesWidth, std::max(0, total - placesWidth)});

        // The file list: every column in view beside a scroll bar.
        const int scrollBar = files->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, files);
        const int needed = columns + 2 * files->frameWidth() + scrollBar;
        const int missing = needed - files->width();
        if (missing <= 0) return;
        const QRect area = screen() ? screen()->availableGeometry() : QRect();
        const int wider = area.isValid() ? std::min(width() + missing, area.width()) : width() + missing;
        // Still centred where it was placed over its window.
        const int left = x() - (wider - width()) / 2;
        setGeometry(area.isValid() ? std::max(left, area.left()) : left, y(), wider, height());
        splitter->setSizes({placesWidth, splitter->width() - placesWidth - splitter->handleWidth()});
    }

    bool sized_ = false;
};

} // namespace

QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters;
}

QString StartFolder() {
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
    const QString documents = DocumentsFolder();
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString SizeText(qint64 bytes) {
    if (bytes < 1024) {
        const QString word = Plural(static_cast<unsigned long long>(std::max<qint64>(bytes, 0)), QStringLiteral("байт"),
                                    QStringLiteral("байта"), QStringLiteral("байт"));
        return QStringLiteral("%1 %2").arg(Russian().toString(bytes), word);
    }
    const std::array<QString, 5> units = {QStringLiteral("КБ"), QStringLiteral("МБ"), QStringLiteral("ГБ"),
                                          QStringLiteral("ТБ"), QStringLiteral("ПБ")};
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    // 1023,96 КБ is written as 1,0 МБ, not as 1 024,0 КБ.
    while (unit + 1 < units.size() && value >= 1023.95) {
        value /= 1024.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(Russian().toString(value, 'f', 1), units[unit]);
}

FileDialog::FileDialog(QWidget* window, const char* name, Kind kind, const QString& filter)
    : QObject(window), window_(window), kind_(kind), nameFilters_(NameFilters(filter)) {
    setObjectName(QString::fromLatin1(name));
}

void FileDialog::Propose(const QString& name) {
    const QString folder = fileName_.isEmpty() ? StartFolder() : QFileInfo(fileName_).absolutePath();
    fileName_ = QDir(folder).filePath(name);
}

bool FileDialog::Execute() {
    std::optional<QString> confirmed;
    if (g_sink) {
        const QString folder = fileName_.isEmpty() ? StartFolder() : QFileInfo(fileName_).absolutePath();
        confirmed = g_sink->Answer({objectName(), kind_, fileName_, folder, nameFilters_});
    } else {
        confirmed = Run();
    }
    if (!confirmed || confirmed->isEmpty()) return false;
    fileName_ = *confirmed;
    LastFolder() = QFileInfo(fileName_).absolutePath();
    return true;
}

std::optional<QString> FileDialog::Run() const {
    const bool open = kind_ == Kind::Open;
    Dialog dialog(window_);
    dialog.setObjectName(objectName());
    // Qt's own dialog everywhere: a desktop's native open dialog would refuse
    // names that do not exist.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The program's windows stay on top while it is active; the dialog must
    // come up above them.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.setWindowTitle(open ? QStringLiteral("Открыть") : QStringLiteral("Сохранить как"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!open) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    dialog.setLabelText(QFileDialog::Accept, open ? QStringLiteral("Открыть") : QStringLiteral("Сохранить"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    dialog.setNameFilters(nameFilters_);
    dialog.setProxyModel(new RussianDetails(&dialog));
    // Qt's dialog would bring back the look and the folders of earlier runs;
    // each run starts from the same look and knows only its own folders.
    dialog.setViewMode(QFileDialog::Detail);
    QList<QUrl> places{QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(QDir::homePath())};
    const QString documents = DocumentsFolder();
    if (!documents.isEmpty() && QDir(documents) != QDir::home()) places << QUrl::fromLocalFile(documents);
    dialog.setSidebarUrls(places);
    dialog.setHistory(RunHistory());
    if (fileName_.isEmpty()) {
        dialog.setDirectory(StartFolder());
    } else {
        const QFileInfo last(fileName_);
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.fileName());
    }
    const int answer = dialog.exec();
    RunHistory() = dialog.history();
    if (answer != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}

void SetFileDialogSink(FileDialogSink* sink) { g_sink = sink; }

} // namespace app
