// SPDX-License-Identifier: GPL-3.0-or-later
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

constexpr int kVariants = 999; // every number «случайный» can give
constexpr int kMostTasks = 30;
const QColor kRight(0, 128, 0);

QLabel* MakeFieldLabel(QWidget* parent, const char* name, QPoint at, const QString& text) {
    return app::MakeLabel(parent, name, at, text, app::Font(13, true));
}

// A field for a whole number: digits only, as the number fields of the
// topics take them.
QLineEdit* MakeNumberField(QWidget* parent, const char* name, QRect geometry, int maxLength, const QString& text) {
    QLineEdit* field = app::MakeEdit(parent, name, geometry, maxLength);
    field->setText(text);
    app::OnKeyPress(field, [](char& key) {
        const auto code = static_cast<unsigned char>(key);
        if (code >= ' ' && (key < '0' || key > '9')) key = 0;
    });
    return field;
}

// Whole number of a field within bounds; no value otherwise.
std::optional<int> NumberIn(const QLineEdit* field, int low, int high) {
    bool number = false;
    const int value = field->text().toInt(&number);
    if (!number || value < low || value > high) return std::nullopt;
    return value;
}

QString Duration(qint64 seconds) { return QString::fromStdString(engine::results::Duration(seconds)); }

std::string Utf8(const QString& text) { return text.toStdString(); }

using Remembered = ui::WindowRegistry::SelfCheckChoice;
Remembered& Kept() { return ui::Windows().selfCheck; }

// The first word of the name, for a file name: "Иванов".
QString Surname(const QString& name) {
    const QString first = name.trimmed().section(QLatin1Char(' '), 0, 0);
    return first.isEmpty() ? QStringLiteral("Без_имени") : first;
}

// A name without the characters a file name may not hold.
QString FileNamePart(QString text) {
    static const QRegularExpression kForbidden(QStringLiteral("[\\\\/:*?\"<>|\\s]+"));
    return text.replace(kForbidden, QStringLiteral("_"));
}

// A topic's box: it ticks every kind of its topic, or clears them all when
// all are ticked; it shows a dash while some are.
class GroupBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TForm12::TForm12()
    : app::Form({.caption = QStringLiteral("Проверь себя"),
                 .client = {640, 560},
                 .color = app::clSilver,
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form12"));
    StaticText1 = app::MakeHeading(this, "StaticText1", {0, 0, 640, 24}, QStringLiteral("Проверь себя"),
                                   app::Font(16, true));

    // --- The start
    Panel1 = app::MakePanel(this, "Panel1", {0, 24, 640, 496});
    Label1 = MakeFieldLabel(Panel1, "Label1", {16, 16}, QStringLiteral("Фамилия и имя:"));
    Edit1 = app::MakeEdit(Panel1, "Edit1", {150, 14, 300, 21}, 60);
    Label2 = MakeFieldLabel(Panel1, "Label2", {16, 46}, QStringLiteral("Класс:"));
    Edit2 = app::MakeEdit(Panel1, "Edit2", {150, 44, 80, 21}, 10);
    Label3 = MakeFieldLabel(Panel1, "Label3", {16, 76}, QStringLiteral("Вариант:"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(150, 74, 120, 21);
    ComboBox1->addItem(QStringLiteral("случайный"));
    for (int v = 1; v <= kVariants; ++v) ComboBox1->addItem(QString::number(v));
    ComboBox1->setCurrentIndex(1);
    Label4 = MakeFieldLabel(Panel1, "Label4", {16, 106}, QStringLiteral("Число заданий:"));
    Edit3 = MakeNumberField(Panel1, "Edit3", {150, 104, 40, 21}, 2, QStringLiteral("10"));
    UpDown1 = new app::UpDown(Panel1, "UpDown1", {190, 104, 16, 21}, Edit3, 1, kMostTasks, 10);
    UpDown1->SetStopsAtEnds(true);
    app::SetAccessibleName(Edit1, QStringLiteral("Фамилия и имя"));
    app::SetAccessibleName(Edit2, QStringLiteral("Класс"));
    // A list is read on this desktop by its label and its chosen item.
    app::SetAccessibleName(ComboBox1, QStringLiteral("Вариант"));
    app::NameByLabel(ComboBox1, Label3);
    app::SetAccessibleName(Edit3, QStringLiteral("Число заданий"));
    app::SetAccessibleName(UpDown1, QStringLiteral("Число заданий"));

    GroupBox1 = new QGroupBox(QStringLiteral("Темы"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFont(app::Font(11, true));
    const int below = MakeTopicsChoice();
    BitBtn1 = app::MakeButton(Panel1, "BitBtn1", {16, below + 14, 90, 25}, QStringLiteral("Начать"));

    const int print = below + 66;
    Label5 = MakeFieldLabel(Panel1, "Label5", {16, print + 4}, QStringLiteral("Варианты с"));
    Edit4 = MakeNumberField(Panel1, "Edit4", {110, print + 2, 36, 21}, 3, QStringLiteral("1"));
    Label12 = MakeFieldLabel(Panel1, "Label12", {154, print + 4}, QStringLiteral("по"));
    Edit5 = MakeNumberField(Panel1, "Edit5", {180, print + 2, 36, 21}, 3, QStringLiteral("4"));
    app::SetAccessibleName(Edit4, QStringLiteral("Варианты с"));
    app::SetAccessibleName(Edit5, QStringLiteral("Варианты по"));
    BitBtn2 = app::MakeButton(Panel1, "BitBtn2", {232, print, 160, 25}, QStringLiteral("Варианты для печати"));
    BitBtn3 = app::MakeButton(Panel1, "BitBtn3", {400, print, 90, 25}, QStringLiteral("Печать"));
    BitBtn2->setAccessibleDescription(QStringLiteral("Файл PDF: по странице на вариант и ответы"));
    BitBtn12 = app::MakeButton(Panel1, "BitBtn12", {498, print, 126, 25}, QStringLiteral("Результаты класса"));
    BitBtn12->setAccessibleDescription(QStringLiteral("Проверка файлов результатов учеников и оценки"));

    // --- One task
    Panel2 = app::MakePanel(this, "Panel2", {0, 24, 640, 496});
    Label6 = MakeFieldLabel(Panel2, "Label6", {16, 10}, QString());
    Label7 = new QLabel(Panel2);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(16, 32, 608, 64);
    Label7->setFont(app::Font(16));
    Label7->setWordWrap(true);
    Label7->setTextFormat(Qt::RichText);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8 = MakeFieldLabel(Panel2, "Label8", {16, 110}, QStringLiteral("Ответ:"));
    Edit6 = app::MakeEdit(Panel2, "Edit6", {84, 104, 220, 26}, 40);
    Edit6->setFont(app::Font(16));
    app::SetAccessibleName(Edit6, QStringLiteral("Ответ"));
    BitBtn5 = app::MakeButton(Panel2, "BitBtn5", {316, 104, 100, 26}, QStringLiteral("Проверить"));
    Label9 = new QLabel(Panel2);
    Label9->setObjectName(QStringLiteral("Label9"));
    // Between "Решение" and "Дальше", which show once the answer is checked.
    Label9->setGeometry(130, 140, 384, 28);
    Label9->setFont(app::Font(16, true));
    Label9->setTextFormat(Qt::RichText);
    Label9->setWordWrap(true);
    // What the answer takes, after a key it refused, in the verdict's place.
    Label13 = new QLabel(Panel2);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setGeometry(130, 140, 384, 28);
    Label13->setFont(app::Font(12));
    Label13->setWordWrap(true);
    Image1 = new app::Image(Panel2, 16, 174, app::practice::kSolutionSize.width(),
                            app::practice::kSolutionSize.height());
    Image1->setObjectName(QStringLiteral("Image1"));
    BitBtn6 = app::MakeButton(Panel2, "BitBtn6", {16, 140, 100, 25}, QStringLiteral("Решение"));
    BitBtn7 = app::MakeButton(Panel2, "BitBtn7", {524, 140, 100, 25}, QStringLiteral("Дальше"));

    // --- The result
    Panel3 = app::MakePanel(this, "Panel3", {0, 24, 640, 496});
    Label10 = app::MakeLabel(Panel3, "Label10", {16, 10}, QString(), app::Font(19, true));
    Label11 = new QLabel(Panel3);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(16, 40, 608, 20);
    Label11->setFont(app::Font(13));
    // A long name gives way; the variant and the time stay whole.
    Label11->setTextFormat(Qt::PlainText);
    StringGrid1 = new QTableWidget(0, 5, Panel3);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(16, 66, 608, 380);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Задание"), QStringLiteral("Ответ"),
                                            QStringLiteral("Правильный ответ"), QStringLiteral("Итог")});
    StringGrid1->verticalHeader()->hide();
    // Tab leaves the table for the buttons; the arrows move in it.
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A task is read whole, on as many lines as it takes.
    StringGrid1->setWordWrap(true);
    StringGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (const auto& [column, width] : {std::pair{0, 30}, {1, 300}, {2, 100}, {3, 110}, {4, 60}})
        StringGrid1->setColumnWidth(column, width);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    app::SetAccessibleName(StringGrid1, QStringLiteral("Задания и ответы"));
    BitBtn10 = app::MakeButton(Panel3, "BitBtn10", {16, 456, 170, 25}, QStringLiteral("Сохранить результат"));
    BitBtn11 = app::MakeButton(Panel3, "BitBtn11", {196, 456, 90, 25}, QStringLiteral("Назад"));

    Panel4 = app::MakePanel(this, "Panel4", {0, 520, 640, 40});
    BitBtn4 = app::MakeButton(Panel4, "BitBtn4", {282, 8, 75, 25}, QStringLiteral("Выход"));

    SaveDialog1 = new app::FileDialog(this, "SaveDialog1", app::FileDialog::Kind::Save, QStringLiteral("*.txt|*.txt"));
    SaveDialog2 = new app::FileDialog(this, "SaveDialog2", app::FileDialog::Kind::Save, QStringLiteral("*.pdf|*.pdf"));

    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn5Click));
    connect(BitBtn6, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn6Click));
    connect(BitBtn7, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn7Click));
    connect(BitBtn10, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn10Click));
    connect(BitBtn11, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn11Click));
    connect(BitBtn12, &QPushButton::clicked, this, app::Handler(this, &TForm12::BitBtn12Click));
    for (QLineEdit* field : {Edit1, Edit2}) app::OnKeyPressWithEnter(field, BitBtn1, [](char&) {});
    app::OnKeyPressWithEnter(Edit3, BitBtn1, [](char& key) {
        const auto code = static_cast<unsigned char>(key);
        if (code >= ' ' && (key < '0' || key > '9')) key = 0;
    });
    app::OnKeyPressWithEnter(Edit6, BitBtn5, [this](char& key) { Edit6KeyPress(key); });

    ShowPage(Panel1);

    // What was given before, in this run of the program.
    const Remembered& kept = Kept();
    Edit1->setText(kept.name);
    Edit2->setText(kept.form);
    if (kept.kinds.size() == CheckBoxes.size()) {
        for (std::size_t i = 0; i < CheckBoxes.size(); ++i) CheckBoxes[i]->setChecked(kept.kinds[i]);
    }
}

// The topics choice: a box a topic, in the order of the topics window, with
// the boxes of its kinds under it; a topic of one kind is that kind's box.
// The topics fill two columns, or three when two would not leave the
// window's buttons room. Returns the bottom of the choice.
int TForm12::MakeTopicsChoice() {
    struct Topic {
        const app::practice::TaskGroup* group;
        std::vector<const engine::practice::TaskKind*> kinds;
        int lines() const { return kinds.size() > 1 ? static_cast<int>(kinds.size()) + 1 : 1; }
    };
    std::vector<Topic> topics;
    for (const app::practice::TaskGroup& group : practice::TaskGroups()) topics.push_back({&group, {}});
    for (const engine::practice::TaskKind& kind : engine::practice::Kinds()) {
        for (Topic& topic : topics) {
            if (topic.group->id == kind.group && practice::FindKindText(kind.id)) topic.kinds.push_back(&kind);
        }
    }
    std::erase_if(topics, [](const Topic& topic) { return topic.kinds.empty(); });
    int lines = 0;
    for (const Topic& topic : topics) lines += topic.lines();

    constexpr int kTop = 136;
    constexpr int kLine = 20;
    constexpr int kMostBottom = 496 - 80; // the start and print rows below
    // The fewest lines a column must hold for the topics, none split, to
    // fill at most `count` columns in their order.
    const auto linesPerColumn = [&](int count) {
        int least = (lines + count - 1) / count;
        for (const Topic& topic : topics) least = std::max(least, topic.lines());
        for (int capacity = least;; ++capacity) {
            int used = 1, filled = 0;
            for (const Topic& topic : topics) {
                if (filled > 0 && filled + topic.lines() > capacity) {
                    ++used;
                    filled = 0;
                }
                filled += topic.lines();
            }
            if (used <= count) return capacity;
        }
    };
    // As few columns as hold every line, two at least.
    int columns = 2;
    while (columns < 4 && 22 + linesPerColumn(columns) * kLine + 8 > kMostBottom - kTop) ++columns;
    const int perColumn = linesPerColumn(columns);
    const int columnWidth = (608 - 12) / columns;
    const QFont font = app::Font(columns == 2 ? 11 : 10);
    int column = 0;
    int line = 0;
    int tallest = 0;
    for (const Topic& topic : topics) {
        // A topic is never split between columns.
        if (line > 0 && line + topic.lines() > perColumn && column + 1 < columns) {
            ++column;
            line = 0;
        }
        const auto place = [&](QCheckBox* box, int indent) {
            box->setFont(font);
            box->setGeometry(12 + column * columnWidth + indent, 22 + line * kLine, columnWidth - 8 - indent, kLine);
            box->setToolTip(box->text());
            ++line;
        };
        QCheckBox* heading = nullptr;
        if (topic.kinds.size() > 1) {
            heading = new GroupBox(QString::fromUtf8(topic.group->name), GroupBox1);
            heading->setObjectName(QStringLiteral("GroupCheckBox%1").arg(GroupBoxes.size() + 1));
            place(heading, 0);
            QFont bold = font;
            bold.setBold(true);
            heading->setFont(bold);
            heading->setCheckState(Qt::Checked);
        }
        std::vector<QCheckBox*> boxes;
        for (const engine::practice::TaskKind* kind : topic.kinds) {
            auto* box = new QCheckBox(practice::KindName(kind->id), GroupBox1);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(CheckBoxes.size() + 1));
            place(box, heading ? 18 : 0);
            box->setChecked(true);
            CheckBoxes.push_back(box);
            kindOfBox_.emplace_back(kind->id);
            boxes.push_back(box);
        }
        tallest = std::max(tallest, line);
        if (!heading) {
            GroupBoxes.push_back(boxes.front());
            continue;
        }
        GroupBoxes.push_back(heading);
        connect(heading, &QCheckBox::clicked, this, [heading, boxes] {
            const bool tick = heading->checkState() == Qt::Checked; // each box's tick changes the heading's
            for (QCheckBox* box : boxes) box->setChecked(tick);
        });
        for (QCheckBox* box : boxes) {
            connect(box, &QCheckBox::toggled, this, [heading, boxes] {
                const auto ticked = std::count_if(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->isChecked(); });
                heading->setCheckState(ticked == 0 ? Qt::Unchecked
                                                   : ticked == static_cast<qsizetype>(boxes.size()) ? Qt::Checked
                                                                                                    : Qt::PartiallyChecked);
            });
        }
    }
    GroupBox1->setGeometry(16, kTop, 608, 22 + tallest * kLine + 8);
    return GroupBox1->geometry().bottom();
}

void TForm12::FormActivate() {
    for (QWidget* heading : std::initializer_list<QWidget*>{StaticText1, Label1, Label2, Label3, Label4, Label5,
                                                            Label12, GroupBox1, Label6, Label8, Label10})
        app::SetFontColor(heading, app::HeadingColor);
    if (Panel1->isVisible()) Edit1->setFocus();
}

void TForm12::FormClose() { ui::ReturnToTopics(this); }

// A run under way, or a result not saved, is lost only when the student
// says so; Enter keeps it.
bool TForm12::FormCloseQuery() {
    const bool unsaved = Panel2->isVisible() || (Panel3->isVisible() && !saved_);
    if (!unsaved) return true;
    return app::AskQuestion(QStringLiteral("Прервать проверку? Результат не сохранён."), false);
}

void TForm12::ShowPage(QFrame* page) {
    for (QFrame* panel : {Panel1, Panel2, Panel3}) panel->setVisible(panel == page);
}

bool TForm12::ReadChoice(std::vector<std::string>& topics, int& count) {
    topics.clear();
    for (std::size_t i = 0; i < CheckBoxes.size(); ++i)
        if (CheckBoxes[i]->isChecked()) topics.push_back(kindOfBox_[i]);
    if (topics.empty()) {
        app::ShowMessage(QStringLiteral("Выберите хотя бы одну тему!!!"));
        return false;
    }
    const std::optional<int> tasks = NumberIn(Edit3, 1, kMostTasks);
    if (!tasks) {
        app::ShowMessage(QStringLiteral("Число заданий — от 1 до %1!!!").arg(kMostTasks));
        return false;
    }
    count = *tasks;
    return true;
}

bool TForm12::ReadVariants(int& first, int& last) {
    const std::optional<int> from = NumberIn(Edit4, 1, kVariants);
    const std::optional<int> to = NumberIn(Edit5, 1, kVariants);
    if (!from || !to || *from > *to) {
        app::ShowMessage(QStringLiteral("Номера вариантов — от 1 до %1, первый не больше последнего!!!").arg(kVariants));
        return false;
    }
    first = *from;
    last = *to;
    return true;
}

// "Начать": the variant's tasks, from the first.
void TForm12::BitBtn1Click() {
    std::vector<std::string> topics;
    int count = 0;
    if (!ReadChoice(topics, count)) return;
    Remembered& kept = Kept();
    kept.name = Edit1->text();
    kept.form = Edit2->text();
    kept.kinds.clear();
    for (QCheckBox* box : CheckBoxes) kept.kinds.push_back(box->isChecked());
    saved_ = false;
    // A random variant is one past those a teacher hands out, so it can be
    // named and taken again.
    variant_ = ComboBox1->currentIndex() == 0 ? QRandomGenerator::global()->bounded(100, 1000)
                                              : ComboBox1->currentIndex();
    kinds_ = engine::practice::KindsOfVariant(topics, count);
    tasks_ = engine::practice::MakeTasks(variant_, kinds_, engine::practice::Windows1251());
    given_.assign(tasks_.size(), Given{});
    current_ = 0;
    clock_.start();
    ShowPage(Panel2);
    ShowTask();
}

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

void TForm12::ShowResult() {
    seconds_ = clock_.elapsed() / 1000;
    finishedAt_ = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    int right = 0;
    for (const Given& g : given_) right += g.right ? 1 : 0;
    Label10->setText(QStringLiteral("Верно %1 из %2").arg(right).arg(tasks_.size()));
    app::FitToText(Label10);
    const QString who = Edit1->text().trimmed().isEmpty() ? QStringLiteral("Без имени") : Edit1->text().trimmed();
    const QString form = Edit2->text().trimmed();
    const QString tail = QStringLiteral("%1, вариант %2. Время: %3")
                             .arg(form.isEmpty() ? QString() : QStringLiteral(", ") + form)
                             .arg(variant_)
                             .arg(Duration(seconds_));
    const QFontMetrics metrics(Label11->font());
    Label11->setText(metrics.elidedText(who, Qt::ElideRight, Label11->width() - metrics.horizontalAdvance(tail) - 4) +
                     tail);
    Label11->setToolTip(who + tail);
    Label11->setAccessibleName(who + tail);
    StringGrid1->setRowCount(static_cast<int>(tasks_.size()));
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const int row = static_cast<int>(i);
        const QString task = app::artwork::MarkupToPlain(practice::TaskMarkup(tasks_[i]));
        StringGrid1->setItem(row, 0, Cell(QString::number(i + 1)));
        QTableWidgetItem* text = Cell(task);
        text->setToolTip(task);
        StringGrid1->setItem(row, 1, text);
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
    StringGrid1->resizeRowsToContents();
    ShowPage(Panel3);
    BitBtn10->setFocus();
    app::Announce(Label10, Label10->text() + QStringLiteral(". ") + Label11->text());
}

engine::results::ResultRecord TForm12::ResultRecord() const {
    engine::results::ResultRecord r{.name = Utf8(Edit1->text().trimmed()),
                                    .form = Utf8(Edit2->text().trimmed()),
                                    .variant = variant_,
                                    .finishedAt = Utf8(finishedAt_),
                                    .seconds = seconds_,
                                    .kinds = kinds_};
    for (std::size_t i = 0; i < tasks_.size() && i < given_.size(); ++i) {
        r.tasks.push_back({Utf8(app::artwork::MarkupToPlain(practice::TaskMarkup(tasks_[i]))), Utf8(given_[i].answer),
                           Utf8(app::artwork::MarkupToPlain(practice::AnswerMarkup(tasks_[i]))), given_[i].right});
        r.writtenRight += given_[i].right ? 1 : 0;
    }
    r.writtenTotal = static_cast<int>(tasks_.size());
    return r;
}

QString TForm12::ResultText() const {
    const std::string bytes = engine::results::WriteResultFile(ResultRecord());
    return QString::fromUtf8(bytes.data() + 3, static_cast<qsizetype>(bytes.size() - 3));
}

// Where a save goes: the name the dialog gave, with the extension when none
// was typed, and only over a file the user agrees to replace. No value when
// the user cancels.
std::optional<QString> TForm12::SaveName(app::FileDialog* dialog, const QString& proposed, const QString& extension) {
    dialog->Propose(proposed);
    if (!dialog->Execute()) return std::nullopt;
    QString name = dialog->FileName();
    if (QFileInfo(name).suffix().isEmpty()) name += extension;
    if (QFileInfo::exists(name) &&
        !app::AskQuestion(QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(name).fileName()), false))
        return std::nullopt;
    return name;
}

// Saves through the safe save; a failure is told in Russian.
bool TForm12::SaveBytes(const QString& name, const std::function<void()>& save) {
    try {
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
    const QString proposed = FileNamePart(QStringLiteral("%1_%2_вариант%3.txt")
                                              .arg(Surname(Edit1->text()), Edit2->text().trimmed())
                                              .arg(variant_))
                                 .replace(QStringLiteral("__"), QStringLiteral("_"));
    const std::optional<QString> name = SaveName(SaveDialog1, proposed, QStringLiteral(".txt"));
    if (!name) return;
    const std::string bytes = engine::results::WriteResultFile(ResultRecord());
    if (SaveBytes(*name, [&] { app::SaveFileSafely(*name, bytes); })) saved_ = true;
}

// "Назад" on the result: the start again, with the same choice.
void TForm12::BitBtn11Click() {
    ShowPage(Panel1);
    BitBtn1->setFocus();
}

// "Варианты для печати": the worksheet of the variants as a PDF file.
void TForm12::BitBtn2Click() {
    app::Worksheet sheet;
    if (!ReadChoice(sheet.topics, sheet.count) || !ReadVariants(sheet.firstVariant, sheet.lastVariant)) return;
    const std::optional<QString> name =
        SaveName(SaveDialog2, QStringLiteral("Варианты_%1-%2.pdf").arg(sheet.firstVariant).arg(sheet.lastVariant),
                 QStringLiteral(".pdf"));
    if (!name) return;
    SaveBytes(*name, [&] { app::WriteWorksheetPdf(*name, sheet); });
}

// "Печать": the same worksheet to a printer chosen in the print dialog.
void TForm12::BitBtn3Click() {
    app::Worksheet sheet;
    if (!ReadChoice(sheet.topics, sheet.count) || !ReadVariants(sheet.firstVariant, sheet.lastVariant)) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (dialog.exec() != QDialog::Accepted) return;
    const app::WaitCursor wait(this);
    app::PrintWorksheet(printer, sheet);
}

// "Выход": back to the topics, once a run or an unsaved result is let go.
void TForm12::BitBtn4Click() {
    if (FormCloseQuery()) ui::ReturnToTopics(this);
}

// "Результаты класса": the teacher's window over the students' files.
void TForm12::BitBtn12Click() { ui::ShowClassResults(this); }
