// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit15.h"

#include "app/pages/helpwindow.h"
#include "app/pages/numberworking.h"
#include "app/text.h"
#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/numberfield.h"
#include "app/widgets/pictures.h"
#include "app/widgets/radiogroup.h"
#include "engine/errors.h"
#include "engine/groups.h"
#include "ui/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

// The help of the window: the triads and tetrads with their table.
class THelp15 : public app::HelpWindow {
public:
    THelp15() : app::HelpWindow({.client = app::artwork::kNumbersHelpArea}, app::artwork::HelpPage::Groups) {
        setObjectName(QStringLiteral("Help15"));
        AddPicture(this, {0, 0});
    }
};

namespace {

constexpr int kWidth = 940;
constexpr int kBases[] = {2, 8, 16};

} // namespace

// Whole and fraction are capped apart at 32 bits' worth each. Ten octal digits carry only 30 bits,
// so 11 are allowed, while 8 hexadecimal digits carry exactly 32.
int TForm15::MaxDigits(int base) { return base == 2 ? 32 : base == 8 ? 11 : 8; }

// Builds the controls first and attaches handlers last, because the handlers and HideWorking
// dereference the label, the radio group and both images.
TForm15::TForm15()
    : app::Form({.caption = QStringLiteral("Перевод между системами 2, 8, 16"),
                 .client = {kWidth, 580},
                 .color = app::clSilver,
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form15"));
    StaticText1 = app::MakeHeading(this, "StaticText1", {0, 0, kWidth, 24},
                                   QStringLiteral("Перевод между системами счисления 2, 8 и 16 группами битов"),
                                   app::Font(16, true));

    Panel1 = app::MakePanel(this, "Panel1", {0, 24, kWidth, 74});
    Label1 = app::MakeLabel(Panel1, "Label1", {8, 29}, QStringLiteral("Число:"), app::Font(11, true));
    Edit1 = app::MakeEdit(Panel1, "Edit1", {62, 24, 520, 26}, 80);
    Edit1->setFont(app::Font(14));
    app::SetFontColor(Edit1, app::clBlue);
    app::SetAccessibleName(Edit1, QStringLiteral("Число"));
    RadioGroup1 = new app::RadioGroup(Panel1, "RadioGroup1", {596, 2, 120, 68}, QStringLiteral("Основание"),
                                      {QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("16")}, 0);
    BitBtn1 = app::MakeButton(Panel1, "BitBtn1", {738, 24, 90, 25}, QStringLiteral("Выполнить"));
    BitBtn2 = app::MakeButton(Panel1, "BitBtn2", {838, 24, 90, 25}, QStringLiteral("Очистить"));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 100, kWidth - 16, 20);
    Label2->setFont(app::Font(12, true));
    app::SetFontColor(Label2, app::clMaroon);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(4, 122, 716, 414);
    // With automatic resizing off, the scroll area keeps Image1 at the size BitBtn1Click gives it,
    // so a long working can be scrolled.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setFrameShape(QFrame::StyledPanel);
    app::SetAccessibleName(ScrollBox1, QStringLiteral("Решение"));
    Image1 = new app::Image(nullptr, 0, 0, 1, 1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Image1 is made without a parent; setWidget hands its ownership to the scroll area.
    ScrollBox1->setWidget(Image1);
    // A direct child of the form, so the table stays in place while the working beside it scrolls.
    Image2 = new app::Image(this, 730, 122, 200, 300);
    Image2->setObjectName(QStringLiteral("Image2"));

    Panel2 = app::MakePanel(this, "Panel2", {0, 540, kWidth, 40});
    BitBtn3 = app::MakeButton(Panel2, "BitBtn3", {738, 8, 90, 25}, QStringLiteral("Справка"));
    BitBtn4 = app::MakeButton(Panel2, "BitBtn4", {838, 8, 90, 25}, QStringLiteral("Назад"));
    HideWorking();

    // Base and digit limit are passed as functions reading the radio group, so the field needs no
    // new setup when another base is chosen.
    app::MakeNumberField(Edit1, {.base = [this] { return Base(); },
                                 .fraction = true,
                                 .maxDigits = [this] { return static_cast<std::size_t>(MaxDigits(Base())); },
                                 .refused = [this](const QString& message) { Refused(message); },
                                 .enter = BitBtn1});
    RadioGroup1->OnClick([this] { RadioGroup1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm15::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm15::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm15::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm15::BitBtn4Click));
}

// The help goes with its window.
TForm15::~TForm15() {
    // The help window is made without a parent, so it has to be released here. The QPointer is
    // null if it was never opened or is already gone.
    if (help_) help_->deleteLater();
}

// The radio index picks from kBases, so that array must keep the order of the items "2", "8",
// "16": index 1 gives 8.
int TForm15::Base() const { return kBases[RadioGroup1->ItemIndex()]; }

void TForm15::FormActivate() {
    app::SetFontColor(StaticText1, app::HeadingColor);
    Edit1->setFocus();
}

void TForm15::FormClose() { ui::ReturnToTopics(this); }

// The message stays in Label2 until the number is worked out, the field is cleared or the base
// changes.
void TForm15::Refused(const QString& message) {
    Label2->setText(message);
    app::Announce(Label2, message);
}

// Also empties the accessible name of Image1, so that a solution no longer on screen is not
// described.
void TForm15::HideWorking() {
    Image1->hide();
    Image2->hide();
    app::SetAccessibleName(Image1, QString());
}

// Turns the typed text into a numeral, converts it and draws two pictures: the working and the
// table of groups. Both kinds of refused input return before either image is touched.
void TForm15::BitBtn1Click() {
    Label2->clear();
    const int base = Base();
    engine::Numeral number;
    try {
        number = engine::ReadNumeral(engine::NormaliseTyped(app::ToBytes(Edit1->text())), base);
    } catch (const engine::NumeralFormError& e) {
        app::ShowMessage(app::NumberFormMessage(e));
        return;
    } catch (const engine::NotADigitOfBaseError& e) {
        // Rebuilds the typing problem from the exception so TypingMessage can word it. With text
        // "102" in base 2 and position 2, the digit named is '2'.
        const engine::TypingProblem problem{engine::TypingProblem::Kind::NotADigit, e.text[e.position], e.position};
        app::ShowMessage(app::TypingMessage(problem, base, static_cast<std::size_t>(MaxDigits(base))));
        return;
    }
    const engine::GroupConversion conversion = engine::ConvertByGroups(number);
    // The drawing functions below outlive this method, so each holds its Working by shared
    // pointer; a reference to a local would dangle.
    const auto working = std::make_shared<app::artwork::Working>(app::artwork::GroupsWorkingOf(conversion));
    const auto table = std::make_shared<app::artwork::Working>(app::artwork::GroupTableOf(conversion));
    // toSize rounds to the nearest pixel and can lose a fraction: a width of 300.4 becomes 300,
    // and the added pixel makes it 301.
    Image1->resize(working->size().toSize() + QSize(1, 1));
    Image1->Draw([working](qreal scale) { return app::artwork::WorkingPicture(*working, scale); });
    Image2->resize(table->size().toSize() + QSize(1, 1));
    Image2->Draw([table](qreal scale) { return app::artwork::WorkingPicture(*table, scale); });
    app::SetAccessibleName(Image1, QStringLiteral("Решение: ") + working->text);
    app::SetAccessibleName(Image2, table->text);
    Image1->show();
    Image2->show();
    const auto based = [](const engine::Numeral& n) {
        return app::FromBytes(engine::ToText(n)) + QStringLiteral(" в системе с основанием %1").arg(n.base);
    };
    QStringList results;
    // Leaves out the number in the base it was typed in, so an octal entry is announced as its
    // binary and hexadecimal forms only.
    for (const engine::Numeral* n : {&conversion.binary, &conversion.octal, &conversion.hexadecimal})
        if (n->base != base) results << based(*n);
    app::AnnounceResult(Image1, results.join(QStringLiteral(", ")));
}

// The chosen base is kept; only the number, the message and the working go.
void TForm15::BitBtn2Click() {
    Edit1->clear();
    Label2->clear();
    HideWorking();
    Edit1->setFocus();
}

// The working shown belongs to the former base. The typed number stays and is checked against the
// new base at the next conversion.
void TForm15::RadioGroup1Click() {
    Label2->clear();
    HideWorking();
}

void TForm15::BitBtn3Click() {
    // Made at the first request and reused afterwards; the QPointer makes a destroyed window count
    // as not yet made.
    if (!help_) help_ = new THelp15;
    help_->ShowModal();
}

void TForm15::BitBtn4Click() { ui::ReturnToTopics(this); }
