// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit13.h"

// Opens the help window on the code tables page and adds its picture.
TForm13::TForm13()
    : app::HelpWindow({.client = app::artwork::kCodeTablesHelpArea}, app::artwork::HelpPage::CodeTables) {
    setObjectName(QStringLiteral("Form13"));
    Image1 = AddPicture(this, {0, 0});
}
