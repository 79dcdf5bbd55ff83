#include "ui/Unit3.h"

#include "app/look.h"

#include "app/registry.h"

TForm3::TForm3()
    : app::Form({.caption = QStringLiteral("Перевод из заданной системы счисления в десятичную систему счисления"), .client = {798, 154}, .color = app::clSilver, .placement = app::Placement::ScreenCentre}) {
    setObjectName(QStringLiteral("Form3"));
}

void TForm3::FormClose() { app::ReturnToTopics(this); }
