#pragma once
// The help for conversion to decimal window; its controls come with its topic.

#include "app/form.h"

class TForm4 : public app::Form {
    Q_OBJECT
public:
    TForm4();
};
