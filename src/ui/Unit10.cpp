// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit10.h"

#include "app/widgets/pictures.h"
#include "app/pages/textbook.h"

TForm10::TForm10()
    : app::Form({.caption = QStringLiteral("Справка"),
                 .client = {463, 331},
                 .placement = app::Placement::Designed,
                 .designedPosition = {343, 264},
                 .maximiseButton = true,
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form10"));
    Image1 = app::MakeHelpPicture(this, {0, 0}, app::artwork::kHalvingHelpArea);
}

void TForm10::FormActivate() {
    app::ShowHelpPage(Image1, app::artwork::HelpPage::Halving);
}
