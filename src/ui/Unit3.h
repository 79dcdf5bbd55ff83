#pragma once
// The conversion to decimal window; its controls come with its topic.

#include "app/form.h"

class TForm3 : public app::Form {
    Q_OBJECT
public:
    TForm3();

protected:
    void FormClose() override;
};
