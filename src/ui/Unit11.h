#pragma once
// The help for binary arithmetic window; its controls come with its topic.

#include "app/form.h"

class TForm11 : public app::Form {
    Q_OBJECT
public:
    TForm11();
};
