// SPDX-License-Identifier: GPL-3.0-or-later
// The self-check window's result: the table of answers, and the result
// saved as a file in UTF-8 under a name proposed for the student.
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

QString Duration(qint64 seconds) { return QString::fromStdString(engine::results::Duration(seconds)); }

std::string Utf8(const QString& text) { return text.toStdString(); }

// The first word of the name, for a file name: "Иванов".
QString Surname(const QString& name) {
    // Trimmed first, since with a leading space the first section would be empty and a typed name
    // would count as missing.
    const QString first = name.trimmed().section(QLatin1Char(' '), 0, 0);
    return first.isEmpty() ? QStringLiteral("Без_имени") : first;
}

// A name without the characters a file name may not hold.
QString FileNamePart(QString text) {
    // The + turns a whole run of such characters into one underscore: "10 / А" becomes "10_А". The
    // expression is static, so it is built once.
    static const QRegularExpression kForbidden(QStringLiteral("[\\\\/:*?\"<>|\\s]+"));
    return text.replace(kForbidden, QStringLiteral("_"));
}

QTableWidgetItem* Cell(const QString& text) {
    // The item has no parent here; setItem hands it to the table, which then deletes it. The flags
    // leave out editing.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

void TForm12::ShowResult() {
    // The time and the date are fixed here, once, so the file saved later carries the same values
    // as the page. Whole seconds are kept and the rest dropped: 59999 ms gives 59.
    seconds_ = clock_.elapsed() / 1000;
    finishedAt_ = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    int right = 0;
    for (const Given& g : given_) right += g.right ? 1 : 0;
    Label10->setText(QStringLiteral("Верно %1 из %2").arg(right).arg(tasks_.size()));
    app::FitToText(Label10);
    const QString who = Edit1->text().trimmed().isEmpty() ? QStringLiteral("Без имени") : Edit1->text().trimmed();
    // The tail carries its own comma before the class, so an empty class leaves no stray one:
    // "Иванов, 10А, вариант 7" or "Иванов, вариант 7".
    const QString form = Edit2->text().trimmed();
    const QString tail = QStringLiteral("%1, вариант %2. Время: %3")
                             .arg(form.isEmpty() ? QString() : QStringLiteral(", ") + form)
                             .arg(variant_)
                             .arg(Duration(seconds_));
    // Just the name is shortened: it gets the label's width less the tail's and 4 pixels, so the
    // class, variant and time stay in sight. The tool tip and the accessible name keep the full
    // text.
    const QFontMetrics metrics(Label11->font());
    Label11->setText(metrics.elidedText(who, Qt::ElideRight, Label11->width() - metrics.horizontalAdvance(tail) - 4) +
                     tail);
    Label11->setToolTip(who + tail);
    Label11->setAccessibleName(who + tail);
    StringGrid1->setRowCount(static_cast<int>(tasks_.size()));
    // Row i joins tasks_[i] with given_[i], so both lists must be in the same order, with an entry
    // in given_ for every task.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const int row = static_cast<int>(i);
        const QString task = app::artwork::MarkupToPlain(practice::TaskMarkup(tasks_[i]));
        StringGrid1->setItem(row, 0, Cell(QString::number(i + 1)));
        QTableWidgetItem* text = Cell(task);
        text->setToolTip(task);
        StringGrid1->setItem(row, 1, text);
        // The answer given goes to column 2 and the right one to column 3, both treated alike. The
        // first pair names its type so that the second can be written in bare braces.
        for (const auto& [column, shown] :
             {std::pair{2, given_[i].answer}, {3, app::artwork::MarkupToPlain(practice::AnswerMarkup(tasks_[i]))}}) {
            QTableWidgetItem* cell = Cell(shown);
            cell->setToolTip(shown); // a long answer read whole
            StringGrid1->setItem(row, column, cell);
        }
        QTableWidgetItem* verdict = Cell(given_[i].right ? QStringLiteral("верно") : QStringLiteral("неверно"));
        verdict->setForeground(given_[i].right ? kRight : app::clRed);
        StringGrid1->setItem(row, 4, verdict);
    }
    // Row heights depend on the texts, so they are set after the last cell is in.
    StringGrid1->resizeRowsToContents();
    ShowPage(Panel3);
    BitBtn10->setFocus();
    app::Announce(Label10, Label10->text() + QStringLiteral(". ") + Label11->text());
}

// Gathers the run for the file writer; both ResultText and the save go through here, so the two
// agree. The name and class are read from the edit fields at the moment of the call, the rest
// comes from the run's own members.
engine::results::ResultRecord TForm12::ResultRecord() const {
    engine::results::ResultRecord r{.name = Utf8(Edit1->text().trimmed()),
                                    .form = Utf8(Edit2->text().trimmed()),
                                    .variant = variant_,
                                    .finishedAt = Utf8(finishedAt_),
                                    .seconds = seconds_,
                                    .kinds = kinds_};
    // Stops at the shorter list, so a task with no entry in given_ is left out here, though
    // writtenTotal below still counts it.
    for (std::size_t i = 0; i < tasks_.size() && i < given_.size(); ++i) {
        r.tasks.push_back({Utf8(app::artwork::MarkupToPlain(practice::TaskMarkup(tasks_[i]))), Utf8(given_[i].answer),
                           Utf8(app::artwork::MarkupToPlain(practice::AnswerMarkup(tasks_[i]))), given_[i].right});
        // Counted from the same flags as the "Верно" line of ShowResult, so the file and the page
        // give the same number.
        r.writtenRight += given_[i].right ? 1 : 0;
    }
    r.writtenTotal = static_cast<int>(tasks_.size());
    return r;
}

QString TForm12::ResultText() const {
    const std::string bytes = engine::results::WriteResultFile(ResultRecord());
    // Leaves off the first three bytes of the file and decodes the rest as UTF-8. The length is
    // cut by the same 3, so the writer must return at least that many bytes.
    return QString::fromUtf8(bytes.data() + 3, static_cast<qsizetype>(bytes.size() - 3));
}

// Where a save goes: the name the dialog gave, with the extension when none
// was typed, and only over a file the user agrees to replace. No value when
// the user cancels.
std::optional<QString> TForm12::SaveName(app::FileDialog* dialog, const QString& proposed, const QString& extension) {
    dialog->Propose(proposed);
    if (!dialog->Execute()) return std::nullopt;
    QString name = dialog->FileName();
    // The extension is added before the check for an existing file, because the name checked must
    // be the one written: "итог" may be free while "итог.txt" is taken. A typed suffix of another
    // kind is kept.
    if (QFileInfo(name).suffix().isEmpty()) name += extension;
    if (QFileInfo::exists(name) &&
        !app::AskQuestion(QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(name).fileName()), false))
        return std::nullopt;
    return name;
}

// Saves through the safe save; a failure is told in Russian.
bool TForm12::SaveBytes(const QString& name, const std::function<void()>& save) {
    try {
        // Declared inside the try, so the wait cursor is gone before the failure message is shown.
        // Errors other than app::Error pass on to the caller.
        const app::WaitCursor wait(this);
        save();
        return true;
    } catch (const app::Error&) {
        app::ShowMessage(QStringLiteral("Не удалось сохранить файл «%1». Проверьте, что папка доступна для записи и "
                                        "на диске есть место.")
                             .arg(QDir::toNativeSeparators(name)));
        return false;
    }
}

// "Сохранить результат": a text file in UTF-8, named for the student.
void TForm12::BitBtn10Click() {
    // With no class typed the pattern gives "Иванов__вариант3.txt", and the last replacement makes
    // it "Иванов_вариант3.txt". It runs after FileNamePart, so it also joins underscores that came
    // from replaced characters.
    const QString proposed = FileNamePart(QStringLiteral("%1_%2_вариант%3.txt")
                                              .arg(Surname(Edit1->text()), Edit2->text().trimmed())
                                              .arg(variant_))
                                 .replace(QStringLiteral("__"), QStringLiteral("_"));
    const std::optional<QString> name = SaveName(SaveDialog1, proposed, QStringLiteral(".txt"));
    if (!name) return;
    const std::string bytes = engine::results::WriteResultFile(ResultRecord());
    // The flag is set only after a write that succeeded; a cancelled or failed save leaves it as
    // it was.
    if (SaveBytes(*name, [&] { app::SaveFileSafely(*name, bytes); })) saved_ = true;
}

// "Назад" on the result: the start again, with the same choice.
void TForm12::BitBtn11Click() {
    // Nothing here clears the finished run: the tasks, the answers and the saved flag keep their
    // values.
    ShowPage(Panel1);
    BitBtn1->setFocus();
}
