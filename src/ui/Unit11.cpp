#include "ui/Unit11.h"

TForm11::TForm11()
    : app::Form({.caption = QStringLiteral("Справка"), .client = {527, 412}}) {
    setObjectName(QStringLiteral("Form11"));
}
