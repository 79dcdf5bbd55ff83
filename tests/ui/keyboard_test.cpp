// The windows used with the keyboard alone: Tab walks the controls in the
// order of the designed layout, Enter and Space press the focused button and
// follow the focused link, Enter in a field presses its window's
// "Выполнить", Escape closes the help and the text work window, arrow keys
// move in the grids, and the focused control shows it, however the focus got
// there.

#include "app/labels.h"
#include "app/memo.h"
#include "app/radiogroup.h"
#include "app/stringgrid.h"
#include "app/text.h"
#include "testsupport.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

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

// What a label, a field or a memo shows.
QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) return field->text();
    if (const auto* memo = qobject_cast<const app::Memo*>(widget)) return app::FromBytes(memo->Bytes());
    return QStringLiteral("<no text>");
}

// A topic window shown and active, as its link opens it.
template <class T>
Opener Topic(QPointer<T> ui::WindowRegistry::*slot) {
    return [slot] {
        T* window = app::CreateInto(W().*slot);
        Activate(window, window);
        return static_cast<QWidget*>(window);
    };
}

// A help or text work window as its opener's button shows it, modally.
struct ModalCase {
    std::function<QWidget*()> opener; // shows the window with the button
    const char* button;
    std::function<app::Form*()> shown;
    const char* focus; // the control the user works in before Escape
};

} // namespace

Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(ModalCase)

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
                                << QStringList{"Label1", "Label2", "Label3", "Label4"};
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
                                                    "BitBtn2",     "BitBtn3",      "BitBtn4",   "BitBtn5"};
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

    void enterInAFieldPressesExecute_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("typed"); // field name, then its keys; in turn
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shows"); // the control holding the result
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("messages");

        const auto form3 = Topic(&ui::WindowRegistry::Form3);
        const auto form5 = Topic(&ui::WindowRegistry::Form5);
        const auto form6 = Topic(&ui::WindowRegistry::Form6);
        const auto form7 = Topic(&ui::WindowRegistry::Form7);
        const auto form9 = Topic(&ui::WindowRegistry::Form9);
        const int enter = Qt::Key_Return;
        const QStringList none;
        QTest::newRow("conversion to decimal") << form3 << QStringList{"Edit1", "101101"} << enter << "Label8" << "45" << none;
        QTest::newRow("conversion to decimal, keypad Enter")
            << form3 << QStringList{"Edit1", "101101"} << int(Qt::Key_Enter) << "Label8" << "45" << none;
        QTest::newRow("conversion to decimal, incomplete")
            << form3 << QStringList{"Edit1", "101"} << enter << "Edit1" << "101"
            << QStringList{QStringLiteral("Число введено не полностью!!!")};
        QTest::newRow("decimal to binary") << form5 << QStringList{"Edit1", "13"} << enter << "Edit2" << "1101" << none;
        // Enter is a refused key, and a refused key enables "Выполнить"
        // before Enter presses it.
        QTest::newRow("decimal to binary, button disabled by Backspace")
            << form5 << QStringList{"Edit1", "5\b"} << enter << "Edit2" << ""
            << QStringList{QStringLiteral("Введите число!!!")};
        QTest::newRow("binary arithmetic, second operand")
            << form6 << QStringList{"Edit1", "101", "Edit2", "11"} << enter << "Edit3" << "0001000" << none;
        QTest::newRow("binary arithmetic, first operand")
            << form6 << QStringList{"Edit2", "11", "Edit1", "101"} << enter << "Edit3" << "0001000" << none;
        QTest::newRow("binary arithmetic, an empty operand")
            << form6 << QStringList{"Edit1", "1"} << enter << "Edit3" << ""
            << QStringList{QStringLiteral("Не все поля заполнены!!!")};
        QTest::newRow("base N") << form9 << QStringList{"Edit1", "10,25"} << enter << "Label1" << "1010,01" << none;
        QTest::newRow("base N, the base field")
            << form9 << QStringList{"Edit1", "255", "Edit2", "\b16"} << enter << "Label1" << "(15)(15)" << none;
        // The text coding window has no "Выполнить": Enter in a line turns
        // it as the arrow does.
        QTest::newRow("text coding, source line") << form7 << QStringList{"Memo1", "Hi"} << enter << "Memo2" << "72 105 " << none;
        QTest::newRow("text coding, code line")
            << form7 << QStringList{"RadioGroup1Item1", "", "Memo2", "72 105"} << enter << "Memo1" << "Hi" << none;
    }

    // Enter in a field presses the window's button as a click would, after
    // the field's key handler has had the key: the field keeps its text.
    void enterInAFieldPressesExecute() {
        QFETCH(Opener, open);
        QFETCH(QStringList, typed);
        QFETCH(int, key);
        QFETCH(QString, shows);
        QFETCH(QString, result);
        QFETCH(QStringList, messages);
        testsupport::RecordedBoxes boxes;
        QWidget* window = open();
        QWidget* field = nullptr;
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
            field = window->findChild<QWidget*>(typed[i]);
            QVERIFY2(field, qPrintable(typed[i]));
            if (qobject_cast<QRadioButton*>(field)) QTest::mouseClick(field, Qt::LeftButton);
            field->setFocus();
            testsupport::TypeKeys(field, typed[i + 1]);
        }
        const QString before = TextOf(field);
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(field, static_cast<Qt::Key>(key), modifiers);
        QCOMPARE(TextOf(window->findChild<QWidget*>(shows)), result);
        QCOMPARE(boxes.messages, messages);
        QVERIFY(boxes.errors.isEmpty());
        QCOMPARE(TextOf(field), before);
        QCOMPARE(Focused(), field);
    }

    void escapeClosesAsTheCloseBox_data() {
        QTest::addColumn<ModalCase>("modal");
        QTest::addColumn<bool>("escape"); // false: the close box

        const ModalCase cases[] = {
            {[] { return static_cast<QWidget*>(app::CreateInto(W().Form3)); }, "BitBtn3",
             [] { return static_cast<app::Form*>(W().Form4.data()); }, "Label2"},
            {[] { return static_cast<QWidget*>(app::CreateInto(W().Form5)); }, "BitBtn6",
             [] { return static_cast<app::Form*>(W().Form10.data()); }, ""},
            {[] { return static_cast<QWidget*>(app::CreateInto(W().Form6)); }, "BitBtn5",
             [] { return static_cast<app::Form*>(W().Form11.data()); }, "Label1"},
            {[] { return static_cast<QWidget*>(app::CreateInto(W().Form7)); }, "BitBtn5",
             [] { return static_cast<app::Form*>(W().Form8.data()); }, "Memo1"},
        };
        const char* names[] = {"help of the first topic", "help of the second topic", "arithmetic help",
                               "text work"};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("%s, Escape", names[i]) << cases[i] << true;
            QTest::addRow("%s, close box", names[i]) << cases[i] << false;
        }
    }

    // Escape ends the modal window wherever the focus is in it, as its close
    // box does: the opener is active again with the focus on the button
    // that opened it.
    void escapeClosesAsTheCloseBox() {
        QFETCH(ModalCase, modal);
        QFETCH(bool, escape);
        testsupport::RecordedBoxes boxes;
        QWidget* opener = modal.opener();
        auto* button = opener->findChild<QPushButton*>(QLatin1String(modal.button));
        QVERIFY(Activate(opener, button));
        bool closed = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            app::Form* shown = modal.shown();
            if (!shown || !shown->IsShowingModally() || !QTest::qWaitForWindowActive(shown)) return;
            poll.stop();
            QWidget* focus = *modal.focus ? shown->findChild<QWidget*>(QLatin1String(modal.focus)) : shown;
            focus->setFocus(Qt::TabFocusReason);
            if (qobject_cast<app::Memo*>(focus)) testsupport::TypeText(focus, QStringLiteral("Да"));
            if (escape) QTest::keyClick(Focused() ? Focused() : shown, Qt::Key_Escape);
            else shown->close();
            closed = !shown->isVisible();
            if (!closed) shown->close(); // the test must not hang
        });
        poll.start(10);
        QTest::keyClick(button, Qt::Key_Return);
        poll.stop();
        QVERIFY(closed);
        QVERIFY(!modal.shown()->IsShowingModally());
        QVERIFY(opener->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), opener);
        QCOMPARE(Focused(), button);
        QVERIFY(boxes.messages.isEmpty() && boxes.errors.isEmpty());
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
