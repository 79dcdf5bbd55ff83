#include "ui/Unit4.h"

TForm4::TForm4()
    : app::Form({.caption = QStringLiteral("Справка"), .client = {433, 348}}) {
    setObjectName(QStringLiteral("Form4"));
}
