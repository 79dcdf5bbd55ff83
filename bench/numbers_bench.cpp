// SPDX-License-Identifier: GPL-3.0-or-later
// The number windows' workings for their largest inputs, computed, drawn and
// shown in the window, each step followed by the window's repaint, beside
// the repaint of an empty window of the same size:
//   - the groups window with a number of 32 binary digits each side of the
//     comma (64 digits), converted into bases 8 and 16;
//   - the column arithmetic window with a product of two 16-digit numbers
//     in base 16;
//   - the base-N window with its longest working (999999999 in base 2 and a
//     fraction whose period runs past its seven places).
//
//   build/bench/numbers_bench

#include "table.h"

#include "app/widgets/look.h"
#include "app/widgets/radiogroup.h"
#include "ui/Unit15.h"
#include "ui/Unit16.h"
#include "ui/Unit9.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace {

// The window drawn as a frame would draw it.
void Repaint(QWidget* window, QPixmap& frame) { window->render(&frame); }

// An empty window of the size, drawn the same way.
void EmptyWindow(benchmark::State& state, QSize size) {
    QWidget empty;
    empty.resize(size);
    app::SetBackground(&empty, app::clSilver);
    QPixmap frame(size);
    for (auto _ : state) Repaint(&empty, frame);
}

template <class Window>
void Working(benchmark::State& state, const std::function<void(Window&)>& fill) {
    Window window;
    fill(window);
    QPixmap frame(window.size());
    for (auto _ : state) {
        window.BitBtn1->click();
        Repaint(&window, frame);
    }
}

const bool kHeading = bench::Heading("Workings of the number windows (calls per second; a frame is 1/60 s)");

void Groups(TForm15& f) {
    f.RadioGroup1->SetItemIndex(0);
    f.Edit1->setText(QStringLiteral("10110111011110111110111111011011,11011101111011111011111101101111"));
}

const bool kGroups = bench::Add({
    .title = "Groups window: 32 + 32 binary digits into 8 and 16",
    .ours = [](benchmark::State& state) { Working<TForm15>(state, Groups); },
    .comparisonName = "empty window of its size",
    .comparison = [](benchmark::State& state) { EmptyWindow(state, TForm15().size()); },
});

void Product(TForm16& f) {
    f.Edit3->setText(QStringLiteral("16"));
    f.RadioGroup1->SetItemIndex(2);
    f.Edit1->setText(QStringLiteral("FEDCBA9876543210"));
    f.Edit2->setText(QStringLiteral("123456789ABCDEF7"));
}

const bool kProduct = bench::Add({
    .title = "Arithmetic window: 16-digit product in base 16",
    .ours = [](benchmark::State& state) { Working<TForm16>(state, Product); },
    .comparisonName = "empty window of its size",
    .comparison = [](benchmark::State& state) { EmptyWindow(state, TForm16().size()); },
});

void BaseN(TForm9& f) {
    f.Edit1->setText(QStringLiteral("999999999"));
    f.Edit2->setText(QStringLiteral("2"));
}

void BaseNFraction(TForm9& f) {
    f.Edit1->setText(QStringLiteral("0,1234567"));
    f.Edit2->setText(QStringLiteral("3"));
}

const bool kBaseN = bench::Add({
    .title = "Base-N window: 999999999 into base 2",
    .ours = [](benchmark::State& state) { Working<TForm9>(state, BaseN); },
    .comparisonName = "empty window of its size",
    .comparison = [](benchmark::State& state) { EmptyWindow(state, QSize(406, 135 + TForm9::kWorkingHeight)); },
});

const bool kBaseNFraction = bench::Add({
    .title = "Base-N window: 0,1234567 into base 3 (24 steps)",
    .ours = [](benchmark::State& state) { Working<TForm9>(state, BaseNFraction); },
    .comparisonName = "empty window of its size",
    .comparison = [](benchmark::State& state) { EmptyWindow(state, QSize(406, 135 + TForm9::kWorkingHeight)); },
});

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    app::ApplyLook(application);
    return bench::RunFigures(argc, argv);
}
