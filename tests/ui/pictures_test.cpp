// Missing, truncated and fake pictures, in every window that loads one,
// through the window's own handlers: each fault gives one error box worded
// as the program words it, the picture that failed and those after it keep
// what they showed, and the window goes on working.
//
// A place that loads pictures joins the table with one row in Loads(): how
// its window is opened, what makes it load, the file it reads first, the
// picture controls it fills, and a short piece of work that must still
// succeed afterwards.

#include "app/labels.h"
#include "testsupport.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QImage Shown(const QLabel* image) { return image->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Every fault a picture file can have, made from the good file's bytes.
enum class Fault { Missing, Truncated, HeaderPromisesMore, PngUnderBmpName, Empty, Folder };

// A copy of the program's picture folder as the current directory, with
// one file damaged.
class DamagedFolder {
public:
    DamagedFolder(const QString& damagedFile, Fault fault) : previous_(QDir::currentPath()) {
        const QDir source(previous_ + u"/img"_s);
        QDir(folder_.path()).mkpath(u"img"_s);
        for (const QString& name : source.entryList({u"*.bmp"_s}, QDir::Files))
            QFile::copy(source.filePath(name), folder_.filePath(u"img/"_s + name));
        const QString path = folder_.filePath(u"img/"_s + damagedFile);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        QVERIFY(good.size() > 100);
        QVERIFY(QFile::remove(path));
        switch (fault) {
        case Fault::Missing: break;
        case Fault::Truncated: Write(path, good.left(good.size() / 2)); break;
        case Fault::HeaderPromisesMore: {
            // Twice the height in the header, the file as it was.
            QByteArray bytes = good;
            const qint32 height = qFromLittleEndian<qint32>(bytes.constData() + 22);
            qToLittleEndian<qint32>(height * 2, bytes.data() + 22);
            Write(path, bytes);
            break;
        }
        case Fault::PngUnderBmpName: {
            QImage image;
            image.loadFromData(good, "BMP");
            Write(path, Encoded(image, "PNG"));
            break;
        }
        case Fault::Empty: Write(path, QByteArray()); break;
        case Fault::Folder: QVERIFY(QDir(folder_.path()).mkpath(u"img/"_s + damagedFile)); break;
        }
        QDir::setCurrent(folder_.path());
    }
    ~DamagedFolder() { QDir::setCurrent(previous_); }
    DamagedFolder(const DamagedFolder&) = delete;
    DamagedFolder& operator=(const DamagedFolder&) = delete;

private:
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder_;
    QString previous_;
};

struct Load {
    QString name;
    std::function<QWidget*()> open;          // the window, shown
    std::function<void(QWidget*)> prepare;   // before the folder is damaged
    std::function<void(QWidget*)> trigger;   // makes it load its pictures
    QString firstFile;                       // as the error box names it
    QStringList targets;                     // picture controls, in loading order
    std::function<void(QWidget*)> stillWorks;
};

TForm3* Form3Of(QWidget* window) { return static_cast<TForm3*>(window); }

void ConvertsInItsBase(QWidget* window, const QString& digits, const QString& decimal) {
    TForm3* f = Form3Of(window);
    f->Edit1->setFocus();
    testsupport::TypeKeys(f->Edit1, digits);
    QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    QCOMPARE(f->Label8->text(), decimal);
}

TForm3* OpenForm3() {
    testsupport::StartProgram();
    QTest::mouseClick(app::Windows().Start->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(app::Windows().Form2->Label1, Qt::LeftButton);
    return app::Windows().Form3;
}

const QStringList kWeights = {u"Image1"_s, u"Image2"_s, u"Image3"_s, u"Image4"_s, u"Image5"_s, u"Image6"_s};

const QList<Load>& Loads() {
    static const QList<Load> loads = {
        {u"Form3 base 8 picked"_s,
         [] { return static_cast<QWidget*>(OpenForm3()); },
         [](QWidget*) {},
         [](QWidget* w) {
             Form3Of(w)->ComboBox1->setFocus();
             QTest::keyClick(Form3Of(w)->ComboBox1, Qt::Key_Down);
         },
         u"img\\2_1.bmp"_s,
         kWeights,
         [](QWidget* w) { ConvertsInItsBase(w, u"777777"_s, u"262143"_s); }},
        {u"Form3 Очистить after base 16"_s,
         [] { return static_cast<QWidget*>(OpenForm3()); },
         [](QWidget* w) {
             Form3Of(w)->ComboBox1->setCurrentIndex(2);
         },
         [](QWidget* w) { QTest::mouseClick(Form3Of(w)->BitBtn4, Qt::LeftButton); },
         u"img\\1_1.bmp"_s,
         kWeights,
         [](QWidget* w) { ConvertsInItsBase(w, u"101011"_s, u"43"_s); }},
    };
    return loads;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }
    void cleanup() { testsupport::EndProgram(); }

    void faultyPicture_data() {
        QTest::addColumn<int>("load");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("error");
        const QList<std::tuple<const char*, Fault, QString>> faults = {
            {"missing", Fault::Missing, u"Cannot open file %1."_s},
            {"a folder of its name", Fault::Folder, u"Cannot open file %1."_s},
            {"truncated", Fault::Truncated, u"Bitmap image is not valid."_s},
            {"header promising more", Fault::HeaderPromisesMore, u"Bitmap image is not valid."_s},
            {"PNG under a bmp name", Fault::PngUnderBmpName, u"Bitmap image is not valid."_s},
            {"zero bytes", Fault::Empty, u"Bitmap image is not valid."_s},
        };
        for (int l = 0; l < Loads().size(); ++l) {
            for (const auto& [name, fault, error] : faults) {
                QTest::addRow("%s, %s", qPrintable(Loads()[l].name), name)
                    << l << fault << (error.contains(u"%1"_s) ? error.arg(Loads()[l].firstFile) : error);
            }
        }
    }

    void faultyPicture() {
        QFETCH(int, load);
        QFETCH(Fault, fault);
        QFETCH(QString, error);
        const Load& row = Loads()[load];
        testsupport::RecordedBoxes boxes;
        QWidget* window = row.open();
        QVERIFY(window && window->isVisible());
        row.prepare(window);
        QList<QImage> before;
        for (const QString& target : row.targets) before << Shown(window->findChild<QLabel*>(target));
        boxes.errors.clear();

        QString damaged = row.firstFile;
        damaged.remove(0, damaged.indexOf(u'\\') + 1);
        DamagedFolder folder(damaged, fault);
        if (QTest::currentTestFailed()) return;
        row.trigger(window);

        QCOMPARE(boxes.errors, QStringList{error});
        QVERIFY(boxes.messages.isEmpty());
        // The first picture failed, so nothing was loaded: every target
        // shows what it showed.
        for (int i = 0; i < row.targets.size(); ++i)
            QVERIFY2(Shown(window->findChild<QLabel*>(row.targets[i])) == before[i], qPrintable(row.targets[i]));
        QVERIFY(window->isVisible());
        row.stillWorks(window);
        QCOMPARE(boxes.errors.size(), 1);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
