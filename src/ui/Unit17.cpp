// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit17.h"

#include "app/files/filedialogs.h"
#include "app/images/imagetexts.h"
#include "app/images/photo.h"
#include "app/pages/helpwindow.h"
#include "app/widgets/labels.h"
#include "app/text.h"
#include "app/textarea/memo.h"
#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/pixelgrid.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/updown.h"
#include "app/widgets/waitcursor.h"
#include "ui/windows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <array>
#include <initializer_list>

namespace img = engine::image;

namespace {

// Lets a student draw a small picture cell by cell, see it as binary or hexadecimal code, turn
// typed code back into a picture, and compare a photo with its copy in fewer colours. The number
// of colours governs palette_, picture_ and current_ together: with a palette, pixel values are
// indices into it; an empty palette_ means 24-bit colour and packed RGB values. Edits change
// picture_ and then call ShowPicture, which redraws the grid and, in the picture-to-code
// direction, the code. Typed code travels the other way through Memo1Change. A photo goes from
// photo_ through ReducePhoto into reduced_, then ShowPhotos.
constexpr std::array<int, 6> kCounts = {2, 4, 8, 16, 256, 16'777'216};
// The one choice that has no palette: ComboBox1Change compares the chosen count with it and leaves
// palette_ empty on a match.
constexpr int kTrueColour = 16'777'216;
constexpr int kFirstSize = 8;
// The limit for width and height alike, in the arrows, in the size fields and in a size worked out
// from typed code.
constexpr int kLargest = 32;
// These two are positions in RadioGroup2, so they must keep the order in which the constructor
// lists its items.
constexpr int kPictureToCode = 0;
constexpr int kCodeToPicture = 1;

// Each extension stands in small and in capital letters, so that names in either case are found
// where file matching tells them apart.
const QString kPictureFilter = QStringLiteral(
    "Рисунки (*.png; *.jpg; *.jpeg; *.bmp; *.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.PNG;*.JPG;*.JPEG;*.BMP;*.GIF|"
    "Все файлы|*");
const QString kSaveFilter = QStringLiteral("Рисунок PNG (*.png)|*.png|Рисунок BMP (*.bmp)|*.bmp");

// Goes from the highest bit down to bit 0 and keeps leading zeros, so all codes of one depth have
// the same length: value 5 in 4 bits gives 0101. Bits above the given width are dropped.
QString Binary(std::uint32_t value, int bits) {
    QString digits;
    for (int b = bits - 1; b >= 0; --b) digits += QLatin1Char((value >> b) & 1 ? '1' : '0');
    return digits;
}

QIcon SwatchIcon(img::Rgb c) {
    QPixmap p(18, 18);
    p.fill(QColor(c.r, c.g, c.b));
    QPainter painter(&p);
    painter.setPen(Qt::black);
    // An outline drawn with a one-pixel pen covers one pixel more than the width and height given,
    // so 17 reaches the last row and column of the 18-pixel icon. The frame keeps a white swatch
    // visible on a light background.
    painter.drawRect(0, 0, 17, 17);
    return QIcon(p);
}

QString DepthText(int bits) { return QStringLiteral("Глубина цвета: ") + app::Bits(static_cast<std::uint64_t>(bits)); }

// A student writes the picture's code in either case and any line breaks;
// the error names the place as the text area shows it.
QString CodeErrorText(const img::Picture& shape, img::Notation notation) {
    // Must be called from inside a catch block: the bare throw raises the exception being handled
    // once more, so that the handlers below can sort it by type. With no exception in flight it
    // would end the program. A type not listed here leaves this function and goes on to the
    // caller's caller.
    try {
        throw;
    } catch (const img::BadCodeDigitError& e) {
        const QString ch = QString::fromUcs4(&e.character, 1);
        return QStringLiteral("Строка %1, позиция %2: «%3» — не %4 цифра")
            .arg(e.line)
            .arg(e.column)
            .arg(ch, notation == img::Notation::Binary ? QStringLiteral("двоичная") : QStringLiteral("шестнадцатеричная"));
    } catch (const img::CodeLengthError& e) {
        const QString digits = app::Plural(e.digits, QStringLiteral("цифра"), QStringLiteral("цифры"), QStringLiteral("цифр"));
        // The shape supplies just the size and depth the code was read against; its pixels are not
        // looked at.
        const auto bits = static_cast<std::uint64_t>(shape.bitsPerPixel);
        return QStringLiteral("В коде %1 %2, а рисунку %3 × %4 по %5\u00A0%6 нужно %7")
            .arg(e.digits)
            .arg(digits)
            .arg(shape.width)
            .arg(app::Pixels(static_cast<std::uint64_t>(shape.height)))
            .arg(bits)
            .arg(app::Plural(bits, QStringLiteral("биту"), QStringLiteral("бита"), QStringLiteral("бит")))
            .arg(e.expected);
    } catch (const img::IndexOutsidePaletteError& e) {
        // The row and pixel in this error count from 0, while the student counts from 1, hence the
        // added ones. The line and column of a wrong digit above are shown as they come.
        return QStringLiteral("Строка %1, пиксель %2: цвета с кодом %3 нет в палитре").arg(e.y + 1).arg(e.x + 1).arg(e.index);
    } catch (const img::FillerBitsError& e) {
        return QStringLiteral("Строка %1: биты последней цифры после пикселей строки должны быть нулями").arg(e.row + 1);
    }
}

} // namespace

TForm17Help::TForm17Help()
    : app::HelpWindow({.client = app::artwork::kImagesHelpArea}, app::artwork::HelpPage::Images) {
    setObjectName(QStringLiteral("Form17Help"));
    Image1 = AddPicture(this, {0, 0});
}

// Builds all the widgets first, then connects most of the signals, then sets the colours and the
// picture. The order matters: starting values put into the fields and the list before the
// connections do not call handlers that would work on a picture not made yet.
TForm17::TForm17()
    : app::Form({.caption = QStringLiteral("Кодирование изображений"), .client = {990, 640}, .escapeCloses = true}) {
    setObjectName(QStringLiteral("Form17"));

    StaticText1 = app::MakeHeading(this, "StaticText1", {0, 0, 990, 26}, QStringLiteral("Кодирование изображений"),
                                   app::Font(16, true));

    Panel1 = app::MakePanel(this, "Panel1", {0, 26, 990, 40});
    Label1 = app::MakeLabel(Panel1, "Label1", {10, 12}, QStringLiteral("Число цветов:"), app::Font(11, true));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(112, 8, 110, 23);
    // The items follow kCounts one for one, because ColourCount turns the chosen position straight
    // back into an entry of that array.
    for (const int n : kCounts) ComboBox1->addItem(app::Grouped(static_cast<std::uint64_t>(n)));
    // Position 3 is 16 colours. It has to agree with the 4 bits shown in Label2 and with the
    // palette and picture set at the end of the constructor.
    ComboBox1->setCurrentIndex(3);
    app::SetAccessibleName(ComboBox1, QStringLiteral("Число цветов"));
    Label2 = app::MakeLabel(Panel1, "Label2", {240, 12}, DepthText(4), app::Font(11, true));
    Label17 = app::MakeLinkLabel(Panel1, "Label17", {500, 12}, QStringLiteral("Справка"));
    BitBtn1 = app::MakeButton(Panel1, "BitBtn1", {600, 7, 130, 25}, QStringLiteral("Открыть рисунок"));
    BitBtn2 = app::MakeButton(Panel1, "BitBtn2", {740, 7, 140, 25}, QStringLiteral("Сохранить рисунок"));
    BitBtn3 = app::MakeButton(Panel1, "BitBtn3", {900, 7, 80, 25}, QStringLiteral("Выход"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 70, 982, 566);
    PageControl1->setFont(app::Font(11));

    // ---- The picture of pixels ----
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Рисунок из пикселей"));
    Label3 = app::MakeLabel(TabSheet1, "Label3", {8, 12}, QStringLiteral("Ширина:"), app::Font(11, true));
    Edit1 = app::MakeEdit(TabSheet1, "Edit1", {66, 8, 30, 22}, 2);
    UpDown1 = new app::UpDown(TabSheet1, "UpDown1", {96, 8, 16, 22}, Edit1, 1, kLargest, kFirstSize);
    Label4 = app::MakeLabel(TabSheet1, "Label4", {128, 12}, QStringLiteral("Высота:"), app::Font(11, true));
    Edit2 = app::MakeEdit(TabSheet1, "Edit2", {184, 8, 30, 22}, 2);
    UpDown2 = new app::UpDown(TabSheet1, "UpDown2", {214, 8, 16, 22}, Edit2, 1, kLargest, kFirstSize);
    app::NameByLabel(Edit1, Label3);
    app::NameByLabel(Edit2, Label4);
    app::SetAccessibleName(UpDown1, QStringLiteral("Выбор ширины"));
    app::SetAccessibleName(UpDown2, QStringLiteral("Выбор высоты"));
    BitBtn4 = app::MakeButton(TabSheet1, "BitBtn4", {316, 6, 90, 25}, QStringLiteral("Очистить"));
    BitBtn4->setAccessibleDescription(QStringLiteral("Закрасить рисунок белым"));

    PixelGrid1 = new app::PixelGrid(TabSheet1, "PixelGrid1", {8, 38, 400, 400});
    Label5 = new QLabel(TabSheet1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(8, 444, 400, 60);
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setFont(app::Font(13, true));
    Label5->setTextInteractionFlags(Qt::TextSelectableByMouse);

    GroupBox1 = new QGroupBox(QStringLiteral("Палитра"), TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(418, 4, 212, 500);
    GroupBox1->setFont(app::Font(11, true));
    PixelGrid2 = new app::PixelGrid(GroupBox1, "PixelGrid2", {8, 22, 196, 196});
    // 16 by 16 cells hold the 256 colours, and a cell stands for the value row × 16 + column.
    PixelGrid2->SetCells(16, 16);
    Label6 = new QLabel(GroupBox1);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(8, 224, 196, 40);
    Label6->setWordWrap(true);
    Label6->setFont(app::Font(11));

    // Takes the same place in the group box as the 256-colour grid and the swatches; BuildPalette
    // shows one of the three at a time.
    RgbPanel = new QWidget(GroupBox1);
    RgbPanel->setObjectName(QStringLiteral("RgbPanel"));
    RgbPanel->setGeometry(4, 20, 204, 330);
    RgbPanel->setFont(app::Font(11));
    // Makes one row of controls for a colour component and hands the widgets back through the
    // reference parameters. Rows are 78 pixels apart, so the three begin at 4, 82 and 160.
    const auto component = [this](int row, const QString& caption, QSpinBox*& spin, QSlider*& slider, QLabel*& bits) {
        const int top = 4 + row * 78;
        QLabel* label = app::MakeLabel(RgbPanel, "", {4, top + 4}, caption, app::Font(11, true));
        spin = new QSpinBox(RgbPanel);
        spin->setRange(0, 255);
        spin->setGeometry(84, top, 60, 24);
        spin->setAccessibleName(caption);
        label->setBuddy(spin);
        slider = new QSlider(Qt::Horizontal, RgbPanel);
        slider->setRange(0, 255);
        slider->setGeometry(4, top + 28, 192, 20);
        slider->setAccessibleName(caption + QStringLiteral(", ползунок"));
        bits = new QLabel(RgbPanel);
        bits->setGeometry(4, top + 50, 192, 20);
        bits->setFont(app::Font(12));
        // The spin box and the slider drive each other. The exchange stops by itself, since
        // setting a value a widget already has sends no signal. RgbChanged listens to the spin box
        // alone, so a moved slider reaches it through the spin box and one change is handled once.
        connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
        connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
        connect(spin, &QSpinBox::valueChanged, this, app::Handler(this, &TForm17::RgbChanged));
    };
    component(0, QStringLiteral("Красный"), SpinRed, SliderRed, LabelRedBits);
    component(1, QStringLiteral("Зелёный"), SpinGreen, SliderGreen, LabelGreenBits);
    component(2, QStringLiteral("Синий"), SpinBlue, SliderBlue, LabelBlueBits);
    SpinRed->setObjectName(QStringLiteral("SpinRed"));
    SpinGreen->setObjectName(QStringLiteral("SpinGreen"));
    SpinBlue->setObjectName(QStringLiteral("SpinBlue"));
    Label7 = app::MakeLabel(RgbPanel, "Label7", {4, 244}, QStringLiteral("Код цвета:"), app::Font(11, true));
    Edit3 = app::MakeEdit(RgbPanel, "Edit3", {90, 240, 80, 24}, 7);
    Edit3->setFont(app::Font(13));
    app::NameByLabel(Edit3, Label7);
    Label8 = new QLabel(RgbPanel);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(4, 270, 200, 56);
    Label8->setWordWrap(true);
    Label8->setFont(app::Font(11));

    Label9 = new QLabel(GroupBox1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setGeometry(8, 420, 40, 40);
    Label9->setFrameStyle(QFrame::Box);
    Label9->setAutoFillBackground(true);
    Label10 = new QLabel(GroupBox1);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setGeometry(54, 414, 154, 80);
    Label10->setWordWrap(true);
    Label10->setFont(app::Font(11));

    Label11 = app::MakeLabel(TabSheet1, "Label11", {640, 8}, QStringLiteral("Код изображения"), app::Font(13, true));
    RadioGroup1 = new app::RadioGroup(TabSheet1, "RadioGroup1", {640, 30, 160, 62}, QStringLiteral("Запись кода"),
                                      {QStringLiteral("Двоичная"), QStringLiteral("Шестнадцатеричная")}, 0);
    RadioGroup2 = new app::RadioGroup(TabSheet1, "RadioGroup2", {806, 30, 162, 62}, QStringLiteral("Перевод"),
                                      {QStringLiteral("Рисунок в код"), QStringLiteral("Код в рисунок")}, kPictureToCode);
    RadioGroup1->setFont(app::Font(11, true));
    RadioGroup2->setFont(app::Font(11, true));
    Memo1 = new app::Memo(TabSheet1, "Memo1", {640, 98, 328, 370},
                          {.lineBreaks = true, .wordWrap = false, .horizontalScrollBar = true, .verticalScrollBar = true});
    Memo1->setFont(QFont(QStringLiteral("Liberation Mono"), 11));
    Memo1->SetCharacterSet(nullptr);
    // Matches the starting direction, picture to code; RadioGroup2Click opens the field for typing
    // when the direction turns.
    Memo1->setReadOnly(true);
    app::NameByLabel(Memo1, Label11);
    Label12 = new QLabel(TabSheet1);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setGeometry(640, 472, 328, 56);
    Label12->setWordWrap(true);
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label12->setFont(app::Font(11));
    app::SetFontColor(Label12, app::clMaroon);

    // ---- The photo ----
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Фотография"));
    Label13 = app::MakeLabel(TabSheet2, "Label13", {8, 8}, QStringLiteral("Исходный рисунок, 24 бита"), app::Font(13, true));
    Image1 = new QLabel(TabSheet2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 32, 476, 400);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1->setWordWrap(true);
    Label14 = new QLabel(TabSheet2);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setGeometry(8, 438, 476, 90);
    Label14->setWordWrap(true);
    Label14->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label14->setFont(app::Font(12));
    Label15 = app::MakeLabel(TabSheet2, "Label15", {494, 8}, QString(), app::Font(13, true));
    Image2 = new QLabel(TabSheet2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(494, 32, 476, 400);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label16 = new QLabel(TabSheet2);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setGeometry(494, 438, 476, 90);
    Label16->setWordWrap(true);
    Label16->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label16->setFont(app::Font(12));
    Image1->setText(QStringLiteral("Откройте фотографию или другой рисунок кнопкой «Открыть рисунок»"));
    Image1->setFont(app::Font(12));

    OpenDialog1 = new app::FileDialog(this, "OpenDialog1", app::FileDialog::Kind::Open, kPictureFilter);
    SaveDialog1 = new app::FileDialog(this, "SaveDialog1", app::FileDialog::Kind::Save, kSaveFilter);


    connect(ComboBox1, &QComboBox::currentIndexChanged, this, app::Handler(this, &TForm17::ComboBox1Change));
    connect(BitBtn1, &QPushButton::clicked, this, app::Handler(this, &TForm17::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, app::Handler(this, &TForm17::BitBtn2Click));
    connect(BitBtn3, &QPushButton::clicked, this, app::Handler(this, &TForm17::BitBtn3Click));
    connect(BitBtn4, &QPushButton::clicked, this, app::Handler(this, &TForm17::BitBtn4Click));
    connect(Label17, &app::LinkLabel::clicked, this, app::Handler(this, &TForm17::Label17Click));
    // textChanged also reports text set by the program, so a size changed other than by typing is
    // noticed too. Memo1Change, which writes both fields itself, holds SizeChanged off with
    // settingSize_.
    connect(Edit1, &QLineEdit::textChanged, this, app::Handler(this, &TForm17::SizeChanged));
    connect(Edit2, &QLineEdit::textChanged, this, app::Handler(this, &TForm17::SizeChanged));
    // textEdited reports the user's typing and not setText, so the code that ShowCurrentColour
    // writes here does not come back as a new choice.
    connect(Edit3, &QLineEdit::textEdited, this, app::Handler(this, &TForm17::Edit3Change));
    RadioGroup1->OnClick([this] { RadioGroup1Click(); });
    RadioGroup2->OnClick([this] { RadioGroup2Click(); });
    connect(Memo1, &app::Memo::changed, this, app::Handler(this, &TForm17::Memo1Change));
    connect(PixelGrid1, &app::PixelGrid::paintRequested, this, app::Handler(this, &TForm17::PaintCell));
    connect(PixelGrid1, &app::PixelGrid::pickRequested, this, app::Handler(this, &TForm17::PickCell));
    // The cell becomes a colour value by rows: column 5 in row 2 is 2 × 16 + 5 = 37.
    // ShowCurrentColour does the reverse to mark the cell.
    connect(PixelGrid2, &app::PixelGrid::paintRequested, this,
            [this](int x, int y) { app::Guard([&] { ChooseColour(static_cast<std::uint32_t>(y * 16 + x)); }); });
    // The palette comes before the picture because White looks up its index there, and the picture
    // before BuildPalette, which reads the depth from it.
    palette_ = img::StandardPalette(16);
    picture_ = img::MakePicture(kFirstSize, kFirstSize, 4, White());
    // Read when a description is asked for, so it follows later changes of picture and palette.
    // The bounds test covers the moment when picture_ already has its new size and the grid still
    // has the old one. The code is added for palette pictures, where it is short enough to be
    // spoken.
    PixelGrid1->SetDescriber([this](int x, int y) {
        if (x >= picture_.width || y >= picture_.height) return QString();
        const std::uint32_t v = picture_.At(x, y);
        QString spoken = app::SpokenColour(ColourOf(v));
        if (!palette_.empty()) spoken += QStringLiteral(", код ") + Binary(v, picture_.bitsPerPixel);
        return spoken;
    });
    PixelGrid2->SetDescriber([this](int x, int y) {
        // Uses the 256-colour palette itself and not palette_, so the words fit this grid
        // whichever number of colours is chosen.
        const auto v = static_cast<std::uint32_t>(y * 16 + x);
        return QStringLiteral("цвет %1, ").arg(Binary(v, 8)) + app::SpokenColour(img::StandardPalette(256)[v]);
    });

    current_ = 0;
    PixelGrid1->SetCells(kFirstSize, kFirstSize);
    BuildPalette();
    ShowPicture();
}

TForm17::~TForm17() {
    // The help window is created without a parent, so it does not go with this window's children
    // and has to be released here. deleteLater leaves the deletion to the event loop.
    if (help_) help_->deleteLater();
}

// With nothing selected the list gives -1, which is raised to 0 and so counts as the first entry,
// 2 colours.
int TForm17::ColourCount() const { return kCounts[static_cast<std::size_t>(std::max(0, ComboBox1->currentIndex()))]; }

// Turns a pixel value into a colour under the present palette_. A value kept from before a change
// of palette would be read wrongly, so ComboBox1Change asks for the colour before it replaces the
// palette.
img::Rgb TForm17::ColourOf(std::uint32_t value) const {
    return palette_.empty() ? img::Rgb::FromPacked(value) : palette_.at(value);
}

// White as a pixel value: FFFFFF in 24-bit colour, otherwise the index of the palette entry
// nearest to white. It is looked up each time because the index depends on the palette.
std::uint32_t TForm17::White() const {
    return palette_.empty() ? 0xFFFFFFu : static_cast<std::uint32_t>(img::Nearest(palette_, {255, 255, 255}));
}

void TForm17::FormActivate() {
    for (QWidget* heading : std::initializer_list<QWidget*>{StaticText1, Label1, Label2, Label3, Label4, Label11,
                                                            Label13, Label15, RadioGroup1, RadioGroup2, GroupBox1})
        app::SetFontColor(heading, app::HeadingColor);
}

void TForm17::FormClose() {
    // The help window would otherwise stay on the screen after the window it belongs to has gone.
    // The exit button takes the same two steps.
    if (help_) help_->close();
    ui::ReturnToTopics(this);
}

// «Справка»: the help page, in a window of its own that stays until closed.
void TForm17::Label17Click() {
    // A window of its own, as every help window is: the list of the
    // program's windows frees it at the end, this window when it goes first.
    if (!help_) help_ = new TForm17Help;
    help_->show();
    // If the window is already open behind another, show changes nothing; raise and activateWindow
    // bring it to the front and give it the keyboard.
    help_->raise();
    help_->activateWindow();
}

// «Выход»
void TForm17::BitBtn3Click() {
    if (help_) help_->close();
    ui::ReturnToTopics(this);
}

// ---- Colours ----

// The palette part for the number of colours chosen: swatches for up to 16
// colours, a grid of the 256, the R, G, B controls for 24-bit colour.
void TForm17::BuildPalette() {
    // Deleting them at once is possible because this runs from the constructor and from
    // ComboBox1Change, not from a swatch's own click. The list has to be emptied as well, or
    // ShowCurrentColour would go through pointers to deleted buttons.
    for (QToolButton* swatch : Swatches) delete swatch;
    Swatches.clear();
    // The size of palette_ decides which part is shown: 0 for the R, G, B controls, 256 for the
    // grid, any other size for swatches.
    const bool trueColour = palette_.empty();
    PixelGrid2->setVisible(palette_.size() == 256);
    Label6->setVisible(palette_.size() == 256);
    RgbPanel->setVisible(trueColour);
    if (palette_.size() == 256) {
        std::vector<QRgb> colours;
        for (const img::Rgb c : palette_) colours.push_back(qRgb(c.r, c.g, c.b));
        PixelGrid2->SetColours(std::move(colours));
    } else if (!trueColour) {
        auto* group = new QButtonGroup(GroupBox1);
        group->setExclusive(true);
        const int bits = img::BitsPerPixel(palette_.size());
        for (std::size_t k = 0; k < palette_.size(); ++k) {
            auto* swatch = new QToolButton(GroupBox1);
            swatch->setObjectName(QStringLiteral("Swatch%1").arg(k));
            swatch->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            swatch->setIcon(SwatchIcon(palette_[k]));
            swatch->setIconSize({18, 18});
            swatch->setCheckable(true);
            swatch->setAutoRaise(true);
            swatch->setFont(app::Font(11));
            swatch->setText(Binary(static_cast<std::uint32_t>(k), bits) + QStringLiteral("  ") + app::ColourText(palette_[k]));
            swatch->setAccessibleName(QStringLiteral("Код %1: %2")
                                          .arg(Binary(static_cast<std::uint32_t>(k), bits), app::ColourText(palette_[k])));
            // One swatch every 24 pixels. With 16 colours the last begins at 22 + 15 × 24 = 382
            // and ends at 405, above the sample of the current colour at 420.
            swatch->setGeometry(8, 22 + static_cast<int>(k) * 24, 196, 23);
            group->addButton(swatch);
            // k is captured by value, so each button keeps its own index after the loop has moved
            // on.
            connect(swatch, &QToolButton::clicked, this,
                    [this, k] { app::Guard([&] { ChooseColour(static_cast<std::uint32_t>(k)); }); });
            // A child added to a parent that is already on the screen stays hidden until it is
            // shown, which is the case each time the number of colours changes.
            swatch->show();
            Swatches.push_back(swatch);
        }
    }
    // The depth is taken from the picture, so picture_ must already be recoded when this runs.
    Label2->setText(DepthText(picture_.bitsPerPixel));
    app::FitToText(Label2);
    ShowCurrentColour();
}

// The common end of a click on a swatch, a cell of the 256, the R, G, B controls, a typed colour
// code and a colour picked from the picture. The value must already be in the form palette_ calls
// for, an index or a packed colour; nothing is converted here.
void TForm17::ChooseColour(std::uint32_t value) {
    current_ = value;
    ShowCurrentColour();
}

// Brings the sample, the words and whichever palette part is in use into line with current_. It
// changes no pixel, and current_ must be valid for the present palette_.
void TForm17::ShowCurrentColour() {
    const img::Rgb c = ColourOf(current_);
    QPalette p = Label9->palette();
    p.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    Label9->setPalette(p);
    QString words = QStringLiteral("Цвет: ") + app::ColourText(c);
    if (!palette_.empty()) words += QStringLiteral("\nкод ") + Binary(current_, picture_.bitsPerPixel);
    else words += QStringLiteral("\n(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
    Label10->setText(words);
    Label9->setAccessibleName(QStringLiteral("Выбранный цвет: ") + app::SpokenColour(c));
    // Does nothing for 256 colours and 24-bit colour, where there are no swatches. Checking the
    // new button in the exclusive group releases the old one, and setChecked does not send
    // clicked, so ChooseColour is not called again.
    for (std::size_t k = 0; k < Swatches.size(); ++k) Swatches[k]->setChecked(k == current_);
    if (palette_.size() == 256) {
        // The value split into column and row: 37 gives column 37 % 16 = 5 and row 37 / 16 = 2.
        PixelGrid2->SetCurrent({static_cast<int>(current_ % 16), static_cast<int>(current_ / 16)});
        Label6->setText(QStringLiteral("Код %1 (%2): %3")
                            .arg(Binary(current_, 8))
                            .arg(current_)
                            .arg(app::ColourText(c)));
    }
    if (palette_.empty()) {
        // The six controls are filled one after another, and without the blockers the first would
        // already call RgbChanged with the other two still old: going from black to white, setting
        // red would choose (255, 0, 0). Blocking also cuts the link between spin box and slider,
        // so each is set by hand.
        const QSignalBlocker r(SpinRed), g(SpinGreen), b(SpinBlue);
        const QSignalBlocker sr(SliderRed), sg(SliderGreen), sb(SliderBlue);
        SpinRed->setValue(c.r), SliderRed->setValue(c.r);
        SpinGreen->setValue(c.g), SliderGreen->setValue(c.g);
        SpinBlue->setValue(c.b), SliderBlue->setValue(c.b);
        LabelRedBits->setText(QString::fromLatin1(img::ComponentBinary(c.r)));
        LabelGreenBits->setText(QString::fromLatin1(img::ComponentBinary(c.g)));
        LabelBlueBits->setText(QString::fromLatin1(img::ComponentBinary(c.b)));
        // The field is rewritten when its text does not already mean this colour. A code the user
        // has just typed therefore stays as typed, with the cursor in its place. Text that cannot
        // be read counts as different and is replaced.
        bool same = false;
        try {
            same = img::ParseHex(Edit3->text().toStdString()) == c;
        } catch (const img::ColourCodeError&) {
        }
        if (!same) Edit3->setText(QString::fromLatin1(img::ToHex(c)));
        Label8->setText(QStringLiteral("%1 %2 %3 — 24 бита: по 8 на красный, зелёный и синий")
                            .arg(QString::fromLatin1(img::ComponentBinary(c.r)),
                                 QString::fromLatin1(img::ComponentBinary(c.g)),
                                 QString::fromLatin1(img::ComponentBinary(c.b))));
    }
}

void TForm17::RgbChanged() {
    // The value made below is a packed colour; with a palette in force it would be taken for an
    // index.
    if (!palette_.empty()) return;
    ChooseColour(img::Rgb{static_cast<std::uint8_t>(SpinRed->value()), static_cast<std::uint8_t>(SpinGreen->value()),
                          static_cast<std::uint8_t>(SpinBlue->value())}
                     .Packed());
}

// "Код цвета": a complete #RRGGBB sets the colour as it is typed.
void TForm17::Edit3Change() {
    try {
        // ParseHex throws before ChooseColour is reached, so an unfinished code leaves current_
        // and the other controls alone.
        ChooseColour(img::ParseHex(Edit3->text().toStdString()).Packed());
    } catch (const img::ColourCodeError&) {
        // Not complete yet: the colour stays.
    }
}

// Moves the picture, the current colour and the photo to the new number of colours. The new depth
// is in place before BuildPalette and ShowPicture read it.
void TForm17::ComboBox1Change() {
    const int n = ColourCount();
    const img::Palette old = palette_;
    const img::Palette next = n == kTrueColour ? img::Palette{} : img::StandardPalette(n);
    // Has to be read while palette_ is still the old one: the same index may be another colour in
    // the next palette.
    const img::Rgb colour = ColourOf(current_);
    picture_ = img::Recode(picture_, old, next);
    palette_ = next;
    // The current colour is carried over as a colour and not as a number: in 24-bit colour it
    // becomes its packed value, with a palette the index of the nearest entry.
    current_ = palette_.empty() ? colour.Packed() : static_cast<std::uint32_t>(img::Nearest(palette_, colour));
    BuildPalette();
    ShowPicture();
    if (!photo_.isNull()) ReducePhoto();
    app::Announce(ComboBox1, QStringLiteral("%1, %2").arg(app::Colours(static_cast<std::uint64_t>(n)), Label2->text()));
}

// ---- The picture and its code ----

void TForm17::PaintCell(int x, int y) {
    // In this direction the picture is the result of the code, and a painted cell would no longer
    // agree with the text. The click is answered with a hint and changes nothing.
    if (RadioGroup2->ItemIndex() == kCodeToPicture) {
        Label12->setText(QStringLiteral("Рисунок сейчас получается из кода: чтобы рисовать, выберите «Рисунок в код»"));
        return;
    }
    // Painting a cell with the colour it already has ends here, which spares rebuilding the whole
    // grid and the code.
    if (picture_.At(x, y) == current_) return;
    picture_.At(x, y) = current_;
    ShowPicture();
}

// Takes the pixel value as it is, since picture_ and current_ share one palette. It works in both
// directions, because the picture stays unchanged.
void TForm17::PickCell(int x, int y) { ChooseColour(picture_.At(x, y)); }

// Call it after any change of picture_ or palette_. It turns pixel values into screen colours,
// fits the grid to the size and refreshes the code and the volume.
void TForm17::ShowPicture() {
    std::vector<QRgb> colours;
    colours.reserve(picture_.pixels.size());
    if (palette_.empty()) {
        // Packed values have no opacity, and QRgb keeps it in the top byte: 0xFF8000 becomes
        // 0xFFFF8000.
        for (const std::uint32_t v : picture_.pixels) colours.push_back(0xFF000000u | v);
    } else {
        std::vector<QRgb> table;
        for (const img::Rgb c : palette_) table.push_back(qRgb(c.r, c.g, c.b));
        // Pixel values index the table directly, so each must be below the palette size; that is
        // why the palette size goes to ReadCode and a change of palette goes through Recode.
        for (const std::uint32_t v : picture_.pixels) colours.push_back(table[v]);
    }
    // The grid gets its new size before its colours, since the list holds one colour for each cell
    // of the new size.
    if (PixelGrid1->Columns() != picture_.width || PixelGrid1->Rows() != picture_.height)
        PixelGrid1->SetCells(picture_.width, picture_.height);
    PixelGrid1->SetColours(std::move(colours));
    // When the picture comes from the code, the text is the student's own and must not be
    // rewritten while it is being typed.
    if (RadioGroup2->ItemIndex() == kPictureToCode) ShowCode();
    ShowVolume();
}

void TForm17::ShowCode() {
    const img::Notation notation = RadioGroup1->ItemIndex() == 0 ? img::Notation::Binary : img::Notation::Hex;
    const std::vector<std::string> rows = img::CodeRows(picture_, notation);
    std::u16string text;
    // Room for each row and its two line-break characters; the last row has no break, so the
    // estimate is 2 too high. Eight rows of 32 characters reserve 272 and use 270. The test for no
    // rows keeps rows[0] from being read when there is none.
    text.reserve(rows.size() * (rows.empty() ? 0 : rows[0].size() + 2));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k) text += u"\r\n";
        text.append(rows[k].begin(), rows[k].end());
    }
    // Marks the text as the program's own, so that Memo1Change does not read it back. This matters
    // above all when the notation is switched while the direction is from code to picture, where
    // the direction alone would not stop it.
    settingCode_ = true;
    Memo1->SetText(std::move(text));
    settingCode_ = false;
    // A message about an earlier code no longer applies to the text just written.
    Label12->clear();
}

void TForm17::ShowVolume() {
    Label5->setText(app::PictureVolumeLine(picture_.width, picture_.height, picture_.bitsPerPixel));
}

void TForm17::SizeChanged() {
    // Memo1Change sets the two fields one after the other; without this stop, the first would
    // rebuild the picture with the new width and the old height.
    if (settingSize_) return;
    bool okW = false, okH = false;
    const int w = Edit1->text().toInt(&okW);
    const int h = Edit2->text().toInt(&okH);
    // An empty or half-typed number, or one outside 1 to 32, leaves the picture as it is until
    // both fields hold a usable size.
    if (!okW || !okH || w < 1 || h < 1 || w > kLargest || h > kLargest) return;
    if (w == picture_.width && h == picture_.height) return;
    // The cells both sizes have keep their colours; new ones are white.
    img::Picture next = img::MakePicture(w, h, picture_.bitsPerPixel, White());
    // The loops run over the part both sizes share. From 8 × 8 to 10 × 6, columns 8 and 9 stay
    // white and the old rows 6 and 7 are dropped.
    for (int y = 0; y < std::min(h, picture_.height); ++y)
        for (int x = 0; x < std::min(w, picture_.width); ++x) next.At(x, y) = picture_.At(x, y);
    picture_ = std::move(next);
    // A code typed for the old size no longer fits. The direction must turn before ShowPicture
    // runs, because ShowPicture writes the new code just in the picture-to-code direction.
    if (RadioGroup2->ItemIndex() == kCodeToPicture) RadioGroup2->SetItemIndex(kPictureToCode);
    ShowPicture();
}

// «Очистить»: every pixel white.
void TForm17::BitBtn4Click() {
    std::fill(picture_.pixels.begin(), picture_.pixels.end(), White());
    // Turned back before ShowPicture for the same reason as in SizeChanged: the code of the white
    // picture then replaces the typed one.
    if (RadioGroup2->ItemIndex() == kCodeToPicture) RadioGroup2->SetItemIndex(kPictureToCode);
    ShowPicture();
    PixelGrid1->setFocus();
}

// Binary or hexadecimal: the picture's code is written anew in the other
// notation, also while a code is being typed (its last good picture).
void TForm17::RadioGroup1Click() { ShowCode(); }

// The direction: the code follows the picture (and is read only), or the
// picture follows the code typed or pasted.
void TForm17::RadioGroup2Click() {
    const bool fromCode = RadioGroup2->ItemIndex() == kCodeToPicture;
    Memo1->setReadOnly(!fromCode);
    if (fromCode) {
        Label12->setText(QStringLiteral("Введите или вставьте код: по строке кода на строку пикселей"));
        Memo1->setFocus();
    } else {
        // The text is written anew from picture_, so a code left unfinished or wrong gives way to
        // that of the last good picture. Going the other way the text is kept, and the student
        // starts from the code of the present picture.
        ShowCode();
    }
}

// A code typed or pasted becomes the picture as it is typed. A code of one
// line a row, all rows alike, brings its own size; the picture keeps its
// last good state while the code is wrong, and the error says why.
void TForm17::Memo1Change() {
    // Text written by ShowCode is skipped, and so is any change while the code follows the
    // picture.
    if (settingCode_ || RadioGroup2->ItemIndex() != kCodeToPicture) return;
    const img::Notation notation = RadioGroup1->ItemIndex() == 0 ? img::Notation::Binary : img::Notation::Hex;
    const std::u16string& code = Memo1->Chars();
    const int bits = picture_.bitsPerPixel;
    int w = picture_.width;
    int h = picture_.height;
    const std::vector<std::size_t> lines = img::CodeLineDigits(code);
    // A single line says nothing about the width, so a code written in one run is read at the
    // present size. Rows of unequal length keep the present size too, and ReadCode then judges the
    // code against it.
    if (lines.size() > 1 && std::all_of(lines.begin(), lines.end(), [&](std::size_t n) { return n == lines[0]; })) {
        const std::size_t digits = lines[0];
        // Pixels in a row, from its digits. In binary they must divide evenly: 32 digits at 4 bits
        // make 8 pixels, while 30 leave a remainder and give 0, which is refused below. A
        // hexadecimal digit carries 4 bits, so 48 digits at 24 bits make 48 × 4 / 24 = 8; the
        // division rounds down, as the last digit of a row may end in filler bits.
        const std::size_t across = notation == img::Notation::Binary ? (digits % static_cast<std::size_t>(bits) == 0
                                                                            ? digits / static_cast<std::size_t>(bits)
                                                                            : 0)
                                                                      : digits * 4 / static_cast<std::size_t>(bits);
        // Checks the rounded width by counting back: 7 hexadecimal digits at 24 bits give 28 / 24
        // = 1 pixel, but one pixel takes 6 digits, so no size is taken from such rows. The limits
        // are tested first, so the conversion to int gets a number from 1 to 32.
        if (across >= 1 && across <= kLargest && lines.size() <= kLargest &&
            img::RowDigits(static_cast<int>(across), bits, notation) == digits) {
            w = static_cast<int>(across);
            h = static_cast<int>(lines.size());
        }
    }
    try {
        // picture_ is assigned after ReadCode has returned, so a code that throws leaves the old
        // picture whole. A palette size of 0 stands for 24-bit colour, where there is no index to
        // check.
        picture_ = img::ReadCode(code, w, h, bits, palette_.empty() ? 0 : palette_.size(), notation);
    } catch (...) {
        // CodeErrorText needs the exception still being handled, so it is called within this
        // block. The picture made here just carries the size and depth the code was measured
        // against.
        Label12->setText(CodeErrorText(img::MakePicture(w, h, bits), notation));
        return;
    }
    Label12->setText(QStringLiteral("Код прочитан: рисунок %1 × %2").arg(w).arg(app::Pixels(static_cast<std::uint64_t>(h))));
    // Fields that already agree are left alone. Text that is no number reads as 0, which differs
    // from any size accepted here, so it is replaced as well.
    if (w != Edit1->text().toInt() || h != Edit2->text().toInt()) {
        settingSize_ = true;
        Edit1->setText(QString::number(w));
        Edit2->setText(QString::number(h));
        settingSize_ = false;
    }
    // In this direction ShowPicture skips ShowCode, so the typed text and the message set above
    // both remain.
    ShowPicture();
}

// ---- Photos ----

// «Открыть рисунок»
void TForm17::BitBtn1Click() {
    if (!OpenDialog1->Execute()) return;
    OpenPhoto(OpenDialog1->FileName());
}

void TForm17::OpenPhoto(const QString& path) {
    const app::WaitCursor wait(this);
    // Read into a local first: photo_ and photoName_ change together, after the reading has
    // succeeded.
    QImage photo = app::ReadPhoto(path); // a refusal leaves everything as it was
    photo_ = std::move(photo);
    photoName_ = path;
    PageControl1->setCurrentWidget(TabSheet2);
    ReducePhoto();
}

void TForm17::ReducePhoto() {
    const app::WaitCursor wait(this);
    // Starts from the original photo each time and not from the last result, so going to 2 colours
    // and back to 256 loses nothing on the way. Both callers make sure that photo_ holds a
    // picture.
    reduced_ = app::ReduceColours(photo_, ColourCount());
    ShowPhotos();
}

void TForm17::ShowPhotos() {
    // Both picture labels have the same size and frame, so the room measured in one serves for the
    // other, and the two photos appear at the same scale.
    const QSize room = Image1->contentsRect().size();
    Image1->setPixmap(QPixmap::fromImage(photo_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The reduced photo is scaled without blending, so the screen shows only
    // its own colours, dithering and all.
    Image2->setPixmap(QPixmap::fromImage(
        reduced_.scaled(room, Qt::KeepAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32)));
    const auto w = static_cast<std::uint64_t>(photo_.width());
    const auto h = static_cast<std::uint64_t>(photo_.height());
    // The original is counted at 24 bits a pixel whatever the file held, in line with its heading:
    // 640 × 480 gives 7 372 800 bits, or 921 600 bytes.
    const std::uint64_t full = img::VolumeBits(w, h, 24);
    const QString size = QStringLiteral("%1 × %2").arg(app::Grouped(w), app::Pixels(h));
    const auto bytesLine = [](std::uint64_t bits) {
        QString line = app::Bytes(bits / 8);
        // From one megabyte up the volume is given in megabytes, below that in kilobytes. A whole
        // number of units gets an equals sign; otherwise a decimal follows the sign for
        // approximately.
        const bool mega = bits >= img::BitsOf(img::Unit::Megabyte);
        const img::Unit unit = mega ? img::Unit::Megabyte : img::Unit::Kilobyte;
        const QString name = mega ? QStringLiteral("Мбайт") : QStringLiteral("Кбайт");
        line += (img::IsWholeIn(bits, unit) ? QStringLiteral(" = ") : QStringLiteral(" ≈ ")) +
                (img::IsWholeIn(bits, unit) ? app::Grouped(img::WholeIn(bits, unit)) : app::Decimal(img::In(bits, unit))) +
                u'\u00A0' + name;
        return line;
    };
    Label14->setText(QStringLiteral("%1, 24 бита: %2\n(%3)").arg(size, bytesLine(full), app::StandardUnitsLine(full)));
    const int n = ColourCount();
    const int bits = img::BitsPerPixel(static_cast<std::uint64_t>(n));
    Label15->setText(n == kTrueColour ? QStringLiteral("В 24-битном цвете")
                                      : QStringLiteral("В %1 цветах").arg(app::Grouped(static_cast<std::uint64_t>(n))));
    app::FitToText(Label15);
    // Width × height × depth, so 640 × 480 in 256 colours gives 2 457 600 bits, a third of the
    // original.
    const std::uint64_t reducedBits = img::VolumeBits(w, h, bits);
    // Whole division is exact here: the depths below 24 bits are 1, 2, 3, 4 and 8, and each
    // divides 24. So 16 colours give 24 / 4 = 6 times less.
    const QString ratio = bits == 24 ? QStringLiteral("столько же, сколько у исходного")
                                     : app::Times(static_cast<std::uint64_t>(24 / bits)) + QStringLiteral(" меньше исходного");
    Label16->setText(QStringLiteral("%1, %2: %3\nобъём %4")
                         .arg(size, app::Bits(static_cast<std::uint64_t>(bits)), bytesLine(reducedBits), ratio));
    Image1->setAccessibleName(QStringLiteral("Исходный рисунок ") + QFileInfo(photoName_).fileName());
    Image2->setAccessibleName(Label15->text());
    app::Announce(Label14, Label14->text() + u' ' + Label16->text());
}

// «Сохранить рисунок»: the reduced photo on its page, the picture of pixels
// on the other, at one pixel a cell.
void TForm17::BitBtn2Click() {
    const bool photo = PageControl1->currentWidget() == TabSheet2;
    // Checked before the dialog opens, so that nobody chooses a file name when there is nothing to
    // save.
    if (photo && reduced_.isNull()) {
        app::ShowMessage(QStringLiteral("Сначала откройте рисунок"));
        return;
    }
    if (!SaveDialog1->Execute()) return;
    const app::WaitCursor wait(this);
    app::SavePicture(SaveDialog1->FileName(), photo ? reduced_ : GridImage());
}

// Builds the image from picture_ itself and not from the grid on the screen, so the size of the
// cells there has no effect on the file.
QImage TForm17::GridImage() const {
    if (palette_.empty()) {
        QImage image(picture_.width, picture_.height, QImage::Format_RGB32);
        for (int y = 0; y < picture_.height; ++y)
            for (int x = 0; x < picture_.width; ++x) image.setPixel(x, y, 0xFF000000u | picture_.At(x, y));
        return image;
    }
    QImage image(picture_.width, picture_.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const img::Rgb c : palette_) table.push_back(qRgb(c.r, c.g, c.b));
    // The colour table must be in place before the pixels: in an indexed image setPixel takes an
    // index and refuses one the table does not have. The values of picture_ are such indices
    // already and go in unchanged.
    image.setColorTable(table);
    for (int y = 0; y < picture_.height; ++y)
        for (int x = 0; x < picture_.width; ++x) image.setPixel(x, y, picture_.At(x, y));
    return image;
}
