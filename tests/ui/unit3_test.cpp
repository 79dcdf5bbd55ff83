// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion to decimal window as a user types into it: digits landing in
// their places of the expansion, the row following every other change of the
// field, the base list and its pictures, the buttons and their messages, and
// a picture folder that is missing pictures.
#include "ui/Unit1.h"

#include "testsupport.h"

#include "app/widgets/artwork.h"
#include "app/widgets/labels.h"
#include "app/widgets/form.h"
#include "app/widgets/look.h"
#include "app/widgets/pictures.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit9.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Both texts are compared whole with the recorded boxes, so a change of wording in the window must
// be repeated here. The first answers a number shorter than six digits, the second six characters
// of which one is no digit of the base, such as a 2 in base 2.
const QString kIncomplete = QStringLiteral("Число введено не полностью!!!");
const QString kForeignDigits = QStringLiteral("Число содержит цифры, недопустимые в выбранной системе счисления!!!");

// A picture folder of our own as the current directory: each picture
// "img\<base>_<place>.bmp" a plain colour of its own, so a test can tell
// which file an image shows.
class PictureFolder {
public:
    // `files` lists "2_1" style names; empty means every one of the 18.
    explicit PictureFolder(QStringList files = {}) : previous_(QDir::currentPath()) {
        QDir(folder_.path()).mkpath(QStringLiteral("img"));
        if (files.isEmpty()) {
            // Bases 1 to 3 stand for the list entries 2, 8 and 16; places run from 1 at the left
            // to 6.
            for (int base = 1; base <= 3; ++base)
                for (int place = 1; place <= 6; ++place) files << QStringLiteral("%1_%2").arg(base).arg(place);
        }
        for (const QString& name : files) {
            const QStringList parts = name.split(QLatin1Char('_'));
            // File names count from 1 and Picture from 0, so "2_1" is saved from Picture(1, 0).
            Picture(parts[0].toInt() - 1, parts[1].toInt() - 1)
                .save(folder_.filePath(QStringLiteral("img/%1.bmp").arg(name)), "BMP");
        }
        // The window opens its pictures by a path relative to the current directory, so a test
        // builds this object before anything that loads them.
        QDir::setCurrent(folder_.path());
    }
    // The destructor's body runs before the members are destroyed, so the program has left the
    // folder by the time folder_ removes it. Windows does not delete a directory that is some
    // process's current one.
    ~PictureFolder() { QDir::setCurrent(previous_); }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // What "img\<baseIndex + 1>_<place + 1>.bmp" holds.
    static QImage Picture(int baseIndex, int place) {
        QImage image(61, 32, QImage::Format_RGB32);
        // Red tells the base (60, 120, 180) and green the place (20 to 170 in steps of 30), so the
        // 18 files have 18 different colours. Picture(2, 5), for one, is 180, 170, 200.
        image.fill(QColor(60 + 60 * baseIndex, 20 + 30 * place, 200));
        return image;
    }

private:
    QTemporaryDir folder_;
    QString previous_;
};

// QImage comparison also looks at the format, so the label's picture is brought to the one
// PictureFolder::Picture uses.
QImage Shown(const QLabel* image) { return image->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

// This list and the two below run in parallel from left to right: one index gives the digit, the
// placeholder and the weight of the same place. Keep their order in step, because the checks pair
// them by index.
QList<QLabel*> Digits(TForm3* f) { return {f->Label2, f->Label3, f->Label4, f->Label5, f->Label6, f->Label7}; }
QList<QLabel*> Placeholders(TForm3* f) { return {f->Image7, f->Image8, f->Image9, f->Image10, f->Image11, f->Image12}; }
QList<QLabel*> Weights(TForm3* f) { return {f->Image1, f->Image2, f->Image3, f->Image4, f->Image5, f->Image6}; }

// The six slot texts written as "1,0,1,,,".
QStringList Places(const char* texts) { return QString::fromLatin1(texts).split(QLatin1Char(',')); }

QStringList SlotTexts(TForm3* f) {
    QStringList texts;
    for (QLabel* digit : Digits(f)) texts << digit->text();
    return texts;
}

// A placeholder shows exactly where its slot holds no digit.
void VerifyPlaceholders(TForm3* f) {
    // isVisibleTo leaves the form's own state out of account, so the check also works on a window
    // that has been closed, as leavingForTheTopics needs.
    for (int slot = 0; slot < 6; ++slot)
        QCOMPARE(Placeholders(f)[slot]->isVisibleTo(f), Digits(f)[slot]->text().isEmpty());
}

// The weights show the pictures of a base from the folder; -1: as designed.
void VerifyWeights(TForm3* f, int baseIndex, int loaded = 6) {
    // Places below `loaded` must show the folder's pictures and the others the drawn weights of
    // base 2. With baseIndex 2 and loaded 2, Image1 and Image2 come from 3_1 and 3_2, while Image3
    // to Image6 are still the designed ones.
    for (int place = 0; place < 6; ++place) {
        // The leftmost place carries the highest power: place 0 is the fifth power and place 5 the
        // zeroth.
        const int power = 5 - place;
        const QImage expected = place < loaded && baseIndex >= 0
                                    ? PictureFolder::Picture(baseIndex, place)
                                    : app::artwork::Weight(2, power, power == 0).convertToFormat(QImage::Format_RGB32);
        // The message names the image, as a failed comparison of two pictures would not tell which
        // place differs.
        QVERIFY2(Shown(Weights(f)[place]) == expected, qPrintable(QStringLiteral("Image%1").arg(place + 1)));
    }
}

// The designed initial state of a new window.
void VerifyFresh(TForm3* f) {
    // A new window shows base 2 with its drawn weights, not the folder's files for base 2, hence
    // the -1 below.
    QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("2"));
    QCOMPARE(f->Edit1->text(), QString());
    QCOMPARE(SlotTexts(f), QStringList(6, QString()));
    QCOMPARE(f->Label8->text(), QString());
    VerifyPlaceholders(f);
    VerifyWeights(f, -1);
    for (QLabel* heading : {f->StaticText1, f->Label1, f->Label10})
        QCOMPARE(app::FontColor(heading), app::HeadingColor);
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The first topic from the topics window, as the user opens it.
TForm3* OpenForm3() {
    // Form2 appears with the first click on the start button. A test that opens the topic a second
    // time finds it there and goes straight to Label1.
    if (!ui::Windows().Form2) Click(ui::Windows().Start->BitBtn1);
    Click(ui::Windows().Form2->Label1);
    // Read after the click, because opening the topic again puts a new window here.
    TForm3* f = ui::Windows().Form3;
    if (f && QTest::qWaitForWindowActive(f)) f->Edit1->setFocus();
    return f;
}

// Picks a base in the list with the keyboard, as a user does, going
// straight to it: Home for "2", End for "16", one step for "8".
void PickBase(TForm3* f, int index) {
    f->ComboBox1->setFocus();
    const int current = f->ComboBox1->currentIndex();
    // No key is sent for the base already chosen, so nothing is cleared and no picture is loaded.
    // The focus stays in the list, and a test that needs it in the field sets it again.
    if (index == current) return;
    Qt::Key key = index == 0 ? Qt::Key_Home : Qt::Key_End;
    // The middle entry is one step from either end. Going straight to the wanted entry matters
    // with pictures missing: passing through base 8 on the way to 16 would load its files too and
    // add an error of its own.
    if (index == 1) key = current == 0 ? Qt::Key_Down : Qt::Key_Up;
    QTest::keyClick(f->ComboBox1, key);
}

// Runs `check` once the window in `slot` is shown modally, then closes it.
template <class T>
void WhenShownModally(QPointer<T>& slot, std::function<void(T*)> check) {
    // Must be called before the click that opens the window, since that click returns only after
    // the window has closed. The timer fires inside the modal window's own event loop and does the
    // checking from there.
    auto* poll = new QTimer(qApp);
    // `slot` is held by reference because the window is created only later, so its pointer must be
    // read anew at each tick. `check` is copied, as this function has returned long before the
    // timer fires.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &slot, check] {
        // Visible is not enough: the window must be running modally, or closing it would not be
        // what releases the waiting click. Until then the timer keeps trying.
        if (!slot || !slot->isVisible() || !slot->IsShowingModally()) return;
        // The timer is inside its own signal here, so it is deleted later and not at once;
        // stopping it keeps a second tick from running the check again.
        poll->deleteLater();
        poll->stop();
        check(slot);
        // Ends the modal loop and lets the click that opened the window return.
        slot->close();
    });
    poll->start(10);
}

} // namespace

class Unit3Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        // The recorder is in place before the program starts and goes only after it has ended, so
        // boxes shown on the way in or out are caught too. A new one for each data row means the
        // lists start empty.
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        boxes.reset();
    }

    void typedDigitsFillTheirPlaces_data();
    void typedDigitsFillTheirPlaces();
    void backspaceEmptiesTheLastPlaceAndTheResult();
    void backspaceAnywhereEmptiesTheResult();
    void theRowFollowsEveryChangeOfTheField_data();
    void theRowFollowsEveryChangeOfTheField();
    void aResultStandsOnlyBesideItsNumber_data();
    void aResultStandsOnlyBesideItsNumber();
    void pastedText_data();
    void pastedText();
    void changingTheBaseClearsAndLoadsItsPictures_data();
    void changingTheBaseClearsAndLoadsItsPictures();
    void clearGoesBackToBase2();
    void missingPictures_data();
    void missingPictures();
    void leavingForTheTopics_data();
    void leavingForTheTopics();
    void buttonsOpenModalWindows_data();
    void buttonsOpenModalWindows();

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

void Unit3Test::typedDigitsFillTheirPlaces_data() {
    QTest::addColumn<int>("baseIndex");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result"); // empty: the number is incomplete

    // 32 + 8 + 2 + 1 = 43.
    QTest::newRow("base 2") << 0 << "101011" << "101011" << "43";
    QTest::newRow("base 2, zeros") << 0 << "000000" << "000000" << "0";
    // Of these keys only 1, 0, 1 and 1 are accepted, which leaves four digits and so the message
    // instead of a result.
    QTest::newRow("base 2 refuses other digits and letters") << 0 << "1234a0 1b1" << "1011" << "";
    QTest::newRow("base 2, a seventh digit refused") << 0 << "1111110" << "111111" << "63";
    QTest::newRow("base 8") << 1 << "777777" << "777777" << "262143";
    // The 8 and both neighbours of the 9 show that a refused key takes no place: 000017 is left, 8
    // + 7 = 15.
    QTest::newRow("base 8 refuses 8 and 9") << 1 << "08000917" << "000017" << "15";
    QTest::newRow("base 16, letters upper-cased") << 2 << "1a2b3c" << "1A2B3C" << "1715004";
    QTest::newRow("base 16") << 2 << "00ff10" << "00FF10" << "65296";
    // The fifth key is the Cyrillic а, which looks like the Latin digit; it must be told apart by
    // its code.
    QTest::newRow("base 16 refuses g and Cyrillic") << 2 << QString::fromUtf8("FgFFаFFЖF") << "FFFFFF" << "16777215";
    QTest::newRow("five digits") << 2 << "1A2B3" << "1A2B3" << "";
    // The character 0x16 is what Ctrl+V produces; the test turns it into that key press.
    QTest::newRow("Ctrl+V refused") << 0 << "1\x16" << "1" << "";
}

void Unit3Test::typedDigitsFillTheirPlaces() {
    QFETCH(int, baseIndex);
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(QString, result);
    PictureFolder pictures;
    TForm3* f = OpenForm3();
    QVERIFY(f);
    PickBase(f, baseIndex);

    // Gives a paste something to show: had Ctrl+V worked, these ones would fill the field instead
    // of leaving the single typed 1.
    QGuiApplication::clipboard()->setText(QStringLiteral("111111"));
    for (const QChar key : keys) {
        if (key == QChar(0x16)) testsupport::TypeControl(f->Edit1, 'V');
        else testsupport::TypeText(f->Edit1, QString(key));
    }
    QCOMPARE(f->Edit1->text(), field);
    // Splitting at the empty string yields every character plus an empty part at each end, which
    // is skipped. "1011" becomes 1, 0, 1, 1 and is then padded with empty slots to six.
    QStringList places = field.split(QString(), Qt::SkipEmptyParts);
    while (places.size() < 6) places << QString();
    QCOMPARE(SlotTexts(f), places);
    VerifyPlaceholders(f);

    Click(f->BitBtn5);
    QCOMPARE(f->Label8->text(), result);
    // Comparing the whole list also proves that no second box came up.
    QCOMPARE(boxes->messages, result.isEmpty() ? QStringList{kIncomplete} : QStringList());
    QCOMPARE(SlotTexts(f), places);
    QVERIFY(boxes->errors.isEmpty());
}

void Unit3Test::backspaceEmptiesTheLastPlaceAndTheResult() {
    TForm3* f = OpenForm3();
    QVERIFY(f);
    QTest::keyClicks(f->Edit1, QStringLiteral("101011"));
    Click(f->BitBtn5);
    QCOMPARE(f->Label8->text(), QStringLiteral("43"));

    // `length` is the number of digits before the key press. In the first round the field becomes
    // 10101, slot 5 empties and slot 4 keeps its 1.
    for (int length = 6; length >= 1; --length) {
        testsupport::TypeBackspace(f->Edit1);
        QCOMPARE(f->Edit1->text(), QStringLiteral("101011").left(length - 1));
        QCOMPARE(Digits(f)[length - 1]->text(), QString());
        // At length 1 there is no slot to the left to look at.
        if (length > 1) QCOMPARE(Digits(f)[length - 2]->text(), QStringLiteral("101011").mid(length - 2, 1));
        // The first Backspace already removes the 43; the later rounds check that nothing brings a
        // result back.
        QCOMPARE(f->Label8->text(), QString());
        VerifyPlaceholders(f);
    }
    QVERIFY(boxes->messages.isEmpty());
}

// The key rule's Backspace empties the result wherever the caret stands,
// even where it deletes nothing.
void Unit3Test::backspaceAnywhereEmptiesTheResult() {
    TForm3* f = OpenForm3();
    QVERIFY(f);
    QTest::keyClicks(f->Edit1, QStringLiteral("111111"));
    Click(f->BitBtn5);
    QCOMPARE(f->Label8->text(), QStringLiteral("63"));
    // With the caret before the first digit Backspace has nothing to delete, so only the result
    // may change.
    QTest::keyClick(f->Edit1, Qt::Key_Home);
    testsupport::TypeBackspace(f->Edit1);
    QCOMPARE(f->Edit1->text(), QStringLiteral("111111"));
    QCOMPARE(SlotTexts(f), QStringList(6, QStringLiteral("1")));
    QCOMPARE(f->Label8->text(), QString());

    // On an empty field it changes nothing at all.
    QTest::keyClick(f->Edit1, Qt::Key_End, Qt::ShiftModifier);
    // The caret was still at the front, so Shift+End has selected all six digits for this key.
    QTest::keyClick(f->Edit1, Qt::Key_Delete);
    testsupport::TypeBackspace(f->Edit1);
    QCOMPARE(f->Edit1->text(), QString());
    QCOMPARE(SlotTexts(f), QStringList(6, QString()));
    VerifyPlaceholders(f);
    QVERIFY(boxes->messages.isEmpty() && boxes->errors.isEmpty());
}

namespace {

// Edits a field as a user does, step by step: "Left", "Home", "Shift+Home",
// "Delete" and the like are keys, "paste" is Shift+Insert, "cut" is
// Shift+Delete, "undo" the context menu's undo, "clip:<text>" puts text on
// the clipboard, and anything else is typed key by key.
void Edit(QLineEdit* field, const QStringList& steps) {
    // Names that stand for key presses. A step is looked up here first, so these words cannot be
    // typed as text by Edit.
    const QList<std::pair<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>>> keys = {
        {QStringLiteral("Left"), {Qt::Key_Left, Qt::NoModifier}},
        {QStringLiteral("Right"), {Qt::Key_Right, Qt::NoModifier}},
        {QStringLiteral("Home"), {Qt::Key_Home, Qt::NoModifier}},
        {QStringLiteral("End"), {Qt::Key_End, Qt::NoModifier}},
        {QStringLiteral("Delete"), {Qt::Key_Delete, Qt::NoModifier}},
        {QStringLiteral("Shift+Left"), {Qt::Key_Left, Qt::ShiftModifier}},
        {QStringLiteral("Shift+Home"), {Qt::Key_Home, Qt::ShiftModifier}},
        {QStringLiteral("paste"), {Qt::Key_Insert, Qt::ShiftModifier}},
        {QStringLiteral("cut"), {Qt::Key_Delete, Qt::ShiftModifier}},
    };
    for (const QString& step : steps) {
        const auto key = std::find_if(keys.begin(), keys.end(), [&step](const auto& k) { return k.first == step; });
        if (key != keys.end()) {
            QTest::keyClick(field, key->second.first, key->second.second);
        } else if (step == QStringLiteral("Backspace")) {
            testsupport::TypeBackspace(field);
        } else if (step == QStringLiteral("undo")) {
            // The menu's first item, shown with its shortcut Ctrl+Z.
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            QAction* undo = menu->actions().value(0);
            // value(0) is null for an empty menu. The item is recognised by its shortcut and not
            // by its caption, so a translated menu passes too.
            QVERIFY(undo && undo->text().endsWith(QStringLiteral("\tCtrl+Z")) && undo->isEnabled());
            undo->trigger();
        } else if (step.startsWith(QStringLiteral("clip:"))) {
            // Skips the five characters of "clip:" and keeps the rest unchanged, spaces included.
            QGuiApplication::clipboard()->setText(step.mid(5));
        } else {
            testsupport::TypeText(field, step);
        }
    }
}

} // namespace

void Unit3Test::theRowFollowsEveryChangeOfTheField_data() {
    QTest::addColumn<int>("baseIndex");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("result");  // after "Выполнить"; empty: a message
    QTest::addColumn<QString>("message");

    // A null QString compares equal to an empty one, so it stands for an absent result as well as
    // an absent message.
    const QString none;
    // Two steps left put the caret after 1011; Backspace takes the fourth digit and the 0 goes in
    // its place, giving 101001 = 32 + 8 + 1 = 41.
    QTest::newRow("a digit replaced in the middle")
        << 0 << QStringList{"101101", "Left", "Left", "Backspace", "0"} << "101001" << "1,0,1,0,0,1" << "41" << none;
    QTest::newRow("a digit typed at the front")
        << 0 << QStringList{"10", "Home", "1"} << "110" << "1,1,0,,," << none << kIncomplete;
    QTest::newRow("Delete in the middle")
        << 1 << QStringList{"123456", "Home", "Right", "Delete"} << "13456" << "1,3,4,5,6," << none << kIncomplete;
    QTest::newRow("Backspace at the front deletes nothing")
        << 0 << QStringList{"101", "Home", "Backspace"} << "101" << "1,0,1,,," << none << kIncomplete;
    QTest::newRow("a pasted number")
        << 0 << QStringList{"clip:101101", "paste"} << "101101" << "1,0,1,1,0,1" << "45" << none;
    QTest::newRow("pasted into the middle")
        << 2 << QStringList{"ab", "Left", "clip:12", "paste"} << "A12B" << "A,1,2,B,," << none << kIncomplete;
    // A paste goes past the key filter, so the 2 reaches both the field and the row, and only the
    // button refuses it.
    QTest::newRow("pasted digits of another base")
        << 0 << QStringList{"clip:101201", "paste"} << "101201" << "1,0,1,2,0,1" << none << kForeignDigits;
    QTest::newRow("cut") << 0 << QStringList{"101101", "Shift+Left", "Shift+Left", "cut"} << "1011" << "1,0,1,1,,"
                         << none << kIncomplete;
    QTest::newRow("undo") << 0 << QStringList{"101101", "Home", "Delete", "undo"} << "101101" << "1,0,1,1,0,1"
                          << "45" << none;
    QTest::newRow("the whole field selected and typed over")
        << 0 << QStringList{"101011", "Shift+Home", "1"} << "1" << "1,,,,," << none << kIncomplete;
    // The selection covers the 3 alone. Replacing it with F adds 12 · 16 = 192 to 1715004, which
    // gives 1715196.
    QTest::newRow("a selection in the middle typed over")
        << 2 << QStringList{"1a2b3c", "Left", "Shift+Left", "f"} << "1A2BFC" << "1,A,2,B,F,C" << "1715196" << none;
}

// After any change of the field the row shows exactly its characters, so
// the sum on the screen is the number "Выполнить" converts.
void Unit3Test::theRowFollowsEveryChangeOfTheField() {
    QFETCH(int, baseIndex);
    QFETCH(QStringList, steps);
    QFETCH(QString, field);
    QFETCH(QString, row);
    QFETCH(QString, result);
    QFETCH(QString, message);
    TForm3* f = OpenForm3();
    QVERIFY(f);
    PickBase(f, baseIndex);
    // For base 2 PickBase sends no key and leaves the focus in the list, so it is brought back
    // before the editing starts.
    f->Edit1->setFocus();

    Edit(f->Edit1, steps);
    QCOMPARE(f->Edit1->text(), field);
    QCOMPARE(SlotTexts(f), Places(qPrintable(row)));
    VerifyPlaceholders(f);

    Click(f->BitBtn5);
    QCOMPARE(f->Label8->text(), result);
    QCOMPARE(boxes->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(boxes->errors.isEmpty());
}

// The steps begin with 101101 in the field, the caret at its end and 45 as the result. An empty
// result column means the 45 must be gone.
void Unit3Test::aResultStandsOnlyBesideItsNumber_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("result");

    QTest::newRow("a digit changed in the middle")
        << QStringList{"Left", "Left", "Backspace", "0"} << "101001" << "1,0,1,0,0,1" << "";
    QTest::newRow("Delete") << QStringList{"Home", "Delete"} << "01101" << "0,1,1,0,1," << "";
    QTest::newRow("cut") << QStringList{"Shift+Left", "cut"} << "10110" << "1,0,1,1,0," << "";
    QTest::newRow("another number pasted over it")
        << QStringList{"Shift+Home", "clip:111111", "paste"} << "111111" << "1,1,1,1,1,1" << "";
    // Still the number it was worked out from: the result stays.
    QTest::newRow("the same number pasted over it")
        << QStringList{"Shift+Home", "clip:101101", "paste"} << "101101" << "1,0,1,1,0,1" << "45";
    // A full field refuses the key, and nothing changes.
    QTest::newRow("a key at the end of the full field") << QStringList{"End", "1"} << "101101" << "1,0,1,1,0,1" << "45";
    QTest::newRow("Backspace at the end") << QStringList{"Backspace"} << "10110" << "1,0,1,1,0," << "";
}

// The result of "Выполнить" goes as soon as the field holds another number.
void Unit3Test::aResultStandsOnlyBesideItsNumber() {
    QFETCH(QStringList, steps);
    QFETCH(QString, field);
    QFETCH(QString, row);
    QFETCH(QString, result);
    TForm3* f = OpenForm3();
    QVERIFY(f);
    QTest::keyClicks(f->Edit1, QStringLiteral("101101"));
    Click(f->BitBtn5);
    QCOMPARE(f->Label8->text(), QStringLiteral("45"));

    Edit(f->Edit1, steps);
    QCOMPARE(f->Edit1->text(), field);
    QCOMPARE(SlotTexts(f), Places(qPrintable(row)));
    VerifyPlaceholders(f);
    // What counts is the number in the field and not the editing itself: pasting 101101 over
    // itself keeps the 45, while any row that ends with a different number loses it.
    QCOMPARE(f->Label8->text(), result);
    QVERIFY(boxes->messages.isEmpty() && boxes->errors.isEmpty());
}

void Unit3Test::pastedText_data() {
    QTest::addColumn<int>("baseIndex");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");  // empty: a message instead
    QTest::addColumn<QString>("message");

    QTest::newRow("base 2, a 2") << 0 << "101201" << "" << kForeignDigits;
    // The third character is a Cyrillic о that looks like a zero. With it the text is six
    // characters long, so the complaint is about the digit and not the length.
    QTest::newRow("base 2, a Cyrillic letter") << 0 << QString::fromUtf8("10о101") << "" << kForeignDigits;
    QTest::newRow("base 8, an 8") << 1 << "123458" << "" << kForeignDigits;
    QTest::newRow("base 16, a G") << 2 << "00FG10" << "" << kForeignDigits;
    // The field shows pasted letters in upper case too.
    QTest::newRow("base 16, lower case") << 2 << "00ff10" << "65296" << "";
    // The space is not trimmed: it takes the first place and counts as a foreign digit.
    QTest::newRow("base 16, a space") << 2 << " FFFFF" << "" << kForeignDigits;
    QTest::newRow("too short") << 2 << "FF" << "" << kIncomplete;
    QTest::newRow("digits of the base") << 1 << "000017" << "15" << "";
    // The field holds six characters, so the seventh is dropped and 101011 = 43 is converted.
    QTest::newRow("cut to six characters") << 0 << "1010111" << "43" << "";
}

void Unit3Test::pastedText() {
    QFETCH(int, baseIndex);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    QFETCH(QString, message);
    PictureFolder pictures;
    TForm3* f = OpenForm3();
    QVERIFY(f);
    PickBase(f, baseIndex);

    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(f->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    // The field's own two changes to a paste: it is cut to six characters and put in upper case.
    const QString shown = pasted.left(6).toUpper();
    QCOMPARE(f->Edit1->text(), shown);
    // Pasted text passes no key handler; the row shows it all the same.
    QStringList places = shown.split(QString(), Qt::SkipEmptyParts);
    while (places.size() < 6) places << QString();
    QCOMPARE(SlotTexts(f), places);
    VerifyPlaceholders(f);

    Click(f->BitBtn5);
    QCOMPARE(f->Label8->text(), result);
    QCOMPARE(boxes->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(boxes->errors.isEmpty());
}

void Unit3Test::changingTheBaseClearsAndLoadsItsPictures_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("digitOfNewBase");

    // F is a digit only in base 16, so its acceptance shows that the key filter has changed along
    // with the list.
    QTest::newRow("2 to 16") << 0 << "101" << 2 << "F";
    QTest::newRow("16 to 8") << 2 << "1A2B3C" << 1 << "7";
    QTest::newRow("8 to 2") << 1 << "7" << 0 << "1";
}

void Unit3Test::changingTheBaseClearsAndLoadsItsPictures() {
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(int, to);
    QFETCH(QString, digitOfNewBase);
    PictureFolder pictures;
    TForm3* f = OpenForm3();
    QVERIFY(f);
    PickBase(f, from);
    QTest::keyClicks(f->Edit1, typed);
    // 1A2B3C gives a result to be cleared, while 101 and 7 are too short and bring up the message
    // about an incomplete number. That is why only the errors are checked at the end.
    Click(f->BitBtn5);

    PickBase(f, to);
    QCOMPARE(f->Edit1->text(), QString());
    QCOMPARE(SlotTexts(f), QStringList(6, QString()));
    QCOMPARE(f->Label8->text(), QString());
    VerifyPlaceholders(f);
    VerifyWeights(f, to);
    // After a successful change the user can type at once, without going back to the field.
    QCOMPARE(QApplication::focusWidget(), f->Edit1);

    QTest::keyClicks(f->Edit1, digitOfNewBase);
    QCOMPARE(f->Label2->text(), digitOfNewBase);
    QVERIFY(boxes->errors.isEmpty());
}

void Unit3Test::clearGoesBackToBase2() {
    PictureFolder pictures;
    TForm3* f = OpenForm3();
    QVERIFY(f);
    PickBase(f, 2);
    QTest::keyClicks(f->Edit1, QStringLiteral("ffffff"));
    Click(f->BitBtn5);
    QCOMPARE(f->Label8->text(), QStringLiteral("16777215"));

    Click(f->BitBtn4);
    QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("2"));
    QCOMPARE(f->Edit1->text(), QString());
    QCOMPARE(SlotTexts(f), QStringList(6, QString()));
    QCOMPARE(f->Label8->text(), QString());
    VerifyPlaceholders(f);
    // Clearing reads the base 2 files from the folder, so the weights are now 1_1 to 1_6 and not
    // the drawn ones of a new window.
    VerifyWeights(f, 0);
    QCOMPARE(QApplication::focusWidget(), f->Edit1);
    // The f was accepted a moment ago in base 16; losing it now shows that the key filter is back
    // in base 2 as well.
    QTest::keyClicks(f->Edit1, QStringLiteral("f1"));
    QCOMPARE(f->Edit1->text(), QStringLiteral("1"));
    QVERIFY(boxes->errors.isEmpty());
}

void Unit3Test::missingPictures_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("startBase"); // picked first, its pictures present
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("baseIndex");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("weightsBase"); // what the weights show after
    QTest::addColumn<int>("loaded");

    // Base 2 is current from the start and reads no file, so the empty folder is noticed only when
    // base 8 is picked.
    QTest::newRow("empty folder, base 8")
        << QStringList() << 0 << "pick" << 1 << "Cannot open file img\\2_1.bmp." << -1 << 0;
    // Loading goes from left to right and stops at the first absent file: two weights change and
    // the other four keep their drawn pictures.
    QTest::newRow("two of base 16")
        << Places("3_1,3_2") << 0 << "pick" << 2 << "Cannot open file img\\3_3.bmp." << 2 << 2;
    // The list goes to base 2 although its pictures cannot be read, so the weights still show all
    // six of base 16.
    QTest::newRow("Очистить without base 2")
        << Places("3_1,3_2,3_3,3_4,3_5,3_6") << 2 << "clear" << 0 << "Cannot open file img\\1_1.bmp." << 2 << 6;
}

void Unit3Test::missingPictures() {
    QFETCH(QStringList, present);
    QFETCH(int, startBase);
    QFETCH(QString, action);
    QFETCH(int, baseIndex);
    QFETCH(QString, error);
    QFETCH(int, weightsBase);
    QFETCH(int, loaded);
    // An empty list would mean every picture; one unrelated file stands in.
    PictureFolder pictures(present.isEmpty() ? QStringList{QStringLiteral("9_9")} : present);
    TForm3* f = OpenForm3();
    QVERIFY(f);
    PickBase(f, startBase);
    QVERIFY(boxes->errors.isEmpty());
    QTest::keyClicks(f->Edit1, QStringLiteral("1"));

    QWidget* used = nullptr;
    if (action == QStringLiteral("clear")) {
        used = f->BitBtn4;
        // Whether a click gives a button the focus depends on the platform, so it is set here for
        // the check that follows.
        used->setFocus();
        Click(f->BitBtn4);
    } else {
        used = f->ComboBox1;
        PickBase(f, baseIndex);
    }
    // Just one box, though more files may be absent, because loading ends at the first failure.
    QCOMPARE(boxes->errors, QStringList{error});
    // After a failure the focus stays on the control that was used instead of moving to the field.
    QCOMPARE(QApplication::focusWidget(), used);
    QCOMPARE(f->ComboBox1->currentIndex(), baseIndex);
    VerifyWeights(f, weightsBase, loaded);
    // The row was cleared before the pictures failed.
    QCOMPARE(f->Edit1->text(), QString());
    VerifyPlaceholders(f);

    // The window goes on working in the chosen base.
    f->Edit1->setFocus();
    QTest::keyClicks(f->Edit1, QStringLiteral("111111"));
    Click(f->BitBtn5);
    // Six ones are worth (b⁶ − 1) / (b − 1): 63 in base 2, 262143 / 7 = 37449 in base 8 and
    // 16777215 / 15 = 1118481 in base 16.
    QCOMPARE(f->Label8->text(), Places("63,37449,1118481")[baseIndex]);
    QCOMPARE(boxes->errors.size(), 1);
}

void Unit3Test::leavingForTheTopics_data() {
    // The object name of the button to click; empty means closing the window itself.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("Назад") << "BitBtn1" << true;
    QTest::newRow("Выход") << "BitBtn2" << false;
    QTest::newRow("close box") << "" << false;
}

void Unit3Test::leavingForTheTopics() {
    QFETCH(QString, how);
    QFETCH(bool, cleared);
    PictureFolder pictures;
    // A QPointer turns null if the form is deleted, so the comparison with the reopened window
    // does not rest on a stale address.
    QPointer<TForm3> f = OpenForm3();
    QVERIFY(f);
    PickBase(f, 2);
    QTest::keyClicks(f->Edit1, QStringLiteral("1a2b3c"));
    Click(f->BitBtn5);

    if (how.isEmpty()) f->close();
    else Click(f->findChild<QPushButton*>(how));
    QVERIFY(!f->isVisible());
    QVERIFY(ui::Windows().Form2->isVisible());
    // Read from the hidden window: "Назад" empties the field, the result and the row, while the
    // other two ways leave them as they were.
    QCOMPARE(f->Edit1->text(), cleared ? QString() : QStringLiteral("1A2B3C"));
    QCOMPARE(f->Label8->text(), cleared ? QString() : QStringLiteral("1715004"));
    QCOMPARE(f->Label2->text(), cleared ? QString() : QStringLiteral("1"));
    VerifyPlaceholders(f);

    // The topic opened again is a new window as designed, whatever was left.
    TForm3* again = OpenForm3();
    QVERIFY(again && again != f);
    VerifyFresh(again);
    QVERIFY(boxes->messages.isEmpty() && boxes->errors.isEmpty());
}

void Unit3Test::buttonsOpenModalWindows_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");

    QTest::newRow("Справка") << "BitBtn3" << "Form4";
    QTest::newRow("Работа с числами") << "BitBtn6" << "Form9";
}

void Unit3Test::buttonsOpenModalWindows() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    TForm3* f = OpenForm3();
    QVERIFY(f);
    // No picture folder is set up in this test, so a new window has to show its designed state
    // without one.
    VerifyFresh(f);

    // Stays empty if no modal window ever appears, which the comparison after the click then
    // reports.
    QString seen;
    // Holding `seen` by reference works because the callback runs while the click below is still
    // waiting, with this function's variables alive.
    auto record = [&seen, f](app::Form* modal) {
        seen = modal->objectName();
        QVERIFY(f->isVisible());
    };
    // Armed before the click, which would otherwise wait for a window nobody closes.
    if (window == QStringLiteral("Form4")) WhenShownModally<TForm4>(ui::Windows().Form4, record);
    else WhenShownModally<TForm9>(ui::Windows().Form9, record);
    Click(f->findChild<QPushButton*>(button));
    // The click returns only once the modal window has been closed.
    QCOMPARE(seen, window);
    QVERIFY(f->isVisible());
    QVERIFY(boxes->messages.isEmpty() && boxes->errors.isEmpty());
}

QTEST_MAIN(Unit3Test)
#include "unit3_test.moc"
