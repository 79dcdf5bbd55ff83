// SPDX-License-Identifier: GPL-3.0-or-later
// The base-N window as a user works it: the number field's keys, the spin
// button beside the base field, results, the messages and error boxes, and
// its modal showing from the conversion to decimal window.
#include "ui/Unit1.h"

#include "testsupport.h"

#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/updown.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit9.h"
#include "app/widgets/pictures.h"

#include <QFrame>
#include <QScreen>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Compared as whole strings with the recorded message boxes in refusedInput, so the wording,
// letter for letter and with its three exclamation marks, has to match what the window shows.
const QString kNoNumber = QStringLiteral("Сначало введите число!!!");
const QString kBaseRange = QStringLiteral("Основание системы счисления должно быть от 2 до 256!!!");
const QString kSign = QStringLiteral("Число не должно содержать знак!!!");

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Replaces a field's whole text, by selecting it and typing or pasting over it.
void Replace(QLineEdit* field, const QString& text, bool paste = false) {
    // End followed by Shift+Home selects from the last character back to the first, so whatever
    // arrives next replaces the old text instead of being added to it.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    // Typing an empty string would send no key and leave the selected text in place, hence the
    // explicit Delete.
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else if (paste) {
        QGuiApplication::clipboard()->setText(text);
        // Shift+Insert is the paste route here because numberFieldKeys expects Ctrl+V to leave the
        // number field as it was.
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        testsupport::TypeKeys(field, text);
    }
}

// Form9 shown on its own, as after "Работа с числами".
TForm9* OpenForm9() {
    TForm9* f = app::CreateInto(ui::Windows().Form9);
    f->show();
    // QVERIFY cannot be used in a function that returns a value, so a window that never becomes
    // active is reported as nullptr. Callers must check the pointer with QVERIFY before touching
    // the form.
    if (!QTest::qWaitForWindowActive(f)) return nullptr;
    f->Edit1->setFocus();
    return f;
}

// Presses the spin button: "+" up, "-" down, with the mouse or the arrow
// keys in the base field.
void Spin(TForm9* f, const QString& steps, bool keys) {
    // Steps run from left to right: from the starting base 2, "+++-" passes through 3, 4 and 5 and
    // ends on 4. The arrow keys are sent to the base field itself, not to the spin button.
    for (const QChar step : steps) {
        const bool up = step == QLatin1Char('+');
        if (keys) QTest::keyClick(f->Edit2, up ? Qt::Key_Up : Qt::Key_Down);
        else Click(up ? f->UpDown1->UpButton() : f->UpDown1->DownButton());
    }
}

} // namespace

// Drives the number window through real key presses and mouse clicks and checks what its fields,
// labels and recorded boxes then show. Qt Test runs init and cleanup around each data row, so a
// row starts with a newly started program and empty box lists. Most tests get the window from
// OpenForm9, while the last one reaches it by clicking through the program's other windows.
class Unit9Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        // The recorder is created before the program starts and released after it ends, so it is
        // in place for the program's whole run. Keep this nesting when changing init or cleanup.
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        boxes.reset();
    }

    void activationWidensTheHeading();
    void numberFieldKeys_data();
    void numberFieldKeys();
    void results_data();
    void results();
    void spinButton_data();
    void spinButton();
    void refusedInput_data();
    void refusedInput();
    void clearRestoresTheStart();
    void workingUnderTheControls_data();
    void workingUnderTheControls();
    void grownWindowStaysOnTheScreen();
    void shownModallyFromTheFirstTopic_data();
    void shownModallyFromTheFirstTopic();

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

// The working appears under the designed controls, which stay where they
// were; a screen reader reads it, and its result is the window's.
void Unit9Test::workingUnderTheControls_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("spoken");

    // 2026 = 126·16 + 10 and 126 = 7·16 + 14, so the digits from the last quotient down are 7, 14
    // and 10. The working names the exact fraction 0,6, while the result pads it to 600, because
    // the number typed has three digits after the comma.
    QTest::newRow("whole and fraction in base 16")
        << "2026,375" << "16"
        << QStringList{"2026 : 16 = 126, остаток 10.", "126 : 16 = 7, остаток 14.", "Остатки снизу вверх: 7(14)(10)₁₆.",
                       "0,375 · 16 = 6,000: цифра 6.", "Дробь кончается: 0,375₁₀ = 0,6₁₆ точно.",
                       "(10) — цифра A, (14) — цифра E.", "Результат: 7(14)(10),600₁₆."};
    // One digit after the comma in the input gives one in the result, so it reads 0,0. Doubling
    // 0,1 gives the digits 0, 0, 0, 1, 1 and then returns to 0,4 and repeats, which is the period
    // 0011 after a leading 0.
    QTest::newRow("0,1 in base 2: the period marked")
        << "0,1" << "2"
        << QStringList{"0,1 · 2 = 0,2: цифра 0.", "Цифр после запятой — 1, как в дроби: 0,0.",
                       "Дробь периодическая: 0,1₁₀ = 0,0(0011)₂.", "Результат: 0,0₂."};
    QTest::newRow("a typed base above 16") << "399" << "200"
                                           << QStringList{"399 : 200 = 1, остаток 199.", "Результат: 1(199)₂₀₀."};
}

void Unit9Test::workingUnderTheControls() {
    QFETCH(QString, number);
    QFETCH(QString, base);
    QFETCH(QStringList, spoken);
    TForm9* f = OpenForm9();
    QVERIFY(f);
    QCOMPARE(f->size(), QSize(406, 135));
    QVERIFY(!f->Panel4->isVisible());
    testsupport::TypeKeys(f->Edit1, number);
    Replace(f->Edit2, base);
    // Return in the number field starts the conversion here, where other tests click BitBtn1, so
    // both ways in are covered.
    QTest::keyClick(f->Edit1, Qt::Key_Return);
    QCOMPARE(f->size(), QSize(406, 135 + TForm9::kWorkingHeight));
    // The three panel heights 65, 32 and 38 add up to the designed 135, which is why the working
    // panel has to begin at exactly 135.
    for (const auto& [panel, place] : {std::pair{f->Panel1, QRect(0, 0, 406, 65)}, std::pair{f->Panel2, QRect(0, 65, 406, 32)},
                                       std::pair{f->Panel3, QRect(0, 97, 406, 38)}})
        QCOMPARE(panel->geometry(), place);
    QCOMPARE(f->Panel4->geometry().top(), 135);
    QVERIFY(f->Panel4->isVisible());
    const QString read = f->Image1->accessibleName();
    QVERIFY(read.startsWith(QStringLiteral("Решение: ")));
    // Checks that the expected sentences are present, not their order or that nothing else is
    // read. On failure the full text is printed.
    for (const QString& line : spoken) QVERIFY2(read.contains(line), qPrintable(read));

    // A refused number leaves the result and its working; «Очистить» takes both away.
    Replace(f->Edit1, QStringLiteral("1,2,3"), true);
    Click(f->BitBtn1);
    QCOMPARE(f->Image1->accessibleName(), read);
    Click(f->BitBtn4);
    QCOMPARE(f->size(), QSize(406, 135));
    QVERIFY(!f->Panel4->isVisible());
}

// Opened near the bottom of the screen, the window grown by its working
// moves up rather than reach past the screen.
void Unit9Test::grownWindowStaysOnTheScreen() {
    TForm9* f = OpenForm9();
    QVERIFY(f);
    const QRect area = f->screen()->availableGeometry();
    // Puts the window's top 200 pixels above the bottom edge: room enough for the 135-pixel form,
    // so that it is the added working height that has to push it up.
    f->move(f->x(), area.bottom() - 200);
    testsupport::TypeKeys(f->Edit1, QStringLiteral("25"));
    QTest::keyClick(f->Edit1, Qt::Key_Return);
    QCOMPARE(f->height(), 135 + TForm9::kWorkingHeight);
    QVERIFY2(f->frameGeometry().bottom() <= area.bottom(), qPrintable(QStringLiteral("%1 > %2").arg(f->frameGeometry().bottom()).arg(area.bottom())));
    // Moving up must not go too far either: the top edge has to stay inside the available area.
    QVERIFY(f->y() >= area.top());
}

void Unit9Test::activationWidensTheHeading() {
    TForm9* f = OpenForm9();
    QVERIFY(f);
    // OpenForm9 has already waited for activation, so this is the heading's size after it: 404
    // wide, the form's 406 less one pixel on either side.
    QCOMPARE(f->StaticText1->geometry(), QRect(1, 1, 404, 31));
    for (QWidget* label : {f->StaticText1, f->Label1, f->Label2, f->Label3})
        QCOMPARE(app::FontColor(label), app::HeadingColor);
    QCOMPARE(f->Label1->text(), QStringLiteral("Результат"));
    QCOMPARE(f->Edit2->text(), QStringLiteral("2"));
}

void Unit9Test::numberFieldKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");

    QTest::newRow("digits and a comma") << "10,25" << "10,25";
    // Refused keys are dropped one by one without disturbing the rest, so 1 and 2 end up side by
    // side.
    QTest::newRow("letters, signs, spaces and points refused") << "1a-+. 2e" << "12";
    QTest::newRow("Cyrillic refused") << QString::fromUtf8("7б,я5") << "7,5";
    QTest::newRow("a digit after a lone 0 refused") << "05" << "0";
    QTest::newRow("a second 0 refused") << "00" << "0";
    QTest::newRow("a comma after a lone 0") << "0,5" << "0,5";
    QTest::newRow("zeros after 0 and a comma") << "0,00" << "0,00";
    QTest::newRow("Backspace") << "12\b3" << "13";
    // Backspace removes the comma and leaves a lone 0, so the 7 is refused. The rule depends on
    // the text now in the field, not on what was typed earlier.
    QTest::newRow("back to a lone 0") << "0,\b7" << "0";
    QTest::newRow("nine characters at most") << "1234567890" << "123456789";
    QTest::newRow("Ctrl+V pastes nothing") << "1\x16" << "1";
}

void Unit9Test::numberFieldKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, field);
    TForm9* f = OpenForm9();
    QVERIFY(f);
    // Gives Ctrl+V something to paste: if the field accepted it, the last row would show 1777
    // instead of 1.
    QGuiApplication::clipboard()->setText(QStringLiteral("777"));
    testsupport::TypeKeys(f->Edit1, keys);
    QCOMPARE(f->Edit1->text(), field);
}

void Unit9Test::results_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("result");

    // 10 is 1010 in base 2, and 0,25 doubles to 0,5 and then to 1, giving the digits 0 and 1.
    // Digits of 10 and above are written in decimal inside brackets, as in (15)(15) for 255 =
    // 15·16 + 15.
    QTest::newRow("10,25 in base 2") << "10,25" << "2" << "1010,01";
    QTest::newRow("255 in base 16") << "255" << "16" << "(15)(15)";
    QTest::newRow("0") << "0" << "7" << "0";
    QTest::newRow("0,5 in base 2") << "0,5" << "2" << "0,1";
    // A product falling just short of 3 would be cut to the digit 2, so this row catches lost
    // precision.
    QTest::newRow("0,3 in base 10, exact") << "0,3" << "10" << "0,3";
    // The largest number that nine characters can hold, which takes 30 binary digits.
    QTest::newRow("999999999 in base 2") << "999999999" << "2" << "111011100110101100100111111111";
    QTest::newRow("a typed base above 16") << "399" << "200" << "1(199)";
    QTest::newRow("base 256") << "65535" << "256" << "(255)(255)";
}

void Unit9Test::results() {
    QFETCH(QString, number);
    QFETCH(QString, base);
    QFETCH(QString, result);
    TForm9* f = OpenForm9();
    QVERIFY(f);
    testsupport::TypeKeys(f->Edit1, number);
    Replace(f->Edit2, base);
    Click(f->BitBtn1);
    QCOMPARE(f->Label1->text(), result);
    QVERIFY(boxes->messages.isEmpty() && boxes->errors.isEmpty());
    // The result fits the panel it is centred in.
    QVERIFY(f->Label1->fontMetrics().horizontalAdvance(result) <= f->Label1->width());
}

void Unit9Test::spinButton_data() {
    QTest::addColumn<QString>("before"); // steps from the start
    QTest::addColumn<QString>("typed");  // then typed into the base field
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");

    const QString fourteen(14, QLatin1Char('+'));
    // The spin runs round the range 2 to 16: 2 + 14 = 16, and one more step returns to 2.
    QTest::newRow("14 ups reach 16") << "" << "" << fourteen << "16";
    QTest::newRow("a 15th wraps to 2") << "" << "" << fourteen + QLatin1Char('+') << "2";
    QTest::newRow("down from 2 wraps to 16") << "" << "" << "-" << "16";
    QTest::newRow("up and down") << "" << "" << "+++-" << "4";
    QTest::newRow("from the number typed") << "" << "9" << "+" << "10";
    QTest::newRow("down from a typed 16") << "" << "16" << "-" << "15";
    QTest::newRow("up from a typed 16 wraps") << "" << "16" << "+" << "2";
    // Four ups bring the position to 6. The text abc gives no number to step from, so the next up
    // goes from 6 to 7. The rows below treat an empty field and numbers outside 2 to 16 the same
    // way.
    QTest::newRow("letters: from the last position") << "++++" << "abc" << "+" << "7";
    QTest::newRow("emptied: from the last position") << "++++" << "" << "-" << "5";
    QTest::newRow("above 16: from the last position") << "+" << "300" << "+" << "4";
    QTest::newRow("below 2: from the last position") << "+" << "1" << "-" << "2";
}

void Unit9Test::spinButton() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    // The window is opened again for the second pass, and the expected values hold only if the
    // base starts from 2 both times.
    for (const bool keys : {false, true}) {
        TForm9* f = OpenForm9();
        QVERIFY(f);
        Spin(f, before, keys);
        // With both columns empty the field keeps its starting 2. An empty typed text clears the
        // field only when the row also has steps before it, as the "emptied" row does.
        if (!before.isEmpty() || !typed.isEmpty()) Replace(f->Edit2, typed);
        Spin(f, steps, keys);
        const QString how = QLatin1String(keys ? " by keys" : " by mouse");
        QVERIFY2(f->Edit2->text() == shown, qPrintable(f->Edit2->text() + how));
    }
    // Stepping the base changes nothing else.
    QCOMPARE(ui::Windows().Form9->Label1->text(), QStringLiteral("Результат"));
}

void Unit9Test::refusedInput_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty number") << "" << false << "2" << kNoNumber << "";
    // The text is split at the first comma and the parts are read as integers, so ",5" fails on
    // the empty whole part, "5," on the empty fraction and "1,2,3" on "2,3".
    QTest::newRow("a comma first") << ",5" << false << "2" << ""
                                   << "'' is not a valid integer value.";
    QTest::newRow("a comma last") << "5," << false << "2" << ""
                                  << "'' is not a valid integer value.";
    QTest::newRow("two commas") << "1,2,3" << false << "2" << ""
                                << "'2,3' is not a valid integer value.";
    QTest::newRow("base emptied") << "5" << false << "" << ""
                                  << "'' is not a valid integer value.";
    QTest::newRow("letters in the base") << "5" << false << "abc" << ""
                                         << "'abc' is not a valid integer value.";
    // Fixes the order of checking: the number is read before the base, so its error is the one
    // shown.
    QTest::newRow("both malformed: the number's error") << ",5" << false << "abc" << ""
                                                        << "'' is not a valid integer value.";
    // Bases that are integers but outside 2 to 256 get a message, whereas text that is no integer
    // gets an error box. 257 and 1 sit just outside the two limits.
    QTest::newRow("base 300") << "5" << false << "300" << kBaseRange << "";
    QTest::newRow("base 257") << "5" << false << "257" << kBaseRange << "";
    QTest::newRow("base 1") << "5" << false << "1" << kBaseRange << "";
    QTest::newRow("base 0") << "5" << false << "0" << kBaseRange << "";
    QTest::newRow("a negative base") << "5" << false << "-4" << kBaseRange << "";
    // Signs, letters and spaces are refused as keys, so these rows paste them to get past the key
    // filter and reach the checks made on conversion.
    QTest::newRow("pasted minus") << "-5" << true << "2" << kSign << "";
    QTest::newRow("pasted plus in the fraction") << "5,+3" << true << "2" << kSign << "";
    QTest::newRow("pasted letters") << "12a" << true << "2" << ""
                                    << "'12a' is not a valid integer value.";
    QTest::newRow("pasted leading space") << " 5" << true << "2" << ""
                                          << "' 5' is not a valid integer value.";
}

void Unit9Test::refusedInput() {
    QFETCH(QString, number);
    QFETCH(bool, pasted);
    QFETCH(QString, base);
    QFETCH(QString, message);
    QFETCH(QString, error);
    TForm9* f = OpenForm9();
    QVERIFY(f);
    // A successful conversion comes first, so that the 1010 checked after the refusal shows the
    // old result was kept.
    testsupport::TypeKeys(f->Edit1, QStringLiteral("10"));
    Click(f->BitBtn1);
    QCOMPARE(f->Label1->text(), QStringLiteral("1010"));

    Replace(f->Edit1, number, pasted);
    Replace(f->Edit2, base);
    Click(f->BitBtn1);
    // Whole lists are compared, so a second box, or one of the other kind, fails the test too.
    QCOMPARE(boxes->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(boxes->errors, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(f->Label1->text(), QStringLiteral("1010"));
    QCOMPARE(f->Edit1->text(), number.left(9));
    QCOMPARE(f->Edit2->text(), base);
}

void Unit9Test::clearRestoresTheStart() {
    TForm9* f = OpenForm9();
    QVERIFY(f);
    testsupport::TypeKeys(f->Edit1, QStringLiteral("255"));
    // Fourteen ups set the base to 16, so the number, the base and the result all differ from
    // their starting values before the clearing.
    Spin(f, QString(14, QLatin1Char('+')), false);
    Click(f->BitBtn1);
    QCOMPARE(f->Label1->text(), QStringLiteral("(15)(15)"));

    Click(f->BitBtn4);
    QCOMPARE(f->Edit1->text(), QString());
    QCOMPARE(f->Edit2->text(), QStringLiteral("2"));
    QCOMPARE(f->Label1->text(), QStringLiteral("Результат"));
    QCOMPARE(QApplication::focusWidget(), f->Edit1);
    // The spin goes on from the 2 shown.
    Spin(f, QStringLiteral("+"), false);
    QCOMPARE(f->Edit2->text(), QStringLiteral("3"));
}

void Unit9Test::shownModallyFromTheFirstTopic_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Выход") << false;
    QTest::newRow("close box") << true;
}

void Unit9Test::shownModallyFromTheFirstTopic() {
    QFETCH(bool, closeBox);
    Click(ui::Windows().Start->BitBtn1);
    Click(ui::Windows().Form2->Label1);
    TForm3* opener = ui::Windows().Form3;
    QVERIFY(opener && QTest::qWaitForWindowActive(opener));

    QString result;
    bool modal = false;
    // The click that opens Form9 does not return while the window is showing modally, so a timer
    // firing inside its event loop has to do the work and close the window.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&, poll] {
        TForm9* f = ui::Windows().Form9;
        if (!f || !f->isVisible()) return;
        // Stopped before any typing or clicking, so that events handled meanwhile cannot start
        // this work a second time.
        poll->stop();
        // Kept in a local and verified after the window has closed: a failed QVERIFY here would
        // merely leave the lambda, with the window still open and the opening click still waiting.
        modal = f->IsShowingModally() && f->isModal();
        f->Edit1->setFocus();
        testsupport::TypeKeys(f->Edit1, QStringLiteral("10,25"));
        Click(f->BitBtn1);
        result = f->Label1->text();
        if (closeBox) f->close();
        else Click(f->BitBtn2);
    });
    poll->start(10);
    Click(opener->BitBtn6);
    // Back in the opener's handler only once Form9 has closed.
    delete poll;
    QVERIFY(modal);
    QCOMPARE(result, QStringLiteral("1010,01"));
    // Closing hides the form but must leave the pointer in ui::Windows() usable, since it is read
    // again here for both ways of closing.
    QVERIFY(!ui::Windows().Form9->isVisible());
    QVERIFY(!ui::Windows().Form9->IsShowingModally());
    QVERIFY(opener->isVisible());
    QVERIFY(boxes->messages.isEmpty() && boxes->errors.isEmpty());
}

QTEST_MAIN(Unit9Test)
#include "unit9_test.moc"
