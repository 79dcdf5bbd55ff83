#pragma once
// The text coding window; its controls come with its topic.

#include "app/form.h"

class TForm7 : public app::Form {
    Q_OBJECT
public:
    TForm7();

protected:
    void FormClose() override;
};
