// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit8.h"

#include "app/widgets/access.h"
#include "app/files/codetables.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/files/filedialogs.h"
#include "app/widgets/look.h"
#include "app/textarea/memo.h"
#include "app/textarea/memoaccess.h"
#include "app/widgets/radiogroup.h"
#include "app/text.h"
#include "app/files/textfiles.h"
#include "app/widgets/waitcursor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int kTextToCode = static_cast<int>(app::Direction::TextToCode);
constexpr int kCodeToText = static_cast<int>(app::Direction::CodeToText);

const QString kTextFiles = QStringLiteral("*.txt|*.txt");

// The window has two of each of these buttons: a screen reader hears the
// caption as the name and the text the button works on as its description,
// so the name stays what the button shows.
QPushButton* MakeTextButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                            const QString& worksOn) {
    QPushButton* button = app::MakeButton(parent, name, geometry, caption);
    button->setAccessibleDescription(worksOn);
    return button;
}

// One of the window's two halves, the source text or the code text: its
// heading, "Открыть", "Сохранить" and "Очистить" down its left side, and
// the text right of them, of several lines with word wrap and the vertical
// scroll bar.
struct TextHalf {
    QLabel* heading;
    QPushButton* open;
    QPushButton* save;
    QPushButton* clear;
    app::Memo* text;
};

struct TextHalfLayout {
    const char* heading;
    const char* buttons[3]; // "Открыть", "Сохранить", "Очистить"
    const char* text;
    QPoint headingAt;
    QString caption;  // the heading as shown
    QString worksOn;  // the text the buttons work on, as a screen reader hears it
    QPoint buttonsAt; // the first button's top left; the others 32 px apart
    QRect textAt;
};

TextHalf MakeTextHalf(QWidget* panel, const TextHalfLayout& layout) {
    TextHalf half{};
    half.heading = app::MakeLabel(panel, layout.heading, layout.headingAt, layout.caption, app::Font(13, true));
    const QString captions[] = {QStringLiteral("Открыть"), QStringLiteral("Сохранить"), QStringLiteral("Очистить")};
    QPushButton** buttons[] = {&half.open, &half.save, &half.clear};
    for (int i = 0; i < 3; ++i) {
        // "Открыть" is a pixel wider than the other two, as designed.
        const QRect at(layout.buttonsAt + QPoint(0, 32 * i), QSize(i == 0 ? 83 : 82, 25));
        *buttons[i] = MakeTextButton(panel, layout.buttons[i], at, captions[i], layout.worksOn);
    }
    half.text = new app::Memo(panel, layout.text, layout.textAt,
                              {.lineBreaks = true, .wordWrap = true, .verticalScrollBar = true});
    app::NameByLabel(half.text, half.heading);
    return half;
}

// The item the hint names for a file that looks like UTF-8.
const app::CodeTableItem& Utf8Item() {
    static const app::CodeTableItem* utf8 = [] {
        for (const app::CodeTableItem& item : app::CodeTableItems()) {
            if (item.table.unit == engine::CodeUnit::Utf8Byte && item.table.notation == engine::Notation::Hexadecimal)
                return &item;
        }
        return &app::CodeTableItems().front();
    }();
    return *utf8;
}

} // namespace

TForm8::TForm8()
    : app::Form({.caption = QStringLiteral("Работа с текстом"),
                 .client = {461, 492},
                 .maximiseButton = true,
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form8"));

    Panel1 = app::MakePanel(this, "Panel1", {0, 0, 461, 217});
    StaticText1 = app::MakeHeading(Panel1, "StaticText1", {1, 1, 459, 24},
                                   QStringLiteral("Работа с текстом и кодом текста"), app::Font(16, true));
    const TextHalf source = MakeTextHalf(Panel1, {.heading = "Label1",
                                                  .buttons = {"BitBtn1", "BitBtn2", "BitBtn3"},
                                                  .text = "Memo1",
                                                  .headingAt = {202, 29},
                                                  .caption = QStringLiteral("Исходный текст"),
                                                  .worksOn = QStringLiteral("Исходный текст"),
                                                  .buttonsAt = {8, 48},
                                                  .textAt = {96, 48, 353, 161}});
    Label1 = source.heading;
    BitBtn1 = source.open;
    BitBtn2 = source.save;
    BitBtn3 = source.clear;
    Memo1 = source.text;

    Panel3 = app::MakePanel(this, "Panel3", {0, 217, 461, 80});
    RadioGroup1 = new app::RadioGroup(Panel3, "RadioGroup1", {96, 8, 113, 65}, QStringLiteral("Перевод"),
                                      {QStringLiteral("Текст в код"), QStringLiteral("Код в текст")}, kTextToCode);
    RadioGroup1->setFont(app::Font(11, true));
    BitBtn7 = app::MakeButton(Panel3, "BitBtn7", {240, 12, 82, 25}, QStringLiteral("Выполнить"));
    BitBtn9 = MakeTextButton(Panel3, "BitBtn9", {240, 44, 82, 25}, QStringLiteral("Очистить"),
                             QStringLiteral("Оба текста"));
    BitBtn8 = app::MakeButton(Panel3, "BitBtn8", {336, 28, 82, 25}, QStringLiteral("Выход"));

    Panel2 = app::MakePanel(this, "Panel2", {0, 297, 461, 194});
    // The heading as designed, its spelling kept; a screen reader hears the
    // buttons' text spelt right.
    const TextHalf code = MakeTextHalf(Panel2, {.heading = "Label2",
                                                .buttons = {"BitBtn4", "BitBtn5", "BitBtn6"},
                                                .text = "Memo2",
                                                .headingAt = {184, 5},
                                                .caption = QStringLiteral("Закодированый текст"),
                                                .worksOn = QStringLiteral("Закодированный текст"),
                                                .buttonsAt = {9, 23},
                                                .textAt = {96, 23, 353, 161}});
    Label2 = code.heading;
    BitBtn4 = code.open;
    BitBtn5 = code.save;
    BitBtn6 = code.clear;
    Memo2 = code.text;

    OpenDialog1 = new app::FileDialog(this, "OpenDialog1", app::FileDialog::Kind::Open, kTextFiles);
    SaveDialog1 = new app::FileDialog(this, "SaveDialog1", app::FileDialog::Kind::Save, kTextFiles);

    // In the free row between the heading and the source part's buttons:
    // the list right of "Исходный текст", the hint left of it. Both come
    // after the designed controls, last in the Tab order.
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(312, 26, 145, 21);
    app::FillCodeTableList(ComboBox1);
    app::SetAccessibleName(ComboBox1, QStringLiteral("Кодовая таблица"));
    Label3 = app::MakeLabel(Panel1, "Label3", {8, 30},
                            QStringLiteral("Похоже на UTF-8: «") + Utf8Item().caption + u'»',
                            app::Font(11));
    app::SetFontColor(Label3, app::clMaroon);
    Label3->setAccessibleDescription(QStringLiteral("Файл, похоже, записан в UTF-8: выберите «%1» и откройте его снова")
                                         .arg(Utf8Item().caption));
    Label3->hide();

    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn3Click));
    RadioGroup1->OnClick([this] { RadioGroup1Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn7Click));
    connect(BitBtn9, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn9Click));
    connect(BitBtn8, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn8Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn4Click));
    connect(BitBtn5, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn5Click));
    connect(BitBtn6, &QPushButton::clicked, this, app::Handler(this, &TForm8::BitBtn6Click));
    FollowTable();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, app::Handler(this, &TForm8::ComboBox1Change));
}

// Before the window shows: no announcement of a change.
void TForm8::ChooseCodeTable(int index) {
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentIndex(index);
    FollowTable();
}

void TForm8::FollowTable() {
    const app::TextRules rules = app::TextRulesOf(Table());
    Memo1->SetCharacterSet(rules.kept);
    Memo1->SetMarked(rules.lacked, rules.lackedName);
    Memo1->SetNulEndsText(rules.nulEndsText);
}

const app::CodeTableItem& TForm8::Table() const { return app::CodeTableItemAt(ComboBox1->currentIndex()); }

// Another code table for the conversions and the files; both texts keep
// their characters. The hint about a file read before no longer holds.
void TForm8::ComboBox1Change() {
    FollowTable();
    Label3->hide();
    app::Announce(ComboBox1, QStringLiteral("Кодовая таблица: %1").arg(Table().caption));
}

void TForm8::FormActivate() {
    for (QWidget* heading : std::initializer_list<QWidget*>{StaticText1, Label1, Label2, RadioGroup1})
        app::SetFontColor(heading, app::HeadingColor);
}

// The file confirmed in the open dialog into the memo, read in the chosen
// code table. A name that does not exist changes nothing; a file that
// cannot be read, is too long for the memo or is no UTF-8 where UTF-8 is
// read leaves the memo as it was. A single-byte reading that looks like
// UTF-8 shows the hint, which any other reading takes away.
void TForm8::OpenInto(app::Memo* memo) {
    if (!OpenDialog1->Execute()) return;
    const app::WaitCursor wait(this);
    std::optional<app::TableText> read = app::ReadTextFile(OpenDialog1->FileName(), app::kMemoCapacity, Table());
    if (!read) return;
    memo->SetText(std::move(read->text));
    if (read->looksLikeUtf8) {
        ShowHint(QStringLiteral("Похоже на UTF-8: «%1»").arg(Utf8Item().caption), QStringLiteral("UTF-8"),
                 Utf8Item());
    } else if (read->looksLikeOther) {
        ShowHint(QStringLiteral("Похоже на «%1»").arg(read->looksLikeOther->caption), read->looksLikeOther->tableName,
                 *read->looksLikeOther);
    } else {
        Label3->hide();
    }
}

// The hint of the item a file read looks written in, heard as it shows.
void TForm8::ShowHint(const QString& shown, const QString& table, const app::CodeTableItem& item) {
    Label3->setText(shown);
    Label3->adjustSize();
    Label3->setAccessibleDescription(
        QStringLiteral("Файл, похоже, записан в %1: выберите «%2» и откройте его снова").arg(table, item.caption));
    Label3->show();
    app::Announce(Label3, Label3->accessibleDescription());
}

// The memo's text into the file confirmed in the save dialog, as the
// chosen table's bytes (UTF-8 for the Unicode items). A character the table
// lacks stops the save before the file is touched.
void TForm8::SaveFrom(const app::Memo* memo) {
    if (!SaveDialog1->Execute()) return;
    const app::WaitCursor wait(this);
    app::WriteTextFile(SaveDialog1->FileName(), memo->Chars(), Table());
}

// "Открыть", source and code
void TForm8::BitBtn1Click() { OpenInto(Memo1); }
void TForm8::BitBtn4Click() { OpenInto(Memo2); }

// "Сохранить", source and code
void TForm8::BitBtn2Click() { SaveFrom(Memo1); }
void TForm8::BitBtn5Click() { SaveFrom(Memo2); }

// "Очистить", source and code
void TForm8::BitBtn3Click() {
    Memo1->Clear();
    Memo1->setFocus();
}
void TForm8::BitBtn6Click() { Memo2->Clear(); }

// The direction chosen: the text that "Выполнить" will replace is emptied.
void TForm8::RadioGroup1Click() {
    if (RadioGroup1->ItemIndex() == kCodeToText) Memo1->Clear();
    else Memo2->Clear();
}

// "Выполнить": the text of the chosen direction into the other one, in the
// chosen code table. A code text that is too long for its memo, a bad code
// or a character the table lacks leaves the other text as it was.
void TForm8::BitBtn7Click() {
    const app::WaitCursor wait(this);
    const auto direction = static_cast<app::Direction>(RadioGroup1->ItemIndex());
    const bool toCode = direction == app::Direction::TextToCode;
    app::Memo* to = toCode ? Memo2 : Memo1;
    to->SetText(app::Convert(Table(), direction, (toCode ? Memo1 : Memo2)->Chars(), app::TextPlace::LineAndPosition,
                             app::kMemoCapacity));
    app::AnnounceShortResult(to);
}

// The middle "Очистить": both texts emptied, back to "Текст в код".
void TForm8::BitBtn9Click() {
    Memo1->Clear();
    Memo2->Clear();
    RadioGroup1->SetItemIndex(kTextToCode);
    Memo1->setFocus();
}

// "Выход": back to the text coding window, which waits for this one.
void TForm8::BitBtn8Click() { close(); }
