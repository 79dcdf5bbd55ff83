// SPDX-License-Identifier: GPL-3.0-or-later
// The window of conversion between 2, 8 and 16 as a student works it: keys
// of the chosen base (the Russian layout's look-alike letters for hex),
// pastes by the same rule, refusals told in the window, Enter, Escape, and
// the working and the table a screen reader reads.
#include "testsupport.h"

#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"
#include "app/widgets/radiogroup.h"
#include "ui/Unit2.h"
#include "ui/Unit15.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// Drives the conversion window with simulated keys and mouse clicks and checks its input field,
// refusal line, message boxes and pictures. Each test reaches the window from the start window
// through the topics window and stops at once if it does not become active. A test that depends on
// a base picks it before typing, because the field judges a key by the base chosen at that moment.
// The recorder of message boxes is shared by the fixture and the tests and is made anew for each
// data row.
TForm15* OpenForm15() {
    QTest::mouseClick(ui::Windows().Start->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(ui::Windows().Form2->Label6, Qt::LeftButton, {}, ui::Windows().Form2->Label6->rect().center());
    TForm15* f = ui::Windows().Form15;
    // The keys sent later go to whatever holds the focus, so the window must be active first. The
    // null result is turned into a failure by the QVERIFY(f) in each caller.
    if (!f || !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

// By the keyboard, as a student without a mouse: the arrows walk the group.
void ChooseBase(TForm15* f, int index) {
    // Index 0 is base 2, 1 is base 8 and 2 is base 16, as the data rows use them. The walk starts
    // from the checked button, since an arrow key moves the choice relative to the button in
    // focus. The focus travels with the choice, so the loops ask for the focused widget again
    // before each key. They end only when the group reports the wanted index, and do nothing if it
    // is already there.
    QRadioButton* checked = f->RadioGroup1->Button(f->RadioGroup1->ItemIndex());
    checked->setFocus();
    while (f->RadioGroup1->ItemIndex() < index) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    while (f->RadioGroup1->ItemIndex() > index) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
}

QString Spoken(QWidget* w) { return w->accessibleName(); }

} // namespace

class Unit15Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        // The recorder is in place before the program starts and outlives its end in cleanup(), so
        // a box shown while starting or closing still finds it. Qt Test calls this pair around
        // every data row, so no row sees text or messages left by another.
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        boxes.reset();
    }

    void typedKeys_data() {
        QTest::addColumn<int>("baseIndex");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("refusal"); // the start of what the window says, or empty

        QTest::newRow("binary") << 0 << "1011011,101" << "1011011,101" << "";
        // The 2 is dropped but the 1 after it is accepted, giving 101. The refusal is read after
        // the last key, so it has to outlast that accepted 1.
        QTest::newRow("a 2 refused in binary") << 0 << "1021" << "101" << "«2» — не цифра системы счисления с основанием 2";
        QTest::newRow("a point is a comma") << 0 << "1.1" << "1,1" << "";
        QTest::newRow("a second comma refused") << 1 << "7,1,2" << "7,12" << "В числе может быть только одна запятая";
        QTest::newRow("an 8 in octal") << 1 << "178" << "17" << "«8» — не цифра системы счисления с основанием 8. Её цифры: от 0 до 7";
        QTest::newRow("Russian-layout letters for hex") << 2 << QString::fromUtf8("аВсЕ,f") << "ABCE,F" << "";
        QTest::newRow("a Russian letter with no digit") << 2 << QString::fromUtf8("1Д") << "1" << "«Д» — не цифра";
        QTest::newRow("a space typed goes nowhere") << 2 << "1 2" << "12" << "";
        // The first eight digits stay and only the ninth is turned away.
        QTest::newRow("nine hex digits before the comma") << 2 << "123456789" << "12345678" << "Не больше 8 цифр";
        // "\b" stands for Backspace: 11 becomes 1, and the 0 then makes 10.
        QTest::newRow("Backspace") << 0 << "11\b0" << "10" << "";
    }
    void typedKeys() {
        QFETCH(int, baseIndex);
        QFETCH(QString, keys);
        QFETCH(QString, field);
        QFETCH(QString, refusal);
        TForm15* f = OpenForm15();
        QVERIFY(f);
        ChooseBase(f, baseIndex);
        f->Edit1->setFocus();
        testsupport::TypeKeys(f->Edit1, keys);
        QCOMPARE(f->Edit1->text(), field);
        // An empty refusal means that the window must say nothing at all. Otherwise only the start
        // of the message is compared, so a row may leave out the list of allowed digits that
        // follows.
        if (refusal.isEmpty()) QVERIFY2(f->Label2->text().isEmpty(), qPrintable(f->Label2->text()));
        else QVERIFY2(f->Label2->text().startsWith(refusal), qPrintable(f->Label2->text()));
        // A wrong key is answered in Label2 and must not raise a message box.
        QVERIFY(boxes->messages.isEmpty() && boxes->errors.isEmpty());
    }

    void pasted_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("shiftInsert");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("refused");

        QTest::newRow("Ctrl+V, grouped with spaces") << "" << "1011 0110" << false << "10110110" << false;
        QTest::newRow("Shift+Insert, grouped with spaces") << "" << "1011 0110" << true << "10110110" << false;
        // A paste is taken whole or not at all: 1021 has three valid binary digits, yet none of
        // them is added to 11. No base is chosen in this test, so the rows rely on the window
        // opening in base 2.
        QTest::newRow("Shift+Insert of a wrong digit") << "11" << "1021" << true << "11" << true;
        QTest::newRow("Ctrl+V of a wrong digit") << "11" << "abc" << false << "11" << true;
        // The comma is valid by itself; it is refused because the field already has one.
        QTest::newRow("a second comma by paste") << "1,1" << ",1" << true << "1,1" << true;
    }
    void pasted() {
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(bool, shiftInsert);
        QFETCH(QString, field);
        QFETCH(bool, refused);
        TForm15* f = OpenForm15();
        QVERIFY(f);
        f->Edit1->setFocus();
        testsupport::TypeKeys(f->Edit1, before);
        QGuiApplication::clipboard()->setText(clipboard);
        // Both ways of pasting must obey the same rule. "\x16" is the control character that
        // Ctrl+V produces, while Shift+Insert is sent as a key with its modifier.
        if (shiftInsert) QTest::keyClick(f->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        else testsupport::TypeKeys(f->Edit1, QStringLiteral("\x16"));
        QCOMPARE(f->Edit1->text(), field);
        QCOMPARE(!f->Label2->text().isEmpty(), refused);
    }

    // Enter converts; the working and the table are read as text.
    void enterShowsTheWorking_data() {
        QTest::addColumn<int>("baseIndex");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("spoken");
        // Grouping runs outwards from the comma. By threes, 001 011 011 , 101 gives 133,5; by
        // fours, 0101 1011 , 1010 gives 5B,A, which takes one added zero on the left and one on
        // the right.
        QTest::newRow("binary with a fraction") << 0 << "1011011,101"
                                                << QStringList{"001 — 1, 011 — 3, 011 — 3; после запятой: 101 — 5",
                                                               "1011011,101₂ = 133,5₈", "1011011,101₂ = 5B,A₁₆",
                                                               "слева — 1, справа — 1"};
        // 1 and 7 become 001 and 111, and 4 becomes 100. With the outer zeros dropped that is
        // 1111,1, and padding the fraction to 1000 gives F,8.
        QTest::newRow("octal through binary") << 1 << "17,4"
                                              << QStringList{"17,4₈ = 1111,1₂", "1111,1₂ = F,8₁₆"};
        QTest::newRow("hex with Russian letters") << 2 << QString::fromUtf8("с,е")
                                                  << QStringList{"C,E₁₆ = 1100,111₂", "1100,111₂ = 14,7₈"};
    }
    void enterShowsTheWorking() {
        QFETCH(int, baseIndex);
        QFETCH(QString, number);
        QFETCH(QStringList, spoken);
        TForm15* f = OpenForm15();
        QVERIFY(f);
        ChooseBase(f, baseIndex);
        f->Edit1->setFocus();
        testsupport::TypeKeys(f->Edit1, number);
        QTest::keyClick(f->Edit1, Qt::Key_Return);
        QVERIFY(f->Image1->isVisible() && f->Image2->isVisible());
        // Each expected line may stand anywhere in the accessible name, so neither the order nor
        // the text between the lines is fixed here.
        for (const QString& line : spoken) QVERIFY2(Spoken(f->Image1).contains(line), qPrintable(Spoken(f->Image1)));
        QVERIFY(Spoken(f->Image2).startsWith(QStringLiteral("Таблица триад и тетрад")));
        // The picture holds the whole working.
        QVERIFY(f->Image1->width() > 100 && f->Image1->height() > 150);
        // Another base makes the working stale: it goes.
        ChooseBase(f, (baseIndex + 1) % 3);
        QVERIFY(!f->Image1->isVisible());
    }

    void unfinishedNumbersAreTold_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Сначала введите число.";
        QTest::newRow("a comma first") << ",1" << "Перед запятой нужна хотя бы одна цифра (например, 0,1).";
        QTest::newRow("a comma last") << "1," << "После запятой нужна хотя бы одна цифра.";
    }
    void unfinishedNumbersAreTold() {
        QFETCH(QString, number);
        QFETCH(QString, message);
        TForm15* f = OpenForm15();
        QVERIFY(f);
        f->Edit1->setFocus();
        testsupport::TypeKeys(f->Edit1, number);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // Comparing the whole list also proves that exactly one box was shown.
        QCOMPARE(boxes->messages, QStringList{message});
        QVERIFY(!f->Image1->isVisible());
    }

    // A number typed in 16 and then read in 2 is refused when it is read.
    void aDigitLeftFromAnotherBase() {
        TForm15* f = OpenForm15();
        QVERIFY(f);
        ChooseBase(f, 2);
        f->Edit1->setFocus();
        testsupport::TypeKeys(f->Edit1, QStringLiteral("1F"));
        ChooseBase(f, 0);
        f->Edit1->setFocus();
        // The cursor is put at the end so that the Backspace below removes the F left over from
        // base 16. The 1 that follows makes 11, and the next F is refused because the keys now
        // follow base 2.
        QTest::keyClick(f->Edit1, Qt::Key_End);
        testsupport::TypeKeys(f->Edit1, QStringLiteral("\b1"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("11"));
        testsupport::TypeKeys(f->Edit1, QStringLiteral("F"));
        QTest::keyClick(f->Edit1, Qt::Key_Home);
        testsupport::TypeKeys(f->Edit1, QStringLiteral("1"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("111"));
    }

    void escapeAndBackReturnToTheTopics_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("«Назад»") << false;
    }
    void escapeAndBackReturnToTheTopics() {
        QFETCH(bool, escape);
        TForm15* f = OpenForm15();
        QVERIFY(f);
        f->Edit1->setFocus();
        testsupport::TypeKeys(f->Edit1, QStringLiteral("101"));
        if (escape) QTest::keyClick(f->Edit1, Qt::Key_Escape);
        else QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QVERIFY(ui::Windows().Form2->isVisible());
    }

    void clearEmptiesTheWindow() {
        TForm15* f = OpenForm15();
        QVERIFY(f);
        f->Edit1->setFocus();
        // The 2 is refused, so the field holds 101, a number that Enter can convert. Clearing must
        // then empty the field and the refusal line, hide the working and give the focus back to
        // the field.
        testsupport::TypeKeys(f->Edit1, QStringLiteral("1012"));
        QTest::keyClick(f->Edit1, Qt::Key_Return);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        QVERIFY(f->Edit1->text().isEmpty() && f->Label2->text().isEmpty() && !f->Image1->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->Edit1);
    }

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

QTEST_MAIN(Unit15Test)
#include "unit15_test.moc"
