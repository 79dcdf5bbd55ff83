// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit4.h"

#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"
#include "app/pages/textbook.h"

using app::artwork::HelpPage;

TForm4::TForm4() : app::Form({.caption = QStringLiteral("Справка"), .client = {433, 348}, .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form4"));

    Panel1 = app::MakePanel(this, "Panel1", {0, 0, 433, 25});
    Label1 = app::MakeLinkLabel(Panel1, "Label1", {52, 4},
                                QStringLiteral("Перевод из двоичной системы счисления в десятичную"));
    Label1->setAlignment(Qt::AlignCenter);
    Panel3 = app::MakePanel(this, "Panel3", {0, 25, 433, 25});
    Label2 = app::MakeLinkLabel(Panel3, "Label2", {36, 5},
                                QStringLiteral("Перевод из восьмиричной системы счисления в десятичную"));
    Panel4 = app::MakePanel(this, "Panel4", {0, 50, 433, 25});
    Label3 = app::MakeLinkLabel(Panel4, "Label3", {20, 5},
                                QStringLiteral("Перевод из шестнадцатиричной системы счисления в десятичную"));
    Panel2 = app::MakePanel(this, "Panel2", {0, 76, 433, 271});
    Image1 = app::MakeHelpPicture(Panel2, {1, 1}, app::artwork::kConversionHelpArea);

    connect(Label1, &app::LinkLabel::clicked, this, app::Handler(this, &TForm4::Label1Click));
    connect(Label2, &app::LinkLabel::clicked, this, app::Handler(this, &TForm4::Label2Click));
    connect(Label3, &app::LinkLabel::clicked, this, app::Handler(this, &TForm4::Label3Click));
}

void TForm4::FormActivate() {
    app::ResetLinkLabels(this);
    app::ShowHelpPage(Image1, HelpPage::PositionalSystems);
}

void TForm4::Label1Click() { app::ShowHelpPage(Image1, HelpPage::FromBinary); }
void TForm4::Label2Click() { app::ShowHelpPage(Image1, HelpPage::FromOctal); }
void TForm4::Label3Click() { app::ShowHelpPage(Image1, HelpPage::FromHexadecimal); }
