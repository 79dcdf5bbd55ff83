#include "ui/Unit13.h"

#include "app/access.h"
#include "app/pictures.h"
#include "app/textbook.h"

TForm13::TForm13()
    : app::Form(
          {.caption = QStringLiteral("Справка"), .client = app::artwork::kCodeTablesHelpArea, .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form13"));
    Image1 = new app::Image(this, 0, 0, app::artwork::kCodeTablesHelpArea.width(), app::artwork::kCodeTablesHelpArea.height());
    Image1->setObjectName(QStringLiteral("Image1"));
    app::SetAccessibleName(Image1, QStringLiteral("Рисунок справки"));
}

void TForm13::FormActivate() { app::ShowHelpPage(Image1, app::artwork::HelpPage::CodeTables); }
