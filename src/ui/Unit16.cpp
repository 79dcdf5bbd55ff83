// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit16.h"

#include "app/pages/helpwindow.h"
#include "app/pages/numberworking.h"
#include "app/text.h"
#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/numberfield.h"
#include "app/widgets/pictures.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/updown.h"
#include "engine/columns.h"
#include "engine/errors.h"
#include "engine/keys.h"
#include "ui/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

// The help of the window: a column sum in base 16, a binary product and a
// quotient.
class THelp16 : public app::HelpWindow {
public:
    // Opens on the base 16 sum. The two links name the help pages, and the picture starts at 25,
    // below their row at 4.
    THelp16() : app::HelpWindow({.client = {620, 470}}, app::artwork::HelpPage::Base16Sum) {
        setObjectName(QStringLiteral("Help16"));
        AddLink(this, "Label1", {20, 4}, QStringLiteral("Сложение в системе 16"), app::artwork::HelpPage::Base16Sum);
        AddLink(this, "Label2", {220, 4}, QStringLiteral("Умножение и деление двоичных чисел"),
                app::artwork::HelpPage::BinaryProduct);
        AddPicture(this, {0, 25});
    }
};

namespace {

constexpr int kWidth = 760;

// The values are the item indexes of RadioGroup1, so both must keep the same order: 0 is addition,
// 3 is division.
enum Operation { Sum, Difference, Product, Quotient };

} // namespace

// Bases other than 2 share the limit of 16 digits. That includes the 0 which Base returns for an
// unusable entry, so the number fields still have a limit then.
int TForm16::MaxDigits(int base) { return base == 2 ? 32 : 16; }

// Fields, labels and image are made before HideWorking runs and before handlers are attached,
// since both use them.
TForm16::TForm16()
    : app::Form({.caption = QStringLiteral("Арифметика в системах счисления"),
                 .client = {kWidth, 600},
                 .color = app::clSilver,
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form16"));
    StaticText1 = app::MakeHeading(this, "StaticText1", {0, 0, kWidth, 24},
                                   QStringLiteral("Арифметика в системах счисления с основанием от 2 до 16"),
                                   app::Font(16, true));

    Panel1 = app::MakePanel(this, "Panel1", {0, 24, kWidth, 104});
    Label1 = app::MakeLabel(Panel1, "Label1", {8, 14}, QStringLiteral("Первое число:"), app::Font(11, true));
    Edit1 = app::MakeEdit(Panel1, "Edit1", {112, 9, 330, 24}, 40);
    Label2 = app::MakeLabel(Panel1, "Label2", {8, 44}, QStringLiteral("Второе число:"), app::Font(11, true));
    Edit2 = app::MakeEdit(Panel1, "Edit2", {112, 39, 330, 24}, 40);
    for (QLineEdit* field : {Edit1, Edit2}) {
        field->setFont(app::Font(14));
        app::SetFontColor(field, app::clBlue);
    }
    Label3 = app::MakeLabel(Panel1, "Label3", {8, 76}, QStringLiteral("Основание:"), app::Font(11, true));
    Edit3 = app::MakeEdit(Panel1, "Edit3", {112, 71, 30, 22}, 2);
    // The arrows are given the range 2 to 16, the same that Base accepts. Edit3 can still be typed
    // into, so its text has to be checked when it is read.
    UpDown1 = new app::UpDown(Panel1, "UpDown1", {142, 71, 16, 22}, Edit3, 2, 16, 2);
    app::SetAccessibleName(Edit1, QStringLiteral("Первое число"));
    app::SetAccessibleName(Edit2, QStringLiteral("Второе число"));
    app::SetAccessibleName(Edit3, QStringLiteral("Основание"));
    app::SetAccessibleName(UpDown1, QStringLiteral("Выбор основания"));
    RadioGroup1 = new app::RadioGroup(Panel1, "RadioGroup1", {456, 2, 150, 98}, QStringLiteral("Действие"),
                                      {QStringLiteral("Сложение"), QStringLiteral("Вычитание"),
                                       QStringLiteral("Умножение"), QStringLiteral("Деление")},
                                      0);
    BitBtn1 = app::MakeButton(Panel1, "BitBtn1", {622, 22, 126, 25}, QStringLiteral("Выполнить"));
    BitBtn2 = app::MakeButton(Panel1, "BitBtn2", {622, 56, 126, 25}, QStringLiteral("Очистить"));

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(8, 130, kWidth - 16, 20);
    Label4->setFont(app::Font(12, true));
    app::SetFontColor(Label4, app::clMaroon);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(8, 150, kWidth - 16, 26);
    Label5->setFont(app::Font(16, true));
    app::SetFontColor(Label5, app::HeadingColor);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(4, 178, kWidth - 8, 376);
    ScrollBox1->setWidgetResizable(false);
    app::SetAccessibleName(ScrollBox1, QStringLiteral("Решение"));
    // Made without a parent, because setWidget below passes ownership to the scroll area.
    // BitBtn1Click sets the real size once a working exists.
    Image1 = new app::Image(nullptr, 0, 0, 1, 1);
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);

    Panel2 = app::MakePanel(this, "Panel2", {0, 560, kWidth, 40});
    BitBtn3 = app::MakeButton(Panel2, "BitBtn3", {558, 8, 90, 25}, QStringLiteral("Справка"));
    BitBtn4 = app::MakeButton(Panel2, "BitBtn4", {658, 8, 90, 25}, QStringLiteral("Назад"));
    HideWorking();

    for (QLineEdit* field : {Edit1, Edit2}) {
        // While the base is empty or half typed, such as the "1" of "12", Base gives 0 and the
        // fields accept digits as for base 16. The real base is applied when the operation is run.
        app::MakeNumberField(field, {.base = [this] { return Base() == 0 ? 16 : Base(); },
                                     .fraction = false,
                                     .maxDigits = [this] { return static_cast<std::size_t>(MaxDigits(Base())); },
                                     .refused = [this](const QString& message) { Refused(message); },
                                     .enter = BitBtn1});
    }
    // Drops what is not a digit but lets control characters through. The cast matters where char
    // is signed: a byte of 0xD0 would be negative, compare below 32 and pass the filter.
    app::OnKeyPressWithEnter(Edit3, BitBtn1, [](char& key) {
        if (!(key >= '0' && key <= '9') && key != engine::kBackspace && static_cast<unsigned char>(key) >= 32) key = 0;
    });
    RadioGroup1->OnClick([this] { HideWorking(); });
    // textChanged also fires when the text is set by code and not typed, so any route to a new
    // base hides the working made in the old one.
    connect(Edit3, &QLineEdit::textChanged, this, [this] { HideWorking(); });
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm16::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm16::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm16::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm16::BitBtn4Click));
}

// The help goes with its window.
TForm16::~TForm16() {
    // The help has no parent to delete it. A window never opened, or already destroyed, leaves the
    // QPointer null.
    if (help_) help_->deleteLater();
}

// Returns 0 for an empty, non-numeric or out-of-range entry, such as "17". Callers must test for 0
// before calculating with the result.
int TForm16::Base() const {
    bool ok = false;
    const int base = Edit3->text().toInt(&ok);
    return ok && base >= 2 && base <= 16 ? base : 0;
}

void TForm16::FormActivate() {
    app::SetFontColor(StaticText1, app::HeadingColor);
    Edit1->setFocus();
}

void TForm16::FormClose() { ui::ReturnToTopics(this); }

// The refusal stays in Label4 until the operation is run or the fields are cleared; a change of
// base or operation leaves it.
void TForm16::Refused(const QString& message) {
    Label4->setText(message);
    app::Announce(Label4, message);
}

// Clears the result line together with the picture, so an answer never stays behind without its
// working. Label4 is left to the callers.
void TForm16::HideWorking() {
    Image1->hide();
    Label5->clear();
    app::SetAccessibleName(Image1, QString());
}

// On success puts the digits of the whole number in digits and returns true. On a refused entry it
// shows a message that names the operand through which, moves the focus to the field and returns
// false with digits unchanged.
bool TForm16::ReadOperand(QLineEdit* field, const QString& which, int base, std::string& digits) {
    try {
        // The last argument refuses a fraction, matching the setting of the number fields, so
        // whole is the entire number.
        digits = engine::ReadNumeral(engine::NormaliseTyped(app::ToBytes(field->text())), base, false).whole;
        return true;
    } catch (const engine::NumeralFormError& e) {
        // An empty field gets a plain request to enter that operand; other faults of form get its
        // name before the explanation.
        app::ShowMessage(e.problem == engine::NumeralFormError::Problem::Empty
                             ? QStringLiteral("Введите %1.").arg(which)
                             : which + QStringLiteral(": ") + app::NumberFormMessage(e));
    } catch (const engine::NotADigitOfBaseError& e) {
        const engine::TypingProblem problem{engine::TypingProblem::Kind::NotADigit, e.text[e.position], e.position};
        app::ShowMessage(QStringLiteral("%1: %2").arg(which, app::TypingMessage(problem, base, 0)));
    }
    field->setFocus();
    return false;
}

// Checks the base first, as both operands are read in it, then the operands in order, stopping at
// the first refusal so that one message is shown at a time. Each operation then yields a Working
// to draw and a result line, which share the display code at the end.
void TForm16::BitBtn1Click() {
    Label4->clear();
    const int base = Base();
    if (base == 0) {
        app::ShowMessage(QStringLiteral("Основание системы счисления должно быть от 2 до 16."));
        Edit3->setFocus();
        return;
    }
    std::string first, second;
    if (!ReadOperand(Edit1, QStringLiteral("первое число"), base, first)) return;
    if (!ReadOperand(Edit2, QStringLiteral("второе число"), base, second)) return;

    app::artwork::Working working;
    QString result;
    switch (RadioGroup1->ItemIndex()) {
    case Sum: {
        const auto sum = engine::AddInColumns(first, second, base);
        working = app::artwork::SumWorkingOf(sum);
        result = app::FromBytes(sum.result);
        break;
    }
    case Difference: {
        const auto difference = engine::SubtractInColumns(first, second, base);
        working = app::artwork::DifferenceWorkingOf(difference);
        // The sign is kept apart from the digits: a result of "2" with negative set is shown as
        // −2.
        result = (difference.negative ? QStringLiteral("−") : QString()) + app::FromBytes(difference.result);
        break;
    }
    case Product: {
        const auto product = engine::MultiplyInColumns(first, second, base);
        working = app::artwork::ProductWorkingOf(product);
        result = app::FromBytes(product.result);
        break;
    }
    // Division, the remaining item of the group. A zero divisor returns with the focus on the
    // second number, before the image or result line is changed.
    default: {
        engine::ColumnQuotient quotient;
        try {
            quotient = engine::DivideInColumns(first, second, base);
        } catch (const engine::DivisionByZeroError&) {
            app::ShowMessage(QStringLiteral("На ноль делить нельзя."));
            Edit2->setFocus();
            return;
        }
        working = app::artwork::QuotientWorkingOf(quotient);
        // Quotient and remainder are both in the chosen base: binary 111 divided by 10 gives 11,
        // remainder 1.
        result = app::FromBytes(quotient.quotient) + QStringLiteral(", остаток ") + app::FromBytes(quotient.remainder);
        break;
    }
    }
    // Shared ownership keeps the Working alive inside the drawing function after this method
    // returns.
    const auto shown = std::make_shared<app::artwork::Working>(std::move(working));
    // One pixel is added because toSize may round down, 200.3 to 200 for instance, which would cut
    // the edge of the picture.
    Image1->resize(shown->size().toSize() + QSize(1, 1));
    Image1->Draw([shown](qreal scale) { return app::artwork::WorkingPicture(*shown, scale); });
    app::SetAccessibleName(Image1, QStringLiteral("Решение: ") + shown->text);
    Image1->show();
    Label5->setText(QStringLiteral("Результат: ") + result);
    // Announces the result without the prefix that Label5 shows.
    app::AnnounceResult(Label5, result);
}

// Base and operation stay as chosen, ready for another pair of numbers.
void TForm16::BitBtn2Click() {
    Edit1->clear();
    Edit2->clear();
    Label4->clear();
    HideWorking();
    Edit1->setFocus();
}

void TForm16::BitBtn3Click() {
    // One help window serves all later requests, and is made again only if it has been destroyed.
    if (!help_) help_ = new THelp16;
    help_->ShowModal();
}

// Takes the same way back to the topics as closing the window does in FormClose.
void TForm16::BitBtn4Click() { ui::ReturnToTopics(this); }
