#include "ui/Unit7.h"

#include "app/access.h"
#include "app/artwork.h"
#include "app/controls.h"
#include "app/errors.h"
#include "app/keypress.h"
#include "app/look.h"
#include "app/memo.h"
#include "app/pictures.h"
#include "app/radiogroup.h"
#include "app/registry.h"
#include "ui/windows.h"
#include "app/stringgrid.h"
#include "app/text.h"
#include "engine/codetext.h"
#include "engine/cp1251.h"
#include "engine/keys.h"
#include "ui/Unit2.h"
#include "ui/Unit8.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kTextToCode = 0;
constexpr int kCodeToText = 1;

// A line of the lower half: blue 13 px, scrolled sideways, no line breaks
// typed.
app::Memo* MakeLine(QWidget* parent, const char* name, QRect geometry) {
    auto* memo = new app::Memo(parent, name, geometry, {.lineBreaks = false, .wordWrap = false, .horizontalScrollBar = true});
    memo->setFont(app::Font(13));
    app::SetFontColor(memo, app::clBlue);
    return memo;
}

// A result short enough to be read out is announced as it appears.
void AnnounceLine(app::Memo* line) {
    constexpr std::size_t kReadable = 200;
    if (line->Length() <= kReadable) app::AnnounceResult(line, app::FromChars(line->Chars()));
}

// Empties the code field and both lines and returns to "Текст в код"; when
// the direction changes, the group's click handler runs as for a click.
void ClearCoding(QLineEdit* code, app::Memo* source, app::Memo* coded, app::RadioGroup* direction) {
    code->clear();
    source->Clear();
    coded->Clear();
    direction->SetItemIndex(kTextToCode);
}

} // namespace

TForm7::TForm7()
    : app::Form({.caption = QStringLiteral("Кодирование текстовой информации"), .client = {490, 434}, .maximiseButton = true}) {
    setObjectName(QStringLiteral("Form7"));

    Panel1 = app::MakePanel(this, "Panel1", {0, 0, 489, 225});
    StaticText1 = app::MakeHeading(Panel1, "StaticText1", {1, 1, 487, 24},
                                   QStringLiteral("Кодирование текстовой информации"), app::Font(16, true));
    Label4 = app::MakeLabel(Panel1, "Label4", {1, 25}, QStringLiteral("Символы"), app::Font(16, true));
    Label4->setGeometry(1, 25, 78, 20);
    Label4->setAlignment(Qt::AlignCenter);
    StringGrid1 = new app::StringGrid(Panel1, "StringGrid1", {12, 48, 461, 133},
                                      {.columns = engine::kTableColumns,
                                       .rows = engine::kTableRows,
                                       .columnWidth = 25,
                                       .rowHeight = 25,
                                       .lineWidth = 1,
                                       .color = QColor(255, 255, 255),
                                       .verticalLines = app::clSilver,
                                       .horizontalLines = app::clSilver,
                                       .verticalScrollBar = true,
                                       .currentCellLook = true});
    StringGrid1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    StringGrid1->setFont(app::Font(13, true));
    app::SetFontColor(StringGrid1, app::clMaroon);
    app::SetAccessibleName(StringGrid1, QStringLiteral("Таблица символов"));
    Label1 = app::MakeLabel(Panel1, "Label1", {120, 199}, QStringLiteral("Код символа:"), app::Font(11, true));
    Edit1 = app::MakeEdit(Panel1, "Edit1", {208, 192, 41, 21});
    app::NameByLabel(Edit1, Label1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(280, 192, 145, 21);
    ComboBox1->addItem(QStringLiteral("ASCII (дес.)"));
    ComboBox1->setCurrentIndex(0);
    app::SetAccessibleName(ComboBox1, QStringLiteral("Кодовая таблица"));

    Panel2 = app::MakePanel(this, "Panel2", {0, 225, 489, 208});
    Label2 = app::MakeLabel(Panel2, "Label2", {57, 9}, QStringLiteral("Исходная строка"), app::Font(11, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = app::MakeLabel(Panel2, "Label3", {312, 8}, QStringLiteral("Закодированная строка"), app::Font(11, true));
    Memo1 = MakeLine(Panel2, "Memo1", {16, 32, 185, 41});
    app::NameByLabel(Memo1, Label2);
    BitBtn1 = new QPushButton(Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(214, 38, 66, 30);
    BitBtn1->setAutoDefault(false);
    BitBtn1->setIcon(app::artwork::DirectionArrowIcon(false));
    BitBtn1->setIconSize(QSize(60, 25));
    app::SetAccessibleName(BitBtn1, QStringLiteral("Перевести"));
    Memo2 = MakeLine(Panel2, "Memo2", {288, 32, 185, 41});
    app::NameByLabel(Memo2, Label3);
    RadioGroup1 = new app::RadioGroup(Panel2, "RadioGroup1", {174, 88, 137, 57}, QStringLiteral("Перевод"),
                                      {QStringLiteral("Текст в код"), QStringLiteral("Код в текст")}, kTextToCode);
    BitBtn2 = app::MakeButton(Panel2, "BitBtn2", {72, 168, 75, 25}, QStringLiteral("Назад"));
    BitBtn3 = app::MakeButton(Panel2, "BitBtn3", {160, 168, 75, 25}, QStringLiteral("Очистить"));
    BitBtn4 = app::MakeButton(Panel2, "BitBtn4", {248, 168, 75, 25}, QStringLiteral("Выход"));
    BitBtn5 = app::MakeButton(Panel2, "BitBtn5", {336, 167, 129, 25}, QStringLiteral("Работа с текстом"));

    StringGrid1->OnSelectCell([this](int column, int row, bool& canSelect) { StringGrid1SelectCell(column, row, canSelect); });
    app::OnKeyPress(Edit1, [this](char& key) { Edit1KeyPress(key); });
    // Enter in either line, which takes no line break, turns it as the arrow does.
    app::OnKeyPressWithEnter(Memo1, BitBtn1, [this](char& key) { Memo1KeyPress(key); });
    app::OnKeyPressWithEnter(Memo2, BitBtn1, [this](char& key) { Memo2KeyPress(key); });
    RadioGroup1->OnClick([this] { RadioGroup1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm7::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm7::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm7::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm7::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, app::Handler(this, &TForm7::BitBtn5Click));
}

void TForm7::FormActivate() {
    const engine::CharacterTable table = engine::FillCharacterTable();
    for (int row = 0; row < engine::kTableRows; ++row) {
        for (int column = 0; column < engine::kTableColumns; ++column) {
            StringGrid1->SetCell(column, row,
                                 app::FromBytes(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
        }
    }
    for (QLabel* heading : {StaticText1, Label1, Label2, Label3}) app::SetFontColor(heading, app::HeadingColor);
}

void TForm7::FormClose() { ui::ReturnToTopics(this); }

void TForm7::StringGrid1SelectCell(int column, int row, bool&) {
    Edit1->setText(app::FromBytes(engine::CodeOfCell(app::ToBytes(StringGrid1->Cell(column, row)))));
    if (!Edit1->text().isEmpty()) app::Announce(StringGrid1, QStringLiteral("Код символа: %1").arg(Edit1->text()));
}

// The code field only shows codes.
void TForm7::Edit1KeyPress(char& key) { key = 0; }

// The source line is typed into only while text is turned into code.
void TForm7::Memo1KeyPress(char& key) {
    if (RadioGroup1->ItemIndex() == kCodeToText) key = 0;
}

// The code line takes digits and single spaces between codes, and only while
// code is turned into text.
void TForm7::Memo2KeyPress(char& key) {
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != ' ' && key != engine::kBackspace) key = 0;
    if (key == ' ' && Memo2->Length() == 0) key = 0;
    if (RadioGroup1->ItemIndex() == kTextToCode) key = 0;
}

// The direction chosen: the arrow turns, and the field that becomes the
// output is emptied. Without its picture the arrow stays as it was and so
// does that field; the direction holds all the same.
void TForm7::RadioGroup1Click() {
    if (RadioGroup1->ItemIndex() == kCodeToText) {
        app::LoadPicture(BitBtn1, QStringLiteral("img/strelka2.bmp"));
        Memo1->Clear();
    } else {
        app::LoadPicture(BitBtn1, QStringLiteral("img/strelka1.bmp"));
        Memo2->Clear();
    }
}

// The arrow: converts the line of the chosen direction into the other one,
// in Windows-1251. A bad code leaves the source line as it was.
void TForm7::BitBtn1Click() {
    if (RadioGroup1->ItemIndex() == kTextToCode) {
        Memo2->SetText(engine::TextToCode(Memo1->Chars()));
        AnnounceLine(Memo2);
    } else {
        Memo1->SetText(engine::cp1251::Decode(engine::poisk(Memo2->Chars())));
        AnnounceLine(Memo1);
    }
}

// "Очистить"
void TForm7::BitBtn3Click() {
    ClearCoding(Edit1, Memo1, Memo2, RadioGroup1);
    Memo1->setFocus();
}

// "Назад": cleared, then back to the topics.
void TForm7::BitBtn2Click() {
    ClearCoding(Edit1, Memo1, Memo2, RadioGroup1);
    if (ui::Windows().Form2) ui::Windows().Form2->show();
    hide();
}

// "Выход": back to the topics, the work left as it is.
void TForm7::BitBtn4Click() { ui::ReturnToTopics(this); }

// "Работа с текстом"
void TForm7::BitBtn5Click() { app::CreateInto(ui::Windows().Form8)->ShowModal(); }
