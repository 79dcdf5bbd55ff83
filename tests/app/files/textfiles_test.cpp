// SPDX-License-Identifier: GPL-3.0-or-later
// Text files on real files in a temporary folder, and the open and save
// dialogs, both answered through the test seam and shown for real.

#include "app/widgets/errors.h"
#include "app/files/filedialogs.h"
#include "app/files/savefile.h"
#include "app/files/textfiles.h"
#include "engine/textfile.h"
#include "layersupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>

using testsupport::AnsweredDialogs;

namespace {

using namespace std::string_literals;
using namespace Qt::Literals::StringLiterals;

constexpr std::size_t kLarge = std::size_t{1} << 30;

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

using testsupport::FileBytes;
using testsupport::WriteFile;

// The error text a call throws, empty when it throws none.
QString ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const app::Error& e) {
        return e.text();
    }
    return {};
}

// The text of every byte value 1..255, the two line-break codes as the one
// CR LF a text area holds.
std::string EveryByteValue() {
    std::string text;
    for (int b = 1; b <= 255; ++b) {
        if (b == '\r') text += "\r\n";
        else if (b != '\n') text.push_back(static_cast<char>(b));
    }
    return text;
}

void SetMode(const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); }

// Whether a file of mode 000 in `folder` refuses to be opened.
bool Mode000Refuses(const QString& folder) {
    const QString probe = folder + QStringLiteral("/probe");
    {
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly)) return false;
    }
    SetMode(probe, 0);
    QFile file(probe);
    const bool refused = !file.open(QIODevice::ReadOnly);
    file.close();
    QFile::remove(probe);
    return refused;
}

// Root reads and writes past permission bits. Runs `call` on a thread of its
// own that has given up that override for good (capabilities belong to a
// thread), so the bits count for it as for anyone. False, without running
// `call`, when they still would not stop it.
bool WithPermissionBits(const QString& folder, const std::function<void()>& call) {
    bool hold = false;
    std::thread worker([&] {
        if (geteuid() == 0) {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct caps[2]{};
            if (syscall(SYS_capget, &header, caps) != 0) return;
            const auto override = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
            caps[0].effective &= ~override;
            caps[0].permitted &= ~override;
            caps[0].inheritable &= ~override;
            if (syscall(SYS_capset, &header, caps) != 0) return;
        }
        hold = Mode000Refuses(folder);
        if (hold) call();
    });
    worker.join();
    return hold;
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TextFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The real dialog keeps its own state in a settings file; keep the
        // tests' out of the user's.
        QStandardPaths::setTestModeEnabled(true);
        testsupport::PrepareApplication();
        QVERIFY(dir_.isValid());
    }

    void readFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("two lines CR LF") << Bytes("\xC4\xE0\r\nHi") << Bytes("\xC4\xE0\r\nHi");
        QTest::newRow("lone LF") << Bytes("a\nb\n") << Bytes("a\r\nb\r\n");
        QTest::newRow("lone CR") << Bytes("a\rb\r") << Bytes("a\r\nb\r\n");
        QTest::newRow("final line break stays") << Bytes("Hi\r\n") << Bytes("Hi\r\n");
        QTest::newRow("no final line break") << Bytes("Hi") << Bytes("Hi");
        QTest::newRow("byte 0 ends the text") << Bytes("AB\0C\r\nD"s) << Bytes("AB");
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        QTest::newRow("every byte value") << Bytes(EveryByteValue()) << Bytes(EveryByteValue());
        // The file is read in pieces of 1 MB: a CR LF across the first
        // boundary stays one line break.
        const QByteArray head(1024 * 1024 - 1, 'a');
        QTest::newRow("CR LF across read pieces") << head + "\r\nb" << head + "\r\nb";
    }
    void readFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        const QString path = dir_.filePath(QStringLiteral("read.txt"));
        WriteFile(path, bytes);
        const std::optional<std::string> read = app::ReadTextFile(path, kLarge);
        QVERIFY(read);
        QCOMPARE(Bytes(*read), text);
    }

    // A name that does not exist changes nothing and is no error.
    void missingNamesGiveNothing() {
        const QString dangling = dir_.filePath(QStringLiteral("dangling.txt"));
        QVERIFY(QFile::link(dir_.filePath(QStringLiteral("gone.txt")), dangling));
        for (const QString& name : {dir_.filePath(QStringLiteral("missing.txt")),
                                    dir_.filePath(QStringLiteral("no folder/missing.txt")), dangling}) {
            std::optional<std::string> read = "unchanged"s;
            QCOMPARE(ErrorOf([&] { read = app::ReadTextFile(name, kLarge); }), QString());
            QVERIFY2(!read, qPrintable(name));
        }
    }

    void unreadableNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("needsPermissionBits");
        QTest::newRow("folder") << dir_.filePath(QStringLiteral("folder.txt")) << false;
        QTest::newRow("no read permission") << dir_.filePath(QStringLiteral("secret.txt")) << true;
        // A pipe would wait for a writer for ever; it must be refused at once.
        QTest::newRow("pipe") << dir_.filePath(QStringLiteral("pipe.txt")) << false;
        // A plain file whose reading fails at its first byte.
        QTest::newRow("read fails") << QStringLiteral("/proc/self/mem") << false;
    }
    void unreadableNames() {
        QFETCH(QString, name);
        QFETCH(bool, needsPermissionBits);
        QDir().mkpath(dir_.filePath(QStringLiteral("folder.txt")));
        WriteFile(dir_.filePath(QStringLiteral("secret.txt")), "Hi");
        SetMode(dir_.filePath(QStringLiteral("secret.txt")), 0);
        ::mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("pipe.txt"))).constData(), 0644);
        if (!QFileInfo::exists(name)) QSKIP("this system has no such file");

        QString error;
        const auto read = [&] { error = ErrorOf([&] { app::ReadTextFile(name, kLarge); }); };
        if (!needsPermissionBits) read();
        else if (!WithPermissionBits(dir_.path(), read)) QSKIP("permission bits do not stop this user from reading");
        QCOMPARE(error, QStringLiteral("Cannot open file %1").arg(name));
    }

    // The capacity counts the text as the text area would hold it: line
    // breaks made CR LF, nothing after a byte 0.
    void capacity_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("fits");
        QTest::newRow("exactly full") << QByteArray("abcd") << 4 << true;
        QTest::newRow("one over") << QByteArray("abcde") << 4 << false;
        QTest::newRow("lone LF grows the text") << QByteArray("ab\nc") << 4 << false;
        QTest::newRow("after a byte 0 nothing counts") << Bytes("ab\0"s + std::string(100, 'x')) << 4 << true;
        QTest::newRow("far over") << QByteArray(3 * 1024 * 1024, 'x') << 1000 << false;
        // Read in pieces of a megabyte, the text outgrows the file's size.
        QTest::newRow("line breaks grow it past the file, within") << QByteArray(3 * 1024 * 1024 / 2, '\n')
                                                                   << 3 * 1024 * 1024 << true;
        QTest::newRow("line breaks grow it past the capacity") << QByteArray(3 * 1024 * 1024 / 2, '\n')
                                                               << 3 * 1024 * 1024 - 1 << false;
    }
    void capacity() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, capacity);
        QFETCH(bool, fits);
        const QString path = dir_.filePath(QStringLiteral("capacity.txt"));
        WriteFile(path, bytes);
        std::optional<std::string> text;
        const QString error = ErrorOf([&] { text = app::ReadTextFile(path, static_cast<std::size_t>(capacity)); });
        QCOMPARE(error, fits ? QString() : QStringLiteral("Text exceeds memo capacity"));
        if (fits) QVERIFY(text == engine::TextOfFileBytes({bytes.constData(), static_cast<std::size_t>(bytes.size())}));
    }

    // The file receives the text byte for byte, nothing added, replacing
    // what it held before in full.
    void writeFile_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("Hi is two bytes") << QByteArray("Hi");
        QTest::newRow("final line break kept") << Bytes("\xC4\xE0\r\nHi\r\n");
        QTest::newRow("empty text, empty file") << QByteArray();
        QTest::newRow("every byte value") << Bytes(EveryByteValue());
    }
    void writeFile() {
        QFETCH(QByteArray, text);
        QTemporaryDir folder;
        for (const bool existed : {false, true}) {
            const QString path = folder.filePath(QStringLiteral("out.txt"));
            if (existed) WriteFile(path, QByteArray(300, 'z'));
            app::SaveFileSafely(path, {text.constData(), static_cast<std::size_t>(text.size())});
            QCOMPARE(FileBytes(path), text);
            const std::optional<std::string> back = app::ReadTextFile(path, kLarge);
            QVERIFY(back);
            QCOMPARE(Bytes(*back), text);
            QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("out.txt")});
        }
    }

    // A file that cannot be created: the error names it, and whatever was
    // there keeps every byte.
    void cannotCreate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("needsPermissionBits");
        QTest::newRow("read-only file") << QStringLiteral("old.txt") << true;
        QTest::newRow("read-only folder") << QStringLiteral("locked/old.txt") << true;
        QTest::newRow("read-only folder, new file") << QStringLiteral("locked/new.txt") << true;
        QTest::newRow("folder that does not exist") << QStringLiteral("missing/new.txt") << false;
        QTest::newRow("a folder of that name") << QStringLiteral("folder.txt") << false;
    }
    void cannotCreate() {
        QFETCH(QString, name);
        QFETCH(bool, needsPermissionBits);
        QTemporaryDir folder;
        const QByteArray old = "old bytes\r\n";
        WriteFile(folder.filePath(QStringLiteral("old.txt")), old);
        QDir(folder.path()).mkpath(QStringLiteral("locked"));
        QDir(folder.path()).mkpath(QStringLiteral("folder.txt"));
        WriteFile(folder.filePath(QStringLiteral("locked/old.txt")), old);
        SetMode(folder.filePath(QStringLiteral("old.txt")), 0444);
        SetMode(folder.filePath(QStringLiteral("locked")), 0555);
        const QString path = folder.filePath(name);
        const QString where = QFileInfo(path).path();
        const QStringList before = Entries(where);

        QString error;
        const auto write = [&] { error = ErrorOf([&] { app::SaveFileSafely(path, "new text"); }); };
        const bool written = !needsPermissionBits || WithPermissionBits(folder.path(), write);
        if (!needsPermissionBits) write();
        SetMode(folder.filePath(QStringLiteral("locked")), 0755);
        if (!written) QSKIP("permission bits do not stop this user from writing");
        QCOMPARE(error, QStringLiteral("Cannot create file %1").arg(path));
        if (QFileInfo(path).isFile()) QCOMPARE(FileBytes(path), old);
        QCOMPARE(Entries(where), before);
    }

    // The disk fills up while the text is written (the process's file size
    // limit stands in for it): the error box's text, and the earlier file
    // keeps every byte. The short text fails only when the written bytes are
    // flushed at the end, the long one at the write itself.
    void writeFailsMidway_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("fails when flushed") << 10000;
        QTest::newRow("fails while writing") << 1024 * 1024;
    }
    void writeFailsMidway() {
        QFETCH(int, size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("old.txt"));
        QByteArray old;
        for (int i = 0; i < 20000; ++i) old.append(static_cast<char>('a' + i % 26));
        WriteFile(path, old);
        const std::string text(static_cast<std::size_t>(size), 'n');
        QString error;
        {
            const testsupport::FileSizeLimit limit(4096);
            error = ErrorOf([&] { app::SaveFileSafely(path, text); });
        }
        QCOMPARE(error, QStringLiteral("Stream write error"));
        QCOMPARE(FileBytes(path), old);
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("old.txt")});
    }

    // Files in the other code tables: the table's bytes, or UTF-8 for the
    // Unicode items, a mark at its start skipped; a single-byte reading of
    // UTF-8 letters says so.
    void readInATable_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("looksLikeUtf8");
        QTest::newRow("КОИ-8Р") << 3 << QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4\n") << u"Привет\r\n"_s << false;
        QTest::newRow("CP866 box drawing") << 5 << QByteArray("\xC9\xCD\xBB") << u"╔═╗"_s << false;
        QTest::newRow("UTF-8 with its mark") << 9 << QByteArray("\xEF\xBB\xBF\xD0\x96\r") << u"Ж\r\n"_s << false;
        QTest::newRow("UTF-8 for Unicode") << 7 << QByteArray("\xCE\xA9") << u"Ω"_s << false;
        QTest::newRow("UTF-8 read as Windows-1251")
            << 0 << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82") << u"РџСЂРёРІРµС‚"_s << true;
        QTest::newRow("ASCII does not look like UTF-8") << 3 << QByteArray("Hi") << u"Hi"_s << false;
        // Pieces of 1 MB: a UTF-8 letter across the first boundary is one.
        const QByteArray head(1024 * 1024 - 1, 'a');
        QTest::newRow("UTF-8 letter across read pieces")
            << 9 << head + "\xD0\x96" << QString(head.size(), u'a') + u"Ж"_s << false;
    }
    void readInATable() {
        QFETCH(int, item);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, looksLikeUtf8);
        const QString path = dir_.filePath(QStringLiteral("table.txt"));
        WriteFile(path, bytes);
        const std::optional<app::TableText> read = app::ReadTextFile(path, kLarge, app::CodeTableItemAt(item));
        QVERIFY(read);
        QCOMPARE(QString::fromStdU16String(read->text), text);
        QCOMPARE(read->looksLikeUtf8, looksLikeUtf8);
    }

    // Bytes that are not UTF-8, where UTF-8 is read: the error names the
    // file and the first byte of the broken character, and nothing is read.
    void notUtf8() {
        const QString path = dir_.filePath(QStringLiteral("not-utf8.txt"));
        WriteFile(path, QByteArray("\xD0\x96\xD0\x96 \xCF\xF0\xE8"));
        std::optional<app::TableText> read;
        QCOMPARE(ErrorOf([&] { read = app::ReadTextFile(path, kLarge, app::CodeTableItemAt(9)); }),
                 QStringLiteral("Файл %1 не в кодировке UTF-8: неверный байт со смещением 5").arg(path));
        QVERIFY(!read);
        WriteFile(path, QByteArray("ok\xE2\x84"));
        QCOMPARE(ErrorOf([&] { read = app::ReadTextFile(path, kLarge, app::CodeTableItemAt(8)); }),
                 QStringLiteral("Файл %1 не в кодировке UTF-8: неверный байт со смещением 2").arg(path));
    }

    // A text written in a table is its bytes; a character the table lacks
    // stops the save before the file is touched, naming it and its line.
    void writeInATable() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("out.txt"));
        app::WriteTextFile(path, u"Привет\r\n", app::CodeTableItemAt(3));
        QCOMPARE(FileBytes(path), QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4\r\n"));
        app::WriteTextFile(path, u"Ж", app::CodeTableItemAt(9));
        QCOMPARE(FileBytes(path), QByteArray("\xD0\x96"));
        const QString error =
            ErrorOf([&] { app::WriteTextFile(path, u"Привет\r\nмир Ω", app::CodeTableItemAt(3)); });
        QCOMPARE(error, u"Символа «Ω» (U+03A9) нет в таблице КОИ-8Р: строка 2, позиция 5"_s);
        QCOMPARE(FileBytes(path), QByteArray("\xD0\x96"));
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("out.txt")});
    }

    void nameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("text files") << QStringLiteral("*.txt|*.txt") << QStringList{QStringLiteral("*.txt (*.txt)")};
        QTest::newRow("two filters, two patterns")
            << QStringLiteral("Тексты|*.txt;*.log|Все|*")
            << QStringList{QStringLiteral("Тексты (*.txt *.log)"), QStringLiteral("Все (*)")};
    }
    void nameFilters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        QCOMPARE(app::NameFilters(filter), shown);
    }

    // Each dialog starts from the name last confirmed in it; a cancel keeps
    // that name, and the two dialogs remember apart.
    void dialogsRememberTheirNames() {
        QWidget window;
        app::FileDialog open(&window, "OpenDialog1", app::FileDialog::Kind::Open, QStringLiteral("*.txt|*.txt"));
        app::FileDialog save(&window, "SaveDialog1", app::FileDialog::Kind::Save, QStringLiteral("*.txt|*.txt"));
        AnsweredDialogs dialogs;
        const QString first = dir_.filePath(QStringLiteral("first.txt"));
        const QString second = dir_.filePath(QStringLiteral("no such folder/second"));
        dialogs.answers = {first, std::nullopt, second};
        QVERIFY(open.Execute());
        QVERIFY(!open.Execute());
        QCOMPARE(open.FileName(), first);
        QVERIFY(save.Execute());
        QCOMPARE(save.FileName(), second);
        QVERIFY2(!save.Execute(), "no answer left: cancelled");
        QCOMPARE(save.FileName(), second);

        QCOMPARE(dialogs.requests.size(), 4);
        const QStringList starts = {dialogs.requests[0].startName, dialogs.requests[1].startName,
                                    dialogs.requests[2].startName, dialogs.requests[3].startName};
        QCOMPARE(starts, (QStringList{QString(), first, QString(), second}));
        QCOMPARE(dialogs.requests[0].dialog, QStringLiteral("OpenDialog1"));
        QCOMPARE(dialogs.requests[2].kind, app::FileDialog::Kind::Save);
        QCOMPARE(dialogs.requests[2].nameFilters, QStringList{QStringLiteral("*.txt (*.txt)")});
        QCOMPARE(window.findChild<app::FileDialog*>(QStringLiteral("SaveDialog1")), &save);
    }

    // The real dialogs, answered by typing a name and Enter, or Escape.
    void realDialogs() {
        QWidget window;
        app::FileDialog open(&window, "OpenDialog1", app::FileDialog::Kind::Open, QStringLiteral("*.txt|*.txt"));
        app::FileDialog save(&window, "SaveDialog1", app::FileDialog::Kind::Save, QStringLiteral("*.txt|*.txt"));
        const QString current = QDir::currentPath();
        QTemporaryDir elsewhere;
        const QString existing = elsewhere.filePath(QStringLiteral("old.txt"));
        WriteFile(existing, "old");

        // The first opening starts where a dialog with no name of its own
        // does, never merely in the current directory; a name that does not
        // exist, in another folder, is accepted.
        const QString missing = elsewhere.filePath(QStringLiteral("missing.txt"));
        const QString start = QDir(app::StartFolder()).canonicalPath();
        QVERIFY(start != QDir(current).canonicalPath());
        Shown seen = RunRealDialog(open, missing);
        QVERIFY(seen.result);
        QCOMPARE(seen.title, QStringLiteral("Открыть"));
        QCOMPARE(seen.filter, QStringLiteral("*.txt (*.txt)"));
        QCOMPARE(seen.folder, start);
        QCOMPARE(seen.name, QString());
        QCOMPARE(open.FileName(), missing);
        QCOMPARE(QDir::currentPath(), current);

        // The next opening starts from that name; Escape cancels.
        seen = RunRealDialog(open, std::nullopt);
        QVERIFY(!seen.result);
        QCOMPARE(seen.folder, QDir(elsewhere.path()).canonicalPath());
        QCOMPARE(seen.name, QStringLiteral("missing.txt"));
        QCOMPARE(open.FileName(), missing);

        // Saving over an existing file asks nothing; a name without an
        // extension stays without one.
        seen = RunRealDialog(save, existing);
        QVERIFY(seen.result);
        QCOMPARE(seen.title, QStringLiteral("Сохранить как"));
        QCOMPARE(seen.filter, QStringLiteral("*.txt (*.txt)"));
        QCOMPARE(seen.boxes, 0);
        QCOMPARE(save.FileName(), existing);
        const QString plain = elsewhere.filePath(QStringLiteral("plain"));
        seen = RunRealDialog(save, plain);
        QVERIFY(seen.result);
        QCOMPARE(seen.name, QStringLiteral("old.txt"));
        QCOMPARE(save.FileName(), plain);
        QCOMPARE(QDir::currentPath(), current);
        QCOMPARE(FileBytes(existing), QByteArray("old"));
    }

private:
    struct Shown {
        bool result = false;
        QString title;
        QString filter; // the filter the dialog shows
        QString folder; // the folder it starts in
        QString name;   // the name in its name field
        int boxes = 0;  // question boxes that came up after the answer
    };

    // Runs the real dialog, sees what it starts with, then types `answer`
    // and Enter into its name field, or presses Escape for no answer. Any
    // box that comes up over it is counted and closed, so nothing blocks.
    static Shown RunRealDialog(app::FileDialog& dialog, const std::optional<QString>& answer) {
        Shown seen;
        bool answered = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++seen.boxes;
                box->reject();
                return;
            }
            auto* shown = qobject_cast<QFileDialog*>(modal);
            if (!shown || answered || shown->objectName() != dialog.objectName()) return;
            answered = true;
            seen.title = shown->windowTitle();
            if (auto* types = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                seen.filter = types->currentText();
            seen.folder = QDir(shown->directory()).canonicalPath();
            auto* field = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!field) {
                shown->reject();
                return;
            }
            seen.name = field->text();
            if (!answer) {
                QTest::keyClick(field, Qt::Key_Escape);
                return;
            }
            // Typed as a person types: events run between the keys, so the
            // dialog follows the name as it grows.
            field->selectAll();
            QTest::keyClicks(field, *answer, Qt::NoModifier, 1);
            if (QWidget* completions = QApplication::activePopupWidget())
                QTest::keyClick(completions, Qt::Key_Escape);
            QTest::keyClick(field, Qt::Key_Return);
        });
        // Should the dialog ignore the keys, it is closed after a while.
        QTimer::singleShot(10000, &poll, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        poll.start();
        seen.result = dialog.Execute();
        return seen;
    }

    QTemporaryDir dir_;
};

QTEST_MAIN(TextFilesTest)
#include "textfiles_test.moc"
