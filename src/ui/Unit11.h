#pragma once
// The help for binary arithmetic: the tables of binary addition and
// subtraction and, by its two links, a worked example of each. The one
// instance is made at start-up; between openings it keeps its position.

#include "app/form.h"

class QFrame;
namespace app {
class Image;
class LinkLabel;
}

class TForm11 : public app::Form {
    Q_OBJECT
public:
    TForm11();

    QFrame* Panel1;
    app::LinkLabel* Label1;
    QFrame* Panel2;
    app::LinkLabel* Label2;
    app::Image* Image1;

protected:
    void FormActivate() override;

private:
    void Label1Click();
    void Label2Click();
};
