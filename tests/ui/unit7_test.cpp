// The text coding window as a user clicks and types in it: the character
// table and the code field, both directions of conversion with their key
// rules, the direction arrows, the clear routine, and a picture folder
// without its arrows.

#include "testsupport.h"

#include "app/artwork.h"
#include "app/labels.h"
#include "app/look.h"
#include "app/memo.h"
#include "app/pictures.h"
#include "app/radiogroup.h"
#include "app/stringgrid.h"
#include "app/text.h"
#include "engine/codetext.h"
#include "engine/cp1251.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace std::string_literals;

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
        QCOMPARE(f->ComboBox1->count(), 1);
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
        QCOMPARE(f->Memo2->Text(), engine::TextToCode(engine::cp1251::Decode(all)));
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
        QCOMPARE(f->Memo2->Text(), engine::TextToCode(source));
        QVERIFY(f->Memo2->document()->blockCount() > 900); // folded for the screen
        testsupport::TypeKeys(f->Memo1, QStringLiteral("Ж\b!"));
        QCOMPARE(f->Memo1->Text(), source + u"!");

        ChooseDirection(f, 1);
        f->Memo2->SetCaretOffset(f->Memo2->Length());
        testsupport::TypeKeys(f->Memo2, QStringLiteral("33"));
        Click(f->BitBtn1);
        QCOMPARE(f->Memo1->Text(), source + u"!");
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

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

QTEST_MAIN(Unit7Test)
#include "unit7_test.moc"
