// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working of the number windows drawn from the engine's steps with the
// page's pieces: the conversion of a decimal number into base N (its ladder
// of divisions and its column of multiplications with the fraction's
// period), the groups of bits between bases 2, 8 and 16 with the table of
// triads and tetrads, and the column operations of any base. Each working
// knows the room it takes before it is drawn, and what a screen reader
// reads of it.

#include "engine/columns.h"
#include "engine/conversion.h"
#include "engine/groups.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <set>
#include <vector>

namespace app::artwork {

class Page;

class Working {
public:
    using Step = std::function<void(Page& page, QPointF origin)>;

    // The room it takes from its top-left corner, margins included.
    QSizeF size() const { return {right_ + kMargin, bottom_ + kMargin}; }
    // Draws it with its top-left corner at `origin`.
    void Draw(Page& page, QPointF origin) const;
    // What a screen reader reads: its steps line by line.
    QString text;

    static constexpr qreal kMargin = 8;

    // Recording what is drawn, in coordinates from the top-left corner.
    void Write(qreal x, qreal baseline, const QString& text, int size, const QColor& color, bool bold = true,
               Qt::Alignment align = Qt::AlignLeft);
    void WriteBased(qreal x, qreal baseline, const QString& digits, int base, int size, const QColor& color,
                    Qt::Alignment align = Qt::AlignLeft);
    void Rule(qreal left, qreal top, qreal width, qreal thickness, const QColor& color);
    void Dot(QPointF centre, qreal radius, const QColor& color);
    void Arrow(QPointF from, QPointF to, const QColor& color);
    void Frame(const QRectF& r, const QColor& color);
    void Fill(const QRectF& r, const QColor& color);
    // Takes in room without drawing.
    void Reach(qreal right, qreal bottom);
    // Places another working's steps with its corner at `at`.
    void Place(const Working& other, QPointF at);

private:
    std::vector<Step> steps_;
    qreal right_ = 0;
    qreal bottom_ = 0;
};

// The working on the page's paper, for a screen of the pixel ratio `scale`.
QImage WorkingPicture(const Working& working, qreal scale = 1);

// Decimal to base N: the ladder of divisions on the left, the fraction's
// multiplications on the right, the result read off both.
Working BaseNWorkingOf(const engine::BaseNWorking& working);

// 2, 8 and 16 by groups, from the base the number was given in: its digits
// opened into groups, or its bits split into groups, and through the binary
// row into the other base.
Working GroupsWorkingOf(const engine::GroupConversion& conversion);
// The table of the eight triads and the sixteen tetrads, the digits in use
// by `conversion` marked.
Working GroupTableOf(const engine::GroupConversion& conversion);

Working SumWorkingOf(const engine::ColumnSum& sum);
Working DifferenceWorkingOf(const engine::ColumnDifference& difference);
Working ProductWorkingOf(const engine::ColumnProduct& product);
Working QuotientWorkingOf(const engine::ColumnQuotient& quotient);

// The number's decimal value as a check under a column operation: "= 27₁₀".
QString DecimalOf(const std::string& digits, int base);

} // namespace app::artwork
