// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: every control of every window named, each
// window described, links and spin buttons in their roles, and results
// announced when they appear.

#include "app/widgets/access.h"
#include "app/widgets/form.h"
#include "app/widgets/labels.h"
#include "app/textarea/memo.h"
#include "app/widgets/pictures.h"
#include "app/widgets/stringgrid.h"
#include "app/widgets/updown.h"
#include "testsupport.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit13.h"
#include "ui/Unit19.h"
#include "ui/Unit2.h"
#include "ui/Unit20.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>

namespace {

ui::WindowRegistry& W() { return ui::Windows(); }

QString NameOf(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

// A control that shows no text of its own to be read by. The parts of a
// grid or a text area are read through it.
bool NeedsName(QWidget* w) {
    for (QWidget* at = w->parentWidget(); at && !at->isWindow(); at = at->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(at)) return false;
    if (qobject_cast<QScrollBar*>(w)) return false;
    if (auto* label = qobject_cast<QLabel*>(w)) return !label->pixmap().isNull() || qobject_cast<app::Image*>(w);
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<app::UpDown*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w) ||
           w->focusPolicy() != Qt::NoFocus;
}

// What a screen reader says the control is called. A list reads its
// current item as its name (on this desktop a list's label is given by a
// relation, not by its name), so there the label counts, or the name given.
QString Heard(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (qobject_cast<QComboBox*>(w)) {
        const auto labels = iface->relations(QAccessible::Label);
        if (!labels.isEmpty()) return labels.first().first->text(QAccessible::Name);
        return w->accessibleName();
    }
    return iface->text(QAccessible::Name);
}

QString PathOf(QWidget* w) {
    QStringList names;
    for (QWidget* at = w; at; at = at->isWindow() ? nullptr : at->parentWidget())
        names.prepend(at->objectName().isEmpty() ? QLatin1String(at->metaObject()->className()) : at->objectName());
    return names.join(QLatin1Char('.'));
}

// What is wrong with a window as a screen reader reads it: the controls
// without a name, the labels whose text is hidden by another name, and a
// heading (a static text) that is not the window's description.
QStringList Faults(QWidget* window) {
    QStringList faults;
    for (QLabel* heading : window->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^StaticText")))) {
        if (window->accessibleDescription() != heading->text())
            faults << PathOf(window) + QStringLiteral(": description \"%1\", heading \"%2\"")
                                            .arg(window->accessibleDescription(), heading->text());
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window) continue;
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->pixmap().isNull() && !qobject_cast<app::Image*>(w) && !w->accessibleName().isEmpty() &&
            w->accessibleName() != label->text())
            faults << PathOf(w) + QStringLiteral(": label text hidden by \"%1\"").arg(w->accessibleName());
        if (NeedsName(w) && Heard(w).trimmed().isEmpty()) faults << PathOf(w) + QStringLiteral(": no name");
    }
    return faults;
}

// Every window kind, each created as the program creates it.
QList<QWidget*> EveryWindow() {
    ui::WindowRegistry& w = W();
    app::CreateInto(w.Form2);
    app::CreateInto(w.Form3);
    app::CreateInto(w.Form4);
    app::CreateInto(w.Form5);
    app::CreateInto(w.Form6);
    app::CreateInto(w.Form7);
    app::CreateInto(w.Form8);
    app::CreateInto(w.Form9);
    app::CreateInto(w.Form10);
    app::CreateInto(w.Form13);
    app::CreateInto(w.Form19);
    app::CreateInto(w.Form20);
    QList<QWidget*> windows;
    for (app::Form* form : app::AllForms()) windows << form;
    return windows;
}

// Notifications coming up, which a screen reader speaks as they appear.
class Announcements : public QObject {
public:
    Announcements() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification) texts << iface->text(QAccessible::Name);
        }
        return false;
    }
    QStringList texts;
};

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::PrepareApplication();
    }
    void init() { testsupport::StartProgram(); }
    void cleanup() { testsupport::EndProgram(); }

    void everyWindowIsReadable() {
        const QList<QWidget*> windows = EveryWindow();
        QCOMPARE(windows.size(), 14);
        QStringList faults;
        for (QWidget* window : windows) faults << Faults(window);
        if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A window's later states keep every control named: pictures replaced
    // from the picture folder, digits typed over the placeholders.
    void laterStatesStayReadable() {
        TForm3* f = app::CreateInto(W().Form3);
        f->show();
        f->ComboBox1->setCurrentIndex(2);
        testsupport::TypeKeys(f->Edit1, QStringLiteral("1a"));
        QCOMPARE(Faults(f), QStringList());
        QCOMPARE(NameOf(f->Image1), QStringLiteral("умножить на 16 в степени 5, плюс"));
        QCOMPARE(NameOf(f->Image6), QStringLiteral("умножить на 16 в степени 0, равно"));
        QCOMPARE(NameOf(f->Image12), QStringLiteral("a с индексом 0"));
        f->ComboBox1->setCurrentIndex(0);
        QCOMPARE(NameOf(f->Image1), QStringLiteral("умножить на 2 в степени 5, плюс"));
    }

    void fieldsAreNamedByTheirLabels() {
        TForm3* f3 = app::CreateInto(W().Form3);
        QCOMPARE(NameOf(f3->Edit1), f3->Label1->text());
        QCOMPARE(Heard(f3->ComboBox1), f3->Label10->text());
        TForm9* f9 = app::CreateInto(W().Form9);
        QCOMPARE(NameOf(f9->Edit2), QStringLiteral("Система счисления:"));
        QCOMPARE(W().Start->accessibleDescription(),
                 QStringLiteral("Демонстрационная программа по теме \"Системы счисления. Текстовая информация\""));
        QCOMPARE(f9->accessibleDescription(),
                 QStringLiteral("Перевод числа из десятичной системы счисления в заданную систему счисления"));
    }

    // The expansion row is read as it is written, whatever lies on top.
    void expansionRowReadsInItsOrder() {
        TForm3* f = app::CreateInto(W().Form3);
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(f->Panel2);
        QStringList read;
        for (int i = 0; i < row->childCount(); ++i) read << row->child(i)->object()->objectName();
        QCOMPARE(read.mid(0, 6), (QStringList{"Label2", "Image7", "Image1", "Label3", "Image8", "Image2"}));
        QCOMPARE(read.last(), QStringLiteral("Label8"));
        for (int i = 0; i < row->childCount(); ++i) QCOMPARE(row->indexOfChild(row->child(i)), i);
        QCOMPARE(row->child(0)->parent()->object(), f->Panel2);
    }

    void linksAndSpinButtonsInTheirRoles() {
        W().Start->BitBtn1->click();
        TForm2* topics = W().Form2;
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(topics->Label2);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), topics->Label2->text());
        QVERIFY(link->state().focusable);
        QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(W().Form5 && W().Form5->isVisible());

        TForm9* f9 = app::CreateInto(W().Form9);
        QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(f9->UpDown1);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QCOMPARE(spin->text(QAccessible::Name), QStringLiteral("Выбор системы счисления"));
        QAccessibleValueInterface* value = spin->valueInterface();
        QCOMPARE(value->currentValue().toInt(), 2);
        f9->Edit2->setText(QStringLiteral("7"));
        QCOMPARE(value->currentValue().toInt(), 7);
        value->setCurrentValue(12);
        QCOMPARE(f9->Edit2->text(), QStringLiteral("12"));
        QCOMPARE(value->maximumValue().toInt(), 16);
    }

    // The text windows' text areas read as the text they hold, folds
    // unseen, whichever was made first and whatever the toolkit asked while
    // they were being made.
    void textAreasReadTheirOwnText() {
        // Where the bridge is asked for, the windows are made once it is on,
        // as they are when a user opens them.
        if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) QTRY_VERIFY(QAccessible::isActive());
        std::u16string line;
        for (int i = 0; i < 10000; ++i) line += static_cast<char16_t>(u'a' + i % 26);
        TForm7* f7 = app::CreateInto(W().Form7);
        TForm8* f8 = app::CreateInto(W().Form8);
        for (app::Memo* memo : {f7->Memo1, f7->Memo2, f8->Memo1, f8->Memo2}) {
            memo->SetText(line);
            QVERIFY(!memo->Folds().empty());
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(memo);
            QCOMPARE(read->role(), QAccessible::EditableText);
            QCOMPARE(read->textInterface()->characterCount(), 10000);
            QCOMPARE(read->textInterface()->text(4090, 4100),
                     QString::fromStdU16String(line.substr(4090, 10)));
        }
    }

    // A result is announced when it appears; a refused request is not.
    void resultsAreAnnounced() {
        testsupport::RecordedBoxes boxes;
        Announcements announced;
        TForm3* f3 = app::CreateInto(W().Form3);
        f3->show();
        testsupport::TypeKeys(f3->Edit1, QStringLiteral("10"));
        f3->BitBtn5->click();
        QCOMPARE(announced.texts, QStringList());
        testsupport::TypeKeys(f3->Edit1, QStringLiteral("1011"));
        f3->BitBtn5->click();
        QCOMPARE(announced.texts, QStringList{QStringLiteral("Результат: 43")});

        announced.texts.clear();
        TForm5* f5 = app::CreateInto(W().Form5);
        f5->show();
        testsupport::TypeKeys(f5->Edit1, QStringLiteral("13"));
        f5->BitBtn1->click();
        TForm6* f6 = app::CreateInto(W().Form6);
        f6->show();
        testsupport::TypeKeys(f6->Edit1, QStringLiteral("1011"));
        testsupport::TypeKeys(f6->Edit2, QStringLiteral("110"));
        f6->BitBtn1->click();
        TForm9* f9 = app::CreateInto(W().Form9);
        f9->show();
        testsupport::TypeKeys(f9->Edit1, QStringLiteral("10,25"));
        f9->BitBtn1->click();
        QCOMPARE(announced.texts, (QStringList{QStringLiteral("Результат: 1101"), QStringLiteral("Результат: 0010001"),
                                           QStringLiteral("Результат: 1010,01")}));
        QCOMPARE(boxes.messages, QStringList{QStringLiteral("Число введено не полностью!!!")});
    }

    // The code tables: a change of table is announced; the grid's cells are
    // read as their characters, a control code's cell as nothing; the volume
    // line is read as it shows, with what it is as its description.
    void codeTablesAreRead() {
        Announcements announced;
        TForm7* f = app::CreateInto(W().Form7);
        f->show();
        f->ComboBox1->setCurrentIndex(6); // ISO 8859-5 (дес.)
        QCOMPARE(announced.texts, QStringList{QStringLiteral("Кодовая таблица: ISO 8859-5 (дес.)")});
        QAccessibleTableInterface* grid = QAccessible::queryAccessibleInterface(f->StringGrid1)->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->cellAt(9, 6)->text(QAccessible::Name), QStringLiteral("Ж"));
        QCOMPARE(grid->cellAt(6, 0)->text(QAccessible::Name), QString()); // code 128, a control code
        QCOMPARE(NameOf(f->StringGrid1), QStringLiteral("Таблица символов"));
        QCOMPARE(Heard(f->ComboBox1), QStringLiteral("Кодовая таблица"));
        QCOMPARE(NameOf(f->Label6), f->Label6->text());
        QCOMPARE(f->Label6->accessibleDescription(), QStringLiteral("Информационный объём исходной строки"));

        announced.texts.clear();
        TForm8* work = app::CreateInto(W().Form8);
        work->show();
        work->ComboBox1->setCurrentIndex(9);
        QCOMPARE(announced.texts, QStringList{QStringLiteral("Кодовая таблица: UTF-8 (шестн.)")});
        QCOMPARE(Heard(work->ComboBox1), QStringLiteral("Кодовая таблица"));
        QCOMPARE(Faults(f), QStringList());
        QCOMPARE(Faults(work), QStringList());
    }
};

QTEST_MAIN(AccessTest)
#include "access_test.moc"
