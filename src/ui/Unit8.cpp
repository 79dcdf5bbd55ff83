#include "ui/Unit8.h"

#include "app/access.h"
#include "app/controls.h"
#include "app/errors.h"
#include "app/filedialogs.h"
#include "app/look.h"
#include "app/memo.h"
#include "app/radiogroup.h"
#include "app/text.h"
#include "app/textfiles.h"
#include "app/waitcursor.h"
#include "engine/codetext.h"
#include "engine/cp1251.h"

#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int kTextToCode = 0;
constexpr int kCodeToText = 1;

const QString kTextFiles = QStringLiteral("*.txt|*.txt");

// A text of several lines: word wrap, the vertical scroll bar, every key
// typed as it comes.
app::Memo* MakeText(QWidget* parent, const char* name, QRect geometry) {
    return new app::Memo(parent, name, geometry, {.lineBreaks = true, .wordWrap = true, .verticalScrollBar = true});
}

// The window has two of each of these buttons: a screen reader hears the
// caption as the name and the text the button works on as its description,
// so the name stays what the button shows.
QPushButton* MakeTextButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                            const QString& worksOn) {
    QPushButton* button = app::MakeButton(parent, name, geometry, caption);
    button->setAccessibleDescription(worksOn);
    return button;
}

// The file confirmed in the open dialog into the memo, read as Windows-1251.
// A name that does not exist changes nothing; a file that cannot be read or
// is too long for the memo leaves the memo as it was.
void OpenInto(app::FileDialog* dialog, app::Memo* memo) {
    if (!dialog->Execute()) return;
    const app::WaitCursor wait(memo->window());
    std::optional<std::string> bytes = app::ReadTextFile(dialog->FileName(), app::kMemoCapacity);
    if (!bytes) return;
    std::u16string text = engine::cp1251::Decode(*bytes);
    bytes.reset();
    memo->SetText(std::move(text));
}

// The memo's text into the file confirmed in the save dialog, as
// Windows-1251 bytes, one a character.
void SaveFrom(app::FileDialog* dialog, const app::Memo* memo) {
    if (!dialog->Execute()) return;
    const app::WaitCursor wait(memo->window());
    app::WriteTextFile(dialog->FileName(), engine::cp1251::Encode(memo->Chars()));
}

// A result short enough to be read out is announced as it appears.
void AnnounceText(app::Memo* text) {
    constexpr std::size_t kReadable = 200;
    if (text->Length() <= kReadable) app::AnnounceResult(text, app::FromChars(text->Chars()));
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
    Label1 = app::MakeLabel(Panel1, "Label1", {202, 29}, QStringLiteral("Исходный текст"), app::Font(13, true));
    BitBtn1 = MakeTextButton(Panel1, "BitBtn1", {8, 48, 83, 25}, QStringLiteral("Открыть"),
                             QStringLiteral("Исходный текст"));
    BitBtn2 = MakeTextButton(Panel1, "BitBtn2", {8, 80, 82, 25}, QStringLiteral("Сохранить"),
                             QStringLiteral("Исходный текст"));
    BitBtn3 = MakeTextButton(Panel1, "BitBtn3", {8, 112, 82, 25}, QStringLiteral("Очистить"),
                             QStringLiteral("Исходный текст"));
    Memo1 = MakeText(Panel1, "Memo1", {96, 48, 353, 161});
    app::NameByLabel(Memo1, Label1);

    Panel3 = app::MakePanel(this, "Panel3", {0, 217, 461, 80});
    RadioGroup1 = new app::RadioGroup(Panel3, "RadioGroup1", {96, 8, 113, 65}, QStringLiteral("Перевод"),
                                      {QStringLiteral("Текст в код"), QStringLiteral("Код в текст")}, kTextToCode);
    RadioGroup1->setFont(app::Font(11, true));
    BitBtn7 = app::MakeButton(Panel3, "BitBtn7", {240, 12, 82, 25}, QStringLiteral("Выполнить"));
    BitBtn9 = MakeTextButton(Panel3, "BitBtn9", {240, 44, 82, 25}, QStringLiteral("Очистить"),
                             QStringLiteral("Оба текста"));
    BitBtn8 = app::MakeButton(Panel3, "BitBtn8", {336, 28, 82, 25}, QStringLiteral("Выход"));

    Panel2 = app::MakePanel(this, "Panel2", {0, 297, 461, 194});
    Label2 = app::MakeLabel(Panel2, "Label2", {184, 5}, QStringLiteral("Закодированый текст"), app::Font(13, true));
    BitBtn4 = MakeTextButton(Panel2, "BitBtn4", {9, 23, 83, 25}, QStringLiteral("Открыть"),
                             QStringLiteral("Закодированный текст"));
    BitBtn5 = MakeTextButton(Panel2, "BitBtn5", {9, 55, 82, 25}, QStringLiteral("Сохранить"),
                             QStringLiteral("Закодированный текст"));
    BitBtn6 = MakeTextButton(Panel2, "BitBtn6", {9, 87, 82, 25}, QStringLiteral("Очистить"),
                             QStringLiteral("Закодированный текст"));
    Memo2 = MakeText(Panel2, "Memo2", {96, 23, 353, 161});
    app::NameByLabel(Memo2, Label2);

    OpenDialog1 = new app::FileDialog(this, "OpenDialog1", app::FileDialog::Kind::Open, kTextFiles);
    SaveDialog1 = new app::FileDialog(this, "SaveDialog1", app::FileDialog::Kind::Save, kTextFiles);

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
}

void TForm8::FormActivate() {
    for (QWidget* heading : std::initializer_list<QWidget*>{StaticText1, Label1, Label2, RadioGroup1})
        app::SetFontColor(heading, app::HeadingColor);
}

// "Открыть", source and code
void TForm8::BitBtn1Click() { OpenInto(OpenDialog1, Memo1); }
void TForm8::BitBtn4Click() { OpenInto(OpenDialog1, Memo2); }

// "Сохранить", source and code
void TForm8::BitBtn2Click() { SaveFrom(SaveDialog1, Memo1); }
void TForm8::BitBtn5Click() { SaveFrom(SaveDialog1, Memo2); }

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

// "Выполнить": the text of the chosen direction into the other one, in
// Windows-1251. A code text that is too long for its memo, or a bad code,
// leaves the other text as it was.
void TForm8::BitBtn7Click() {
    const app::WaitCursor wait(this);
    if (RadioGroup1->ItemIndex() == kTextToCode) {
        app::CheckMemoCapacity(engine::CodeTextLength(Memo1->Chars()));
        Memo2->SetText(engine::TextToCode(Memo1->Chars()));
        AnnounceText(Memo2);
    } else {
        Memo1->SetText(engine::cp1251::Decode(engine::poisk(Memo2->Chars())));
        AnnounceText(Memo1);
    }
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
