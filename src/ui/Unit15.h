// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between bases 2, 8 and 16 by groups of bits: a number (whole
// and fraction) of one of them shown in the other two, its bits split into
// triads and tetrads from the comma outwards, beside the table of the
// groups with those in use marked.

#include "app/widgets/form.h"

#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
namespace app {
class HelpWindow;
class Image;
class RadioGroup;
}

class TForm15 : public app::Form {
    Q_OBJECT
public:
    TForm15();
    ~TForm15() override;

    // Digits each side of the comma: 32 binary digits, as many octal and
    // hexadecimal ones as hold them.
    static int MaxDigits(int base);

    QLabel* StaticText1;
    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    app::RadioGroup* RadioGroup1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* Label2; // what the number field refused, and why
    QScrollArea* ScrollBox1;
    app::Image* Image1; // the working
    app::Image* Image2; // the table of triads and tetrads
    QFrame* Panel2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    int Base() const;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void BitBtn1Click(); // «Выполнить»
    void BitBtn2Click(); // «Очистить»
    void BitBtn3Click(); // «Справка»
    void BitBtn4Click(); // «Назад»
    void RadioGroup1Click();
    void Refused(const QString& message);
    void HideWorking();

    QPointer<app::HelpWindow> help_;
};
