// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topics window: the menu of the topics and of self-check. Every
// topic window returns here, and closing it ends the program.

#include "app/widgets/form.h"

// Declares the menu window as eleven rows, each with a panel, an arrow picture and a link, and one
// private click handler for each link. The constructor creates the widgets and fills these
// pointers, and Qt's parent and child ownership destroys them with the window.
class QFrame;
namespace app {
class Image;
class LinkLabel;
}

class TForm2 : public app::Form {
    Q_OBJECT
public:
    TForm2();

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QFrame* Panel4;
    QFrame* Panel8;
    QFrame* Panel9;
    QFrame* Panel10;
    QFrame* Panel11;
    // Panel5 is the last row on the screen, below Panel11.
    QFrame* Panel5;
    QFrame* Panel6;
    QFrame* Panel7;
    app::Image* Image1;
    // Image3 belongs to the second row and Image2 to the third, so the number is no guide to the
    // row.
    app::Image* Image3;
    app::Image* Image2;
    app::Image* Image4;
    app::Image* Image8;
    app::Image* Image9;
    app::Image* Image10;
    app::Image* Image11;
    app::Image* Image5;
    app::Image* Image6;
    app::Image* Image7;
    app::LinkLabel* Label1;
    app::LinkLabel* Label2;
    app::LinkLabel* Label3;
    app::LinkLabel* Label4;
    app::LinkLabel* Label8;
    app::LinkLabel* Label9;
    app::LinkLabel* Label10;
    app::LinkLabel* Label11;
    app::LinkLabel* Label5;
    app::LinkLabel* Label6;
    app::LinkLabel* Label7;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label8Click();
    void Label9Click();
    void Label10Click();
    void Label11Click();
    void Label5Click();
    void Label6Click();
    void Label7Click();
};
