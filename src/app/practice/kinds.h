// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window layer's table of task kinds: a row a kind of the engine's table
// (engine/practice.h), keyed by the same id, with everything the windows
// show of its tasks; and the table of groups the topics choice lists the
// kinds under, in the order the topics window lists its topics.
//
// ADDING A KIND OF TASK (after its engine row)
//  1. In a file of your own, src/app/practice/kinds_<topic>.cpp, write
//     `std::span<const KindText> <Topic>Texts()` returning a static array
//     of KindText rows, one a kind, with the engine row's id. Write texts in
//     the pages' markup (app/pages/markup.h: _{2} a base) with the pieces
//     of wording.h, and draw the solution with the pages' pieces (page.h,
//     exampledrawings.h) and those of solution.h, on a page of kSolutionSize.
//  2. Declare your function in kinds_list.cpp and add it to the list there
//     (a line each), in the order of the engine's list, and,
//     for a new topic, one row to the table of groups there, whose id is
//     the `group` of your engine rows.
// The practice window, the worksheets and the class results then show the
// kind without a change of theirs.

#include "engine/practice.h"

#include <QString>

#include <span>
#include <string_view>

namespace app::artwork {
class Page;
}

namespace app::practice {

using engine::practice::Task;

struct KindText {
    std::string_view id;  // the engine row's id
    const char* name;     // its line in the topics choice (UTF-8)
    QString (*task)(const Task& task);   // the task as it is set, in the markup
    QString (*answer)(const Task& task); // the right answer, in the markup: "101101_{2}", "«Ж»", "130 байт"
    void (*draw)(artwork::Page& page, const Task& task); // the worked solution
    QString (*spoken)(const Task& task); // the solution for a screen reader, on a few lines, plain text
};

// A topic of the topics choice: a box that ticks every kind of the group.
struct TaskGroup {
    std::string_view id; // the engine rows' `group`
    const char* name;    // its caption (UTF-8)
};

std::span<const KindText> KindTexts();
std::span<const TaskGroup> TaskGroups();

// The row of a kind, null for an id no row has.
const KindText* FindKindText(std::string_view id);

} // namespace app::practice
