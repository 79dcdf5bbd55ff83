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

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

ui::WindowRegistry& W() { return ui::Windows(); }

void ClickLink(app::LinkLabel* link) { QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center()); }

// Runs the event loop until the program quits, or fails after a while.
bool ProgramEndsAfter(const std::function<void()>& action) {
    QTimer::singleShot(0, action);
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
        QCOMPARE(topics->size(), QSize(523, 33 * 7));
        const QList<app::LinkLabel*> links{topics->Label1, topics->Label2, topics->Label3, topics->Label4,
                                           topics->Label6, topics->Label7, topics->Label5};
        const QList<app::Image*> arrows{topics->Image1, topics->Image3, topics->Image2, topics->Image4,
                                        topics->Image6, topics->Image7, topics->Image5};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(links[i]->parentWidget()->geometry(), QRect(0, 33 * i, 523, 33));
            QCOMPARE(links[i]->pos(), QPoint(40, 12));
            QVERIFY(links[i]->geometry().right() < 523); // the caption fits its row
            QCOMPARE(app::FontColor(links[i]), app::HeadingColor);
            QCOMPARE(arrows[i]->parentWidget(), links[i]->parentWidget());
            QCOMPARE(arrows[i]->geometry(), QRect(19, 8, 17, 17));
        }
        QCOMPARE(topics->Label5->text(), QStringLiteral("Проверь себя"));
        QCOMPARE(topics->Image1->pixmap().size(), QSize(16, 16));
    }

    // Each link opens a fresh topic window; its close box returns to the
    // menu, which shows every link at rest again.
    void topicLinks_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 1 << "Перевод из заданной системы счисления в десятичную систему счисления";
        QTest::newRow("2") << 2 << "Перевод из десятичной системы счисления в двоичную систему счисления";
        QTest::newRow("3") << 3 << "Сложение и вычитание двоичных чисел";
        QTest::newRow("4") << 4 << "Кодирование текстовой информации";
        QTest::newRow("5") << 5 << "Перевод между системами 2, 8, 16";
        QTest::newRow("6") << 6 << "Арифметика в системах счисления";
        QTest::newRow("7") << 7 << "Проверь себя";
    }

    void topicLinks() {
        QFETCH(int, row);
        QFETCH(QString, caption);
        QTest::mouseClick(W().Start->BitBtn1, Qt::LeftButton);
        TForm2* topics = W().Form2;
        const QList<app::LinkLabel*> links{topics->Label1, topics->Label2, topics->Label3, topics->Label4,
                                           topics->Label6, topics->Label7, topics->Label5};
        app::LinkLabel* link = links[row - 1];
        const auto current = [row]() -> app::Form* {
            switch (row) {
            case 1: return W().Form3;
            case 2: return W().Form5;
            case 3: return W().Form6;
            case 4: return W().Form7;
            case 5: return W().Form15;
            case 6: return W().Form16;
            default: return W().Form12;
            }
        };

        QTest::mouseMove(link, link->rect().center());
        QTRY_COMPARE(app::FontColor(link), app::HoverColor);
        ClickLink(link);
        QPointer<app::Form> first = current();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), caption);
        QVERIFY(!topics->isVisible());
        if (row == 3) QCOMPARE(W().Form6->focusWidget(), W().Form6->Edit1);

        first->close();
        QVERIFY(!first->isVisible());
        QVERIFY(topics->isVisible());
        QCOMPARE(app::FontColor(link), app::HeadingColor);

        ClickLink(link);
        QVERIFY(current() != first.data());
        QVERIFY(current()->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first); // the replaced hidden window is freed
    }

    void closingTopicsEndsTheProgram() {
        QTest::mouseClick(W().Start->BitBtn1, Qt::LeftButton);
        ClickLink(W().Form2->Label2); // a hidden topic window does not keep it alive
        W().Form5->close();
        QVERIFY(ProgramEndsAfter([] { W().Form2->close(); }));
        QVERIFY(!W().Start->isVisible());
    }

    void closingStartEndsTheProgram() {
        QVERIFY(ProgramEndsAfter([] { W().Start->close(); }));
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
