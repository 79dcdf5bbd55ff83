#include "ui/Unit10.h"

#include "app/access.h"
#include "app/pictures.h"
#include "app/textbook.h"

TForm10::TForm10()
    : app::Form({.caption = QStringLiteral("Справка"),
                 .client = {463, 331},
                 .placement = app::Placement::Designed,
                 .designedPosition = {343, 264},
                 .maximiseButton = true,
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form10"));
    Image1 = new app::Image(this, 0, 0, 463, 331);
    Image1->setObjectName(QStringLiteral("Image1"));
    app::SetAccessibleName(Image1, QStringLiteral("Рисунок справки"));
}

void TForm10::FormActivate() {
    app::ShowHelpPage(Image1, app::artwork::HelpPage::Halving);
}
