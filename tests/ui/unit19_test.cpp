// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring window typed into: the weight of a symbol and back with
// its working and its place among the powers of two, a message's volume,
// units converted, words counted; letters refused by the fields.
#include "testsupport.h"

#include "app/widgets/labels.h"
#include "app/widgets/stringgrid.h"
#include "ui/Unit19.h"
#include "ui/Unit2.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Goes the user's way: the start window's button first, since Form2 is used right after it, then
// the signal of Label8. Null comes back when Form19 does not exist or does not become active in
// time, so each test checks the pointer before it types.
TForm19* Open() {
    QTest::mouseClick(ui::Windows().Start->BitBtn1, Qt::LeftButton);
    emit ui::Windows().Form2->Label8->clicked();
    TForm19* f = ui::Windows().Form19;
    if (!f || !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

// Replaces the text by key events instead of setText, so the key filter sees each character. With
// an empty text the Delete press does all the work, and this is how the tests empty a field.
void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    testsupport::TypeKeys(field, text);
}

// Lets the expected strings be written with plain spaces where the window puts no-break ones. The
// text is taken by value because replace() changes it in place.
QString Spaced(QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); }

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every row starts a
// new program and sees nothing typed by the row before it.
class Unit19Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() { testsupport::StartProgram(); }
    void cleanup() { testsupport::EndProgram(); }

    // The weight is the smallest i with N ≤ 2^i: 20 lies between 16 and 32 and gives 5, 32 is
    // itself 2⁵ and still gives 5, and 33 already needs 6.
    void weightAndPowerWithTheirWorking_data() {
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("working");
        QTest::newRow("between powers") << "20" << "5" << "N = 20: 2⁴ < 20 ≤ 2⁵, i = 5 бит";
        QTest::newRow("a power itself") << "32" << "5" << "N = 32: 32 = 2⁵, i = 5 бит";
        QTest::newRow("two symbols") << "2" << "1" << "N = 2: 2 = 2¹, i = 1 бит";
        QTest::newRow("Russian with Ё") << "33" << "6" << "N = 33: 2⁵ < 33 ≤ 2⁶, i = 6 бит";
        // Only 2, 5 and 6 get past the key filter, so the field holds 256 = 2⁸.
        QTest::newRow("letters refused") << "2x5a6" << "8" << "N = 256: 256 = 2⁸, i = 8 бит";
        // A refusal does not begin with N, so the test ends after the label and leaves the weight
        // column uncompared.
        QTest::newRow("zero") << "0" << "8" << "Мощность алфавита — от 1 до 2⁶³ символов.";
    }
    void weightAndPowerWithTheirWorking() {
        QFETCH(QString, power);
        QFETCH(QString, weight);
        QFETCH(QString, working);
        TForm19* f = Open();
        QVERIFY(f);
        Retype(f->Edit1, power);
        QCOMPARE(f->Label1->text(), working);
        if (!working.startsWith(QLatin1Char('N'))) return;
        QCOMPARE(f->Edit2->text(), weight);
        // The column of 2^i is current, with N written under it.
        const int column = f->StringGrid1->currentColumn();
        QVERIFY(working.contains(f->StringGrid1->Cell(column, 0)));
        // Every string contains the empty one, so the heading must also begin with a 2 for the
        // check above to mean something.
        QCOMPARE(f->StringGrid1->Cell(column, 0).front(), QLatin1Char('2'));
        // The cell may group its digits with no-break spaces, hence Spaced before the comparison
        // with the typed number.
        QCOMPARE(Spaced(f->StringGrid1->Cell(column, 2)), f->Edit1->text());
    }

    // The steps build on each other: the weight 3 gives N = 8, then Edit3 multiplies by that
    // weight and Edit5 raises that N to a power. Reordering them changes the expected numbers.
    void theWeightTypedGivesThePowerAndTheOtherResultsFollow() {
        TForm19* f = Open();
        QVERIFY(f);
        Retype(f->Edit2, QStringLiteral("3"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("8"));
        QCOMPARE(f->Label1->text(), QStringLiteral("i = 3 бита: N = 2³ = 8 символов"));
        Retype(f->Edit3, QStringLiteral("3"));
        // 9 bits are 9 / 8 = 1.125 bytes, and whole bytes are rounded up to 2.
        QCOMPARE(Spaced(f->Label2->text()), QStringLiteral("I = K · i = 3 · 3 = 9 бит = 1,125 байта; в целых байтах — 2 байта"));
        Retype(f->Edit5, QStringLiteral("4"));
        QCOMPARE(f->Label5->text(), QStringLiteral("Слов длины 4 из алфавита мощностью 8: 8⁴ = 4096"));
        Retype(f->Edit1, QStringLiteral("2"));
        Retype(f->Edit5, QStringLiteral("64"));
        QVERIFY(f->Label5->text().contains(QStringLiteral("больше 2⁶⁴")));
    }

    // What a student pastes (Shift+Insert, the menu) goes past the key filter: a number
    // grouped as the task prints it, a line end copied with it, spaces.
    void pastedNumbersRead_data() {
        QTest::addColumn<QString>("pasted");
        // Only the beginning of Label2, so a continuation in bytes need not be listed. The 5 in
        // each product is the weight of the alphabet of 20 symbols that the test types first.
        QTest::addColumn<QString>("volume");
        QTest::newRow("grouped") << QStringLiteral("1 000") << QStringLiteral("I = K · i = 1000 · 5 = 5000 бит");
        QTest::newRow("no-break space") << QStringLiteral("10\u00A0000") << QStringLiteral("I = K · i = 10 000 · 5 = 50 000 бит");
        QTest::newRow("line end and spaces") << QStringLiteral(" 16\n") << QStringLiteral("I = K · i = 16 · 5 = 80 бит");
        // The sign is not dropped to leave 16: the whole text is refused.
        QTest::newRow("a minus") << QStringLiteral("-16") << QStringLiteral("Количество символов — целое число без знаков и букв.");
        QTest::newRow("a comma") << QStringLiteral("1,5") << QStringLiteral("Количество символов — целое число без знаков и букв.");
    }
    void pastedNumbersRead() {
        QFETCH(QString, pasted);
        QFETCH(QString, volume);
        TForm19* f = Open();
        QVERIFY(f);
        Retype(f->Edit1, QStringLiteral("20"));
        // Empties the field and leaves the focus in it, so the paste is all it holds.
        Retype(f->Edit3, QString());
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(f->Edit3, Qt::Key_Insert, Qt::ShiftModifier);
        QVERIFY2(Spaced(f->Label2->text()).startsWith(Spaced(volume)), qPrintable(f->Edit3->text() + QLatin1Char('|') + f->Label2->text()));
        // The alphabet's power pasted the same way is read too.
        Retype(f->Edit1, QString());
        // Grouping space and line end are both passed over: 1024 = 2¹⁰ gives the weight 10.
        QGuiApplication::clipboard()->setText(QStringLiteral("1 024\n"));
        QTest::keyClick(f->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(f->Edit2->text(), QStringLiteral("10"));
    }

    void unitsConvertedExactly() {
        TForm19* f = Open();
        QVERIFY(f);
        Retype(f->Edit4, QStringLiteral("1,5"));
        f->ComboBox1->setCurrentIndex(2);
        // value() gives an empty string for a line that is absent, so a short label fails its
        // comparison instead of stopping the program on a bad index.
        const QStringList lines = Spaced(f->Label3->text()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("1,5 Кбайт"));
        QCOMPARE(lines.value(1), QStringLiteral("= 12 288 бит"));
        QCOMPARE(lines.value(2), QStringLiteral("= 1536 байт"));
        // 1.5 Kbyte is 1.5 / 1024 = 3/2048 Mbyte, a fraction with a finite decimal form, so all
        // its digits are expected.
        QCOMPARE(lines.value(3), QStringLiteral("= 0,00146484375 Мбайт (3/2048)"));
        QVERIFY(f->Label4->text().contains(QStringLiteral("кибибайт")));
        Retype(f->Edit4, QStringLiteral("1"));
        f->ComboBox1->setFocus();
        QTest::keyClick(f->ComboBox1, Qt::Key_Home); // бит
        QCOMPARE(Spaced(f->Label3->text()).split(QLatin1Char('\n')).value(1), QStringLiteral("= 0,125 байта"));
        // The key filter lets the second comma into the field; it is the reading of the number
        // that refuses it.
        Retype(f->Edit4, QStringLiteral("1,5,"));
        QVERIFY(f->Label3->text().startsWith(QStringLiteral("Объём — число с одной запятой")));
    }

    void namesAndEscape() {
        TForm19* f = Open();
        QVERIFY(f);
        // Asks the accessibility interface, so the name compared is the one a screen reader gets,
        // not a property of the widget.
        const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(name(f->Edit1), QStringLiteral("Мощность алфавита"));
        QCOMPARE(name(f->Edit2), QStringLiteral("Информационный вес символа"));
        QCOMPARE(name(f->Edit3), QStringLiteral("Количество символов"));
        QCOMPARE(name(f->Edit5), QStringLiteral("Длина слова"));
        // The key goes to a field, not to the form, so Escape has to work while the user is
        // typing.
        QTest::keyClick(f->Edit3, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QVERIFY(ui::Windows().Form2->isVisible());
    }
};

QTEST_MAIN(Unit19Test)
#include "unit19_test.moc"
