// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit18.h"

#include "app/files/filedialogs.h"
#include "app/files/savefile.h"
#include "app/pages/helpwindow.h"
#include "app/sound/picture.h"
#include "app/sound/soundkit.h"
#include "app/sound/volume.h"
#include "app/units.h"
#include "app/text.h"
#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/editcombo.h"
#include "app/widgets/errors.h"
#include "app/widgets/keypress.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/stringgrid.h"
#include "app/widgets/updown.h"
#include "app/widgets/waitcursor.h"
#include "engine/keys.h"
#include "ui/windows.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// Runs the window on the coding of sound: a sine or an opened recording is sampled at a chosen
// rate, quantized to a chosen depth, drawn, listed in a table, played and saved. The fields lead
// through SettingsChanged, which reads them into the members, hands the signal and its coding to
// the picture and rewrites the volume. The picture answers with stretchChanged, and from that the
// table is refilled. Playing and saving build their signals afresh from the same members, so they
// follow the last good settings. The sound kit is loaded when an action first needs it, and
// playing is stopped before the window is left.
constexpr int kWidth = 960;
constexpr int kHeight = 660;
// Half of the 48000 samples a second at which OriginalSignal takes the sine; a higher tone could
// not be carried at that rate.
constexpr int kMaxFrequency = 24000;
constexpr double kMaxDuration = 600;
constexpr int kMaxRate = 48000;
// The table lists at most this many samples: a longer stretch is zoomed in on.
constexpr int kTableRows = 400;

// Compares the characters directly and not through isdigit, which is undefined for a negative
// char, such as a Cyrillic letter in a one-byte encoding can be.
bool IsDigit(char key) { return key >= '0' && key <= '9'; }

// The number in a field, or nothing for a text that is none. Spaces are
// dropped wherever they are: a value pasted from a task is grouped
// ("44 100", with no-break spaces too) and may bring its line end.
bool ReadNumber(const QLineEdit* field, double& value) {
    QString text;
    for (const QChar c : field->text())
        if (!c.isSpace()) text += c;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// A length under a minute keeps two decimals. A longer one is rounded to whole seconds before it
// is split, so the seconds part cannot come out as 60: 75.4 gives 1 min 15 s, and 119.7 gives 120,
// hence 2 min 0 s.
QString SecondsText(double seconds) {
    if (seconds < 60) return app::FormatDecimal(seconds, 2) + QStringLiteral(" с");
    const auto whole = static_cast<unsigned long long>(std::lround(seconds));
    return QStringLiteral("%1 мин %2 с").arg(whole / 60).arg(whole % 60);
}

const QString kNoDevice = QStringLiteral(
    "На этом компьютере нет звукового устройства: прослушать звук нельзя. Рисунок, таблица отсчётов, объём и "
    "сохранение звука работают как обычно.");

// The help of the sound topic: its one page.
class SoundHelp : public app::HelpWindow {
public:
    SoundHelp() : app::HelpWindow({.client = app::artwork::kSoundHelpArea}, app::artwork::HelpPage::Sound) {
        setObjectName(QStringLiteral("Form18Help"));
        AddPicture(this, {0, 0});
    }
};

} // namespace

// Builds the controls and gives them their first values, then connects the signals, and last calls
// SettingsChanged once. The order matters: SettingsChanged uses Image1, Label6 and Label7 and the
// table is filled through StringGrid1, so a connection made earlier could run it before they
// exist.
TForm18::TForm18()
    : app::Form({.caption = QStringLiteral("Кодирование звука"), .client = {kWidth, kHeight},
                 .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form18"));
    app::DescribeWindow(this, QStringLiteral("Кодирование звука"));
    const QFont bold = app::Font(11, true);

    Panel1 = app::MakePanel(this, "Panel1", {0, 0, kWidth, 132});
    RadioGroup1 = new app::RadioGroup(Panel1, "RadioGroup1", {8, 4, 150, 58}, QStringLiteral("Сигнал"),
                                      {QStringLiteral("синусоида"), QStringLiteral("запись")}, 0);
    Label1 = app::MakeLabel(Panel1, "Label1", {170, 12}, QStringLiteral("Частота сигнала (Гц):"), bold);
    Edit1 = app::MakeEdit(Panel1, "Edit1", {330, 8, 64, 22}, 5);
    Edit1->setText(QStringLiteral("1"));
    Label2 = app::MakeLabel(Panel1, "Label2", {410, 12}, QStringLiteral("Длительность (с):"), bold);
    Edit2 = app::MakeEdit(Panel1, "Edit2", {540, 8, 64, 22}, 7);
    Edit2->setText(QStringLiteral("1"));
    BitBtn1 = app::MakeButton(Panel1, "BitBtn1", {620, 7, 120, 24}, QStringLiteral("Открыть звук"));
    Label3 = app::MakeLabel(Panel1, "Label3", {170, 42}, QStringLiteral("Запись не открыта"), app::Font(11));
    Label3->setFixedWidth(kWidth - 180);

    Label4 = app::MakeLabel(Panel1, "Label4", {8, 75}, QStringLiteral("Частота дискретизации (Гц):"), bold);
    ComboBox1 = new app::EditableComboBox(
        Panel1, "ComboBox1", {206, 71, 90, 22},
        {QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16"), QStringLiteral("32"), QStringLiteral("100"),
         QStringLiteral("1000"), QStringLiteral("8000"), QStringLiteral("11025"), QStringLiteral("16000"),
         QStringLiteral("22050"), QStringLiteral("32000"), QStringLiteral("44100"), QStringLiteral("48000")});
    // Chooses "8", the same as the initial rate_; the depth of 3 given to UpDown1 below likewise
    // agrees with bits_.
    ComboBox1->setCurrentIndex(1);
    Label5 = app::MakeLabel(Panel1, "Label5", {314, 75}, QStringLiteral("Глубина кодирования (бит):"), bold);
    Edit3 = app::MakeEdit(Panel1, "Edit3", {506, 71, 30, 22}, 2);
    UpDown1 = new app::UpDown(Panel1, "UpDown1", {536, 71, 16, 22}, Edit3, engine::sound::kMinDepth,
                              engine::sound::kMaxDepth, 3);
    RadioGroup2 = new app::RadioGroup(Panel1, "RadioGroup2", {572, 60, 190, 44}, QStringLiteral("Каналы"),
                                      {QStringLiteral("моно"), QStringLiteral("стерео")}, 0);
    // Side by side, each within its half and inside the frame, under its
    // caption (the frame's room starts below the caption's line).
    const QRect room = RadioGroup2->contentsRect();
    // The buttons start 6 and 96 pixels from the left of the room and are 80 wide, which leaves 10
    // pixels between them. Half of the height left over from 17 goes above each, so they stand in
    // the middle.
    for (int i = 0; i < 2; ++i)
        RadioGroup2->Button(i)->setGeometry(room.left() + 6 + 90 * i, room.top() + (room.height() - 17) / 2, 80, 17);
    // Made without text, so the width is set by hand: ShowVolume writes the line later.
    Label6 = app::MakeLabel(Panel1, "Label6", {8, 106}, QString(), app::Font(13, true));
    Label6->setFixedWidth(kWidth - 16);
    app::SetFontColor(Label6, app::clBlue);
    // Starts at 776 and is 178 wide, which leaves 6 pixels to the window's edge. Several problems
    // can be joined in one text, hence the word wrap.
    Label7 = app::MakeLabel(Panel1, "Label7", {776, 75}, QString(), app::Font(11));
    Label7->setFixedWidth(kWidth - 782);
    Label7->setWordWrap(true);
    Label7->setFixedHeight(30);
    app::SetFontColor(Label7, QColor(0xa0, 0, 0));
    app::NameByLabel(Edit1, Label1);
    app::NameByLabel(Edit2, Label2);
    app::NameByLabel(ComboBox1, Label4);
    app::NameByLabel(Edit3, Label5);
    app::SetAccessibleName(UpDown1, QStringLiteral("Выбор глубины кодирования"));

    Image1 = new app::sound::Picture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 136, 632, 436);
    app::SetAccessibleName(Image1, QStringLiteral("Рисунок сигнала и его отсчётов"));
    BitBtn2 = app::MakeButton(this, "BitBtn2", {60, 578, 100, 24}, QStringLiteral("Крупнее"));
    BitBtn3 = app::MakeButton(this, "BitBtn3", {168, 578, 100, 24}, QStringLiteral("Мельче"));
    BitBtn4 = app::MakeButton(this, "BitBtn4", {276, 578, 120, 24}, QStringLiteral("Весь сигнал"));

    Label8 = app::MakeLabel(this, "Label8", {636, 138}, QStringLiteral("Отсчёты на рисунке"), bold);
    Label8->setFixedWidth(kWidth - 640);
    // Wide enough for a code of 16 bits.
    StringGrid1 = new app::StringGrid(this, "StringGrid1", {636, 158, 320, 444},
                                      {.columns = 3, .rows = 1, .columnWidth = 100, .rowHeight = 20, .fixedRows = 1,
                                       .color = Qt::white, .verticalScrollBar = true});
    StringGrid1->SetCell(0, 0, QStringLiteral("Время, с"));
    StringGrid1->SetCell(1, 0, QStringLiteral("Уровень"));
    StringGrid1->SetCell(2, 0, QStringLiteral("Код"));
    app::SetAccessibleName(StringGrid1, QStringLiteral("Таблица отсчётов: время, уровень и код"));

    Panel2 = app::MakePanel(this, "Panel2", {0, 606, kWidth, 54});
    GroupBox1 = new QGroupBox(QStringLiteral("Прослушать"), Panel2);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 0, 420, 52);
    BitBtn5 = app::MakeButton(GroupBox1, "BitBtn5", {8, 22, 140, 24}, QStringLiteral("Исходный звук"));
    BitBtn6 = app::MakeButton(GroupBox1, "BitBtn6", {156, 22, 160, 24}, QStringLiteral("После кодирования"));
    BitBtn7 = app::MakeButton(GroupBox1, "BitBtn7", {324, 22, 88, 24}, QStringLiteral("Стоп"));
    app::SetAccessibleName(BitBtn5, QStringLiteral("Прослушать исходный звук"));
    app::SetAccessibleName(BitBtn6, QStringLiteral("Прослушать звук после кодирования"));
    // There is nothing to stop yet. Play enables the button once a sound has been accepted;
    // StopSound and PlayingEnded disable it again.
    BitBtn7->setEnabled(false);
    BitBtn8 = app::MakeButton(Panel2, "BitBtn8", {444, 22, 140, 24}, QStringLiteral("Сохранить звук"));
    BitBtn9 = app::MakeButton(Panel2, "BitBtn9", {600, 22, 90, 24}, QStringLiteral("Выход"));
    Label9 = new app::LinkLabel(QStringLiteral("Справка"), Panel2);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(bold);
    Label9->move(720, 26);
    app::FitToText(Label9);

    // The masks are given in small and in capital letters for the systems where file names are
    // matched by case.
    openDialog_ = new app::FileDialog(this, "OpenDialog1", app::FileDialog::Kind::Open,
                                      QStringLiteral("Звуковые файлы (WAV, FLAC, OGG, MP3)|*.wav;*.flac;*.ogg;*.oga;"
                                                     "*.mp3;*.WAV;*.FLAC;*.OGG;*.MP3|Все файлы|*"));
    saveDialog_ = new app::FileDialog(this, "SaveDialog1", app::FileDialog::Kind::Save,
                                      QStringLiteral("Звук WAV|*.wav"));

    // Digits only; the duration also takes a comma (a point becomes one).
    app::OnKeyPress(Edit1, [](char& key) {
        // Setting the key to 0 drops it. Backspace comes through here as a character too, so it
        // has to be let through by name. This filters typing; a pasted text is judged by
        // ReadNumber and the ranges in ReadSettings.
        if (!IsDigit(key) && key != engine::kBackspace) key = 0;
    });
    app::OnKeyPress(Edit2, [](char& key) {
        // The comma shown in the field is turned back into a point by ReadNumber before the
        // conversion.
        if (key == '.') key = ',';
        if (!IsDigit(key) && key != ',' && key != engine::kBackspace) key = 0;
    });
    app::OnKeyPress(Edit3, [](char& key) {
        if (!IsDigit(key) && key != engine::kBackspace) key = 0;
    });
    app::OnKeyPress(ComboBox1, [](char& key) {
        if (!IsDigit(key) && key != engine::kBackspace) key = 0;
    });

    // The one handler shared by the fields and both radio groups. It takes no arguments, so it
    // fits signals with different parameters, and it runs the update inside app::Guard.
    const auto changed = [this] { app::Guard([this] { SettingsChanged(); }); };
    connect(Edit1, &QLineEdit::textChanged, this, [this, changed] {
        // A frequency typed is the sine's.
        if (RadioGroup1->ItemIndex() != 0) RadioGroup1->SetItemIndex(0);
        changed();
    });
    connect(Edit2, &QLineEdit::textChanged, this, changed);
    connect(Edit3, &QLineEdit::textChanged, this, changed);
    // Any change of the rate's text: typed or chosen (the list completes a
    // typed start quietly and then says so), or set by the window.
    connect(ComboBox1, &app::EditableComboBox::changed, this, changed);
    // One change of the text may bring both signals. Running SettingsChanged twice does no harm:
    // it works everything out from the fields, and the second time it finds the same signal and
    // puts the same stretch back.
    connect(ComboBox1, &QComboBox::editTextChanged, this, changed);
    RadioGroup1->OnClick(changed);
    RadioGroup2->OnClick(changed);
    // The recording cannot be chosen until OpenSound has set recording_ and enabled this button.
    RadioGroup1->Button(1)->setEnabled(false);
    connect(Image1, &app::sound::Picture::stretchChanged, this, [this] { app::Guard([this] { StretchChanged(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm18::OpenSound));
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Image1->Zoom(2); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Image1->Zoom(0.5); });
    // A length far beyond that of a real signal asks for all of it, so the handler needs no
    // knowledge of how long the present one is.
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Image1->SetStretch(0, 1e300); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { app::Guard([this] { Play(false); }); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { app::Guard([this] { Play(true); }); });
    connect(BitBtn7, &QPushButton::clicked, this, app::Handler(this, &TForm18::StopSound));
    connect(BitBtn8, &QPushButton::clicked, this, app::Handler(this, &TForm18::SaveSound));
    connect(BitBtn9, &QPushButton::clicked, this, app::Handler(this, &TForm18::Leave));
    connect(Label9, &app::LinkLabel::clicked, this, app::Handler(this, &TForm18::ShowHelp));

    SettingsChanged();
}

// The callback given to the kit in Play holds a pointer to this window, so playing is stopped
// before the window goes. KitLoaded is asked first because LoadKit would otherwise load the kit
// merely to stop it.
TForm18::~TForm18() {
    if (app::sound::KitLoaded()) app::sound::LoadKit()->Stop();
    // Later, not at once: the program's end deletes every window from one
    // list, this help among them.
    if (help_) help_->deleteLater();
}

// «Справка»: the topic's page, in a window of its own beside this one.
void TForm18::ShowHelp() {
    // help_ is a QPointer, which becomes null by itself when the help window is deleted elsewhere.
    // A null therefore means either the first call or a deleted window, and in both cases a new
    // one is made; otherwise the same window is brought to the front.
    if (!help_) help_ = new SoundHelp;
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TForm18::FormActivate() {
    app::ResetLinkLabels(this);
    Edit1->setFocus();
}

// The sound is stopped first, so it does not go on playing after the window has given way to the
// topics.
void TForm18::FormClose() {
    StopSound();
    ui::ReturnToTopics(this);
}

void TForm18::Leave() {
    StopSound();
    ui::ReturnToTopics(this);
}

// The length of the signal chosen now. Having a recording open is not enough, since the user may
// have gone back to the sine; then the typed duration counts.
double TForm18::Seconds() const { return recording_ && RadioGroup1->ItemIndex() == 1 ? recording_->Seconds() : duration_; }

// The fields as numbers; a value outside its range is said under the fields
// and the last good one stays.
bool TForm18::ReadSettings() {
    // Each field is checked by itself, so one bad value does not keep the others from being taken,
    // and all the messages are shown together. With a rate of "0" and a depth of "4", bits_
    // becomes 4 while rate_ keeps its former value.
    QStringList problems;
    double value = 0;
    // The frequency and the duration belong to the sine. While a recording is chosen they are
    // neither read nor complained of; their texts are read when the sine is chosen again.
    const bool sine = RadioGroup1->ItemIndex() == 0 || !recording_;
    if (sine) {
        if (ReadNumber(Edit1, value) && value >= 1 && value <= kMaxFrequency) frequency_ = value;
        else problems << QStringLiteral("Частота сигнала — от 1 до 24 000 Гц.");
        if (ReadNumber(Edit2, value) && value >= 0.001 && value <= kMaxDuration) duration_ = value;
        else problems << QStringLiteral("Длительность — от 0,001 до 600 с.");
    }
    // The rate must also be whole: a pasted "44100,5" differs from its floor and is refused. The
    // range is checked before the cast, so the number fits an int.
    if (ReadNumber(ComboBox1->lineEdit(), value) && value >= 1 && value <= kMaxRate && value == std::floor(value))
        rate_ = static_cast<int>(value);
    else problems << QStringLiteral("Частота дискретизации — от 1 до 48 000 Гц.");
    if (ReadNumber(Edit3, value) && value >= engine::sound::kMinDepth && value <= engine::sound::kMaxDepth)
        bits_ = static_cast<int>(value);
    else problems << QStringLiteral("Глубина кодирования — от 1 до 16 бит.");
    channels_ = RadioGroup2->ItemIndex() == 1 ? 2 : 1;
    Label7->setText(problems.join(QLatin1Char(' ')));
    return problems.isEmpty();
}

// Passes the fields on to the picture and the volume line. What the picture showed before is read
// out before SetSource replaces it, because the comparison below decides from it whether the
// stretch starts over. The table is not filled here but by StretchChanged, when the picture
// reports its stretch.
void TForm18::SettingsChanged() {
    const double oldSeconds = Image1->source().seconds;
    const bool wasRecording = static_cast<bool>(Image1->source().recording);
    ReadSettings();
    app::sound::Source source;
    const bool recording = recording_ && RadioGroup1->ItemIndex() == 1;
    if (recording) {
        source.recording = recording_;
        source.seconds = recording_->Seconds();
        // The picture gets one channel number: with stereo coding it is the first channel, 0; with
        // mono it is -1, which is no channel's index.
        source.channel = channels_ == 1 ? -1 : 0;
    } else {
        source.wave.tones = {{frequency_, 1, 0}};
        source.seconds = duration_;
    }
    const double oldStart = Image1->Start(), oldSpan = Image1->Span();
    // The source has no tones before the first call and while a recording is shown. The 0 used
    // then differs from every allowed frequency, so a sine coming next is taken as new.
    const double oldFrequency = Image1->source().wave.tones.empty() ? 0 : Image1->source().wave.tones[0].frequency;
    Image1->SetSource(source);
    Image1->SetCoding(rate_, bits_);
    // A new signal is shown from its start: a sine by three of its periods,
    // a recording whole; a change of rate or depth keeps the stretch.
    if (recording != wasRecording || source.seconds != oldSeconds ||
        (!recording && frequency_ != oldFrequency)) {
        // Three periods last 3 / frequency_ seconds: at 440 Hz that is about 0.0068 s out of a
        // signal of 1 s. At 1 Hz they would take 3 s, so the smaller value, the whole second, is
        // shown.
        Image1->SetStretch(0, recording ? source.seconds : std::min(source.seconds, 3 / frequency_));
    } else {
        Image1->SetStretch(oldStart, oldSpan);
    }
    ShowVolume();
}

void TForm18::ShowVolume() {
    // Uses the members and not the texts of the fields, so after a refused value the line still
    // agrees with the picture.
    Label6->setText(app::sound::VolumeLine(rate_, bits_, channels_, Seconds()));
    app::SetAccessibleName(Label6, Label6->text());
}

// Runs whenever the picture reports its stretch, whether the user zoomed or SettingsChanged set
// it. Besides refilling the table it describes the picture in words for screen readers. The number
// of levels is 2 to the power of the depth: 3 bits give 8, and 16 give 65536.
void TForm18::StretchChanged() {
    FillTable();
    const long long shown = Image1->SamplesShown();
    app::SetAccessibleName(
        Image1, QStringLiteral("Рисунок: сигнал и его отсчёты на %1 уровнях, от %2 до %3 с, %4 %5")
                    .arg(app::FormatCount(1ULL << bits_), app::FormatDecimal(Image1->Start(), 4),
                         app::FormatDecimal(Image1->Start() + Image1->Span(), 4), app::FormatCount(static_cast<unsigned long long>(shown)),
                         app::Plural(static_cast<unsigned long long>(shown), QStringLiteral("отсчёт"),
                                     QStringLiteral("отсчёта"), QStringLiteral("отсчётов"))));
}

void TForm18::FillTable() {
    const long long first = Image1->FirstSample();
    const long long shown = Image1->SamplesShown();
    // The minimum is taken in long long, before the cast to int. A sine of 600 s at 48000 Hz has
    // 28,800,000 samples, and the table still gets 400 rows.
    const int rows = static_cast<int>(std::min<long long>(shown, kTableRows));
    const engine::sound::Quantizer quantizer(bits_);
    // Painting is held back while the cells are written, so the grid is not redrawn for each of up
    // to 1200 cells. It has to be switched on again below, or the table would stay as it was on
    // the screen.
    StringGrid1->setUpdatesEnabled(false);
    // One row more for the headings, which keep row 0. With no samples in the stretch the headings
    // are all that is left.
    StringGrid1->SetRowCount(rows + 1);
    // Times exact for the usual rates (0,125 at 8 Hz), to a microsecond at most.
    const int places = std::clamp(static_cast<int>(std::ceil(std::log10(rate_))) + 2, 3, 6);
    for (int row = 0; row < rows; ++row) {
        const long long k = first + row;
        const int level = Image1->LevelOf(k);
        // Sample k is counted from the start of the signal, not of the stretch, so its time is k /
        // rate_. The cast to double prevents an integer division, which would give 0 for the first
        // samples.
        StringGrid1->SetCell(0, row + 1, app::FormatDecimal(static_cast<double>(k) / rate_, places));
        StringGrid1->SetCell(1, row + 1, QString::number(level));
        StringGrid1->SetCell(2, row + 1, QString::fromStdString(quantizer.Code(level)));
    }
    StringGrid1->setUpdatesEnabled(true);
    const auto total = static_cast<unsigned long long>(shown);
    if (shown > kTableRows)
        Label8->setText(QStringLiteral("Первые %1 из %2 отсчётов на рисунке").arg(kTableRows).arg(app::FormatCount(total)));
    else
        Label8->setText(QStringLiteral("%1 %2 на рисунке").arg(app::FormatCount(total),
                                                             app::Plural(total, QStringLiteral("отсчёт"),
                                                                         QStringLiteral("отсчёта"),
                                                                         QStringLiteral("отсчётов"))));
}

// What the coded sound is compared with by ear. A recording is returned as a copy, with its own
// rate and channels whatever the fields say. The sine takes the chosen channels but a fixed 48000
// Hz; its tone must stay the same as in CodedSignal, so that the two differ by the coding alone.
engine::sound::Signal TForm18::OriginalSignal() const {
    if (recording_ && RadioGroup1->ItemIndex() == 1) return *recording_;
    // The sine as finely as a sound card plays it.
    return engine::sound::SampleWave(engine::sound::Wave{{{frequency_, 0.8, 0}}}, 48000, duration_, channels_);
}

// Sampling comes first and quantizing last. The other way round, resampling would work out new
// values between the levels, and the result would no longer fit the chosen depth. The sine is
// sampled at rate_ directly, not resampled from the 48000 Hz version.
engine::sound::Signal TForm18::CodedSignal() const {
    if (recording_ && RadioGroup1->ItemIndex() == 1)
        return engine::sound::Quantize(engine::sound::Resample(*recording_, rate_, channels_), bits_);
    return engine::sound::Quantize(
        engine::sound::SampleWave(engine::sound::Wave{{{frequency_, 0.8, 0}}}, rate_, duration_, channels_), bits_);
}

// The old recording, and any sound being played, are left alone until the new file has been read
// without a problem: each earlier return changes nothing in the window.
void TForm18::OpenSound() {
    if (!openDialog_->Execute()) return;
    QString why;
    app::sound::Kit* kit = app::sound::LoadKit(&why);
    if (!kit) {
        app::ShowMessage(why);
        return;
    }
    // Declared outside the block so that it outlives the wait cursor, which is gone by the time a
    // message about the file can appear.
    app::sound::Opened opened;
    {
        const app::WaitCursor wait(this);
        opened = kit->Open(openDialog_->FileName());
    }
    if (opened.problem != app::sound::FileProblem::None) {
        app::ShowMessage(app::sound::ProblemText(opened, openDialog_->FileName()));
        return;
    }
    StopSound();
    // Held by a shared pointer to const, because the picture's source shares the same samples
    // without copying them. The former recording stays alive for the picture until SetSource
    // replaces it.
    recording_ = std::make_shared<const engine::sound::Signal>(std::move(opened.signal));
    recordingName_ = QFileInfo(openDialog_->FileName()).fileName();
    Label3->setText(QStringLiteral("Запись «%1»: %2 Гц, %3, %4")
                        .arg(recordingName_, app::FormatCount(static_cast<unsigned long long>(recording_->rate)),
                             recording_->channels == 2 ? QStringLiteral("стерео") : QStringLiteral("моно"),
                             SecondsText(recording_->Seconds())));
    RadioGroup1->Button(1)->setEnabled(true);
    // A rate set for the picture of a sine says nothing of a voice: the
    // lesson's 8 kHz and 4 bits instead.
    if (rate_ < 1000) {
        // The initial 8 Hz falls under this limit and is replaced, while a rate such as 22050
        // stays together with its depth. The rate and the depth go through the fields, so the
        // fields and the members stay in step.
        ComboBox1->setEditText(QStringLiteral("8000"));
        Edit3->setText(QStringLiteral("4"));
    }
    RadioGroup2->SetItemIndex(recording_->channels == 2 ? 1 : 0);
    // If the recording was already chosen, its button does not change and the update has to be
    // called directly; otherwise switching to it brings the update. The stretch is then set
    // explicitly because SettingsChanged compares lengths: a second recording exactly as long as
    // the first would keep the old zoom.
    if (RadioGroup1->ItemIndex() == 1) SettingsChanged();
    else RadioGroup1->SetItemIndex(1);
    // Shown whole from its start, as a new signal is.
    Image1->SetStretch(0, recording_->Seconds());
}

void TForm18::Play(bool coded) {
    QString why;
    app::sound::Kit* kit = app::sound::LoadKit(&why);
    if (!kit) {
        app::ShowMessage(why);
        return;
    }
    // Asked separately from loading: without a sound device the kit can still open files and make
    // a WAV, so only listening is refused.
    if (!kit->HasOutput()) {
        app::ShowMessage(kNoDevice);
        return;
    }
    // The signal is made for this call from the present settings, so later changes in the fields
    // are not heard until the next start. The callback tells the window when playing ends.
    if (!kit->Play(coded ? CodedSignal() : OriginalSignal(), [this] { PlayingEnded(); })) {
        app::ShowMessage(QStringLiteral("Звуковое устройство не приняло звук: прослушать его сейчас нельзя."));
        return;
    }
    BitBtn7->setEnabled(true);
}

// May be called with nothing playing, as when the window is closed. The button is disabled here
// directly and does not wait for PlayingEnded.
void TForm18::StopSound() {
    if (app::sound::KitLoaded()) app::sound::LoadKit()->Stop();
    BitBtn7->setEnabled(false);
}

void TForm18::PlayingEnded() {
    // The focus on «Стоп» goes back to the button that started the sound.
    if (BitBtn7->hasFocus()) BitBtn6->setFocus();
    // This has to come after the test of the focus: Qt takes the focus from a widget when it is
    // disabled, and hasFocus would then be false.
    BitBtn7->setEnabled(false);
}

void TForm18::SaveSound() {
    QString why;
    // The kit is needed to make the WAV, so it is loaded before the dialog; the user is not asked
    // for a name when saving cannot follow.
    app::sound::Kit* kit = app::sound::LoadKit(&why);
    if (!kit) {
        app::ShowMessage(why);
        return;
    }
    if (!saveDialog_->Execute()) return;
    QString name = saveDialog_->FileName();
    // "sound" becomes "sound.wav"; a name that already has an extension is kept as typed.
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".wav");
    const app::WaitCursor wait(this);
    const QByteArray bytes = kit->Wav(CodedSignal(), bits_);
    // The size is passed explicitly because WAV data contains zero bytes, and a view made from the
    // pointer alone would end at the first of them. The view owns nothing, so bytes must live
    // until the call returns.
    app::SaveFileSafely(name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
