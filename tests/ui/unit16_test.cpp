// SPDX-License-Identifier: GPL-3.0-or-later
// The window of column arithmetic as a student works it: the operands' keys
// follow the base in the base field (Russian-layout look-alikes for hex),
// pastes by the same rule, Enter, Escape, the refusals, and each operation's
// result with its working read as text.
#include "testsupport.h"

#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/updown.h"
#include "ui/Unit2.h"
#include "ui/Unit16.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// Works the column arithmetic window by keyboard and compares the result line, the spoken working
// and the refusals. Tests open it through the topics window, set the base or the operation where
// they need to, type the operands and press Enter in one of the fields. The order matters, since
// operand keys are filtered by the base in force when they are typed, and two tests change the
// base afterwards on purpose. Refused keys are told in a label, while numbers that cannot be
// calculated are told in a message box that the fixture records.
TForm16* OpenForm16() {
    QTest::mouseClick(ui::Windows().Start->BitBtn1, Qt::LeftButton);
    app::LinkLabel* link = ui::Windows().Form2->Label7;
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    TForm16* f = ui::Windows().Form16;
    // A window that never becomes active would not receive the keys, so the callers get null and
    // fail at their first check.
    if (!f || !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

// Index 0 adds, 1 subtracts, 2 multiplies and 3 divides, as the rows of operations_data() show.
// The focus moves along with the choice, so it is looked up again for each key.
void ChooseOperation(TForm16* f, int index) {
    f->RadioGroup1->Button(f->RadioGroup1->ItemIndex())->setFocus();
    while (f->RadioGroup1->ItemIndex() < index) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    while (f->RadioGroup1->ItemIndex() > index) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
}

// The base by the spin button's arrow keys in the base field, from 2.
void ChooseBase(TForm16* f, int base) {
    f->Edit3->setFocus();
    // Up is pressed base − 2 times, for example 14 times for base 16. The count assumes that the
    // field still shows 2, so call this only once on a newly opened window; for base 2 it presses
    // nothing.
    for (int b = 2; b < base; ++b) QTest::keyClick(f->Edit3, Qt::Key_Up);
}

// Keys are added to what the field already holds; nothing is cleared first.
void Type(QLineEdit* field, const QString& keys) {
    field->setFocus();
    testsupport::TypeKeys(field, keys);
}

} // namespace

class Unit16Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        // Recording starts before the program and stops after it has ended. Each data row gets a
        // new, empty list, which is why tests can compare the whole list of messages.
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        boxes.reset();
    }

    void operandKeys_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("binary") << 2 << "1012" << "101" << "«2» — не цифра системы счисления с основанием 2";
        // Only the comma is dropped, so 7,1 turns into 71, and the refusal is still shown after
        // the accepted 1.
        QTest::newRow("no comma in whole numbers") << 8 << "7,1" << "71" << "Здесь нужны целые числа";
        QTest::newRow("hex, Russian layout") << 16 << QString::fromUtf8("ас1е") << "AC1E" << "";
        QTest::newRow("base 5") << 5 << "45" << "4" << "«5» — не цифра системы счисления с основанием 5. Её цифры: от 0 до 4";
        // Base 12 has B as its last digit, so B passes and C does not. The row quotes the middle
        // of the message, which is why the check looks for the text anywhere in the label.
        QTest::newRow("base 12") << 12 << "BC" << "B" << "Её цифры: от 0 до 9 и от A до B";
        QTest::newRow("seventeen hex digits") << 16 << "12345678901234567" << "1234567890123456" << "Не больше 16 цифр";
    }
    void operandKeys() {
        QFETCH(int, base);
        QFETCH(QString, keys);
        QFETCH(QString, field);
        QFETCH(QString, refusal);
        TForm16* f = OpenForm16();
        QVERIFY(f);
        ChooseBase(f, base);
        // Confirms that the arrow keys did set the base, so that a failure further down concerns
        // the operand and not the base field.
        QCOMPARE(f->Edit3->text(), QString::number(base));
        Type(f->Edit2, keys);
        QCOMPARE(f->Edit2->text(), field);
        if (refusal.isEmpty()) QVERIFY(f->Label4->text().isEmpty());
        else QVERIFY2(f->Label4->text().contains(refusal), qPrintable(f->Label4->text()));
    }

    void pasteFollowsTheBase() {
        TForm16* f = OpenForm16();
        QVERIFY(f);
        ChooseBase(f, 8);
        QGuiApplication::clipboard()->setText(QStringLiteral("17 77"));
        Type(f->Edit1, QStringLiteral("\x16"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("1777"));
        // 1 is an octal digit and 9 is not. The whole paste is refused, leaving 1777 as it was,
        // and the message names the 9.
        QGuiApplication::clipboard()->setText(QStringLiteral("19"));
        QTest::keyClick(f->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(f->Edit1->text(), QStringLiteral("1777"));
        QVERIFY(f->Label4->text().startsWith(QStringLiteral("«9»")));
    }

    // Enter in a field does the chosen operation in the chosen base.
    void operations_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("spoken");
        // From the right: 9 + 7 = 16 writes 0 and carries 1, F + E + 1 = 30 writes E and carries
        // 1, and 1 + 1 = 2, giving 2E0.
        QTest::newRow("hex sum") << 16 << 0 << "1F9" << "E7" << "2E0"
                                 << QStringList{"Разряд 0: 9 + 7 = 16 = 10₁₆: пишем 0, 1 переносим.",
                                                "Проверка: 505 + 231 = 736 (в десятичной)"};
        // The borrow has to come from digit 3 through two zeros. Each zero becomes 10₂, passes one
        // on and keeps 1, and the leading digit drops to 0, which the result 111 leaves out.
        QTest::newRow("binary borrow through zeros") << 2 << 1 << "1000" << "1" << "111"
                                                     << QStringList{"Разряд 0: занимаем единицу старшего разряда, 0 становится 10₂",
                                                                    "Разряд 1: занимаем единицу старшего разряда, 0 становится 10₂ "
                                                                    "(2 в десятичной), одну единицу отдаём младшему разряду, "
                                                                    "остаётся 1; 1 − 0 = 1.",
                                                                    "Разряд 3: у 1 заняли единицу, осталось 0; 0 − 0 = 0."};
        // The result carries the minus sign "−", not a hyphen, so the expected text must use the
        // same character.
        QTest::newRow("a negative difference") << 8 << 1 << "5" << "7" << "−2"
                                               << QStringList{"Вычитаемое больше уменьшаемого", "Разность: −2₈."};
        // Both rows of the product are EF1, the second shifted one place: EF1 + EF10 = FE01.
        QTest::newRow("hex product") << 16 << 2 << "FF" << "FF" << "FE01"
                                     << QStringList{"FF × F = EF1, со сдвигом на 1 влево.", "255 × 255 = 65025"};
        // 101 − 11 leaves 10; bringing down 1, 0 and 1 in turn gives 101, 100 and 11, and each
        // holds 11 once, so the quotient is 1111 with nothing left over.
        QTest::newRow("binary quotient") << 2 << 3 << "101101" << "11" << "1111, остаток 0"
                                         << QStringList{"101 : 11 — цифра частного 1; вычитаем 11, остаётся 10.",
                                                        "45 : 3 = 15, остаток 0"};
        // After the first subtraction leaves 0, each remaining digit brought down is less than 11
        // and must still write a 0, or 100 would come out as 1.
        QTest::newRow("a quotient digit 0") << 2 << 3 << "1100" << "11" << "100, остаток 0"
                                            << QStringList{"0 меньше 11: цифра частного 0."};
    }
    void operations() {
        QFETCH(int, base);
        QFETCH(int, operation);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, result);
        QFETCH(QStringList, spoken);
        TForm16* f = OpenForm16();
        QVERIFY(f);
        ChooseBase(f, base);
        ChooseOperation(f, operation);
        Type(f->Edit1, first);
        Type(f->Edit2, second);
        QTest::keyClick(f->Edit2, Qt::Key_Return);
        QVERIFY(boxes->messages.isEmpty());
        QCOMPARE(f->Label5->text(), QStringLiteral("Результат: ") + result);
        QVERIFY(f->Image1->isVisible());
        for (const QString& line : spoken)
            QVERIFY2(f->Image1->accessibleName().contains(line), qPrintable(f->Image1->accessibleName()));
    }

    void refusals_data() {
        QTest::addColumn<QString>("base"); // typed over the base field
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty first") << "2" << 0 << "" << "1" << "Введите первое число.";
        QTest::newRow("empty second") << "2" << 0 << "1" << "" << "Введите второе число.";
        // The divisor is 00, so zero has to be recognised by value and not by its spelling.
        QTest::newRow("division by zero") << "2" << 3 << "101" << "00" << "На ноль делить нельзя.";
        QTest::newRow("base 17") << "17" << 0 << "1" << "1" << "Основание системы счисления должно быть от 2 до 16.";
        QTest::newRow("base emptied") << "" << 0 << "1" << "1" << "Основание системы счисления должно быть от 2 до 16.";
    }
    void refusals() {
        QFETCH(QString, base);
        QFETCH(int, operation);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        TForm16* f = OpenForm16();
        QVERIFY(f);
        // The operands go in while the base is still 2, which lets their digits through. Only then
        // is the base replaced, so a bad one meets numbers that are already typed.
        ChooseOperation(f, operation);
        Type(f->Edit1, first);
        Type(f->Edit2, second);
        f->Edit3->setFocus();
        f->Edit3->selectAll();
        // The old base is deleted by a key of its own, because the row with an empty base types
        // nothing that would overwrite the selection.
        QTest::keyClick(f->Edit3, Qt::Key_Delete);
        testsupport::TypeKeys(f->Edit3, base);
        QTest::keyClick(f->Edit3, Qt::Key_Return);
        QCOMPARE(boxes->messages, QStringList{message});
        QVERIFY(!f->Image1->isVisible());
    }

    // Digits left from a larger base are told when the numbers are read.
    void aBaseLoweredUnderItsDigits() {
        TForm16* f = OpenForm16();
        QVERIFY(f);
        ChooseBase(f, 16);
        Type(f->Edit1, QStringLiteral("1F"));
        Type(f->Edit2, QStringLiteral("1"));
        f->Edit3->setFocus();
        // 16 is the largest base, so one more step up returns to 2. The F typed earlier stays in
        // the field and is reported only when Enter reads the numbers.
        QTest::keyClick(f->Edit3, Qt::Key_Up); // wraps to 2
        QCOMPARE(f->Edit3->text(), QStringLiteral("2"));
        QTest::keyClick(f->Edit3, Qt::Key_Return);
        QCOMPARE(boxes->messages,
                 QStringList{QStringLiteral("первое число: «F» — не цифра системы счисления с основанием 2. Её цифры: 0 и 1.")});
        // The focus lands on the operand that the message names, ready to be corrected.
        QCOMPARE(QApplication::focusWidget(), f->Edit1);
    }

    void escapeReturnsToTheTopics() {
        TForm16* f = OpenForm16();
        QVERIFY(f);
        Type(f->Edit1, QStringLiteral("1"));
        QTest::keyClick(f->Edit1, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QVERIFY(ui::Windows().Form2->isVisible());
    }

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

QTEST_MAIN(Unit16Test)
#include "unit16_test.moc"
