// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "ui/Unit2.h"

namespace {

// The title lines ask for a fixed-pitch face; their disabled state draws
// them etched into the blue.
app::EtchedLabel* TitleLine(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* label = new app::EtchedLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Liberation Mono"));
    // If the named face is missing, this hint steers Qt to another monospaced one.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Sized in pixels because the geometry is in pixels too: a point size would grow with the
    // screen's DPI and could overflow the fixed boxes.
    font.setPixelSize(24);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    app::SetFontColor(label, app::clBlack);
    label->setEnabled(false);
    return label;
}

} // namespace

TStart::TStart()
    : app::Form({.caption = QStringLiteral("Демонстрационная программа по теме \"Кодирование информации\""),
                 .client = {423, 153},
                 .color = app::clBlue}) {
    setObjectName(QStringLiteral("Start"));
    Label1 = TitleLine(this, "Label1", {0, 0, 423, 29}, QStringLiteral("Демонстрационная программа"));
    // Starts at y = 29, where the first line ends, and is 2 * 29 = 58 high, so the longer text can
    // wrap onto a second row.
    Label2 = TitleLine(this, "Label2", {0, 29, 423, 58},
                       QStringLiteral("по теме \"Системы счисления. Текстовая информация\""));
    BitBtn1 = app::MakeButton(this, "BitBtn1", {181, 112, 76, 25}, QStringLiteral("Начать"));
    // The description is joined from the texts of both labels, so they must exist by now.
    app::DescribeWindow(this, Label1->text() + QLatin1Char(' ') + Label2->text());
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TStart::BitBtn1Click));
}

// The topics window is made before this one hides: if making it throws, the start window is still
// on screen.
void TStart::BitBtn1Click() {
    TForm2* topics = app::CreateInto(ui::Windows().Form2);
    hide();
    topics->show();
}
