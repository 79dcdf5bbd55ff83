// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/practice.h"

#include "app/pages/page.h"
#include "app/text.h"

namespace app::practice {

namespace {

// The row of a task's kind. A task of a kind the window layer has no row
// for is a fault of the table, not of a user's input.
const KindText& RowOf(const Task& task) {
    const KindText* row = FindKindText(task.kind);
    if (!row) throw std::logic_error("no window row for the task kind " + task.kind);
    return *row;
}

} // namespace

QString KindName(std::string_view kind) {
    const KindText* row = FindKindText(kind);
    return row ? QString::fromUtf8(row->name) : QString();
}

QString GroupName(std::string_view group) {
    for (const TaskGroup& row : TaskGroups()) {
        if (row.id == group) return QString::fromUtf8(row.name);
    }
    return {};
}

QString TaskMarkup(const Task& task) { return RowOf(task).task(task); }
QString AnswerMarkup(const Task& task) { return RowOf(task).answer(task); }
void DrawSolution(artwork::Page& page, const Task& task) { RowOf(task).draw(page, task); }
QString SolutionText(const Task& task) { return RowOf(task).spoken(task); }

QImage SolutionPicture(const Task& task, qreal scale) {
    return artwork::DrawnPicture(kSolutionSize, scale, [&task](artwork::Page& page) { DrawSolution(page, task); });
}

} // namespace app::practice
