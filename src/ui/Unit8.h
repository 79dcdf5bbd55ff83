#pragma once
// The text work window; its controls come with its topic.

#include "app/form.h"

class TForm8 : public app::Form {
    Q_OBJECT
public:
    TForm8();
};
