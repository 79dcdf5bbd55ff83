// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces of the drawing of worked solutions, for every kind's row, on top of
// the pages' own drawing (page.h, exampledrawings.h).

#include "app/pages/page.h"
#include "app/pages/exampledrawings.h"

#include <QRectF>
#include <QSize>

namespace app::practice {

// The page a solution is drawn on.
inline constexpr QSize kSolutionSize{608, 296};
// The size of a solution's notes.
inline constexpr int kNoteSize = 14;

// The silver board over the whole page; returns it.
QRectF WholeBoard(artwork::Page& page);

// The remainders above 9 that a ladder wrote, with their letters:
// "10 = A, 12 = C"; empty when there are none.
QString LetterDigits(const artwork::LadderExample& example);

// The ladder's reading beside it: the rule, the answer, the letters.
void DrawReading(artwork::Page& page, qreal left, qreal top, qreal width, const artwork::LadderExample& example,
                 const artwork::Line& answer);

} // namespace app::practice
