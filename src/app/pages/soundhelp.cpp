// SPDX-License-Identifier: GPL-3.0-or-later
// The help page of the sound topic: a sine sampled eight times a period and
// quantized to 3 bits, drawn with its levels and the codes of its samples,
// and the volume of a recording by its formula, with a worked example.
#include "app/pages/helpdrawings.h"

#include "app/pages/helppages.h"
#include "app/pages/page.h"
#include "app/sound/volume.h"
#include "app/widgets/look.h"
#include "engine/sound.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace app::artwork {

namespace {
// The lesson's picture: one period of 1 Hz, eight samples, 3 bits.
constexpr int kRate = 8;
// Sets how many levels the quantizer has, 2^3 = 8, and so how many guide lines and three-digit
// codes the board carries. The page's description states "8 отсчётов", "3 бита" and "8 уровней" as
// plain text, so a new value here or in kRate needs that text changed too.
constexpr int kBits = 3;
} // namespace

// Lays the page out from top to bottom: Paragraph gives back the y where the next block may begin,
// and y carries that position past the board to the formula.
void SoundPage(Page& page, qreal top) {
    constexpr int kText = 14;
    constexpr qreal kLeft = 12;
    const qreal width = page.width() - 2 * kLeft;
    qreal y = page.Paragraph(
        kLeft, top, width,
        Rich(u"Звук\u00A0— непрерывный сигнал. Его записывают числами: измеряют через равные промежутки "
             u"времени (*дискретизация*, *f* измерений в секунду) и каждое измерение округляют до одного из "
             u"2^{b} уровней (*квантование*, *b* бит на отсчёт). Номер уровня в *b* двоичных разрядах\u00A0— "
             u"код отсчёта."),
        kText);

    // The board: the levels with their codes, the curve, the steps.
    const engine::sound::Wave wave{{{1, 1, 0}}};
    const engine::sound::Signal samples = engine::sound::SampleWave(wave, kRate, 1);
    const engine::sound::Quantizer quantizer(kBits);
    const QRectF board(kLeft - 4, y + 4, width + 8, 196);
    page.Board(board);
    // The margins hold the lettering: 46 on the left for the level codes, 60 − 46 = 14 on the
    // right, 12 above, and 50 − 12 = 38 below for the row of sample codes.
    const QRectF plot(board.left() + 46, board.top() + 12, board.width() - 60, board.height() - 50);
    // Maps time 0..1 and value −1..1 onto the plot, turning the value over because y grows
    // downwards. With the plot 146 high, v = 1 lands on the top edge, v = 0 at 73 and v = −1 on
    // the bottom edge.
    const auto place = [&](double t, double v) {
        return QPointF(plot.left() + t * plot.width(), plot.top() + (1 - v) / 2 * plot.height());
    };
    QPainter& painter = page.painter();
    // The hint and the two pens set below go straight to the painter, so they are undone by
    // restore() before the dots and codes are drawn.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int level = 0; level < quantizer.Levels(); ++level) {
        const QPointF at = place(0, quantizer.ValueOf(level));
        page.Rule(plot.left(), at.y(), plot.width(), 1, ShadowColor);
        page.Write(plot.left() - 6, at.y() + 4, Plain(QString::fromStdString(quantizer.Code(level)), clMaroon), 11,
                   Qt::AlignRight);
    }
    QPainterPath curve;
    // Counting in whole steps makes the last t exactly 200 / 200.0 = 1, so the curve reaches the
    // right edge with no rounding drift.
    for (int x = 0; x <= 200; ++x) {
        const double t = x / 200.0;
        if (x == 0) curve.moveTo(place(t, wave.At(t)));
        else curve.lineTo(place(t, wave.At(t)));
    }
    painter.setPen(QPen(clBlue, 2));
    painter.drawPath(curve);
    QPainterPath steps;
    QStringList codes;
    // Builds a staircase: a riser to the new level at t, then a tread held for 1/8 of the width,
    // the last one ending at t = 1. The codes are collected in the same pass, so codes[k] belongs
    // to sample k.
    for (std::size_t k = 0; k < samples.Frames(); ++k) {
        const double t = static_cast<double>(k) / kRate;
        const int level = quantizer.LevelOf(samples.samples[k]);
        const double v = quantizer.ValueOf(level);
        if (k == 0) steps.moveTo(place(t, v));
        else steps.lineTo(place(t, v));
        steps.lineTo(place(t + 1.0 / kRate, v));
        codes << QString::fromStdString(quantizer.Code(level));
    }
    painter.setPen(QPen(clRed, 2));
    painter.drawPath(steps);
    painter.restore();
    // A second pass, so that the dots lie over the finished curve and staircase. Each code is
    // centred under its tread, not under its dot: for k = 0 that is 0.5 / 8 = 0.0625 of the width.
    for (std::size_t k = 0; k < samples.Frames(); ++k) {
        const double t = static_cast<double>(k) / kRate;
        const QPointF at = place(t, quantizer.ValueOf(quantizer.LevelOf(samples.samples[k])));
        page.Dot(at, 3.5, clRed);
        page.Write(place(t + 0.5 / kRate, 0).x(), plot.bottom() + 24, Plain(codes[static_cast<qsizetype>(k)], clMaroon, true),
                   12, Qt::AlignHCenter);
    }
    page.Write(plot.left() - 6, plot.bottom() + 24, Plain(QStringLiteral("коды:"), InkColor), 11, Qt::AlignRight);
    QStringList levels;
    for (int level = 0; level < quantizer.Levels(); ++level) levels << QString::fromStdString(quantizer.Code(level));
    page.Describe(QStringLiteral("Рисунок: синусоида, 8 отсчётов за период, 3 бита, 8 уровней: ") +
                  levels.join(QStringLiteral(", ")) + QStringLiteral(". Коды отсчётов: ") +
                  codes.join(QStringLiteral(", ")) + u'.');
    y = board.bottom() + 8;

    // The volume.
    y = page.Paragraph(kLeft, y, width,
                       Rich(u"Объём записи: *I* = *f* · *b* · *k* · *t*, где *k*\u00A0— число каналов (моно\u00A01, "
                            u"стерео\u00A02), *t*\u00A0— время в секундах.",
                            HeadingColor, true),
                       kText);
    y = page.Paragraph(kLeft, y + 4, width,
                       Plain(QStringLiteral("Минута стереозвука при 44\u00A0100\u00A0Гц и 16 битах:")), kText);
    // 44100 · 16 · 2 · 60 = 84 672 000 bits, which is 10 584 000 bytes. The sentence above and the
    // division below spell out the same case by hand, so new arguments here need both texts
    // rewritten.
    const QString line = app::sound::VolumeLine(44100, 16, 2, 60);
    y = page.Paragraph(kLeft, y + 2, width, Plain(line, clBlue, true), 12, Qt::AlignHCenter);
    page.Paragraph(kLeft, y + 4, width,
                   Plain(QStringLiteral("Делим на 8 (бит в байте), затем на 1024 · 1024 = 2²⁰ (байт в Мбайте): "
                                        "10\u00A0584\u00A0000 / 1\u00A0048\u00A0576 ≈ 10,09.")),
                   kText);
}

} // namespace app::artwork
