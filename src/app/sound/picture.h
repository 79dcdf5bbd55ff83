// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of sampling and quantization: the continuous signal as a curve
// and, over it, its samples as steps on the grid of 2^b levels, for a stretch
// of time that can be zoomed and scrolled (the scroll bar under it, the wheel,
// and the keys + and -, the arrows, Home and End while it has the focus).

#include "engine/sound.h"

#include <QWidget>

#include <memory>

class QScrollBar;

namespace app::sound {

// What is sampled: a wave, or a recording when one is set; one channel of
// it, or the mean of two.
struct Source {
    engine::sound::Wave wave;
    std::shared_ptr<const engine::sound::Signal> recording;
    double seconds = 0;
    int channel = -1; // -1: the mean of the recording's channels

    double ValueAt(double t) const;
};

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);

    void SetSource(Source source);
    // The rate the source is sampled at and the depth of its levels.
    void SetCoding(int rate, int bits);
    // The stretch shown: from `start`, `span` seconds long, kept within the
    // source (a span longer than the source shows all of it).
    void SetStretch(double start, double span);
    // Zooms about the middle of the stretch: a factor above 1 shows less.
    void Zoom(double factor);

    const Source& source() const { return source_; }
    int Rate() const { return rate_; }
    int Bits() const { return bits_; }
    double Start() const { return start_; }
    double Span() const { return span_; }

    // The samples whose steps begin in the stretch, first and count; the
    // level of sample k by the picture's own sampling.
    long long FirstSample() const;
    long long SamplesShown() const;
    int LevelOf(long long sample) const;
    // Where a moment and a value (-1 to 1) are drawn.
    QPointF Place(double t, double value) const;
    // The area the signal is drawn in, within the widget.
    QRect Plot() const;

    // The picture drawn into an image of the widget's size.
    QImage Draw(qreal ratio = 1) const;

    // The steps' and the curve's colours.
    static QColor StepColor();
    static QColor CurveColor();

signals:
    void stretchChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Paint(QPainter& painter) const;
    void UpdateScrollBar();
    void Changed();

    Source source_;
    int rate_ = 8;
    int bits_ = 3;
    double start_ = 0;
    double span_ = 1;
    QScrollBar* scroll_;
    bool scrolling_ = false;
};

} // namespace app::sound
