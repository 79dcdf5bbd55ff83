// SPDX-License-Identifier: GPL-3.0-or-later
// The coding of images window as a student works it: painting with the mouse
// and the keys, the code following the picture and a typed code becoming
// the picture, another number of colours, the R, G, B part, a photo opened
// and reduced, and the files it refuses.
#include "testsupport.h"

#include "app/textarea/memo.h"
#include "app/widgets/pixelgrid.h"
#include "app/widgets/radiogroup.h"
#include "ui/Unit17.h"
#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"
#include "ui/Unit2.h"

#include <QBuffer>
#include <QComboBox>
#include <QGuiApplication>
#include <QClipboard>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace img = engine::image;

namespace {

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Aims at the middle of the rectangle the grid gives for column x and row y, both counted from 0,
// so the tests hold at whatever size the cells are drawn.
void ClickCell(app::PixelGrid* grid, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid, button, {}, grid->CellRect(x, y).center());
}

// The code text area's lines, without their CR LF.
QStringList CodeLines(TForm17* f) {
    // One entry per row holds only while the code has no line end after its last row: a trailing
    // CR LF would add an empty entry, and the row counts checked below would be one too high.
    return QString::fromStdU16String(f->Memo1->Chars()).split(QStringLiteral("\r\n"));
}

// A picture of smooth gradients, as a photo has: many colours.
QImage GradientPhoto(int w, int h) {
    // Red grows with x, green with y and blue with their sum. At 640 × 480 red runs from 0 to 639
    // · 255 / 640 = 254, and blue from 64 to 126 + 64 = 190, so no component overflows its byte.
    QImage photo(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) photo.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) * 127 / (w + h) + 64));
    return photo;
}

// Converting to RGB32 first gives each pixel the same full alpha, so the set tells pixels apart by
// red, green and blue alone, whatever format the image came in.
int CountColours(const QImage& image) {
    QSet<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y));
    return static_cast<int>(colours.size());
}

} // namespace

// Every test starts from a freshly started program with the window already open: init gets there
// through the topics window, as a student would, and cleanup ends the program again. State
// therefore does not pass from one test, or one table row, to the next.
class Unit17Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        // Made before the program starts and released only after it has ended, so boxes are
        // recorded over the program's whole life.
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        testsupport::StartProgram();
        // The start window is passed over: it is hidden and the topics window is created directly
        // in its place.
        ui::Windows().Start->hide();
        app::CreateInto(ui::Windows().Form2)->show();
        QVERIFY(QTest::qWaitForWindowActive(ui::Windows().Form2));
        Click(ui::Windows().Form2->Label10);
        // Read from the registry only after the click, since the click on the topic is what brings
        // the window up.
        f = ui::Windows().Form17;
        // A check that fails in init keeps the test function from running, so the tests use f
        // without looking for null.
        QVERIFY(f && f->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(!ui::Windows().Form2->isVisible());
    }
    void cleanup() {
        testsupport::EndProgram();
        boxes.reset();
    }

    void opensAtSixteenColoursEightByEight();
    void paintedByMouseAndKeysTheCodeFollowing();
    void fourColoursGiveA128BitCode();
    // Qt Test calls the slot ending in _data first, then runs its namesake once for each row, with
    // init and cleanup around each run. The two names must stay in step.
    void typedCodeBecomesThePicture_data();
    void typedCodeBecomesThePicture();
    void codeTypedByKeys();
    void fewerColoursRecodeToTheNearest();
    void sizeKeepsTheCellsBothHave();
    void trueColourByComponentsAndByCode();
    void photoOpenedAndReduced_data();
    void photoOpenedAndReduced();
    void filesRefusedChangeNothing_data();
    void filesRefusedChangeNothing();
    void savesThePictureAndTheReducedPhoto();
    void exitReturnsToTopics();

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
    // Not owned here; good from init until cleanup ends the program.
    TForm17* f = nullptr;
};

void Unit17Test::opensAtSixteenColoursEightByEight() {
    QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("16"));
    QCOMPARE(f->Label2->text(), QStringLiteral("Глубина цвета: 4\u00A0бита"));
    QCOMPARE(f->Picture().width, 8);
    QCOMPARE(f->Picture().height, 8);
    QCOMPARE(f->Swatches.size(), 16u);
    // A swatch's place in the list is its colour's code: 12 = 8 + 4, written 1100 in the four bits
    // that 16 colours need.
    QCOMPARE(f->Swatches[12]->text(), QStringLiteral("1100  светло-красный"));
    QCOMPARE(f->Label5->text(), QStringLiteral("8 × 8\u00A0пикселей × 4\u00A0бита = 256\u00A0бит = 32\u00A0байта"));
    // White everywhere: 1111 a pixel.
    const QStringList lines = CodeLines(f);
    // Eight rows of 8 pixels · 4 bits = 32 digits each, the same 256 bits that the volume line
    // states.
    QCOMPARE(lines.size(), 8);
    for (const QString& line : lines) QCOMPARE(line, QStringLiteral("11111111111111111111111111111111"));
}

void Unit17Test::paintedByMouseAndKeysTheCodeFollowing() {
    // Red (0100) by its swatch, a click at (1, 0), a drag along row 2 from
    // column 0 to 5 that skips cells between two mouse reports.
    Click(f->Swatches[4]);
    // Column 1 takes digits 4 to 7 of its row, so 0100 stands after the first 1111.
    ClickCell(f->PixelGrid1, 1, 0);
    QCOMPARE(CodeLines(f)[0], QStringLiteral("11110100111111111111111111111111"));
    QTest::mousePress(f->PixelGrid1, Qt::LeftButton, {}, f->PixelGrid1->CellRect(0, 2).center());
    // The only move reported lands on column 5, so columns 1 to 4 are painted only if the grid
    // fills the line between two reports. Row 2 then reads 0100 six times, followed by two white
    // 1111.
    QTest::mouseMove(f->PixelGrid1, f->PixelGrid1->CellRect(5, 2).center());
    QTest::mouseRelease(f->PixelGrid1, Qt::LeftButton, {}, f->PixelGrid1->CellRect(5, 2).center());
    QCOMPARE(CodeLines(f)[2], QStringLiteral("01000100010001000100010011111111"));
    // The right button picks the colour of a white cell; the keys move and
    // Space paints it.
    ClickCell(f->PixelGrid1, 7, 7, Qt::RightButton);
    // White is the last of the 16 colours, 15 = 1111.
    QCOMPARE(f->CurrentColour(), 15u);
    Click(f->Swatches[1]);
    f->PixelGrid1->setFocus();
    // Starts the walk from a known cell: one Down and two Rights lead to column 2, row 1, whose
    // digits are 8 to 11 of the second line.
    f->PixelGrid1->SetCurrent({0, 0});
    QTest::keyClick(f->PixelGrid1, Qt::Key_Down);
    QTest::keyClick(f->PixelGrid1, Qt::Key_Right);
    QTest::keyClick(f->PixelGrid1, Qt::Key_Right);
    QTest::keyClick(f->PixelGrid1, Qt::Key_Space);
    QCOMPARE(f->Picture().At(2, 1), 1u);
    QCOMPARE(CodeLines(f)[1], QStringLiteral("11111111000111111111111111111111"));
    // A screen reader hears the place and the colour of the current cell.
    QCOMPARE(f->PixelGrid1->accessibleName(), QStringLiteral("Строка 2, столбец 3: тёмно-синий, #0000AA, код 0001"));
    // Only the current cell moves; the cell above was not painted and is still read out as white.
    // The spoken row and column count from 1, while the grid counts from 0.
    QTest::keyClick(f->PixelGrid1, Qt::Key_Up);
    QCOMPARE(f->PixelGrid1->accessibleName(), QStringLiteral("Строка 1, столбец 3: белый, #FFFFFF, код 1111"));
    // Arrows stop at the edges.
    QTest::keyClick(f->PixelGrid1, Qt::Key_Up);
    QCOMPARE(f->PixelGrid1->Current(), QPoint(2, 0));
    // Hexadecimal: a digit a pixel at 4 bits.
    f->RadioGroup1->SetItemIndex(1);
    // The row dragged over before: six pixels of 0100 give 444444, two of 1111 give FF.
    QCOMPARE(CodeLines(f)[2], QStringLiteral("444444FF"));
    QVERIFY(boxes->messages.isEmpty() && boxes->errors.isEmpty());
}

void Unit17Test::fourColoursGiveA128BitCode() {
    // The list's indexes 0 to 5 stand for 2, 4, 8, 16 and 256 colours and 24-bit colour, that is
    // 1, 2, 3, 4, 8 and 24 bits a pixel. The other tests choose by these indexes too.
    f->ComboBox1->setCurrentIndex(1);
    QCOMPARE(f->Label2->text(), QStringLiteral("Глубина цвета: 2\u00A0бита"));
    QCOMPARE(f->Swatches.size(), 4u);
    Click(f->Swatches[2]); // red, 10
    // Paints the diagonal, so each row has its red pixel at a different place. In row 3 it is the
    // fourth pair of digits: 11 11 11 10, then four pairs of 11.
    for (int x = 0; x < 8; ++x) ClickCell(f->PixelGrid1, x, x);
    QString digits = QString::fromStdU16String(f->Memo1->Chars()).remove(QStringLiteral("\r\n"));
    QCOMPARE(digits.size(), 128);
    QCOMPARE(CodeLines(f)[3], QStringLiteral("1111111011111111"));
    QCOMPARE(f->Label5->text(), QStringLiteral("8 × 8\u00A0пикселей × 2\u00A0бита = 128\u00A0бит = 16\u00A0байт"));
}

void Unit17Test::typedCodeBecomesThePicture_data() {
    // Rows with an error leave row0 empty, and their width and height are not compared, because
    // the test stops once it has seen that the picture is unchanged.
    QTest::addColumn<int>("colours"); // the list's index
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("row0");  // the first row's code written back
    QTest::addColumn<QString>("error"); // empty: read
    QTest::addColumn<int>("startWidth");

    // A code of one line a row brings its size; a code in one line fills
    // the picture's own size; spaces are not digits.
    QTest::newRow("two_colours_4x2") << 0 << 0 << QStringLiteral("1001\n0110") << 4 << 2 << QStringLiteral("1001") << QString() << 8;
    // Six digits a line at 2 bits make 3 pixels, and three lines make 3 rows.
    QTest::newRow("four_colours_3x3")
        << 1 << 0 << QStringLiteral("000110\n101100\n111111") << 3 << 3 << QStringLiteral("000110") << QString() << 8;
    // All 64 digits stand in one line, so they bring no size of their own: the picture stays 8 × 8
    // and takes 8 digits a row.
    QTest::newRow("one_line_fills_8x8_of_two")
        << 0 << 0 << QStringLiteral("10101010").repeated(8) << 8 << 8 << QStringLiteral("10101010") << QString() << 8;
    // At 4 bits a hexadecimal digit is one pixel, hence 2 × 2. The small c shows that both cases
    // of letters are read.
    QTest::newRow("hex_rows_at_sixteen")
        << 3 << 1 << QStringLiteral("0F\nc4") << 2 << 2 << QStringLiteral("0F") << QString() << 8;
    QTest::newRow("spaced_digits") << 0 << 0 << QStringLiteral("1 0 0 1\n0 1 1 0") << 4 << 2 << QStringLiteral("1001")
                                   << QString() << 8;
    // The place in the message counts from 1: z is the third character of the second line.
    QTest::newRow("bad_digit") << 0 << 0 << QStringLiteral("1001\n01z0") << 8 << 8 << QString()
                               << QStringLiteral("Строка 2, позиция 3: «z» — не двоичная цифра") << 8;
    // A single line has to fill the present picture, 8 · 8 · 4 = 256 digits, and only four are
    // given.
    QTest::newRow("too_short") << 3 << 0 << QStringLiteral("0101") << 8 << 8 << QString()
                               << QStringLiteral("В коде 4 цифры, а рисунку 8 × 8\u00A0пикселей по 4\u00A0бита нужно 256") << 8;
    // Eight colours, 3 pixels a row: 9 bits in three hexadecimal digits,
    // the last three bits filler.
    QTest::newRow("filler_bits") << 2 << 1 << QStringLiteral("FFF") + QStringLiteral("000").repeated(7) << 3 << 8
                                 << QString()
                                 << QStringLiteral("Строка 1: биты последней цифры после пикселей строки должны быть нулями")
                                 << 3;
}

void Unit17Test::typedCodeBecomesThePicture() {
    QFETCH(int, colours);
    QFETCH(int, notation);
    QFETCH(QString, typed);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, row0);
    QFETCH(QString, error);
    QFETCH(int, startWidth);
    f->ComboBox1->setCurrentIndex(colours);
    f->Edit1->setText(QString::number(startWidth));
    f->RadioGroup1->SetItemIndex(notation);
    // Taken after the colours, width and notation are set, so a later difference can come only
    // from the typed code.
    const img::Picture before = f->Picture();
    // The second choice turns the direction round: the code area becomes editable and gets the
    // focus, which the keys below rely on.
    QTest::mouseClick(f->RadioGroup2->Button(1), Qt::LeftButton);
    QVERIFY(!f->Memo1->isReadOnly());
    QVERIFY(f->Memo1->hasFocus());
    // Pasted over what the area held.
    QTest::keyClick(f->Memo1, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(typed);
    // A paste brings the whole text at once, so the message checked below is about the complete
    // code and not about a half-typed one. The pasted lines end in a bare LF, unlike the CR LF the
    // area is split by elsewhere.
    QTest::keyClick(f->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
    if (!error.isEmpty()) {
        QCOMPARE(f->Label12->text(), error);
        QCOMPARE(f->Picture(), before); // the picture keeps its last good state
        return;
    }
    QCOMPARE(f->Picture().width, width);
    QCOMPARE(f->Picture().height, height);
    // The size fields follow the code: a picture resized by its text writes its new width and
    // height back into them.
    QCOMPARE(f->Edit1->text(), QString::number(width));
    QCOMPARE(f->Edit2->text(), QString::number(height));
    // Back to "Рисунок в код": the picture's own code, upper-case hex.
    QTest::mouseClick(f->RadioGroup2->Button(0), Qt::LeftButton);
    QVERIFY(f->Memo1->isReadOnly());
    QCOMPARE(CodeLines(f)[0], row0);
    QCOMPARE(CodeLines(f).size(), height);
}

// Typed key by key, the picture follows each complete code; Enter starts
// the next row, Backspace takes a digit back.
void Unit17Test::codeTypedByKeys() {
    // Two colours make one digit a pixel, so the digits typed below are the pixels themselves.
    f->ComboBox1->setCurrentIndex(0);
    QTest::mouseClick(f->RadioGroup2->Button(1), Qt::LeftButton);
    QTest::keyClick(f->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->Memo1, Qt::Key_Delete);
    testsupport::TypeKeys(f->Memo1, QStringLiteral("1001"));
    QTest::keyClick(f->Memo1, Qt::Key_Return);
    // The \b is sent as Backspace: 0111 loses its last digit, leaving 1001 and 011. The two lines
    // already imply 4 × 2, so 7 digits stand where 8 are needed.
    testsupport::TypeKeys(f->Memo1, QStringLiteral("0111\b"));
    QCOMPARE(f->Label12->text(), QStringLiteral("В коде 7 цифр, а рисунку 4 × 2\u00A0пикселя по 1\u00A0биту нужно 8"));
    testsupport::TypeKeys(f->Memo1, QStringLiteral("0"));
    QCOMPARE(f->Picture().width, 4);
    QCOMPARE(f->Picture().height, 2);
    // Pixels are stored row after row from the top: the first four are 1001, the next four 0110.
    QCOMPARE(f->Picture().pixels, (std::vector<std::uint32_t>{1, 0, 0, 1, 0, 1, 1, 0}));
    QCOMPARE(f->Label5->text(), QStringLiteral("4 × 2\u00A0пикселя × 1\u00A0бит = 8\u00A0бит = 1\u00A0байт"));
    // The grid shows it: white where the code has 1.
    QCOMPARE(f->PixelGrid1->ColourAt(0, 0), qRgb(255, 255, 255));
    QCOMPARE(f->PixelGrid1->ColourAt(1, 0), qRgb(0, 0, 0));
}

void Unit17Test::fewerColoursRecodeToTheNearest() {
    // Every one of the 16 colours in row 0 and 1, then 4 colours.
    for (int k = 0; k < 16; ++k) {
        Click(f->Swatches[static_cast<std::size_t>(k)]);
        // Spreads the 16 codes over the first two rows, eight in each: k = 9 goes to column 1, row
        // 1.
        ClickCell(f->PixelGrid1, k % 8, k / 8);
    }
    const img::Palette sixteen = img::StandardPalette(16);
    const img::Palette four = img::StandardPalette(4);
    f->ComboBox1->setCurrentIndex(1);
    QCOMPARE(f->Picture().bitsPerPixel, 2);
    for (int k = 0; k < 16; ++k) {
        // The nearest by its own squared distance, first of equals.
        std::uint32_t best = 0;
        // Larger than any squared distance, which is at most 3 · 255² = 195 075, so the first
        // palette colour is always taken as a start.
        int bestDistance = 1 << 30;
        for (std::uint32_t j = 0; j < 4; ++j) {
            const int dr = sixteen[static_cast<std::size_t>(k)].r - four[j].r;
            const int dg = sixteen[static_cast<std::size_t>(k)].g - four[j].g;
            const int db = sixteen[static_cast<std::size_t>(k)].b - four[j].b;
            // The strict comparison leaves an equally near later colour aside. The comma keeps
            // both assignments under the one if; a semicolon there would set best on every pass.
            if (dr * dr + dg * dg + db * db < bestDistance) bestDistance = dr * dr + dg * dg + db * db, best = j;
        }
        QCOMPARE(f->Picture().At(k % 8, k / 8), best);
    }
    QCOMPARE(CodeLines(f)[0].size(), 16);
    // Up to 24 bits: each pixel's colour kept.
    f->ComboBox1->setCurrentIndex(5);
    QCOMPARE(f->Picture().bitsPerPixel, 24);
    // Code 4 of the sixteen is AA0000, which lies 85² = 7225 from FF0000. The step down to 4
    // colours has lost the darker shade, and going up to 24 bits does not bring it back: the pixel
    // keeps the colour it had just before, now written as RRGGBB.
    QCOMPARE(f->Picture().At(4, 0), 0xFF0000u); // dark red became red of the four
    QCOMPARE(f->Label5->text(), QStringLiteral("8 × 8\u00A0пикселей × 24\u00A0бита = 1536\u00A0бит = 192\u00A0байта"));
}

void Unit17Test::sizeKeepsTheCellsBothHave() {
    Click(f->Swatches[0]);
    // This cell lies within every size tried below and has to survive; the one at (7, 7) falls
    // outside as soon as the width shrinks.
    ClickCell(f->PixelGrid1, 1, 1);
    ClickCell(f->PixelGrid1, 7, 7);
    f->Edit1->setFocus();
    QTest::keyClick(f->Edit1, Qt::Key_Down); // 7
    QTest::keyClick(f->Edit1, Qt::Key_Down); // 6
    QCOMPARE(f->Picture().width, 6);
    QCOMPARE(f->Picture().At(1, 1), 0u);
    // Six pixels of 4 bits.
    QCOMPARE(CodeLines(f)[0].size(), 24);
    f->Edit2->setFocus();
    QTest::keyClick(f->Edit2, Qt::Key_A, Qt::ControlModifier);
    // The field reads 3 on its way to 32. The marked cell in row 1 lies within three rows too, so
    // it is kept whether or not that size is taken.
    testsupport::TypeKeys(f->Edit2, QStringLiteral("32"));
    QCOMPARE(f->Picture().height, 32);
    QCOMPARE(f->Picture().At(1, 1), 0u);
    // A row that has just been added is filled with white, code 15.
    QCOMPARE(f->Picture().At(5, 31), 15u);
    QCOMPARE(CodeLines(f).size(), 32);
    // 33 is no size: the picture stays.
    f->Edit2->setText(QStringLiteral("33"));
    QCOMPARE(f->Picture().height, 32);
}

void Unit17Test::trueColourByComponentsAndByCode() {
    f->ComboBox1->setCurrentIndex(5);
    QCOMPARE(f->Label2->text(), QStringLiteral("Глубина цвета: 24\u00A0бита"));
    QVERIFY(f->RgbPanel->isVisible());
    // Typing a code sets the components; a half-typed one changes nothing.
    f->Edit3->setFocus();
    QTest::keyClick(f->Edit3, Qt::Key_A, Qt::ControlModifier);
    // Only four of the six digits are in, so red still shows 0 although its own two are complete;
    // all three components change together once the code is whole.
    testsupport::TypeKeys(f->Edit3, QStringLiteral("#ff80"));
    QCOMPARE(f->SpinRed->value(), 0);
    testsupport::TypeKeys(f->Edit3, QStringLiteral("00"));
    QCOMPARE(f->SpinRed->value(), 255);
    QCOMPARE(f->SpinGreen->value(), 128);
    QCOMPARE(f->SpinBlue->value(), 0);
    // 128 is 80 in hexadecimal, the top bit alone.
    QCOMPARE(f->LabelGreenBits->text(), QStringLiteral("10000000"));
    QCOMPARE(f->CurrentColour(), 0xFF8000u);
    // A component changed by its keys rewrites the code.
    f->SpinBlue->setFocus();
    QTest::keyClick(f->SpinBlue, Qt::Key_Up);
    // Blue goes from 0 to 1. The code is written anew in capitals, though it was typed in small
    // letters.
    QCOMPARE(f->Edit3->text(), QStringLiteral("#FF8001"));
    ClickCell(f->PixelGrid1, 0, 0);
    // Eight digits a component, red first: FF is 11111111, 80 is 10000000 and 01 is 00000001.
    QCOMPARE(CodeLines(f)[0].left(24), QStringLiteral("111111111000000000000001"));
    QCOMPARE(f->RadioGroup1->Button(1)->text(), QStringLiteral("Шестнадцатеричная"));
    f->RadioGroup1->SetItemIndex(1);
    // Six hexadecimal digits a pixel: the painted one, then its white neighbour.
    QCOMPARE(CodeLines(f)[0].left(12), QStringLiteral("FF8001FFFFFF"));
}

void Unit17Test::photoOpenedAndReduced_data() {
    QTest::addColumn<int>("colours"); // the list's index
    // The upper limit for the reduced photo's colours. The ratio in the next column is 24 divided
    // by the bits a pixel: 24 / 1, 24 / 4 = 6, 24 / 8 = 3, and 24 / 3 = 8 for eight colours.
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("reducedLine");
    QTest::addColumn<QString>("file");
    QTest::newRow("2") << 0 << 2 << QStringLiteral("объём в 24\u00A0раза меньше исходного") << QStringLiteral("фото.png");
    QTest::newRow("16") << 3 << 16 << QStringLiteral("объём в 6\u00A0раз меньше исходного") << QStringLiteral("фото.png");
    QTest::newRow("256") << 4 << 256 << QStringLiteral("объём в 3\u00A0раза меньше исходного") << QStringLiteral("фото.png");
    QTest::newRow("16_jpeg") << 3 << 16 << QStringLiteral("объём в 6\u00A0раз меньше исходного") << QStringLiteral("фото.JPG");
    QTest::newRow("8_bmp") << 2 << 8 << QStringLiteral("объём в 8\u00A0раз меньше исходного") << QStringLiteral("фото.bmp");
}

void Unit17Test::photoOpenedAndReduced() {
    QFETCH(int, colours);
    QFETCH(int, most);
    QFETCH(QString, reducedLine);
    QFETCH(QString, file);
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    // JPEG is named outright for the .JPG file; for the others a null format lets Qt choose by the
    // ending.
    QVERIFY(GradientPhoto(640, 480).save(path, file.endsWith(QLatin1String(".JPG")) ? "JPEG" : nullptr));
    // Counted from the file as read back, so the limit below is known to come from the reduction
    // and not from the way the photo was saved.
    QVERIFY(CountColours(QImage(path)) > 1000);
    f->ComboBox1->setCurrentIndex(colours);
    testsupport::AnsweredDialogs dialogs;
    // The answer has to be waiting before the click, because the button asks for the file name
    // while the click is still being handled.
    dialogs.answers << path;
    Click(f->BitBtn1);
    QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet2);
    QCOMPARE(f->Photo().size(), QSize(640, 480));
    // 640 · 480 · 3 bytes = 921 600, and 921 600 / 1024 = 900. Only the first line of the label is
    // compared.
    QCOMPARE(f->Label14->text().section(u'\n', 0, 0),
             QStringLiteral("640 × 480\u00A0пикселей, 24 бита: 921\u00A0600\u00A0байт = 900\u00A0Кбайт"));
    const int counted = CountColours(f->ReducedPhoto());
    // The lower limit catches a reduction that wastes its palette: for 16 colours, anything from 8
    // to 16 passes.
    QVERIFY2(counted <= most && counted >= most / 2, qPrintable(QString::number(counted)));
    QVERIFY(f->Label16->text().endsWith(reducedLine));
    QCOMPARE(f->ReducedPhoto().size(), QSize(640, 480));
    // Another number of colours reduces the open photo again.
    f->ComboBox1->setCurrentIndex(1);
    QVERIFY(CountColours(f->ReducedPhoto()) <= 4);
    QCOMPARE(f->Label15->text(), QStringLiteral("В 4 цветах"));
    QVERIFY(boxes->errors.isEmpty());
}

void Unit17Test::filesRefusedChangeNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        GradientPhoto(200, 150).save(&buffer, "PNG");
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        GradientPhoto(200, 150).save(&buffer, "JPEG");
    }
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        GradientPhoto(200, 150).save(&buffer, "BMP");
    }
    // A PNG header that promises 20 000 × 10 000 pixels: refused on its
    // header, before anything is decoded.
    QByteArray huge = png.left(33);
    // Writes a number with its highest byte first, the order PNG uses: for k = 0 the shift is 24,
    // for k = 3 it is 0.
    auto be32 = [](QByteArray& b, int at, quint32 v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>(v >> (24 - 8 * k));
    };
    // The header's data starts at byte 16 with the width, followed by the height at 20.
    be32(huge, 16, 20000);
    be32(huge, 20, 10000);
    // The chunk's CRC-32 over its type and data, as PNG readers check it.
    quint32 crc = 0xFFFFFFFFu;
    // Bytes 12 to 28 are the type and the data; the length before them and the stored CRC after
    // them are not part of the sum.
    for (int k = 12; k < 29; ++k) {
        crc ^= static_cast<unsigned char>(huge[k]);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    // The sum is stored inverted. With the old CRC left in place a reader could turn the file down
    // as damaged, and the size limit would go untested.
    be32(huge, 29, ~crc);
    // The remaining chunks still hold the 200 × 150 picture; they need not match the promised
    // size, as the refusal comes from the header.
    huge += png.mid(33);

    // The ending says PNG but the bytes are text, so the refusal has to rest on the content.
    QTest::newRow("text") << QStringLiteral("заметки.png") << QByteArray("Это не рисунок, а текст.")
                          << QStringLiteral("Файл «заметки.png» — не рисунок: программа открывает рисунки PNG, JPEG, BMP и GIF.");
    QTest::newRow("empty") << QStringLiteral("пусто.jpg") << QByteArray()
                           << QStringLiteral("Файл «пусто.jpg» — не рисунок: программа открывает рисунки PNG, JPEG, BMP и GIF.");
    // The cut files keep their beginning, so they are recognised as pictures and fail only while
    // being read; hence the message about damage and not the one about a file that is no picture.
    QTest::newRow("png_cut_short") << QStringLiteral("обрезан.png") << png.left(png.size() / 2)
                                   << QStringLiteral("Рисунок «обрезан.png» повреждён: его не удаётся прочитать.");
    QTest::newRow("jpeg_cut_short") << QStringLiteral("обрезан.jpg") << jpeg.left(jpeg.size() * 2 / 3)
                                    << QStringLiteral("Рисунок «обрезан.jpg» повреждён: его не удаётся прочитать.");
    // 600 bytes are as much as one row of 200 pixels takes at 3 bytes each.
    QTest::newRow("bmp_cut_short") << QStringLiteral("обрезан.bmp") << bmp.left(bmp.size() - 600)
                                   << QStringLiteral("Рисунок «обрезан.bmp» повреждён: его не удаётся прочитать.");
    QTest::newRow("over_100_megapixels")
        << QStringLiteral("огромный.png") << huge
        << QStringLiteral("Рисунок «огромный.png» слишком большой: 20000 × 10000 пикселей, а программа открывает "
                          "рисунки не больше 100 мегапикселей.");
}

void Unit17Test::filesRefusedChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir folder;
    // A good photo first; the refused file leaves it and its reduction.
    const QString good = folder.filePath(QStringLiteral("хорошее.png"));
    QVERIFY(GradientPhoto(64, 48).save(good));
    // Opened directly, without the dialog, so the only answer queued below is the refused file.
    f->OpenPhoto(good);
    const QImage reduced = f->ReducedPhoto();
    const QString line = f->Label14->text();
    const QString path = folder.filePath(name);
    testsupport::WriteFile(path, bytes);
    testsupport::AnsweredDialogs dialogs;
    dialogs.answers << path;
    Click(f->BitBtn1);
    // Compares the whole list: exactly one error, with no second box after it.
    QCOMPARE(boxes->errors, QStringList{error});
    QCOMPARE(f->Photo().size(), QSize(64, 48));
    // Compares the pixels, so a reduction made again with a different result would show up here.
    QCOMPARE(f->ReducedPhoto(), reduced);
    QCOMPARE(f->Label14->text(), line);
}

void Unit17Test::savesThePictureAndTheReducedPhoto() {
    QTemporaryDir folder;
    Click(f->Swatches[4]);
    ClickCell(f->PixelGrid1, 3, 2);
    testsupport::AnsweredDialogs dialogs;
    // The picture of pixels, at a pixel a cell; a name without an ending
    // becomes a PNG.
    dialogs.answers << folder.filePath(QStringLiteral("рисунок"));
    Click(f->BitBtn2);
    const QImage saved(folder.filePath(QStringLiteral("рисунок.png")));
    QCOMPARE(saved.size(), QSize(8, 8));
    // Swatch 4 is the dark red AA0000. With one pixel to a cell, the cell painted at (3, 2) is the
    // saved pixel at (3, 2).
    QCOMPARE(saved.pixel(3, 2), qRgb(0xAA, 0, 0));
    QCOMPARE(saved.pixel(0, 0), qRgb(255, 255, 255));
    // The photo reduced, as a BMP.
    const QString photo = folder.filePath(QStringLiteral("фото.png"));
    QVERIFY(GradientPhoto(120, 90).save(photo));
    // From here the same save button writes the reduced photo and no longer the picture of pixels;
    // the size of 120 × 90 read back below proves which of the two was saved.
    f->OpenPhoto(photo);
    dialogs.answers << folder.filePath(QStringLiteral("16 цветов.BMP"));
    Click(f->BitBtn2);
    QFile file(folder.filePath(QStringLiteral("16 цветов.BMP")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first two bytes show that the content itself is a BMP, not just the name; the capital
    // ending has to choose the format as well.
    QCOMPARE(file.read(2), QByteArray("BM"));
    const QImage back(folder.filePath(QStringLiteral("16 цветов.BMP")), "BMP");
    QCOMPARE(back.size(), QSize(120, 90));
    // The number of colours was never changed in this test, so the 16 of the opening state apply.
    QVERIFY(CountColours(back) <= 16);
    QVERIFY(boxes->errors.isEmpty());
}

// «Справка» opens the help page beside the window; «Выход» closes both and
// returns to the topics.
void Unit17Test::exitReturnsToTopics() {
    Click(f->Label17);
    TForm17Help* help = nullptr;
    // The help window is looked for among the application's top-level windows by its type, and a
    // hidden one is passed over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<TForm17Help*>(top); h && h->isVisible()) help = h;
    QVERIFY(help);
    QCOMPARE(help->Image1->accessibleName().contains(QStringLiteral("Кодирование изображений")), true);
    Click(f->BitBtn3);
    QVERIFY(!f->isVisible());
    // Reads the pointer after the windows have closed, so closing the help has to hide it and not
    // delete it on the spot.
    QVERIFY(!help->isVisible());
    QVERIFY(ui::Windows().Form2->isVisible());
}

// The .moc file included after this line holds the meta-object code for the test class; a Q_OBJECT
// class declared in a .cpp file does not link without it.
QTEST_MAIN(Unit17Test)
#include "unit17_test.moc"
