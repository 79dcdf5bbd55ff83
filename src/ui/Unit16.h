// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic in any base from 2 to 16 in columns, as in a notebook: a sum
// with its carries, a difference with its borrows, a product with its
// partial products, and a long division with each subtraction; the result
// also in decimal as a check.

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
class UpDown;
}

class TForm16 : public app::Form {
    Q_OBJECT
public:
    TForm16();
    ~TForm16() override;

    // Digits of each number: 32 binary digits, 16 in the other bases.
    static int MaxDigits(int base);

    QLabel* StaticText1;
    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Edit1; // the first number
    QLabel* Label2;
    QLineEdit* Edit2; // the second number
    QLabel* Label3;
    QLineEdit* Edit3; // the base
    app::UpDown* UpDown1;
    app::RadioGroup* RadioGroup1; // the operation
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* Label4; // what a field refused, and why
    QLabel* Label5; // the result
    QScrollArea* ScrollBox1;
    app::Image* Image1; // the working
    QFrame* Panel2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    // The base in the base field; 0 when it holds no base from 2 to 16.
    int Base() const;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void BitBtn1Click(); // «Выполнить»
    void BitBtn2Click(); // «Очистить»
    void BitBtn3Click(); // «Справка»
    void BitBtn4Click(); // «Назад»
    void Refused(const QString& message);
    void HideWorking();
    bool ReadOperand(QLineEdit* field, const QString& which, int base, std::string& digits);

    QPointer<app::HelpWindow> help_;
};
