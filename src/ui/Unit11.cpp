// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit11.h"

#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"
#include "app/pages/textbook.h"

using app::artwork::HelpPage;

TForm11::TForm11() : app::Form({.caption = QStringLiteral("Справка"), .client = {527, 412}, .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form11"));
}

void TForm11::setVisible(bool visible) {
    if (visible && !Panel1) CreateControls();
    app::Form::setVisible(visible);
}

void TForm11::CreateControls() {
    Panel1 = app::MakePanel(this, "Panel1", {0, 0, 527, 25});
    Label1 = app::MakeLinkLabel(Panel1, "Label1", {132, 4},
                                QStringLiteral("Сложение чисел в двоичной системе счисления"));
    Label1->setAlignment(Qt::AlignCenter);
    Panel2 = app::MakePanel(this, "Panel2", {0, 25, 527, 30});
    Label2 = app::MakeLinkLabel(Panel2, "Label2", {130, 5},
                                QStringLiteral("Вычитание чисел в двоичной системе счисления"));
    Image1 = app::MakeHelpPicture(this, {0, 56}, app::artwork::kArithmeticHelpArea);

    connect(Label1, &app::LinkLabel::clicked, this, app::Handler(this, &TForm11::Label1Click));
    connect(Label2, &app::LinkLabel::clicked, this, app::Handler(this, &TForm11::Label2Click));
}

void TForm11::FormActivate() {
    app::ResetLinkLabels(this);
    app::ShowHelpPage(Image1, HelpPage::Tables);
}

void TForm11::Label1Click() { app::ShowHelpPage(Image1, HelpPage::Addition); }
void TForm11::Label2Click() { app::ShowHelpPage(Image1, HelpPage::Subtraction); }
