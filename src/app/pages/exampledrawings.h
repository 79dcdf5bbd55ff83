// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked examples drawn from their numbers: the places of a number and
// its expansion, the division ladder, column operations and their check.
// The help pages, the practice window's solutions and the worksheets draw
// their worked examples with these, onto whatever the page is drawn on.

#include "app/pages/examples.h"

#include <QPointF>
#include <QString>

namespace app::artwork {

class Page;

// The number with the number of each place over its digit, and its base as
// a subscript; `topLeft` is the top-left corner of the board it stands on.
// Returns the point after the base on the digits' baseline.
QPointF DrawPlaces(Page& page, QPointF topLeft, const ConversionExample& example);

// One row a place, digit · base^power = value · weight = term, in the middle
// of the room between `roomLeft` and `roomRight`, the terms added in a
// column under them and the sum as the answer. Returns the bottom.
qreal DrawTerms(Page& page, qreal roomLeft, qreal roomRight, qreal top, const ConversionExample& example);

// The division ladder: each quotient written under the divisor and divided
// in its turn, the remainders in red and an arrow reading them from the
// bottom up. Returns the right and bottom ends of what it drew.
QPointF DrawLadder(Page& page, QPointF topLeft, const LadderExample& example);

// A column operation as the arithmetic window lays it out on its board:
// marks above the columns (as digits, or as the dots of borrows when
// `dots`), the operands, a line, the result and the sign on the left.
// Returns the board's bottom.
qreal DrawColumns(Page& page, QPointF topLeft, const ColumnExample& example, const QString& sign, bool dots);

// The operation once more on one line, and its check in decimal, centred in
// the room left under `top`.
void DrawCheck(Page& page, qreal top, const ColumnExample& example, const QString& sign);

} // namespace app::artwork
