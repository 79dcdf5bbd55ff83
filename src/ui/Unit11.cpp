// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit11.h"

#include "app/widgets/controls.h"
#include "app/widgets/labels.h"

using app::artwork::HelpPage;

TForm11::TForm11() : app::HelpWindow({.client = {527, 412}}, HelpPage::Tables) {
    setObjectName(QStringLiteral("Form11"));
}

// Qt's show() and hide() both come through here. A null Panel1 marks the first showing; the
// controls are made before the base call, since children added to a window already visible would
// stay hidden.
void TForm11::setVisible(bool visible) {
    if (visible && !Panel1) CreateControls();
    app::HelpWindow::setVisible(visible);
}

// Must run only once, as a second call would stack new controls over the old.
void TForm11::CreateControls() {
    Panel1 = app::MakePanel(this, "Panel1", {0, 0, 527, 25});
    Label1 = AddLink(Panel1, "Label1", {132, 4}, QStringLiteral("Сложение чисел в двоичной системе счисления"),
                     HelpPage::Addition);
    Label1->setAlignment(Qt::AlignCenter);
    Panel2 = app::MakePanel(this, "Panel2", {0, 25, 527, 30});
    Label2 = AddLink(Panel2, "Label2", {130, 5}, QStringLiteral("Вычитание чисел в двоичной системе счисления"),
                     HelpPage::Subtraction);
    Image1 = AddPicture(this, {0, 56});
}
