// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice tasks as the program shows them: their wording, the right answer
// as it is written, what a screen reader hears of both, and the worked
// solution of each task drawn from its own numbers with the drawings of the
// help pages.
//
// Texts are written once in the pages' markup (_{...} a subscript), and
// turned from it into a label's rich text and into the plain text a screen
// reader reads, whose bases are Unicode subscript digits (101101₂).

#include "engine/practice.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace app::artwork {
class Page;
}

namespace app::practice {

using engine::practice::Task;
using engine::practice::Topic;

// "Перевод в десятичную систему", ... as the topics choice lists them.
QString TopicName(Topic topic);

// The task's text and its right answer ("101101_{2}", "«Ж»", "130 байт").
QString TaskMarkup(const Task& task);
QString AnswerMarkup(const Task& task);

// The markup as a label's rich text, and as plain text with subscript digits.
QString MarkupToHtml(const QString& markup);
QString MarkupToPlain(const QString& markup);

// The worked solution of the task, drawn onto a page of SolutionSize().
inline constexpr QSize kSolutionSize{608, 296};
void DrawSolution(artwork::Page& page, const Task& task);
// The same as a picture for a screen of the pixel ratio `scale`.
QImage SolutionPicture(const Task& task, qreal scale = 1);

// What a screen reader reads of the solution: its steps on a few lines.
QString SolutionText(const Task& task);

} // namespace app::practice
