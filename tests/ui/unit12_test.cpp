// SPDX-License-Identifier: GPL-3.0-or-later
// The self-check window driven with real keys and clicks: a whole variant
// answered right and wrong with the keyboard alone, the worked solution of
// every kind of task, the result saved and read back, the worksheet's PDF
// read back with pdftotext, the answer field's keys, the messages, what a
// screen reader is told, and Escape and the close box on every page.

#include "testsupport.h"

#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"
#include "app/pages/markup.h"
#include "app/practice/practice.h"
#include "engine/practice_numbers.h"
#include "engine/practice_text.h"
#include "app/text.h"
#include "ui/Unit12.h"
#include "ui/Unit2.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

using engine::practice::Task;

namespace {

ui::WindowRegistry& W() { return ui::Windows(); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// The topics window and the self-check window opened from its fifth link,
// the active window, so that keys reach its focused control.
TForm12* OpenSelfCheck() {
    QTest::mouseClick(W().Start->BitBtn1, Qt::LeftButton);
    TForm2* topics = W().Form2;
    Click(topics->Label5);
    TForm12* f = W().Form12;
    for (int tries = 0; tries < 100 && QApplication::activeWindow() != f; ++tries) {
        f->activateWindow();
        QTest::qWait(10);
    }
    return f;
}

// An answer that is not the right one, made only of keys the field takes.
QString WrongAnswer(const Task& task) {
    const QString right = QString::fromStdU16String(task.answer);
    if (task.form == engine::practice::AnswerForm::Character) return right == u"А" ? QStringLiteral("Б") : QStringLiteral("А");
    QString wrong = right;
    wrong.back() = right.back() == u'0' ? u'1' : u'0';
    return wrong;
}

// Text without any white space, to compare what pdftotext reads, whose
// line breaks and spaces follow the layout.
// No-break spaces too: the paper's text has plain ones where a task has them.
QString Squeezed(QString text) { return text.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]"))); }

} // namespace

class Unit12Test : public QObject {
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

    void startPage() {
        TForm12* f = OpenSelfCheck();
        QVERIFY(f && f->isVisible());
        QVERIFY(!W().Form2->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Проверь себя"));
        QCOMPARE(f->size(), QSize(640, 560));
        QVERIFY(f->Panel1->isVisible());
        QVERIFY(!f->Panel2->isVisible());
        QCOMPARE(f->focusWidget(), f->Edit1);
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("1"));
        QCOMPARE(f->ComboBox1->itemText(0), QStringLiteral("случайный"));
        QCOMPARE(f->ComboBox1->count(), 1000); // every variant «случайный» gives
        QCOMPARE(f->Edit3->text(), QStringLiteral("10"));
        QCOMPARE(f->Edit4->text(), QStringLiteral("1"));
        QCOMPARE(f->Edit5->text(), QStringLiteral("4"));
        // A box for every kind of task.
        QCOMPARE(f->CheckBoxes.size(), engine::practice::Kinds().size());
        for (QCheckBox* box : f->CheckBoxes) QVERIFY(box->isChecked());
        // Screen readers hear the fields by their labels.
        QCOMPARE(f->Edit1->accessibleName(), QStringLiteral("Фамилия и имя"));
        QCOMPARE(f->Edit2->accessibleName(), QStringLiteral("Класс"));
        QCOMPARE(f->ComboBox1->accessibleName(), QStringLiteral("Вариант"));
        QCOMPARE(f->Edit6->accessibleName(), QStringLiteral("Ответ"));
        // Every control of a page lies inside it.
        for (QFrame* page : {f->Panel1, f->Panel2, f->Panel3}) {
            for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    // Variant 3 with the keyboard alone: the name and class typed, the
    // variant chosen by its number, then every task answered, right and
    // wrong in turn, each checked with Enter, its solution opened from the
    // keyboard, and Enter on "Дальше".
    void wholeVariantByKeyboard() {
        TForm12* f = OpenSelfCheck();
        testsupport::TypeText(f->Edit1, QStringLiteral("Иванова Мария"));
        QTest::keyClick(f->Edit1, Qt::Key_Tab);
        testsupport::TypeText(f->Edit2, QStringLiteral("7Б"));
        QTest::keyClick(f->Edit2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->ComboBox1);
        QTest::keyClicks(f->ComboBox1, QStringLiteral("3"));
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("3"));
        f->BitBtn1->setFocus();
        QTest::keyClick(f->BitBtn1, Qt::Key_Return);

        QVERIFY(f->Panel2->isVisible());
        const std::vector<Task> expected =
            engine::practice::MakeVariant(3, engine::practice::AllKinds(), 10, engine::practice::Windows1251());
        QCOMPARE(f->Variant(), 3);
        QCOMPARE(f->Tasks(), expected);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Task& task = expected[i];
            QCOMPARE(f->Label6->text(), QStringLiteral("Вариант 3. Задание %1 из 10").arg(i + 1));
            QCOMPARE(QApplication::focusWidget(), f->Edit6);
            // What a screen reader hears: the bases as subscripts, never
            // run together with the number.
            const QString spoken = f->Label7->accessibleName();
            QCOMPARE(spoken, app::artwork::MarkupToPlain(app::practice::TaskMarkup(task)));
            QVERIFY2(!spoken.contains(QStringLiteral("_{")), qPrintable(spoken));
            const bool right = i % 2 == 0;
            const QString typed = right ? QString::fromStdU16String(task.answer) : WrongAnswer(task);
            testsupport::TypeText(f->Edit6, typed);
            QCOMPARE(f->Edit6->text(), typed);
            QTest::keyClick(f->Edit6, Qt::Key_Return);
            const QString answer = app::artwork::MarkupToPlain(app::practice::AnswerMarkup(task));
            QCOMPARE(f->Label9->accessibleName(),
                     right ? QStringLiteral("Верно") : QStringLiteral("Неверно. Правильный ответ: ") + answer);
            QVERIFY(f->Edit6->isReadOnly());
            // A second Enter does not check again.
            QTest::keyClick(f->Edit6, Qt::Key_Return);
            QCOMPARE(f->Label9->accessibleName().startsWith(QStringLiteral("Верно")), right);

            QCOMPARE(QApplication::focusWidget(), f->BitBtn7);
            QTest::keyClick(f->BitBtn7, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), f->BitBtn6);
            QTest::keyClick(f->BitBtn6, Qt::Key_Space);
            QVERIFY(f->Image1->isVisible());
            QVERIFY(f->Image1->accessibleName().startsWith(QStringLiteral("Решение: ")));
            QVERIFY2(f->Image1->accessibleName().contains(answer), qPrintable(f->Image1->accessibleName()));
            QTest::keyClick(f->BitBtn6, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(f->Panel3->isVisible());
        QCOMPARE(f->Label10->text(), QStringLiteral("Верно 5 из 10"));
        QVERIFY(f->Label11->text().startsWith(QStringLiteral("Иванова Мария, 7Б, вариант 3. Время: ")));
        QCOMPARE(f->StringGrid1->rowCount(), 10);
        QCOMPARE(f->StringGrid1->item(1, 2)->text(), WrongAnswer(expected[1]));
        QCOMPARE(f->StringGrid1->item(1, 4)->text(), QStringLiteral("неверно"));
        QCOMPARE(f->StringGrid1->item(2, 4)->text(), QStringLiteral("верно"));
        QCOMPARE(QApplication::focusWidget(), f->BitBtn10);

        // The result saved through the save dialog, and read back.
        QTemporaryDir folder;
        testsupport::AnsweredDialogs dialogs;
        const QString name = folder.filePath(QStringLiteral("результат"));
        dialogs.answers << name;
        QTest::keyClick(f->BitBtn10, Qt::Key_Return);
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].nameFilters, QStringList{QStringLiteral("*.txt (*.txt)")});
        // The name proposed: surname, class and variant.
        QCOMPARE(QFileInfo(dialogs.requests[0].startName).fileName(), QStringLiteral("Иванова_7Б_вариант3.txt"));
        // The extension added; UTF-8 with its mark, which any reader shows.
        const QByteArray bytes = testsupport::FileBytes(name + QStringLiteral(".txt"));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.mid(0, 4), (QStringList{QStringLiteral("Проверь себя"), QStringLiteral("Фамилия и имя: Иванова Мария"),
                                               QStringLiteral("Класс: 7Б"), QStringLiteral("Вариант: 3")}));
        QVERIFY(QRegularExpression(QStringLiteral("^Дата и время: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))
                    .match(lines[4])
                    .hasMatch());
        QVERIFY(lines[5].startsWith(QStringLiteral("Время работы: ")));
        QVERIFY(lines[6].startsWith(QStringLiteral("Виды заданий: to-decimal from-decimal ")));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const int at = 8 + 4 * static_cast<int>(i);
            QVERIFY2(lines[at].startsWith(QStringLiteral("%1. ").arg(i + 1)), qPrintable(lines[at]));
            const bool right = i % 2 == 0;
            const QString typed = right ? QString::fromStdU16String(expected[i].answer) : WrongAnswer(expected[i]);
            QCOMPARE(lines[at + 1], QStringLiteral("   Ответ: ") + typed);
            QVERIFY(lines[at + 2].startsWith(QStringLiteral("   Правильный ответ: ")));
            QCOMPARE(lines[at + 3], right ? QStringLiteral("   Верно") : QStringLiteral("   Неверно"));
        }
        QCOMPARE(lines[1 + 8 + 40], QStringLiteral("Итого: верно 5 из 10"));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(text, f->ResultText());
        QVERIFY(boxes->errors.isEmpty());
        // A saved result is left without a question.
        QVERIFY(boxes->questions.isEmpty());

        // Back to the start, and the same variant again gives the same tasks.
        Click(f->BitBtn11);
        QVERIFY(f->Panel1->isVisible());
        Click(f->BitBtn1);
        QCOMPARE(f->Tasks(), expected);
    }

    // The topics choice: a box a topic ticks or clears its kinds, shows a
    // dash while only some are ticked, and Tab reaches every box in turn.
    void topicBoxesTickTheirKinds() {
        TForm12* f = OpenSelfCheck();
        QCOMPARE(f->GroupBoxes.size(), app::practice::TaskGroups().size());
        QCheckBox* numbers = f->GroupBoxes[1]; // from decimal: whole numbers and fractions
        QCOMPARE(numbers->text(), QStringLiteral("Перевод из десятичной системы"));
        QCheckBox* whole = f->CheckBoxes[1];
        QCheckBox* fractions = f->CheckBoxes[2];
        numbers->setFocus();
        QTest::keyClick(numbers, Qt::Key_Space);
        QCOMPARE(numbers->checkState(), Qt::Unchecked);
        QVERIFY(!whole->isChecked() && !fractions->isChecked());
        QTest::keyClick(numbers, Qt::Key_Space);
        QVERIFY(whole->isChecked() && fractions->isChecked());
        QCOMPARE(numbers->checkState(), Qt::Checked);
        QTest::keyClick(numbers, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), whole);
        QTest::keyClick(whole, Qt::Key_Space);
        QCOMPARE(numbers->checkState(), Qt::PartiallyChecked);
        // From a partly ticked topic, its box ticks every kind.
        Click(numbers);
        QVERIFY(whole->isChecked() && fractions->isChecked());
        // A topic of one kind is that kind's box.
        QCOMPARE(f->GroupBoxes[0], f->CheckBoxes[0]);

        QSet<QWidget*> reached;
        f->GroupBoxes[0]->setFocus();
        for (int i = 0; i < 40 && QApplication::focusWidget() != f->BitBtn1; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QCheckBox* box : f->CheckBoxes) QVERIFY2(reached.contains(box), qPrintable(box->text()));
        for (QCheckBox* box : f->GroupBoxes) QVERIFY2(reached.contains(box), qPrintable(box->text()));
    }

    // The answer field takes what the answer is made of.
    void answerKeys() {
        TForm12* f = OpenSelfCheck();
        for (QCheckBox* box : f->CheckBoxes) box->setChecked(false);
        f->CheckBoxes[2]->setChecked(true); // fractions only
        Click(f->BitBtn1);
        const Task& task = f->Tasks().front();
        QCOMPARE(task.kind, engine::practice::kFraction);
        testsupport::TypeKeys(f->Edit6, QStringLiteral("x-+ ж"));
        QCOMPARE(f->Edit6->text(), QString());
        testsupport::TypeKeys(f->Edit6, QStringLiteral("1,"));
        QCOMPARE(f->Edit6->text(), QStringLiteral("1,"));
        testsupport::TypeBackspace(f->Edit6);
        QCOMPARE(f->Edit6->text(), QStringLiteral("1"));

        // An empty answer is not checked.
        f->Edit6->clear();
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        QCOMPARE(boxes->messages, QStringList{QStringLiteral("Введите ответ!!!")});
        QVERIFY(!f->Edit6->isReadOnly());
        QVERIFY(!f->BitBtn7->isVisible());
    }

    void characterAnswerKeys() {
        TForm12* f = OpenSelfCheck();
        for (QCheckBox* box : f->CheckBoxes) box->setChecked(false);
        f->CheckBoxes[4]->setChecked(true); // codes only
        int variant = 1;
        while (!engine::practice::AsksCharacter(
            engine::practice::MakeTask(variant, 1, engine::practice::kCharacterCodes, engine::practice::Windows1251())))
            ++variant;
        f->ComboBox1->setCurrentIndex(variant);
        Click(f->BitBtn1);
        QCOMPARE(f->Tasks().front().form, engine::practice::AnswerForm::Character);
        testsupport::TypeText(f->Edit6, QStringLiteral("Жё№z"));
        QCOMPARE(f->Edit6->text(), QStringLiteral("Жё№z"));
    }

    void startRefusals_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("topics");
        QTest::addColumn<QString>("message");
        QTest::newRow("no topic") << "10" << false << "Выберите хотя бы одну тему!!!";
        QTest::newRow("no tasks") << "0" << true << "Число заданий — от 1 до 30!!!";
        QTest::newRow("too many tasks") << "31" << true << "Число заданий — от 1 до 30!!!";
        QTest::newRow("empty count") << "" << true << "Число заданий — от 1 до 30!!!";
    }

    void startRefusals() {
        QFETCH(QString, count);
        QFETCH(bool, topics);
        QFETCH(QString, message);
        TForm12* f = OpenSelfCheck();
        f->Edit3->setText(count);
        if (!topics)
            for (QCheckBox* box : f->CheckBoxes) box->setChecked(false);
        Click(f->BitBtn1);
        QCOMPARE(boxes->messages, QStringList{message});
        QVERIFY(f->Panel1->isVisible());
        testsupport::AnsweredDialogs dialogs;
        Click(f->BitBtn2);
        QVERIFY(dialogs.requests.isEmpty());
    }

    void worksheetRefusals_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("backwards") << "4" << "1";
        QTest::newRow("zero") << "0" << "4";
        QTest::newRow("beyond 99") << "1" << "";
    }

    void worksheetRefusals() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        TForm12* f = OpenSelfCheck();
        f->Edit4->setText(from);
        f->Edit5->setText(to);
        testsupport::AnsweredDialogs dialogs;
        Click(f->BitBtn2);
        QVERIFY(dialogs.requests.isEmpty());
        QCOMPARE(boxes->messages.size(), 1);
        QVERIFY(boxes->messages[0].endsWith(QStringLiteral("!!!")));
    }

    // A random variant is a number of its own, shown with the tasks.
    void randomVariant() {
        TForm12* f = OpenSelfCheck();
        f->ComboBox1->setCurrentIndex(0);
        Click(f->BitBtn1);
        QVERIFY(f->Variant() >= 100 && f->Variant() <= 999);
        QVERIFY(f->Label6->text().startsWith(QStringLiteral("Вариант %1.").arg(f->Variant())));
        // ... that a student can choose again and a teacher can print.
        const int variant = f->Variant();
        QVERIFY(f->ComboBox1->findText(QString::number(variant)) > 0);
        boxes->answers << true;
        QTest::keyClick(f->Edit6, Qt::Key_Escape);
        TForm12* again = OpenSelfCheck();
        again->Edit4->clear();
        testsupport::TypeText(again->Edit4, QString::number(variant));
        again->Edit5->clear();
        testsupport::TypeText(again->Edit5, QString::number(variant));
        testsupport::AnsweredDialogs dialogs;
        Click(again->BitBtn2);
        QCOMPARE(dialogs.requests.size(), 1);
        QVERIFY(boxes->messages.isEmpty());
        QCOMPARE(QFileInfo(dialogs.requests[0].startName).fileName(),
                 QStringLiteral("Варианты_%1-%1.pdf").arg(variant));
    }

    // A look-alike letter is told apart in the verdict, by sight and to a
    // screen reader; after "Дальше" the verdict read is the new task's.
    void lookAlikeVerdict() {
        TForm12* f = OpenSelfCheck();
        for (QCheckBox* box : f->CheckBoxes) box->setChecked(false);
        f->CheckBoxes[4]->setChecked(true); // codes only
        int variant = 1;
        for (;; ++variant) {
            const Task t = engine::practice::MakeVariant(variant, std::vector<std::string>{"character-codes"}, 2,
                                                         engine::practice::Windows1251())
                               .front();
            if (engine::practice::AsksCharacter(t) && t.answer == u"Н") break;
        }
        f->ComboBox1->setCurrentIndex(variant);
        f->Edit3->setText(QStringLiteral("2"));
        Click(f->BitBtn1);
        QCOMPARE(app::artwork::MarkupToPlain(app::practice::AnswerMarkup(f->Tasks().front())),
                 QStringLiteral("русская буква «Н»"));
        testsupport::TypeText(f->Edit6, QStringLiteral("H")); // the Latin letter
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        const QString verdict = QStringLiteral("Неверно. Это латинская H, а нужна русская Н.");
        QCOMPARE(f->Label9->accessibleName(), verdict);
        QVERIFY(f->Label9->text().contains(QStringLiteral("латинская H")));
        // The verdict is seen whole: it fits its label.
        QVERIFY(f->Label9->heightForWidth(f->Label9->width()) <= f->Label9->height());
        QTest::keyClick(f->BitBtn7, Qt::Key_Return);
        QCOMPARE(f->Label6->text(), QStringLiteral("Вариант %1. Задание 2 из 2").arg(variant));
        QCOMPARE(f->Label9->accessibleName(), QString());
    }

    // A key the answer cannot hold is refused aloud: the line under the
    // field says what the answer takes; Russian-layout hex letters are taken
    // as the Latin ones.
    void refusedKeysSaySo_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("hint");
        QTest::newRow("octal: a minus") << 8 << "-1" << "1" << "Только цифры 0–7";
        QTest::newRow("octal: a comma") << 8 << "14,72" << "1472" << "Только цифры 0–7";
        QTest::newRow("octal: a nine") << 8 << "19" << "1" << "Только цифры 0–7";
        QTest::newRow("binary: a two") << 2 << "12" << "1" << "Только цифры 0–1";
        QTest::newRow("hex: Russian layout") << 16 << "1ВВс" << "1BBC" << "";
        QTest::newRow("hex: a letter past F") << 16 << "1G" << "1" << "Только цифры 0–9 и буквы A–F";
    }

    void refusedKeysSaySo() {
        QFETCH(int, target);
        QFETCH(QString, keys);
        QFETCH(QString, field);
        QFETCH(QString, hint);
        TForm12* f = OpenSelfCheck();
        for (QCheckBox* box : f->CheckBoxes) box->setChecked(false);
        f->CheckBoxes[1]->setChecked(true); // from decimal
        int variant = 1;
        while (engine::practice::MakeTask(variant, 1, engine::practice::kFromDecimal, engine::practice::Windows1251())
                   .target != target)
            ++variant;
        f->ComboBox1->setCurrentIndex(variant);
        Click(f->BitBtn1);
        testsupport::TypeText(f->Edit6, keys);
        QCOMPARE(f->Edit6->text(), field);
        QCOMPARE(f->Label13->text(), hint);
    }

    // The start page: Enter in a field starts; the count stops at its ends.
    void startByEnterAndCountEnds() {
        TForm12* f = OpenSelfCheck();
        f->Edit3->setText(QStringLiteral("30"));
        QTest::keyClick(f->Edit3, Qt::Key_Up);
        QCOMPARE(f->Edit3->text(), QStringLiteral("30"));
        f->Edit3->setText(QStringLiteral("1"));
        QTest::keyClick(f->Edit3, Qt::Key_Down);
        QCOMPARE(f->Edit3->text(), QStringLiteral("1"));
        testsupport::TypeText(f->Edit1, QStringLiteral("Петров Пётр"));
        QTest::keyClick(f->Edit1, Qt::Key_Return);
        QVERIFY(f->Panel2->isVisible());
        QCOMPARE(f->Tasks().size(), 1u);
    }

    // The name, class and topics stay for the rest of the program's run.
    void keepsWhoAndWhat() {
        TForm12* f = OpenSelfCheck();
        testsupport::TypeText(f->Edit1, QStringLiteral("Сидорова Анна"));
        testsupport::TypeText(f->Edit2, QStringLiteral("9А"));
        f->CheckBoxes[3]->setChecked(false);
        Click(f->BitBtn1);
        boxes->answers << true;
        f->close();
        TForm12* again = OpenSelfCheck();
        QVERIFY(again != f);
        QCOMPARE(again->Edit1->text(), QStringLiteral("Сидорова Анна"));
        QCOMPARE(again->Edit2->text(), QStringLiteral("9А"));
        QVERIFY(!again->CheckBoxes[3]->isChecked());
        QVERIFY(again->CheckBoxes[2]->isChecked());
    }

    // A one-task run to its result page, answered right.
    TForm12* ResultOfOneTask() {
        TForm12* f = OpenSelfCheck();
        f->Edit1->setText(QStringLiteral("Иванов Иван"));
        f->Edit2->setText(QStringLiteral("8Б"));
        f->Edit3->setText(QStringLiteral("1"));
        Click(f->BitBtn1);
        testsupport::TypeText(f->Edit6, QString::fromStdU16String(f->Tasks().front().answer));
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        QTest::keyClick(f->BitBtn7, Qt::Key_Return);
        return f;
    }

    // A long name gives way on the result line; the time stays whole.
    void longNameKeepsTheTime() {
        TForm12* f = OpenSelfCheck();
        f->Edit1->setText(QString(60, QChar(u'Ш')));
        f->Edit3->setText(QStringLiteral("1"));
        Click(f->BitBtn1);
        testsupport::TypeText(f->Edit6, QString::fromStdU16String(f->Tasks().front().answer));
        QTest::keyClick(f->Edit6, Qt::Key_Return);
        QTest::keyClick(f->BitBtn7, Qt::Key_Return);
        QVERIFY(QRegularExpression(QStringLiteral("вариант 1\\. Время: \\d+ с$")).match(f->Label11->text()).hasMatch());
        QVERIFY(QFontMetrics(f->Label11->font()).horizontalAdvance(f->Label11->text()) <= f->Label11->width());
        QVERIFY(f->Label11->accessibleName().startsWith(QString(60, QChar(u'Ш'))));
    }

    // Tab leaves the result table, both ways.
    void tabLeavesTheResultTable() {
        TForm12* f = ResultOfOneTask();
        QVERIFY(f->Panel3->isVisible());
        QCOMPARE(f->StringGrid1->horizontalHeaderItem(4)->text(), QStringLiteral("Итог"));
        f->StringGrid1->setFocus();
        QTest::keyClick(f->StringGrid1, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f->StringGrid1);
        f->StringGrid1->setFocus();
        QTest::keyClick(f->StringGrid1, Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != f->StringGrid1);
    }

    // Saving over a file asks first; "Нет" leaves the file as it was; a
    // save that fails says so in Russian.
    void saveAsksBeforeReplacing() {
        TForm12* f = ResultOfOneTask();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("Иванов_8Б_вариант1.txt"));
        testsupport::WriteFile(name, "earlier");
        testsupport::AnsweredDialogs dialogs;
        dialogs.answers << name << name;
        boxes->answers << false;
        Click(f->BitBtn10);
        QCOMPARE(boxes->questions,
                 QStringList{QStringLiteral("Файл «Иванов_8Б_вариант1.txt» уже есть. Заменить его?")});
        QCOMPARE(testsupport::FileBytes(name), QByteArray("earlier"));
        boxes->answers << true;
        Click(f->BitBtn10);
        QVERIFY(testsupport::FileBytes(name).startsWith("\xEF\xBB\xBF"));

        dialogs.answers << folder.filePath(QStringLiteral("нет такой папки/файл.txt"));
        Click(f->BitBtn10);
        QCOMPARE(boxes->messages.size(), 1);
        QVERIFY2(boxes->messages[0].startsWith(QStringLiteral("Не удалось сохранить файл")), qPrintable(boxes->messages[0]));
        QVERIFY(boxes->errors.isEmpty());
    }

    // Variants 1 to 4 as a PDF: each variant's heading and tasks, and the
    // answer key with every answer, read back by pdftotext.
    void worksheetPdf() {
        const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (reader.isEmpty()) QSKIP("pdftotext is not installed (Debian's poppler-utils; tools/setup.sh installs it)");
        TForm12* f = OpenSelfCheck();
        QTemporaryDir folder;
        testsupport::AnsweredDialogs dialogs;
        dialogs.answers << folder.filePath(QStringLiteral("варианты"));
        Click(f->BitBtn2);
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].nameFilters, QStringList{QStringLiteral("*.pdf (*.pdf)")});
        QCOMPARE(QFileInfo(dialogs.requests[0].startName).fileName(), QStringLiteral("Варианты_1-4.pdf"));
        const QString pdf = folder.filePath(QStringLiteral("варианты.pdf"));
        QVERIFY(testsupport::FileBytes(pdf).startsWith("%PDF-"));
        QVERIFY(boxes->errors.isEmpty());

        QProcess process;
        process.start(reader, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        const QStringList pages = text.split(QChar(0x0C));
        const QString all = Squeezed(text);
        // The key begins at its first heading; a long key goes on under "Ответы (продолжение)".
        const qsizetype key = all.indexOf(QStringLiteral("Ответы"));
        QVERIFY(key > 0);
        // Every page of a variant has the lines for the name and the class.
        for (const QString& page : pages) {
            if (Squeezed(page).startsWith(QStringLiteral("Вариант")))
                QVERIFY2(Squeezed(page).contains(QStringLiteral("Фамилияиимя")), qPrintable(page.left(80)));
        }
        // The base is a subscript digit in the text itself: 12₈, not 128.
        QVERIFY2(text.contains(QStringLiteral("12₈")), qPrintable(text.left(400)));
        for (int variant = 1; variant <= 4; ++variant) {
            const QString heading = QStringLiteral("Вариант%1").arg(variant);
            const qsizetype start = all.indexOf(heading);
            const qsizetype end = variant < 4 ? all.indexOf(QStringLiteral("Вариант%1").arg(variant + 1)) : key;
            QVERIFY(start >= 0 && end > start);
            const QString sheet = all.mid(start, end - start);
            QVERIFY(sheet.contains(QStringLiteral("латинскимибуквамиA–F")));
            const std::vector<Task> tasks =
                engine::practice::MakeVariant(variant, engine::practice::AllKinds(), 10, engine::practice::Windows1251());
            qsizetype last = -1;
            qsizetype inKey = all.indexOf(heading, key);
            QVERIFY(inKey > key);
            for (const Task& task : tasks) {
                // Each task named by its topic, then worded, in order.
                const QString wording = Squeezed(app::artwork::MarkupToPlain(app::practice::TaskMarkup(task)));
                const qsizetype at = sheet.indexOf(wording);
                QVERIFY2(at > last, qPrintable(wording));
                QVERIFY(sheet.left(at).endsWith(Squeezed(app::practice::KindName(task.kind)) +
                                                QStringLiteral("%1.").arg(task.number)) ||
                        sheet.left(at).endsWith(QStringLiteral("%1.").arg(task.number) +
                                                Squeezed(app::practice::KindName(task.kind))));
                last = at;
                // The key: the answer, then its short solution.
                const QString answer = QStringLiteral("%1)").arg(task.number) +
                                       Squeezed(app::artwork::MarkupToPlain(app::practice::AnswerMarkup(task)));
                const qsizetype answerAt = all.indexOf(answer, inKey);
                QVERIFY2(answerAt > 0, qPrintable(answer));
                QVERIFY2(all.mid(answerAt + answer.size()).startsWith(Squeezed(app::practice::SolutionText(task))),
                         qPrintable(app::practice::SolutionText(task)));
                inKey = answerAt;
            }
        }
    }

    // The worked solution of every kind of task is drawn from the task's
    // own numbers and read out with its right answer.
    // (Each kind, and each of the two forms of a kind's tasks, by its answer's
    // form and its first value.)
    void solutionOfEachKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("form");
        for (const engine::practice::TaskKind& kind : engine::practice::Kinds()) {
            for (const int form : {0, 1})
                QTest::addRow("%s, form %d", kind.id.data(), form) << QString::fromLatin1(kind.id) << form;
        }
    }

    void solutionOfEachKind() {
        QFETCH(QString, kind);
        QFETCH(int, form);
        const auto formOf = [](const Task& task) {
            return task.values.empty() ? 0 : task.values.back() % 2;
        };
        for (int variant = 1; variant <= 50; ++variant) {
            {
                const Task task =
                    engine::practice::MakeTask(variant, 1, kind.toStdString(), engine::practice::Windows1251());
                if (formOf(task) != form) continue;
                const QImage picture = app::practice::SolutionPicture(task, 2);
                QCOMPARE(picture.size(), app::practice::kSolutionSize * 2);
                QSet<QRgb> colours;
                for (int y = 0; y < picture.height(); y += 3)
                    for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
                QVERIFY2(colours.size() > 20, "a solution is drawn");
                const QString answer = app::artwork::MarkupToPlain(app::practice::AnswerMarkup(task));
                QVERIFY2(app::practice::SolutionText(task).contains(answer), qPrintable(app::practice::SolutionText(task)));
                return;
            }
        }
        if (form == 0) QFAIL("no task of this kind in the first variants");
    }

    // Escape and the close box, on every page, return to the topics; the
    // next opening is a fresh window.
    // During a run and on an unsaved result, each asks first, and the
    // answer that keeps the work (the default) keeps it.
    void leavingFromAnyPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("how"); // 0 Escape, 1 the close box, 2 "Выход"
        for (const int page : {1, 2, 3}) {
            QTest::addRow("page %d, Escape", page) << page << 0;
            QTest::addRow("page %d, close box", page) << page << 1;
            QTest::addRow("page %d, Выход", page) << page << 2;
        }
    }

    void leavingFromAnyPage() {
        QFETCH(int, page);
        QFETCH(int, how);
        QPointer<TForm12> f = OpenSelfCheck();
        if (page >= 2) {
            f->Edit3->setText(QStringLiteral("1"));
            Click(f->BitBtn1);
            testsupport::TypeText(f->Edit6, QStringLiteral("1"));
            QTest::keyClick(f->Edit6, Qt::Key_Return);
        }
        if (page == 3) Click(f->BitBtn7);
        QFrame* shown = page == 1 ? f->Panel1 : page == 2 ? f->Panel2 : f->Panel3;
        QVERIFY(shown->isVisible());
        const auto leave = [&] {
            if (how == 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else if (how == 1) f->close();
            else Click(f->BitBtn4);
        };
        if (page >= 2) {
            leave(); // answered by the default: keep the work
            QCOMPARE(boxes->questions, QStringList{QStringLiteral("Прервать проверку? Результат не сохранён.")});
            QVERIFY(f->isVisible());
            QVERIFY(shown->isVisible());
            boxes->answers << true;
        }
        leave();
        QCOMPARE(boxes->questions.size(), page >= 2 ? 2 : 0);
        QVERIFY(!f->isVisible());
        QVERIFY(W().Form2->isVisible());
        Click(W().Form2->Label5);
        QVERIFY(W().Form12 != f.data());
        QVERIFY(W().Form12->Panel1->isVisible());
        QVERIFY(boxes->errors.isEmpty());
    }

    // "Выход" returns to the topics as well.
    void exitButton() {
        TForm12* f = OpenSelfCheck();
        Click(f->BitBtn4);
        QVERIFY(!f->isVisible());
        QVERIFY(W().Form2->isVisible());
    }
};

QTEST_MAIN(Unit12Test)
#include "unit12_test.moc"
