// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages' drawings: what each page draws under its heading, one
// function a page in the file of its topic, named by the page's row in the
// table of helppages.cpp; and what the pages share. Only the pages include
// this; everything else draws a page by its HelpPage.
//
// A page's heading and paragraphs reach a screen reader by themselves; what
// else it draws (a board of numbers, a table) it says once in words with
// Page::Describe, where it draws it.

#include "app/pages/page.h"

namespace app::artwork {

// The column a help page's text runs across: the page's width but a margin
// on either side, in the pages' text size.
struct TextColumn {
    static constexpr int kSize = 14;

    TextColumn(Page& onto, qreal margin) : page(onto), left(margin), width(onto.width() - 2 * margin) {}

    // A paragraph from `top`; returns the top of what follows.
    qreal Paragraph(qreal top, const Line& text, Qt::Alignment align = Qt::AlignLeft) const {
        return page.Paragraph(left, top, width, text, kSize, align);
    }

    Page& page;
    qreal left;
    qreal width;
};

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

// imageshelp.cpp
void ImagesPage(Page& page, qreal top);
// measurehelp.cpp
void MeasuringPage(Page& page, qreal top);
void PrefixCodesPage(Page& page, qreal top);
// numbershelp.cpp
void GroupsPage(Page& page, qreal top);
void Base16SumPage(Page& page, qreal top);
void BinaryProductPage(Page& page, qreal top);
// soundhelp.cpp
void SoundPage(Page& page, qreal top);

} // namespace app::artwork
