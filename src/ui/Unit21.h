// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison of the code tables, opened from the text coding window: the
// source line's text in every table side by side, each character's codes
// under the character, and the volume of the text in each table.

#include "app/widgets/form.h"
#include "engine/codetable.h"

#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class CompareModel;

class TForm21 : public app::Form {
    Q_OBJECT
public:
    TForm21();

    // The text compared, its codes written in `notation` to start with.
    void Compare(std::u16string_view text, engine::Notation notation);

    QLabel* StaticText1;
    QLabel* Label1;          // "Запись кодов:"
    QComboBox* ComboBox1;    // the notation of the codes
    QLabel* Label2;          // the number of characters compared
    QTableView* StringGrid1; // a row a table, a column a character after the volume
    QPushButton* BitBtn1;    // "Закрыть"

protected:
    void FormActivate() override;

private:
    void ComboBox1Change();

    CompareModel* model_;
};
