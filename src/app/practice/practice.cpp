// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/practice.h"

#include "app/pages/page.h"
#include "app/practice/wording.h"
#include "app/text.h"

namespace app::practice {

namespace {

// The row of a task's kind. A task of a kind the window layer has no row
// for is a fault of the table, not of a user's input.
const KindText& RowOf(const Task& task) {
    // FindKindText gives null for a kind without a row. The check here lets the four functions
    // below use the row without testing it themselves.
    const KindText* row = FindKindText(task.kind);
    if (!row) throw std::logic_error("no window row for the task kind " + task.kind);
    return *row;
}

} // namespace

// Unlike RowOf, an unknown kind is no error here: the result is an empty string, and a caller that
// draws it gets a blank caption.
QString KindName(std::string_view kind) {
    const KindText* row = FindKindText(kind);
    return row ? QString::fromUtf8(row->name) : QString();
}

// Takes the first group with this id; an unknown id gives an empty string.
QString GroupName(std::string_view group) {
    for (const TaskGroup& row : TaskGroups()) {
        if (row.id == group) return QString::fromUtf8(row.name);
    }
    return {};
}

// These four only pass the task to its row, and throw std::logic_error when the kind has none. The
// first two return markup, which has to go through Rich before it is drawn; SolutionText is plain
// text.
QString TaskMarkup(const Task& task) { return RowOf(task).task(task); }
QString AnswerMarkup(const Task& task) { return RowOf(task).answer(task); }
void DrawSolution(artwork::Page& page, const Task& task) { RowOf(task).draw(page, task); }
QString SolutionText(const Task& task) { return RowOf(task).spoken(task); }

QString AnswerTakes(const Task& task) {
    using engine::practice::AnswerForm;
    // A character answer is limited by the table alone, so task.target is not read for it.
    if (task.form == AnswerForm::Character)
        return QStringLiteral("Только один символ таблицы %1").arg(QString::fromLatin1(task.table.name));
    // The target is the base of the answer, and its highest digit is one less. Base 8 gives 0–7
    // and base 10 gives 0–9. Above ten the last letter is 'A' + target - 11: base 11 ends at A,
    // base 16 at F.
    QString digits = task.target <= 10 ? QStringLiteral("Только цифры 0–%1").arg(task.target - 1)
                                       : QStringLiteral("Только цифры 0–9 и буквы A–%1")
                                             .arg(QLatin1Char(static_cast<char>('A' + task.target - 11)));
    if (task.form == AnswerForm::Fraction) digits += QStringLiteral(" и запятая");
    return digits;
}

// Compares the first typed character with the first of the right answer. Quotes are taken off
// before that, because the program shows characters in them and a user may type «H» for H. If
// nothing is left, or the answer is empty, a question mark stands in, so front() is never called
// on an empty string.
QString LookAlikeNote(const Task& task, const QString& typed) {
    QString shown = typed;
    for (const QString& quote : {QStringLiteral("«"), QStringLiteral("»"), QStringLiteral("\""), QStringLiteral("“"),
                                 QStringLiteral("”")})
        shown.remove(quote);
    const char16_t was = shown.isEmpty() ? u'?' : shown.front().unicode();
    const char16_t meant = task.answer.empty() ? u'?' : task.answer.front();
    // These words stand without «буква», unlike those of AlphabetName, because the character
    // follows them directly: «латинская H».
    const auto alphabet = [](char16_t ch) {
        switch (engine::practice::AlphabetOf(ch)) {
        case engine::practice::Alphabet::Russian: return QStringLiteral("русская");
        case engine::practice::Alphabet::Latin: return QStringLiteral("латинская");
        case engine::practice::Alphabet::Digit: return QStringLiteral("цифра");
        case engine::practice::Alphabet::Other: break;
        }
        return QStringLiteral("символ");
    };
    // The typed character goes in with a single arg() call, so its text is never taken for a place
    // marker.
    return QStringLiteral("Это %1 %2, а нужна %3 %4.")
        .arg(alphabet(was), QString(QChar(was)), alphabet(meant), QString(QChar(meant)));
}

// The picture is painted by the same DrawSolution as the page, at the same logical size, so the
// two cannot show different solutions. A kind without a row throws from inside the drawing.
QImage SolutionPicture(const Task& task, qreal scale) {
    return artwork::DrawnPicture(kSolutionSize, scale, [&task](artwork::Page& page) { DrawSolution(page, task); });
}

} // namespace app::practice
