// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/picture.h"

#include "app/sound/volume.h"
#include "app/units.h"
#include "app/widgets/look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace app::sound {

namespace {
constexpr int kScrollHeight = 16;
constexpr int kLeft = 56;   // the levels' codes
constexpr int kBottom = 22; // the times
constexpr int kTop = 8;
constexpr int kRight = 10;
// In seconds. It also stands in for the length of an empty source, so the span stays above zero
// and Place can divide by it.
constexpr double kShortestSpan = 1e-4;
constexpr int kPad = 6;
// Scroll bar steps in thousandths of the whole length.
constexpr int kScrollUnits = 100000;
} // namespace

double Source::ValueAt(double t) const {
    // With channel -1 a mono recording is read from channel 0, while one with more channels gives
    // the mean of its first two: 0.5 and -0.1 give 0.2.
    if (!recording) return wave.At(t);
    if (channel >= 0 || recording->channels == 1) return engine::sound::ValueAt(*recording, std::max(channel, 0), t);
    return (engine::sound::ValueAt(*recording, 0, t) + engine::sound::ValueAt(*recording, 1, t)) / 2;
}

QColor Picture::StepColor() { return QColor(0xc0, 0x20, 0x20); }
QColor Picture::CurveColor() { return QColor(0x1f, 0x5f, 0xbf); }

Picture::Picture(QWidget* parent) : QWidget(parent), scroll_(new QScrollBar(Qt::Horizontal, this)) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the background under this attribute, so Paint has to fill everything
    // outside the scroll bar itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    scroll_->setObjectName(QStringLiteral("PictureScrollBar"));
    scroll_->setAccessibleName(QStringLiteral("Прокрутка рисунка по времени"));
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        // UpdateScrollBar moves the bar too. Without this flag its setRange and setValue would
        // call back into SetStretch and round the start to a scroll bar unit.
        if (scrolling_) return;
        // The reverse of the sum in UpdateScrollBar: with 2 s shown of 10 s, the value 50000 is
        // half of the 8 s of travel, so the stretch starts at 4 s.
        const double whole = std::max(source_.seconds - span_, 0.0);
        SetStretch(whole * value / kScrollUnits, span_);
    });
}

void Picture::SetSource(Source source) {
    source_ = std::move(source);
    // Fits the old stretch to the new source: 3 s to 5 s on a source of 4 s becomes 2 s to 4 s.
    SetStretch(start_, span_);
}

void Picture::SetCoding(int rate, int bits) {
    // The rate divides in LevelOf and in Paint's period, so it is kept at 1 or above.
    rate_ = std::max(rate, 1);
    bits_ = std::clamp(bits, engine::sound::kMinDepth, engine::sound::kMaxDepth);
    Changed();
}

void Picture::SetStretch(double start, double span) {
    const double whole = std::max(source_.seconds, kShortestSpan);
    // The span is settled first because the latest start depends on it. On a 10 s source, a start
    // of 9 with a span of 3 becomes a start of 7.
    span_ = std::clamp(span, kShortestSpan, whole);
    start_ = std::clamp(start, 0.0, whole - span_);
    Changed();
}

void Picture::Zoom(double factor) {
    // From 2 s to 6 s a factor of 2 gives 3 s to 5 s. Near an end of the source SetStretch moves
    // the stretch inside, and the middle shifts with it.
    const double middle = start_ + span_ / 2;
    const double span = span_ / factor;
    SetStretch(middle - span / 2, span);
}

void Picture::Changed() {
    // Every setter ends here, so the signal is also sent when clamping left the stretch as it was.
    UpdateScrollBar();
    update();
    emit stretchChanged();
}

void Picture::UpdateScrollBar() {
    scrolling_ = true;
    // The travel left to the bar. It is zero or less when the whole source shows, and the small
    // threshold keeps a rounding remainder from being used as the divisor of start_.
    const double whole = source_.seconds - span_;
    scroll_->setEnabled(whole > 1e-12);
    scroll_->setRange(0, whole > 1e-12 ? kScrollUnits : 0);
    // The page is the share of the source on view: 2 s of 10 s gives 20000, and the single step
    // below is then 2000.
    scroll_->setPageStep(whole > 1e-12 ? std::max(1, static_cast<int>(kScrollUnits * span_ / source_.seconds)) : 0);
    scroll_->setSingleStep(std::max(1, scroll_->pageStep() / 10));
    scroll_->setValue(whole > 1e-12 ? static_cast<int>(std::lround(start_ / whole * kScrollUnits)) : 0);
    scrolling_ = false;
}

QRect Picture::Plot() const {
    // The lower limit of 10 keeps the column count in Paint above zero however small the widget
    // gets.
    return QRect(kLeft, kTop, std::max(width() - kLeft - kRight, 10), std::max(height() - kTop - kBottom - kScrollHeight, 10));
}

QPointF Picture::Place(double t, double value) const {
    const QRect plot = Plot();
    // A moment outside the stretch lands outside the plot; Paint relies on its clip to cut such
    // points off.
    const double x = plot.left() + (t - start_) / span_ * plot.width();
    // The top and bottom levels a little inside the frame, so that their
    // steps show whole.
    const double y = plot.top() + kPad + (1 - value) / 2 * (plot.height() - 2 * kPad);
    return {x, y};
}

long long Picture::FirstSample() const {
    // Sample k lies at k / rate seconds, so a start of 0.3 s at 8 Hz gives 2.4 and the first
    // sample is 3. The small subtraction keeps a sample exactly at the start from being skipped
    // when the product comes out a hair too large.
    return static_cast<long long>(std::ceil(start_ * rate_ - 1e-9));
}

long long Picture::SamplesShown() const {
    const auto total = static_cast<long long>(engine::sound::SampleCount(rate_, source_.seconds));
    const long long first = FirstSample();
    // Samples at moments before the stretch's end (the end itself belongs to
    // the next stretch), within the source.
    const auto end = static_cast<long long>(std::ceil((start_ + span_) * rate_ - 1e-9));
    // At 8 Hz the stretch from 0.5 s to 1 s holds samples 4 to 7, four in all; sample 8 is left to
    // the next one. A stretch that falls between two samples gives zero.
    return std::max(0LL, std::min(end, total) - first);
}

int Picture::LevelOf(long long sample) const {
    const engine::sound::Quantizer quantizer(bits_);
    // The index counts from the start of the source, not of the stretch: sample 12 at 8 Hz is read
    // at 1.5 s.
    return quantizer.LevelOf(source_.ValueAt(static_cast<double>(sample) / rate_));
}

QImage Picture::Draw(qreal ratio) const {
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is made, so that Paint can go on working in widget coordinates while
    // the image has ratio times as many pixels each way.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void Picture::Paint(QPainter& painter) const {
    const QRect plot = Plot();
    painter.fillRect(QRect(0, 0, width(), height() - kScrollHeight), Qt::white);
    painter.setFont(Font(10));
    const engine::sound::Quantizer quantizer(bits_);
    const int levels = quantizer.Levels();
    // Pixels between neighbouring levels: 8 levels have 7 gaps, so 140 usable pixels put them 20
    // apart.
    const double spacing = static_cast<double>(plot.height() - 2 * kPad) / (levels - 1);

    // The levels: a line for each where they stand apart, the codes beside
    // them where there is room for the text.
    painter.setPen(QColor(0xd8, 0xd8, 0xd8));
    if (spacing >= 4) {
        for (int level = 0; level < levels; ++level) {
            const double y = Place(0, quantizer.ValueOf(level)).y();
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    }
    painter.setPen(Qt::black);
    // A code needs about 13 pixels of height. At a spacing of 5 the quotient 2.6 rounds up, and
    // every third level is labelled.
    const int labelEvery = spacing >= 13 ? 1 : std::max(1, static_cast<int>(std::ceil(13 / spacing)));
    if (bits_ <= 8) {
        for (int level = 0; level < levels; level += labelEvery) {
            const double y = Place(0, quantizer.ValueOf(level)).y();
            painter.drawText(QRectF(0, y - 7, kLeft - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                             QString::fromStdString(quantizer.Code(level)));
        }
    } else {
        // Sixteen digits do not fit beside the picture: the top and the bottom level by number.
        painter.drawText(QRectF(0, Place(0, 1).y() - 7, kLeft - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(levels - 1));
        painter.drawText(QRectF(0, Place(0, -1).y() - 7, kLeft - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("0"));
    }
    painter.drawRect(plot.adjusted(0, 0, -1, -1));

    // The times under the picture, in round steps.
    const double rough = span_ / 6;
    // The step is the first of 1, 2, 5 and 10 times this power of ten that reaches a sixth of the
    // span. A span of 1 s gives 0.167, a power of 0.1 and a step of 0.2 s.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double m : {2.0, 5.0, 10.0})
        if (step < rough) step = power * m;
    // Starts at the first multiple of the step inside the stretch. The slack at the end keeps the
    // last mark when repeated addition has drifted slightly past it.
    for (double t = std::ceil(start_ / step) * step; t <= start_ + span_ + step * 1e-6; t += step) {
        const double x = Place(t, 0).x();
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        // The labels at the ends kept within the picture.
        const double left = std::clamp(x - 40, 0.0, width() - 80.0);
        // As many decimals as the step needs: one for 0.2, two for 0.05, none from 1 up.
        painter.drawText(QRectF(left, plot.bottom() + 4, 80, kBottom - 4), Qt::AlignCenter,
                         FormatDecimal(t, std::max(0, static_cast<int>(-std::floor(std::log10(step)))) ) + QStringLiteral(" с"));
    }

    // Set only now, since the codes and times above lie outside the plot, while the curve and
    // steps below may run over its edges.
    painter.setClipRect(plot);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The continuous signal: one point a pixel, or where a recording has
    // more samples than pixels, the range of its values in each column.
    const int columns = plot.width();
    const double perColumn = span_ / columns;
    // Ten seconds at 48000 Hz over 500 columns is 960 frames a column, where one point each would
    // miss the peaks. A wave is never dense.
    const bool dense = source_.recording && perColumn * source_.recording->rate > 2;
    painter.setPen(QPen(CurveColor(), 1.5));
    if (dense) {
        const auto& rec = *source_.recording;
        for (int x = 0; x < columns; ++x) {
            const double t0 = start_ + x * perColumn;
            const auto from = static_cast<std::size_t>(std::max(0.0, std::floor(t0 * rec.rate)));
            // Takes in one frame beyond the column, so neighbouring columns share a value and
            // their strokes join up.
            const auto to = std::min(rec.Frames(), static_cast<std::size_t>(std::ceil((t0 + perColumn) * rec.rate)) + 1);
            // Starts reversed and stays so if the column has no frames, as past the recording's
            // end; the test after the loop then skips it.
            double low = 1, high = -1;
            for (std::size_t f = from; f < to; ++f) {
                const double v = source_.ValueAt(static_cast<double>(f) / rec.rate);
                low = std::min(low, v);
                high = std::max(high, v);
            }
            if (low > high) continue;
            painter.drawLine(QPointF(plot.left() + x + 0.5, Place(0, high).y()), QPointF(plot.left() + x + 0.5, Place(0, low).y()));
        }
    } else {
        QPainterPath curve;
        // Runs one past the last column so that the curve reaches the right edge.
        for (int x = 0; x <= columns; ++x) {
            const double t = start_ + x * perColumn;
            const QPointF p = Place(t, source_.ValueAt(t));
            if (x == 0) curve.moveTo(p);
            else curve.lineTo(p);
        }
        painter.drawPath(curve);
    }

    // The samples as steps: each level held until the next sample.
    const long long first = FirstSample();
    const long long count = SamplesShown();
    const double period = 1.0 / rate_;
    painter.setPen(QPen(StepColor(), 2));
    if (count > columns) {
        // More samples than pixels: the range of the levels in each column,
        // see-through over the range of the curve.
        painter.setRenderHint(QPainter::Antialiasing, false);
        QColor see = StepColor();
        see.setAlpha(150);
        painter.setPen(QPen(see, 1));
        // Carried on from column to column, so each sample is quantized once however many columns
        // there are.
        long long k = first;
        for (int x = 0; x < columns && k < first + count; ++x) {
            const double end = start_ + (x + 1) * perColumn;
            double low = 1, high = -1;
            for (; k < first + count && static_cast<double>(k) * period < end; ++k) {
                const double v = quantizer.ValueOf(quantizer.LevelOf(source_.ValueAt(static_cast<double>(k) * period)));
                low = std::min(low, v);
                high = std::max(high, v);
            }
            if (low <= high)
                painter.drawLine(QPointF(plot.left() + x + 0.5, Place(0, high).y()),
                                 QPointF(plot.left() + x + 0.5, Place(0, low).y()));
        }
        // Steps and dots would merge into a solid block at this density, so the columns replace
        // them.
        return;
    }
    // The step of the sample before the stretch reaches into it.
    QPainterPath steps;
    // At 8 Hz with a start of 0.3 s the first sample is at 0.375 s; sample 2, from 0.25 s, fills
    // the gap at the left edge.
    const long long from = std::max(0LL, first - 1);
    const auto total = static_cast<long long>(engine::sound::SampleCount(rate_, source_.seconds));
    bool started = false;
    for (long long k = from; k < first + count; ++k) {
        const double t = static_cast<double>(k) * period;
        // The last sample is held no further than the source's end; for the others 1e300 stands
        // for no limit.
        const double end = std::min(static_cast<double>(k + 1) * period, k + 1 >= total ? source_.seconds : 1e300);
        const double v = quantizer.ValueOf(quantizer.LevelOf(source_.ValueAt(t)));
        const QPointF a = Place(t, v), b = Place(end, v);
        if (started) {
            // Draws the upright from the previous level to this one; the line to b then draws the
            // flat part.
            steps.lineTo(a);
        } else {
            steps.moveTo(a);
            started = true;
        }
        steps.lineTo(b);
    }
    painter.drawPath(steps);
    // The sampled points themselves, where they stand apart.
    if (count > 0 && plot.width() / static_cast<double>(count) >= 6) {
        painter.setBrush(StepColor());
        painter.setPen(Qt::NoPen);
        // Begins at first, not at from: the sample before the stretch lends its step but has no
        // dot on view.
        for (long long k = first; k < first + count; ++k) {
            const double t = static_cast<double>(k) * period;
            const double v = quantizer.ValueOf(quantizer.LevelOf(source_.ValueAt(t)));
            painter.drawEllipse(Place(t, v), 3.5, 3.5);
        }
    }
}

void Picture::resizeEvent(QResizeEvent*) {
    // No layout manages the bar; it is placed in the strip that Plot and Paint leave free.
    scroll_->setGeometry(0, height() - kScrollHeight, width(), kScrollHeight);
}

void Picture::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: Zoom(2); break;
    case Qt::Key_Minus: Zoom(0.5); break;
    case Qt::Key_Left: SetStretch(start_ - span_ / 10, span_); break;
    case Qt::Key_Right: SetStretch(start_ + span_ / 10, span_); break;
    case Qt::Key_PageUp: SetStretch(start_ - span_, span_); break;
    case Qt::Key_PageDown: SetStretch(start_ + span_, span_); break;
    case Qt::Key_Home: SetStretch(0, span_); break;
    // Asks for a start past the last possible one and lets SetStretch bring it back: with 2 s
    // shown of 10 s it becomes 8 s.
    case Qt::Key_End: SetStretch(source_.seconds, span_); break;
    // Returns before accept, so that keys not used here stay available to the parent widget.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void Picture::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 units. Smaller movements divide to zero and go to the base class.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0) return QWidget::wheelEvent(event);
    // Two notches up with Ctrl zoom in four times, two down zoom out as much. Without Ctrl each
    // notch up moves a tenth of the span earlier.
    if (event->modifiers() & Qt::ControlModifier) Zoom(std::pow(2.0, steps));
    else SetStretch(start_ - steps * span_ / 10, span_);
    event->accept();
}

} // namespace app::sound
