// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the start and topics windows, and the roads between windows.

#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"
#include "testsupport.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit11.h"
#include "ui/Unit12.h"
#include "ui/Unit15.h"
#include "ui/Unit16.h"
#include "ui/Unit17.h"
#include "ui/Unit18.h"
#include "ui/Unit19.h"
#include "ui/Unit20.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace Qt::StringLiterals;

// Drives the program with simulated mouse clicks and checks the start window, the topics menu, the
// road from each menu row to its window and back, and the two ways of ending the program. The
// start button brings up the topics window, a link there opens a topic, and closing that topic
// shows the menu again. One table of rows holds the expected layout, captions and destinations, so
// the layout test and the link test rest on the same data. Windows are looked up in the shared
// registry when they are needed, because a topic window is replaced each time its link is clicked.
// The program is started and ended anew around each test and each data row.
ui::WindowRegistry& W() { return ui::Windows(); }

void ClickLink(app::LinkLabel* link) { QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center()); }

// A row of the topics window: its link and arrow, its place from the top,
// its caption and the window it opens.
struct TopicRow {
    // The link and the arrow belong to one topics window, so a row must not be used once that
    // window is gone.
    app::LinkLabel* link;
    app::Image* arrow;
    int row;
    QString caption;
    // A function rather than a pointer: the window does not exist until the link is clicked, and a
    // second click puts another one in its place.
    std::function<app::Form*()> window;
};

// The topics window must already exist, since its labels and images are read here at once, while
// the windows are looked up only when the function in a row is called. Label and image numbers
// follow neither each other nor the order on screen: row 1 pairs Label2 with Image3, and Label5
// stands last, in row 10. The data rows of topicLinks index this list by position, so a row added
// or moved here needs the same change there.
QList<TopicRow> TopicRows(TForm2* t) {
    return {
        {t->Label1, t->Image1, 0, u"Перевод из заданной системы счисления в десятичную систему счисления"_s,
         [] { return W().Form3.data(); }},
        {t->Label2, t->Image3, 1, u"Перевод из десятичной системы счисления в двоичную систему счисления"_s,
         [] { return W().Form5.data(); }},
        {t->Label3, t->Image2, 2, u"Операции сложения и вычитания с двоичными числами"_s,
         [] { return W().Form6.data(); }},
        {t->Label4, t->Image4, 3, u"Кодирование текстовой информации"_s, [] { return W().Form7.data(); }},
        {t->Label6, t->Image6, 4, u"Перевод между системами 2, 8, 16"_s, [] { return W().Form15.data(); }},
        {t->Label7, t->Image7, 5, u"Арифметика в системах счисления"_s, [] { return W().Form16.data(); }},
        {t->Label8, t->Image8, 6, u"Измерение информации"_s, [] { return W().Form19.data(); }},
        {t->Label9, t->Image9, 7, u"Неравномерные коды"_s, [] { return W().Form20.data(); }},
        {t->Label10, t->Image10, 8, u"Кодирование изображений"_s, [] { return W().Form17.data(); }},
        {t->Label11, t->Image11, 9, u"Кодирование звука"_s, [] { return W().Form18.data(); }},
        {t->Label5, t->Image5, 10, u"Проверь себя"_s, [] { return W().Form12.data(); }},
    };
}

// Runs the event loop until the program quits, or fails after a while.
bool ProgramEndsAfter(const std::function<void()>& action) {
    // A zero timer runs the action once the event loop below is turning; a quit asked for before
    // exec() would have no loop to stop.
    QTimer::singleShot(0, action);
    // The time limit: if the action does not end the program within five seconds, the loop is left
    // with code 99 and the function returns false instead of hanging the test.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec() == 0;
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() { testsupport::StartProgram(); }
    void cleanup() { testsupport::EndProgram(); }

    void startUp() {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ZELA"));
        TStart* start = W().Start;
        QVERIFY(start->isVisible());
        QVERIFY(start->IsMainWindow());
        QCOMPARE(start->windowTitle(), QStringLiteral("Демонстрационная программа по теме \"Кодирование информации\""));
        QCOMPARE(start->size(), QSize(423, 153));
        QCOMPARE(start->palette().color(QPalette::Window), app::clBlue);
        QCOMPARE(start->Label1->text(), QStringLiteral("Демонстрационная программа"));
        QCOMPARE(start->Label2->text(), QStringLiteral("по теме \"Системы счисления. Текстовая информация\""));
        QVERIFY(!start->Label1->isEnabled());
        QCOMPARE(start->BitBtn1->text(), QStringLiteral("Начать"));
        QCOMPARE(start->BitBtn1->geometry(), QRect(181, 112, 76, 25));
        // Form11 is made at start-up but kept hidden, while Form2 does not exist until the start
        // button is clicked.
        QVERIFY(W().Form11);
        QVERIFY(!W().Form11->isVisible());
        QVERIFY(!W().Form2);
    }

    void beginOpensTopics() {
        QTest::mouseClick(W().Start->BitBtn1, Qt::LeftButton);
        QVERIFY(!W().Start->isVisible());
        TForm2* topics = W().Form2;
        QVERIFY(topics && topics->isVisible());
        QCOMPARE(topics->windowTitle(), QStringLiteral("Темы"));
        // The topics and self-check last, each a row of 33 px.
        QCOMPARE(topics->size(), QSize(523, 33 * 11));
        const QList<TopicRow> rows = TopicRows(topics);
        for (const TopicRow& row : rows) {
            app::LinkLabel* const link = row.link;
            QCOMPARE(link->text(), row.caption);
            // Positions are those of the panel that holds the link, not of the link itself. Row 10
            // starts at 33 * 10 = 330 and ends at 363, the full height of the window.
            QCOMPARE(link->parentWidget()->geometry(), QRect(0, 33 * row.row, 523, 33));
            QCOMPARE(link->pos(), QPoint(40, 12));
            QVERIFY(link->geometry().right() < 523); // the caption fits its row
            QCOMPARE(app::FontColor(link), app::HeadingColor);
            QCOMPARE(row.arrow->parentWidget(), link->parentWidget());
            // The arrow covers x from 19 to 35, which leaves it clear of the caption starting at
            // 40.
            QCOMPARE(row.arrow->geometry(), QRect(19, 8, 17, 17));
        }
        QCOMPARE(topics->Label5->text(), QStringLiteral("Проверь себя"));
        QCOMPARE(topics->Image1->pixmap().size(), QSize(16, 16));
    }

    // Each link opens a fresh topic window; its close box returns to the
    // menu, which shows every link at rest again.
    void topicLinks_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("to decimal") << 0;
        QTest::newRow("to binary") << 1;
        QTest::newRow("binary arithmetic") << 2;
        QTest::newRow("text") << 3;
        QTest::newRow("groups of bits") << 4;
        QTest::newRow("arithmetic in any base") << 5;
        QTest::newRow("measuring") << 6;
        QTest::newRow("prefix codes") << 7;
        QTest::newRow("images") << 8;
        QTest::newRow("sound") << 9;
        QTest::newRow("self-check") << 10;
    }

    void topicLinks() {
        QFETCH(int, index);
        QTest::mouseClick(W().Start->BitBtn1, Qt::LeftButton);
        TForm2* topics = W().Form2;
        const TopicRow row = TopicRows(topics).at(index);
        app::LinkLabel* link = row.link;
        // Row 2 is the one topic whose window title differs from the caption of its link.
        const QString caption = index == 2 ? QStringLiteral("Сложение и вычитание двоичных чисел") : row.caption;
        const auto current = row.window;

        // The hover colour is set first so that the later check for the resting colour proves
        // something: the link must have lost it by the time the menu returns.
        QTest::mouseMove(link, link->rect().center());
        QTRY_COMPARE(app::FontColor(link), app::HoverColor);
        ClickLink(link);
        // A QPointer turns null when its window is deleted, which is how the last check sees that
        // the first window was freed.
        QPointer<app::Form> first = current();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), caption);
        QVERIFY(!topics->isVisible());
        if (index == 2) QCOMPARE(W().Form6->focusWidget(), W().Form6->Edit1);

        first->close();
        QVERIFY(!first->isVisible());
        QVERIFY(topics->isVisible());
        QCOMPARE(app::FontColor(link), app::HeadingColor);

        ClickLink(link);
        // The registry now holds another window. The comparison is sound whether the first one is
        // still waiting for deletion or already gone, as its QPointer then gives null.
        QVERIFY(current() != first.data());
        QVERIFY(current()->isVisible());
        // Deferred deletions wait for the event loop, so they are delivered by hand before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first); // the replaced hidden window is freed
    }

    void closingTopicsEndsTheProgram() {
        QTest::mouseClick(W().Start->BitBtn1, Qt::LeftButton);
        ClickLink(W().Form2->Label2); // a hidden topic window does not keep it alive
        W().Form5->close();
        // True only if closing the menu makes the event loop return 0 before the time limit.
        QVERIFY(ProgramEndsAfter([] { W().Form2->close(); }));
        QVERIFY(!W().Start->isVisible());
    }

    void closingStartEndsTheProgram() {
        QVERIFY(ProgramEndsAfter([] { W().Start->close(); }));
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
