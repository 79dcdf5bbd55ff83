// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice tasks as the program shows them: their wording, the right answer
// as it is written, what a screen reader hears of both, and the worked
// solution of each task drawn from its own numbers with the drawings of the
// help pages. Each comes from the task's row of the table of kinds
// (kinds.h).
//
// Texts are written once in the pages' markup (_{...} a subscript), and
// turned from it by the pages' one reader (app/pages/markup.h) into a
// label's rich text and into the plain text a screen reader reads, whose
// bases are Unicode subscript digits (101101₂).

#include "app/practice/kinds.h"
#include "app/practice/solution.h"

#include <QImage>
#include <QString>

namespace app::practice {

// The kind's line in the topics choice, and a group's caption.
QString KindName(std::string_view kind);
QString GroupName(std::string_view group);

// The task's text and its right answer ("101101_{2}", "«Ж»", "130 байт").
QString TaskMarkup(const Task& task);
QString AnswerMarkup(const Task& task);

// What the answer field takes, said after a key it refused: "Только цифры 0–7".
QString AnswerTakes(const Task& task);

// The verdict's note for a character that only looks like the right one,
// in the markup: "Это латинская H, а нужна русская Н."
QString LookAlikeNote(const Task& task, const QString& typed);

// The worked solution of the task, drawn onto a page of kSolutionSize.
void DrawSolution(artwork::Page& page, const Task& task);
// The same as a picture for a screen of the pixel ratio `scale`.
QImage SolutionPicture(const Task& task, qreal scale = 1);

// What a screen reader reads of the solution: its steps on a few lines.
QString SolutionText(const Task& task);

} // namespace app::practice
