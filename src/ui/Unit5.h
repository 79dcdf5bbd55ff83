// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second topic: a decimal number becomes binary by dividing it by 2 again
// and again. The table of divisions stands beside the fields, and the window
// grows downwards once the table has more rows than fit.

#include "app/widgets/form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace app {
class StringGrid;
}

class TForm5 : public app::Form {
    Q_OBJECT
public:
    TForm5();

    QLabel* StaticText1;
    QFrame* Panel1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLineEdit* Edit2;
    QFrame* Panel2;
    app::StringGrid* StringGrid1;
    QFrame* Panel3;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn3;
    QPushButton* BitBtn6;

protected:
    void FormActivate() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Edit1KeyPress(char& key);
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn6Click();

    // The designed height, centred on the desktop again.
    void ResetGeometry();
    // One more table row than fits: 25 px taller, 10 px higher up.
    void Grow();
    void Clear();
};
