// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile text pasted into every editable field of every window, by
// Shift+Insert and by the context menu's "Paste", then every button of the
// window pressed: no crash or hang, each press ends in a message, an error
// box or a sane result, and the paste touches no other field.
//
// The fields are found by their kind under each window, so a field added
// to a window is covered without a new row here.
#include "ui/Unit1.h"

#include "testsupport.h"

#include "app/widgets/editcombo.h"
#include "app/widgets/form.h"
#include "app/widgets/labels.h"
#include "app/textarea/memo.h"
#include "app/widgets/registry.h"
#include "app/text.h"
#include "ui/windows.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

ui::WindowRegistry& W() { return ui::Windows(); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// A topic as the user opens it from the topics window.
app::Form* FromTopics(QWidget* (*link)(TForm2*), const std::function<app::Form*()>& opened) {
    if (!W().Form2) Click(W().Start->BitBtn1);
    if (!W().Form2->isVisible()) W().Form2->show();
    Click(link(W().Form2));
    return opened();
}

// Every window of the program, opened as a user opens it (or shown on its
// own where the program shows it modally from another one).
const QMap<QString, std::function<app::Form*()>>& Openers() {
    static const QMap<QString, std::function<app::Form*()>> openers{
        {QStringLiteral("Start"), [] { return static_cast<app::Form*>(W().Start.data()); }},
        {QStringLiteral("Form2"),
         [] {
             Click(W().Start->BitBtn1);
             return static_cast<app::Form*>(W().Form2.data());
         }},
        {QStringLiteral("Form3"),
         [] {
             return FromTopics([](TForm2* t) -> QWidget* { return t->Label1; },
                               [] { return static_cast<app::Form*>(W().Form3.data()); });
         }},
        {QStringLiteral("Form5"),
         [] {
             return FromTopics([](TForm2* t) -> QWidget* { return t->Label2; },
                               [] { return static_cast<app::Form*>(W().Form5.data()); });
         }},
        {QStringLiteral("Form6"),
         [] {
             return FromTopics([](TForm2* t) -> QWidget* { return t->Label3; },
                               [] { return static_cast<app::Form*>(W().Form6.data()); });
         }},
        {QStringLiteral("Form7"),
         [] {
             return FromTopics([](TForm2* t) -> QWidget* { return t->Label4; },
                               [] { return static_cast<app::Form*>(W().Form7.data()); });
         }},
        {QStringLiteral("Form4"), [] { return static_cast<app::Form*>(app::CreateInto(W().Form4)); }},
        {QStringLiteral("Form8"), [] { return static_cast<app::Form*>(app::CreateInto(W().Form8)); }},
        {QStringLiteral("Form9"), [] { return static_cast<app::Form*>(app::CreateInto(W().Form9)); }},
        {QStringLiteral("Form10"), [] { return static_cast<app::Form*>(app::CreateInto(W().Form10)); }},
        {QStringLiteral("Form11"), [] { return static_cast<app::Form*>(W().Form11.data()); }},
    };
    return openers;
}

app::Form* OpenWindow(const QString& name) {
    app::Form* window = Openers().value(name)();
    if (!window) return nullptr;
    if (!window->isVisible()) window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// An editable field: a line that is not disabled, the editable drop-down
// list, a memo. `input` is the widget that takes the keys, `menuAt` the
// one a right click lands on (a memo's viewport).
struct Field {
    QString name;
    QWidget* widget;
    QWidget* input;
    QWidget* menuAt;
};

QList<Field> EditableFields(QWidget* window) {
    QList<Field> fields;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* memo = qobject_cast<app::Memo*>(widget)) {
            fields.append({memo->objectName(), memo, memo, memo->viewport()});
        } else if (auto* combo = qobject_cast<app::EditableComboBox*>(widget)) {
            fields.append({combo->objectName(), combo, combo->lineEdit(), combo->lineEdit()});
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            // A drop-down list's or a spin box's own line belongs to that control.
            const bool inner = qobject_cast<QComboBox*>(line->parentWidget()) ||
                               qobject_cast<QAbstractSpinBox*>(line->parentWidget());
            if (!inner && line->isEnabled()) fields.append({line->objectName(), line, line, line});
        }
    }
    return fields;
}

// What a field holds, exactly as the window reads it.
QString Contents(QWidget* field) {
    if (auto* memo = qobject_cast<app::Memo*>(field)) return app::FromChars(memo->Chars());
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    if (auto* label = qobject_cast<QLabel*>(field)) return label->text();
    return {};
}

QMap<QString, QString> ContentsOfAll(const QList<Field>& fields) {
    QMap<QString, QString> all;
    for (const Field& field : fields) all[field.name] = Contents(field.widget);
    return all;
}

// Buttons that close or hide their window: not pressed here.
const QSet<QString> kClosing{
    QStringLiteral("Form3.BitBtn1"), QStringLiteral("Form3.BitBtn2"), QStringLiteral("Form5.BitBtn2"),
    QStringLiteral("Form5.BitBtn3"), QStringLiteral("Form6.BitBtn2"), QStringLiteral("Form6.BitBtn4"),
    QStringLiteral("Form7.BitBtn2"), QStringLiteral("Form7.BitBtn4"), QStringLiteral("Form8.BitBtn8"),
    QStringLiteral("Form9.BitBtn2"),
};

// The buttons that work out a result: the fields they read, all filled,
// and the control that shows what they worked out, filled after them
// unless a box told the user why not.
struct Result {
    QStringList sources;
    QString shownIn;
};
const QMap<QString, Result>& Results() {
    static const QMap<QString, Result> results{
        {QStringLiteral("Form3.BitBtn5"), {{QStringLiteral("Edit1")}, QStringLiteral("Label8")}},
        {QStringLiteral("Form5.BitBtn1"), {{QStringLiteral("Edit1")}, QStringLiteral("Edit2")}},
        {QStringLiteral("Form6.BitBtn1"), {{QStringLiteral("Edit1"), QStringLiteral("Edit2")}, QStringLiteral("Edit3")}},
        {QStringLiteral("Form7.BitBtn1"), {{QStringLiteral("Memo1")}, QStringLiteral("Memo2")}},
        {QStringLiteral("Form8.BitBtn7"), {{QStringLiteral("Memo1")}, QStringLiteral("Memo2")}},
        {QStringLiteral("Form9.BitBtn1"), {{QStringLiteral("Edit1")}, QStringLiteral("Label1")}},
    };
    return results;
}

// The window's buttons in the order pressed: the ones that work out a
// result first, while the pasted text is still there.
QList<QAbstractButton*> ButtonsToPress(QWidget* window) {
    QList<QAbstractButton*> first;
    QList<QAbstractButton*> rest;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)) continue;
        const QString name = window->objectName() + QLatin1Char('.') + button->objectName();
        if (kClosing.contains(name) || !button->isVisible()) continue;
        (Results().contains(name) ? first : rest).append(button);
    }
    return first + rest;
}

// Pastes the clipboard by the field's context menu: the menu the field
// shows on a right click, its "Paste" action triggered once it is up.
// The menu's "Paste": named so in a memo's menu; in a line's, known by
// the paste shortcut it shows.
bool IsPaste(const QAction* action) {
    if (action->objectName() == QLatin1String("edit-paste")) return true;
    const QString shortcut = action->text().section(QLatin1Char('\t'), 1);
    if (shortcut.isEmpty()) return false;
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Paste))
        if (keys.toString(QKeySequence::NativeText) == shortcut) return true;
    return false;
}

bool PasteByMenu(QWidget* input) {
    bool pasted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, input, [&pasted, &poll] {
        QMenu* menu = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMenu*>(top); shown && shown->isVisible()) menu = shown;
        if (!menu) return;
        poll.stop();
        for (QAction* action : menu->actions()) {
            if (IsPaste(action) && action->isEnabled()) {
                action->trigger();
                pasted = true;
            }
        }
        menu->close();
    });
    poll.start(5);
    const QPoint at = input->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, input->mapToGlobal(at));
    QApplication::sendEvent(input, &event);
    // A line shows its menu as a popup and returns; a memo's menu runs its
    // own loop and is done when the event returns.
    (void)QTest::qWaitFor([&poll] { return !poll.isActive(); }, 2000);
    return pasted;
}

QString Digits(int count) {
    QString digits;
    for (int i = 0; i < count; ++i) digits += QChar(u'0' + (i * 7 + 3) % 10);
    return digits;
}

} // namespace

class HostileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void init() {
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        dialogs = std::make_unique<testsupport::AnsweredDialogs>();
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        dialogs.reset();
        boxes.reset();
    }

    void everyWindowHasItsFieldsFound();
    void pastedAndPressed_data();
    void pastedAndPressed();

private:
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
    std::unique_ptr<testsupport::AnsweredDialogs> dialogs;
};

// The field search sees what the windows hold, so no field is missed.
void HostileTest::everyWindowHasItsFieldsFound() {
    QStringList found;
    for (const QString& window : Openers().keys()) {
        app::Form* form = OpenWindow(window);
        QVERIFY2(form, qPrintable(window));
        for (const Field& field : EditableFields(form)) found << window + QLatin1Char('.') + field.name;
        if (form->IsShowingModally() || form != W().Start) form->hide();
    }
    found.sort();
    QCOMPARE(found, (QStringList{"Form3.Edit1", "Form5.Edit1", "Form6.ComboBox1", "Form6.Edit1", "Form6.Edit2",
                                 "Form7.Edit1", "Form7.Memo1", "Form7.Memo2", "Form8.Memo1", "Form8.Memo2",
                                 "Form9.Edit1", "Form9.Edit2"}));
}

void HostileTest::pastedAndPressed_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byMenu");

    const QList<std::pair<const char*, QString>> texts{
        {"10000 digits", Digits(10000)},
        {"letters of both alphabets", QStringLiteral("abcXYZ абвЭЮЯ ёЁ")},
        {"control characters", QStringLiteral("1\t2\r\n3\x01\x1b\x7f") + QChar(0x85)},
        {"a NUL", QStringLiteral("12") + QChar(0) + QStringLiteral("34")},
        {"signs", QStringLiteral("-12+-+7")},
        {"commas", QStringLiteral("1,0,1,,")},
        {"a lone comma", QStringLiteral(",")},
        {"past 2^31", QStringLiteral("2147483648")},
        {"past 2^63", QStringLiteral("18446744073709551616")},
        {"outside the code page", QStringLiteral("1😀漢字€") + QChar(0x2603)},
    };
    // The table comes from the windows themselves.
    testsupport::RecordedBoxes quiet;
    testsupport::StartProgram();
    QList<std::pair<QString, QString>> fields;
    for (const QString& window : Openers().keys()) {
        app::Form* form = OpenWindow(window);
        if (!form) continue;
        for (const Field& field : EditableFields(form)) fields.append({window, field.name});
        if (form != W().Start) form->hide();
    }
    testsupport::EndProgram();

    for (const auto& [window, field] : fields)
        for (const auto& [name, text] : texts)
            for (const bool byMenu : {false, true})
                QTest::addRow("%s %s, %s by %s", qPrintable(window), qPrintable(field), name,
                              byMenu ? "menu" : "Shift+Insert")
                    << window << field << text << byMenu;
}

void HostileTest::pastedAndPressed() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, byMenu);

    app::Form* form = OpenWindow(window);
    QVERIFY(form);
    const QList<Field> fields = EditableFields(form);
    const auto target = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == field; });
    QVERIFY(target != fields.end());
    QMap<QString, QString> before = ContentsOfAll(fields);

    QGuiApplication::clipboard()->setText(text);
    target->input->setFocus();
    if (byMenu) {
        QVERIFY(PasteByMenu(target->menuAt));
    } else {
        QTest::keyClick(target->input, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QVERIFY(form->isVisible());
    // The paste lands in its field only.
    QMap<QString, QString> after = ContentsOfAll(fields);
    before.remove(field);
    after.remove(field);
    QCOMPARE(after, before);

    // A window shown modally by a button is closed again once it is up.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* modal = qobject_cast<app::Form*>(top);
            if (modal && modal->isVisible() && modal->IsShowingModally()) modal->close();
        }
    });
    closer.start(10);

    for (QAbstractButton* button : ButtonsToPress(form)) {
        if (!button->isEnabled()) continue;
        const QString name = window + QLatin1Char('.') + button->objectName();
        const qsizetype boxesBefore = boxes->messages.size() + boxes->errors.size();
        const QMap<QString, QString> inputs = ContentsOfAll(EditableFields(form));
        Click(button);
        QVERIFY2(form->isVisible(), qPrintable(name));
        if (!Results().contains(name)) continue;
        const Result& result = Results()[name];
        const bool filled = std::all_of(result.sources.begin(), result.sources.end(),
                                        [&](const QString& source) { return !inputs.value(source).isEmpty(); });
        const bool told = boxes->messages.size() + boxes->errors.size() > boxesBefore;
        auto* shown = form->findChild<QWidget*>(result.shownIn);
        QVERIFY(shown);
        if (filled && !told)
            QVERIFY2(!Contents(shown).isEmpty(), qPrintable(name + QStringLiteral(": no result and no box")));
    }
    closer.stop();
    // Every box the presses gave says something.
    for (const QString& box : boxes->messages + boxes->errors) QVERIFY(!box.trimmed().isEmpty());
}

QTEST_MAIN(HostileTest)
#include "hostile_test.moc"
