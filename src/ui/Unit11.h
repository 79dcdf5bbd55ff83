// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help for binary arithmetic: the tables of binary addition and
// subtraction and, by its two links, a worked example of each. The one
// instance is made at start-up, and its controls when it is first shown:
// the start window need not wait for them. Between openings it keeps its
// position.

#include "app/pages/helpwindow.h"

class QFrame;
namespace app {
class Image;
class LinkLabel;
}

class TForm11 : public app::HelpWindow {
    Q_OBJECT
public:
    TForm11();

    // Made on the first showing.
    QFrame* Panel1 = nullptr;
    app::LinkLabel* Label1 = nullptr;
    QFrame* Panel2 = nullptr;
    app::LinkLabel* Label2 = nullptr;
    app::Image* Image1 = nullptr;

    void setVisible(bool visible) override;

private:
    void CreateControls();
};
