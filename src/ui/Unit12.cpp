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

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

namespace practice = app::practice;
using engine::practice::Task;

constexpr int kVariants = 999; // every number «случайный» can give
constexpr int kMostTasks = 30;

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

using Remembered = ui::WindowRegistry::SelfCheckChoice;
Remembered& Kept() { return ui::Windows().selfCheck; }

// A topic's box: it ticks every kind of its topic, or clears them all when
// all are ticked; it shows a dash while some are.
class GroupBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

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
    // "Начать" beside the fields it starts from, so the topics have the
    // page's height down to the print row.
    BitBtn1 = app::MakeButton(Panel1, "BitBtn1", {534, 102, 90, 25}, QStringLiteral("Начать"));

    const int print = below + 16;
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
    Label9->setGeometry(130, 140, 386, 44); // two lines for a look-alike's verdict
    Label9->setFont(app::Font(16, true));
    Label9->setTextFormat(Qt::RichText);
    Label9->setWordWrap(true);
    // What the answer takes, after a key it refused, in the verdict's place.
    Label13 = new QLabel(Panel2);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setGeometry(130, 140, 384, 28);
    Label13->setFont(app::Font(12));
    Label13->setWordWrap(true);
    Image1 = new app::Image(Panel2, 16, 188, app::practice::kSolutionSize.width(),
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

    // Where each topic starts, for a number of columns: topics in order down
    // a column and on to the next, a topic never split; and the tallest column.
    struct Plan {
        std::vector<std::pair<int, int>> starts; // column, line
        int tallest = 0;
    };
    // The columns as even as whole topics allow: the least height of a
    // column that takes every topic in `columns` columns.
    const auto plan = [&topics, lines](int columns) {
        for (int height = (lines + columns - 1) / columns;; ++height) {
            Plan p;
            int column = 0;
            int line = 0;
            for (const Topic& topic : topics) {
                if (line > 0 && line + topic.lines() > height) {
                    ++column;
                    line = 0;
                }
                p.starts.emplace_back(column, line);
                line += topic.lines();
                p.tallest = std::max(p.tallest, line);
            }
            if (column < columns) return p;
        }
    };
    constexpr int kTop = 136;
    constexpr int kRoom = 496 - 44 - kTop - 30; // for the lines: the print row below
    int columns = 2;
    Plan layout = plan(columns);
    // Two columns, their lines closed up to 16 px, before three narrow ones.
    if (layout.tallest * 16 > kRoom) layout = plan(++columns);
    // Lines close up rather than push the buttons off the page.
    const int kLine = std::clamp(kRoom / std::max(1, layout.tallest), 16, 20);
    const int columnWidth = (608 - 12) / columns;
    const QFont font = app::Font(columns == 2 && kLine >= 18 ? 11 : 10);
    int column = 0;
    int line = 0;
    int tallest = 0;
    for (std::size_t t = 0; t < topics.size(); ++t) {
        const Topic& topic = topics[t];
        std::tie(column, line) = layout.starts[t];
        const auto place = [&](QCheckBox* box, int indent, bool bold) {
            QFont shown = font;
            shown.setBold(bold);
            box->setFont(shown);
            box->setGeometry(12 + column * columnWidth + indent, 22 + line * kLine, columnWidth - 8 - indent, kLine);
            // A name too long for its column ends in an ellipsis; the tool
            // tip and a screen reader have it whole.
            const QString whole = box->text();
            box->setToolTip(whole);
            app::SetAccessibleName(box, whole);
            const int room = box->width() - 24;
            box->setText(QFontMetrics(box->font()).elidedText(whole, Qt::ElideRight, room));
            ++line;
        };
        QCheckBox* heading = nullptr;
        if (topic.kinds.size() > 1) {
            heading = new GroupBox(QString::fromUtf8(topic.group->name), GroupBox1);
            heading->setObjectName(QStringLiteral("GroupCheckBox%1").arg(GroupBoxes.size() + 1));
            place(heading, 0, true);
            heading->setCheckState(Qt::Checked);
        }
        std::vector<QCheckBox*> boxes;
        for (const engine::practice::TaskKind* kind : topic.kinds) {
            auto* box = new QCheckBox(practice::KindName(kind->id), GroupBox1);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(CheckBoxes.size() + 1));
            place(box, heading ? 18 : 0, false);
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

// "Выход": back to the topics, once a run or an unsaved result is let go.
void TForm12::BitBtn4Click() {
    if (FormCloseQuery()) ui::ReturnToTopics(this);
}

// "Результаты класса": the teacher's window over the students' files.
void TForm12::BitBtn12Click() { ui::ShowClassResults(this); }
