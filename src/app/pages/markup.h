// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages' small markup, read in this one place: *...* italic (the
// letters of formulas), _{...} a subscript (the base of a number),
// ^{...} a superscript. Every text of a task or a help page is written in
// it once and turned from it into a page's line, a label's rich text, or
// the plain text a screen reader reads and a file keeps (101101₂).

#include <QString>
#include <QStringView>

#include <vector>

namespace app::artwork {

enum class Script { Normal, Sub, Super };

// A stretch of text in one style.
struct MarkupRun {
    QString text;
    Script script = Script::Normal;
    bool italic = false;
};

std::vector<MarkupRun> ReadMarkup(QStringView markup);

// As a label's rich text: <sub>, <sup>, <i>, the rest escaped.
QString MarkupToHtml(QStringView markup);

// As plain text: the digits of subscripts and superscripts as Unicode's
// subscript and superscript digits, other characters of them as they are.
QString MarkupToPlain(QStringView markup);

// Digits as Unicode subscripts and superscripts: "12" as "₁₂", "³".
QString SubscriptDigits(QStringView digits);
QString SuperscriptDigits(QStringView digits);

} // namespace app::artwork
