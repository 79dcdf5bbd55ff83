// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit5.h"

#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "app/widgets/stringgrid.h"
#include "app/text.h"
#include "engine/halving.h"
#include "engine/keys.h"
#include "ui/Unit10.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// Turns a decimal number into binary by repeated halving and shows one grid row for each division.
// Keys typed into the field switch the button on or off; the button restores the designed size,
// has the engine compute the whole table, then writes it row by row while the window grows. Growth
// is relative to the current size, so each run and each clearing goes through ResetGeometry.
// Leaving by "Назад" clears the work, while "Выход" and closing the window do not.
constexpr int kClientHeight = 242;
constexpr int kGridHeight = 169;
constexpr int kPanel2Width = 237;
// Rows that fit the designed grid; from the seventh on, the window grows.
constexpr int kFittingRows = 7;
// A 24 px row plus its 1 px grid line, as set in the grid's style below. Change them together, or
// a growth step no longer equals one row.
constexpr int kRowPitch = 25;
// Each growth step adds 25 px of height and moves the window up by 10, so the bottom edge goes
// down by only 15.
constexpr int kGrowthLift = 10;

// The heading's 16 px bold line is wider than the window in the program's
// face; the narrow cut of the same face keeps its size and fits on one line.
QFont HeadingFont() {
    QFont font = app::Font(16, true);
    font.setFamily(QStringLiteral("Liberation Sans Narrow"));
    return font;
}

} // namespace

TForm5::TForm5()
    : app::Form({.caption = QStringLiteral("Перевод из десятичной системы счисления в двоичную систему счисления"),
                 .client = {526, kClientHeight},
                 .color = app::clSilver}) {
    setObjectName(QStringLiteral("Form5"));
    StaticText1 = app::MakeHeading(
        this, "StaticText1", {0, 0, 526, 24},
        QStringLiteral("Перевод из десятичной системы счисления  в двоичную систему счисления"), HeadingFont());

    Panel1 = app::MakePanel(this, "Panel1", {0, 24, 289, 73});
    Label2 = app::MakeLabel(Panel1, "Label2", {12, 11}, QStringLiteral("Введите число:"), app::Font(13, true));
    Edit1 = app::MakeEdit(Panel1, "Edit1", {128, 10, 153, 21}, 6);
    Label3 = app::MakeLabel(Panel1, "Label3", {43, 42}, QStringLiteral("Результат:"), app::Font(13, true));
    Edit2 = app::MakeEdit(Panel1, "Edit2", {128, 40, 153, 21});
    Edit2->setEnabled(false);
    app::NameByLabel(Edit1, Label2);
    app::NameByLabel(Edit2, Label3);

    Panel2 = app::MakePanel(this, "Panel2", {289, 24, kPanel2Width, 218}, app::clSilver);
    // Two rows to start with: the fixed heading row and one row for a division. BitBtn1Click and
    // Clear return to the same count.
    StringGrid1 = new app::StringGrid(Panel2, "StringGrid1", {9, 1, 217, kGridHeight},
                                      {.columns = 3,
                                       .rows = 2,
                                       .columnWidth = 64,
                                       .rowHeight = 24,
                                       .lineWidth = 1,
                                       .fixedRows = 1,
                                       .color = app::clSilver,
                                       .verticalLines = QColor(128, 128, 128),
                                       .horizontalLines = QColor(128, 128, 128),
                                       .verticalScrollBar = true});
    app::SetAccessibleName(StringGrid1, QStringLiteral("Таблица деления на 2"));

    Panel3 = app::MakePanel(this, "Panel3", {0, 97, 289, 145});
    BitBtn2 = app::MakeButton(Panel3, "BitBtn2", {9, 47, 75, 25}, QStringLiteral("Назад"));
    BitBtn1 = app::MakeButton(Panel3, "BitBtn1", {89, 47, 97, 25}, QStringLiteral("Выполнить"));
    // The field starts empty, so the button waits for Edit1KeyPress to enable it.
    BitBtn1->setEnabled(false);
    BitBtn4 = app::MakeButton(Panel3, "BitBtn4", {193, 47, 89, 25}, QStringLiteral("Очистить"));
    BitBtn3 = app::MakeButton(Panel3, "BitBtn3", {9, 79, 97, 25}, QStringLiteral("Выход"));
    BitBtn6 = app::MakeButton(Panel3, "BitBtn6", {130, 80, 95, 25}, QStringLiteral("Справка"));

    app::OnKeyPressWithEnter(Edit1, BitBtn1, [this](char& key) { Edit1KeyPress(key); });
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm5::BitBtn1Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm5::BitBtn4Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm5::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm5::BitBtn3Click));
    connect(BitBtn6, &QPushButton::clicked, this, app::Handler(this, &TForm5::BitBtn6Click));
    Edit1->setFocus();
}

void TForm5::FormActivate() {
    for (QLabel* heading : {StaticText1, Label2, Label3}) app::SetFontColor(heading, app::HeadingColor);
    // Row 0 holds the captions. Clear and BitBtn1Click write from row 1 down, so the captions last
    // as long as the grid keeps this row.
    StringGrid1->SetCell(0, 0, QStringLiteral("Делимое"));
    StringGrid1->SetCell(1, 0, QStringLiteral("Делитель"));
    StringGrid1->SetCell(2, 0, QStringLiteral("Остаток"));
}

void TForm5::FormClose() { ui::ReturnToTopics(this); }

// The grid's panel is aligned to the right edge and follows the window's height.
void TForm5::resizeEvent(QResizeEvent* event) {
    app::Form::resizeEvent(event);
    // Only the left edge and the height are worked out anew. At the designed size this gives x =
    // 526 − 237 = 289 and a height of 242 − 24 = 218, the same as in the constructor.
    Panel2->setGeometry(width() - kPanel2Width, Panel2->y(), kPanel2Width, height() - Panel2->y());
}

// Runs while the field still holds the text from before the key, and refuses a key by setting it
// to 0. With "7" in the field a Backspace finds a size of 1 and disables the button; with "12" it
// finds 2 and leaves it enabled.
void TForm5::Edit1KeyPress(char& key) {
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != engine::kBackspace) key = 0;
    // The button follows the keys, not the text: only a Backspace that leaves
    // at most an empty field disables it.
    BitBtn1->setEnabled(!(key == engine::kBackspace && Edit1->text().size() < 2));
    // A lone zero takes no further digits.
    if (digit && Edit1->text() == QLatin1String("0")) key = 0;
}

// Undoes every Grow at once, the upward moves included. Centring comes last, so that it works with
// the restored height.
void TForm5::ResetGeometry() {
    StringGrid1->resize(StringGrid1->width(), kGridHeight);
    setFixedHeight(kClientHeight);
    Centre();
}

// The new window height reaches resizeEvent, which stretches Panel2; the grid inside it has to be
// made taller separately, by the same amount.
void TForm5::Grow() {
    setFixedHeight(height() + kRowPitch);
    StringGrid1->resize(StringGrid1->width(), StringGrid1->height() + kRowPitch);
    move(x(), y() - kGrowthLift);
}

void TForm5::BitBtn1Click() {
    const QString number = Edit1->text();
    // The button can be enabled while the field is empty, so the text is tested here too.
    // Returning this early keeps the previous table, result and window size.
    if (number.isEmpty()) {
        app::ShowMessage(QStringLiteral("Введите число!!!"));
        return;
    }
    // Without this, a second run would add its growth to that of the first and leave the window
    // taller than its table needs.
    ResetGeometry();
    // The number stands in the first row before the division is tried, so a
    // pasted text that is no number is left there when it fails.
    StringGrid1->SetCell(0, 1, number);
    StringGrid1->SetRowCount(2);
    const engine::HalvingTable table = engine::HalveToBinary(app::ToBytes(number));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const engine::HalvingRow& division = table.rows[i];
        const int row = static_cast<int>(i) + 1;
        // A quotient is the dividend of the next division, and only the last one is stored apart.
        // With two rows, i = 0 takes rows[1].dividend and i = 1 takes finalQuotient.
        const std::string& quotient = i + 1 < table.rows.size() ? table.rows[i + 1].dividend : table.finalQuotient;
        StringGrid1->SetCell(0, row, app::FromBytes(division.dividend));
        // The quotient goes one row down in the first column, where the next round writes the same
        // value as its dividend. The last round leaves it there with no divisor or remainder of
        // its own.
        StringGrid1->SetCell(0, row + 1, app::FromBytes(quotient));
        StringGrid1->SetCell(1, row, app::FromBytes(division.divisor));
        StringGrid1->SetCell(2, row, app::FromBytes(division.remainder));
        const int rowCount = table.rowCounts[i];
        StringGrid1->SetRowCount(rowCount);
        // Each round that reports seven or more rows grows the window once. Counts of 7 and 8 give
        // two steps: 242 + 50 = 292 px for the window and 169 + 50 = 219 px for the grid.
        if (rowCount >= kFittingRows) Grow();
    }
    Edit2->setText(app::FromBytes(table.result));
    app::AnnounceResult(Edit2, Edit2->text());
}

void TForm5::Clear() {
    // Emptying the field from code does not pass through Edit1KeyPress, so the button has to be
    // disabled here.
    BitBtn1->setEnabled(false);
    Edit1->clear();
    Edit2->clear();
    StringGrid1->SetRowCount(2);
    for (int column = 0; column < 3; ++column) StringGrid1->SetCell(column, 1, QString());
    ResetGeometry();
}

void TForm5::BitBtn4Click() { Clear(); }

void TForm5::BitBtn2Click() {
    // Hiding first keeps the shrinking and recentring done by Clear out of sight.
    hide();
    Clear();
    ui::ReturnToTopics(this);
}

void TForm5::BitBtn3Click() { ui::ReturnToTopics(this); }

void TForm5::BitBtn6Click() { app::CreateInto(ui::Windows().Form10)->ShowModal(); }
