// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fourth topic: the table of characters 32 to 255 with the code of the
// one clicked, and one line of text turned into its code line, or a code
// line back into text, in the direction chosen.

#include "app/widgets/form.h"
#include "engine/codetable.h"

#include <vector>

namespace app {
struct CodeTableItem;
class LinkLabel;
class Memo;
class RadioGroup;
class StringGrid;
}
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TForm7 : public app::Form {
    Q_OBJECT
public:
    TForm7();

    QFrame* Panel1;
    QLabel* StaticText1;
    QLabel* Label4;
    app::StringGrid* StringGrid1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QFrame* Panel2;
    QLabel* Label2;
    QLabel* Label3;
    app::Memo* Memo1;
    QPushButton* BitBtn1;
    app::Memo* Memo2;
    app::RadioGroup* RadioGroup1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;   // "Сравнить таблицы": the source line in every table
    app::LinkLabel* Label5; // "Справка": the help of the code tables
    QLabel* Label6;         // the information volume of the source line in the chosen table
    QLabel* Label7;         // "Кодовая таблица": the list's name for a screen reader, not shown

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void StringGrid1SelectCell(int column, int row, bool& canSelect);
    void ComboBox1Change();
    void Edit1KeyPress(char& key);
    void Memo1KeyPress(char& key);
    void Memo2KeyPress(char& key);
    void RadioGroup1Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void Label5Click();

    // The item chosen in the list.
    const app::CodeTableItem& Table() const;
    // The grid shows the chosen table's characters.
    void FillGrid();
    // The source line follows the table: what it keeps, what it marks.
    void FollowTable();
    // The volume line follows the source line and the table.
    void ShowVolume();

    // The character of a cell; 0 for none.
    char32_t CharacterAt(int column, int row) const;
    void StringGrid1DblClick(int column, int row);

    std::vector<char32_t> characters_; // what the grid's cells stand for, row by row
    int columns_ = engine::kTableColumns;
    QTimer* volumeHeard_ = nullptr;      // the volume line is announced when the typing pauses
    bool converted_ = false;             // the output line holds what the arrow wrote
};
