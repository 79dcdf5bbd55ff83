// SPDX-License-Identifier: GPL-3.0-or-later
// The standard editing shortcuts in the fields and text areas of the
// windows: copying and selecting always work, a cut works where the
// control's key rule takes Backspace and changes nothing where it refuses
// every key, Ctrl+V pastes only where the rule takes it while Shift+Insert
// pastes past the rule, and the text windows' areas undo and redo by the
// keys of every desktop. Run on the offscreen platform and once more under
// X11, whose generic theme binds neither Ctrl+Y nor Alt+Backspace.

#include "testsupport.h"

#include "app/textarea/memo.h"
#include "app/widgets/radiogroup.h"
#include "app/text.h"
#include "ui/Unit12.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include <utility>

namespace {

ui::WindowRegistry& W() { return ui::Windows(); }

// A window made and shown as its link or button shows it.
QWidget* Open(const QString& name) {
    QWidget* window = nullptr;
    if (name == QLatin1String("Form3")) window = app::CreateInto(W().Form3);
    if (name == QLatin1String("Form5")) window = app::CreateInto(W().Form5);
    if (name == QLatin1String("Form6")) window = app::CreateInto(W().Form6);
    if (name == QLatin1String("Form7")) window = app::CreateInto(W().Form7);
    if (name == QLatin1String("Form8")) window = app::CreateInto(W().Form8);
    if (name == QLatin1String("Form9")) window = app::CreateInto(W().Form9);
    if (name == QLatin1String("Form12")) window = app::CreateInto(W().Form12);
    if (!window) return nullptr;
    window->show();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// "Код в текст" in a window of the text that has the choice.
void ChooseCodeToText(QWidget* window) {
    auto* direction = window->findChild<app::RadioGroup*>(QStringLiteral("RadioGroup1"));
    QTest::mouseClick(direction->Button(1), Qt::LeftButton);
}

QString TextOf(QWidget* control) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
    return app::FromChars(static_cast<app::Memo*>(control)->Chars());
}

void SetTextAndSelect(QWidget* control, const QString& text, int from, int to) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setText(text);
        field->setSelection(from, to - from);
    } else {
        auto* memo = static_cast<app::Memo*>(control);
        memo->SetText(app::ToChars(text));
        memo->Select(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    }
}

// A key with the text X11 gives it.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

Key ShortcutKey(const QString& name) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    if (name == QLatin1String("Ctrl+C")) return {Qt::Key_C, ctrl, QStringLiteral("\x03")};
    if (name == QLatin1String("Ctrl+Insert")) return {Qt::Key_Insert, ctrl, {}};
    if (name == QLatin1String("Ctrl+A")) return {Qt::Key_A, ctrl, QStringLiteral("\x01")};
    if (name == QLatin1String("Ctrl+X")) return {Qt::Key_X, ctrl, QStringLiteral("\x18")};
    if (name == QLatin1String("Shift+Delete")) return {Qt::Key_Delete, Qt::ShiftModifier, QStringLiteral("\x7f")};
    if (name == QLatin1String("Ctrl+V")) return {Qt::Key_V, ctrl, QStringLiteral("\x16")};
    if (name == QLatin1String("Shift+Insert")) return {Qt::Key_Insert, Qt::ShiftModifier, {}};
    if (name == QLatin1String("Ctrl+Z")) return {Qt::Key_Z, ctrl, QStringLiteral("\x1a")};
    if (name == QLatin1String("Alt+Backspace")) return {Qt::Key_Backspace, Qt::AltModifier, QStringLiteral("\b")};
    if (name == QLatin1String("Ctrl+Y")) return {Qt::Key_Y, ctrl, QStringLiteral("\x19")};
    if (name == QLatin1String("Ctrl+Shift+Z")) return {Qt::Key_Z, ctrl | Qt::ShiftModifier, QStringLiteral("\x1a")};
    return {Qt::Key_unknown, {}, {}};
}

void Press(QWidget* control, const QString& name) {
    const Key key = ShortcutKey(name);
    QVERIFY2(key.key != Qt::Key_unknown, qPrintable(name));
    QTest::sendKeyEvent(QTest::Click, control, key.key, key.text, key.modifiers);
}

// A control of a window in the state a row needs, and what its key rule
// does with Backspace and with Ctrl+V.
struct Control {
    const char* window;
    const char* name;
    bool codeToText; // the text windows' direction "Код в текст"
    const char* text;
    int from;
    int to;
    bool takesBackspace;
    bool takesCtrlV;
};

} // namespace

class ShortcutsTest : public QObject {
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

    // Under X11 the generic theme lacks the keys this program binds itself;
    // the run there tests those bindings.
    void theDesktopThemeLacksTheKeys() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("the offscreen theme binds them");
        QVERIFY(!QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        QVERIFY(!QKeySequence::keyBindings(QKeySequence::Undo).contains(QKeySequence(Qt::ALT | Qt::Key_Backspace)));
    }

    void shortcutsInFieldsAndTextAreas_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("codeToText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("clipboard");

        const QString pasted = QStringLiteral("10");
        const Control controls[] = {
            {"Form3", "Edit1", false, "1011", 1, 3, true, false},
            {"Form5", "Edit1", false, "1234", 1, 3, true, false},
            {"Form6", "Edit1", false, "1011", 1, 3, true, false},
            {"Form9", "Edit1", false, "12,5", 1, 3, true, false},
            {"Form9", "Edit2", false, "16", 0, 1, true, true},
            {"Form12", "Edit3", false, "5", 0, 1, true, true},
            // The code field only shows codes: it refuses every key.
            {"Form7", "Edit1", false, "65", 0, 1, false, false},
            {"Form7", "Memo1", false, "Да, 1", 1, 3, true, true},
            {"Form7", "Memo1", true, "Да, 1", 1, 3, false, false},
            {"Form7", "Memo2", false, "65 66", 1, 3, false, false},
            {"Form7", "Memo2", true, "65 66", 1, 3, true, false},
            {"Form8", "Memo1", false, "Да,\r\n1", 2, 5, true, true},
            {"Form8", "Memo2", false, "65 66", 1, 3, true, true},
        };
        for (const Control& c : controls) {
            const QString text = QString::fromUtf8(c.text);
            // Other programs get a line break as a line break of theirs.
            const QString selected = text.mid(c.from, c.to - c.from).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const QString whole = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const QString cut = QString(text).remove(c.from, c.to - c.from);
            const QString replaced = QString(text).replace(c.from, c.to - c.from, pasted);
            const auto row = [&](const char* shortcut, const QString& after, const QString& clipboard) {
                QTest::addRow("%s.%s%s, %s", c.window, c.name, c.codeToText ? " (Код в текст)" : "", shortcut)
                    << c.window << c.name << c.codeToText << text << c.from << c.to << shortcut << after << clipboard;
            };
            row("Ctrl+C", text, selected);
            row("Ctrl+Insert", text, selected);
            row("Ctrl+A", text, whole);
            row("Ctrl+X", c.takesBackspace ? cut : text, c.takesBackspace ? selected : pasted);
            row("Shift+Delete", c.takesBackspace ? cut : text, c.takesBackspace ? selected : pasted);
            row("Ctrl+V", c.takesCtrlV ? replaced : text, pasted);
            row("Shift+Insert", replaced, pasted);
        }
    }

    void shortcutsInFieldsAndTextAreas() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, codeToText);
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, shortcut);
        QFETCH(QString, after);
        QFETCH(QString, clipboard);
        QWidget* shown = Open(window);
        QVERIFY(shown);
        if (codeToText) ChooseCodeToText(shown);
        auto* target = shown->findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus();
        SetTextAndSelect(target, text, from, to);
        QGuiApplication::clipboard()->setText(QStringLiteral("10"));
        Press(target, shortcut);
        // Select all shows itself in what a copy then takes.
        if (shortcut == QLatin1String("Ctrl+A")) Press(target, QStringLiteral("Ctrl+C"));
        QCOMPARE(TextOf(target), after);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QVERIFY(boxes->errors.isEmpty());
    }

    // The text windows' areas undo and redo by every desktop's keys, past
    // their key rules.
    void undoAndRedoInTheTextWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("codeToText");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("redo");
        const struct {
            const char* window;
            const char* name;
            bool codeToText;
        } areas[] = {{"Form7", "Memo1", false}, {"Form7", "Memo2", true}, {"Form8", "Memo1", false}, {"Form8", "Memo2", false}};
        for (const auto& area : areas) {
            for (const auto& [undo, redo] : {std::pair{"Ctrl+Z", "Ctrl+Y"}, std::pair{"Alt+Backspace", "Ctrl+Shift+Z"}}) {
                QTest::addRow("%s.%s, %s, %s", area.window, area.name, undo, redo)
                    << area.window << area.name << area.codeToText << undo << redo;
            }
        }
    }

    void undoAndRedoInTheTextWindows() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, codeToText);
        QFETCH(QString, undo);
        QFETCH(QString, redo);
        QWidget* shown = Open(window);
        QVERIFY(shown);
        if (codeToText) ChooseCodeToText(shown);
        auto* memo = shown->findChild<app::Memo*>(control);
        QVERIFY(memo);
        memo->setFocus();
        testsupport::TypeText(memo, QStringLiteral("12"));
        QCOMPARE(memo->Text(), std::u16string(u"12"));
        Press(memo, undo);
        QCOMPARE(memo->Text(), std::u16string());
        Press(memo, redo);
        QCOMPARE(memo->Text(), std::u16string(u"12"));
    }

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
