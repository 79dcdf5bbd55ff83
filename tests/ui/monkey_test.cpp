// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input never crashes or hangs the program: thousands of random keys,
// pastes, clicks and close boxes across every window, modal ones included,
// and the program still works afterwards.

#include "app/widgets/labels.h"
#include "app/textarea/memo.h"
#include "testsupport.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit7.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <random>

using namespace std::string_literals;

namespace {

// Characters worth typing: digits, letters of both alphabets, the comma, the
// space, signs and hexadecimal prefixes, and control characters.
const QString kTypeable = QStringLiteral("0123456789012301aAfFgGzZжЯ,,. -+$x\b\b\b\x16\x01\x03\r");
const QStringList kPastes = {
    QStringLiteral("-5"),         QStringLiteral("$FF"),          QStringLiteral("1,2,3"),
    QStringLiteral("99999999999"), QStringLiteral("abc"),          QStringLiteral(","),
    QStringLiteral("0,000000001"), QStringLiteral("  7"),          QStringLiteral("0x1F"),
    QStringLiteral("ffffff"),      QStringLiteral("2147483648"),   QStringLiteral("1\n0"),
    QStringLiteral("999999"),      QStringLiteral("-2147483648"),  QString(),
};

class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // Performs one action on the window in front: the modal one if any.
    void Step() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) {
            for (app::Form* form : app::AllForms())
                if (form->isVisible()) window = form;
        }
        if (!window) return;
        if (window == ui::Windows().Form2.data()) return OpenTopic();

        const int choice = Pick(100);
        if (choice < 60) return TypeInto(window);
        if (choice < 85) return ClickButton(window);
        if (choice < 95) return Paste(window);
        window->close();
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    template <class T>
    T* Any(QWidget* window) {
        QList<T*> found;
        for (T* w : window->findChildren<T*>())
            if (w->isVisibleTo(window) && w->isEnabled()) found << w;
        return found.isEmpty() ? nullptr : found[Pick(static_cast<int>(found.size()))];
    }

    void OpenTopic() {
        const QList<app::LinkLabel*> links = ui::Windows().Form2->findChildren<app::LinkLabel*>();
        QTest::mouseClick(links[Pick(static_cast<int>(links.size()))], Qt::LeftButton);
    }

    // A field to type or paste into: an edit field or a memo.
    QWidget* AnyField(QWidget* window) {
        if (Pick(2) == 0)
            if (auto* memo = Any<app::Memo>(window)) return memo;
        return Any<QLineEdit>(window);
    }

    static void SelectAll(QWidget* field) {
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        if (auto* memo = qobject_cast<app::Memo*>(field)) memo->selectAll();
    }

    void TypeInto(QWidget* window) {
        QWidget* field = AnyField(window);
        if (!field) return;
        field->setFocus();
        for (int n = Pick(8) + 1; n > 0; --n) {
            switch (Pick(10)) {
            case 0: QTest::keyClick(field, Qt::Key_Home); break;
            case 1: QTest::keyClick(field, Qt::Key_Delete); break;
            case 2: QTest::keyClick(field, Qt::Key_Up); break;
            case 3: QTest::keyClick(field, Qt::Key_Down); break;
            case 4: SelectAll(field); break;
            default: testsupport::TypeKeys(field, QString(kTypeable[Pick(static_cast<int>(kTypeable.size()))]));
            }
        }
    }

    void Paste(QWidget* window) {
        QWidget* field = AnyField(window);
        if (!field) return;
        QGuiApplication::clipboard()->setText(kPastes[Pick(static_cast<int>(kPastes.size()))]);
        if (Pick(2)) SelectAll(field);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    }

    void ClickButton(QWidget* window) {
        if (auto* combo = Any<QComboBox>(window); combo && Pick(4) == 0) {
            combo->setFocus();
            QTest::keyClick(combo, Pick(2) ? Qt::Key_Down : Qt::Key_Up);
            return;
        }
        if (QAbstractButton* button = Any<QAbstractButton>(window))
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    std::mt19937 random_;
};

// The file dialogs answered at random, never on the screen: a name in a
// folder of the test's own (some of them saved before, one in a folder that
// does not exist), or a cancel.
class RandomAnswers : public app::FileDialogSink {
public:
    RandomAnswers(const QString& folder, unsigned seed) : folder_(folder), random_(seed) {
        app::SetFileDialogSink(this);
    }
    ~RandomAnswers() override { app::SetFileDialogSink(nullptr); }
    RandomAnswers(const RandomAnswers&) = delete;
    RandomAnswers& operator=(const RandomAnswers&) = delete;

    std::optional<QString> Answer(const app::FileDialogRequest&) override {
        static const QStringList names = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("plain"),
                                          QStringLiteral("missing/c.txt")};
        const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(names.size()))(random_);
        if (pick == names.size()) return std::nullopt;
        return folder_ + QLatin1Char('/') + names[pick];
    }

private:
    QString folder_;
    std::mt19937 random_;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    void randomInputNeverBreaksTheProgram_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u, 4u}) QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void randomInputNeverBreaksTheProgram() {
        QFETCH(unsigned, seed);
        testsupport::RecordedBoxes boxes;
        QTemporaryDir files;
        QVERIFY(files.isValid());
        RandomAnswers dialogs(files.path(), seed);
        testsupport::StartProgram();
        QTest::mouseClick(ui::Windows().Start->BitBtn1, Qt::LeftButton);

        // Each step schedules the next before it acts, so the steps go on
        // inside the nested loops of modal windows too.
        Monkey monkey(seed);
        int steps = 0;
        QEventLoop loop;
        std::function<void()> step = [&] {
            if (++steps > 1500) {
                // Unwind every modal window still open, then end the run.
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    modal->close();
                    QTimer::singleShot(0, &loop, step);
                } else {
                    loop.quit();
                }
                return;
            }
            QTimer::singleShot(0, &loop, step);
            monkey.Step();
        };
        QTimer::singleShot(0, &loop, step);
        loop.exec();

        // Still working: the first topic converts as it should. (A window
        // that keeps a student's work asks first: the monkey lets it go.)
        for (int i = 0; i < 20; ++i) boxes.answers << true;
        for (app::Form* form : app::AllForms())
            if (form->isVisible() && form != ui::Windows().Form2.data()) form->close();
        QVERIFY(ui::Windows().Form2->isVisible());
        QTest::mouseClick(ui::Windows().Form2->Label1, Qt::LeftButton);
        TForm3* form3 = ui::Windows().Form3;
        QVERIFY(form3->isVisible());
        testsupport::TypeKeys(form3->Edit1, QStringLiteral("101011"));
        QTest::mouseClick(form3->BitBtn5, Qt::LeftButton);
        QCOMPARE(form3->Label8->text(), QStringLiteral("43"));
        form3->close();
        QTest::mouseClick(ui::Windows().Form2->Label4, Qt::LeftButton);
        TForm7* form7 = ui::Windows().Form7;
        form7->Memo1->setFocus();
        testsupport::TypeKeys(form7->Memo1, QStringLiteral("Hi"));
        QTest::mouseClick(form7->BitBtn1, Qt::LeftButton);
        QCOMPARE(form7->Memo2->Text(), u"72 105 "s);
        testsupport::EndProgram();
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
