// SPDX-License-Identifier: GPL-3.0-or-later
// The text work window with large files, offscreen: a 1 MB and an 8 MB text
// file opened into it, coded, the code read back, both texts saved, and a
// keystroke in each text afterwards, every step timed until the window has
// painted it. Beside it, in the same run, a stand-in of plain QPlainTextEdit
// widgets given the same texts (the code split into lines of 4,096
// characters), and the program with the window empty.
//
// Each case runs in a process of its own, so that its peak memory is its
// own: the figure is the peak above the empty program's, per character the
// two texts hold at the end.
//
// Where there is a display (tools/bench.sh starts one), the 8 MB file once
// more on the desktop's platform, X11, each run with a session bus of its
// own and the accessibility bus on it: with the accessibility bridge off,
// and on as a screen reader turns it on, three runs of each in turn, for
// the program and for the stand-in.
//
//   build/bench/form8_bench

#include "app/files/filedialogs.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/textarea/memo.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "app/text.h"
#include "app/files/textfiles.h"
#include "engine/codetable.h"
#include "engine/cp1251.h"
#include "ui/Unit1.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kKeystrokes = 15;

// A Russian text of lines of about 70 characters, CR LF after each.
std::string SampleText(std::size_t bytes) {
    const QString words[] = {QStringLiteral("кодирование"), QStringLiteral("информации"), QStringLiteral("текст"),
                             QStringLiteral("символ"),      QStringLiteral("код"),        QStringLiteral("строка"),
                             QStringLiteral("Windows-1251"), QStringLiteral("и"),          QStringLiteral("1024")};
    std::vector<std::string> coded;
    for (const QString& word : words) coded.push_back(app::ToBytes(word));
    std::mt19937 random(3);
    std::string text;
    text.reserve(bytes + 100);
    std::size_t line = 0;
    while (text.size() < bytes) {
        const std::string& word = coded[random() % coded.size()];
        text += word;
        line += word.size();
        if (line > 64) {
            text += "\r\n";
            line = 0;
        } else {
            text += ' ';
        }
    }
    text.resize(bytes);
    return text;
}

double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Runs `step` and waits until the window has painted what it changed.
template <class Step>
double Timed(QWidget* window, Step&& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    window->repaint();
    QApplication::processEvents();
    return Milliseconds(timer);
}

// Keystrokes in the middle of a text: the median and the slowest.
struct Keys {
    double median;
    double slowest;
};
template <class Place>
Keys Keystrokes(QWidget* window, QWidget* field, const QString& typed, Place&& placeCaret) {
    field->setFocus();
    placeCaret();
    QApplication::processEvents();
    std::vector<double> times;
    for (int i = 0; i < kKeystrokes; ++i) {
        times.push_back(Timed(window, [&] {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, typed, Qt::NoModifier);
        }));
    }
    for (int i = 0; i < kKeystrokes; ++i)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Backspace, QString(QChar(8)), Qt::NoModifier);
    QApplication::processEvents();
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// The name of a step padded to its column; the names hold Cyrillic letters.
QByteArray Padded(const char* what) { return QString::fromUtf8(what).leftJustified(40).toUtf8(); }

void Row(const char* what, double ms) { std::printf("    %s %9.1f ms\n", Padded(what).constData(), ms); }
void KeyRow(const char* what, Keys keys) {
    std::printf("    %s %9.1f ms  (slowest of %d: %.1f ms)\n", Padded(what).constData(), keys.median, kKeystrokes,
                keys.slowest);
}

// The file dialogs answered with the names queued.
class Answers : public app::FileDialogSink {
public:
    Answers() { app::SetFileDialogSink(this); }
    ~Answers() override { app::SetFileDialogSink(nullptr); }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;
    std::optional<QString> Answer(const app::FileDialogRequest&) override {
        if (names.isEmpty()) return std::nullopt;
        return names.takeFirst();
    }
    QStringList names;
};

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// The program as it starts, with the text coding window and the text work
// window shown over it.
TForm8* ShowProgram() {
    ui::CreateStartWindows();
    ui::Windows().Start->show();
    app::CreateInto(ui::Windows().Form7)->show();
    TForm8* f = app::CreateInto(ui::Windows().Form8);
    f->show();
    QApplication::processEvents();
    return f;
}

int EmptyProgram() {
    ShowProgram();
    return 0;
}

int TextWorkWindow(const QString& file, const QString& folder) {
    TForm8* f = ShowProgram();
    Answers answers;
    answers.names = {file, folder + QStringLiteral("/text.txt"), folder + QStringLiteral("/code.txt")};
    const double open = Timed(f, [&] { Click(f->BitBtn1); });
    const double code = Timed(f, [&] { Click(f->BitBtn7); });
    Row("open the file", open);
    Row("Выполнить: text to code", code);
    Row("open, code and show", open + code);
    Row("choose Код в текст (the text emptied)", Timed(f, [&] { Click(f->RadioGroup1->Button(1)); }));
    Row("Выполнить: code to text", Timed(f, [&] { Click(f->BitBtn7); }));
    Row("save the text", Timed(f, [&] { Click(f->BitBtn2); }));
    Row("save the code", Timed(f, [&] { Click(f->BitBtn5); }));
    KeyRow("keystroke in the text", Keystrokes(f, f->Memo1, QStringLiteral("ж"), [&] {
               f->Memo1->SetCaretOffset(f->Memo1->Length() / 2);
           }));
    KeyRow("keystroke in the code", Keystrokes(f, f->Memo2, QStringLiteral("7"), [&] {
               f->Memo2->SetCaretOffset(f->Memo2->Length() / 2);
           }));
    const bool same = app::ReadTextFile(folder + QStringLiteral("/text.txt"), app::kMemoCapacity) ==
                      app::ReadTextFile(file, app::kMemoCapacity);
    std::printf("    texts held: %zu + %zu characters; the saved text %s the file opened\n", f->Memo1->Length(),
                f->Memo2->Length(), same ? "is" : "IS NOT");
    return 0;
}

// The error boxes a case would have shown, kept.
class Boxes : public app::MessageSink {
public:
    Boxes() { app::SetMessageSink(this); }
    ~Boxes() override { app::SetMessageSink(nullptr); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;
    void Message(const QString& text) override { last = text; }
    void Error(const QString& boxText) override { last = boxText; }
    QString last;
};

// A file whose text is over the capacity opened into the text area: it is
// refused, and the figure is what the refusal cost in memory.
int RefusedFile(const QString& file) {
    TForm8* f = ShowProgram();
    Answers answers;
    answers.names = {file};
    Boxes boxes;
    Click(f->BitBtn1);
    std::printf("    refused with \"%s\", %zu characters held\n", boxes.last.toUtf8().constData(), f->Memo1->Length());
    return 0;
}

// The first key typed into the text just opened, the caret at the start, in
// the middle or at the end, beside a key in the text area while empty.
int FirstKey(const QString& file, const QString& place) {
    TForm8* f = ShowProgram();
    app::Memo* memo = f->Memo1;
    memo->setFocus();
    QApplication::processEvents();
    const auto key = [&] {
        return Timed(f, [&] { QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier); });
    };
    std::vector<double> empty;
    key(); // the first key ever typed lays out the text area's font
    for (int i = 0; i < 5; ++i) empty.push_back(key());
    memo->Clear();
    std::sort(empty.begin(), empty.end());
    Answers answers;
    answers.names = {file};
    Click(f->BitBtn1);
    if (place == QLatin1String("start")) memo->SetCaretOffset(0);
    if (place == QLatin1String("middle")) memo->SetCaretOffset(memo->Length() / 2);
    if (place == QLatin1String("end")) memo->SetCaretOffset(memo->Length());
    QApplication::processEvents();
    const double first = key();
    const double second = key();
    Row("key in the empty text area", empty[empty.size() / 2]);
    Row("first key after the open", first);
    Row("second key after the open", second);
    Row("first key, above the empty area's", first - empty[empty.size() / 2]);
    return 0;
}

// The same texts in plain widgets, the code split into short lines.
int StandIn(const QString& file) {
    ShowProgram();
    QWidget window;
    window.resize(461, 492);
    QPlainTextEdit text(&window);
    QPlainTextEdit code(&window);
    text.setGeometry(96, 48, 353, 161);
    code.setGeometry(96, 320, 353, 161);
    window.show();
    QApplication::processEvents();
    const double open = Timed(&window, [&] {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        text.setPlainText(app::FromBytes({bytes.constData(), static_cast<std::size_t>(bytes.size())}));
    });
    const double coding = Timed(&window, [&] {
        const std::string coded = engine::TextToCode(app::ToChars(text.toPlainText()), engine::kFirstTable);
        QString lines;
        lines.reserve(static_cast<qsizetype>(coded.size() + coded.size() / 4096 + 1));
        for (std::size_t at = 0; at < coded.size(); at += 4096) {
            if (at > 0) lines += QLatin1Char('\n');
            lines += QLatin1String(coded.data() + at, static_cast<qsizetype>(std::min<std::size_t>(4096, coded.size() - at)));
        }
        code.setPlainText(lines);
    });
    Row("open the file", open);
    Row("code it and show the code", coding);
    Row("open, code and show", open + coding);
    KeyRow("keystroke in the text", Keystrokes(&window, &text, QStringLiteral("ж"), [&] {
               QTextCursor at(text.document());
               at.setPosition(text.document()->characterCount() / 2);
               text.setTextCursor(at);
           }));
    KeyRow("keystroke in the code", Keystrokes(&window, &code, QStringLiteral("7"), [&] {
               QTextCursor at(code.document());
               at.setPosition(code.document()->characterCount() / 2);
               code.setTextCursor(at);
           }));
    return 0;
}

// The variable that keeps a case on the platform its runner chose.
constexpr char kOnTheDesktop[] = "ZELA_BENCH_DESKTOP";

int RunCase(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet(kOnTheDesktop)) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZELA"));
    QApplication::setQuitOnLastWindowClosed(false);
    app::ApplyLook(application);
    const QStringList args = QCoreApplication::arguments();
    const QString kind = args.value(1);
    int status = 1;
    if (kind == QLatin1String("--empty")) status = EmptyProgram();
    if (kind == QLatin1String("--form8")) status = TextWorkWindow(args.value(2), args.value(3));
    if (kind == QLatin1String("--stand-in")) status = StandIn(args.value(2));
    if (kind == QLatin1String("--refuse")) status = RefusedFile(args.value(2));
    if (kind == QLatin1String("--first-key")) status = FirstKey(args.value(2), args.value(3));
    std::fflush(stdout);
    app::DestroyAllWindows();
    return status;
}

// Where a case runs: offscreen, or on the desktop (X11) with a session bus
// and the accessibility bus, the bridge off or on.
enum class Session { Offscreen, Desktop, DesktopWithBridge };

// What a case printed and the peak memory it took, in bytes.
struct Run {
    std::string printed;
    long peak = 0;
};

// Runs one case in a process of its own, printing what it prints.
Run RunChild(const char* self, std::vector<std::string> args, Session session = Session::Offscreen) {
    std::fflush(stdout);
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<std::string> command;
        if (session != Session::Offscreen) {
            setenv(kOnTheDesktop, "1", 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            if (session == Session::DesktopWithBridge) {
                setenv("QT_ACCESSIBILITY", "1", 1);
                setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
            } else {
                unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
            }
            command = {"dbus-run-session", "--", "/bin/sh", "-c",
                       "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                       "org.a11y.Bus.GetAddress >/dev/null && exec \"$0\" \"$@\"",
                       self};
        } else {
            command = {self};
        }
        command.insert(command.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : command) argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Run run;
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        run.printed.append(buffer, static_cast<std::size_t>(got));
        std::fwrite(buffer, 1, static_cast<std::size_t>(got), stdout);
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("    (the case failed: status %d)\n", status);
    run.peak = usage.ru_maxrss * 1024;
    return run;
}

// The figure of a row a case printed, in milliseconds; -1 without it.
double Printed(const Run& run, const char* what) {
    const std::string row = std::string("    ") + Padded(what).constData();
    const std::size_t at = run.printed.find(row);
    if (at == std::string::npos) return -1;
    return std::strtod(run.printed.c_str() + at + row.size(), nullptr);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// The first key after the 8 MB file is opened, the caret at its start,
// middle and end: offscreen, and on the desktop with the accessibility
// bridge on as a screen reader has it, the median of three runs each.
void FirstKeys(const char* self, const std::string& file) {
    const bool desktop = std::getenv("DISPLAY") && std::system("command -v dbus-run-session >/dev/null 2>&1") == 0;
    for (const Session session : {Session::Offscreen, Session::DesktopWithBridge}) {
        if (session != Session::Offscreen && !desktop) {
            std::printf("first key on the desktop: skipped (no display, or no dbus-run-session)\n");
            continue;
        }
        for (const char* place : {"start", "middle", "end"}) {
            std::printf("the text work window, 8 MB file just opened, first key at its %s, %s:\n", place,
                        session == Session::Offscreen ? "offscreen" : "desktop (X11), accessibility bridge on");
            std::vector<double> above;
            for (int run = 0; run < 3; ++run)
                above.push_back(Printed(RunChild(self, {"--first-key", file, place}, session),
                                        "first key, above the empty area's"));
            std::printf("    first key above a key in the empty text area, median of 3: %.1f ms (goal: 16 ms)\n",
                        Median(above));
        }
    }
}

// The 8 MB file on the desktop, the bridge off and on in turn.
void OnTheDesktop(const char* self, const std::string& file, const std::string& out) {
    if (!std::getenv("DISPLAY") || std::system("command -v dbus-run-session >/dev/null 2>&1") != 0) {
        std::printf("on the desktop: skipped (no display, or no dbus-run-session)\n");
        return;
    }
    constexpr int kRuns = 3;
    for (const bool standIn : {false, true}) {
        const char* what = standIn ? "stand-in of plain QPlainTextEdit widgets" : "the text work window";
        std::vector<double> off;
        std::vector<double> on;
        for (int run = 0; run < kRuns; ++run) {
            for (const Session session : {Session::Desktop, Session::DesktopWithBridge}) {
                const bool bridge = session == Session::DesktopWithBridge;
                std::printf("%s on the desktop (X11), 8 MB file, accessibility bridge %s, run %d of %d:\n", what,
                            bridge ? "on" : "off", run + 1, kRuns);
                const Run ran = standIn ? RunChild(self, {"--stand-in", file}, session)
                                        : RunChild(self, {"--form8", file, out}, session);
                (bridge ? on : off).push_back(Printed(ran, "open, code and show"));
            }
        }
        const double without = Median(off);
        const double with = Median(on);
        std::printf("%s, open, code and show on the desktop, median of %d: %.1f ms with the bridge on, %.1f ms "
                    "without, %.2fx\n",
                    what, kRuns, with, without, without > 0 ? with / without : 0.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) return RunCase(argc, argv);

    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    char self[PATH_MAX] = {};
    if (!realpath("/proc/self/exe", self)) return 1;
    std::printf("the program with the text work window empty:\n");
    const long empty = RunChild(self, {"--empty"}).peak;
    std::printf("    peak memory %ld MB\n", empty >> 20);

    for (const std::size_t size : {std::size_t{1} << 20, std::size_t{8} << 20}) {
        const std::string text = SampleText(size);
        const QString file = folder.filePath(QStringLiteral("in%1.txt").arg(size >> 20));
        {
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write(text.data(), static_cast<qint64>(text.size()));
        }
        const std::size_t held = text.size() + engine::CodeTextLength(engine::cp1251::Decode(text), engine::kFirstTable);
        const std::string path = file.toStdString();
        const std::string out = folder.filePath(QStringLiteral("out")).toStdString();
        QDir().mkpath(QString::fromStdString(out));
        for (const bool standIn : {false, true}) {
            std::printf("%s, %zu MB file (lines of about 70 characters, CR LF):\n",
                        standIn ? "stand-in of plain QPlainTextEdit widgets" : "the text work window", size >> 20);
            const long peak =
                (standIn ? RunChild(self, {"--stand-in", path}) : RunChild(self, {"--form8", path, out})).peak;
            std::printf("    peak memory %ld MB, %.1f bytes per character held above the empty program's\n",
                        peak >> 20, static_cast<double>(peak - empty) / static_cast<double>(held));
        }
        if (size == (std::size_t{8} << 20)) {
            FirstKeys(self, path);
            OnTheDesktop(self, path, out);
        }
    }

    // A file of 100 MB: over the capacity, refused; the most its text may
    // hold on the way is what the largest text accepted holds.
    {
        const QString file = folder.filePath(QStringLiteral("in100.txt"));
        {
            const std::string text = SampleText(std::size_t{8} << 20);
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            for (int i = 0; i < 12; ++i) out.write(text.data(), static_cast<qint64>(text.size()));
            out.write(text.data(), static_cast<qint64>(text.size() / 2));
        }
        std::printf("the text work window, a 100 MB file refused:\n");
        const long peak = RunChild(self, {"--refuse", file.toStdString()}).peak;
        std::printf("    peak memory %ld MB, %ld MB above the empty program's; the largest text accepted holds %zu MB\n",
                    peak >> 20, (peak - empty) >> 20, app::kMemoCapacity * sizeof(char16_t) >> 20);
        QFile::remove(file);
    }
    return 0;
}
