// SPDX-License-Identifier: GPL-3.0-or-later
// Broken pictures in every window that loads one: truncated, another
// format under the .bmp name, empty, random bytes, a folder of that name,
// and missing where no other test has it. Each gives its error box, the
// picture's target keeps what it showed and the window goes on working.
#include "ui/Unit1.h"

#include "testsupport.h"

#include "app/widgets/form.h"
#include "app/widgets/labels.h"
#include "app/widgets/pictures.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/registry.h"
#include "ui/windows.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit7.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// Checks how windows behave when a bitmap they load is damaged, replaced or gone. Each data row
// pairs one way of loading a picture with one fault. The window is opened while the pictures are
// whole, the look of its target is kept, the file is spoiled, and the load is set off; then
// exactly one error box is expected, with the window still visible and the target unchanged to the
// pixel. The spoiling is done in a temporary copy of the img folder, made the current directory
// before the program starts, so the real pictures stay untouched.
ui::WindowRegistry& W() { return ui::Windows(); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// Gives the window back only once it has become active, and null if it is missing or does not
// become active in time, so a caller's null check covers both cases.
template <class T>
T* Shown(T* window) {
    if (!window) return nullptr;
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Both arguments are functions because neither the topics window nor the topic exists at the time
// of the call: the first click makes the one, the second click the other. Null means that the
// topic did not open or did not become active.
QWidget* Topic(QWidget* (*link)(TForm2*), QWidget* (*opened)()) {
    Click(W().Start->BitBtn1);
    Click(link(W().Form2));
    QWidget* topic = opened();
    return topic && QTest::qWaitForWindowActive(topic) ? topic : nullptr;
}

// Where a picture is loaded: the window opened (its pictures still whole),
// the target that shows the picture, and what makes the window load it.
struct Loader {
    // The three run in this order, with the file spoiled between target and load. The widget that
    // open returns is cast to its own form class by the other two, so the functions of one entry
    // must all name the same form.
    std::function<QWidget*()> open;
    std::function<QWidget*(QWidget*)> target;
    std::function<void(QWidget*)> load;
};

// The table is built once and serves all data rows, though the program restarts for each. That
// works because the functions look the windows up when called and keep no pointer to them.
const QMap<QString, Loader>& Loaders() {
    static const QMap<QString, Loader> loaders{
        {QStringLiteral("Form3 weights on base change"),
         {[] { return Topic([](TForm2* t) -> QWidget* { return t->Label1; }, []() -> QWidget* { return W().Form3; }); },
          [](QWidget* w) -> QWidget* { return static_cast<TForm3*>(w)->Image1; },
          [](QWidget* w) {
              auto* f = static_cast<TForm3*>(w);
              // The Down key moves the box to its next entry, and that change of base makes the
              // window load another picture.
              f->ComboBox1->setFocus();
              QTest::keyClick(f->ComboBox1, Qt::Key_Down);
          }}},
        {QStringLiteral("Form7 arrow on direction change"),
         {[] { return Topic([](TForm2* t) -> QWidget* { return t->Label4; }, []() -> QWidget* { return W().Form7; }); },
          [](QWidget* w) -> QWidget* { return static_cast<TForm7*>(w)->BitBtn1; },
          [](QWidget* w) { Click(static_cast<TForm7*>(w)->RadioGroup1->Button(1)); }}},
        {QStringLiteral("Form4 on activation"),
         {[] { return static_cast<QWidget*>(app::CreateInto(W().Form4)); },
          [](QWidget* w) -> QWidget* { return static_cast<TForm4*>(w)->Image1; }, [](QWidget* w) { Shown(w); }}},
        {QStringLiteral("Form10 on activation"),
         {[] { return static_cast<QWidget*>(app::CreateInto(W().Form10)); },
          [](QWidget* w) -> QWidget* { return static_cast<TForm10*>(w)->Image1; }, [](QWidget* w) { Shown(w); }}},
        // Made at start-up and shown again and again: the picture of its last
        // opening stays when the next one cannot load.
        {QStringLiteral("Form11 on activation"),
         {[] {
              // Showing the window once loads its whole picture, and hiding it lets the later load
              // activate it again. Without the hide it would already be active and nothing would
              // be loaded.
              QWidget* help = Shown(W().Form11.data());
              if (help) help->hide();
              return help;
          },
          [](QWidget* w) -> QWidget* { return static_cast<TForm11*>(w)->Image1; }, [](QWidget* w) { Shown(w); }}},
        {QStringLiteral("Form4 link"),
         {[] { return static_cast<QWidget*>(Shown(app::CreateInto(W().Form4))); },
          [](QWidget* w) -> QWidget* { return static_cast<TForm4*>(w)->Image1; },
          [](QWidget* w) { Click(static_cast<TForm4*>(w)->Label1); }}},
        {QStringLiteral("Form11 link"),
         {[] { return static_cast<QWidget*>(Shown(W().Form11.data())); },
          [](QWidget* w) -> QWidget* { return static_cast<TForm11*>(w)->Image1; },
          [](QWidget* w) { Click(static_cast<TForm11*>(w)->Label2); }}},
    };
    return loaders;
}

// What a target shows, as pixels.
QImage Look(QWidget* target) { return target->grab().toImage(); }

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::PrepareApplication();
        // Kept as an absolute path, because init() moves the current directory away and cleanup()
        // needs the way back.
        home = QDir::currentPath();
        QVERIFY(QFile::exists(home + QStringLiteral("/img/CH.bmp")));
    }
    void init() {
        // The recorder is in place before the program starts, so an error box raised during
        // start-up is caught too.
        boxes = std::make_unique<testsupport::RecordedBoxes>();
        folder = std::make_unique<QTemporaryDir>();
        QDir(folder->path()).mkdir(QStringLiteral("img"));
        for (const QString& name : QDir(home + QStringLiteral("/img")).entryList(QDir::Files))
            QVERIFY(QFile::copy(home + QStringLiteral("/img/") + name, folder->filePath(QStringLiteral("img/") + name)));
        // Must come before the program starts: it opens its pictures by relative paths such as
        // img/CH.bmp, which from here on lead to the copies.
        QDir::setCurrent(folder->path());
        testsupport::StartProgram();
    }
    void cleanup() {
        testsupport::EndProgram();
        // The directory is left before it is deleted, since some systems refuse to remove the
        // current directory of a running process.
        QDir::setCurrent(home);
        folder.reset();
        boxes.reset();
    }

    void brokenPicture_data();
    void brokenPicture();

private:
    QString home;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<testsupport::RecordedBoxes> boxes;
};

void PicturesTest::brokenPicture_data() {
    QTest::addColumn<QString>("loader");
    QTest::addColumn<QString>("file"); // under img
    // Kept apart from the file name because the error box quotes the path exactly as the window
    // spells it: Form3 uses a backslash, the others a slash.
    QTest::addColumn<QString>("path"); // as the program names it
    QTest::addColumn<QString>("fault");

    const QList<std::tuple<QString, QString, QString, bool>> loaders{
        // loader, file, path, whether another test has it missing already
        {QStringLiteral("Form3 weights on base change"), QStringLiteral("2_1.bmp"), QStringLiteral("img\\2_1.bmp"), true},
        {QStringLiteral("Form7 arrow on direction change"), QStringLiteral("strelka2.bmp"),
         QStringLiteral("img/strelka2.bmp"), true},
        {QStringLiteral("Form4 on activation"), QStringLiteral("CH.bmp"), QStringLiteral("img/CH.bmp"), true},
        {QStringLiteral("Form10 on activation"), QStringLiteral("Del.bmp"), QStringLiteral("img/Del.bmp"), true},
        {QStringLiteral("Form11 on activation"), QStringLiteral("SlozhCh.bmp"), QStringLiteral("img/SlozhCh.bmp"), true},
        {QStringLiteral("Form4 link"), QStringLiteral("DSS.bmp"), QStringLiteral("img/DSS.bmp"), false},
        {QStringLiteral("Form11 link"), QStringLiteral("Vych.bmp"), QStringLiteral("img/Vych.bmp"), false},
    };
    // Seven loaders with five faults each, and "missing" for the two link loaders, make 7 * 5 + 2
    // = 37 rows.
    for (const auto& [loader, file, path, missingElsewhere] : loaders) {
        QStringList faults{"truncated", "png", "empty", "random", "folder"};
        if (!missingElsewhere) faults << QStringLiteral("missing");
        for (const QString& fault : faults)
            QTest::addRow("%s, %s %s", qPrintable(loader), qPrintable(file), qPrintable(fault))
                << loader << file << path << fault;
    }
}

void PicturesTest::brokenPicture() {
    QFETCH(QString, loader);
    QFETCH(QString, file);
    QFETCH(QString, path);
    QFETCH(QString, fault);
    // The names in the data rows must match the keys of the table letter for letter. An unknown
    // name gives an entry with empty functions, and calling one of those throws.
    const Loader& how = Loaders()[loader];

    QWidget* window = how.open();
    QVERIFY(window);
    // Opening on whole pictures must raise no error; otherwise the single error expected at the
    // end could not be put down to the fault.
    QVERIFY(boxes->errors.isEmpty());
    QWidget* target = how.target(window);
    // Grabbing draws the widget even while its window is hidden, so this also works for the forms
    // that are first shown by load.
    const QImage before = Look(target);

    // Break the picture only now, with the window up on whole pictures.
    const QString name = QStringLiteral("img/") + file;
    QFile picture(name);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    const QByteArray whole = picture.readAll();
    picture.close();
    // The name has to be free before a folder can take it, and for "missing" this removal is the
    // whole fault.
    QVERIFY(QFile::remove(name));
    // Stays empty for "empty", which has no branch below and so writes a file of zero bytes.
    QByteArray bytes;
    if (fault == QStringLiteral("truncated")) {
        bytes = whole.left(whole.size() / 2); // the header promises the rest
    } else if (fault == QStringLiteral("png")) {
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // A sound image in another format, so the name alone must not be enough for the window to
        // accept it.
        QVERIFY(QImage::fromData(whole, "BMP").save(&buffer, "PNG"));
    } else if (fault == QStringLiteral("random")) {
        // The fixed seed gives the same 4096 bytes on every run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random.bounded(256));
    }
    if (fault == QStringLiteral("folder")) {
        QVERIFY(QDir().mkdir(name));
    } else if (fault != QStringLiteral("missing")) {
        QFile broken(name);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        QCOMPARE(broken.write(bytes), bytes.size());
    }

    how.load(window);
    // A folder cannot be opened as a file, so it gives the same message as a missing picture, for
    // example "Cannot open file img/DSS.bmp." The other faults open but fail as bitmaps.
    const bool unreadable = fault == QStringLiteral("folder") || fault == QStringLiteral("missing");
    const QString expected =
        unreadable ? QStringLiteral("Cannot open file %1.").arg(path) : QStringLiteral("Bitmap image is not valid.");
    // Comparing the whole list also fails the test if the same fault is reported twice.
    QCOMPARE(boxes->errors, QStringList{expected});
    QVERIFY(window->isVisible());
    // A target that was cleared or half drawn by the failed load would differ here.
    QCOMPARE(Look(target), before);
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
