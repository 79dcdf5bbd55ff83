// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit4.h"

#include "app/widgets/controls.h"
#include "app/widgets/labels.h"

using app::artwork::HelpPage;

// Builds a help window that opens on the page about positional systems. Each of the three link
// labels above the picture is created with the page it stands for. No handler is connected here,
// so following a link and changing the picture are left to app::HelpWindow.
TForm4::TForm4() : app::HelpWindow({.client = {433, 348}}, HelpPage::PositionalSystems) {
    setObjectName(QStringLiteral("Form4"));

    Panel1 = app::MakePanel(this, "Panel1", {0, 0, 433, 25});
    Label1 = AddLink(Panel1, "Label1", {52, 4}, QStringLiteral("Перевод из двоичной системы счисления в десятичную"),
                     HelpPage::FromBinary);
    Label1->setAlignment(Qt::AlignCenter);
    Panel3 = app::MakePanel(this, "Panel3", {0, 25, 433, 25});
    Label2 = AddLink(Panel3, "Label2", {36, 5},
                     QStringLiteral("Перевод из восьмиричной системы счисления в десятичную"), HelpPage::FromOctal);
    Panel4 = app::MakePanel(this, "Panel4", {0, 50, 433, 25});
    Label3 = AddLink(Panel4, "Label3", {20, 5},
                     QStringLiteral("Перевод из шестнадцатиричной системы счисления в десятичную"),
                     HelpPage::FromHexadecimal);
    // The three link strips take the top 75 px; this panel runs from 76 to 347, inside the 348 px
    // client height.
    Panel2 = app::MakePanel(this, "Panel2", {0, 76, 433, 271});
    Image1 = AddPicture(Panel2, {1, 1});
}
