#pragma once
// The binary arithmetic window; its controls come with its topic.

#include "app/form.h"

class QLineEdit;

class TForm6 : public app::Form {
    Q_OBJECT
public:
    TForm6();

    QLineEdit* Edit1;

protected:
    void FormClose() override;
};
