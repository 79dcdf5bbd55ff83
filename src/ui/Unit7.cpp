// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit7.h"

#include "app/widgets/access.h"
#include "app/widgets/artwork.h"
#include "app/files/codetables.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/textarea/memo.h"
#include "app/textarea/memoaccess.h"
#include "app/widgets/pictures.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "app/widgets/stringgrid.h"
#include "app/text.h"
#include "engine/errors.h"
#include "engine/keys.h"
#include "engine/utf16.h"
#include "ui/Unit13.h"
#include "ui/Unit2.h"
#include "ui/Unit21.h"
#include "ui/Unit8.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kTextToCode = static_cast<int>(app::Direction::TextToCode);
constexpr int kCodeToText = static_cast<int>(app::Direction::CodeToText);

// A line of the lower half: blue 13 px, scrolled sideways, no line breaks
// typed.
app::Memo* MakeLine(QWidget* parent, const char* name, QRect geometry) {
    auto* memo = new app::Memo(parent, name, geometry, {.lineBreaks = false, .wordWrap = false, .horizontalScrollBar = true});
    memo->setFont(app::Font(13));
    app::SetFontColor(memo, app::clBlue);
    return memo;
}

// Empties the code field and both lines, chooses the first code table and
// returns to "Текст в код"; when the table or the direction changes, its
// handler runs as for a choice by the user.
void ClearCoding(QLineEdit* code, app::Memo* source, app::Memo* coded, QComboBox* table,
                 app::RadioGroup* direction) {
    code->clear();
    source->Clear();
    coded->Clear();
    table->setCurrentIndex(0);
    direction->SetItemIndex(kTextToCode);
}

// What a cell shows: its character, nothing for a control code or a cell
// past the table's last character.
QString CellText(char32_t ch) {
    if (ch == 0 || !engine::IsPrintable(ch)) return {};
    return QString::fromUcs4(&ch, 1);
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
    app::FillCodeTableList(ComboBox1);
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
    // Under the source line, left of "Перевод".
    Label6 = app::MakeLabel(Panel2, "Label6", {16, 80}, QString(), app::Font(11));
    Label6->setGeometry(16, 80, 154, 44);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label6->setAccessibleDescription(QStringLiteral("Информационный объём исходной строки"));
    // Right of "Перевод", over "Работа с текстом" and as wide, in free
    // space of the lower half.
    BitBtn6 = app::MakeButton(Panel2, "BitBtn6", {336, 104, 129, 25}, QStringLiteral("Сравнить таблицы"));
    // In the free row above the grid, its right end under the grid's.
    Label5 = app::MakeLinkLabel(Panel1, "Label5", {0, 28}, QStringLiteral("Справка"));
    Label5->move(StringGrid1->geometry().right() + 1 - Label5->width(), 28);

    StringGrid1->OnSelectCell([this](int column, int row, bool& canSelect) { StringGrid1SelectCell(column, row, canSelect); });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { app::Guard([&] { StringGrid1DblClick(column, row); }); });
    // The headings of the other items' grids: small, so that 16 columns and
    // a row's heading fit in the designed width.
    for (QHeaderView* heading : {StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()}) {
        heading->setFont(app::Font(9, true));
        heading->setSectionsClickable(false);
    }
    StringGrid1->verticalHeader()->setMinimumWidth(22);
    FollowTable();
    // The list's own name, for a reader, by a label it is labelled by: the
    // list itself is read by its item. The label takes no room on the
    // screen, where nothing is left for it.
    Label7 = new QLabel(QStringLiteral("Кодовая таблица"), Panel1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->hide();
    app::NameByLabel(ComboBox1, Label7);
    volumeHeard_ = new QTimer(this);
    volumeHeard_->setSingleShot(true);
    volumeHeard_->setInterval(700);
    connect(volumeHeard_, &QTimer::timeout, this, [this] { app::Announce(Label6, Label6->text()); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, app::Handler(this, &TForm7::ComboBox1Change));
    connect(Memo1, &app::Memo::changed, this, app::Handler(this, &TForm7::ShowVolume));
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
    connect(BitBtn6, &QPushButton::clicked, this, app::Handler(this, &TForm7::BitBtn6Click));
    // In the order the window reads: after "Перевод", before the row of buttons.
    setTabOrder(RadioGroup1->Button(1), BitBtn6);
    setTabOrder(BitBtn6, BitBtn2);
    connect(Label5, &app::LinkLabel::clicked, this, app::Handler(this, &TForm7::Label5Click));
}

void TForm7::FormActivate() {
    FillGrid();
    for (QLabel* heading : {StaticText1, Label1, Label2, Label3, Label6}) app::SetFontColor(heading, app::HeadingColor);
    app::ResetLinkLabels(this);
    ShowVolume();
}

void TForm7::FormClose() { ui::ReturnToTopics(this); }

const app::CodeTableItem& TForm7::Table() const { return app::CodeTableItemAt(ComboBox1->currentIndex()); }

// The first item's grid as designed: 17 columns of codes 32 to 255, no
// headings. Every other item's in code order, 16 columns, its row and
// column headings in the item's notation, so that the two make a cell's
// code: in hexadecimal a row is a high digit.
void TForm7::FillGrid() {
    const engine::CodeTable& table = Table().table;
    characters_.clear();
    std::vector<std::uint32_t> rowCodes;
    if (table.integerCodes) {
        columns_ = engine::kTableColumns;
        for (const auto& row : engine::FillCharacterGrid(table)) characters_.insert(characters_.end(), row.begin(), row.end());
    } else {
        columns_ = engine::kCodeOrderColumns;
        engine::CodeOrderGrid grid = engine::LayOutCodeOrderGrid(table);
        characters_ = std::move(grid.cells);
        rowCodes = std::move(grid.rowCodes);
    }
    const int rows = static_cast<int>(characters_.size()) / columns_;
    StringGrid1->SetColumnCount(columns_);
    StringGrid1->SetRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns_; ++column) StringGrid1->SetCell(column, row, CellText(CharacterAt(column, row)));
    }
    QHeaderView* across = StringGrid1->horizontalHeader();
    QHeaderView* down = StringGrid1->verticalHeader();
    across->setVisible(!table.integerCodes);
    down->setVisible(!table.integerCodes);
    if (table.integerCodes) return;
    const bool wide = table.unit != engine::CodeUnit::Byte;
    QStringList columnHeadings;
    QStringList rowHeadings;
    for (int column = 0; column < columns_; ++column) {
        const auto c = static_cast<uint>(column);
        columnHeadings << (table.notation == engine::Notation::Decimal       ? QStringLiteral("+%1").arg(c)
                           : table.notation == engine::Notation::Hexadecimal ? QString::number(c, 16).toUpper()
                                                                             : QString::number(c, 2).rightJustified(4, u'0'));
    }
    for (const std::uint32_t code : rowCodes) {
        rowHeadings << (table.notation == engine::Notation::Decimal ? QString::number(code)
                        : table.notation == engine::Notation::Hexadecimal
                            ? QString::number(code >> 4, 16).toUpper().rightJustified(wide ? 3 : 1, u'0')
                            : QString::number(code >> 4, 2).rightJustified(4, u'0'));
    }
    StringGrid1->setHorizontalHeaderLabels(columnHeadings);
    StringGrid1->setVerticalHeaderLabels(rowHeadings);
}

char32_t TForm7::CharacterAt(int column, int row) const {
    const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    return column >= 0 && row >= 0 && column < columns_ && at < characters_.size() ? characters_[at] : 0;
}

// A double click adds the cell's character to the source line at its caret
// while text is turned into code, its code to the end of the code line
// while code is turned into text.
void TForm7::StringGrid1DblClick(int column, int row) {
    const char32_t ch = CharacterAt(column, row);
    if (ch == 0) return;
    if (RadioGroup1->ItemIndex() == kTextToCode) {
        Memo1->TypeText(QString::fromUcs4(&ch, 1));
        return;
    }
    const std::string code = engine::CodeOfCharacter(ch, Table().table);
    if (code.empty()) return;
    const std::u16string& line = Memo2->Chars();
    Memo2->SetCaretOffset(line.size());
    Memo2->TypeText((line.empty() || line.back() == u' ' ? QString() : QStringLiteral(" ")) + app::FromBytes(code));
}

// The code of the cell's character in the chosen table and notation; a cell
// without a character empties the field. A control code's cell shows no
// character, but its code all the same. A binary code, wider than the field,
// is shown condensed.
void TForm7::StringGrid1SelectCell(int column, int row, bool&) {
    const char32_t ch = CharacterAt(column, row);
    Edit1->setText(ch == 0 ? QString() : app::FromBytes(engine::CodeOfCharacter(ch, Table().table)));
    app::CondenseToFit(Edit1);
    if (!Edit1->text().isEmpty()) app::Announce(StringGrid1, QStringLiteral("Код символа: %1").arg(Edit1->text()));
}

// Another code table: the grid shows its characters, the code field the
// chosen cell's code in it. The line the user typed keeps its text; the
// line the arrow wrote is written anew in the new table, or emptied when
// the new table cannot give it, so that no line shows another table's
// codes. What is typed into the source line from now on keeps the
// characters of the new table. A reader in the list hears the new item
// from the list itself; anywhere else it is told once here.
void TForm7::ComboBox1Change() {
    const QModelIndex before = StringGrid1->currentIndex();
    const char32_t chosen = CharacterAt(before.column(), before.row());
    FillGrid();
    FollowTable();
    if (!Edit1->text().isEmpty()) {
        // The chosen character stays chosen where the new grid has it.
        const auto found = std::find(characters_.begin(), characters_.end(), chosen);
        if (chosen != 0 && found != characters_.end()) {
            const auto at = static_cast<int>(found - characters_.begin());
            StringGrid1->setCurrentCell(at / columns_, at % columns_);
        }
        const QModelIndex current = StringGrid1->currentIndex();
        bool canSelect = true;
        StringGrid1SelectCell(current.column(), current.row(), canSelect);
    }
    const auto direction = static_cast<app::Direction>(RadioGroup1->ItemIndex());
    const bool toCode = direction == app::Direction::TextToCode;
    app::Memo* from = toCode ? Memo1 : Memo2;
    app::Memo* to = toCode ? Memo2 : Memo1;
    if (converted_) {
        try {
            to->SetText(app::Convert(Table(), direction, from->Chars(), app::TextPlace::Position, app::kMemoCapacity));
        } catch (const app::Error&) {
            to->Clear();
        } catch (const engine::ConversionError&) {
            to->Clear();
        }
    }
    ShowVolume();
    if (!ComboBox1->hasFocus())
        app::Announce(ComboBox1, QStringLiteral("Кодовая таблица: %1").arg(Table().caption));
}

void TForm7::FollowTable() {
    const app::TextRules rules = app::TextRulesOf(Table());
    Memo1->SetCharacterSet(rules.kept);
    Memo1->SetMarked(rules.lacked, rules.lackedName);
    Memo1->SetNulEndsText(rules.nulEndsText);
}

// The volume of the source line in the chosen table; for a line the table
// cannot hold, the first character it lacks. A reader hears the line once
// the typing pauses.
void TForm7::ShowVolume() {
    const app::TextRules rules = app::TextRulesOf(Table());
    const std::u16string& line = Memo1->Chars();
    QString text;
    std::size_t units = 1;
    for (std::size_t i = 0; i < line.size() && text.isEmpty(); i += units) {
        const char32_t ch = engine::utf16::CharacterAt(line, i, units);
        if (rules.lacked(ch)) text = rules.lackedName(ch);
    }
    if (text.isEmpty()) text = app::VolumeText(engine::InformationVolume(line, Table().table));
    if (text == Label6->text()) return;
    Label6->setText(text);
    if (isVisible()) volumeHeard_->start();
}

// The code field only shows codes.
void TForm7::Edit1KeyPress(char& key) { key = 0; }

// The source line is typed into only while text is turned into code.
void TForm7::Memo1KeyPress(char& key) {
    if (RadioGroup1->ItemIndex() == kCodeToText) key = 0;
}

// The code line takes the digits of the chosen notation and single spaces
// between codes, and only while code is turned into text.
void TForm7::Memo2KeyPress(char& key) {
    const bool digit = engine::IsDigitOfNotation(static_cast<unsigned char>(key), Table().table.notation);
    if (!digit && key != ' ' && key != engine::kBackspace) key = 0;
    if (key == ' ' && Memo2->Length() == 0) key = 0;
    if (RadioGroup1->ItemIndex() == kTextToCode) key = 0;
}

// The direction chosen: the arrow turns, and the field that becomes the
// output is emptied. Without its picture the arrow stays as it was and so
// does that field; the direction holds all the same.
void TForm7::RadioGroup1Click() {
    converted_ = false;
    if (RadioGroup1->ItemIndex() == kCodeToText) {
        app::LoadPicture(BitBtn1, QStringLiteral("img/strelka2.bmp"));
        Memo1->Clear();
    } else {
        app::LoadPicture(BitBtn1, QStringLiteral("img/strelka1.bmp"));
        Memo2->Clear();
    }
}

// The arrow: converts the line of the chosen direction into the other one,
// in the chosen code table. A bad code, or a character the table lacks,
// leaves the other line as it was.
void TForm7::BitBtn1Click() {
    const auto direction = static_cast<app::Direction>(RadioGroup1->ItemIndex());
    const bool toCode = direction == app::Direction::TextToCode;
    app::Memo* to = toCode ? Memo2 : Memo1;
    to->SetText(app::Convert(Table(), direction, (toCode ? Memo1 : Memo2)->Chars(), app::TextPlace::Position,
                             app::kMemoCapacity));
    converted_ = true;
    app::AnnounceShortResult(to);
}

// "Очистить"
void TForm7::BitBtn3Click() {
    converted_ = false;
    ClearCoding(Edit1, Memo1, Memo2, ComboBox1, RadioGroup1);
    Memo1->setFocus();
}

// "Назад": cleared, then back to the topics.
void TForm7::BitBtn2Click() {
    converted_ = false;
    ClearCoding(Edit1, Memo1, Memo2, ComboBox1, RadioGroup1);
    if (ui::Windows().Form2) ui::Windows().Form2->show();
    hide();
}

// "Выход": back to the topics, the work left as it is.
void TForm7::BitBtn4Click() { ui::ReturnToTopics(this); }

// "Работа с текстом", in the code table chosen here.
void TForm7::BitBtn5Click() {
    TForm8* work = app::CreateInto(ui::Windows().Form8);
    work->ChooseCodeTable(ComboBox1->currentIndex());
    work->ShowModal();
}

// "Сравнить таблицы": the source line in every table, its codes in the
// chosen item's notation.
void TForm7::BitBtn6Click() {
    TForm21* compare = app::CreateInto(ui::Windows().Form21);
    compare->Compare(Memo1->Chars(), Table().table.notation);
    compare->ShowModal();
}

// "Справка": the code tables side by side.
void TForm7::Label5Click() { app::CreateInto(ui::Windows().Form13)->ShowModal(); }
