// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit14.h"

#include "app/files/filedialogs.h"
#include "app/files/savefile.h"
#include "app/pages/markup.h"
#include "app/practice/practice.h"
#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/waitcursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>

#include <map>
#include <optional>

namespace {

using engine::results::Fault;

QString Reason(const engine::results::ResultFileError& error) {
    QString why;
    switch (error.fault) {
    case Fault::NotAResultFile: why = QStringLiteral("это не файл результата"); break;
    case Fault::MissingField: why = QStringLiteral("нет строки заголовка"); break;
    case Fault::BadNumber: why = QStringLiteral("вместо числа другой текст"); break;
    case Fault::NoKinds: why = QStringLiteral("файл записан старой версией программы, без видов заданий"); break;
    case Fault::UnknownKind: why = QStringLiteral("вид задания, которого эта программа не знает"); break;
    case Fault::BadTask: why = QStringLiteral("запись задания повреждена"); break;
    case Fault::CountMismatch: why = QStringLiteral("число заданий не совпадает с их видами"); break;
    case Fault::NoTotal: why = QStringLiteral("нет итоговой строки"); break;
    }
    return error.line > 0 ? QStringLiteral("%1 (строка %2)").arg(why).arg(error.line) : why;
}

// Numbers sort as numbers, texts as texts.
class SortedCell final : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // The table calls this when it sorts a column. Two cells that both carry a number under
    // UserRole compare by it, so variant 9 comes before 10, which text order would reverse. If
    // either lacks one, the shown texts are compared by the rules of the locale.
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant a = data(Qt::UserRole);
        const QVariant b = other.data(Qt::UserRole);
        if (a.isValid() && b.isValid()) return a.toLongLong() < b.toLongLong();
        return text().localeAwareCompare(other.text()) < 0;
    }
};

// The optional number is the sort key and need not match the shown text; without it the cell sorts
// as text. The caller must give the item to the table, which then owns it.
QTableWidgetItem* Sorted(const QString& text, std::optional<qint64> number = std::nullopt) {
    auto* item = new SortedCell(text);
    if (number) item->setData(Qt::UserRole, *number);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}

// Multiplies before dividing, as the integer quotient alone would be 0 for any share below one.
// The fraction is dropped: 2 of 3 gives 200 / 3 = 66. A total of zero shows a dash instead of
// dividing.
QString Percent(int right, int total) { return total == 0 ? QStringLiteral("—") : QStringLiteral("%1 %").arg(right * 100 / total); }

QString Duration(std::int64_t seconds) { return QString::fromStdString(engine::results::Duration(seconds)); }

// The topic of a kind, as the topics window names it.
QString TopicOf(const std::string& kind) {
    // A kind that is not found gives an empty name, not an error.
    const engine::practice::TaskKind* row = engine::practice::FindKind(kind);
    return row ? app::practice::GroupName(row->group) : QString();
}

// The topics of a file, each once.
QString Topics(const engine::results::ResultRecord& record) {
    // A list and not a set, so the topics keep the order in which the file first uses them.
    QStringList names;
    for (const std::string& kind : record.kinds) {
        const QString name = TopicOf(kind);
        if (!names.contains(name)) names << name;
    }
    return names.join(QStringLiteral("; "));
}

QSpinBox* MakeThreshold(QWidget* parent, const char* name, QRect geometry, int value, const QString& mark) {
    auto* box = new QSpinBox(parent);
    box->setPrefix(mark);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    // The range comes before the value, because a spin box forces a value into the range it has at
    // that moment.
    box->setRange(1, 100);
    box->setSuffix(QStringLiteral(" %"));
    box->setValue(value);
    return box;
}

// The columns before the per-task ones. Task k, counted from 0, stands in column 9 + k, so a
// column added to or taken from the header list in Fill must change this number and the column
// indexes there too.
constexpr int kFixedColumns = 9;

} // namespace

// Builds the window with no files read. The signals are connected after the thresholds have their
// values, so setting those does not start Fill early; the one call at the end puts up the headers
// and the hint and disables saving and printing.
TForm14::TForm14()
    : app::Form({.caption = QStringLiteral("Результаты класса"), .client = {800, 600}, .color = app::clSilver,
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form14"));
    StaticText1 = app::MakeHeading(this, "StaticText1", {0, 0, 800, 24}, QStringLiteral("Результаты класса"),
                                   app::Font(16, true));
    BitBtn1 = app::MakeButton(this, "BitBtn1", {16, 34, 150, 25}, QStringLiteral("Открыть файлы…"));
    BitBtn1->setAccessibleDescription(QStringLiteral("Выберите файл результата: прочитаются все файлы его папки"));
    // The thresholds beside the table they mark, each box saying its mark.
    Label1 = app::MakeLabel(this, "Label1", {200, 38}, QStringLiteral("Оценки по доле верных ответов:"),
                            app::Font(12, true));
    SpinEdit1 = MakeThreshold(this, "SpinEdit1", {444, 34, 110, 24}, 90, QStringLiteral("«5» от "));
    SpinEdit2 = MakeThreshold(this, "SpinEdit2", {559, 34, 110, 24}, 75, QStringLiteral("«4» от "));
    SpinEdit3 = MakeThreshold(this, "SpinEdit3", {674, 34, 110, 24}, 50, QStringLiteral("«3» от "));
    app::SetAccessibleName(SpinEdit1, QStringLiteral("Оценка 5 — от, процентов"));
    app::SetAccessibleName(SpinEdit2, QStringLiteral("Оценка 4 — от, процентов"));
    app::SetAccessibleName(SpinEdit3, QStringLiteral("Оценка 3 — от, процентов"));

    StringGrid1 = new QTableWidget(0, kFixedColumns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(16, 68, 768, 272);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the next control instead of walking through its cells.
    StringGrid1->setTabKeyNavigation(false);
    // A row a line; a long cell ends in an ellipsis and is read whole in its tool tip.
    StringGrid1->setWordWrap(false);
    StringGrid1->setTextElideMode(Qt::ElideRight);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSortingEnabled(true);
    app::SetAccessibleName(StringGrid1, QStringLiteral("Ученики и их результаты"));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 346, 768, 46);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setFont(app::Font(12));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(16, 394, 768, 46);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setWordWrap(true);
    Label3->setFont(app::Font(12));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(16, 462, 768, 94);
    Label4 = app::MakeLabel(this, "Label4", {16, 443}, QStringLiteral("Файлы, которые не прочитаны:"), app::Font(12, true));
    app::SetAccessibleName(ListBox1, QStringLiteral("Файлы, которые не прочитаны"));

    BitBtn2 = app::MakeButton(this, "BitBtn2", {16, 564, 160, 25}, QStringLiteral("Сохранить таблицу"));
    BitBtn3 = app::MakeButton(this, "BitBtn3", {186, 564, 90, 25}, QStringLiteral("Печать"));
    BitBtn4 = app::MakeButton(this, "BitBtn4", {694, 564, 90, 25}, QStringLiteral("Закрыть"));
    OpenDialog1 = new app::FileDialog(this, "OpenDialog1", app::FileDialog::Kind::Open, QStringLiteral("*.txt|*.txt"));
    SaveDialog1 = new app::FileDialog(this, "SaveDialog1", app::FileDialog::Kind::Save, QStringLiteral("*.csv|*.csv"));

    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm14::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm14::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm14::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
    // The order the teacher chose stays while the marks are worked out again.
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                // Remembered because Fill rebuilds the table from nothing and sorts it again by
                // this pair.
                sortColumn_ = column;
                sortOrder_ = order;
            });
    // A changed threshold needs no file read again: Fill works from the checked results kept in
    // students_.
    for (QSpinBox* box : {SpinEdit1, SpinEdit2, SpinEdit3})
        connect(box, &QSpinBox::valueChanged, this, [this] { Fill(); });
    Fill();
}

// Replaces the earlier class, it does not add to it. A folder stands for the .txt files directly
// in it, by name, without its subfolders. Each file ends as a student or, when a fault handled
// below stops it, as a line in ListBox1, and the loop goes on to the next one.
void TForm14::OpenFiles(const QStringList& names) {
    const app::WaitCursor wait(this);
    students_.clear();
    ListBox1->clear();
    QStringList files;
    for (const QString& name : names) {
        if (QFileInfo(name).isDir()) {
            for (const QFileInfo& info : QDir(name).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
                files << info.filePath();
        } else {
            // A name that is not a folder is taken as given, whatever its extension; if it does
            // not exist, the open below fails and the list says so.
            files << name;
        }
    }
    for (const QString& file : files) {
        QFile input(file);
        const QString shown = QFileInfo(file).fileName();
        if (!input.open(QIODevice::ReadOnly)) {
            ListBox1->addItem(QStringLiteral("%1: файл не открывается").arg(shown));
            continue;
        }
        // Reads at most 4 MiB, so a huge stray text file in the folder cannot fill the memory.
        const QByteArray bytes = input.read(4 * 1024 * 1024);
        try {
            // The view carries its length, so a zero byte does not end the text early. The third
            // field starts empty and is filled by the recheck, which needs the record read first.
            Student s{file, engine::results::ReadResultFile(std::string_view(bytes.constData(),
                                                                              static_cast<std::size_t>(bytes.size()))),
                      {}};
            s.checked = engine::results::Recheck(s.record, engine::practice::Windows1251());
            // Reached only when both the reading and the recheck passed without an exception, so
            // students_ holds no half-filled entry.
            students_.push_back(std::move(s));
        } catch (const engine::results::ResultFileError& error) {
            ListBox1->addItem(QStringLiteral("%1: %2").arg(shown, Reason(error)));
        } catch (const engine::practice::UnknownKindError&) {
            ListBox1->addItem(QStringLiteral("%1: вид задания, которого эта программа не знает").arg(shown));
        }
    }
    // Runs even when no file could be read; the table is then emptied and the save and print
    // buttons go off.
    Fill();
}

// Takes the texts from the table itself and not from students_, so the CSV file and the printout
// have the headers, the row order and the marks that are on the screen.
std::vector<std::vector<std::string>> TForm14::TableRows() const {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header;
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        header.push_back(StringGrid1->horizontalHeaderItem(c)->text().toStdString());
    rows.push_back(header);
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < StringGrid1->columnCount(); ++c) {
            const QTableWidgetItem* item = StringGrid1->item(r, c);
            // A student with fewer tasks than the longest variant has no items in the last
            // columns. An empty text stands in for each, so all rows keep the same length.
            row.push_back(item ? item->text().toStdString() : std::string());
        }
        rows.push_back(row);
    }
    return rows;
}

// Rebuilds the table and both summary lines from students_ and the three thresholds. It runs at
// the start, after files are read and at each threshold change, and adds up its totals afresh, so
// repeated calls give the same result.
void TForm14::Fill() {
    const engine::results::Thresholds thresholds{SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value()};
    const bool valid = engine::results::Valid(thresholds);
    std::size_t tasks = 0;
    // The longest variant sets the number of task columns: with files of 10 and 12 tasks the table
    // has 9 + 12 = 21 columns.
    for (const Student& s : students_) tasks = std::max(tasks, s.checked.right.size());
    // Sorting must be off while the cells are set. Otherwise the table could move a row as soon as
    // its sort column is filled, and the next setItem with the same row number would write into
    // another student's row.
    StringGrid1->setSortingEnabled(false);
    // Clears the header texts along with the cells, so the headers are set again below.
    StringGrid1->clear();
    StringGrid1->setColumnCount(kFixedColumns + static_cast<int>(tasks));
    QStringList header{QStringLiteral("Фамилия и имя"), QStringLiteral("Класс"), QStringLiteral("Вариант"),
                       QStringLiteral("Темы"), QStringLiteral("Верно"), QStringLiteral("Доля"),
                       QStringLiteral("Оценка"), QStringLiteral("Время"), QStringLiteral("Проверка")};
    for (std::size_t k = 1; k <= tasks; ++k) header << QString::number(k);
    StringGrid1->setHorizontalHeaderLabels(header);
    StringGrid1->setRowCount(static_cast<int>(students_.size()));
    std::vector<int> rightAt(tasks, 0), askedAt(tasks, 0);
    std::map<QString, std::pair<int, int>> byTopic; // right, asked
    for (std::size_t i = 0; i < students_.size(); ++i) {
        const Student& s = students_[i];
        const int row = static_cast<int>(i);
        // The total and the right answers come from the recheck, not from the totals written in
        // the file.
        const int total = static_cast<int>(s.checked.right.size());
        const int right = s.checked.rightCount;
        StringGrid1->setItem(row, 0, Sorted(QString::fromStdString(s.record.name)));
        StringGrid1->setItem(row, 1, Sorted(QString::fromStdString(s.record.form)));
        StringGrid1->setItem(row, 2, Sorted(QString::number(s.record.variant), s.record.variant));
        StringGrid1->setItem(row, 3, Sorted(Topics(s.record)));
        // Sorts by the number of right answers, so "9 из 10" comes before "10 из 12".
        StringGrid1->setItem(row, 4, Sorted(QStringLiteral("%1 из %2").arg(right).arg(total), right));
        // The key is in tenths of a percent, finer than the text: 2 of 3 gives 666 and 33 of 50
        // gives 660, both shown as 66 %, yet they sort apart. A total of zero gets the key 0 and
        // is not divided by.
        StringGrid1->setItem(row, 5, Sorted(Percent(right, total), total ? right * 1000 / total : 0));
        const int mark = engine::results::Mark(right, total, thresholds);
        // When the thresholds are not valid, every mark shows as a dash with the same key 0.
        StringGrid1->setItem(row, 6, Sorted(valid ? QString::number(mark) : QStringLiteral("—"), valid ? mark : 0));
        StringGrid1->setItem(row, 7, Sorted(Duration(s.record.seconds), s.record.seconds));
        QTableWidgetItem* check = Sorted(s.checked.edited ? QStringLiteral("изменён вручную") : QStringLiteral("верен"));
        if (s.checked.edited) check->setForeground(app::clRed);
        // Replaces the tool tip Sorted has set: resting on the cell tells which file the row came
        // from.
        check->setToolTip(QFileInfo(s.file).fileName());
        StringGrid1->setItem(row, 8, check);
        for (std::size_t k = 0; k < s.checked.right.size(); ++k) {
            const bool ok = s.checked.right[k];
            // The bool becomes the key 0 or 1, so in rising order the wrong answers come first.
            StringGrid1->setItem(row, kFixedColumns + static_cast<int>(k), Sorted(ok ? QStringLiteral("+") : QStringLiteral("−"), ok));
            rightAt[k] += ok;
            ++askedAt[k];
            // A topic's first task creates its pair as 0, 0. The kind is looked up by the task's
            // index, so the record must have a kind for every checked answer.
            auto& topic = byTopic[TopicOf(s.record.kinds[k])];
            topic.first += ok;
            ++topic.second;
        }
    }
    StringGrid1->resizeColumnsToContents();
    // A long list of topics is read whole in its tool tip.
    StringGrid1->setColumnWidth(3, std::min(StringGrid1->columnWidth(3), 200));
    StringGrid1->setSortingEnabled(true);
    // Brings back the remembered column and direction, as the rows were filled in the order of
    // students_.
    StringGrid1->sortByColumn(sortColumn_, sortOrder_);

    QStringList perTask;
    // Each share is taken of those who had the task: if one file of three has a task 12 and it is
    // right there, the line says 100 %. The no-break spaces hold a number and its percentage
    // together when the label wraps.
    for (std::size_t k = 0; k < tasks; ++k)
        perTask << QStringLiteral("%1\u00A0—\u00A0%2").arg(k + 1).arg(Percent(rightAt[k], askedAt[k]).replace(u' ', QChar(0x00A0)));
    Label2->setText(students_.empty() ? QStringLiteral("Откройте файлы результатов учеников.")
                                      : QStringLiteral("Верных ответов по заданиям: ") + perTask.join(QStringLiteral(", ")));
    QStringList perTopic; // in the order of the topics window
    // Goes through the groups and not the map, whose order is that of the names as strings. Topics
    // with no task in the files are skipped.
    for (const app::practice::TaskGroup& group : app::practice::TaskGroups()) {
        const auto found = byTopic.find(app::practice::GroupName(group.id));
        if (found == byTopic.end()) continue;
        perTopic << QStringLiteral("%1 — %2").arg(found->first, Percent(found->second.first, found->second.second));
    }
    Label3->setText(perTopic.isEmpty() ? QString() : QStringLiteral("По темам: ") + perTopic.join(QStringLiteral("; ")));
    // Comes last, so the warning takes the place of the topics line until the thresholds are put
    // right.
    if (!valid)
        Label3->setText(QStringLiteral("Пороги оценок должны убывать: «5» выше «4», «4» выше «3»."));
    BitBtn2->setEnabled(!students_.empty());
    BitBtn3->setEnabled(!students_.empty());
}

// "Открыть…": a result file chosen; every result file of its folder read.
void TForm14::BitBtn1Click() {
    if (!OpenDialog1->Execute()) return;
    // The chosen file only points to its folder; the braces make a list of that one path, which
    // OpenFiles expands.
    OpenFiles({QFileInfo(OpenDialog1->FileName()).absolutePath()});
}

// "Сохранить таблицу": CSV a spreadsheet opens as it is.
void TForm14::BitBtn2Click() {
    SaveDialog1->Propose(QStringLiteral("Результаты_класса.csv"));
    if (!SaveDialog1->Execute()) return;
    QString name = SaveDialog1->FileName();
    // Added before the check below, so the question is about the file that will really be written.
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".csv");
    if (QFileInfo::exists(name) &&
        !app::AskQuestion(QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(name).fileName()), false))
        return;
    try {
        // The rows are collected at this moment, so the file follows the current sorting and
        // marks.
        app::SaveFileSafely(name, engine::results::WriteCsv(TableRows()));
    } catch (const app::Error&) {
        app::ShowMessage(QStringLiteral("Не удалось сохранить файл «%1».").arg(QDir::toNativeSeparators(name)));
    }
}

// "Печать": the table on paper (or, by the print dialog, as a PDF file).
void TForm14::BitBtn3Click() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so landscape is its starting choice and the user can still
    // change it.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted) return;
    QString html = QStringLiteral("<h2>Результаты класса</h2><table border=1 cellspacing=0 cellpadding=3>");
    for (const std::vector<std::string>& row : TableRows()) {
        html += QStringLiteral("<tr>");
        // Names and classes come from the files, so they are escaped: a "<" or "&" in one prints
        // as itself and does not break the table's markup.
        for (const std::string& cell : row) html += QStringLiteral("<td>") + QString::fromStdString(cell).toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>") + Label2->text().toHtmlEscaped() + QStringLiteral("</p><p>") +
            Label3->text().toHtmlEscaped() + QStringLiteral("</p>");
    QTextDocument document;
    document.setHtml(html);
    // The document splits itself into pages for the printer, so a long class needs no page breaks
    // here.
    document.print(&printer);
}
