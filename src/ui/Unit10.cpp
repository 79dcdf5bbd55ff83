// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit10.h"

// The page is chosen by the argument to the base class; the picture is given only its place, the
// top left corner.
TForm10::TForm10()
    : app::HelpWindow({.client = {463, 331},
                       .placement = app::Placement::Designed,
                       .designedPosition = {343, 264},
                       .maximiseButton = true},
                      app::artwork::HelpPage::Halving) {
    setObjectName(QStringLiteral("Form10"));
    Image1 = AddPicture(this, {0, 0});
}
