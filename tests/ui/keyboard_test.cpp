// The windows used with the keyboard alone: Tab walks the controls in the
// order of the designed layout, Enter and Space press the focused button and
// follow the focused link, arrow keys move in the grids, and the focused
// control shows it, however the focus got there.

#include "app/labels.h"
#include "app/stringgrid.h"
#include "testsupport.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

ui::WindowRegistry& W() { return ui::Windows(); }

QWidget* Focused() { return QApplication::focusWidget(); }

// Shows the window, makes it the active one and puts the focus on `first`.
bool Activate(QWidget* window, QWidget* first) {
    window->show();
    for (int tries = 0; tries < 100 && QApplication::activeWindow() != window; ++tries) {
        window->activateWindow();
        QTest::qWait(10);
    }
    first->setFocus(Qt::OtherFocusReason);
    return Focused() == first;
}

// The objectNames that Tab visits from `first`, until the focus comes back.
QStringList TabWalk(QWidget* first) {
    QStringList visited;
    for (int guard = 0; guard < 30; ++guard) {
        visited << Focused()->objectName();
        QTest::keyClick(Focused(), Qt::Key_Tab);
        if (Focused() == first) break;
    }
    return visited;
}

using Opener = std::function<QWidget*()>;

} // namespace

Q_DECLARE_METATYPE(Opener)

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() { testsupport::StartProgram(); }
    void cleanup() { testsupport::EndProgram(); }

    void tabFollowsTheLayout_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("start") << Opener([] { return W().Start.data(); }) << QStringList{"BitBtn1"};
        QTest::newRow("topics") << Opener([] { return app::CreateInto(W().Form2); })
                                << QStringList{"Label1", "Label2", "Label3", "Label4", "Label5"};
        QTest::newRow("conversion to decimal")
            << Opener([] { return app::CreateInto(W().Form3); }) //
            << QStringList{"Edit1", "ComboBox1", "BitBtn1", "BitBtn4", "BitBtn2", "BitBtn5", "BitBtn6", "BitBtn3"};
        // The disabled result field and "Выполнить" (disabled until a key) are passed over.
        QTest::newRow("decimal to binary")
            << Opener([] { return app::CreateInto(W().Form5); })
            << QStringList{"Edit1", "StringGrid1", "BitBtn2", "BitBtn4", "BitBtn3", "BitBtn6"};
        QTest::newRow("binary arithmetic") << Opener([] { return app::CreateInto(W().Form6); })
                                           << QStringList{"Edit1",   "Edit2",   "ComboBox1", "StringGrid2", "StringGrid1",
                                                          "BitBtn2", "BitBtn1", "BitBtn3",   "BitBtn4",     "BitBtn5"};
        // Of the radio buttons only the chosen one takes part; the arrow keys move between them.
        QTest::newRow("text coding") << Opener([] { return app::CreateInto(W().Form7); })
                                     << QStringList{"StringGrid1", "Edit1",        "ComboBox1", "Memo1",
                                                    "BitBtn1",     "Memo2",        "RadioGroup1Item0",
                                                    "BitBtn2",     "BitBtn3",      "BitBtn4",   "BitBtn5",
                                                    "Label5"};
        // Each part's buttons, then its text; Tab leaves a text, it types no tab.
        QTest::newRow("text work") << Opener([] { return app::CreateInto(W().Form8); })
                                   << QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "Memo1",
                                                  "RadioGroup1Item0", "BitBtn7", "BitBtn9", "BitBtn8",
                                                  "BitBtn4", "BitBtn5", "BitBtn6", "Memo2"};
        QTest::newRow("base N") << Opener([] { return app::CreateInto(W().Form9); })
                                << QStringList{"Edit1", "Edit2", "BitBtn2", "BitBtn1", "BitBtn4"};
    }

    void tabFollowsTheLayout() {
        QFETCH(Opener, open);
        QFETCH(QStringList, order);
        QWidget* window = open();
        QWidget* first = window->findChild<QWidget*>(order.first());
        QVERIFY(Activate(window, first));
        QCOMPARE(TabWalk(first), order);
        // Shift+Tab walks back.
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        QCOMPARE(Focused()->objectName(), order.last());
    }

    void enterAndSpacePressTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void enterAndSpacePressTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        testsupport::RecordedBoxes boxes;
        TForm3* f = app::CreateInto(W().Form3);
        QVERIFY(Activate(f, f->BitBtn5));
        QTest::keyClick(f->BitBtn5, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(boxes.messages, QStringList{QStringLiteral("Число введено не полностью!!!")});
        // Enter with Ctrl or Alt is no press.
        QTest::keyClick(f->BitBtn5, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(boxes.messages.size(), 1);
    }

    void startAndTopicsFromTheKeyboard() {
        TStart* start = W().Start;
        QVERIFY(Activate(start, start->BitBtn1));
        QTest::keyClick(start->BitBtn1, Qt::Key_Return);
        TForm2* topics = W().Form2;
        QVERIFY(topics && topics->isVisible());
        QVERIFY(Activate(topics, topics->Label1));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), topics->Label2);
        QTest::keyClick(topics->Label2, Qt::Key_Return);
        QVERIFY(W().Form5 && W().Form5->isVisible());
        QVERIFY(!topics->isVisible());
        W().Form5->BitBtn3->click();
        QVERIFY(Activate(topics, topics->Label1));
        QTest::keyClick(topics->Label1, Qt::Key_Space);
        QVERIFY(W().Form3 && W().Form3->isVisible());
        // Other keys leave the link alone.
        W().Form3->BitBtn2->click();
        QVERIFY(Activate(topics, topics->Label4));
        QTest::keyClick(topics->Label4, Qt::Key_A);
        QVERIFY(topics->isVisible());
    }

    // The current cell follows the arrow keys and stops at refused cells.
    void arrowsMoveInTheGrids() {
        TForm6* f = app::CreateInto(W().Form6);
        QVERIFY(Activate(f, f->StringGrid1));
        const auto current = [](const app::StringGrid* grid) {
            return QPoint(grid->currentIndex().column(), grid->currentIndex().row());
        };
        QCOMPARE(current(f->StringGrid1), QPoint(0, 0));
        QTest::keyClick(f->StringGrid1, Qt::Key_Right);
        QTest::keyClick(f->StringGrid1, Qt::Key_Down);
        QCOMPARE(current(f->StringGrid1), QPoint(1, 1));
        QTest::keyClick(f->StringGrid1, Qt::Key_Down); // the result row is refused
        QCOMPARE(current(f->StringGrid1), QPoint(1, 1));
        for (int i = 0; i < 8; ++i) QTest::keyClick(f->StringGrid1, Qt::Key_Right);
        QCOMPARE(current(f->StringGrid1), QPoint(5, 1)); // and so is the lowest column
        QTest::keyClick(f->StringGrid1, Qt::Key_Home);
        QCOMPARE(current(f->StringGrid1), QPoint(0, 1));

        QVERIFY(Activate(f, f->StringGrid2));
        for (int i = 0; i < 8; ++i) QTest::keyClick(f->StringGrid2, Qt::Key_Right);
        QCOMPARE(current(f->StringGrid2), QPoint(5, 0));
    }

    // A button clicked with the mouse keeps the focus (Enter presses it
    // again) and looks focused; so does a link reached by Tab.
    void focusIsAlwaysShown() {
        testsupport::RecordedBoxes boxes;
        TForm3* f = app::CreateInto(W().Form3);
        QVERIFY(Activate(f, f->Edit1));
        const QImage unfocused = f->BitBtn5->grab().toImage();
        QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
        QCOMPARE(Focused(), f->BitBtn5);
        QVERIFY(f->BitBtn5->grab().toImage() != unfocused);

        TForm2* topics = app::CreateInto(W().Form2);
        QVERIFY(Activate(topics, topics->Label1));
        const QImage link = topics->Label2->grab().toImage();
        QTest::keyClick(topics->Label1, Qt::Key_Tab);
        QCOMPARE(Focused(), topics->Label2);
        QVERIFY(topics->Label2->grab().toImage() != link);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
