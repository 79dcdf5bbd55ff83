// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help for conversion to binary: one page, the division ladder of a
// decimal number. Made anew at each opening.

#include "app/pages/helpwindow.h"

namespace app {
class Image;
}

class TForm10 : public app::HelpWindow {
    Q_OBJECT
public:
    TForm10();

    app::Image* Image1;
};
