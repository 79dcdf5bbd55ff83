// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measuring information: the power of an alphabet and the weight of its
// symbol, with the powers of two around it; the volume of a message; the
// units from a bit to a gigabyte converted exactly; the number of words of
// a length. Every result is written with its one-line working, and each
// answers as soon as its field changes.

#include "app/pages/helpwindow.h"
#include "app/widgets/form.h"

#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace app {
class StringGrid;
}

// The topic's help: its page, and a link to the page of the other topic of
// measuring and codes.
class THelp19 : public app::HelpWindow {
    Q_OBJECT
public:
    THelp19();
};

class TForm19 : public app::Form {
    Q_OBJECT
public:
    TForm19();

    QLabel* StaticText1;
    QFrame* Panel1;
    QLabel* Label10;
    QLineEdit* Edit1; // "Мощность алфавита"
    QLabel* Label11;
    QLineEdit* Edit2; // "Информационный вес символа"
    QLabel* Label1;   // the working of i or N
    app::StringGrid* StringGrid1; // the powers of two around N
    QFrame* Panel2;
    QLabel* Label12;
    QLineEdit* Edit3; // "Количество символов"
    QLabel* Label2;   // the message's volume
    QFrame* Panel3;
    QLabel* Label13;
    QLineEdit* Edit4; // the amount to convert
    QComboBox* ComboBox1; // its unit
    QLabel* Label3;   // the amount in every unit
    QLabel* Label4;   // what the unit's prefix means elsewhere
    QFrame* Panel4;
    QLabel* Label14;
    QLineEdit* Edit5; // "Длина слова"
    QLabel* Label5;   // the number of words
    QPushButton* BitBtn1; // "Выход"
    QPushButton* BitBtn2; // "Справка"
    QPushButton* BitBtn3; // "Очистить"

protected:
    void FormClose() override;

private:
    QPointer<THelp19> help_;
    void Edit1Change();
    void Edit2Change();
    void ShowWeight(std::uint64_t power, int bits, bool fromPower);
    void ShowPowers(int bits, std::uint64_t power);
    void ShowVolume();
    void ShowConversion();
    void ShowWords();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    // The alphabet the other results use, when its fields hold one.
    bool haveAlphabet_ = false;
    std::uint64_t power_ = 0;
    int bits_ = 0;
};
