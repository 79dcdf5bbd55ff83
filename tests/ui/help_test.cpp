// SPDX-License-Identifier: GPL-3.0-or-later
// The help windows, opened with the "Справка" buttons and link of their
// topics and driven with the mouse: the picture of each opening and of each link,
// what keeps a picture, where the windows open, and what a missing or broken
// picture file does.

#include "testsupport.h"

#include "app/widgets/labels.h"
#include "app/widgets/look.h"
#include "app/widgets/pictures.h"
#include "app/pages/helppages.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit13.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Help { Form4, Form10, Form11, Form13 };
using app::artwork::HelpPage;

app::Form* HelpWindow(Help which) {
    switch (which) {
    case Help::Form4: return ui::Windows().Form4;
    case Help::Form10: return ui::Windows().Form10;
    case Help::Form11: return ui::Windows().Form11;
    case Help::Form13: return ui::Windows().Form13;
    }
    return nullptr;
}

app::Image* PictureOf(app::Form* help) { return help->findChild<app::Image*>(u"Image1"_s); }

app::LinkLabel* Link(app::Form* help, const QString& name) { return help->findChild<app::LinkLabel*>(name); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

QImage Shown(app::Form* help) { return PictureOf(help)->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

// Another program becomes active, and then this one again.
void SwitchAwayAndBack(QWidget* window) {
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window, &deactivate);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    QApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(Help)
Q_DECLARE_METATYPE(HelpPage)

class HelpTest : public QObject {
    Q_OBJECT

    QString home;     // the build folder, where the generator drew img
    QString pictures; // its img folder
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<testsupport::RecordedBoxes> boxes;

    QImage Picture(const QString& name) const {
        return QImage(pictures + u'/' + name, "BMP").convertToFormat(QImage::Format_RGB32);
    }

    // The topic window whose "Справка" opens the help, opened from the menu.
    QWidget* HelpButton(Help which) {
        TForm2* topics = ui::Windows().Form2;
        switch (which) {
        case Help::Form4: Click(topics->Label1); return ui::Windows().Form3->BitBtn3;
        case Help::Form10: Click(topics->Label2); return ui::Windows().Form5->BitBtn6;
        case Help::Form11: Click(topics->Label3); return ui::Windows().Form6->BitBtn5;
        case Help::Form13: Click(topics->Label4); return ui::Windows().Form7->Label5;
        }
        return nullptr;
    }

    // Clicks "Справка" in the topic window and runs `steps` in the help
    // window while it is shown modally; then closes it with its close box.
    // Returns once the click has returned, that is once the window closed.
    bool WithHelp(Help which, const std::function<void(app::Form*)>& steps) {
        QWidget* button = HelpButton(which);
        bool ran = false;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            app::Form* help = HelpWindow(which);
            if (!help || !help->isVisible() || !help->IsShowingModally()) return;
            poll->stop();
            poll->deleteLater();
            ran = true;
            steps(help);
            help->close();
        });
        poll->start(10);
        Click(button);
        QWidget* topic = button->window();
        topic->close(); // back to the menu for the next opening
        return ran;
    }

private slots:
    void initTestCase() {
        testsupport::PrepareApplication();
        home = QDir::currentPath();
        pictures = QDir(home).filePath(u"img"_s);
    }

    // Each test works in a folder of its own with a copy of the pictures, so
    // it can take some away.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        QDir(folder->path()).mkdir(u"img"_s);
        for (const QString& name : QDir(pictures).entryList({u"*.bmp"_s}, QDir::Files))
            QVERIFY(QFile::copy(pictures + u'/' + name, folder->filePath(u"img/"_s + name)));
        QDir::setCurrent(folder->path());
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        testsupport::StartProgram();
        Click(ui::Windows().Start->BitBtn1);
    }

    void cleanup() {
        testsupport::EndProgram();
        boxes.reset();
        QDir::setCurrent(home);
        folder.reset();
    }

    void activationPicture_data() {
        QTest::addColumn<Help>("which");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<HelpPage>("page");
        QTest::newRow("conversion to decimal") << Help::Form4 << u"CH.bmp"_s << HelpPage::PositionalSystems;
        QTest::newRow("conversion to binary") << Help::Form10 << u"Del.bmp"_s << HelpPage::Halving;
        QTest::newRow("binary arithmetic") << Help::Form11 << u"SlozhCh.bmp"_s << HelpPage::Tables;
        QTest::newRow("code tables") << Help::Form13 << u"KodTabl.bmp"_s << HelpPage::CodeTables;
    }

    void activationPicture() {
        QFETCH(Help, which);
        QFETCH(QString, picture);
        QFETCH(HelpPage, page);
        bool shown = false;
        QString name, description;
        QVERIFY(WithHelp(which, [&](app::Form* help) {
            shown = Shown(help) == Picture(picture);
            name = PictureOf(help)->accessibleName();
            description = PictureOf(help)->accessibleDescription();
        }));
        QVERIFY(shown);
        // What a screen reader is told: the page's heading and its text.
        QCOMPARE(name, app::artwork::HelpPictureOf(page).title);
        QCOMPARE(description, app::artwork::HelpPageText(page));
        QVERIFY(!HelpWindow(which)->isVisible());
        QVERIFY(boxes->errors.isEmpty());
        QVERIFY(boxes->messages.isEmpty());
    }

    void linkPicture_data() {
        QTest::addColumn<Help>("which");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("brokenLink"); // another link, its picture taken away
        QTest::addColumn<QString>("brokenPicture");
        QTest::addColumn<QString>("activationPicture");
        QTest::addColumn<HelpPage>("page");
        QTest::newRow("binary") << Help::Form4 << u"Label1"_s << u"DSS.bmp"_s << u"Label3"_s << u"SHSS.bmp"_s
                                << u"CH.bmp"_s << HelpPage::FromBinary;
        QTest::newRow("octal") << Help::Form4 << u"Label2"_s << u"VSS.bmp"_s << u"Label1"_s << u"DSS.bmp"_s
                               << u"CH.bmp"_s << HelpPage::FromOctal;
        QTest::newRow("hexadecimal") << Help::Form4 << u"Label3"_s << u"SHSS.bmp"_s << u"Label2"_s << u"VSS.bmp"_s
                                     << u"CH.bmp"_s << HelpPage::FromHexadecimal;
        QTest::newRow("addition") << Help::Form11 << u"Label1"_s << u"Slozh.bmp"_s << u"Label2"_s << u"Vych.bmp"_s
                                  << u"SlozhCh.bmp"_s << HelpPage::Addition;
        QTest::newRow("subtraction") << Help::Form11 << u"Label2"_s << u"Vych.bmp"_s << u"Label1"_s
                                     << u"Slozh.bmp"_s << u"SlozhCh.bmp"_s << HelpPage::Subtraction;
    }

    // A link's picture stays until the window closes: through another
    // program, a minimised window and an error box; the next opening starts
    // again from the activation picture.
    void linkPicture() {
        QFETCH(Help, which);
        QFETCH(QString, link);
        QFETCH(QString, picture);
        QFETCH(QString, brokenLink);
        QFETCH(QString, brokenPicture);
        QFETCH(QString, activationPicture);
        QFETCH(HelpPage, page);
        QString name, description;
        bool linked = false, afterSwitch = false, afterMinimise = false, afterError = false, stillModal = false;
        QString boxText;
        app::Form* first = nullptr;
        QVERIFY(WithHelp(which, [&](app::Form* help) {
            first = help;
            Click(Link(help, link));
            linked = Shown(help) == Picture(picture);
            SwitchAwayAndBack(help);
            afterSwitch = Shown(help) == Picture(picture);
            help->showMinimized();
            QApplication::processEvents();
            help->showNormal();
            QApplication::processEvents();
            afterMinimise = Shown(help) == Picture(picture);
            // A real error box this time, closed with its button.
            QVERIFY(QFile::remove(u"img/"_s + brokenPicture));
            app::SetMessageSink(nullptr);
            QTimer::singleShot(0, this, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    boxText = box->text();
                    Click(box->buttons().value(0));
                }
            });
            Click(Link(help, brokenLink));
            app::SetMessageSink(boxes.get());
            afterError = Shown(help) == Picture(picture);
            name = PictureOf(help)->accessibleName();
            description = PictureOf(help)->accessibleDescription();
            stillModal = help->isVisible() && help->IsShowingModally();
        }));
        QVERIFY(linked);
        QVERIFY(afterSwitch);
        QVERIFY(afterMinimise);
        QCOMPARE(boxText, u"Cannot open file img/"_s + brokenPicture + u'.');
        QVERIFY(afterError);
        QCOMPARE(name, app::artwork::HelpPictureOf(page).title);
        QCOMPARE(description, app::artwork::HelpPageText(page)); // still the linked page's, after the error
        QVERIFY(stillModal);

        bool again = false;
        app::Form* second = nullptr;
        QVERIFY(WithHelp(which, [&](app::Form* help) {
            second = help;
            again = Shown(help) == Picture(activationPicture);
        }));
        QVERIFY(again);
        // The conversion help is made anew; the arithmetic help is the one
        // made at start-up.
        QCOMPARE(second == first, which == Help::Form11);
        QVERIFY(boxes->errors.isEmpty());
    }

    // The arithmetic help opens centred on the desktop, and then where it
    // was left; its links are reset to their resting colour.
    void arithmeticHelpKeepsItsPlace() {
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        QPoint centre;
        QVERIFY(WithHelp(Help::Form11, [&](app::Form* help) {
            centre = help->frameGeometry().center();
            Click(Link(help, u"Label2"_s));
            QTest::mouseMove(Link(help, u"Label1"_s));
            QTRY_COMPARE(app::FontColor(Link(help, u"Label1"_s)), app::HoverColor);
            help->move(100, 120);
        }));
        QVERIFY(std::abs(centre.x() - desktop.center().x()) <= 1);
        QVERIFY(std::abs(centre.y() - desktop.center().y()) <= 1);
        QPoint place;
        bool tables = false;
        QColor link;
        QVERIFY(WithHelp(Help::Form11, [&](app::Form* help) {
            place = help->pos();
            tables = Shown(help) == Picture(u"SlozhCh.bmp"_s);
            link = app::FontColor(Link(help, u"Label1"_s));
        }));
        QCOMPARE(place, QPoint(100, 120));
        QVERIFY(tables);
        QCOMPARE(link, app::HeadingColor);
    }

    // The halving help opens at its designed place every time, a new
    // window each time, wherever the last one was moved.
    void halvingHelpAtItsDesignedPlace() {
        QPoint first, second;
        bool maximise = false;
        app::Form* window = nullptr;
        QVERIFY(WithHelp(Help::Form10, [&](app::Form* help) {
            first = help->pos();
            maximise = help->windowFlags() & Qt::WindowMaximizeButtonHint;
            window = help;
            help->move(10, 10);
        }));
        bool fresh = false;
        QVERIFY(WithHelp(Help::Form10, [&](app::Form* help) {
            second = help->pos();
            fresh = help != window;
        }));
        QCOMPARE(first, QPoint(343, 264));
        QCOMPARE(second, QPoint(343, 264));
        QVERIFY(maximise);
        QVERIFY(fresh);
    }

    void brokenPicture_data() {
        QTest::addColumn<Help>("which");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is missing
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("link"); // clicked afterwards, if any
        QTest::addColumn<QString>("picture");
        QTest::newRow("no CH.bmp") << Help::Form4 << u"CH.bmp"_s << QByteArray() << u"Cannot open file img/CH.bmp."_s
                                   << u"Label2"_s << u"VSS.bmp"_s;
        QTest::newRow("CH.bmp no bitmap") << Help::Form4 << u"CH.bmp"_s << QByteArray("GIF89a")
                                          << u"Bitmap image is not valid."_s << u"Label3"_s << u"SHSS.bmp"_s;
        QTest::newRow("no Del.bmp") << Help::Form10 << u"Del.bmp"_s << QByteArray()
                                    << u"Cannot open file img/Del.bmp."_s << QString() << QString();
        QTest::newRow("no SlozhCh.bmp") << Help::Form11 << u"SlozhCh.bmp"_s << QByteArray()
                                        << u"Cannot open file img/SlozhCh.bmp."_s << u"Label1"_s << u"Slozh.bmp"_s;
        QTest::newRow("KodTabl.bmp truncated") << Help::Form13 << u"KodTabl.bmp"_s << QByteArray("BM\x36\x10\x0e")
                                               << u"Bitmap image is not valid."_s << QString() << QString();
    }

    // The error box, and the window stays open with an empty picture area;
    // its links still work.
    void brokenPicture() {
        QFETCH(Help, which);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QFETCH(QString, link);
        QFETCH(QString, picture);
        QFile broken(u"img/"_s + file);
        if (content.isEmpty()) {
            QVERIFY(broken.remove());
        } else {
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write(content);
            broken.close();
        }
        QStringList errors;
        bool open = false, empty = false, linked = true;
        QVERIFY(WithHelp(which, [&](app::Form* help) {
            errors = boxes->errors;
            open = help->isVisible() && help->IsShowingModally();
            empty = PictureOf(help)->pixmap().isNull();
            if (!link.isEmpty()) {
                Click(Link(help, link));
                linked = Shown(help) == Picture(picture);
            }
        }));
        QCOMPARE(errors, QStringList{error});
        QVERIFY(open);
        QVERIFY(empty);
        QVERIFY(linked);
    }

    // The code tables help opens centred on the desktop, a new window each
    // time, from the link of the text coding window followed by the
    // keyboard as well; the link is at rest again when the window is back.
    void codeTablesHelpFromTheKeyboard() {
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        QPoint centre;
        app::Form* first = nullptr;
        QVERIFY(WithHelp(Help::Form13, [&](app::Form* help) {
            centre = help->frameGeometry().center();
            first = help;
        }));
        QVERIFY(std::abs(centre.x() - desktop.center().x()) <= 1);
        QVERIFY(std::abs(centre.y() - desktop.center().y()) <= 1);

        Click(ui::Windows().Form2->Label4);
        TForm7* coding = ui::Windows().Form7;
        QVERIFY(QTest::qWaitForWindowActive(coding));
        QTest::mouseMove(coding->Label5);
        QTRY_COMPARE(app::FontColor(coding->Label5), app::HoverColor);
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            app::Form* help = ui::Windows().Form13;
            shown = help && help != first && help->IsShowingModally() && Shown(help) == Picture(u"KodTabl.bmp"_s);
            if (help) help->close();
        });
        coding->Label5->setFocus();
        QTest::keyClick(coding->Label5, Qt::Key_Return);
        QVERIFY(shown);
        QCOMPARE(app::FontColor(coding->Label5), app::HeadingColor);
        QVERIFY(boxes->errors.isEmpty());
    }

    // Every link is bold, shows a hand and fits inside its panel.
    void linksFitTheirPanels() {
        const std::unique_ptr<app::Form> windows[] = {std::make_unique<TForm4>(), std::make_unique<TForm11>(),
                                                      std::make_unique<TForm7>()};
        const QHash<QString, int> counts = {{u"Form4"_s, 3}, {u"Form11"_s, 2}, {u"Form7"_s, 1}};
        for (const auto& window : windows) {
            window->show();
            const QList<app::LinkLabel*> links = window->findChildren<app::LinkLabel*>();
            QCOMPARE(links.size(), counts.value(window->objectName()));
            for (const app::LinkLabel* link : links) {
                QVERIFY(link->font().bold());
                QCOMPARE(link->font().pixelSize(), 11);
                QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
                auto* panel = qobject_cast<QFrame*>(link->parentWidget());
                QVERIFY(panel);
                QVERIFY2(panel->contentsRect().contains(link->geometry()), qPrintable(link->text()));
            }
        }
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
