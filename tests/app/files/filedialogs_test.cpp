// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs as a new user meets them: where they start in a run, the
// list of files in Russian (sizes, kinds, dates), and a first look wide
// enough for every column of it. The test has a home folder of its own, and
// its slots run in order: the first ones open dialogs before any name was
// confirmed in this run.

#include "app/files/filedialogs.h"
#include "layersupport.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <optional>

namespace {

const QString kFilter = QStringLiteral("*.txt|*.txt");

// Runs `dialog` for real; once it is up, `look` sees it, then it is
// cancelled with Escape, or answered with `answer` typed and Enter.
bool RunDialog(app::FileDialog& dialog, const std::function<void(QFileDialog*)>& look,
               const std::optional<QString>& answer = std::nullopt) {
    bool answered = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!shown || answered) return;
        answered = true;
        look(shown);
        auto* field = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!answer || !field) return shown->reject();
        field->setText(*answer);
        QTest::keyClick(field, Qt::Key_Return);
    });
    QTimer::singleShot(20000, &poll, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    poll.start();
    return dialog.Execute();
}

// The row of the file list that shows `name`, once the folder is read.
int RowOf(const QTreeView* files, const QString& name) {
    const QAbstractItemModel* model = files->model();
    for (int row = 0; row < model->rowCount(files->rootIndex()); ++row) {
        if (model->index(row, 0, files->rootIndex()).data().toString() == name) return row;
    }
    return -1;
}

// What of the dialog's file list and places does not show whole: a hidden
// column, one narrower than its heading or its widest cell, columns past the
// right edge, places narrower than their names.
QStringList Clipped(QFileDialog* dialog) {
    QStringList clipped;
    auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    if (!files || !places) return {QStringLiteral("no file list or places")};
    QHeaderView* header = files->header();
    int columns = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) clipped << QStringLiteral("column %1 hidden").arg(column);
        const int width = header->isSectionHidden(column) ? 0 : header->sectionSize(column);
        columns += width;
        const int content = static_cast<const QAbstractItemView*>(files)->sizeHintForColumn(column);
        if (width < content || width < header->sectionSizeHint(column)) clipped << QStringLiteral("column %1").arg(column);
    }
    if (columns > files->viewport()->width()) clipped << QStringLiteral("the last column");
    if (places->viewport()->width() < places->sizeHintForColumn(0)) clipped << QStringLiteral("places");
    return clipped;
}

QString FolderOf(const QFileDialog* dialog) { return QDir(dialog->directory()).canonicalPath(); }

void MakeFile(const QString& path, qint64 size, const QDateTime& modified) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size)); // sparse: a large size costs no disk
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        // Qt's dialog keeps its settings in the configuration folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath(QStringLiteral("config"))));
        testsupport::PrepareApplication();
    }

    void firstInTheDocumentsFolder_data() {
        QTest::addColumn<QString>("documents"); // under the home folder; empty: none
        QTest::addColumn<bool>("named");        // named by the desktop's list of folders
        QTest::addColumn<QString>("start");     // under the home folder

        QTest::newRow("documents") << "Documents" << false << "Documents";
        QTest::newRow("no documents folder") << "" << false << "";
        QTest::newRow("documents named by the desktop") << QString::fromUtf8("Документы") << true
                                                        << QString::fromUtf8("Документы");
        QTest::newRow("a named folder that is missing") << "" << true << "";
    }

    // Before any name is confirmed in the run, a dialog opens in the
    // documents folder, else in the home folder, never in the current
    // directory, and shows the documents folder among its places.
    void firstInTheDocumentsFolder() {
        QFETCH(QString, documents);
        QFETCH(bool, named);
        QFETCH(QString, start);
        const QString home = root_.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", QFile::encodeName(home));
        const QString config = root_.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config));
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (named) dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/" + (documents.isEmpty() ? "Gone" : documents.toUtf8()) + "\"\n");
        dirs.close();
        if (!documents.isEmpty()) QVERIFY(QDir(home).mkdir(documents));
        const QString current = QDir::currentPath();

        QWidget window;
        app::FileDialog open(&window, "OpenDialog1", app::FileDialog::Kind::Open, kFilter);
        QString folder;
        QStringList places;
        QVERIFY(!RunDialog(open, [&](QFileDialog* shown) {
            folder = FolderOf(shown);
            for (const QUrl& place : shown->sidebarUrls()) places << place.toLocalFile();
        }));
        const QString expected = QDir(QDir(home).filePath(start)).canonicalPath();
        QCOMPARE(folder, expected);
        QCOMPARE(places.contains(expected), true);
        QCOMPARE(QDir::currentPath(), current);
    }

    // Later dialogs with no name of their own, in this window or another,
    // start where the last name was confirmed; one with a name starts from
    // it; a folder gone since sends them back to the documents.
    void laterWhereTheLastNameWasConfirmed() {
        QTemporaryDir there;
        const QString name = there.filePath(QStringLiteral("задача.txt"));
        QWidget first;
        QWidget second;
        app::FileDialog open(&first, "OpenDialog1", app::FileDialog::Kind::Open, kFilter);
        app::FileDialog save(&first, "SaveDialog1", app::FileDialog::Kind::Save, kFilter);
        app::FileDialog other(&second, "OpenDialog1", app::FileDialog::Kind::Open, kFilter);
        QVERIFY(RunDialog(open, [](QFileDialog*) {}, name));
        QCOMPARE(open.FileName(), name);

        QString folder;
        QString typed;
        const auto look = [&](QFileDialog* shown) {
            folder = FolderOf(shown);
            typed = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        };
        const QString canonical = QDir(there.path()).canonicalPath();
        for (app::FileDialog* dialog : {&save, &other}) {
            QVERIFY(!RunDialog(*dialog, look));
            QCOMPARE(folder, canonical);
            QCOMPARE(typed, QString());
        }
        QVERIFY(!RunDialog(open, look));
        QCOMPARE(folder, canonical);
        QCOMPARE(typed, QStringLiteral("задача.txt"));

        const QString home = QDir::homePath();
        QVERIFY(there.remove());
        QVERIFY(!RunDialog(save, look));
        QCOMPARE(folder, QDir(app::StartFolder()).canonicalPath());
        QVERIFY(folder.startsWith(QDir(home).canonicalPath()));
    }

    void sizeText_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("shown");

        const QString space(QChar(0x00A0)); // the Russian thousands separator
        QTest::newRow("0") << qint64(0) << "0 байт";
        QTest::newRow("1") << qint64(1) << "1 байт";
        QTest::newRow("2") << qint64(2) << "2 байта";
        QTest::newRow("4") << qint64(4) << "4 байта";
        QTest::newRow("5") << qint64(5) << "5 байт";
        QTest::newRow("11") << qint64(11) << "11 байт";
        QTest::newRow("12") << qint64(12) << "12 байт";
        QTest::newRow("14") << qint64(14) << "14 байт";
        QTest::newRow("21") << qint64(21) << "21 байт";
        QTest::newRow("22") << qint64(22) << "22 байта";
        QTest::newRow("112") << qint64(112) << "112 байт";
        QTest::newRow("123") << qint64(123) << "123 байта";
        QTest::newRow("1023") << qint64(1023) << QStringLiteral("1") + space + QStringLiteral("023 байта");
        QTest::newRow("1 KiB") << qint64(1024) << "1,0 КБ";
        QTest::newRow("1.5 KiB") << qint64(1536) << "1,5 КБ";
        QTest::newRow("just under 1 MiB") << qint64(1048575) << "1,0 МБ";
        QTest::newRow("700 KiB") << qint64(700 * 1024) << "700,0 КБ";
        QTest::newRow("1.5 MiB") << qint64(1572864) << "1,5 МБ";
        QTest::newRow("3 GiB") << qint64(3) * 1024 * 1024 * 1024 << "3,0 ГБ";
        QTest::newRow("2 TiB") << qint64(2) * 1024 * 1024 * 1024 * 1024 << "2,0 ТБ";
    }

    void sizeText() {
        QFETCH(qint64, bytes);
        QFETCH(QString, shown);
        QCOMPARE(app::SizeText(bytes), shown);
    }

    // The list of files speaks Russian whatever the desktop's language, and
    // its first look shows every column and every place unclipped.
    void filesInRussianAndUnclipped() {
        QTemporaryDir folder;
        const QDateTime modified(QDate(2024, 3, 5), QTime(14, 7));
        MakeFile(folder.filePath(QStringLiteral("три.txt")), 3, modified);
        MakeFile(folder.filePath(QStringLiteral("полтора.txt")), 1536, modified);
        MakeFile(folder.filePath(QStringLiteral("большой.txt")), qint64(3) * 1024 * 1024 * 1024, modified);
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("папка")));
        QWidget window;
        app::FileDialog open(&window, "OpenDialog1", app::FileDialog::Kind::Open, kFilter);

        QMap<QString, QStringList> rows;
        QStringList clipped;
        QVERIFY(!RunDialog(open, [&](QFileDialog* shown) {
            shown->setDirectory(folder.path());
            auto* files = shown->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(files && files->isVisible());
            QVERIFY(QTest::qWaitFor([&] { return RowOf(files, QStringLiteral("большой.txt")) >= 0; }));
            for (const QString& name : {QStringLiteral("три.txt"), QStringLiteral("полтора.txt"),
                                        QStringLiteral("большой.txt"), QStringLiteral("папка")}) {
                const int row = RowOf(files, name);
                QStringList texts;
                for (int column = 1; column < 4; ++column)
                    texts << files->model()->index(row, column, files->rootIndex()).data().toString();
                rows[name] = texts;
            }
            clipped = Clipped(shown);
        }));
        const QString date = QStringLiteral("05.03.2024 14:07");
        const QString text = QStringLiteral("Текстовый документ");
        QCOMPARE(rows.value(QStringLiteral("три.txt")), (QStringList{QStringLiteral("3 байта"), text, date}));
        QCOMPARE(rows.value(QStringLiteral("полтора.txt")), (QStringList{QStringLiteral("1,5 КБ"), text, date}));
        QCOMPARE(rows.value(QStringLiteral("большой.txt")), (QStringList{QStringLiteral("3,0 ГБ"), text, date}));
        QCOMPARE(rows.value(QStringLiteral("папка")).value(0), QString());
        QCOMPARE(rows.value(QStringLiteral("папка")).value(1), QStringLiteral("Папка"));
        QCOMPARE(clipped, QStringList());
    }

    // Qt's dialog keeps its look and its folders for the next run; the
    // program's dialogs start from the same look each run and show only
    // this run's folders.
    void nothingOfAnEarlierRun() {
        const QString old = root_.filePath(QStringLiteral("old"));
        QVERIFY(QDir().mkpath(old));
        {
            QFileDialog earlier;
            earlier.setOption(QFileDialog::DontUseNativeDialog);
            earlier.setViewMode(QFileDialog::List);
            earlier.setHistory({old});
            earlier.setSidebarUrls({QUrl::fromLocalFile(old)});
            auto* files = earlier.findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(files);
            files->header()->hideSection(1);
            files->header()->resizeSection(3, 5);
            files->sortByColumn(3, Qt::DescendingOrder);
        }
        QVERIFY(QFile::exists(root_.filePath(QStringLiteral("config/QtProject.conf"))));

        QWidget window;
        app::FileDialog open(&window, "OpenDialog1", app::FileDialog::Kind::Open, kFilter);
        QStringList clipped;
        QFileDialog::ViewMode mode = QFileDialog::List;
        int sortedBy = -1;
        QStringList history;
        QList<QUrl> places;
        QVERIFY(!RunDialog(open, [&](QFileDialog* shown) {
            clipped = Clipped(shown);
            mode = shown->viewMode();
            sortedBy = shown->findChild<QTreeView*>(QStringLiteral("treeView"))->header()->sortIndicatorSection();
            history = shown->history();
            places = shown->sidebarUrls();
        }));
        QCOMPARE(clipped, QStringList());
        QCOMPARE(mode, QFileDialog::Detail);
        QCOMPARE(sortedBy, 0);
        QVERIFY2(!history.contains(old), qPrintable(history.join(QLatin1Char('|'))));
        QVERIFY(!places.contains(QUrl::fromLocalFile(old)));
    }

private:
    QTemporaryDir root_;
};

QTEST_MAIN(FileDialogsTest)
#include "filedialogs_test.moc"
