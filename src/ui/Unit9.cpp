// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit9.h"

#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "ui/windows.h"
#include "app/text.h"
#include "app/widgets/updown.h"
#include "app/widgets/pictures.h"
#include "app/pages/numberworking.h"
#include "engine/conversion.h"
#include "engine/base_n.h"
#include "engine/errors.h"
#include "engine/keys.h"
#include "ui/Unit3.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <memory>
#include <string>

// Builds the window that writes a typed decimal number in a chosen base, with a panel for the
// worked solution kept hidden below. BitBtn1Click reads both fields, puts the converted number in
// Label1 and calls ShowWorking, which draws the steps and makes the window taller. BitBtn4Click
// puts the fields and Label1 back to their starting state and calls HideWorking, which returns the
// height to 135. That height is also the sum of the three upper panels (65 + 32 + 38) and the top
// of Panel4, so a change to the layout has to reach the constructor, ShowWorking and HideWorking
// together.
TForm9::TForm9() : app::Form({.caption = QStringLiteral("Работа с числами"), .client = {406, 135}}) {
    setObjectName(QStringLiteral("Form9"));

    Panel1 = app::MakePanel(this, "Panel1", {0, 0, 406, 65});
    StaticText1 = app::MakeHeading(
        Panel1, "StaticText1", {1, 1, 404, 17},
        QStringLiteral("Перевод числа из десятичной системы счисления в заданную систему счисления"),
        app::Font(11, true));
    Label2 = app::MakeLabel(Panel1, "Label2", {8, 44}, QStringLiteral("Введите число:"), app::Font(11, true));
    Edit1 = app::MakeEdit(Panel1, "Edit1", {107, 38, 78, 24}, 9);
    Edit1->setFont(app::Font(13));
    app::SetFontColor(Edit1, app::clBlue);
    Label3 = app::MakeLabel(Panel1, "Label3", {224, 45}, QStringLiteral("Система счисления:"), app::Font(11, true));
    Edit2 = app::MakeEdit(Panel1, "Edit2", {352, 39, 25, 21});
    // BitBtn1Click takes the base from the text of Edit2, not from this control, so a base typed
    // by hand is judged by the engine.
    UpDown1 = new app::UpDown(Panel1, "UpDown1", {377, 39, 16, 21}, Edit2, 2, 16, 2);
    app::NameByLabel(Edit1, Label2);
    app::NameByLabel(Edit2, Label3);
    app::SetAccessibleName(UpDown1, QStringLiteral("Выбор системы счисления"));

    Panel2 = app::MakePanel(this, "Panel2", {0, 65, 406, 32});
    Label1 = new QLabel(QStringLiteral("Результат"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Panel2->contentsRect());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(app::Font(24));

    Panel3 = app::MakePanel(this, "Panel3", {0, 97, 406, 38});
    BitBtn2 = app::MakeButton(Panel3, "BitBtn2", {83, 6, 77, 24}, QStringLiteral("Выход"));
    BitBtn1 = app::MakeButton(Panel3, "BitBtn1", {175, 6, 90, 24}, QStringLiteral("Выполнить"));
    BitBtn4 = app::MakeButton(Panel3, "BitBtn4", {280, 6, 97, 24}, QStringLiteral("Очистить"));

    // Starts exactly where the 135 pixel client area ends, so it comes into view only once
    // ShowWorking has raised the height.
    Panel4 = app::MakePanel(this, "Panel4", {0, 135, 406, kWorkingHeight});
    ScrollBox1 = new QScrollArea(Panel4);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(Panel4->contentsRect().adjusted(2, 2, -2, -2));
    // The image keeps the size ShowWorking gives it, so a working larger than the panel is
    // scrolled, not squeezed to fit.
    ScrollBox1->setWidgetResizable(false);
    app::SetAccessibleName(ScrollBox1, QStringLiteral("Решение"));
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it. The 1 by 1 size only holds until the first working.
    Image1 = new app::Image(nullptr, 0, 0, 1, 1);
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    Panel4->hide();

    app::OnKeyPressWithEnter(Edit1, BitBtn1, [this](char& key) { Edit1KeyPress(key); });
    // The base field takes every key.
    app::OnKeyPressWithEnter(Edit2, BitBtn1, [](char&) {});
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm9::BitBtn2Click));
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm9::BitBtn1Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm9::BitBtn4Click));
}

void TForm9::FormActivate() {
    app::SetFontColor(StaticText1, app::HeadingColor);
    // The long heading needs a second line.
    StaticText1->resize(StaticText1->width(), 31);
    for (QWidget* label : {Label1, Label2, Label3}) app::SetFontColor(label, app::HeadingColor);
}

// Digits, the comma and Backspace; no digit after a lone 0, so no leading
// zeros are typed at the end of the text (0,5 can still be typed).
void TForm9::Edit1KeyPress(char& key) {
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != ',' && key != engine::kBackspace) key = 0;
    // The whole text is compared, not the character before the cursor: after "0" a 5 is dropped
    // but a comma passes, while after "10" a 5 is accepted.
    if (digit && Edit1->text() == QStringLiteral("0")) key = 0;
}

// "Выполнить"
void TForm9::BitBtn1Click() {
    if (Edit1->text().isEmpty()) {
        app::ShowMessage(QStringLiteral("Сначало введите число!!!"));
        return;
    }
    try {
        // Converted before any control is touched, so when the engine throws here the previous
        // result and its working stay on screen.
        const std::string result = engine::DecimalToBase(app::ToBytes(Edit2->text()), app::ToBytes(Edit1->text()));
        Label1->setText(app::FromBytes(result));
        ShowWorking(app::ToBytes(Edit2->text()), app::ToBytes(Edit1->text()));
        app::AnnounceResult(Label1, Label1->text());
    } catch (const engine::SignedNumberError&) {
        // Only pasted text can hold a sign.
        app::ShowMessage(QStringLiteral("Число не должно содержать знак!!!"));
    } catch (const engine::BaseOutOfRangeError&) {
        app::ShowMessage(QStringLiteral("Основание системы счисления должно быть от 2 до 256!!!"));
    }
}

// "Очистить"
void TForm9::BitBtn4Click() {
    Edit1->clear();
    Edit2->setText(QStringLiteral("2"));
    Label1->setText(QStringLiteral("Результат"));
    HideWorking();
    Edit1->setFocus();
}

// The working of the result just shown, under the designed controls; the
// window grows to hold it.
void TForm9::ShowWorking(const std::string& baseText, const std::string& numberText) {
    // Some fractions never end in the new base, as 0,1 does not in base 2, so the number of steps
    // asked for needs a limit.
    constexpr std::size_t kMostSteps = 24;
    // Shared because the drawing lambda below outlives this call; its own copy of the pointer
    // keeps the working alive for later drawing.
    const auto working = std::make_shared<app::artwork::Working>(
        app::artwork::BaseNWorkingOf(engine::WorkOfDecimalToBase(baseText, numberText, kMostSteps)));
    // toSize rounds to the nearest whole pixel, so a width of 200.4 becomes 200; the extra pixel
    // keeps the edge from being cut off.
    Image1->resize(working->size().toSize() + QSize(1, 1));
    Image1->Draw([working](qreal scale) { return app::artwork::WorkingPicture(*working, scale); });
    app::SetAccessibleName(Image1, QStringLiteral("Решение: ") + working->text);
    // An earlier working may have been left scrolled; the new one is shown from its top left
    // corner.
    ScrollBox1->ensureVisible(0, 0);
    Panel4->show();
    // With a working already shown the window is 465 high, and returning here leaves it where the
    // user has put it.
    if (height() == 135 + kWorkingHeight) return;
    // Resized before the screen check, since geometry() below has to describe the taller window.
    setFixedHeight(135 + kWorkingHeight);
    // Grown near the bottom of the screen, the window moves up to stay on it.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const int frameBelow = frameGeometry().bottom() - geometry().bottom();
        // How far the window, lower frame included, passes the usable screen. With a bottom edge
        // at 1100, a frame of 8 and a screen area ending at 1039, over is 69 and the window rises
        // by 69, but not above the top of the area.
        const int over = geometry().bottom() + std::max(frameBelow, 0) - area.bottom();
        if (over > 0) move(x(), std::max(area.top(), y() - over));
    }
}

// Undoes the height and the spoken description but not the move upwards, so the window stays where
// ShowWorking left it.
void TForm9::HideWorking() {
    Panel4->hide();
    app::SetAccessibleName(Image1, QString());
    setFixedHeight(135);
}

// "Выход": the modal showing ends with the window; the opener is shown.
void TForm9::BitBtn2Click() {
    close();
    if (ui::Windows().Form3) ui::Windows().Form3->show();
}
