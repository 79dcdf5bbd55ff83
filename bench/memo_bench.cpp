// SPDX-License-Identifier: GPL-3.0-or-later
// How the text areas keep up with long texts, measured on the real windows
// and widgets (offscreen unless a display is chosen), each step followed by
// the repaint it causes:
//   - the text coding window: a 1 MB text pasted into the source line, coded
//     into a 4 MB code line, read back, and a keystroke in either line after;
//   - a text area of the text work window's kind (several lines, word wrap):
//     an 8 MB text of short lines and its 32 MB code text set into it, and a
//     keystroke in each; the 8 MB text again with a character КОИ-8Р lacks
//     in every line, marked as missing, beside the same text unmarked: set,
//     a keystroke, a page down;
//   - the comparison of the code tables for a source line of 1,000
//     characters: made, filled and shown.
// Peak memory of the whole run is printed at the end.
//
//   build/bench/memo_bench

#include "app/widgets/look.h"
#include "app/textarea/memo.h"
#include "app/widgets/radiogroup.h"
#include "ui/Unit7.h"
#include "ui/Unit21.h"
#include "app/files/codetables.h"
#include "engine/codetable.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <random>

namespace {

// A Russian text of lines of about 70 characters.
QString SampleText(qsizetype characters) {
    const QString words[] = {QStringLiteral("кодирование"), QStringLiteral("информации"), QStringLiteral("текст"),
                             QStringLiteral("символ"),      QStringLiteral("код"),        QStringLiteral("строка"),
                             QStringLiteral("Windows-1251"), QStringLiteral("и"),          QStringLiteral("1024")};
    std::mt19937 random(3);
    QString text;
    text.reserve(characters + 100);
    qsizetype line = 0;
    while (text.size() < characters) {
        const QString& word = words[random() % std::size(words)];
        text += word;
        line += word.size();
        if (line > 64) {
            text += QLatin1Char('\n');
            line = 0;
        } else {
            text += QLatin1Char(' ');
        }
    }
    text.truncate(characters);
    return text;
}

void Settle() { QApplication::processEvents(); }

void Key(QWidget* field, const QString& text, Qt::Key key = Qt::Key_unknown) {
    QTest::sendKeyEvent(QTest::Click, field, key, text, Qt::NoModifier);
    Settle();
}

std::unique_ptr<TForm7> g_form;

TForm7* Form() {
    if (!g_form) {
        g_form = std::make_unique<TForm7>();
        g_form->show();
        Settle();
    }
    return g_form.get();
}

void BM_Form7_PasteMegabyte(benchmark::State& state) {
    TForm7* f = Form();
    QGuiApplication::clipboard()->setText(SampleText(1 << 20));
    for (auto _ : state) {
        state.PauseTiming();
        f->Memo1->Clear();
        f->Memo1->setFocus();
        Settle();
        state.ResumeTiming();
        QTest::sendKeyEvent(QTest::Click, f->Memo1, Qt::Key_Insert, QString(), Qt::ShiftModifier);
        Settle();
    }
    state.counters["characters"] = static_cast<double>(f->Memo1->Length());
}

void BM_Form7_CodeTheLine(benchmark::State& state) {
    TForm7* f = Form();
    for (auto _ : state) {
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        Settle();
    }
    state.counters["code characters"] = static_cast<double>(f->Memo2->Length());
    state.counters["display blocks"] = f->Memo2->document()->blockCount();
}

void BM_Form7_KeystrokeInSourceLine(benchmark::State& state) {
    TForm7* f = Form();
    f->Memo1->setFocus();
    f->Memo1->SetCaretOffset(f->Memo1->Length() / 2);
    for (auto _ : state) {
        Key(f->Memo1, QStringLiteral("ж"));
        Key(f->Memo1, QString(QChar(8)), Qt::Key_Backspace);
    }
    state.counters["keys per iteration"] = 2;
}

void BM_Form7_KeystrokeInCodeLine(benchmark::State& state) {
    TForm7* f = Form();
    if (f->RadioGroup1->ItemIndex() != 1) f->RadioGroup1->SetItemIndex(1);
    f->Memo2->setFocus();
    f->Memo2->SetCaretOffset(f->Memo2->Length() / 2);
    for (auto _ : state) {
        Key(f->Memo2, QStringLiteral("7"));
        Key(f->Memo2, QString(QChar(8)), Qt::Key_Backspace);
    }
    state.counters["keys per iteration"] = 2;
}

void BM_Form7_ReadTheCodeBack(benchmark::State& state) {
    TForm7* f = Form();
    if (f->RadioGroup1->ItemIndex() != 1) f->RadioGroup1->SetItemIndex(1);
    for (auto _ : state) {
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        Settle();
    }
    state.counters["characters"] = static_cast<double>(f->Memo1->Length());
}

// The text work window's text areas, 353 x 161, several lines, word wrap.
struct TextArea {
    TextArea() : memo(&window, "Memo1", {0, 0, 353, 161}, {.verticalScrollBar = true}) {
        window.resize(353, 161);
        memo.setFont(app::Font(11));
        window.show();
        Settle();
    }
    QWidget window;
    app::Memo memo;
};

void SetAndType(benchmark::State& state, const std::u16string& chars, const char* what) {
    TextArea area;
    for (auto _ : state) {
        area.memo.SetText(chars);
        Settle();
    }
    state.counters[what] = static_cast<double>(chars.size());
    state.counters["display blocks"] = area.memo.document()->blockCount();
}

void Keystrokes(benchmark::State& state, const std::u16string& chars) {
    TextArea area;
    area.memo.SetText(chars);
    area.memo.setFocus();
    area.memo.SetCaretOffset(chars.size() / 2);
    Settle();
    for (auto _ : state) {
        Key(&area.memo, QStringLiteral("ж"));
        Key(&area.memo, QString(QChar(8)), Qt::Key_Backspace);
    }
    state.counters["keys per iteration"] = 2;
}

const std::u16string& EightMegabytes() {
    static const std::u16string text = [] {
        std::u16string chars;
        const QString sample = SampleText(1 << 20);
        for (const QChar ch : sample) {
            if (ch == QLatin1Char('\n')) chars += u"\r\n";
            else chars += ch.unicode();
        }
        std::u16string eight;
        while (eight.size() < (std::size_t{8} << 20)) eight += chars;
        eight.resize(std::size_t{8} << 20);
        return eight;
    }();
    return text;
}

const std::u16string& ItsCode() {
    static const std::u16string code = engine::TextToCodeChars(EightMegabytes(), engine::kFirstTable);
    return code;
}

// The 8 MB text with "€" in place of a letter in every line: a character
// КОИ-8Р lacks, marked wherever a line shows.
const std::u16string& EightMegabytesWithEuros() {
    static const std::u16string text = [] {
        std::u16string chars = EightMegabytes();
        for (std::size_t at = 40; at < chars.size(); at += 70) {
            if (chars[at] != u'\r' && chars[at] != u'\n') chars[at] = u'€';
        }
        return chars;
    }();
    return text;
}

// The item whose table lacks "€", and its marks on the text area or none.
void Mark(app::Memo& memo, bool marked) {
    const app::TextRules rules = app::TextRulesOf(app::CodeTableItemAt(3)); // КОИ-8Р (дес.)
    memo.SetMarked(marked ? rules.lacked : nullptr, rules.lackedName);
}

void SetMarkedOrNot(benchmark::State& state, bool marked) {
    TextArea area;
    Mark(area.memo, marked);
    for (auto _ : state) {
        area.memo.SetText(EightMegabytesWithEuros());
        area.memo.viewport()->repaint();
        Settle();
    }
    state.counters["characters"] = static_cast<double>(EightMegabytesWithEuros().size());
}

void KeystrokesMarkedOrNot(benchmark::State& state, bool marked) {
    TextArea area;
    Mark(area.memo, marked);
    area.memo.SetText(EightMegabytesWithEuros());
    area.memo.setFocus();
    area.memo.SetCaretOffset(EightMegabytesWithEuros().size() / 2);
    Settle();
    for (auto _ : state) {
        Key(&area.memo, QStringLiteral("ж"));
        area.memo.viewport()->repaint();
        Key(&area.memo, QString(QChar(8)), Qt::Key_Backspace);
        area.memo.viewport()->repaint();
    }
    state.counters["keys per iteration"] = 2;
}

void PageDownMarkedOrNot(benchmark::State& state, bool marked) {
    TextArea area;
    Mark(area.memo, marked);
    area.memo.SetText(EightMegabytesWithEuros());
    area.memo.setFocus();
    area.memo.SetCaretOffset(EightMegabytesWithEuros().size() / 2);
    Settle();
    for (auto _ : state) {
        QTest::keyClick(&area.memo, Qt::Key_PageDown);
        area.memo.viewport()->repaint();
    }
}

void BM_TextArea_Set8MBTextUnmarked(benchmark::State& state) { SetMarkedOrNot(state, false); }
void BM_TextArea_Set8MBTextMarked(benchmark::State& state) { SetMarkedOrNot(state, true); }
void BM_TextArea_KeystrokeIn8MBTextUnmarked(benchmark::State& state) { KeystrokesMarkedOrNot(state, false); }
void BM_TextArea_KeystrokeIn8MBTextMarked(benchmark::State& state) { KeystrokesMarkedOrNot(state, true); }
void BM_TextArea_PageDownIn8MBTextUnmarked(benchmark::State& state) { PageDownMarkedOrNot(state, false); }
void BM_TextArea_PageDownIn8MBTextMarked(benchmark::State& state) { PageDownMarkedOrNot(state, true); }

// "Сравнить таблицы" for a line of 1,000 characters, Cyrillic and Latin,
// a few the single-byte tables lack: the window made, filled and shown,
// its first paint done. A frame is 16 ms.
void BM_Form21_Compare1000Characters(benchmark::State& state) {
    std::u16string line;
    const std::u16string_view sample = u"Привет, мир! Hello — 2026 № 5 € 😀 ";
    while (line.size() < 1000) line += sample;
    line.resize(1000);
    for (auto _ : state) {
        auto compare = std::make_unique<TForm21>();
        compare->Compare(line, engine::Notation::Hexadecimal);
        compare->show();
        compare->repaint();
        Settle();
        state.PauseTiming();
        compare.reset();
        Settle();
        state.ResumeTiming();
    }
    state.counters["characters"] = static_cast<double>(line.size());
}

void BM_TextArea_Set8MBText(benchmark::State& state) { SetAndType(state, EightMegabytes(), "characters"); }
void BM_TextArea_Set32MBCode(benchmark::State& state) { SetAndType(state, ItsCode(), "characters"); }
void BM_TextArea_KeystrokeIn8MBText(benchmark::State& state) { Keystrokes(state, EightMegabytes()); }
void BM_TextArea_KeystrokeIn32MBCode(benchmark::State& state) { Keystrokes(state, ItsCode()); }

} // namespace

BENCHMARK(BM_Form7_PasteMegabyte)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form7_CodeTheLine)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form7_KeystrokeInSourceLine)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form7_KeystrokeInCodeLine)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form7_ReadTheCodeBack)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_Set8MBText)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_Set32MBCode)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_KeystrokeIn8MBText)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_KeystrokeIn32MBCode)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_Set8MBTextUnmarked)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_Set8MBTextMarked)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_KeystrokeIn8MBTextUnmarked)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_KeystrokeIn8MBTextMarked)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_PageDownIn8MBTextUnmarked)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextArea_PageDownIn8MBTextMarked)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form21_Compare1000Characters)->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZELA"));
    app::ApplyLook(application);
    // The arrow pictures are read from img in the build folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_form.reset();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the run: %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
