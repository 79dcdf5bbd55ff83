// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit6.h"

#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/editcombo.h"
#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "ui/windows.h"
#include "app/widgets/stringgrid.h"
#include "app/text.h"
#include "engine/arithmetic.h"
#include "ui/Unit11.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds or subtracts two binary numbers in columns, with a row of carries above them. The widgets
// hold the state: ReadGrid copies the cells, carries and fields into an engine::ArithmeticGrid, an
// engine function changes the copy, and ShowGrid writes it back. Operand keys, a change of
// operation, the calculation and clearing all make this round trip. A calculation is written back
// only when it succeeds. The sign labels are outside the copy and follow the chosen item.
constexpr int kColumns = engine::kArithmeticColumns;

// Both grids share the column pitch (a 30 px cell and a 3 px gap) and stand
// at the same left edge, so each carry cell is above its column.
app::GridStyle ColumnStyle(int rows, const QColor& rowLines) {
    // The two grids differ only in the number of rows and the colour of the row lines. A new width
    // or gap set here reaches both, which keeps the carries above their columns.
    return {.columns = kColumns,
            .rows = rows,
            .columnWidth = 30,
            .rowHeight = 24,
            .lineWidth = 3,
            .color = app::clSilver,
            .horizontalLines = rowLines,
            .currentCellLook = true};
}

app::StringGrid* MakeColumns(QWidget* parent, const char* name, QRect geometry, int rows, const QColor& rowLines,
                             const QColor& digits) {
    auto* grid = new app::StringGrid(parent, name, geometry, ColumnStyle(rows, rowLines));
    grid->setFont(app::Font(13, true));
    app::SetFontColor(grid, digits);
    return grid;
}

QLabel* MakeSign(QWidget* parent, const char* name, QPoint at, const QString& sign) {
    return app::MakeLabel(parent, name, at, sign, app::Font(19));
}

QLabel* MakeRowLabel(QWidget* parent, const char* name, QPoint at, const QString& text, const QColor& color) {
    QLabel* label = app::MakeLabel(parent, name, at, text, app::Font(11, true));
    app::SetFontColor(label, color);
    return label;
}

void SetText(QLineEdit* field, const std::string& text) {
    const QString shown = app::FromBytes(text);
    // Setting a QLineEdit's text moves the cursor to the end and also drops the selection and the
    // undo history, even when the text is the same. Hence the comparison first.
    if (field->text() != shown) field->setText(shown);
}

} // namespace

TForm6::TForm6()
    : app::Form({.caption = QStringLiteral("Сложение и вычитание двоичных чисел"),
                 .client = {549, 225},
                 .color = app::clSilver}) {
    setObjectName(QStringLiteral("Form6"));
    StaticText1 = app::MakeHeading(this, "StaticText1", {0, 0, 549, 24},
                                   QStringLiteral("Сложение и вычитание двоичных чисел"), app::Font(16, true));

    Panel2 = app::MakePanel(this, "Panel2", {0, 24, 549, 41});
    Edit1 = app::MakeEdit(Panel2, "Edit1", {8, 12, 121, 21}, 6);
    Label1 = MakeSign(Panel2, "Label1", {135, 9}, QStringLiteral("+"));
    Edit2 = app::MakeEdit(Panel2, "Edit2", {152, 12, 121, 21}, 6);
    Label2 = MakeSign(Panel2, "Label2", {278, 9}, QStringLiteral("="));
    Edit3 = app::MakeEdit(Panel2, "Edit3", {295, 12, 121, 21});
    Edit3->setEnabled(false);
    ComboBox1 = new app::EditableComboBox(Panel2, "ComboBox1", {432, 12, 105, 21},
                                          {QStringLiteral("Сложение"), QStringLiteral("Вычитание")});
    app::SetAccessibleName(Edit1, QStringLiteral("Первый операнд"));
    app::SetAccessibleName(Edit2, QStringLiteral("Второй операнд"));
    app::SetAccessibleName(Edit3, QStringLiteral("Результат"));
    app::SetAccessibleName(ComboBox1, QStringLiteral("Операция"));

    Panel1 = app::MakePanel(this, "Panel1", {0, 65, 549, 120}, app::clSilver);
    // One row is 24 + 3 = 27 px high, so this grid runs from y = 8 to 35, exactly where
    // StringGrid1 begins. Both have x = 40 and a width of 233; move or resize them together.
    StringGrid2 = MakeColumns(Panel1, "StringGrid2", {40, 8, 233, 27}, 1, QColor(), app::clOlive);
    // Rows 0 and 1 are the operands and row 2 the result. The key handlers pass the same 0 and 1
    // to the engine, so the order cannot be changed here alone.
    StringGrid1 = MakeColumns(Panel1, "StringGrid1", {40, 35, 233, 78}, 3, QColor(128, 128, 128), app::clBlue);
    app::SetAccessibleName(StringGrid2, QStringLiteral("Переносы"));
    app::SetAccessibleName(StringGrid1, QStringLiteral("Столбцы: первый операнд, второй операнд, результат"));
    Label3 = MakeSign(Panel1, "Label3", {21, 49}, QStringLiteral("+"));
    app::SetFontColor(Label3, app::clRed);
    Label7 = MakeRowLabel(Panel1, "Label7", {280, 18}, QStringLiteral("Заём"), app::clOlive);
    Label4 = MakeRowLabel(Panel1, "Label4", {280, 46}, QStringLiteral("Первый операнд"), app::clBlue);
    Label5 = MakeRowLabel(Panel1, "Label5", {280, 70}, QStringLiteral("Второй операнд"), app::clBlue);
    Label6 = MakeRowLabel(Panel1, "Label6", {280, 94}, QStringLiteral("Результат"), app::clBlue);

    Panel3 = app::MakePanel(this, "Panel3", {0, 185, 549, 40});
    BitBtn2 = app::MakeButton(Panel3, "BitBtn2", {80, 8, 75, 25}, QStringLiteral("Назад"));
    BitBtn1 = app::MakeButton(Panel3, "BitBtn1", {173, 8, 88, 25}, QStringLiteral("Выполнить"));
    BitBtn3 = app::MakeButton(Panel3, "BitBtn3", {272, 8, 75, 25}, QStringLiteral("Очистить"));
    BitBtn4 = app::MakeButton(Panel3, "BitBtn4", {360, 8, 75, 25}, QStringLiteral("Выход"));
    BitBtn5 = app::MakeButton(Panel3, "BitBtn5", {448, 8, 75, 25}, QStringLiteral("Справка"));

    app::OnKeyPressWithEnter(Edit1, BitBtn1, [this](char& key) { Edit1KeyPress(key); });
    app::OnKeyPressWithEnter(Edit2, BitBtn1, [this](char& key) { Edit2KeyPress(key); });
    // Two signals with separate work: a click changes the signs shown, a change passes the grid
    // through the engine.
    connect(ComboBox1, &app::EditableComboBox::clicked, this, app::Handler(this, &TForm6::ComboBox1Click));
    connect(ComboBox1, &app::EditableComboBox::changed, this, app::Handler(this, &TForm6::ComboBox1Change));
    // The carry grid shares the handler of the main grid, which measures both against
    // StringGrid1's size.
    StringGrid2->OnSelectCell([this](int column, int row, bool& canSelect) { StringGrid1SelectCell(column, row, canSelect); });
    StringGrid1->OnSelectCell([this](int column, int row, bool& canSelect) { StringGrid1SelectCell(column, row, canSelect); });
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm6::BitBtn2Click));
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm6::BitBtn1Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm6::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm6::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, app::Handler(this, &TForm6::BitBtn5Click));
}

void TForm6::FormActivate() {
    // The heading colour also replaces the red that the constructor gave Label3.
    for (QLabel* heading : {StaticText1, Label1, Label2, Label3}) app::SetFontColor(heading, app::HeadingColor);
    app::SetFontColor(ComboBox1, app::HeadingColor);
    Edit1->setFocus();
}

void TForm6::FormClose() { ui::ReturnToTopics(this); }

// Takes a fresh copy of everything the engine works on, so no second record of the numbers has to
// be kept in step with the widgets. Changing the copy has no effect on the window until ShowGrid.
engine::ArithmeticGrid TForm6::ReadGrid() const {
    engine::ArithmeticGrid grid;
    for (std::size_t row = 0; row < grid.cells.size(); ++row) {
        for (std::size_t column = 0; column < grid.cells[row].size(); ++column) {
            // The engine's array is indexed by row first, while the widget takes the column first.
            grid.cells[row][column] = app::ToBytes(StringGrid1->Cell(static_cast<int>(column), static_cast<int>(row)));
        }
    }
    for (std::size_t column = 0; column < grid.carries.size(); ++column) {
        grid.carries[column] = app::ToBytes(StringGrid2->Cell(static_cast<int>(column), 0));
    }
    grid.operands = {app::ToBytes(Edit1->text()), app::ToBytes(Edit2->text())};
    grid.resultText = app::ToBytes(Edit3->text());
    return grid;
}

// Writes every cell, the empty ones included, so digits left from an earlier state are
// overwritten. The loops take their bounds from the engine's arrays, as ReadGrid does, so both
// cover the same cells.
void TForm6::ShowGrid(const engine::ArithmeticGrid& grid) {
    for (std::size_t row = 0; row < grid.cells.size(); ++row) {
        for (std::size_t column = 0; column < grid.cells[row].size(); ++column) {
            StringGrid1->SetCell(static_cast<int>(column), static_cast<int>(row), app::FromBytes(grid.cells[row][column]));
        }
    }
    for (std::size_t column = 0; column < grid.carries.size(); ++column) {
        StringGrid2->SetCell(static_cast<int>(column), 0, app::FromBytes(grid.carries[column]));
    }
    // A field is written only when it changes, so a key being typed keeps its caret.
    SetText(Edit1, grid.operands[0]);
    SetText(Edit2, grid.operands[1]);
    SetText(Edit3, grid.resultText);
}

// The field has not taken the key yet, so both the copy and the length describe the text without
// it. The engine may change the grid and answers with the key to go on to the field, which
// replaces the typed one through the reference.
void TForm6::OperandKeyPress(int row, const QLineEdit* field, char& key) {
    engine::ArithmeticGrid grid = ReadGrid();
    key = engine::OperandKey(grid, row, static_cast<int>(app::ToBytes(field->text()).size()), key);
    ShowGrid(grid);
}

void TForm6::Edit1KeyPress(char& key) { OperandKeyPress(0, Edit1, key); }
void TForm6::Edit2KeyPress(char& key) { OperandKeyPress(1, Edit2, key); }

void TForm6::ComboBox1Click() {
    // Index 0 is addition; any other index gives the minus sign, including −1 when no item is
    // chosen. BitBtn1Click splits the cases the same way, so the sign matches the operation
    // carried out.
    const QString sign = ComboBox1->currentIndex() == 0 ? QStringLiteral("+") : QStringLiteral("--");
    for (QLabel* label : {Label1, Label3}) {
        label->setText(sign);
        // The two signs differ in length, so the label is fitted again after each change.
        app::FitToText(label);
    }
}

void TForm6::ComboBox1Change() {
    engine::ArithmeticGrid grid = ReadGrid();
    // The engine is given only the grid, not the chosen item, so switching to addition and
    // switching to subtraction are treated alike.
    engine::ChangeOperation(grid);
    ShowGrid(grid);
}

void TForm6::BitBtn1Click() {
    engine::ArithmeticGrid grid = ReadGrid();
    // Only the first item adds; the second, or a typed text that chose no
    // item, subtracts.
    const bool adding = ComboBox1->currentIndex() == 0;
    // Both functions work on the local copy. With an empty operand or a minuend that is too small
    // the copy is dropped, and the cells, carries and result on show stay as they were.
    switch (adding ? engine::AddBinary(grid) : engine::SubtractBinary(grid)) {
    case engine::ArithmeticOutcome::Done:
        ShowGrid(grid);
        // The announced text is read from Edit3, so ShowGrid has to come first.
        app::AnnounceResult(Edit3, Edit3->text());
        break;
    case engine::ArithmeticOutcome::EmptyOperand:
        app::ShowMessage(QStringLiteral("Не все поля заполнены!!!"));
        break;
    case engine::ArithmeticOutcome::MinuendSmaller:
        app::ShowMessage(QStringLiteral("Уменьшаемое двоичное число меньше вычитаемого!!!"));
        break;
    }
}

// What an empty state looks like is decided by the engine. The chosen operation and the sign
// labels are not part of the copy and stay as they are.
void TForm6::Clear() {
    engine::ArithmeticGrid grid = ReadGrid();
    engine::ClearArithmetic(grid);
    ShowGrid(grid);
}

void TForm6::BitBtn3Click() {
    Clear();
    Edit1->setFocus();
}

void TForm6::BitBtn2Click() {
    // Clear still reads and writes the widgets after this call, so the form has to outlive the
    // return to the topics.
    ui::ReturnToTopics(this);
    Clear();
}

void TForm6::BitBtn4Click() { ui::ReturnToTopics(this); }

void TForm6::BitBtn5Click() {
    // The help window is not created here: if the pointer is null, the button does nothing.
    if (TForm11* help = ui::Windows().Form11) help->ShowModal();
}

// The flag is only ever set to false, so for other cells the caller's value stands. With three
// rows, row 2 is refused; a cell of the carry grid comes with row 0, so there only the column test
// can refuse it.
void TForm6::StringGrid1SelectCell(int column, int row, bool& canSelect) {
    // The result row and the lowest column are never the current cell; the
    // carry row has only its first row, so there only its lowest column.
    if (row == StringGrid1->RowCount() - 1 || column == StringGrid1->columnCount() - 1) canSelect = false;
}
