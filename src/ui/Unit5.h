#pragma once
// The decimal to binary window; its controls come with its topic.

#include "app/form.h"

class TForm5 : public app::Form {
    Q_OBJECT
public:
    TForm5();

protected:
    void FormClose() override;
};
