// SPDX-License-Identifier: GPL-3.0-or-later
// The class results window over a folder of twelve result files written by
// the self-check window itself, two of them edited by hand (a verdict, a
// total) and one damaged, beside a file that is no result at all: the
// re-checked table, the marks and their thresholds, sorting, the shares
// per task, the CSV read back, and the keyboard.

#include "testsupport.h"

#include "app/files/filedialogs.h"
#include "engine/results.h"
#include "ui/Unit12.h"
#include "ui/Unit14.h"
#include "app/widgets/labels.h"
#include "ui/Unit2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

ui::WindowRegistry& W() { return ui::Windows(); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

TForm12* OpenSelfCheck() {
    QTest::mouseClick(W().Start->BitBtn1, Qt::LeftButton);
    Click(W().Form2->Label5);
    return W().Form12;
}

// Student k answers the first k % 5 + 1 of five tasks right and saves.
void TakeAndSave(int k, const QString& folder, testsupport::AnsweredDialogs& dialogs) {
    TForm12* f = OpenSelfCheck();
    f->Edit1->setText(QStringLiteral("Ученик%1 Имя").arg(k, 2, 10, QLatin1Char('0')));
    f->Edit2->setText(QStringLiteral("8Б"));
    f->ComboBox1->setCurrentIndex(k);
    f->Edit3->setText(QStringLiteral("5"));
    Click(f->BitBtn1);
    for (std::size_t i = 0; i < f->Tasks().size(); ++i) {
        const engine::practice::Task& task = f->Tasks()[i];
        const bool right = static_cast<int>(i) <= k % 5;
        const QString answer = QString::fromStdU16String(task.answer);
        testsupport::TypeText(f->Edit6, right ? answer : (answer == u"1" ? QStringLiteral("10") : QStringLiteral("1")));
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        QTest::keyClick(f->BitBtn7, Qt::Key_Return);
    }
    dialogs.answers << QDir(folder).filePath(QStringLiteral("ученик%1").arg(k));
    Click(f->BitBtn10);
    Click(f->BitBtn4);
}

QByteArray Replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to) {
    const qsizetype at = bytes.indexOf(from);
    if (at < 0) return bytes;
    return bytes.replace(at, from.size(), to);
}

int Column(QTableWidget* grid, const QString& header) {
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeaderItem(c)->text() == header) return c;
    return -1;
}

QString CellOf(QTableWidget* grid, const QString& name, const QString& header) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text() == name) return grid->item(r, Column(grid, header))->text();
    return QStringLiteral("<no row>");
}

} // namespace

class Unit14Test : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::RecordedBoxes> boxes;

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        boxes.reset();
    }

    void classFolder() {
        QTemporaryDir folder;
        {
            testsupport::AnsweredDialogs dialogs;
            for (int k = 1; k <= 12; ++k) TakeAndSave(k, folder.path(), dialogs);
        }
        QVERIFY(boxes->errors.isEmpty());
        const auto file = [&](int k) { return folder.filePath(QStringLiteral("ученик%1.txt").arg(k)); };
        // Student 3: a wrong answer's verdict made right; student 4: the total.
        QByteArray three = testsupport::FileBytes(file(3));
        const qsizetype wrong = three.indexOf("   Неверно");
        QVERIFY(wrong > 0);
        three.replace(wrong, QByteArray("   Неверно").size(), "   Верно");
        testsupport::WriteFile(file(3), three);
        // Student 4 answered all five right: the total made 3.
        testsupport::WriteFile(file(4), Replaced(testsupport::FileBytes(file(4)), "Итого: верно 5 из 5", "Итого: верно 3 из 5"));
        // Student 12: cut off in the middle.
        const QByteArray twelve = testsupport::FileBytes(file(12));
        testsupport::WriteFile(file(12), twelve.left(twelve.size() / 2));
        testsupport::WriteFile(folder.filePath(QStringLiteral("заметки.txt")), "Купить мел\r\n");

        TForm12* self = OpenSelfCheck();
        TForm14* f = nullptr;
        bool closedByEscape = false;
        QTimer::singleShot(0, [&] {
            f = W().Form14;
            QVERIFY(f && f->isVisible());
            QCOMPARE(f->windowTitle(), QStringLiteral("Результаты класса"));
            testsupport::AnsweredDialogs dialogs;
            dialogs.answers << file(1);
            Click(f->BitBtn1);
            QTableWidget* grid = f->StringGrid1;
            QCOMPARE(grid->rowCount(), 11);
            QCOMPARE(f->ListBox1->count(), 2);
            QStringList listed;
            for (int i = 0; i < f->ListBox1->count(); ++i) listed << f->ListBox1->item(i)->text();
            listed.sort();
            QVERIFY2(listed[0].startsWith(QStringLiteral("заметки.txt: это не файл результата")), qPrintable(listed[0]));
            QVERIFY2(listed[1].startsWith(QStringLiteral("ученик12.txt: ")), qPrintable(listed[1]));

            // Re-checked figures, the hand edits marked.
            for (int k = 1; k <= 11; ++k) {
                const QString name = QStringLiteral("Ученик%1 Имя").arg(k, 2, 10, QLatin1Char('0'));
                const int right = k % 5 + 1;
                QCOMPARE(CellOf(grid, name, QStringLiteral("Верно")), QStringLiteral("%1 из 5").arg(right));
                QCOMPARE(CellOf(grid, name, QStringLiteral("Оценка")),
                         QString::number(engine::results::Mark(right, 5, {})));
                QCOMPARE(CellOf(grid, name, QStringLiteral("Класс")), QStringLiteral("8Б"));
                QCOMPARE(CellOf(grid, name, QStringLiteral("Вариант")), QString::number(k));
                QCOMPARE(CellOf(grid, name, QStringLiteral("Проверка")),
                         k == 3 || k == 4 ? QStringLiteral("изменён вручную") : QStringLiteral("верен"));
                QCOMPARE(CellOf(grid, name, QStringLiteral("1")), QStringLiteral("+"));
            }
            // 4 of 5 is 80 %: a 4 at the default thresholds, a 5 from 80 %.
            const QString student = QStringLiteral("Ученик03 Имя");
            QCOMPARE(CellOf(grid, student, QStringLiteral("Оценка")), QStringLiteral("4"));
            f->SpinEdit1->setValue(80);
            QCOMPARE(CellOf(grid, student, QStringLiteral("Оценка")), QStringLiteral("5"));
            f->SpinEdit1->setValue(90);
            // The share per task: task 1 right for all eleven.
            QVERIFY2(f->Label2->text().contains(QStringLiteral("1\u00A0—\u00A0100\u00A0%")), qPrintable(f->Label2->text()));
            QVERIFY(f->Label3->text().startsWith(QStringLiteral("По темам: ")));

            // Sorting by the mark, by a click on its header.
            const int mark = Column(grid, QStringLiteral("Оценка"));
            grid->sortByColumn(mark, Qt::DescendingOrder);
            for (int r = 1; r < grid->rowCount(); ++r)
                QVERIFY(grid->item(r - 1, mark)->text().toInt() >= grid->item(r, mark)->text().toInt());
            grid->sortByColumn(0, Qt::AscendingOrder);
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Ученик01 Имя"));

            // The CSV read back: the same table, Cyrillic intact.
            const QString csv = QDir(QDir::tempPath()).filePath(QStringLiteral("класс_%1").arg(QCoreApplication::applicationPid()));
            dialogs.answers << csv;
            Click(f->BitBtn2);
            const QByteArray bytes = testsupport::FileBytes(csv + QStringLiteral(".csv"));
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "Фамилия и имя;Класс;Вариант;"));
            const auto rows = engine::results::ReadCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            QCOMPARE(rows, f->TableRows());
            QCOMPARE(rows.size(), 12u);
            QCOMPARE(QString::fromStdString(rows[1][0]), QStringLiteral("Ученик01 Имя"));
            // A copy for a look in a spreadsheet, when asked for.
            if (!qEnvironmentVariableIsEmpty("ZELA_KEEP_CSV")) {
                QFile::remove(qEnvironmentVariable("ZELA_KEEP_CSV"));
                QFile::copy(csv + QStringLiteral(".csv"), qEnvironmentVariable("ZELA_KEEP_CSV"));
            }
            QFile::remove(csv + QStringLiteral(".csv"));

            // Tab leaves the table, and Escape closes the window.
            for (int tries = 0; tries < 100 && QApplication::activeWindow() != f; ++tries) {
                f->activateWindow();
                QTest::qWait(10);
            }
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Tab);
            QVERIFY(f->focusWidget() != grid);
            QTest::keyClick(f->focusWidget(), Qt::Key_Escape);
            closedByEscape = !f->isVisible();
            if (f->isVisible()) f->close(); // so that the test goes on to fail below
        });
        Click(self->BitBtn12);
        QVERIFY(f);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(closedByEscape);
        QVERIFY(self->isVisible());
        QVERIFY(boxes->errors.isEmpty());
    }
};

QTEST_MAIN(Unit14Test)
#include "unit14_test.moc"
