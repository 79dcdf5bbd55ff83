// SPDX-License-Identifier: GPL-3.0-or-later
// The binary arithmetic window driven as a user drives it: digits typed into
// the operand fields, the operation chosen with the mouse or typed, clicks on
// the buttons and the grid cells.

#include "testsupport.h"

#include "app/widgets/editcombo.h"
#include "app/widgets/form.h"
#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/stringgrid.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit6.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A grid row as seven characters, a space for an empty cell: "    101".
QString Row(const app::StringGrid* grid, int row) {
    QString text;
    // Each empty cell still adds a space, so a digit's place in the string is its column number
    // and a comparison checks position as well as value.
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString cell = grid->Cell(column, row);
        text += cell.isEmpty() ? u" "_s : cell;
    }
    return text;
}

// Seven spaces, one for each column of the grids; it stands for a blank operand, result or carry
// row alike.
const QString kEmptyRow = u"       "_s;

// Takes the column first, as Cell() does, while the model's index() takes the row first. The click
// goes to the viewport because visualRect() gives viewport coordinates.
void ClickCell(app::StringGrid* grid, int column, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

// Each test gets a newly started program from init(), which walks through the windows to the one
// under test and leaves it in form; cleanup() ends the program again. The helpers act through
// mouse and keyboard events, so the tests pass through the window's own key and click handling
// rather than setting its state directly.
class Form6Test : public QObject {
    Q_OBJECT

    TForm6* form = nullptr;

    // The pointer is read again after the click, because opening the topic a second time makes a
    // new window and the old pointer would still mean the previous one.
    void Open() {
        QTest::mouseClick(ui::Windows().Form2->Label3, Qt::LeftButton);
        form = ui::Windows().Form6;
    }
    void Execute() { QTest::mouseClick(form->BitBtn1, Qt::LeftButton); }
    void Operands(const QString& first, const QString& second) {
        testsupport::TypeKeys(form->Edit1, first);
        testsupport::TypeKeys(form->Edit2, second);
    }
    // The operation as a user picks it: open the list by its arrow, click the item.
    void ChooseInList(int item) {
        // Six pixels in from the right edge at half height lies on the arrow. A click farther left
        // would land in the editable text and open no list.
        QTest::mouseClick(form->ComboBox1, Qt::LeftButton, {},
                          QPoint(form->ComboBox1->width() - 6, form->ComboBox1->height() / 2));
        QAbstractItemView* list = form->ComboBox1->view();
        // A failed check here returns from this helper only; the calling test goes on, with the
        // failure already recorded.
        QVERIFY(list->isVisible());
        // The list ignores a release that follows its opening too closely.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint at = list->visualRect(list->model()->index(item, 0)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        // A list still open would mean that the release was ignored and no item was taken.
        QVERIFY(!list->isVisible());
    }
    // Replaces the operation's text by typing over all of it.
    void TypeOperation(const QString& text) {
        // End comes first so that Shift+Home selects the whole text wherever the caret stood; the
        // first typed character then replaces the selection.
        QTest::keyClick(form->ComboBox1, Qt::Key_End);
        QTest::keyClick(form->ComboBox1, Qt::Key_Home, Qt::ShiftModifier);
        testsupport::TypeKeys(form->ComboBox1, text);
    }
    // Looks at the three places a calculation writes to: the third row of the main grid, the carry
    // row and the result field. The operand rows are left to the caller, since changing the
    // operation keeps them and the clear button empties them.
    void VerifyResultCleared() {
        QCOMPARE(Row(form->StringGrid1, 2), kEmptyRow);
        QCOMPARE(Row(form->StringGrid2, 0), kEmptyRow);
        QVERIFY(form->Edit3->text().isEmpty());
    }

private slots:
    // With the interval cut to 50 ms, the wait in ChooseInList comes to 50 + 50 = 100 ms for each
    // choice.
    void initTestCase() {
        testsupport::PrepareApplication();
        // The list waits this long after opening before it takes a click.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(50);
    }

    void init() {
        testsupport::StartProgram();
        QTest::mouseClick(ui::Windows().Start->BitBtn1, Qt::LeftButton);
        Open();
        // The pointer is tested before it is used, so a window that did not open fails the check
        // instead of crashing the test.
        QVERIFY(form && form->isVisible());
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // tests that compare it depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    // Qt Test calls this after a failed test too, so the next one does not inherit its windows.
    void cleanup() { testsupport::EndProgram(); }

    void opensAsDesigned() {
        QCOMPARE(form->size(), QSize(549, 225));
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QCOMPARE(form->ComboBox1->currentIndex(), 0);
        QCOMPARE(form->ComboBox1->currentText(), u"Сложение"_s);
        QCOMPARE(form->Label1->text(), u"+"_s);
        QCOMPARE(form->Label3->text(), u"+"_s);
        // The casts give the list a single element type; the controls are of different classes,
        // and the loop could not deduce one type from them.
        for (QWidget* heading : {static_cast<QWidget*>(form->StaticText1), static_cast<QWidget*>(form->Label1),
                                 static_cast<QWidget*>(form->Label2), static_cast<QWidget*>(form->Label3),
                                 static_cast<QWidget*>(form->ComboBox1)}) {
            QCOMPARE(app::FontColor(heading), app::HeadingColor);
        }
        QVERIFY(!form->Edit3->isEnabled());
        QCOMPARE(form->StringGrid1->currentIndex(), form->StringGrid1->model()->index(0, 0));
        QCOMPARE(form->StringGrid2->currentIndex(), form->StringGrid2->model()->index(0, 0));
    }

    // Each carry cell stands above the column of the same number.
    void carryCellsAboveTheirColumns() {
        for (int column = 0; column < 7; ++column) {
            const QRect carry = form->StringGrid2->visualRect(form->StringGrid2->model()->index(0, column));
            const QRect digit = form->StringGrid1->visualRect(form->StringGrid1->model()->index(0, column));
            // Each grid measures its cells from its own viewport, so both left edges are converted
            // to the form's coordinates before they are compared.
            QCOMPARE(form->StringGrid2->viewport()->mapTo(form, carry.topLeft()).x(),
                     form->StringGrid1->viewport()->mapTo(form, digit.topLeft()).x());
            QCOMPARE(carry.width(), digit.width());
        }
    }

    void operandRows_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::newRow("digits fill from the right") << 1 << u"101"_s << u"101"_s << u"    101"_s;
        QTest::newRow("Backspace shifts right") << 1 << u"101\b"_s << u"10"_s << u"     10"_s;
        QTest::newRow("Backspace of the last digit") << 1 << u"1\b"_s << u""_s << kEmptyRow;
        QTest::newRow("Backspace in an empty field") << 1 << u"\b"_s << u""_s << kEmptyRow;
        QTest::newRow("only 0 and 1") << 1 << u"12a0"_s << u"10"_s << u"     10"_s;
        // Seven keys are typed and the seventh is dropped. The six digits kept fill columns 1 to
        // 6, and column 0 stays blank.
        QTest::newRow("six digits at most") << 1 << u"1011001"_s << u"101100"_s << u" 101100"_s;
        QTest::newRow("second field into its own row") << 2 << u"11"_s << u"11"_s << u"     11"_s;
    }
    void operandRows() {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, row);
        QLineEdit* edit = field == 1 ? form->Edit1 : form->Edit2;
        testsupport::TypeKeys(edit, keys);
        QCOMPARE(edit->text(), text);
        // Field 1 writes to row 0 and field 2 to row 1.
        QCOMPARE(Row(form->StringGrid1, field - 1), row);
        // The other operand's row, 2 - field, gives row 1 for field 1 and row 0 for field 2; it
        // must stay untouched.
        QCOMPARE(Row(form->StringGrid1, 2 - field), kEmptyRow);
    }

    void execution_data() {
        QTest::addColumn<bool>("subtract");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("carries");
        // 5 + 3 = 8. The units in column 6 give 1 + 1, which carries into column 5; that carries
        // into column 4, and that into column 3. Each carry is written above the column it is
        // added to, hence ones in columns 3 to 5. A sum has seven digits with its leading zeros.
        QTest::newRow("101 + 11") << false << u"101"_s << u"11"_s << u"0001000"_s << u"   111 "_s;
        QTest::newRow("1011 + 110") << false << u"1011"_s << u"110"_s << u"0010001"_s << u"  111  "_s;
        QTest::newRow("111111 + 111111") << false << u"111111"_s << u"111111"_s << u"1111110"_s << u"111111 "_s;
        // 6 - 3 = 3. A difference has six digits, so column 0 stays blank, and the carry row stays
        // empty even where a borrow is needed.
        QTest::newRow("110 - 11") << true << u"110"_s << u"11"_s << u" 000011"_s << kEmptyRow;
        QTest::newRow("11 - 11") << true << u"11"_s << u"11"_s << u" 000000"_s << kEmptyRow;
        QTest::newRow("1000 - 1") << true << u"1000"_s << u"1"_s << u" 000111"_s << kEmptyRow;
    }
    void execution() {
        QFETCH(bool, subtract);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, result);
        QFETCH(QString, carries);
        // The window opens with addition chosen, so only subtraction needs the list.
        if (subtract) ChooseInList(1);
        Operands(first, second);
        Execute();
        QCOMPARE(Row(form->StringGrid1, 2), result);
        // The field holds the digits without the blank of column 0: the row " 000011" is "000011"
        // there.
        QCOMPARE(form->Edit3->text(), result.trimmed());
        QCOMPARE(Row(form->StringGrid2, 0), carries);
    }

    void secondAdditionShowsOnlyItsCarries() {
        Operands(u"101"_s, u"11"_s);
        Execute();
        // Two Backspaces remove "11" and a 1 is typed, making the sum 5 + 1 = 6 with a single
        // carry into column 5. The first sum carried into columns 3, 4 and 5, so carries left over
        // from it would show in columns 3 and 4.
        testsupport::TypeKeys(form->Edit2, u"\b\b1"_s);
        Execute();
        QCOMPARE(form->Edit3->text(), u"0000110"_s);
        QCOMPARE(Row(form->StringGrid2, 0), u"     1 "_s);
    }

    void refusedExecution_data() {
        QTest::addColumn<bool>("subtract");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        const QString empty = u"Не все поля заполнены!!!"_s;
        const QString smaller = u"Уменьшаемое двоичное число меньше вычитаемого!!!"_s;
        QTest::newRow("first field empty") << false << u""_s << u"1"_s << empty;
        QTest::newRow("second field empty") << true << u"1"_s << u""_s << empty;
        QTest::newRow("1 - 10") << true << u"1"_s << u"10"_s << smaller;
        QTest::newRow("1 - 1000") << true << u"1"_s << u"1000"_s << smaller;
    }
    void refusedExecution() {
        QFETCH(bool, subtract);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        if (subtract) ChooseInList(1);
        Operands(first, second);
        // The recorder has to exist before the click, as the message comes up while the click is
        // being handled.
        testsupport::RecordedBoxes boxes;
        Execute();
        // Comparing the whole list also proves that the message came up exactly once.
        QCOMPARE(boxes.messages, QStringList{message});
        VerifyResultCleared();
        QCOMPARE(form->Edit1->text(), first);
        QCOMPARE(form->Edit2->text(), second);
    }

    // Pasting skips the key rule: a digit from 2 to 9 counts with its value at
    // its place, anything else is no number.
    void pastedOperand_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        // The 2 counts as two units: 1 * 2 + 2 = 4, and the second operand 1 makes it 5, which is
        // 101.
        QTest::newRow("a digit above 1") << u"12"_s << u"0000101"_s << u""_s;
        QTest::newRow("a letter") << u"1a"_s << u""_s << u"'1a' is not a valid integer value."_s;
    }
    void pastedOperand() {
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        QFETCH(QString, error);
        QGuiApplication::clipboard()->setText(pasted);
        // Shift+Insert pastes from the clipboard, and the check after it confirms that the refused
        // characters really got into the field.
        QTest::keyClick(form->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form->Edit1->text(), pasted);
        testsupport::TypeKeys(form->Edit2, u"1"_s);
        testsupport::RecordedBoxes boxes;
        Execute();
        QCOMPARE(form->Edit3->text(), result);
        // A failed conversion is recorded under errors, apart from the messages that
        // refusedExecution looks at; a row without an error expects that list to be empty.
        QCOMPARE(boxes.errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    void listChoosesTheOperation() {
        Operands(u"101"_s, u"11"_s);
        Execute();
        ChooseInList(1);
        QCOMPARE(form->ComboBox1->currentText(), u"Вычитание"_s);
        QCOMPARE(form->Label1->text(), u"--"_s);
        QCOMPARE(form->Label3->text(), u"--"_s);
        VerifyResultCleared();
        QCOMPARE(Row(form->StringGrid1, 0), u"    101"_s);
        QCOMPARE(Row(form->StringGrid1, 1), u"     11"_s);
        Execute();
        // 5 - 3 = 2, worked out from the operands that were kept when the operation changed.
        QCOMPARE(form->Edit3->text(), u"000010"_s);
        ChooseInList(0);
        QCOMPARE(form->Label1->text(), u"+"_s);
        QCOMPARE(form->Label3->text(), u"+"_s);
        VerifyResultCleared();
    }

    // Typing the start of an item chooses it; a text that starts no item
    // chooses none, leaves the signs as they were and subtracts.
    void typedOperation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("result");
        QTest::newRow("start of the second item") << u"В"_s << u"Вычитание"_s << 1 << u"--"_s << u"000011"_s;
        // The completion keeps the typed letters as they are, so the text begins in lower case
        // although the item itself begins with a capital.
        QTest::newRow("in lower case") << u"вы"_s << u"вычитание"_s << 1 << u"--"_s << u"000011"_s;
        // This item was already chosen when the typing began, and the earlier result must be
        // cleared all the same.
        QTest::newRow("start of the first item") << u"Сл"_s << u"Сложение"_s << 0 << u"+"_s << u"0001001"_s;
        QTest::newRow("no item") << u"x"_s << u"x"_s << -1 << u"+"_s << u"000011"_s;
        // The first letter alone completes to the second item and sets the signs to "--"; the x
        // then leaves no item chosen, and those signs remain.
        QTest::newRow("no item after a chosen one") << u"Вx"_s << u"Вx"_s << -1 << u"--"_s << u"000011"_s;
    }
    void typedOperation() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, item);
        QFETCH(QString, sign);
        QFETCH(QString, result);
        // The operands are 6 and 3, so the result tells which operation ran: 0001001 is the sum 9,
        // and 000011 is the difference 3.
        Operands(u"110"_s, u"11"_s);
        Execute();
        // A result must be there first, or the later check that it was cleared would prove
        // nothing.
        QCOMPARE(form->Edit3->text(), u"0001001"_s);
        TypeOperation(typed);
        QCOMPARE(form->ComboBox1->currentText(), text);
        QCOMPARE(form->ComboBox1->currentIndex(), item);
        QCOMPARE(form->Label1->text(), sign);
        QCOMPARE(form->Label3->text(), sign);
        VerifyResultCleared();
        Execute();
        QCOMPARE(form->Edit3->text(), result);
    }

    void clearEmptiesAndFocusesTheFirstField() {
        Operands(u"101"_s, u"11"_s);
        Execute();
        QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
        QVERIFY(form->Edit1->text().isEmpty());
        QVERIFY(form->Edit2->text().isEmpty());
        VerifyResultCleared();
        QCOMPARE(Row(form->StringGrid1, 0), kEmptyRow);
        QCOMPARE(Row(form->StringGrid1, 1), kEmptyRow);
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
    }

    // The first column is the object name of the button to press; an empty one stands for closing
    // the window itself.
    void leaving_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("clears");
        QTest::newRow("Назад") << u"BitBtn2"_s << true;
        QTest::newRow("Выход") << u"BitBtn4"_s << false;
        QTest::newRow("close box") << u""_s << false;
    }
    void leaving() {
        QFETCH(QString, how);
        QFETCH(bool, clears);
        Operands(u"101"_s, u"11"_s);
        Execute();
        if (how.isEmpty()) {
            form->close();
        } else {
            QTest::mouseClick(form->findChild<QPushButton*>(how), Qt::LeftButton);
        }
        QVERIFY(!form->isVisible());
        QVERIFY(ui::Windows().Form2->isVisible());
        // The window is hidden but can still be read, which shows whether this way out emptied the
        // fields: only "Назад" does.
        QCOMPARE(form->Edit1->text().isEmpty(), clears);
        QCOMPARE(form->Edit3->text().isEmpty(), clears);
    }

    void reopenedTopicIsNew() {
        Operands(u"101"_s, u"11"_s);
        ChooseInList(1);
        Execute();
        // The old address is kept for comparison only and is not read through after the window has
        // been left.
        const TForm6* first = form;
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        Open();
        QVERIFY(form != first);
        QVERIFY(form->isVisible());
        QVERIFY(form->Edit1->text().isEmpty());
        QCOMPARE(Row(form->StringGrid1, 0), kEmptyRow);
        QCOMPARE(form->ComboBox1->currentIndex(), 0);
        QCOMPARE(form->Label1->text(), u"+"_s);
    }

    void cellSelection_data() {
        QTest::addColumn<bool>("carryRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("moves");
        QTest::newRow("an operand cell") << false << 3 << 1 << true;
        QTest::newRow("the first operand's highest cell") << false << 0 << 0 << true;
        // Clicks on the result row and on column 6 of either grid are refused, and the current
        // cell stays where it was.
        QTest::newRow("a result cell") << false << 3 << 2 << false;
        QTest::newRow("the lowest column") << false << 6 << 0 << false;
        QTest::newRow("a carry cell") << true << 5 << 0 << true;
        QTest::newRow("the lowest carry cell") << true << 6 << 0 << false;
    }
    void cellSelection() {
        QFETCH(bool, carryRow);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, moves);
        app::StringGrid* grid = carryRow ? form->StringGrid2 : form->StringGrid1;
        // Starts from a cell that can be chosen and differs from the opening one at column 0, so a
        // refused click is recognised by the current cell staying at column 1, row 0.
        ClickCell(grid, 1, 0);
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
        ClickCell(grid, column, row);
        QCOMPARE(grid->currentIndex(), grid->model()->index(moves ? row : 0, moves ? column : 1));
        // Nothing is edited in place.
        const QRect cell = grid->visualRect(grid->currentIndex());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(grid, Qt::Key_F2);
        // An open cell editor would be a line edit somewhere below the grid, and findChild()
        // searches all levels.
        QVERIFY(!grid->findChild<QLineEdit*>());
    }

    // The current cell is drawn highlighted while its grid does not have the
    // focus, and plainly once it has.
    void currentCellLook() {
        const QColor highlight = form->StringGrid1->palette().color(QPalette::Highlight);
        // No operand has been typed, so the cell is blank and its centre pixel shows the
        // background rather than part of a digit.
        const auto centreColour = [](app::StringGrid* grid) {
            const QRect cell = grid->visualRect(grid->currentIndex());
            return grid->viewport()->grab().toImage().pixelColor(cell.center());
        };
        QCOMPARE(centreColour(form->StringGrid1), highlight);
        QCOMPARE(centreColour(form->StringGrid2), highlight);
        // Until this click the focus is in the first operand field, which is why both grids were
        // highlighted; now only the second is.
        ClickCell(form->StringGrid1, 2, 1);
        QVERIFY(form->StringGrid1->hasFocus());
        QCOMPARE(centreColour(form->StringGrid1), app::clSilver);
        QCOMPARE(centreColour(form->StringGrid2), highlight);
    }

    void helpReturnsFocusToItsButton() {
        bool modal = false;
        // The timer is set before the click, because the click does not return until the modal
        // help window is closed. The callback runs inside the help window's event loop, notes its
        // state and closes it; without that the test would hang.
        QTimer::singleShot(0, this, [&modal] {
            TForm11* help = ui::Windows().Form11;
            modal = help->isVisible() && help->IsShowingModally();
            help->close();
        });
        TForm11* startUpHelp = ui::Windows().Form11;
        QTest::mouseClick(form->BitBtn5, Qt::LeftButton);
        QVERIFY(modal);
        // The button shows the help window that already existed and does not make another.
        QCOMPARE(ui::Windows().Form11.data(), startUpHelp);
        // Asks the form for its own focus child, which does not depend on the form having become
        // the active window again.
        QCOMPARE(form->focusWidget(), form->BitBtn5);
    }
};

QTEST_MAIN(Form6Test)
#include "unit6_test.moc"
