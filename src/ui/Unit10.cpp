#include "ui/Unit10.h"

TForm10::TForm10()
    : app::Form({.caption = QStringLiteral("Справка"), .client = {463, 331}, .placement = app::Placement::Designed, .designedPosition = {343, 264}, .maximiseButton = true}) {
    setObjectName(QStringLiteral("Form10"));
}
