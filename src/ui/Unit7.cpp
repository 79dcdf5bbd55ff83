#include "ui/Unit7.h"

#include "app/registry.h"

TForm7::TForm7()
    : app::Form({.caption = QStringLiteral("Кодирование текстовой информации"), .client = {490, 434}, .maximiseButton = true}) {
    setObjectName(QStringLiteral("Form7"));
}

void TForm7::FormClose() { app::ReturnToTopics(this); }
