// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each help page draws under its heading: one function a page, in the
// file of its topic; the table of helppages.cpp gives each its row. Only the
// pages' table uses these; everything else draws a page by its HelpPage.

#include <QtGlobal>

namespace app::artwork {

class Page;

// numberhelp.cpp
void PositionalSystemsPage(Page& page, qreal top);
void ToDecimalPage(Page& page, qreal top, int baseIndex); // base 2, 8, 16 by list index
void HalvingPage(Page& page, qreal top);

// arithmetichelp.cpp
void BinaryTablesPage(Page& page, qreal top);
void AdditionPage(Page& page, qreal top);
void SubtractionPage(Page& page, qreal top);

// codetableshelp.cpp
void CodeTablesPage(Page& page, qreal top);

} // namespace app::artwork
