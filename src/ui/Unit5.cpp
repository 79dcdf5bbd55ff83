#include "ui/Unit5.h"

#include "app/look.h"

#include "app/registry.h"

TForm5::TForm5()
    : app::Form({.caption = QStringLiteral("Перевод из десятичной системы счисления в двоичную систему счисления"), .client = {526, 242}, .color = app::clSilver}) {
    setObjectName(QStringLiteral("Form5"));
}

void TForm5::FormClose() { app::ReturnToTopics(this); }
