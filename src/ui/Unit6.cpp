#include "ui/Unit6.h"

#include "app/look.h"

#include "app/registry.h"

#include <QLineEdit>

TForm6::TForm6()
    : app::Form({.caption = QStringLiteral("Сложение и вычитание двоичных чисел"), .client = {549, 225}, .color = app::clSilver}) {
    setObjectName(QStringLiteral("Form6"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 36, 121, 21);
}

void TForm6::FormClose() { app::ReturnToTopics(this); }
