// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the tests of the window layer and of the windows: the
// application set up as at start-up, boxes and file dialogs recorded instead
// of shown, test files, and keys typed as the keyboard types them.

#include "app/files/filedialogs.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QStringList>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

namespace QTest {
// A failed comparison of the text areas' characters prints them.
template <>
inline char* toString(const std::u16string& chars) {
    return toString(QStringView(chars.data(), static_cast<qsizetype>(chars.size())));
}
} // namespace QTest

namespace testsupport {

// The application as main() prepares it.
inline void PrepareApplication() {
    QApplication::setApplicationName(QStringLiteral("ZELA"));
    QApplication::setQuitOnLastWindowClosed(false);
    app::ApplyLook(*qApp);
}

// While alive, every message box and error box is recorded, not shown.
class RecordedBoxes : public app::MessageSink {
public:
    RecordedBoxes() { app::SetMessageSink(this); }
    ~RecordedBoxes() override { app::SetMessageSink(nullptr); }
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    void Message(const QString& text) override { messages << text; }
    void Error(const QString& boxText) override { errors << boxText; }
    // Questions are recorded and answered from `answers`, first to last;
    // with none left, by the button Enter would press.
    bool Question(const QString& text, bool yesByDefault) override {
        questions << text;
        return answers.isEmpty() ? yesByDefault : answers.takeFirst();
    }

    QStringList messages;
    QStringList errors;
    QStringList questions;
    QList<bool> answers;
};

// While alive, every file dialog is answered from `answers`, first to last
// (a name, or std::nullopt for Cancel), and recorded in `requests` with the
// name it started from; a dialog with no answer left is cancelled.
class AnsweredDialogs : public app::FileDialogSink {
public:
    AnsweredDialogs() { app::SetFileDialogSink(this); }
    ~AnsweredDialogs() override { app::SetFileDialogSink(nullptr); }
    AnsweredDialogs(const AnsweredDialogs&) = delete;
    AnsweredDialogs& operator=(const AnsweredDialogs&) = delete;

    std::optional<QString> Answer(const app::FileDialogRequest& request) override {
        requests << request;
        if (answers.isEmpty()) return std::nullopt;
        return answers.takeFirst();
    }

    QList<std::optional<QString>> answers;
    QList<app::FileDialogRequest> requests;
};

// While alive, no file of this process grows past `bytes`, as if the disk
// were full: a write beyond fails with EFBIG instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &savedAction_);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        sigaction(SIGXFSZ, &savedAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};

// A file of exactly these bytes; fails the calling test when it cannot.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What a file holds, byte for byte, or a marker no test writes.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<no such file>";
    return file.readAll();
}

// A picture the generator wrote: a complete 24-bit Windows bitmap. Fails
// the calling test otherwise; check QTest::currentTestFailed() after it.
inline void VerifyWrittenBitmap(const QString& path) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() >= 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(bytes.size()));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
}

// Ctrl+letter as X11 delivers it: the key with its control character.
inline void TypeControl(QWidget* widget, char letter) {
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(QChar(letter - 'A' + 1)), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(QChar(letter - 'A' + 1)), Qt::ControlModifier);
}

inline void TypeBackspace(QWidget* widget) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Backspace, QString(QChar(8)), Qt::NoModifier);
}

// Any character, Cyrillic included, as a typed key with its text; a
// surrogate pair is one key.
inline void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const qsizetype units = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const int key = ch.unicode() < 128 ? QChar(ch).toUpper().unicode() : 0;
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(key), text.mid(i, units), Qt::NoModifier);
        i += units - 1;
    }
}

// Types `keys` as the keyboard would: "\b" is Backspace, any other control
// character its Ctrl+letter ("\x16" is Ctrl+V), "⇤" the Home key, and every
// other character itself.
inline void TypeKeys(QWidget* widget, const QString& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar key = keys[i];
        if (key == QChar(8)) TypeBackspace(widget);
        else if (key == QChar(0x21E4)) QTest::keyClick(widget, Qt::Key_Home);
        else if (key.unicode() >= 1 && key.unicode() <= 26) TypeControl(widget, static_cast<char>('A' + key.unicode() - 1));
        else if (key.isHighSurrogate() && i + 1 < keys.size()) TypeText(widget, keys.mid(i++, 2));
        else TypeText(widget, QString(key));
    }
}

// What a memo's view shows: the characters of the document whose place
// lies inside the viewport, read from where the widget draws them; nothing
// when the view, as painted, holds no more ink than a caret.
inline QString ShownInView(QPlainTextEdit& memo) {
    const QImage painted = memo.viewport()->grab().toImage();
    const int background = qGray(memo.palette().color(QPalette::Base).rgb());
    int ink = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) ink += std::abs(qGray(painted.pixel(x, y)) - background) > 96 ? 1 : 0;
    if (ink <= painted.height()) return {};
    const QRect view = memo.viewport()->rect();
    QString shown;
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
        QTextCursor at(b);
        for (int i = 0; i < b.length() - 1; ++i) {
            at.setPosition(b.position() + i);
            const QRect left = memo.cursorRect(at);
            at.setPosition(b.position() + i + 1);
            const QRect right = memo.cursorRect(at);
            const bool inside = left.top() >= view.top() && left.bottom() <= view.bottom() && left.left() >= view.left() &&
                                right.left() <= view.right() + 1 && right.left() > left.left();
            if (inside) shown += b.text().at(i);
        }
    }
    return shown;
}

} // namespace testsupport
