// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base-N window: a decimal number, with an optional fractional part
// after a comma, written in a base chosen with a spin button. Opened
// modally from the conversion to decimal window.

#include "app/widgets/form.h"

#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
namespace app {
class Image;
class UpDown;
}

class TForm9 : public app::Form {
    Q_OBJECT
public:
    TForm9();

    QFrame* Panel1;
    QLabel* StaticText1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLineEdit* Edit2;
    app::UpDown* UpDown1;
    QFrame* Panel2;
    QLabel* Label1;
    QFrame* Panel3;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn4;
    // The working under the designed controls, shown with a result.
    QFrame* Panel4;
    QScrollArea* ScrollBox1;
    app::Image* Image1;

    // The client height with the working shown.
    static constexpr int kWorkingHeight = 330;

protected:
    void FormActivate() override;

private:
    void Edit1KeyPress(char& key);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void ShowWorking(const std::string& baseText, const std::string& numberText);
    void HideWorking();
};
