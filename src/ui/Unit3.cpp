// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit3.h"

#include "app/widgets/access.h"
#include "app/widgets/artwork.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/pictures.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "app/text.h"
#include "engine/errors.h"
#include "engine/positional.h"
#include "ui/Unit4.h"
#include "ui/Unit9.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// A digit label of the expansion row: blue, large, empty until typed into.
QLabel* DigitLabel(QWidget* row, const char* name, QPoint at, bool bold) {
    QLabel* label = app::MakeLabel(row, name, at, QString(), app::Font(32, bold));
    app::SetFontColor(label, app::clBlue);
    return label;
}

// The weight of a place as designed: the base-2 picture.
app::Image* WeightPicture(QWidget* row, const char* name, QRect geometry, int slot) {
    auto* image = new app::Image(row, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    image->setObjectName(QLatin1String(name));
    const int power = engine::kExpansionSlots - 1 - slot;
    image->Draw([power](qreal scale) { return app::artwork::Weight(2, power, power == 0, scale); });
    app::SetAccessibleName(image, app::WeightName(2, power, power == 0));
    return image;
}

// The letter a with the place's power, lying over the slot's digit label.
app::Image* PlaceholderPicture(QWidget* row, const char* name, QRect geometry, int slot) {
    auto* image = new app::Image(row, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    image->setObjectName(QLatin1String(name));
    const int power = engine::kExpansionSlots - 1 - slot;
    const QSize size = geometry.size();
    image->Draw([power, size](qreal scale) {
        return app::artwork::Placeholder(power, size.width(), size.height(), scale);
    });
    app::SetAccessibleName(image, app::PlaceholderName(power));
    return image;
}

// Empties the row and the field: every digit, the result, placeholders back.
void ClearRow(const std::array<QLabel*, 6>& digits, QLabel* result, const std::array<app::Image*, 6>& placeholders,
              QLineEdit* field) {
    for (QLabel* digit : digits) digit->clear();
    result->clear();
    for (app::Image* placeholder : placeholders) placeholder->show();
    field->clear();
}

// The six weights of a base from the picture folder, in their order. The
// first picture that cannot be read ends the loading; those loaded before
// it keep their new content.
void LoadWeights(const std::array<app::Image*, 6>& weights, int baseIndex) {
    for (std::size_t place = 0; place < weights.size(); ++place) {
        app::LoadPicture(weights[place], QStringLiteral("img\\%1_%2.bmp").arg(baseIndex + 1).arg(place + 1));
        const int power = engine::kExpansionSlots - 1 - static_cast<int>(place);
        app::SetAccessibleName(weights[place], app::WeightName(engine::BaseOfIndex(baseIndex), power, power == 0));
    }
}

} // namespace

TForm3::TForm3()
    : app::Form({.caption = QStringLiteral("Перевод из заданной системы счисления в десятичную систему счисления"),
                 .client = {798, 154},
                 .color = app::clSilver,
                 .fontPixels = 13,
                 .placement = app::Placement::ScreenCentre}) {
    setObjectName(QStringLiteral("Form3"));

    StaticText1 = app::MakeHeading(
        this, "StaticText1", {0, 0, 798, 24},
        QStringLiteral("Перевод из заданной системы счисления в десятичную систему счисления"), app::Font(16, true));

    Panel1 = app::MakePanel(this, "Panel1", {0, 24, 798, 41});
    Label1 = app::MakeLabel(Panel1, "Label1", {65, 11}, QStringLiteral("Задайте число:"), app::Font(16, true));
    Edit1 = app::MakeEdit(Panel1, "Edit1", {208, 9, 65, 24}, 6);
    app::ForceUpperCase(Edit1);
    Label10 = app::MakeLabel(Panel1, "Label10", {312, 10}, QStringLiteral("Система счисления:"), app::Font(16, true));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(488, 9, 145, 24);
    ComboBox1->setEditable(false);
    ComboBox1->addItems({QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("16")});
    ComboBox1->setCurrentIndex(0);
    app::NameByLabel(Edit1, Label1);
    app::NameByLabel(ComboBox1, Label10);

    // The expansion row: digit labels first, their weights, and the
    // placeholders lying over the digit labels.
    Panel2 = app::MakePanel(this, "Panel2", {0, 65, 798, 48}, app::clSilver);
    Label2 = DigitLabel(Panel2, "Label2", {14, 8}, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = DigitLabel(Panel2, "Label3", {107, 6}, false);
    Label4 = DigitLabel(Panel2, "Label4", {208, 6}, false);
    Label5 = DigitLabel(Panel2, "Label5", {317, 8}, false);
    Label6 = DigitLabel(Panel2, "Label6", {440, 6}, false);
    Label7 = DigitLabel(Panel2, "Label7", {544, 6}, true);
    Label8 = DigitLabel(Panel2, "Label8", {637, 6}, true);
    Image1 = WeightPicture(Panel2, "Image1", {46, 8, 63, 33}, 0);
    Image2 = WeightPicture(Panel2, "Image2", {136, 8, 70, 33}, 1);
    Image3 = WeightPicture(Panel2, "Image3", {242, 8, 75, 33}, 2);
    Image4 = WeightPicture(Panel2, "Image4", {360, 8, 73, 33}, 3);
    Image5 = WeightPicture(Panel2, "Image5", {472, 8, 65, 33}, 4);
    Image6 = WeightPicture(Panel2, "Image6", {568, 8, 70, 33}, 5);
    Image7 = PlaceholderPicture(Panel2, "Image7", {18, 11, 33, 33}, 0);
    Image8 = PlaceholderPicture(Panel2, "Image8", {106, 12, 31, 33}, 1);
    Image9 = PlaceholderPicture(Panel2, "Image9", {208, 13, 33, 33}, 2);
    Image10 = PlaceholderPicture(Panel2, "Image10", {320, 13, 34, 33}, 3);
    Image11 = PlaceholderPicture(Panel2, "Image11", {433, 13, 33, 31}, 4);
    Image12 = PlaceholderPicture(Panel2, "Image12", {535, 13, 33, 33}, 5);
    digits_ = {Label2, Label3, Label4, Label5, Label6, Label7};
    placeholders_ = {Image7, Image8, Image9, Image10, Image11, Image12};
    weights_ = {Image1, Image2, Image3, Image4, Image5, Image6};
    // Read as the row is written: each digit (or its place), then its weight.
    app::SetReadingOrder(Panel2, {Label2, Image7, Image1, Label3, Image8, Image2, Label4, Image9, Image3, Label5,
                                  Image10, Image4, Label6, Image11, Image5, Label7, Image12, Image6, Label8});

    Panel3 = app::MakePanel(this, "Panel3", {0, 113, 798, 41});
    BitBtn1 = app::MakeButton(Panel3, "BitBtn1", {96, 8, 75, 25}, QStringLiteral("Назад"));
    BitBtn4 = app::MakeButton(Panel3, "BitBtn4", {184, 8, 97, 25}, QStringLiteral("Очистить"));
    BitBtn2 = app::MakeButton(Panel3, "BitBtn2", {288, 8, 75, 25}, QStringLiteral("Выход"));
    BitBtn5 = app::MakeButton(Panel3, "BitBtn5", {372, 8, 86, 25}, QStringLiteral("Выполнить"));
    BitBtn6 = app::MakeButton(Panel3, "BitBtn6", {472, 8, 119, 25}, QStringLiteral("Работа с числами"));
    BitBtn3 = app::MakeButton(Panel3, "BitBtn3", {600, 8, 83, 25}, QStringLiteral("Справка"));

    app::OnKeyPressWithEnter(Edit1, BitBtn5, [this](char& key) { Edit1KeyPress(key); });
    connect(Edit1, &QLineEdit::textChanged, this, app::Handler(this, &TForm3::Edit1Change));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, app::Handler(this, &TForm3::ComboBox1Change));
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm3::BitBtn1Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm3::BitBtn4Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm3::BitBtn2Click));
    connect(BitBtn5, &QPushButton::clicked, this, app::Handler(this, &TForm3::BitBtn5Click));
    connect(BitBtn6, &QPushButton::clicked, this, app::Handler(this, &TForm3::BitBtn6Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm3::BitBtn3Click));
}

void TForm3::FormActivate() {
    for (QLabel* heading : {StaticText1, Label1, Label10}) app::SetFontColor(heading, app::HeadingColor);
}

void TForm3::FormClose() { ui::ReturnToTopics(this); }

// The key rule: which keys the field takes, and Backspace empties the
// result wherever the caret stands. Where the digits land is the field's
// own text, drawn by Edit1Change once the key has changed it.
void TForm3::Edit1KeyPress(char& key) {
    const int length = static_cast<int>(app::ToBytes(Edit1->text()).size());
    const engine::ExpansionKey effect = engine::ApplyExpansionKey(ComboBox1->currentIndex(), key, length);
    key = effect.key;
    if (effect.clearResult) Label8->clear();
}

// Any change of the field, by a key or not: the row shows its characters
// place by place, and a result worked out from another number goes.
void TForm3::Edit1Change() {
    const std::string text = app::ToBytes(Edit1->text());
    const std::array<char, engine::kExpansionSlots> places = engine::ExpansionSlots(text);
    for (std::size_t slot = 0; slot < places.size(); ++slot) {
        if (places[slot] == 0) {
            digits_[slot]->clear();
            placeholders_[slot]->show();
        } else {
            digits_[slot]->setText(app::FromBytes(std::string(1, places[slot])));
            app::FitToText(digits_[slot]);
            placeholders_[slot]->hide();
        }
    }
    if (Edit1->text() != resultOf_) Label8->clear();
}

void TForm3::ComboBox1Change() {
    ClearRow(digits_, Label8, placeholders_, Edit1);
    LoadWeights(weights_, ComboBox1->currentIndex());
    Edit1->setFocus();
}

// "Выполнить"
void TForm3::BitBtn5Click() {
    try {
        Label8->setText(
            app::FromBytes(engine::PositionalToDecimal(app::ToBytes(Edit1->text()), ComboBox1->currentIndex())));
        resultOf_ = Edit1->text();
        app::FitToText(Label8);
        app::AnnounceResult(Label8, Label8->text());
    } catch (const engine::IncompleteNumberError&) {
        app::ShowMessage(QStringLiteral("Число введено не полностью!!!"));
    } catch (const engine::NotADigitOfBaseError&) {
        // Only pasted text gets past the key rule with such a character.
        app::ShowMessage(QStringLiteral("Число содержит цифры, недопустимые в выбранной системе счисления!!!"));
    }
}

// "Очистить"
void TForm3::BitBtn4Click() {
    ClearRow(digits_, Label8, placeholders_, Edit1);
    {
        // Going back to base 2 is this handler's own doing, not a pick.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    LoadWeights(weights_, 0);
    Edit1->setFocus();
}

// "Назад"
void TForm3::BitBtn1Click() {
    ClearRow(digits_, Label8, placeholders_, Edit1);
    ui::ReturnToTopics(this);
}

// "Выход": back to the topics, the work left as it is.
void TForm3::BitBtn2Click() { ui::ReturnToTopics(this); }

// "Справка"
void TForm3::BitBtn3Click() { app::CreateInto(ui::Windows().Form4)->ShowModal(); }

// "Работа с числами"
void TForm3::BitBtn6Click() { app::CreateInto(ui::Windows().Form9)->ShowModal(); }
