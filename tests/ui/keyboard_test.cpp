// SPDX-License-Identifier: GPL-3.0-or-later
// The windows used with the keyboard alone: Tab walks the controls in the
// order of the designed layout, Enter and Space press the focused button and
// follow the focused link, Enter in a field presses its window's
// "Выполнить", Escape closes the help and the text work window, arrow keys
// move in the grids, and the focused control shows it, however the focus got
// there.

#include "app/widgets/labels.h"
#include "app/textarea/memo.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/stringgrid.h"
#include "app/text.h"
#include "testsupport.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit12.h"
#include "ui/Unit13.h"
#include "ui/Unit19.h"
#include "ui/Unit2.h"
#include "ui/Unit20.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"
#include "ui/Unit18.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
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

// A grid's current cell as (column, row).
QPoint Current(const app::StringGrid* grid) { return {grid->currentIndex().column(), grid->currentIndex().row()}; }

// The current cell lies whole inside the grid's visible part.
bool CurrentInView(const app::StringGrid* grid) {
    return grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()));
}

// Keys as "Down*6 PageDown Ctrl+End": a key name, a count after a star.
void PressKeys(QWidget* widget, const QString& keys) {
    const QList<std::pair<QString, Qt::Key>> names = {
        {QStringLiteral("Down"), Qt::Key_Down},         {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Left"), Qt::Key_Left},         {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("PageDown"), Qt::Key_PageDown}, {QStringLiteral("PageUp"), Qt::Key_PageUp},
        {QStringLiteral("Home"), Qt::Key_Home},         {QStringLiteral("End"), Qt::Key_End},
    };
    for (const QString& word : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString name = word.section(QLatin1Char('*'), 0, 0);
        const int times = word.contains(QLatin1Char('*')) ? word.section(QLatin1Char('*'), 1).toInt() : 1;
        Qt::KeyboardModifiers modifiers;
        if (name.startsWith(QStringLiteral("Ctrl+"))) {
            modifiers = Qt::ControlModifier;
            name = name.mid(5);
        }
        const auto key = std::find_if(names.begin(), names.end(), [&name](const auto& n) { return n.first == name; });
        QVERIFY2(key != names.end(), qPrintable(word));
        for (int i = 0; i < times; ++i) QTest::keyClick(widget, key->second, modifiers);
    }
}

// What a label, a field or a memo shows.
QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) return field->text();
    if (const auto* memo = qobject_cast<const app::Memo*>(widget)) return app::FromChars(memo->Chars());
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
                                << QStringList{"Label1", "Label2", "Label3", "Label4", "Label6", "Label7", "Label8", "Label9",
                                               "Label10", "Label11", "Label5"};
        QTest::newRow("measuring information")
            << Opener([] { return app::CreateInto(W().Form19); })
            << QStringList{"Edit1", "Edit2", "StringGrid1", "Edit3", "Edit4", "ComboBox1", "Edit5", "BitBtn1", "BitBtn2", "BitBtn3"};
        QTest::newRow("codes of unequal length")
            << Opener([] { return app::CreateInto(W().Form20); })
            << QStringList{"ComboBox1", "StringGrid1", "Edit1", "Edit2", "BitBtn1", "BitBtn2", "Edit3", "BitBtn3", "Edit4",
                           "BitBtn4", "BitBtn5", "Edit5", "BitBtn6", "BitBtn7", "BitBtn8"};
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
                                                    "BitBtn6",     "BitBtn2",      "BitBtn3",   "BitBtn4",
                                                    "BitBtn5",     "Label5"};
        // Each part's buttons, then its text; Tab leaves a text, it types no tab.
        QTest::newRow("text work") << Opener([] { return app::CreateInto(W().Form8); })
                                   << QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "Memo1",
                                                  "RadioGroup1Item0", "BitBtn7", "BitBtn9", "BitBtn8",
                                                  "BitBtn4", "BitBtn5", "BitBtn6", "Memo2", "ComboBox1"};
        QTest::newRow("base N") << Opener([] { return app::CreateInto(W().Form9); })
                                << QStringList{"Edit1", "Edit2", "BitBtn2", "BitBtn1", "BitBtn4"};
        // The signal, its coding, the picture and its zoom, the table, the
        // sound's buttons (Стоп only while a sound plays), help.
        QTest::newRow("coding of sound")
            << Opener([] { return app::CreateInto(W().Form18); })
            << QStringList{"Edit1", "Edit2", "BitBtn1", "ComboBox1", "Edit3", "RadioGroup2Item0", "Image1",
                           "BitBtn2", "BitBtn3", "BitBtn4", "StringGrid1", "BitBtn5", "BitBtn6", "BitBtn8",
                           "BitBtn9", "Label9", "RadioGroup1Item0"};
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
            {[] { return static_cast<QWidget*>(app::CreateInto(W().Form7)); }, "Label5",
             [] { return static_cast<app::Form*>(W().Form13.data()); }, ""},
        };
        const char* names[] = {"help of the first topic", "help of the second topic", "arithmetic help",
                               "text work", "help of the code tables"};
        for (int i = 0; i < 5; ++i) {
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
        auto* button = opener->findChild<QWidget*>(QLatin1String(modal.button));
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

    void escapeClosesAnOpenListFirst_data() {
        QTest::addColumn<Opener>("open");
        QTest::newRow("text work") << Topic(&ui::WindowRegistry::Form8);
        QTest::newRow("self-check") << Topic(&ui::WindowRegistry::Form12);
    }

    // Escape in an open list closes the list, not the window; the next
    // Escape, in the closed list, closes the window.
    void escapeClosesAnOpenListFirst() {
        QFETCH(Opener, open);
        QWidget* window = open();
        auto* list = window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        QVERIFY(Activate(window, list));
        list->showPopup();
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QTRY_VERIFY(!list->view()->isVisible());
        QVERIFY(window->isVisible());
        QTRY_COMPARE(Focused(), list);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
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

    void keysMoveInTheCharacterTable_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QString>("code");

        QTest::newRow("Down past the visible rows") << "Down*7" << QPoint(0, 7) << "151";
        QTest::newRow("and back up") << "Down*13 Up*12" << QPoint(0, 1) << "49";
        QTest::newRow("Right along the row") << "Right*3" << QPoint(3, 0) << "35";
        QTest::newRow("End of the row") << "Down*7 End" << QPoint(16, 7) << "167";
        QTest::newRow("Home of the row") << "Down*7 End Home" << QPoint(0, 7) << "151";
        QTest::newRow("Page Down") << "PageDown" << QPoint(0, 5) << "117";
        QTest::newRow("Page Down twice") << "PageDown*2" << QPoint(0, 10) << "202";
        QTest::newRow("Page Down to the last row") << "PageDown*9" << QPoint(0, 13) << "253";
        QTest::newRow("Page Up") << "Down*13 PageUp" << QPoint(0, 8) << "168";
        QTest::newRow("Page Up to the first row") << "Down*13 PageUp*9" << QPoint(0, 0) << "32";
        QTest::newRow("the last character") << "Down*13 Right*2" << QPoint(2, 13) << QString::fromUtf8("255");
        QTest::newRow("an empty cell") << "Ctrl+End" << QPoint(16, 13) << "";
        QTest::newRow("back to the top") << "Ctrl+End Ctrl+Home" << QPoint(0, 0) << "32";
    }

    // The keys move the current cell of the character table, show its code
    // as a click does, and keep the cell in view.
    void keysMoveInTheCharacterTable() {
        QFETCH(QString, keys);
        QFETCH(QPoint, current);
        QFETCH(QString, code);
        TForm7* f = app::CreateInto(W().Form7);
        QVERIFY(Activate(f, f->StringGrid1));
        QCOMPARE(Current(f->StringGrid1), QPoint(0, 0));
        PressKeys(f->StringGrid1, keys);
        QCOMPARE(Current(f->StringGrid1), current);
        QCOMPARE(f->Edit1->text(), code);
        QVERIFY(CurrentInView(f->StringGrid1));
        QCOMPARE(Focused(), f->StringGrid1);
    }

    void keysStopAtRefusedCells_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("current");

        QTest::newRow("arrows") << "StringGrid1" << "Right Down" << QPoint(1, 1);
        QTest::newRow("the result row") << "StringGrid1" << "Right Down*2" << QPoint(1, 1);
        QTest::newRow("the lowest column") << "StringGrid1" << "Right*8" << QPoint(5, 0);
        QTest::newRow("Home") << "StringGrid1" << "Down Right*8 Home" << QPoint(0, 1);
        // End, Page Down and Ctrl+End would land on a refused cell: no move.
        QTest::newRow("End") << "StringGrid1" << "Down Right End" << QPoint(1, 1);
        QTest::newRow("Page Down") << "StringGrid1" << "Right PageDown" << QPoint(1, 0);
        QTest::newRow("Ctrl+End") << "StringGrid1" << "Right Ctrl+End" << QPoint(1, 0);
        QTest::newRow("Page Up") << "StringGrid1" << "Down Right PageUp" << QPoint(1, 0);
        QTest::newRow("carry row") << "StringGrid2" << "Right*8" << QPoint(5, 0);
        QTest::newRow("carry row, End") << "StringGrid2" << "Right End" << QPoint(1, 0);
    }

    // The current cell of the arithmetic grids follows the keys and never
    // lands on a cell the window refuses.
    void keysStopAtRefusedCells() {
        QFETCH(QString, grid);
        QFETCH(QString, keys);
        QFETCH(QPoint, current);
        TForm6* f = app::CreateInto(W().Form6);
        auto* g = f->findChild<app::StringGrid*>(grid);
        QVERIFY(Activate(f, g));
        QCOMPARE(Current(g), QPoint(0, 0));
        PressKeys(g, keys);
        QCOMPARE(Current(g), current);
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
