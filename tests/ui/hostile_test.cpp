// Hostile text pasted into every editable field of every window, by
// Shift+Insert and by the field's context menu, then every button of that
// window pressed: nothing crashes or hangs, each press ends in one of the
// window's own messages, an error box naming what the fields hold, or a
// sound result, and the fields the paste did not go into keep their text.
//
// A window joins the table with one row in Windows(): how it is opened, its
// editable fields (line edits, editable combo boxes, memos), its buttons, its
// messages and what its result looks like.

#include "app/labels.h"
#include "app/text.h"
#include "app/updown.h"
#include "testsupport.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit9.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

enum class Press {
    Acts,   // works on the fields: its result is checked
    Modal,  // opens a modal window, closed again at once
    Leaves, // hides the window; it is shown again for the next one
};

struct Button {
    QString name; // objectName; "UpDown1.up" is an arrow of a spin button
    Press press;
};

struct WindowRow {
    QString name;
    std::function<app::Form*()> open;
    QStringList fields;      // objectNames; a combo box stands for its editor
    QList<Button> buttons;   // pressed in this order
    QStringList messages;    // the window's own message box texts
    QString result;          // the control that shows the result
    QString soundResult;     // a pattern for what it may show
};

app::Form* OpenTopic(int link) {
    testsupport::StartProgram();
    QTest::mouseClick(app::Windows().Start->BitBtn1, Qt::LeftButton);
    TForm2* topics = app::Windows().Form2;
    QLabel* links[] = {topics->Label1, topics->Label2, topics->Label3, topics->Label4};
    QTest::mouseClick(links[link], Qt::LeftButton);
    return qobject_cast<app::Form*>(QApplication::activeWindow() ? QApplication::activeWindow() : nullptr);
}

const QList<WindowRow>& Windows() {
    static const QList<WindowRow> rows = {
        {u"Form3"_s,
         [] {
             OpenTopic(0);
             return static_cast<app::Form*>(app::Windows().Form3.data());
         },
         {u"Edit1"_s},
         {{u"BitBtn5"_s, Press::Acts},
          {u"BitBtn4"_s, Press::Acts},
          {u"BitBtn6"_s, Press::Modal},
          {u"BitBtn3"_s, Press::Modal},
          {u"BitBtn2"_s, Press::Leaves},
          {u"BitBtn1"_s, Press::Leaves}},
         {u"Число введено не полностью!!!"_s,
          u"Число содержит цифры, недопустимые в выбранной системе счисления!!!"_s},
         u"Label8"_s,
         u"[0-9]*"_s},
        {u"Form5"_s,
         [] {
             OpenTopic(1);
             return static_cast<app::Form*>(app::Windows().Form5.data());
         },
         {u"Edit1"_s},
         {{u"BitBtn1"_s, Press::Acts},
          {u"BitBtn4"_s, Press::Acts},
          {u"BitBtn6"_s, Press::Modal},
          {u"BitBtn2"_s, Press::Leaves},
          {u"BitBtn3"_s, Press::Leaves}},
         {u"Введите число!!!"_s},
         u"Edit2"_s,
         u"[01]*"_s},
        {u"Form6"_s,
         [] {
             OpenTopic(2);
             return static_cast<app::Form*>(app::Windows().Form6.data());
         },
         {u"Edit1"_s, u"Edit2"_s, u"ComboBox1"_s},
         {{u"BitBtn1"_s, Press::Acts},
          {u"BitBtn3"_s, Press::Acts},
          {u"BitBtn5"_s, Press::Modal},
          {u"BitBtn2"_s, Press::Leaves},
          {u"BitBtn4"_s, Press::Leaves}},
         {u"Не все поля заполнены!!!"_s, u"Уменьшаемое двоичное число меньше вычитаемого!!!"_s},
         u"Edit3"_s,
         u"([01]{6,7})?"_s},
        {u"Form9"_s,
         [] {
             testsupport::StartProgram();
             TForm9* form = app::CreateInto(app::Windows().Form9);
             form->show();
             return static_cast<app::Form*>(form);
         },
         {u"Edit1"_s, u"Edit2"_s},
         {{u"BitBtn1"_s, Press::Acts},
          {u"UpDown1.up"_s, Press::Acts},
          {u"UpDown1.down"_s, Press::Acts},
          {u"BitBtn4"_s, Press::Acts},
          {u"BitBtn2"_s, Press::Leaves}},
         {u"Сначало введите число!!!"_s, u"Число не должно содержать знак!!!"_s,
          u"Основание системы счисления должно быть от 2 до 256!!!"_s},
         u"Label1"_s,
         u"Результат|([0-9]|\\([0-9]+\\))+(,([0-9]|\\([0-9]+\\))+)?"_s},
    };
    return rows;
}

// What a paste puts on the clipboard.
const QList<std::pair<const char*, QString>>& HostileTexts() {
    static const QList<std::pair<const char*, QString>> texts = {
        {"10,000 digits", u"1234567890"_s.repeated(1000)},
        {"both alphabets", u"abcXYZабвЖЯё"_s},
        {"control characters", u"1\t0\r\n1\x01\x1b\x7f"_s},
        {"a NUL", u"10"_s + QChar(0) + u"11"_s},
        {"signs", u"+-101"_s},
        {"minus", u"-5"_s},
        {"commas", u"1,2,3"_s},
        {"a lone comma", u","_s},
        {"past 2^31", u"2147483648"_s},
        {"past 2^63", u"9223372036854775808"_s},
        {"outside the code page", u"✓中😀"_s},
        {"hexadecimal", u"$FF"_s},
        {"spaces", u"  7 "_s},
    };
    return texts;
}

// The widget that holds a field's text: a line edit, a combo box's editor
// or a memo.
QWidget* Editor(QWidget* window, const QString& name) {
    QWidget* control = window->findChild<QWidget*>(name);
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return control;
}

QString FieldText(QWidget* window, const QString& name) {
    QWidget* editor = Editor(window, name);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) return memo->toPlainText();
    return qobject_cast<QLineEdit*>(editor)->text();
}

void SelectAll(QWidget* editor) { QMetaObject::invokeMethod(editor, "selectAll"); }

// Where the mouse of a right-click lands: a memo's viewport.
QWidget* ClickTarget(QWidget* editor) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) return memo->viewport();
    return editor;
}

QString ControlText(QWidget* window, const QString& name) {
    QWidget* control = window->findChild<QWidget*>(name);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    return {};
}

QAbstractButton* FindButton(QWidget* window, const QString& name) {
    const QStringList parts = name.split(u'.');
    if (parts.size() == 2) {
        auto* spin = window->findChild<app::UpDown*>(parts[0]);
        return parts[1] == u"up"_s ? spin->UpButton() : spin->DownButton();
    }
    return window->findChild<QAbstractButton*>(name);
}

void PasteByShiftInsert(QWidget* window, const QString& field) {
    QWidget* control = window->findChild<QWidget*>(field);
    control->setFocus();
    SelectAll(Editor(window, field));
    // A combo box takes the keys itself and hands them to its editor.
    QTest::keyClick(control, Qt::Key_Insert, Qt::ShiftModifier);
}

// Right-click in the field and a click on the menu's Paste.
void PasteByMenu(QWidget* window, const QString& field) {
    QWidget* editor = Editor(window, field);
    editor->setFocus();
    SelectAll(editor);
    QWidget* target = ClickTarget(editor);
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "no context menu");
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(u"&Paste"_s)) paste = action;
    QVERIFY2(paste && paste->isEnabled(), "no Paste in the context menu");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Closes the modal window a press is about to open, from inside its loop.
class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                closed_ = true;
            }
        });
        poll_.start(10);
    }
    bool closed() const { return closed_; }

private:
    QTimer poll_;
    bool closed_ = false;
};

} // namespace

class HostileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void cleanup() { testsupport::EndProgram(); }

    void pastedTextThenEveryButton_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byMenu");
        for (int w = 0; w < Windows().size(); ++w) {
            const WindowRow& row = Windows()[w];
            for (const QString& field : row.fields) {
                for (const auto& [name, text] : HostileTexts()) {
                    for (const bool byMenu : {false, true}) {
                        QTest::addRow("%s %s, %s, %s", qPrintable(row.name), qPrintable(field), name,
                                      byMenu ? "menu" : "Shift+Insert")
                            << w << field << text << byMenu;
                    }
                }
            }
        }
    }

    void pastedTextThenEveryButton() {
        QFETCH(int, window);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, byMenu);
        const WindowRow& row = Windows()[window];
        testsupport::RecordedBoxes boxes;
        app::Form* form = row.open();
        QVERIFY(form && form->isVisible());

        // Every field holds what a user might have typed; the paste goes
        // over it.
        for (const QString& other : row.fields) {
            if (FieldText(form, other).isEmpty()) testsupport::TypeKeys(Editor(form, other), u"101"_s);
        }
        QMap<QString, QString> before;
        for (const QString& other : row.fields) before[other] = FieldText(form, other);

        QGuiApplication::clipboard()->setText(text);
        if (byMenu) {
            PasteByMenu(form, field);
        } else {
            PasteByShiftInsert(form, field);
        }
        if (QTest::currentTestFailed()) return;
        QVERIFY2(FieldText(form, field) != before[field], "nothing pasted");
        for (const QString& other : row.fields) {
            if (other != field) QCOMPARE(FieldText(form, other), before[other]);
        }
        QVERIFY(boxes.messages.isEmpty() && boxes.errors.isEmpty());

        const QRegularExpression sound(QRegularExpression::anchoredPattern(row.soundResult));
        const QRegularExpression conversion(QRegularExpression::anchoredPattern(u"'(.*)' is not a valid integer value\\."_s),
                                            QRegularExpression::DotMatchesEverythingOption);
        for (const Button& button : row.buttons) {
            QAbstractButton* control = FindButton(form, button.name);
            QVERIFY2(control, qPrintable(button.name));
            if (!form->isVisible()) form->show();
            boxes.messages.clear();
            boxes.errors.clear();
            QStringList fieldTexts;
            for (const QString& name : row.fields) fieldTexts << FieldText(form, name);

            if (button.press == Press::Modal) {
                ModalCloser closer;
                QTest::mouseClick(control, Qt::LeftButton);
                QVERIFY2(closer.closed(), qPrintable(button.name + u" opened no modal window"_s));
            } else {
                QTest::mouseClick(control, Qt::LeftButton);
            }
            QApplication::processEvents();
            const QString context = button.name + u": "_s + (boxes.messages + boxes.errors).join(u" | "_s);

            // At most one box, and only one of the window's own.
            QVERIFY2(boxes.messages.size() + boxes.errors.size() <= 1, qPrintable(context));
            for (const QString& message : std::as_const(boxes.messages))
                QVERIFY2(row.messages.contains(message), qPrintable(context));
            for (const QString& error : std::as_const(boxes.errors)) {
                const QRegularExpressionMatch match = conversion.match(error);
                QVERIFY2(match.hasMatch(), qPrintable(context));
                // It names (a part of) what one of the fields holds, as the
                // program's single-byte text has it.
                bool named = false;
                for (const QString& held : std::as_const(fieldTexts))
                    named = named || app::FromBytes(app::ToBytes(held)).contains(match.captured(1));
                QVERIFY2(named, qPrintable(context));
            }
            if (button.press == Press::Acts && boxes.messages.isEmpty() && boxes.errors.isEmpty()) {
                const QString result = ControlText(form, row.result);
                QVERIFY2(sound.match(result).hasMatch(), qPrintable(button.name + u" showed "_s + result.left(80)));
            }
            if (button.press == Press::Leaves) QVERIFY(!form->isVisible());
            if (button.press != Press::Leaves) QVERIFY(form->isVisible());
        }
    }
};

QTEST_MAIN(HostileTest)
#include "hostile_test.moc"
