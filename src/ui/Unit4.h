// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help for conversion to decimal: a page on positional number systems
// and, by its three links, a worked conversion from base 2, 8 and 16.
// Made anew at each opening, so it always opens on the first page.

#include "app/pages/helpwindow.h"

class QFrame;
namespace app {
class Image;
class LinkLabel;
}

class TForm4 : public app::HelpWindow {
    Q_OBJECT
public:
    TForm4();

    QFrame* Panel1;
    app::LinkLabel* Label1;
    QFrame* Panel3;
    app::LinkLabel* Label2;
    QFrame* Panel4;
    app::LinkLabel* Label3;
    QFrame* Panel2;
    app::Image* Image1;
};
