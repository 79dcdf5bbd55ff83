// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit19.h"

#include "app/text.h"
#include "app/units.h"
#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/widgets/look.h"
#include "app/widgets/stringgrid.h"
#include "engine/information.h"
#include "engine/keys.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace {

// Turns the texts of the fields into results with their working, afresh on each change.
// Edit1Change and Edit2Change are two ways into one state: the size of the alphabet gives the
// weight or the weight gives the size, and ShowWeight stores both in power_ and bits_ and raises
// haveAlphabet_. ShowVolume and ShowWords read that state, so both handlers call them last, after
// a failure too. ShowConversion stands apart and depends on its own field and unit only. Whole
// reads the whole-number fields and gives none for a text it cannot use.
constexpr int kPowerColumns = 10;

// "2⁵": a power of two written as the lesson writes it.
QString PowerOfTwo(int exponent) {
    // The position in the string is the digit, so '7' - '0' = 7 picks ⁷ and an exponent of 12
    // gives 2¹². A table is needed because ¹, ² and ³ lie apart from the other superscripts in
    // Unicode. The exponent must not be negative: a minus sign has no place here.
    static const char16_t kSuper[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QStringLiteral("2");
    for (const QChar digit : QString::number(exponent))
        text += QChar(kSuper[digit.unicode() - u'0']);
    return text;
}

QString Superscript(std::uint64_t value) {
    static const char16_t kSuper[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    for (const QChar digit : QString::number(value))
        text += QChar(kSuper[digit.unicode() - u'0']);
    return text;
}

// The digits of a field, with what a student pastes around and between them
// dropped: spaces and no-break spaces of a grouped number ("1 000"), a line
// end copied with it. Empty when anything else is there.
QString DigitsOf(const QLineEdit* field) {
    QString digits;
    for (const QChar c : field->text()) {
        if (c.isSpace() || c == QChar(0x00A0)) continue;
        // One wrong character voids the whole text: "12a" gives an empty string and not "12", so a
        // mistyped number is not half read.
        if (c < u'0' || c > u'9') return {};
        digits += c;
    }
    return digits;
}

// A whole number typed into a field, or none for an empty field, one that is
// no whole number or one too large for 64 bits.
std::optional<std::uint64_t> Whole(const QLineEdit* field) {
    bool ok = false;
    // toULongLong refuses an empty string as well as a number above 18446744073709551615, so an
    // empty field, a stray letter and an overflow all end as nullopt. Callers that tell them apart
    // look at the field's text or ask TooLarge.
    const std::uint64_t value = DigitsOf(field).toULongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// Why a non-empty field holds no number: a letter or a sign pasted in, or
// more digits than 64 bits hold.
bool TooLarge(const QLineEdit* field) { return !DigitsOf(field).isEmpty(); }

// Zeroes a typed character unless it is a digit or the backspace, which must pass or a mistake
// could not be rubbed out. Pasted text does not come as single key presses, so DigitsOf checks the
// field again.
void DigitsOnly(char& key) {
    if ((key < '0' || key > '9') && key != engine::kBackspace) key = 0;
}

QLabel* MakeResult(QWidget* parent, const char* name, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(app::Font(13));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    app::SetFontColor(label, app::clBlue);
    return label;
}

} // namespace

// Builds the widgets first, then connects the signals, then fills the fields, and this order
// matters: the setText calls at the end run handlers, and these write to labels and to the grid
// all over the window.
TForm19::TForm19()
    : app::Form({.caption = QStringLiteral("Измерение информации"), .client = {640, 600}, .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form19"));
    StaticText1 = app::MakeHeading(this, "StaticText1", {0, 0, 640, 24}, QStringLiteral("Измерение информации"),
                                   app::Font(16, true));
    app::SetFontColor(StaticText1, app::HeadingColor);

    // The alphabet and the weight of its symbol, N ≤ 2^i.
    Panel1 = app::MakePanel(this, "Panel1", {0, 24, 640, 196});
    Label10 = app::MakeLabel(Panel1, "Label10", {10, 12}, QStringLiteral("Мощность алфавита"), app::Font(12, true));
    Edit1 = app::MakeLabelledEdit(Panel1, "Edit1", {10, 32, 200, 26}, Label10, 19);
    Label11 = app::MakeLabel(Panel1, "Label11", {260, 12}, QStringLiteral("Информационный вес символа"),
                             app::Font(12, true));
    Edit2 = app::MakeLabelledEdit(Panel1, "Edit2", {260, 32, 60, 26}, Label11, 2);
    app::MakeLabel(Panel1, "Label15", {326, 37}, QStringLiteral("бит"), app::Font(12));
    Label1 = MakeResult(Panel1, "Label1", {10, 64, 620, 42});
    StringGrid1 = new app::StringGrid(Panel1, "StringGrid1", {10, 110, 53 * (kPowerColumns + 1), 75},
                                      {.columns = kPowerColumns + 1, .rows = 3, .columnWidth = 52, .rowHeight = 24,
                                       .fixedRows = 1, .color = app::clSilver, .verticalLines = app::clBlack,
                                       .horizontalLines = app::clBlack, .currentCellLook = true});
    StringGrid1->setFont(app::Font(12));
    app::SetAccessibleName(StringGrid1, QStringLiteral("Таблица степеней двойки"));
    StringGrid1->SetCell(0, 0, QStringLiteral("i"));
    StringGrid1->SetCell(0, 1, QStringLiteral("2ⁱ"));
    StringGrid1->SetCell(0, 2, QStringLiteral("N"));
    StringGrid1->OnSelectCell([](int column, int, bool& canSelect) { canSelect = column > 0; });

    // The volume of a message of K symbols.
    Panel2 = app::MakePanel(this, "Panel2", {0, 220, 640, 98});
    Label12 = app::MakeLabel(Panel2, "Label12", {10, 10}, QStringLiteral("Количество символов"), app::Font(12, true));
    Edit3 = app::MakeLabelledEdit(Panel2, "Edit3", {10, 30, 200, 26}, Label12, 19);
    Label2 = MakeResult(Panel2, "Label2", {220, 8, 412, 84});

    // The units.
    Panel3 = app::MakePanel(this, "Panel3", {0, 318, 640, 170});
    Label13 = app::MakeLabel(Panel3, "Label13", {10, 10}, QStringLiteral("Объём в единицах"), app::Font(12, true));
    Edit4 = app::MakeLabelledEdit(Panel3, "Edit4", {10, 30, 140, 26}, Label13, 30);
    ComboBox1 = new QComboBox(Panel3);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(156, 30, 82, 26);
    ComboBox1->setFont(app::Font(12));
    // Items go in in the order of kInfoUnits, because ShowConversion uses the index of the box as
    // an index into that array.
    for (engine::InfoUnit unit : engine::kInfoUnits) ComboBox1->addItem(app::UnitName(unit));
    // Set before the signal is connected, so it starts no conversion while Label3 and Label4 do
    // not exist yet.
    ComboBox1->setCurrentIndex(2);
    app::SetAccessibleName(ComboBox1, QStringLiteral("Единица измерения"));
    Label3 = MakeResult(Panel3, "Label3", {248, 8, 386, 112});
    Label3->setFont(app::Font(12));
    Label4 = MakeResult(Panel3, "Label4", {10, 122, 624, 44});
    Label4->setFont(app::Font(11));
    app::SetFontColor(Label4, app::clBlack);

    // Words of a length over the alphabet.
    Panel4 = app::MakePanel(this, "Panel4", {0, 488, 640, 74});
    Label14 = app::MakeLabel(Panel4, "Label14", {10, 10}, QStringLiteral("Длина слова"), app::Font(12, true));
    Edit5 = app::MakeLabelledEdit(Panel4, "Edit5", {10, 30, 80, 26}, Label14, 4);
    Label5 = MakeResult(Panel4, "Label5", {110, 8, 522, 62});

    BitBtn1 = app::MakeButton(this, "BitBtn1", {10, 570, 90, 25}, QStringLiteral("Выход"));
    BitBtn2 = app::MakeButton(this, "BitBtn2", {110, 570, 90, 25}, QStringLiteral("Справка"));
    BitBtn3 = app::MakeButton(this, "BitBtn3", {210, 570, 90, 25}, QStringLiteral("Очистить"));

    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit5}) app::OnKeyPress(field, DigitsOnly);
    app::OnKeyPress(Edit4, [](char& key) {
        if ((key < '0' || key > '9') && key != ',' && key != '.' && key != ' ' && key != engine::kBackspace) key = 0;
    });
    connect(Edit1, &QLineEdit::textChanged, this, app::Handler(this, &TForm19::Edit1Change));
    // textEdited fires for the user's typing only. Edit1Change writes the weight here with
    // setText, and with textChanged that would run Edit2Change and turn an alphabet of 20 symbols
    // into one of 32.
    connect(Edit2, &QLineEdit::textEdited, this, app::Handler(this, &TForm19::Edit2Change));
    connect(Edit3, &QLineEdit::textChanged, this, app::Handler(this, &TForm19::ShowVolume));
    connect(Edit4, &QLineEdit::textChanged, this, app::Handler(this, &TForm19::ShowConversion));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, app::Handler(this, &TForm19::ShowConversion));
    connect(Edit5, &QLineEdit::textChanged, this, app::Handler(this, &TForm19::ShowWords));
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm19::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm19::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm19::BitBtn3Click));

    // The lesson's first example, to start from.
    Edit1->setText(QStringLiteral("20"));
    // With an alphabet of 20 the weight is 5 bits, as 16 < 20 ≤ 32, so 100 symbols take 100 · 5 =
    // 500 bits. The word length of 3 set below gives 20³ = 8000 words.
    Edit3->setText(QStringLiteral("100"));
    Edit4->setText(QStringLiteral("1,5"));
    Edit5->setText(QStringLiteral("3"));
    ShowConversion();
}

void TForm19::FormClose() { ui::ReturnToTopics(this); }

// The power typed: its weight, and the weight's field follows it.
void TForm19::Edit1Change() {
    const auto power = Whole(Edit1);
    // Lowered first and raised again only by ShowWeight, so the two failing branches leave it
    // down. ShowPowers then marks no column, and ShowVolume and ShowWords ask for an alphabet.
    haveAlphabet_ = false;
    // Whole gives none for an empty field and for a bad one alike, so emptiness is tested first to
    // show a prompt and not an error.
    if (Edit1->text().isEmpty()) {
        Label1->setText(QStringLiteral("Введите мощность алфавита или вес символа."));
        ShowPowers(0, 0);
    } else if (!power || *power == 0 || *power > (std::uint64_t{1} << 63)) {
        // 2⁶³ is the largest power of two that 64 bits hold. A larger alphabet would need a weight
        // of 64, whose 2⁶⁴ no longer fits; for the same reason Edit2Change stops at 63.
        Label1->setText(QStringLiteral("Мощность алфавита — от 1 до 2⁶³ символов."));
        ShowPowers(0, 0);
    } else {
        const int bits = engine::BitsForAlphabet(*power);
        Edit2->setText(QString::number(bits));
        ShowWeight(*power, bits, true);
    }
    ShowVolume();
    ShowWords();
}

// The weight typed: the most symbols an alphabet of that weight has.
void TForm19::Edit2Change() {
    const auto bits = Whole(Edit2);
    if (!bits || *bits > 63) {
        haveAlphabet_ = false;
        Label1->setText(Edit2->text().isEmpty() ? QStringLiteral("Введите мощность алфавита или вес символа.")
                                                : QStringLiteral("Вес символа — от 0 до 63 бит."));
        ShowPowers(0, 0);
    } else {
        const std::uint64_t power = engine::AlphabetForBits(static_cast<int>(*bits));
        // Without the blocker setText would run Edit1Change, which would write its own weight back
        // into the field being typed in, turning "05" into "5". ShowWeight below does the refresh
        // instead.
        const QSignalBlocker quiet(Edit1);
        Edit1->setText(QString::number(power));
        ShowWeight(power, static_cast<int>(*bits), false);
    }
    ShowVolume();
    ShowWords();
}

// Stores the accepted alphabet and writes its working. fromPower tells which field was typed: true
// leads from N to i, false from i to N. haveAlphabet_ has to be up before the final ShowPowers,
// which reads it.
void TForm19::ShowWeight(std::uint64_t power, int bits, bool fromPower) {
    haveAlphabet_ = true;
    power_ = power;
    bits_ = bits;
    const QString n = app::FormatCount(power);
    const QString unit = app::UnitAfter(engine::AmountOf(static_cast<std::uint64_t>(bits)), engine::InfoUnit::Bit);
    QString working;
    if (!fromPower) {
        // arg fills the lowest marker left, so bits becomes %1 and the next call fills %2 to %5. A
        // weight of 5 gives N = 2⁵ = 32.
        working = QStringLiteral("i = %1 %2: N = %3 = %4 %5")
                      .arg(bits)
                      .arg(unit, PowerOfTwo(bits), n,
                           app::Plural(power, QStringLiteral("символ"), QStringLiteral("символа"),
                                       QStringLiteral("символов")));
    } else if (power == 1) {
        // Tested ahead of the exact powers, since 1 = 2⁰ would match there too and lose this
        // explanation.
        working = QStringLiteral("N = 1: 2⁰ = 1, i = 0 бит — символ одного-единственного алфавита не несёт информации");
    } else if (power == engine::AlphabetForBits(bits)) {
        working = QStringLiteral("N = %1: %1 = %2, i = %3 %4").arg(n, PowerOfTwo(bits)).arg(bits).arg(unit);
    } else {
        // The size is neither 1 nor an exact power here, so bits is at least 1 and bits - 1 is not
        // negative. For 20 the text reads 2⁴ < 20 ≤ 2⁵, i = 5.
        working = QStringLiteral("N = %1: %2 < %1 ≤ %3, i = %4 %5")
                      .arg(n, PowerOfTwo(bits - 1), PowerOfTwo(bits))
                      .arg(bits)
                      .arg(unit);
    }
    Label1->setText(working);
    ShowPowers(bits, power);
}

// The powers of two around the weight, the column of 2^i current and N
// written under it.
void TForm19::ShowPowers(int bits, std::uint64_t power) {
    // Puts five powers before the weight, then keeps all ten columns within 2⁰ to 2⁶³. A weight of
    // 5 gives first = 0, 20 gives 15, and 63 gives 54 instead of 58. The upper end also keeps the
    // shift below under 64 places.
    const int first = std::clamp(bits - kPowerColumns / 2, 0, 64 - kPowerColumns);
    for (int k = 0; k < kPowerColumns; ++k) {
        const int exponent = first + k;
        StringGrid1->SetCell(k + 1, 0, PowerOfTwo(exponent));
        StringGrid1->SetCell(k + 1, 1, exponent < 64 ? app::FormatCount(std::uint64_t{1} << exponent) : QString());
        // The N row is wiped in each column, because the mark of the previous weight may be in any
        // of them.
        StringGrid1->SetCell(k + 1, 2, QString());
    }
    if (haveAlphabet_) {
        const int column = bits - first + 1;
        StringGrid1->SetCell(column, 2, app::FormatCount(power));
        // For 20 the grid shows 20 under 2⁵ and < under 2⁴; an exact power gets no sign. Weight 0
        // is left out because the cell to its left is the heading N.
        if (bits > 0 && power != engine::AlphabetForBits(bits))
            StringGrid1->SetCell(column - 1, 2, QStringLiteral("<"));
        // The order here is row, then column, the reverse of SetCell.
        StringGrid1->setCurrentCell(2, column);
    }
    StringGrid1->viewport()->update();
}

void TForm19::ShowVolume() {
    const auto symbols = Whole(Edit3);
    if (Edit3->text().isEmpty() || !symbols) {
        // Whole has failed, so digits left by DigitsOf mean an overflow, and none left in a
        // non-empty field mean that the text is no number.
        Label2->setText(Edit3->text().isEmpty() ? QStringLiteral("Введите количество символов сообщения.")
                        : TooLarge(Edit3)       ? QStringLiteral("Слишком много символов.")
                                                : QStringLiteral("Количество символов — целое число без знаков и букв."));
        return;
    }
    if (!haveAlphabet_) {
        Label2->setText(QStringLiteral("Объём сообщения считается по весу символа: введите мощность алфавита."));
        return;
    }
    try {
        const std::uint64_t bits = engine::MessageBits(*symbols, bits_);
        const std::uint64_t bytes = engine::WholeBytes(bits);
        QString text = QStringLiteral("I = K · i = %1 · %2 = %3")
                           .arg(app::FormatCount(*symbols))
                           .arg(bits_)
                           .arg(app::FormatVolume(bits));
        // Only a remainder brings in whole bytes: 500 bits leave 500 % 8 = 4 and get the addition,
        // while 800 bits are exactly 100 bytes and do not.
        if (bits % 8 != 0)
            text += QStringLiteral("; в целых байтах — ") +
                    app::FormatAmountIn(engine::AmountOf(bytes), engine::InfoUnit::Byte);
        Label2->setText(text);
    } catch (const engine::InformationRangeError&) {
        Label2->setText(QStringLiteral("Объём больше 2⁶⁴ бит: слишком длинное сообщение."));
    }
}

void TForm19::ShowConversion() {
    // With nothing chosen the index is -1, which as a size_t would be far outside the array, so
    // the first unit is taken instead.
    const engine::InfoUnit from = engine::kInfoUnits[static_cast<std::size_t>(std::max(0, ComboBox1->currentIndex()))];
    Label4->setText(app::UnitNote(from));
    if (Edit4->text().trimmed().isEmpty()) {
        Label3->setText(QStringLiteral("Введите объём и выберите единицу."));
        return;
    }
    try {
        const engine::ExactAmount amount = engine::ReadAmount(Edit4->text().toStdString());
        const auto all = engine::ConvertToAll(amount, from);
        QStringList lines;
        for (std::size_t k = 0; k < all.size(); ++k) {
            // The chosen unit already heads the result, so it is not repeated among the "= "
            // lines. Entry k of the result belongs to unit k of kInfoUnits.
            if (engine::kInfoUnits[k] == from) continue;
            QString line = app::FormatAmountIn(all[k], engine::kInfoUnits[k]);
            const QString fraction = app::FormatBinaryFraction(all[k]);
            // The binary form is added only where there is one and the fraction is longer than
            // three; a short one such as 0,5 stands alone.
            if (!fraction.isEmpty() && all[k].fraction.size() > 3)
                line += QStringLiteral(" (") + fraction + QStringLiteral(")");
            lines << QStringLiteral("= ") + line;
        }
        Label3->setText(app::FormatAmountIn(amount, from) + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    } catch (const engine::AmountTextError& e) {
        Label3->setText(e.reason == engine::AmountTextError::Reason::TooManyDigits
                            ? QStringLiteral("Слишком много цифр: до 15 в целой части и до 9 после запятой.")
                            : QStringLiteral("Объём — число с одной запятой, например 1,5."));
    }
}

void TForm19::ShowWords() {
    const auto length = Whole(Edit5);
    if (Edit5->text().isEmpty() || !length) {
        Label5->setText(QStringLiteral("Введите длину слова: сколько слов такой длины составят символы алфавита."));
        return;
    }
    if (!haveAlphabet_) {
        Label5->setText(QStringLiteral("Слова составляются из символов алфавита: введите его мощность."));
        return;
    }
    const QString m = app::FormatCount(power_);
    try {
        const std::uint64_t words = engine::WordCount(power_, *length);
        // %2 appears twice, as the size of the alphabet and as the base, and %3 follows it
        // directly as the exponent: 20³ = 8000.
        Label5->setText(QStringLiteral("Слов длины %1 из алфавита мощностью %2: %2%3 = %4")
                            .arg(app::FormatCount(*length), m, Superscript(*length), app::FormatCount(words)));
    } catch (const engine::InformationRangeError&) {
        Label5->setText(QStringLiteral("Слов длины %1 из алфавита мощностью %2: %2%3 — больше 2⁶⁴, слишком много.")
                            .arg(app::FormatCount(*length), m, Superscript(*length)));
    }
}

void TForm19::BitBtn1Click() { ui::ReturnToTopics(this); }

void TForm19::BitBtn2Click() { app::CreateInto(help_)->ShowModal(); }

// The window is 26 pixels taller than the help area: the links stand in that strip and the picture
// starts right under it.
THelp19::THelp19()
    : app::HelpWindow({.client = {app::artwork::kMeasuringHelpArea.width(), app::artwork::kMeasuringHelpArea.height() + 26}},
                      app::artwork::HelpPage::Measuring) {
    setObjectName(QStringLiteral("Help19"));
    AddLink(this, "Label1", {12, 5}, QStringLiteral("Измерение информации"), app::artwork::HelpPage::Measuring);
    AddLink(this, "Label2", {240, 5}, QStringLiteral("Неравномерные коды"), app::artwork::HelpPage::PrefixCodes);
    AddPicture(this, {0, 26});
}

// "Очистить": every field empty, the alphabet's first.
void TForm19::BitBtn3Click() {
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5}) field->clear();
    // Edit2 listens to textEdited, which clear does not fire, so its handler is called by hand. It
    // drops the alphabet and redraws the grid even if Edit1 was empty already and fired nothing.
    Edit2Change();
    Edit1->setFocus();
}
