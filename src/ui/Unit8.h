// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text work window: a whole source text and its code text, each typed,
// opened from a text file, saved to one or emptied, and either turned into
// the other in the direction chosen.

#include "app/widgets/form.h"

namespace app {
struct CodeTableItem;
class FileDialog;
class Memo;
class RadioGroup;
}
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QString;

class TForm8 : public app::Form {
    Q_OBJECT
public:
    TForm8();

    QFrame* Panel1;
    QLabel* StaticText1;
    QLabel* Label1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    app::Memo* Memo1;
    QFrame* Panel3;
    app::RadioGroup* RadioGroup1;
    QPushButton* BitBtn7;
    QPushButton* BitBtn9;
    QPushButton* BitBtn8;
    QFrame* Panel2;
    QLabel* Label2;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    app::Memo* Memo2;
    app::FileDialog* OpenDialog1;
    app::FileDialog* SaveDialog1;
    QComboBox* ComboBox1; // the code table of the conversions and the files
    QLabel* Label3;       // the hint that a file read looks like UTF-8

    // The item of the code table list chosen as the window opens.
    void ChooseCodeTable(int index);

protected:
    void FormActivate() override;

private:
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn3Click();
    void BitBtn6Click();
    void RadioGroup1Click();
    void BitBtn7Click();
    void BitBtn9Click();
    void BitBtn8Click();
    void ComboBox1Change();

    const app::CodeTableItem& Table() const;
    // The source text follows the table: what it keeps, what it marks.
    void FollowTable();
    void OpenInto(app::Memo* memo);
    void ShowHint(const QString& shown, const QString& table, const app::CodeTableItem& item);
    void SaveFrom(const app::Memo* memo);
};
