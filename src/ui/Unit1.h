// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window: a title card with one button; the program's main window.

#include "app/widgets/form.h"

class QLabel;
class QPushButton;

class TStart : public app::Form {
    Q_OBJECT
public:
    TStart();

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* BitBtn1;

private:
    void BitBtn1Click();
};
