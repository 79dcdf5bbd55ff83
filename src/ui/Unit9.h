#pragma once
// The conversion to base N window; its controls come with its topic.

#include "app/form.h"

class TForm9 : public app::Form {
    Q_OBJECT
public:
    TForm9();
};
