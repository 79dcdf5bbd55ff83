// SPDX-License-Identifier: GPL-3.0-or-later
// The self-check window's run: one task at a time, its answer checked, its
// worked solution on request.
#include "ui/Unit12.h"

#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/files/filedialogs.h"
#include "app/widgets/keypress.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/pictures.h"
#include "app/pages/markup.h"
#include "app/practice/practice.h"
#include "app/text.h"
#include "app/files/savefile.h"
#include "app/widgets/updown.h"
#include "app/widgets/waitcursor.h"
#include "app/practice/worksheet.h"
#include "engine/cp1251.h"
#include "engine/results.h"
#include "ui/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableWidget>

#include <optional>

namespace {

namespace practice = app::practice;
using engine::practice::Task;
using engine::practice::Verdict;

const QColor kRight(0, 128, 0); // the colour of "верно"

} // namespace

void TForm12::ShowTask() {
    const Task& task = tasks_[current_];
    checked_ = false;
    Label6->setText(QStringLiteral("Вариант %1. Задание %2 из %3").arg(variant_).arg(current_ + 1).arg(tasks_.size()));
    app::FitToText(Label6);
    const QString markup = practice::TaskMarkup(task);
    Label7->setText(app::artwork::MarkupToHtml(markup));
    Label7->setAccessibleName(app::artwork::MarkupToPlain(markup));
    Edit6->clear();
    Edit6->setReadOnly(false);
    Edit6->setAccessibleDescription(app::artwork::MarkupToPlain(markup));
    Label9->clear();
    // The verdict a screen reader finds is the new task's: none yet.
    Label9->setAccessibleName(QString());
    Label13->clear();
    Label13->show();
    Image1->hide();
    BitBtn5->setEnabled(true);
    BitBtn6->hide();
    BitBtn7->hide();
    Edit6->setFocus();
    app::Announce(Label7, Label6->text() + QStringLiteral(". ") + app::artwork::MarkupToPlain(markup));
}

// The answer field takes what the answer is made of: the digits of its base,
// a comma in a fraction, a character of the code table. Control keys (Enter,
// Backspace, Ctrl+V) pass.
// A refused key is said under the field: what the answer takes.
void TForm12::Edit6KeyPress(char& key) {
    if (static_cast<unsigned char>(key) < ' ' || current_ >= tasks_.size()) return;
    const Task& task = tasks_[current_];
    const char16_t typed = engine::cp1251::ToUnicode(static_cast<unsigned char>(key));
    if (!engine::practice::MayType(task, typed)) {
        key = 0;
        Label13->setText(practice::AnswerTakes(task));
        app::SetFontColor(Label13, app::clRed);
        app::Announce(Label13, Label13->text());
        return;
    }
    // The Russian layout's А, В, С, Е in a number stand for the Latin letters.
    const char16_t digit = engine::practice::AsDigitCharacter(typed, task.target);
    if (task.form != engine::practice::AnswerForm::Character && digit != typed) key = static_cast<char>(digit);
}

// "Проверить", and Enter in the answer field.
void TForm12::BitBtn5Click() {
    if (checked_ || current_ >= tasks_.size()) return;
    const Task& task = tasks_[current_];
    const QString typed = Edit6->text();
    const Verdict verdict = engine::practice::Check(task, typed.toStdU16String());
    if (verdict == Verdict::Empty) {
        app::ShowMessage(QStringLiteral("Введите ответ!!!"));
        return;
    }
    checked_ = true;
    Label13->hide();
    given_[current_] = {typed.trimmed(), verdict == Verdict::Right};
    const QString answer = practice::AnswerMarkup(task);
    // A look-alike is told apart: which character was typed, which meant.
    const QString verdictMarkup =
        verdict == Verdict::Right       ? QStringLiteral("Верно")
        : verdict == Verdict::LookAlike ? QStringLiteral("Неверно. ") + practice::LookAlikeNote(task, typed.trimmed())
                                        : QStringLiteral("Неверно. Правильный ответ: ") + answer;
    Label9->setText(app::artwork::MarkupToHtml(verdictMarkup));
    app::SetFontColor(Label9, verdict == Verdict::Right ? kRight : app::clRed);
    const QString spoken = app::artwork::MarkupToPlain(verdictMarkup);
    Label9->setAccessibleName(spoken);
    Edit6->setReadOnly(true);
    BitBtn5->setEnabled(false);
    BitBtn6->show();
    BitBtn7->show();
    BitBtn7->setFocus();
    app::Announce(Label9, spoken);
}

// "Решение": the worked solution of this task, drawn from its numbers.
void TForm12::BitBtn6Click() {
    if (current_ >= tasks_.size()) return;
    const Task task = tasks_[current_];
    Image1->Draw([task](qreal scale) { return practice::SolutionPicture(task, scale); });
    const QString text = practice::SolutionText(task);
    app::SetAccessibleName(Image1, QStringLiteral("Решение: ") + text);
    Image1->show();
    app::Announce(Image1, QStringLiteral("Решение: ") + text);
}

// "Дальше": the next task, or the result after the last.
void TForm12::BitBtn7Click() {
    if (!checked_) return;
    if (++current_ < tasks_.size()) ShowTask();
    else ShowResult();
}
