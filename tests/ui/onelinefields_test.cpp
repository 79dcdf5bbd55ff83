// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line fields of the text coding window as a student fills them:
// whatever is pasted into the source line or the code line, and whatever is
// typed after «Очистить», shows in the field.

#include "testsupport.h"

#include "app/textarea/memo.h"
#include "app/widgets/labels.h"
#include "app/widgets/radiogroup.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

TForm7* OpenForm7() {
    if (!ui::Windows().Form2) Click(ui::Windows().Start->BitBtn1);
    Click(ui::Windows().Form2->Label4);
    TForm7* f = ui::Windows().Form7;
    if (f && !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

void Paste(app::Memo* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    QApplication::processEvents();
}

} // namespace

class OneLineFieldsTest : public QObject {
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

    // The source line after a pasted line end or a line of 9,000 characters,
    // and the code line after codes on several lines: each shows the end of
    // what it holds, and after «Очистить» what is typed into it.
    void pastedTextShows_data() {
        QTest::addColumn<bool>("codeLine");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shownEnd");
        QTest::newRow("a word with an editor's line end") << false << QStringLiteral("Привет\n") << QStringLiteral("Привет␍␊");
        QTest::newRow("a word with CR LF") << false << QStringLiteral("Привет\r\n") << QStringLiteral("Привет␍␊");
        QTest::newRow("9,000 characters, then a word")
            << false << QString(9000, QLatin1Char('a')) + QStringLiteral(" Привет") << QStringLiteral("aaa Привет");
        QTest::newRow("codes on several lines") << true << QStringLiteral("207 240\n232 226\n229 242\n")
                                                << QStringLiteral("242␍␊");
    }
    void pastedTextShows() {
        QFETCH(bool, codeLine);
        QFETCH(QString, pasted);
        QFETCH(QString, shownEnd);
        TForm7* f = OpenForm7();
        QVERIFY(f);
        if (codeLine) Click(f->RadioGroup1->Button(1));
        app::Memo* field = codeLine ? f->Memo2 : f->Memo1;
        Paste(field, pasted);
        const QString shown = testsupport::ShownInView(*field);
        QVERIFY2(shown.endsWith(shownEnd), qPrintable(shown));
        if (!codeLine && pasted.startsWith(QStringLiteral("Привет")))
            QVERIFY2(f->Label6->text().startsWith(QStringLiteral("8\u00A0символ")), qPrintable(f->Label6->text()));
        // «Очистить» (which chooses «Текст в код» again), then typing and
        // pasting anew: the field shows them.
        Click(f->BitBtn3);
        QApplication::processEvents();
        QCOMPARE(testsupport::ShownInView(*field), QString());
        if (codeLine) Click(f->RadioGroup1->Button(1));
        testsupport::TypeKeys(field, codeLine ? QStringLiteral("207 240") : QStringLiteral("Да"));
        QApplication::processEvents();
        QCOMPARE(testsupport::ShownInView(*field), codeLine ? QStringLiteral("207 240") : QStringLiteral("Да"));
        Paste(field, codeLine ? QStringLiteral(" 232") : QStringLiteral(" нет"));
        QCOMPARE(testsupport::ShownInView(*field), codeLine ? QStringLiteral("207 240 232") : QStringLiteral("Да нет"));
    }

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

QTEST_MAIN(OneLineFieldsTest)
#include "onelinefields_test.moc"
