#include "ui/Unit8.h"

TForm8::TForm8()
    : app::Form({.caption = QStringLiteral("Работа с текстом"), .client = {461, 492}, .maximiseButton = true}) {
    setObjectName(QStringLiteral("Form8"));
}
