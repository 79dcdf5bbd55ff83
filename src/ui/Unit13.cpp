// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit13.h"

#include "app/widgets/pictures.h"
#include "app/pages/textbook.h"

TForm13::TForm13()
    : app::Form(
          {.caption = QStringLiteral("Справка"), .client = app::artwork::kCodeTablesHelpArea, .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form13"));
    Image1 = app::MakeHelpPicture(this, {0, 0}, app::artwork::kCodeTablesHelpArea);
}

void TForm13::FormActivate() { app::ShowHelpPage(Image1, app::artwork::HelpPage::CodeTables); }
