// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal-to-binary window driven as a user drives it: keys typed into
// the number field, clicks on the buttons, text pasted with Shift+Insert.

#include "testsupport.h"

#include "app/widgets/form.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/stringgrid.h"
#include "ui/Unit1.h"
#include "ui/Unit10.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A data row of the table as one line, "13 2 1".
QString TableRow(const app::StringGrid* grid, int row) {
    // Columns are dividend, divisor and remainder, joined by single spaces. A row whose three
    // cells are empty gives two spaces, which is the string the tests compare with for a blank
    // row.
    return QStringList{grid->Cell(0, row), grid->Cell(1, row), grid->Cell(2, row)}.join(QLatin1Char(' '));
}

} // namespace

// The slots share form and centred, and init() sets both again before each test function and each
// data row. No slot depends on what another left behind.
class Form5Test : public QObject {
    Q_OBJECT

    TForm5* form = nullptr;
    // Position of the window as it opened, taken before any run or move. The position checks are
    // offsets from this point, so they do not depend on the screen size.
    QPoint centred;

    // Keys go to whatever the field already holds, since nothing is cleared first. An empty string
    // therefore just clicks again on the old number, and a caller replacing a number must send its
    // own backspaces. The click has an effect only if BitBtn1 is enabled by then, because Qt
    // buttons ignore clicks while disabled.
    void Run(const QString& number) {
        testsupport::TypeKeys(form->Edit1, number);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    }
    void ClickClear() { QTest::mouseClick(form->BitBtn4, Qt::LeftButton); }

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    // Reaches the window by the user's own path, through the start window and then Form2. The
    // Form5 pointer is read only after those clicks. If the QVERIFY fails, Qt Test skips the test
    // function, so the slots can use form unchecked.
    void init() {
        testsupport::StartProgram();
        QTest::mouseClick(ui::Windows().Start->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(ui::Windows().Form2->Label2, Qt::LeftButton);
        form = ui::Windows().Form5;
        QVERIFY(form && form->isVisible());
        centred = form->pos();
    }

    void cleanup() { testsupport::EndProgram(); }

    void opensAsDesigned() {
        QCOMPARE(form->size(), QSize(526, 242));
        QCOMPARE(form->focusWidget(), form->Edit1);
        QVERIFY(!form->BitBtn1->isEnabled());
        QVERIFY(!form->Edit2->isEnabled());
        // Two rows is the empty state: the header and one blank row.
        QCOMPARE(form->StringGrid1->RowCount(), 2);
        QCOMPARE(TableRow(form->StringGrid1, 0), QStringLiteral("Делимое Делитель Остаток"));
        QCOMPARE(app::FontColor(form->StaticText1), app::HeadingColor);
        QCOMPARE(app::FontColor(form->Label2), app::HeadingColor);
        QCOMPARE(app::FontColor(form->Label3), app::HeadingColor);
    }

    // The button follows the last key, not the text alone. A refused letter leaves the field empty
    // yet enables it, while a Backspace that leaves the field empty disables it.
    void keyRule_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a digit enables") << u"5"_s << u"5"_s << true;
        QTest::newRow("Backspace of the only digit disables") << u"5\b"_s << u""_s << false;
        QTest::newRow("Backspace leaving a digit keeps enabled") << u"12\b"_s << u"1"_s << true;
        QTest::newRow("a refused letter enables") << u"a"_s << u""_s << true;
        QTest::newRow("Backspace in an empty field disables") << u"a\b"_s << u""_s << false;
        QTest::newRow("a lone zero refuses digits") << u"07"_s << u"0"_s << true;
        QTest::newRow("Backspace works after a lone zero") << u"0\b7"_s << u"7"_s << true;
        // The ⇤ key puts the cursor in front of the 5, so the 0 lands before it and gives 05. The
        // lone zero rule looks at the text already there, not at the text that would result.
        QTest::newRow("a zero in front of digits stays") << u"5⇤0"_s << u"05"_s << true;
        QTest::newRow("six digits at most") << u"1234567"_s << u"123456"_s << true;
    }
    void keyRule() {
        QFETCH(QString, keys);
        testsupport::TypeKeys(form->Edit1, keys);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QCOMPARE(form->Edit1->text(), text);
        QCOMPARE(form->BitBtn1->isEnabled(), enabled);
    }

    // Relies on the refused letter from keyRule(): it enables the button while the field stays
    // empty, which is how a click can reach the empty field message at all.
    void emptyFieldAsksForNumber() {
        testsupport::RecordedBoxes boxes;
        Run(QStringLiteral("a"));
        QCOMPARE(boxes.messages, QStringList{QStringLiteral("Введите число!!!")});
        QCOMPARE(form->StringGrid1->RowCount(), 2);
        QCOMPARE(TableRow(form->StringGrid1, 1), QStringLiteral("  "));
        QVERIFY(form->Edit2->text().isEmpty());
    }

    void divisionTable_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("dividends");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("growth");
        // Zero still takes one row, 0 2 0, so the result is 0 and not an empty string.
        QTest::newRow("0") << u"0"_s << u"0"_s << u"0"_s << 0;
        QTest::newRow("13") << u"13"_s << u"13 6 3 1"_s << u"1101"_s << 0;
        // Six divisions and the header make seven rows, one more than fits the designed height, so
        // the window grows by one step of 25 px.
        QTest::newRow("six digits: the first growth") << u"32"_s << u"32 16 8 4 2 1"_s << u"100000"_s << 25;
        // The largest number that can be typed. It lies between 2^19 and 2^20, so it takes 20
        // divisions; the first five fit and the other 15 add 15 * 25 = 375 px.
        QTest::newRow("999999") << u"999999"_s
                                << u"999999 499999 249999 124999 62499 31249 15624 7812 3906 1953 "
                                   u"976 488 244 122 61 30 15 7 3 1"_s
                                << u"11110100001000111111"_s << 375;
    }
    void divisionTable() {
        QFETCH(QString, number);
        QFETCH(QString, result);
        QFETCH(int, growth);
        QFETCH(QString, dividends);
        const QStringList dividend = dividends.split(QLatin1Char(' '));
        Run(number);

        const app::StringGrid* grid = form->StringGrid1;
        QCOMPARE(grid->RowCount(), dividend.size() + 1);
        QCOMPARE(form->Edit2->text(), result);
        // The remainders, read from the bottom up, are the result.
        for (int i = 0; i < dividend.size(); ++i) {
            // For 13 the result is 1101. Row i = 0 takes its last character, 1, the remainder of
            // 13 / 2, and i = 1 takes the 0 before it, the remainder of 6 / 2.
            const QString remainder = result.mid(result.size() - 1 - i, 1);
            QCOMPARE(TableRow(grid, i + 1), dividend[i] + u" 2 "_s + remainder);
        }
        QCOMPARE(grid->Cell(0, 0), QStringLiteral("Делимое"));
        // The window grows by one row pitch, and rises by 10 px, per row from the seventh.
        QCOMPARE(form->height(), 242 + growth);
        QCOMPARE(grid->height(), 169 + growth);
        // The panel keeps its top left corner and width and only gets taller, so its lower edge,
        // 24 + 218 + growth, stays on the lower edge of the window.
        QCOMPARE(form->Panel2->geometry(), QRect(289, 24, 237, 218 + growth));
        // Dividing first gives the number of extra rows: 375 / 25 * 10 is 15 rows and 150 px up.
        QCOMPARE(form->pos(), centred - QPoint(0, growth / 25 * 10));
        // Every row is visible: the grid never needs its scroll bar.
        QVERIFY(!form->StringGrid1->verticalScrollBar()->isVisible());
    }

    void clearBringsTheWindowBack() {
        Run(QStringLiteral("999999"));
        QCOMPARE(form->height(), 242 + 375);
        QCOMPARE(form->pos(), centred - QPoint(0, 150));
        ClickClear();
        QCOMPARE(form->height(), 242);
        QCOMPARE(form->StringGrid1->height(), 169);
        QCOMPARE(form->pos(), centred);
        QCOMPARE(form->StringGrid1->RowCount(), 2);
        QCOMPARE(TableRow(form->StringGrid1, 1), QStringLiteral("  "));
        QVERIFY(form->Edit1->text().isEmpty());
        QVERIFY(form->Edit2->text().isEmpty());
        QVERIFY(!form->BitBtn1->isEnabled());
    }

    // Growth must not add up. If a second run started from the enlarged window, repeating 999999
    // would give 242 + 750 instead of 242 + 375.
    void eachRunStartsFromTheCentredWindow_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("growth");
        QTest::newRow("the same number again") << u""_s << 375;
        // Six backspaces empty the field of 999999 before 13 is typed.
        QTest::newRow("a small number") << u"\b\b\b\b\b\b13"_s << 0;
    }
    void eachRunStartsFromTheCentredWindow() {
        QFETCH(QString, second);
        QFETCH(int, growth);
        Run(QStringLiteral("999999"));
        Run(second);
        QCOMPARE(form->height(), 242 + growth);
        QCOMPARE(form->pos(), centred - QPoint(0, growth / 25 * 10));
    }

    void draggedWindowReturnsToTheCentre() {
        form->move(centred + QPoint(40, 30));
        Run(QStringLiteral("13"));
        QCOMPARE(form->pos(), centred);
    }

    // Pasted text skips the key rule; the failed division leaves the text in
    // the first row, over whatever the earlier table had there.
    void pastedTextThatIsNoNumber() {
        Run(QStringLiteral("13"));
        testsupport::RecordedBoxes boxes;
        QGuiApplication::clipboard()->setText(QStringLiteral("1a"));
        // Shift+Home selects the 13 left by the first run, so the paste replaces it instead of
        // being added to it.
        QTest::keyClick(form->Edit1, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(form->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form->Edit1->text(), QStringLiteral("1a"));
        // Moved away first, so that the last check proves the window is centred even when the
        // conversion fails.
        form->move(centred + QPoint(40, 30));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);

        QCOMPARE(boxes.errors, QStringList{QStringLiteral("'1a' is not a valid integer value.")});
        QCOMPARE(form->StringGrid1->RowCount(), 2);
        // Only the first cell is new. The 2 and 1 remain from the row 13 2 1 of the earlier table,
        // and Edit2 likewise keeps 1101.
        QCOMPARE(TableRow(form->StringGrid1, 1), QStringLiteral("1a 2 1"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1101"));
        QCOMPARE(form->pos(), centred);
    }

    void leaving_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("clears");
        QTest::newRow("Назад") << u"BitBtn2"_s << true;
        QTest::newRow("Выход") << u"BitBtn3"_s << false;
        QTest::newRow("close box") << u""_s << false;
    }
    // Uses the tallest table so that a reset shows in the height as well as in the text. The form
    // is still read after it closes, so closing has to hide it and not destroy it.
    void leaving() {
        QFETCH(QString, how);
        Run(QStringLiteral("999999"));
        if (how.isEmpty()) {
            form->close();
        } else {
            QTest::mouseClick(form->findChild<QPushButton*>(how), Qt::LeftButton);
        }
        QVERIFY(!form->isVisible());
        QVERIFY(ui::Windows().Form2->isVisible());
        QFETCH(bool, clears);
        QCOMPARE(form->Edit1->text().isEmpty(), clears);
        QCOMPARE(form->height(), clears ? 242 : 242 + 375);
    }

    void helpOpensModally() {
        bool modal = false;
        // Queued before the click because a modal window holds the click until it closes. The
        // timer fires inside that wait, notes the state and closes the window, which lets
        // mouseClick() return.
        QTimer::singleShot(0, this, [&modal] {
            TForm10* help = ui::Windows().Form10;
            modal = help && help->isVisible() && help->IsShowingModally();
            if (help) help->close();
        });
        QTest::mouseClick(form->BitBtn6, Qt::LeftButton);
        QVERIFY(modal);
        QVERIFY(!ui::Windows().Form10->isVisible());
    }
};

QTEST_MAIN(Form5Test)
#include "unit5_test.moc"
