#pragma once
// The help for conversion to binary window; its controls come with its topic.

#include "app/form.h"

class TForm10 : public app::Form {
    Q_OBJECT
public:
    TForm10();
};
