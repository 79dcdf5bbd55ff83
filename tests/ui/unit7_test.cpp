// SPDX-License-Identifier: GPL-3.0-or-later
// The text coding window as a user clicks and types in it: the character
// table and the code field, both directions of conversion with their key
// rules, the direction arrows, the clear routine, and a picture folder
// without its arrows.

#include "testsupport.h"

#include "app/widgets/artwork.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/textarea/memo.h"
#include "app/widgets/pictures.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/stringgrid.h"
#include "app/text.h"
#include "engine/codetable.h"
#include "engine/cp1251.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit21.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTimer>
#include <QTableView>
#include <QToolTip>
#include <QHelpEvent>

#include <memory>

#include <iconv.h>

using namespace std::string_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// The characters a memo holds for `text`: those Windows-1251 lacks as "?".
std::u16string Chars(const QString& text) { return engine::cp1251::Decode(app::ToBytes(text)); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

TForm7* OpenForm7() {
    if (!ui::Windows().Form2) Click(ui::Windows().Start->BitBtn1);
    Click(ui::Windows().Form2->Label4);
    TForm7* f = ui::Windows().Form7;
    if (f && !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

void ClickCell(TForm7* f, int column, int row) {
    const QModelIndex index = f->StringGrid1->model()->index(row, column);
    f->StringGrid1->scrollTo(index);
    QTest::mouseClick(f->StringGrid1->viewport(), Qt::LeftButton, {}, f->StringGrid1->visualRect(index).center());
}

void ChooseDirection(TForm7* f, int index) { Click(f->RadioGroup1->Button(index)); }

// Types into a line as the keyboard does, after putting the caret there.
void TypeInto(QWidget* field, const QString& keys) {
    field->setFocus();
    testsupport::TypeKeys(field, keys);
}

// What the arrow button shows, and what it shows with a picture file as
// its glyph.
QImage Glyph(const QIcon& icon) { return icon.pixmap(60, 25).toImage().convertToFormat(QImage::Format_ARGB32); }
QImage Glyph(const QPushButton* button) { return Glyph(button->icon()); }
QImage GlyphOf(const QString& path) {
    QPushButton probe;
    app::LoadPicture(&probe, path);
    return Glyph(&probe);
}
QImage DesignedArrow() { return Glyph(app::artwork::DirectionArrowIcon(false)); }

// A picture folder of our own as the current directory, holding the arrow
// pictures named, each a colour of its own on a white ground.
class ArrowFolder {
public:
    explicit ArrowFolder(const QStringList& files) : previous_(QDir::currentPath()) {
        QDir(folder_.path()).mkpath(QStringLiteral("img"));
        for (const QString& name : files) Picture(name).save(folder_.filePath(QStringLiteral("img/%1.bmp").arg(name)), "BMP");
        QDir::setCurrent(folder_.path());
    }
    ~ArrowFolder() { QDir::setCurrent(previous_); }
    ArrowFolder(const ArrowFolder&) = delete;
    ArrowFolder& operator=(const ArrowFolder&) = delete;

    static QImage Picture(const QString& name) {
        QImage image(60, 25, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(5, 5, 50, 15, name == QLatin1String("strelka1") ? QColor(0, 160, 0) : QColor(200, 0, 200));
        return image;
    }

private:
    QTemporaryDir folder_;
    QString previous_;
};

const QString kCode = QStringLiteral("207 240 232 226 229 242 ");

// The list items by their place, as the list holds them.
enum Item {
    kAscii = 0, kWin1251Hex, kWin1251Bin, kKoi8RDec, kKoi8RHex, kCp866Dec, kIsoDec, kUnicodeDec, kUnicodeHex, kUtf8Hex,
    kKoi8RBin, kCp866Hex, kCp866Bin, kIsoHex, kIsoBin, kUnicodeBin, kUtf8Dec, kUtf8Bin, kUtf16Hex, kUtf16Dec, kUtf16Bin
};

// Chooses a code table with the keyboard: the list's first item, then down.
void ChooseTable(TForm7* f, int item) {
    f->ComboBox1->setFocus();
    QTest::keyClick(f->ComboBox1, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(f->ComboBox1, Qt::Key_Down);
}

QString Text(const app::Memo* memo) { return app::FromChars(memo->Chars()); }

// A character's codes as glibc's iconv writes it in a table: its bytes in
// units of `unit` bytes, each in the notation (0 decimal, 1 hexadecimal, 2
// binary) with the program's fewest digits; "нет" where iconv cannot.
QString IconvCodes(const char* table, uint ch, int unit, int notation, bool codePoint) {
    const iconv_t cd = iconv_open(table, "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) return u"no iconv"_s;
    char in[4] = {static_cast<char>(ch & 0xFF), static_cast<char>((ch >> 8) & 0xFF), static_cast<char>((ch >> 16) & 0xFF),
                  static_cast<char>(ch >> 24)};
    char out[16];
    char* from = in;
    char* to = out;
    std::size_t inLeft = 4;
    std::size_t outLeft = sizeof out;
    const bool ok = iconv(cd, &from, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok) return u"нет"_s;
    const int bytes = static_cast<int>(to - out);
    QStringList codes;
    for (int at = 0; at < bytes; at += unit) {
        uint value = 0;
        for (int b = 0; b < unit; ++b) value = value << 8 | static_cast<unsigned char>(out[at + b]);
        const int radix = notation == 0 ? 10 : notation == 1 ? 16 : 2;
        const int wide = codePoint || unit == 2 ? 2 : 1;
        const int digits = notation == 0 ? 1 : notation == 1 ? 2 * wide : 8 * wide;
        codes << QString::number(value, radix).toUpper().rightJustified(digits, u'0');
    }
    return codes.join(u' ');
}

// Spaces as a test writes them, no-break spaces as the volume line does.
QString NoBreak(QString text) { return text.replace(u'_', QChar(0x00A0)); }

} // namespace

class Unit7Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        boxes.reset();
    }

    void designedWindow() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Кодирование текстовой информации"));
        QCOMPARE(f->size(), QSize(490, 434));
        QCOMPARE(f->StringGrid1->geometry(), QRect(12, 48, 461, 133));
        QCOMPARE(f->StringGrid1->columnCount(), 17);
        QCOMPARE(f->StringGrid1->RowCount(), 14);
        QCOMPARE(f->StringGrid1->columnWidth(0), 26);
        QCOMPARE(f->StringGrid1->font().pixelSize(), 13);
        QVERIFY(f->StringGrid1->font().bold());
        QCOMPARE(app::FontColor(f->StringGrid1), app::clMaroon);
        // Activation filled the table from the space to я.
        QCOMPARE(f->StringGrid1->Cell(0, 0), QStringLiteral(" "));
        QCOMPARE(f->StringGrid1->Cell(16, 0), QStringLiteral("0"));
        QCOMPARE(f->StringGrid1->Cell(0, 1), QStringLiteral("1"));
        QCOMPARE(f->StringGrid1->Cell(2, 13), QStringLiteral("я"));
        QCOMPARE(f->StringGrid1->Cell(3, 13), QString());
        for (QLabel* heading : {f->StaticText1, f->Label1, f->Label2, f->Label3})
            QCOMPARE(app::FontColor(heading), app::HeadingColor);
        QCOMPARE(f->ComboBox1->count(), 21);
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("ASCII (дес.)"));
        QCOMPARE(f->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(f->RadioGroup1->Button(0)->text(), QStringLiteral("Текст в код"));
        QCOMPARE(f->RadioGroup1->Button(1)->text(), QStringLiteral("Код в текст"));
        QCOMPARE(Glyph(f->BitBtn1), DesignedArrow());
        QCOMPARE(f->Memo1->geometry(), QRect(16, 32, 185, 41));
        QCOMPARE(f->Memo2->font().pixelSize(), 13);
        QCOMPARE(app::FontColor(f->Memo2), app::clBlue);
        QCOMPARE(f->BitBtn5->text(), QStringLiteral("Работа с текстом"));
    }

    void cellClicksShowTheirCode_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::newRow("C") << 1 << 2 << "67";
        QTest::newRow("space") << 0 << 0 << "32";
        QTest::newRow("я") << 2 << 13 << "255";
        QTest::newRow("empty cell empties the field") << 9 << 13 << "";
    }

    void cellClicksShowTheirCode() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, code);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ClickCell(f, 3, 3); // "V", 86: the field is not empty before
        QCOMPARE(f->Edit1->text(), QStringLiteral("86"));
        ClickCell(f, column, row);
        QCOMPARE(f->Edit1->text(), code);
        // The arrow keys choose cells as well.
        ClickCell(f, 1, 2);
        QTest::keyClick(f->StringGrid1, Qt::Key_Right);
        QCOMPARE(f->Edit1->text(), QStringLiteral("68"));
    }

    void keyRules_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("source line takes anything") << 0 << "Memo1" << "Да, 1!\b?" << "Да, 1?";
        QTest::newRow("enter types no line break") << 0 << "Memo1" << "a\rb" << "ab";
        QTest::newRow("source line: a character Windows-1251 lacks is ?") << 0 << "Memo1" << "Ж中\U0001F600" << "Ж??";
        QTest::newRow("code line refuses a character Windows-1251 lacks") << 1 << "Memo2" << "1中\U0001F6002" << "12";
        QTest::newRow("source line refuses while code is read") << 1 << "Memo1" << "abc\b" << "";
        QTest::newRow("code line refuses while text is coded") << 0 << "Memo2" << "12 3" << "";
        QTest::newRow("code line: digits and spaces") << 1 << "Memo2" << " 12a 3\b4" << "12 4";
        QTest::newRow("code line: no leading space") << 1 << "Memo2" << "  7" << "7";
        QTest::newRow("code line: ctrl+v pastes nothing") << 1 << "Memo2" << "\x16" << "";
    }

    void keyRules() {
        QFETCH(int, direction);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QGuiApplication::clipboard()->setText(QStringLiteral("65 66"));
        TForm7* f = OpenForm7();
        QVERIFY(f);
        if (direction == 1) ChooseDirection(f, 1);
        auto* memo = f->findChild<app::Memo*>(field);
        TypeInto(memo, QString(keys).replace(QLatin1Char('\r'), QString()));
        if (keys.contains(QLatin1Char('\r'))) {
            // Enter, typed between the two letters.
            memo->SetCaretOffset(1);
            QTest::keyClick(memo, Qt::Key_Return);
        }
        QCOMPARE(memo->Text(), Chars(text));
    }

    // The code field shows codes only: no typed key reaches it, Backspace
    // included, but it is no read-only field.
    void codeFieldRefusesTypedKeys() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ClickCell(f, 1, 2);
        TypeInto(f->Edit1, QStringLiteral("1a\b\x16"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("67"));
        QTest::keyClick(f->Edit1, Qt::Key_Home);
        QTest::keyClick(f->Edit1, Qt::Key_Delete);
        QCOMPARE(f->Edit1->text(), QStringLiteral("7"));
    }

    void bothDirections() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        TypeInto(f->Memo1, QStringLiteral("Привет"));
        Click(f->BitBtn1);
        QCOMPARE(f->Memo2->Text(), Chars(kCode));
        QCOMPARE(f->Memo1->Text(), Chars(QStringLiteral("Привет")));

        ChooseDirection(f, 1);
        QCOMPARE(f->Memo1->Text(), u""s);
        QCOMPARE(f->Memo2->Text(), Chars(kCode)); // the input stays
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), Chars(QStringLiteral("Привет")));

        // A code of 0 ends the text shown.
        f->Memo2->Clear();
        TypeInto(f->Memo2, QStringLiteral("65 256 66"));
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), u"A"s);
        QVERIFY(boxes->errors.isEmpty());
    }

    void badCodeLeavesTheSourceLine() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseDirection(f, 1);
        TypeInto(f->Memo2, QStringLiteral("72 105"));
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), u"Hi"s);
        testsupport::TypeKeys(f->Memo2, QStringLiteral(" 99999999999"));
        Click(f->BitBtn1);
        QCOMPARE(boxes->errors, QStringList{QStringLiteral("'99999999999' is not a valid integer value.")});
        QCOMPARE(f->Memo1->Text(), u"Hi"s);
        // Pasted past the key rule, a letter fails on its own piece.
        f->Memo2->SetCaretOffset(0);
        QGuiApplication::clipboard()->setText(QStringLiteral("7x"));
        QTest::keyClick(f->Memo2, Qt::Key_Insert, Qt::ShiftModifier);
        Click(f->BitBtn1);
        QCOMPARE(boxes->errors.last(), QStringLiteral("'7x72' is not a valid integer value."));
        QCOMPARE(f->Memo1->Text(), u"Hi"s);
    }

    // Every code 1 to 255, lone CR and LF and tab among them, goes through
    // both lines and comes back as it was.
    void everyCodeComesBack() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        std::string all;
        for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
        all += "\r\n\t\r\r\n\n" + all;
        f->Memo1->SetText(engine::cp1251::Decode(all));
        Click(f->BitBtn1);
        QCOMPARE(f->Memo2->Text(), engine::TextToCodeChars(engine::cp1251::Decode(all), engine::kFirstTable));
        ChooseDirection(f, 1);
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), engine::cp1251::Decode(all));
    }

    // A megabyte of pasted text is coded into one line of four megabytes,
    // and both lines still take keys as they should.
    void pastedMegabyte() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        QString text;
        while (text.size() < 1024 * 1024) text += QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю.\n");
        QGuiApplication::clipboard()->setText(text);
        f->Memo1->setFocus();
        QTest::keyClick(f->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
        const std::u16string source = f->Memo1->Text();
        QCOMPARE(source.size(), static_cast<std::size_t>(text.size() + text.count(QLatin1Char('\n'))));
        Click(f->BitBtn1);
        QCOMPARE(f->Memo2->Text(), engine::TextToCodeChars(source, engine::kFirstTable));
        QVERIFY(f->Memo2->document()->blockCount() > 900); // folded for the screen
        testsupport::TypeKeys(f->Memo1, QStringLiteral("Ж\b!"));
        QCOMPARE(f->Memo1->Text(), source + u"!");

        ChooseDirection(f, 1);
        f->Memo2->SetCaretOffset(f->Memo2->Length());
        testsupport::TypeKeys(f->Memo2, QStringLiteral("33"));
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), source + u"!");
    }

    // A line of thousands of characters, pasted and coded, is folded into
    // display blocks, yet each line shows one line: wherever the caret is,
    // its block fills the view and no part of another block shows; the
    // line's scroll bar spans every block and shows the one it points into.
    void aLongLineShowsOneLine() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        QString text;
        for (int i = 0; text.size() < 3000; ++i) text += QStringLiteral("Строка %1 текста, закодированная целиком. ").arg(i);
        QGuiApplication::clipboard()->setText(text);
        f->Memo1->setFocus();
        QTest::keyClick(f->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
        Click(f->BitBtn1);
        app::Memo* code = f->Memo2;
        QVERIFY(code->document()->blockCount() >= 3);

        // The blocks of the view: those whose line meets it.
        const auto shownBlocks = [](app::Memo* memo) {
            QList<int> shown;
            const QRect view = memo->viewport()->rect();
            for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
                const QRect line = memo->cursorRect(QTextCursor(b));
                if (line.bottom() >= view.top() && line.top() <= view.bottom()) shown << b.blockNumber();
            }
            return shown;
        };
        const auto caretBlock = [](app::Memo* memo) { return memo->textCursor().blockNumber(); };
        for (app::Memo* memo : {f->Memo1, code}) {
            const std::size_t length = memo->Length();
            for (const std::size_t at : {std::size_t{0}, length / 2, length}) {
                memo->SetCaretOffset(at);
                QApplication::processEvents();
                QCOMPARE(shownBlocks(memo), QList<int>{caretBlock(memo)});
                // The view is the caret's line, top to bottom.
                QCOMPARE(memo->cursorRect().height(), memo->viewport()->height());
            }
        }

        // The caret keys cross a fold, and the view follows.
        code->setFocus();
        code->SetCaretOffset(code->Folds().at(0) - 1);
        QTest::keyClick(code, Qt::Key_Right);
        QTest::keyClick(code, Qt::Key_Right);
        QCOMPARE(code->CaretOffset(), code->Folds().at(0) + 1);
        QCOMPARE(shownBlocks(code), QList<int>{1});

        // The bar spans the whole line and reaches past each fold.
        auto* bar = code->findChild<QScrollBar*>(QStringLiteral("LineBar"));
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(static_cast<std::size_t>(bar->maximum() + bar->pageStep()), std::max<std::size_t>(code->Length(), bar->pageStep()));
        const int last = code->document()->blockCount() - 1;
        for (const auto& [value, block] : {std::pair{0, 0}, std::pair{static_cast<int>(code->Folds().at(0)) + 10, 1},
                                           std::pair{bar->maximum(), last}}) {
            bar->setValue(value);
            QApplication::processEvents();
            QCOMPARE(shownBlocks(code), QList<int>{block});
        }
        // Typing brings the view back to the caret.
        code->SetCaretOffset(5);
        QApplication::processEvents();
        QCOMPARE(bar->value(), 0);
        QCOMPARE(shownBlocks(code), QList<int>{0});
    }

    void switchingEmptiesTheOutputAndTurnsTheArrow() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        const QImage toCode = GlyphOf(QStringLiteral("img/strelka1.bmp"));
        const QImage toText = GlyphOf(QStringLiteral("img/strelka2.bmp"));
        QVERIFY(toCode != toText);
        TypeInto(f->Memo1, QStringLiteral("Да"));
        Click(f->BitBtn1);
        ChooseDirection(f, 1);
        QCOMPARE(Glyph(f->BitBtn1), toText);
        QCOMPARE(f->Memo1->Text(), u""s);
        QCOMPARE(f->Memo2->Text(), u"196 224 "s);
        Click(f->BitBtn1);
        ChooseDirection(f, 0);
        QCOMPARE(Glyph(f->BitBtn1), toCode);
        QCOMPARE(f->Memo2->Text(), u""s);
        QCOMPARE(f->Memo1->Text(), Chars(QStringLiteral("Да")));
        // Choosing the direction already chosen changes nothing.
        Click(f->BitBtn1);
        ChooseDirection(f, 0);
        QCOMPARE(f->Memo2->Text(), u"196 224 "s);
        // The arrow keys choose as well.
        f->RadioGroup1->Button(0)->setFocus();
        QTest::keyClick(f->RadioGroup1->Button(0), Qt::Key_Down);
        QCOMPARE(f->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(f->Memo1->Text(), u""s);
        QVERIFY(boxes->errors.isEmpty());
    }

    void clearRoutine_data() {
        QTest::addColumn<int>("direction");
        QTest::newRow("from text to code") << 0;
        QTest::newRow("from code to text") << 1;
    }

    void clearRoutine() {
        QFETCH(int, direction);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ClickCell(f, 1, 2);
        TypeInto(f->Memo1, QStringLiteral("Hi"));
        Click(f->BitBtn1);
        if (direction == 1) {
            ChooseDirection(f, 1);
            Click(f->BitBtn1);
        }
        Click(f->BitBtn3);
        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->Memo1->Text(), u""s);
        QCOMPARE(f->Memo2->Text(), u""s);
        QCOMPARE(f->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(Glyph(f->BitBtn1), direction == 1 ? GlyphOf(QStringLiteral("img/strelka1.bmp")) : DesignedArrow());
        QCOMPARE(QApplication::focusWidget(), f->Memo1);
        // Text can be typed at once.
        testsupport::TypeKeys(f->Memo1, QStringLiteral("A"));
        QCOMPARE(f->Memo1->Text(), u"A"s);
    }

    void leavingForTheTopics_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Назад") << "BitBtn2" << true;
        QTest::newRow("Выход") << "BitBtn4" << false;
        QTest::newRow("close box") << "" << false;
    }

    void leavingForTheTopics() {
        QFETCH(QString, way);
        QFETCH(bool, cleared);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseDirection(f, 1);
        TypeInto(f->Memo2, QStringLiteral("72 105"));
        Click(f->BitBtn1);
        if (way.isEmpty()) f->close();
        else Click(f->findChild<QPushButton*>(way));
        QVERIFY(!f->isVisible());
        QVERIFY(ui::Windows().Form2->isVisible());
        QCOMPARE(f->Memo1->Text(), cleared ? u""s : u"Hi"s);
        QCOMPARE(f->Memo2->Text(), cleared ? u""s : u"72 105"s);
        QCOMPARE(f->RadioGroup1->ItemIndex(), cleared ? 0 : 1);
        QVERIFY(boxes->errors.isEmpty());
    }

    // Without its picture the arrow keeps the one it had and the field that
    // should have been emptied keeps its text, but the new direction holds.
    void missingArrowWhenSwitching() {
        ArrowFolder pictures({QStringLiteral("strelka1")});
        TForm7* f = OpenForm7();
        QVERIFY(f);
        TypeInto(f->Memo1, QStringLiteral("Hi"));
        Click(f->BitBtn1);
        const QImage before = Glyph(f->BitBtn1);
        ChooseDirection(f, 1);
        QCOMPARE(boxes->errors, QStringList{QStringLiteral("Cannot open file img/strelka2.bmp.")});
        QCOMPARE(f->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(Glyph(f->BitBtn1), before);
        QCOMPARE(f->Memo1->Text(), u"Hi"s);
        // The key rules and the arrow follow the new direction.
        TypeInto(f->Memo1, QStringLiteral("!"));
        QCOMPARE(f->Memo1->Text(), u"Hi"s);
        f->Memo2->Clear();
        TypeInto(f->Memo2, QStringLiteral("79 75"));
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), u"OK"s);

        // Back to text to code: that picture is there.
        ChooseDirection(f, 0);
        QCOMPARE(boxes->errors.size(), 1);
        QCOMPARE(Glyph(f->BitBtn1), GlyphOf(QStringLiteral("img/strelka1.bmp")));
        QCOMPARE(f->Memo2->Text(), u""s);
    }

    // The clear routine empties everything and sets the direction before the
    // missing picture stops the button: no focus for "Очистить", no leaving
    // for "Назад" until it is pressed again.
    void missingArrowWhenClearing_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Очистить") << "BitBtn3";
        QTest::newRow("Назад") << "BitBtn2";
    }

    void missingArrowWhenClearing() {
        QFETCH(QString, button);
        ArrowFolder pictures({QStringLiteral("strelka2")});
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ClickCell(f, 1, 2);
        ChooseDirection(f, 1);
        TypeInto(f->Memo2, QStringLiteral("72 105"));
        Click(f->BitBtn1);
        const QImage toText = Glyph(f->BitBtn1);
        auto* pressed = f->findChild<QPushButton*>(button);
        pressed->setFocus();
        Click(pressed);
        QCOMPARE(boxes->errors, QStringList{QStringLiteral("Cannot open file img/strelka1.bmp.")});
        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(f->Memo1->Text(), u""s);
        QCOMPARE(f->Memo2->Text(), u""s);
        QCOMPARE(f->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(Glyph(f->BitBtn1), toText);
        QVERIFY(f->isVisible());
        QVERIFY(!ui::Windows().Form2->isVisible());
        QCOMPARE(QApplication::focusWidget(), pressed);

        // Again: the direction no longer changes, so nothing fails.
        Click(pressed);
        QCOMPARE(boxes->errors.size(), 1);
        if (button == QLatin1String("BitBtn2")) {
            QVERIFY(!f->isVisible());
            QVERIFY(ui::Windows().Form2->isVisible());
        } else {
            QCOMPARE(QApplication::focusWidget(), f->Memo1);
        }
    }

    // "Работа с текстом" opens the text work window modally; closing it
    // does not activate the text coding window again.
    void textWorkWindowOpensModally() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        app::SetFontColor(f->Label1, app::clRed);
        bool shownModally = false;
        auto* poll = new QTimer(f);
        connect(poll, &QTimer::timeout, poll, [&shownModally, poll] {
            TForm8* text = ui::Windows().Form8;
            if (!text || !text->isVisible() || !text->IsShowingModally()) return;
            poll->stop();
            shownModally = true;
            text->close();
        });
        poll->start(10);
        Click(f->BitBtn5);
        QVERIFY(shownModally);
        QVERIFY(f->isVisible());
        QCOMPARE(app::FontColor(f->Label1), app::clRed);
    }

    // The headings of the grid in the chosen notation: in hexadecimal a row
    // is a high digit and a column a low one; the first item's grid has
    // none, as designed.
    void gridHeadingsInTheNotation_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("columns"); // the first two and the last
        QTest::addColumn<QStringList>("rows");    // the first two and the last
        QTest::newRow("КОИ-8Р hex") << int(kKoi8RHex) << QStringList{u"0"_s, u"1"_s, u"F"_s}
                                    << QStringList{u"2"_s, u"3"_s, u"F"_s};
        QTest::newRow("CP866 decimal") << int(kCp866Dec) << QStringList{u"+0"_s, u"+1"_s, u"+15"_s}
                                       << QStringList{u"32"_s, u"48"_s, u"240"_s};
        QTest::newRow("ISO 8859-5 binary") << int(kIsoBin) << QStringList{u"0000"_s, u"0001"_s, u"1111"_s}
                                           << QStringList{u"0010"_s, u"0011"_s, u"1111"_s};
        QTest::newRow("Unicode hex") << int(kUnicodeHex) << QStringList{u"0"_s, u"1"_s, u"F"_s}
                                     << QStringList{u"002"_s, u"003"_s, u"045"_s};
    }
    void gridHeadingsInTheNotation() {
        QFETCH(int, item);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, rows);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        QVERIFY(!f->StringGrid1->horizontalHeader()->isVisible());
        QCOMPARE(f->StringGrid1->columnCount(), 17);
        ChooseTable(f, item);
        QCOMPARE(f->StringGrid1->columnCount(), 16);
        QVERIFY(f->StringGrid1->horizontalHeader()->isVisible());
        const auto heading = [f](Qt::Orientation orientation, int section) {
            return f->StringGrid1->model()->headerData(section, orientation).toString();
        };
        const int last = f->StringGrid1->rowCount() - 1;
        QCOMPARE((QStringList{heading(Qt::Horizontal, 0), heading(Qt::Horizontal, 1), heading(Qt::Horizontal, 15)}),
                 columns);
        QCOMPARE((QStringList{heading(Qt::Vertical, 0), heading(Qt::Vertical, 1), heading(Qt::Vertical, last)}), rows);
        // The grid keeps its designed place and size, its columns in view.
        QCOMPARE(f->StringGrid1->geometry(), QRect(12, 48, 461, 133));
        QVERIFY(f->StringGrid1->horizontalHeader()->length() <= f->StringGrid1->viewport()->width());
        ChooseTable(f, kAscii);
        QVERIFY(!f->StringGrid1->horizontalHeader()->isVisible());
        QCOMPARE(f->StringGrid1->Cell(16, 0), u"0"_s);
    }

    // A double click on a cell adds its character to the source line at the
    // caret, or its code to the code line while code is turned into text.
    void doubleClickAddsTheCharacter() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, kKoi8RHex);
        TypeInto(f->Memo1, u"До"_s);
        const auto doubleClick = [f](int column, int row) {
            const QRect cell = f->StringGrid1->visualRect(f->StringGrid1->model()->index(row, column));
            // As the system sends a double click: a click, then the second press.
            QTest::mouseClick(f->StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(f->StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        };
        doubleClick(1, 2); // A, 41
        QCOMPARE(Text(f->Memo1), u"ДоA"_s);
        f->Memo1->SetCaretOffset(0);
        doubleClick(2, 2);
        QCOMPARE(Text(f->Memo1), u"BДоA"_s);
        ChooseDirection(f, 1);
        doubleClick(1, 2);
        doubleClick(2, 2);
        QCOMPARE(Text(f->Memo2), u"41 42"_s);
        QVERIFY(boxes->errors.isEmpty());
    }

    // "Сравнить таблицы": the source line in every table, each character's
    // codes under it as glibc's iconv writes the character in that table (a
    // UTF-8 character's bytes together), "нет" where the table lacks it, and
    // the volume in each; the codes in the chosen item's notation, then in
    // the one chosen there. Nothing designed moved for the button.
    void comparisonOfTheTables() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        QCOMPARE(f->BitBtn6->text(), u"Сравнить таблицы"_s);
        for (QWidget* other : f->Panel2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != f->BitBtn6 && other->isVisibleTo(f) && !other->objectName().isEmpty())
                QVERIFY2(!other->geometry().intersects(f->BitBtn6->geometry()), qPrintable(other->objectName()));
        }
        ChooseTable(f, kKoi8RHex);
        const QString line = u"Ёж №5 €😀"_s;
        QGuiApplication::clipboard()->setText(line);
        f->Memo1->setFocus();
        QTest::keyClick(f->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
        QStringList problems;
        bool seen = false;
        auto* poll = new QTimer(f);
        connect(poll, &QTimer::timeout, poll, [&, poll] {
            TForm21* compare = ui::Windows().Form21;
            if (!compare || !compare->isVisible() || !compare->IsShowingModally()) return;
            poll->stop();
            seen = true;
            const QAbstractItemModel* model = compare->StringGrid1->model();
            const struct {
                const char* iconv;
                int unit; // bytes a code
            } oracles[] = {{"CP1251", 1}, {"KOI8-R", 1}, {"CP866", 1}, {"ISO-8859-5", 1},
                           {"UTF-32BE", 4}, {"UTF-8", 1}, {"UTF-16BE", 2}};
            for (const int notation : {1, 0, 2}) {
                compare->ComboBox1->setCurrentIndex(notation);
                const QList<uint> characters = line.toUcs4();
                for (int row = 0; row < 7; ++row) {
                    for (int k = 0; k < characters.size(); ++k) {
                        const QString shown = model->index(row, k + 1).data().toString();
                        const QString expected = IconvCodes(oracles[row].iconv, characters[k], oracles[row].unit,
                                                            notation, row == 4);
                        if (shown != expected)
                            problems << u"%1 %2 in notation %3: %4, not %5"_s.arg(oracles[row].iconv)
                                            .arg(characters[k], 0, 16)
                                            .arg(notation)
                                            .arg(shown, expected);
                    }
                }
            }
            // The volume: КОИ-8Р lacks "№", Unicode holds all, in bits of UTF-8.
            if (model->index(1, 0).data().toString() != u"нет «№»"_s) problems << model->index(1, 0).data().toString();
            if (model->index(5, 0).data().toString() != NoBreak(u"136_бит (17_байт)"_s))
                problems << model->index(5, 0).data().toString();
            if (compare->Label2->text() != u"В строке 8 символов"_s) problems << compare->Label2->text();
            if (model->headerData(1, Qt::Horizontal).toString() != u"Ё"_s) problems << u"heading"_s;
            if (model->headerData(3, Qt::Horizontal).toString() != u"U+0020"_s) problems << u"space heading"_s;
            compare->close();
        });
        poll->start(10);
        Click(f->BitBtn6);
        QVERIFY(seen);
        if (!problems.isEmpty()) QFAIL(qPrintable(problems.join(u'\n')));
        QVERIFY(boxes->errors.isEmpty());
    }

    // --- The code tables ------------------------------------------------------

    void tableListInItsOrder() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        QStringList items;
        for (int i = 0; i < f->ComboBox1->count(); ++i) items << f->ComboBox1->itemText(i);
        QCOMPARE(items, QStringList({"ASCII (дес.)", "Windows-1251 (шестн.)", "Windows-1251 (дв.)", "КОИ-8Р (дес.)",
                                     "КОИ-8Р (шестн.)", "CP866 (дес.)", "ISO 8859-5 (дес.)", "Unicode (дес.)",
                                     "Unicode (шестн.)", "UTF-8 (шестн.)",
                                     // the lessons' other notations after them, table by table
                                     "КОИ-8Р (дв.)", "CP866 (шестн.)", "CP866 (дв.)", "ISO 8859-5 (шестн.)",
                                     "ISO 8859-5 (дв.)", "Unicode (дв.)", "UTF-8 (дес.)", "UTF-8 (дв.)",
                                     "UTF-16 (шестн.)", "UTF-16 (дес.)", "UTF-16 (дв.)"}));
        QCOMPARE(f->ComboBox1->currentIndex(), 0);
        // The list and the help link lie in free space of the window, over
        // no designed control.
        for (QWidget* added : {static_cast<QWidget*>(f->Label5), static_cast<QWidget*>(f->Label6)}) {
            for (QWidget* other : added->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == added || !other->isVisibleTo(f) || other->objectName().isEmpty()) continue;
                QVERIFY2(!added->geometry().intersects(other->geometry()),
                         qPrintable(added->objectName() + u" over "_s + other->objectName()));
            }
        }
        // "Очистить" goes back to the first item, and its grid.
        ChooseTable(f, kUnicodeHex);
        QCOMPARE(f->StringGrid1->Cell(1, 6), u"Ё"_s);
        Click(f->BitBtn3);
        QCOMPARE(f->ComboBox1->currentIndex(), 0);
        QCOMPARE(f->StringGrid1->Cell(10, 5), QString()); // DEL, a control code
        QCOMPARE(f->StringGrid1->Cell(11, 5), u"Ђ"_s);
    }

    // The grid shows the chosen table's characters in code order, the first
    // item's in its 17 columns, every other item's in 16, so that a row's
    // heading and a column's make the code; a cell click gives the code in
    // the table and notation.
    void gridAndCellCodes_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("code");
        QTest::newRow("ASCII Ж") << int(kAscii) << 13 << 9 << u"Ж"_s << u"198"_s;
        QTest::newRow("Windows-1251 hex Ж") << int(kWin1251Hex) << 6 << 10 << u"Ж"_s << u"C6"_s;
        QTest::newRow("Windows-1251 binary C") << int(kWin1251Bin) << 3 << 2 << u"C"_s << u"01000011"_s;
        QTest::newRow("КОИ-8Р Ж") << int(kKoi8RDec) << 6 << 13 << u"Ж"_s << u"246"_s;
        QTest::newRow("КОИ-8Р hex Ж") << int(kKoi8RHex) << 6 << 13 << u"Ж"_s << u"F6"_s;
        QTest::newRow("КОИ-8Р box drawing") << int(kKoi8RHex) << 0 << 6 << u"─"_s << u"80"_s;
        QTest::newRow("CP866 Ж") << int(kCp866Dec) << 6 << 6 << u"Ж"_s << u"134"_s;
        QTest::newRow("ISO 8859-5 control code: no character, its code")
            << int(kIsoDec) << 0 << 6 << QString() << u"128"_s;
        QTest::newRow("ISO 8859-5 Ж") << int(kIsoDec) << 6 << 9 << u"Ж"_s << u"182"_s;
        QTest::newRow("Unicode Ё at the Cyrillic block") << int(kUnicodeDec) << 1 << 6 << u"Ё"_s << u"1025"_s;
        QTest::newRow("Unicode hex Ж") << int(kUnicodeHex) << 6 << 7 << u"Ж"_s << u"0416"_s;
        QTest::newRow("UTF-8 Ж") << int(kUtf8Hex) << 6 << 7 << u"Ж"_s << u"D0 96"_s;
        QTest::newRow("UTF-8 A") << int(kUtf8Hex) << 1 << 2 << u"A"_s << u"41"_s;
        QTest::newRow("UTF-16 Ж") << int(kUtf16Bin) << 6 << 7 << u"Ж"_s << u"0000010000010110"_s;
        QTest::newRow("Unicode DEL: no character, its code") << int(kUnicodeHex) << 15 << 5 << QString() << u"007F"_s;
    }
    void gridAndCellCodes() {
        QFETCH(int, item);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, cell);
        QFETCH(QString, code);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, item);
        QCOMPARE(f->StringGrid1->Cell(column, row), cell);
        // What a screen reader reads in the cell: its character.
        QCOMPARE(f->StringGrid1->item(row, column)->text(), cell);
        ClickCell(f, 3, 3); // another cell first, so the field is not empty before
        ClickCell(f, column, row);
        QCOMPARE(f->Edit1->text(), code);
        QVERIFY(boxes->errors.isEmpty());
    }

    // The chosen cell's code follows the table, and the grid keeps its look.
    void cellCodeFollowsTheTable() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ClickCell(f, 1, 2); // C
        ChooseTable(f, kWin1251Bin);
        QCOMPARE(f->Edit1->text(), u"01000011"_s);
        // Shown whole in the designed field, condensed.
        QCOMPARE(f->Edit1->geometry(), QRect(208, 192, 41, 21));
        QVERIFY(f->Edit1->font().stretch() < 100);
        QVERIFY(QFontMetrics(f->Edit1->font()).horizontalAdvance(f->Edit1->text()) <= f->Edit1->contentsRect().width() - 4);
        ChooseTable(f, kUnicodeHex);
        QCOMPARE(f->Edit1->text(), u"0043"_s);
        QCOMPARE(f->Edit1->font().stretch(), int(QFont::Unstretched));
        QCOMPARE(f->StringGrid1->geometry(), QRect(12, 48, 461, 133));
        QCOMPARE(f->StringGrid1->font().pixelSize(), 13);
        QCOMPARE(app::FontColor(f->StringGrid1), app::clMaroon);
    }

    // Coded in one table and read in another: the lesson's mis-read text,
    // the code line kept as the input of "Код в текст" while the table
    // changes; a code of a character Windows-1251 lacks comes back as itself.
    void misReadAndOtherCharacters_data() {
        QTest::addColumn<int>("codedIn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("readIn");
        QTest::addColumn<QString>("read");
        QTest::newRow("Привет read in КОИ-8Р") << int(kAscii) << u"Привет"_s << kCode << int(kKoi8RDec) << u"оПХБЕР"_s;
        QTest::newRow("hexadecimal") << int(kKoi8RHex) << u"Привет"_s << u"F0 D2 C9 D7 C5 D4 "_s << int(kKoi8RHex)
                                     << u"Привет"_s;
        QTest::newRow("binary") << int(kWin1251Bin) << u"Да"_s << u"11000100 11100000 "_s << int(kWin1251Bin) << u"Да"_s;
        QTest::newRow("UTF-8") << int(kUtf8Hex) << u"Ж!"_s << u"D0 96 21 "_s << int(kUtf8Hex) << u"Ж!"_s;
        QTest::newRow("UTF-8 read as Windows-1251 hex") << int(kUtf8Hex) << u"Ж"_s << u"D0 96 "_s << int(kWin1251Hex)
                                                        << u"Р–"_s;
        QTest::newRow("Greek in Unicode") << int(kUnicodeDec) << u"Ωμ"_s << u"937 956 "_s << int(kUnicodeDec) << u"Ωμ"_s;
        QTest::newRow("box drawing in CP866") << int(kCp866Dec) << u"╔═╗"_s << u"201 205 187 "_s << int(kCp866Dec)
                                              << u"╔═╗"_s;
    }
    void misReadAndOtherCharacters() {
        QFETCH(int, codedIn);
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(int, readIn);
        QFETCH(QString, read);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, codedIn);
        TypeInto(f->Memo1, text);
        QCOMPARE(Text(f->Memo1), text); // the table has every one of its characters
        Click(f->BitBtn1);
        QCOMPARE(Text(f->Memo2), code);
        ChooseDirection(f, 1);
        ChooseTable(f, readIn);
        QCOMPARE(Text(f->Memo2), code); // the input keeps its text
        Click(f->BitBtn1);
        QCOMPARE(Text(f->Memo1), read);
        QVERIFY(boxes->errors.isEmpty());
    }

    // One table on the screen at a time: after the list changes, the line
    // the arrow wrote and the volume line describe the new table, or a
    // line the new table cannot give is emptied and the volume line names
    // the character it lacks.
    void aTableChangeRewritesWhatTheArrowWrote() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, kUnicodeHex);
        TypeInto(f->Memo1, u"Цена €"_s);
        Click(f->BitBtn1);
        QCOMPARE(Text(f->Memo2), u"0426 0435 043D 0430 0020 20AC "_s);
        ChooseTable(f, kUtf8Dec);
        QCOMPARE(Text(f->Memo2), u"208 166 208 181 208 189 208 176 32 226 130 172 "_s);
        QCOMPARE(f->Label6->text(), NoBreak(u"6_символов, 96_бит (12_байт)"_s));
        ChooseTable(f, kKoi8RHex);
        QCOMPARE(Text(f->Memo2), QString());
        QCOMPARE(f->Label6->text(), u"Символа «€» (U+20AC) нет в таблице КОИ-8Р"_s);
        QCOMPARE(Text(f->Memo1), u"Цена €"_s); // what was typed stays
        // Back in a table that has it, the code line comes back too.
        ChooseTable(f, kUtf16Hex);
        QCOMPARE(Text(f->Memo2), u"0426 0435 043D 0430 0020 20AC "_s);
        QVERIFY(boxes->errors.isEmpty());
        // Read back, the text line follows the table in the same way.
        ChooseDirection(f, 1);
        f->Memo2->Clear();
        TypeInto(f->Memo2, u"D0"_s);
        Click(f->BitBtn1);
        QCOMPARE(Text(f->Memo1), u"Ð"_s);
        ChooseTable(f, kCp866Hex);
        QCOMPARE(Text(f->Memo1), u"╨"_s);
    }

    // The code line takes the notation's digits; the rest of its rule holds.
    void codeLineTakesTheNotationsDigits_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("line");
        QTest::newRow("decimal") << int(kKoi8RDec) << u" 12aF 3\b4x"_s << u"12 4"_s;
        QTest::newRow("hexadecimal, either case") << int(kKoi8RHex) << u"cf F0 g1"_s << u"cf F0 1"_s;
        QTest::newRow("Unicode hexadecimal") << int(kUnicodeHex) << u"041f\b\bF"_s << u"04F"_s;
        QTest::newRow("binary") << int(kWin1251Bin) << u"10201 9 1"_s << u"1001  1"_s;
        QTest::newRow("UTF-8") << int(kUtf8Hex) << u"D0 96 zz"_s << u"D0 96 "_s;
    }
    void codeLineTakesTheNotationsDigits() {
        QFETCH(int, item);
        QFETCH(QString, keys);
        QFETCH(QString, line);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, item);
        ChooseDirection(f, 1);
        TypeInto(f->Memo2, keys);
        QCOMPARE(Text(f->Memo2), line);
        // While text is turned into code, no key.
        ChooseDirection(f, 0);
        TypeInto(f->Memo2, u"1"_s);
        QCOMPARE(Text(f->Memo2), QString());
    }

    // What the source line keeps as it is typed: in the first item its
    // table's characters, "?" for the others; in every other item every
    // character, the ones its table lacks kept to be marked.
    void sourceLineKeepsTheTablesCharacters_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("ASCII") << int(kAscii) << u"Ж╔Ω€"_s << u"Ж??€"_s;
        QTest::newRow("Windows-1251 hex") << int(kWin1251Hex) << u"Ж╔Ω€"_s << u"Ж╔Ω€"_s;
        QTest::newRow("КОИ-8Р") << int(kKoi8RDec) << u"Ж╔Ω€"_s << u"Ж╔Ω€"_s;
        QTest::newRow("CP866") << int(kCp866Dec) << u"Ж╔Ω№"_s << u"Ж╔Ω№"_s;
        QTest::newRow("ISO 8859-5") << int(kIsoDec) << u"Ж╔§ђ"_s << u"Ж╔§ђ"_s;
        QTest::newRow("Unicode") << int(kUnicodeHex) << u"Ж╔Ω€😀"_s << u"Ж╔Ω€😀"_s;
    }
    void sourceLineKeepsTheTablesCharacters() {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, item);
        TypeInto(f->Memo1, typed);
        QCOMPARE(Text(f->Memo1), kept);
    }

    // A character the chosen table lacks, typed or pasted: kept where it
    // stands, underlined in red with its name as its tool tip, and refused
    // by the arrow with that name and place, the code line as it was.
    void missingCharacterIsKeptMarkedAndRefused_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("table");
        QTest::newRow("€ typed in КОИ-8Р") << int(kKoi8RDec) << u"€"_s << u"«€» (U+20AC)"_s << false << u"КОИ-8Р"_s;
        QTest::newRow("№ pasted in КОИ-8Р") << int(kKoi8RHex) << u"№"_s << u"«№» (U+2116)"_s << true << u"КОИ-8Р"_s;
        QTest::newRow("« typed in CP866") << int(kCp866Dec) << u"«"_s << u"«\u00AB» (U+00AB)"_s << false
                                          << u"CP866"_s;
        QTest::newRow("— pasted in CP866") << int(kCp866Hex) << u"—"_s << u"«—» (U+2014)"_s << true << u"CP866"_s;
        QTest::newRow("Ω typed in Windows-1251") << int(kWin1251Hex) << u"Ω"_s << u"«Ω» (U+03A9)"_s << false
                                                 << u"Windows-1251"_s;
        QTest::newRow("│ pasted in ISO 8859-5") << int(kIsoDec) << u"│"_s << u"«│» (U+2502)"_s << true
                                               << u"ISO 8859-5"_s;
        QTest::newRow("😀 pasted in Windows-1251") << int(kWin1251Bin) << u"😀"_s << u"«😀» (U+1F600)"_s << true
                                                  << u"Windows-1251"_s;
    }
    void missingCharacterIsKeptMarkedAndRefused() {
        QFETCH(int, item);
        QFETCH(QString, missing);
        QFETCH(QString, named);
        QFETCH(bool, pasted);
        QFETCH(QString, table);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, item);
        TypeInto(f->Memo1, u"Цена 5 "_s);
        if (pasted) {
            QGuiApplication::clipboard()->setText(missing);
            QTest::keyClick(f->Memo1, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            testsupport::TypeKeys(f->Memo1, missing);
        }
        QCOMPARE(Text(f->Memo1), u"Цена 5 "_s + missing);
        // Marked where it shows, and nowhere else.
        f->repaint();
        const QImage shown = f->Memo1->viewport()->grab().toImage();
        const QRect at = f->Memo1->cursorRect(); // the caret, just after it
        f->Memo1->SetCaretOffset(7);
        const QRect before = f->Memo1->cursorRect();
        const auto redIn = [&shown](int from, int to) {
            int red = 0;
            for (int x = std::max(from, 0); x < std::min(to, shown.width()); ++x)
                for (int y = 0; y < shown.height(); ++y) red += shown.pixelColor(x, y) == QColor(220, 0, 0) ? 1 : 0;
            return red;
        };
        QVERIFY(redIn(before.left(), at.left()) > 0);
        QCOMPARE(redIn(0, before.left() - 2), 0);
        // Its tool tip names it and the table.
        const QPoint over((before.left() + at.left()) / 2, at.center().y());
        QHelpEvent tip(QEvent::ToolTip, over, f->Memo1->viewport()->mapToGlobal(over));
        QApplication::sendEvent(f->Memo1->viewport(), &tip);
        QCOMPARE(QToolTip::text(), u"Символа %1 нет в таблице %2"_s.arg(named, table));
        QToolTip::hideText();
        // The volume line names it too, and the arrow refuses it.
        QCOMPARE(f->Label6->text(), u"Символа %1 нет в таблице %2"_s.arg(named, table));
        f->Memo2->SetText(u"как было");
        Click(f->BitBtn1);
        QCOMPARE(boxes->errors, QStringList{u"Символа %1 нет в таблице %2: позиция 8."_s.arg(named, table)});
        QCOMPARE(Text(f->Memo2), u"как было"_s);
    }

    // Code 0 read back in any table but the first is a character like the
    // other control codes: shown as its picture, the text after it kept.
    void codeZeroIsACharacterOutsideTheFirstTable_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("code");
        QTest::newRow("Windows-1251 hex") << int(kWin1251Hex) << u"48 0 69"_s;
        QTest::newRow("Unicode") << int(kUnicodeDec) << u"72 0 105"_s;
        QTest::newRow("UTF-8") << int(kUtf8Hex) << u"48 00 69"_s;
        QTest::newRow("UTF-16") << int(kUtf16Bin) << u"1001000 0 1101001"_s;
    }
    void codeZeroIsACharacterOutsideTheFirstTable() {
        QFETCH(int, item);
        QFETCH(QString, code);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, item);
        ChooseDirection(f, 1);
        TypeInto(f->Memo2, code);
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), std::u16string(u"H\0i", 3));
        QCOMPARE(f->Memo1->document()->toPlainText(), u"H\u2400i"_s);
        QVERIFY(boxes->errors.isEmpty());
    }

    // A character the table lacks, and UTF-8 codes that form no character:
    // the error box, and the other line as it was.
    void refusedConversions_data() {
        QTest::addColumn<int>("typedIn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("codedIn");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("error");
        QTest::newRow("Greek in КОИ-8Р") << int(kUnicodeHex) << u"Привет, Ω"_s << int(kKoi8RDec) << 0
                                         << u"Символа «Ω» (U+03A9) нет в таблице КОИ-8Р: позиция 9."_s;
        QTest::newRow("box drawing in ASCII") << int(kCp866Dec) << u"╔"_s << int(kAscii) << 0
                                              << u"Символа «╔» (U+2554) нет в таблице Windows-1251: позиция 1."_s;
        QTest::newRow("euro in КОИ-8Р") << int(kKoi8RDec) << u"Цена 5 €"_s << int(kKoi8RDec) << 0
                                        << u"Символа «€» (U+20AC) нет в таблице КОИ-8Р: позиция 8."_s;
        QTest::newRow("UTF-8 broken") << int(kUtf8Hex) << u"D0 41"_s << int(kUtf8Hex) << 1
                                      << u"Коды «D0 41» не составляют символа в UTF-8: позиция 1."_s;
        QTest::newRow("UTF-16 half of a pair") << int(kUtf16Hex) << u"0041 DE00"_s << int(kUtf16Hex) << 1
                                               << u"Коды «DE00» не составляют символа в UTF-16: позиция 6."_s;
        QTest::newRow("byte over FF") << int(kKoi8RHex) << u"F0 100"_s << int(kKoi8RHex) << 1
                                      << u"Код 100 больше, чем есть в таблице КОИ-8Р (00–FF): позиция 4."_s;
        QTest::newRow("no wrap of 300 in КОИ-8Р") << int(kKoi8RDec) << u"300"_s << int(kKoi8RDec) << 1
                                                  << u"Код 300 больше, чем есть в таблице КОИ-8Р (0–255): позиция 1."_s;
        QTest::newRow("256 in CP866") << int(kCp866Dec) << u"65 256"_s << int(kCp866Dec) << 1
                                      << u"Код 256 больше, чем есть в таблице CP866 (0–255): позиция 4."_s;
        QTest::newRow("binary over eight bits") << int(kIsoBin) << u"100000000"_s << int(kIsoBin) << 1
                                                << u"Код 100000000 больше, чем есть в таблице ISO 8859-5 "
                                                   u"(00000000–11111111): позиция 1."_s;
        QTest::newRow("past 10FFFF") << int(kUnicodeHex) << u"110000"_s << int(kUnicodeHex) << 1
                                     << u"Код 110000 больше, чем есть в таблице Unicode (0000–10FFFF): позиция 1."_s;
        QTest::newRow("surrogate") << int(kUnicodeHex) << u"D800"_s << int(kUnicodeHex) << 1
                                   << u"Код D800 — не символ: коды D800–DFFF служат в UTF-16 половинками пар, а не "
                                      u"символами: позиция 1."_s;
        QTest::newRow("surrogate in decimal") << int(kUnicodeDec) << u"55296"_s << int(kUnicodeDec) << 1
                                              << u"Код 55296 — не символ: коды 55296–57343 служат в UTF-16 "
                                                 u"половинками пар, а не символами: позиция 1."_s;
        // Typed in the hexadecimal item, read in a decimal or binary one.
        QTest::newRow("hex read in decimal") << int(kWin1251Hex) << u"48 D0"_s << int(kKoi8RDec) << 1
                                             << u"«D0» (позиция 4) — это шестнадцатеричная запись; выберите "
                                                u"«КОИ-8Р (шестн.)»."_s;
        QTest::newRow("hex read in UTF-8 decimal") << int(kUtf8Hex) << u"D0"_s << int(kUtf8Dec) << 1
                                                   << u"«D0» (позиция 1) — это шестнадцатеричная запись; выберите "
                                                      u"«UTF-8 (шестн.)»."_s;
        QTest::newRow("decimal read in binary") << int(kCp866Dec) << u"207"_s << int(kCp866Bin) << 1
                                                << u"«207» (позиция 1) — это десятичная запись; выберите "
                                                   u"«CP866 (дес.)»."_s;
        QTest::newRow("decimal read in Windows-1251 binary")
            << int(kWin1251Hex) << u"41 42"_s << int(kWin1251Bin) << 1
            << u"«41» (позиция 1) — это десятичная запись; выберите «ASCII (дес.)»."_s;
    }
    void refusedConversions() {
        QFETCH(int, typedIn);
        QFETCH(QString, text);
        QFETCH(int, codedIn);
        QFETCH(int, direction);
        QFETCH(QString, error);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, typedIn);
        ChooseDirection(f, direction);
        app::Memo* input = direction == 0 ? f->Memo1 : f->Memo2;
        app::Memo* output = direction == 0 ? f->Memo2 : f->Memo1;
        TypeInto(input, text);
        ChooseTable(f, codedIn);
        output->SetText(u"как было");
        Click(f->BitBtn1);
        QCOMPARE(boxes->errors, QStringList{error});
        QCOMPARE(Text(output), u"как было"_s);
    }

    // The volume of the source line in the chosen table, as it is typed and
    // when the table changes.
    void volumeLine() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        QCOMPARE(f->Label6->text(), NoBreak(u"0_символов, 0_бит (0_байт)"_s));
        TypeInto(f->Memo1, u"Привет"_s);
        QCOMPARE(f->Label6->text(), NoBreak(u"6_символов, 48_бит (6_байт)"_s));
        ChooseTable(f, kKoi8RHex);
        QCOMPARE(f->Label6->text(), NoBreak(u"6_символов, 48_бит (6_байт)"_s));
        ChooseTable(f, kUnicodeDec);
        QCOMPARE(f->Label6->text(), NoBreak(u"6_символов, 96_бит (12_байт)"_s));
        testsupport::TypeKeys(f->Memo1, u"!"_s);
        QCOMPARE(f->Label6->text(), NoBreak(u"7_символов, 112_бит (14_байт)"_s));
        ChooseTable(f, kUtf8Hex);
        QCOMPARE(f->Label6->text(), NoBreak(u"7_символов, 104_бита (13_байт)"_s));
        // Read back from the code line, the source line's text counts too.
        ChooseDirection(f, 1);
        TypeInto(f->Memo2, u"48 69"_s);
        Click(f->BitBtn1);
        QCOMPARE(f->Label6->text(), NoBreak(u"2_символа, 16_бит (2_байта)"_s));
        QCOMPARE(app::FontColor(f->Label6), app::HeadingColor);
        QVERIFY(f->Label6->geometry().bottom() < f->BitBtn2->geometry().top());
    }

    // The text work window opens at the item chosen here.
    void textWorkWindowTakesTheTable() {
        TForm7* f = OpenForm7();
        QVERIFY(f);
        ChooseTable(f, kCp866Dec);
        int chosen = -1;
        QTimer::singleShot(0, this, [&chosen] {
            TForm8* work = ui::Windows().Form8;
            if (!work) return;
            chosen = work->ComboBox1->currentIndex();
            work->close();
        });
        Click(f->BitBtn5);
        QCOMPARE(chosen, int(kCp866Dec));
        QCOMPARE(f->ComboBox1->currentIndex(), int(kCp866Dec));
    }

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

QTEST_MAIN(Unit7Test)
#include "unit7_test.moc"
