// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help of the text coding window: one page, the code tables side by
// side. Made anew at each opening.

#include "app/pages/helpwindow.h"

namespace app {
class Image;
}

class TForm13 : public app::HelpWindow {
    Q_OBJECT
public:
    TForm13();

    app::Image* Image1;
};
