// SPDX-License-Identifier: GPL-3.0-or-later
// The codes window as a student works it with the keyboard: the table
// edited (a word that is not bits refused), the verdict and its pair, the
// tree's nodes as a screen reader names them, a string decoded step by
// step and every reading of a code that breaks the condition, the code
// completed, and Escape back to the topics.
#include "testsupport.h"

#include "app/widgets/labels.h"
#include "app/widgets/stringgrid.h"
#include "ui/Unit2.h"
#include "ui/Unit20.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

TForm20* Open() {
    QTest::mouseClick(ui::Windows().Start->BitBtn1, Qt::LeftButton);
    emit ui::Windows().Form2->Label9->clicked();
    TForm20* f = ui::Windows().Form20;
    if (!f || !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

void Enter(QWidget* field) { QTest::keyClick(field, Qt::Key_Return); }

void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    testsupport::TypeKeys(field, text);
}

QStringList NodeNames(TForm20* f) {
    QStringList names;
    for (QLabel* node : f->Tree1->Nodes()) names << node->text();
    return names;
}

} // namespace

class Unit20Test : public QObject {
    Q_OBJECT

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

    void editingTheTableRefusesWordsThatAreNotBits() {
        TForm20* f = Open();
        QVERIFY(f);
        const std::size_t before = f->Code().size();
        for (const QString& bad : {QStringLiteral("1a0"), QStringLiteral("12"), QStringLiteral("01 ") + QChar(0x0431)}) {
            Retype(f->Edit1, QStringLiteral("Е"));
            Retype(f->Edit2, bad);
            Enter(f->Edit2);
            QCOMPARE(f->Code().size(), before);
            QVERIFY2(!boxes->messages.isEmpty() && boxes->messages.last().contains(QStringLiteral("нулей и единиц")),
                     qPrintable(bad));
        }
        // A new symbol with a word that clashes: the verdict names the pair
        // and the tree reads the clash.
        Retype(f->Edit1, QStringLiteral("Е"));
        Retype(f->Edit2, QStringLiteral("1"));
        Enter(f->Edit2);
        QCOMPARE(f->Code().size(), before + 1);
        QCOMPARE(f->StringGrid1->Cell(0, static_cast<int>(before) + 1), QStringLiteral("Е"));
        QCOMPARE(f->StringGrid1->Cell(1, static_cast<int>(before) + 1), QStringLiteral("1"));
        QVERIFY(f->Label1->text().startsWith(QStringLiteral("Условие Фано не выполняется: код «Е» (1) — начало кода «В» (100)")));
        QVERIFY(NodeNames(f).contains(QStringLiteral("Узел 1: Е, с него начинается другое кодовое слово")));
        // Its word rewritten, the condition holds again.
        Retype(f->Edit1, QStringLiteral("Е"));
        Retype(f->Edit2, QStringLiteral("111"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        QCOMPARE(f->Code().size(), before + 1);
        QVERIFY(f->Label1->text().startsWith(QStringLiteral("Условие Фано выполняется")));
        // Deleted by its symbol.
        Retype(f->Edit1, QStringLiteral("Е"));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        QCOMPARE(f->Code().size(), before);
    }

    void theTreesLeavesAndFreeBranchesAreNamed() {
        TForm20* f = Open();
        QVERIFY(f);
        f->ComboBox1->setFocus();
        QTest::keyClick(f->ComboBox1, Qt::Key_Up); // the uniform code
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("Равномерный код"));
        QVERIFY(f->Label1->text().contains(QStringLiteral("Код равномерный")));
        QStringList leaves = NodeNames(f).filter(QStringLiteral("Лист"));
        QCOMPARE(leaves, (QStringList{QStringLiteral("Лист 00: А"), QStringLiteral("Лист 01: Б"),
                                      QStringLiteral("Лист 10: В"), QStringLiteral("Лист 11: Г")}));
        QVERIFY(NodeNames(f).filter(QStringLiteral("Свободная")).isEmpty());
        QTest::keyClick(f->ComboBox1, Qt::Key_Down); // the prefix code
        QVERIFY(NodeNames(f).contains(QStringLiteral("Свободная ветвь 111")));
        QCOMPARE(f->StringGrid1->accessibleName(), QStringLiteral("Таблица кода: символы и их кодовые слова"));
        const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(name(f->Edit4), QStringLiteral("Битовая строка"));
        QCOMPARE(name(f->Edit3), QStringLiteral("Слово"));
        QCOMPARE(name(f->Tree1->Nodes().front()), QStringLiteral("Лист 00: А"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f->StringGrid1)->role(), QAccessible::Table);
    }

    void aStringDecodedStepByStepThenWhole() {
        TForm20* f = Open();
        QVERIFY(f);
        // А 00, Б 01, В 100, Г 101, Д 110: 100 00 110 101 = В А Д Г.
        Retype(f->Edit4, QStringLiteral("1000 0110 101"));
        const QStringList steps = {QStringLiteral("Шаг 1: с бита 1 читается 100 — символ «В»."),
                                   QStringLiteral("Шаг 2: с бита 4 читается 00 — символ «А»."),
                                   QStringLiteral("Шаг 3: с бита 6 читается 110 — символ «Д».")};
        for (const QString& step : steps) {
            QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
            QCOMPARE(f->Label3->text(), step);
        }
        QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
        QCOMPARE(f->Label3->text(), QStringLiteral("100 00 110 101 → ВАДГ: строка раскодируется однозначно."));
        QCOMPARE(f->Cuts1->accessibleName(), QStringLiteral("Разрезы строки: 100 00 110 101"));

        QVERIFY2(!f->ListBox1->isVisible(), "one reading needs no list");
        // A string no word finishes: how far it cuts.
        Retype(f->Edit4, QStringLiteral("0011"));
        Enter(f->Edit4);
        QCOMPARE(f->Label3->text(),
                 QStringLiteral("Строку нельзя разрезать на кодовые слова: после бита 2 («А») ни одно слово не подходит."));
        // Not bits: refused with a message.
        Retype(f->Edit4, QStringLiteral("01x"));
        Enter(f->Edit4);
        QVERIFY(boxes->messages.last().contains(QStringLiteral("только из нулей и единиц")));

        // A code that breaks the condition: every reading listed.
        f->ComboBox1->setFocus();
        QTest::keyClick(f->ComboBox1, Qt::Key_Down); // А 0, Б 01, В 10, Г 11
        Retype(f->Edit4, QStringLiteral("0110"));
        Enter(f->Edit4);
        QVERIFY(f->ListBox1->isVisible());
        QCOMPARE(f->ListBox1->count(), 2);
        QCOMPARE(f->ListBox1->item(0)->text(), QStringLiteral("АГА: 0 11 0"));
        QCOMPARE(f->ListBox1->item(1)->text(), QStringLiteral("БВ: 01 10"));
        QVERIFY(f->Label3->text().startsWith(QStringLiteral("Строка читается не однозначно: 2 способа")));
    }

    void encodingAndCompletion() {
        TForm20* f = Open();
        QVERIFY(f);
        Retype(f->Edit3, QStringLiteral("ДАБ"));
        Enter(f->Edit3);
        QCOMPARE(f->Label2->text(), QStringLiteral("ДАБ → 110 00 01 = 1100001 (7 бит)"));
        QCOMPARE(f->Edit4->text(), QStringLiteral("1100001"));
        Retype(f->Edit3, QStringLiteral("даб"));
        Enter(f->Edit3);
        QCOMPARE(f->Edit4->text(), QStringLiteral("1100001")); // small letters stand for the capitals
        Retype(f->Edit3, QStringLiteral("АЯ"));
        Enter(f->Edit3);
        QCOMPARE(boxes->messages.last(), QStringLiteral("В таблице нет символа «Я»."));

        // Free branch 111 alone: two new letters split it.
        Retype(f->Edit5, QStringLiteral("ЕЖ"));
        Enter(f->Edit5);
        QCOMPARE(f->Label4->text(), QStringLiteral("Е — 1110, Ж — 1111; суммарная длина 8."));
        QCOMPARE(f->Code().back().word, std::string("1111"));
        QVERIFY(f->Label1->text().startsWith(QStringLiteral("Условие Фано выполняется")));
        QVERIFY(NodeNames(f).contains(QStringLiteral("Лист 1110: Е")));
        // Nothing free is left.
        Retype(f->Edit5, QStringLiteral("З"));
        Enter(f->Edit5);
        QVERIFY(boxes->messages.last().startsWith(QStringLiteral("Свободных ветвей нет")));
        Retype(f->Edit5, QStringLiteral("А"));
        Enter(f->Edit5);
        QVERIFY(boxes->messages.last().contains(QStringLiteral("уже есть")));
    }

    // A word and a bit string pasted from a task (Shift+Insert) with their
    // line ends and spaces: read as typed.
    void pastedWordAndStringRead() {
        TForm20* f = Open();
        QVERIFY(f);
        const auto paste = [](QLineEdit* field, const QString& text) {
            Retype(field, QString());
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        };
        paste(f->Edit3, QStringLiteral(" ДАБ\n"));
        Enter(f->Edit3);
        QCOMPARE(f->Label2->text(), QStringLiteral("ДАБ → 110 00 01 = 1100001 (7 бит)"));
        // А 00, Б 01, В 100, Г 101, Д 110.
        paste(f->Edit4, QStringLiteral("1000\u00A00110 101\n"));
        Enter(f->Edit4);
        QCOMPARE(f->Label3->text(), QStringLiteral("100 00 110 101 → ВАДГ: строка раскодируется однозначно."));
        QVERIFY(boxes->messages.isEmpty());
    }

    void escapeReturnsToTheTopics() {
        TForm20* f = Open();
        QVERIFY(f);
        QTest::keyClick(f->Edit4, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QVERIFY(ui::Windows().Form2->isVisible());
    }

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

QTEST_MAIN(Unit20Test)
#include "unit20_test.moc"
