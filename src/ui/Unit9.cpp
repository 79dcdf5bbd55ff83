#include "ui/Unit9.h"

TForm9::TForm9()
    : app::Form({.caption = QStringLiteral("Работа с числами"), .client = {406, 135}}) {
    setObjectName(QStringLiteral("Form9"));
}
