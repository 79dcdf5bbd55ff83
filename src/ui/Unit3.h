// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversion to decimal window: a six-digit number in base 2, 8 or 16
// is typed digit by digit into its place of the positional expansion
//   a5·b⁵ + a4·b⁴ + a3·b³ + a2·b² + a1·b¹ + a0·b⁰ = N
// and converted to decimal on request.

#include "app/widgets/form.h"

#include <QString>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace app {
class Image;
}

class TForm3 : public app::Form {
    Q_OBJECT
public:
    TForm3();

    QLabel* StaticText1;
    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label10;
    QComboBox* ComboBox1;

    QFrame* Panel2;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    app::Image* Image1;
    app::Image* Image2;
    app::Image* Image3;
    app::Image* Image4;
    app::Image* Image5;
    app::Image* Image6;
    app::Image* Image7;
    app::Image* Image8;
    app::Image* Image9;
    app::Image* Image10;
    app::Image* Image11;
    app::Image* Image12;

    QFrame* Panel3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn3;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void Edit1KeyPress(char& key);
    void Edit1Change();
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();

    // The expansion row slot by slot, a5 first.
    std::array<QLabel*, 6> digits_;
    std::array<app::Image*, 6> placeholders_;
    std::array<app::Image*, 6> weights_;
    // The number the result label was worked out from.
    QString resultOf_;
};
