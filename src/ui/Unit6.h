// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The third topic: two binary numbers typed into fields are mirrored into
// columns, added or subtracted digit by digit, and the carries of an addition
// are marked in a row above the columns.

#include "app/widgets/form.h"

namespace engine {
struct ArithmeticGrid;
}
namespace app {
class EditableComboBox;
class StringGrid;
}
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm6 : public app::Form {
    Q_OBJECT
public:
    TForm6();

    QLabel* StaticText1;
    QFrame* Panel2;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLineEdit* Edit2;
    QLabel* Label2;
    QLineEdit* Edit3;
    app::EditableComboBox* ComboBox1;
    QFrame* Panel1;
    app::StringGrid* StringGrid2;
    app::StringGrid* StringGrid1;
    QLabel* Label3;
    QLabel* Label7;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QFrame* Panel3;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void Edit1KeyPress(char& key);
    void Edit2KeyPress(char& key);
    void ComboBox1Click();
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void StringGrid1SelectCell(int column, int row, bool& canSelect);

    // The fields and grids as the engine sees them, and back.
    engine::ArithmeticGrid ReadGrid() const;
    void ShowGrid(const engine::ArithmeticGrid& grid);
    void OperandKeyPress(int row, const QLineEdit* field, char& key);
    void Clear();
};
