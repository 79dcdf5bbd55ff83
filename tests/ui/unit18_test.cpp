// SPDX-License-Identifier: GPL-3.0-or-later
// The coding of sound window as a student works it with the keyboard: the
// fields and their keys, the picture's steps on their levels for a known
// sine, the table of samples, the volume line, a recording opened (and a
// file refused), the sound saved as WAV, and «Прослушать» on a machine with
// no sound device.
#include "ui/Unit1.h"

#include "testsupport.h"

#include "app/sound/picture.h"
#include "app/sound/soundkit.h"
#include "app/widgets/editcombo.h"
#include "app/widgets/labels.h"
#include "app/widgets/radiogroup.h"
#include "app/widgets/stringgrid.h"
#include "app/widgets/updown.h"
#include "ui/Unit18.h"
#include "ui/Unit2.h"

#include <QLabel>
#include <QLineEdit>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace {

// A volume line written with "_" for its no-break spaces.
QString Line(const char* text) { return QString::fromUtf8(text).replace(u'_', QChar(0x00A0)); }

ui::WindowRegistry& W() { return ui::Windows(); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Replaces a field's whole text by selecting it and typing over it.
void Retype(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    testsupport::TypeKeys(field, text);
}

TForm18* OpenFromTopics() {
    QTest::mouseClick(W().Start->BitBtn1, Qt::LeftButton);
    TForm2* topics = W().Form2;
    if (!topics) return nullptr;
    topics->Label11->setFocus();
    QTest::keyClick(topics->Label11, Qt::Key_Return);
    TForm18* f = W().Form18;
    if (!f || !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

QStringList Column(const app::StringGrid* grid, int column) {
    QStringList cells;
    for (int row = 1; row < grid->RowCount(); ++row) cells << grid->Cell(column, row);
    return cells;
}

// A WAV file of `seconds` of a 440 Hz sine at 44.1 kHz in stereo, made by the
// module itself.
// The shared libraries mapped into this process whose names hold `part`.
QStringList Mapped(const QString& part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no maps)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(part) && !found.contains(path)) found << path;
    }
    return found;
}

const QStringList kSoundLibraries{QStringLiteral("libQt6Multimedia"), QStringLiteral("libsndfile"),
                                  QStringLiteral("libsamplerate"), QStringLiteral("libpulse"),
                                  QStringLiteral("zela-sound")};

QByteArray Recording(double seconds) {
    const engine::sound::Signal signal =
        engine::sound::SampleWave(engine::sound::Wave{{{440, 0.9, 0}}}, 44100, seconds, 2);
    return app::sound::LoadKit()->Wav(signal, 16);
}

class Unit18Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::PrepareApplication();
        // No sound server to reach: the machine has no sound device, as the
        // computers the tests run on.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
        qputenv("PULSE_CLIENTCONFIG", "/nonexistent");
    }
    void init() { testsupport::StartProgram(); }
    void cleanup() { testsupport::EndProgram(); }

    void opensWithTheModuleUnloadedAndFieldsTakeTheirKeys() {
        // The program starts, shows its topics and opens the window without
        // the sound module and the libraries it links.
        QVERIFY(!app::sound::KitLoaded());
        TForm18* f = OpenFromTopics();
        QVERIFY(f);
        for (const QString& library : kSoundLibraries) QCOMPARE(Mapped(library), QStringList());
        QCOMPARE(f->windowTitle(), QStringLiteral("Кодирование звука"));
        QCOMPARE(f->focusWidget(), f->Edit1);
        // Digits only in the frequency; a point becomes the duration's comma.
        Retype(f->Edit1, QStringLiteral("4а4x0"));
        QCOMPARE(f->Edit1->text(), QStringLiteral("440"));
        Retype(f->Edit2, QStringLiteral("0.5с"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("0,5"));
        Retype(f->ComboBox1, QStringLiteral("8o000"));
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("8000"));
        // The depth steps with the arrow keys from 1 to 16 and wraps round.
        Retype(f->Edit3, QStringLiteral("16"));
        QTest::keyClick(f->Edit3, Qt::Key_Up);
        QCOMPARE(f->Edit3->text(), QStringLiteral("1"));
        QTest::keyClick(f->Edit3, Qt::Key_Down);
        QCOMPARE(f->Edit3->text(), QStringLiteral("16"));
        QCOMPARE(f->Label6->text(), Line("8000_Гц × 16_бит × 1_канал × 0,5_с = 64_000_бит = 8000_байт ≈ 7,81_Кбайт"));
        // A value out of range is said and the last good one stays.
        Retype(f->Edit3, QStringLiteral("17"));
        QVERIFY(f->Label7->text().contains(QStringLiteral("от 1 до 16 бит")));
        QCOMPARE(f->Image1->Bits(), 1);
        Retype(f->ComboBox1, QStringLiteral("0"));
        QVERIFY(f->Label7->text().contains(QStringLiteral("от 1 до 48 000 Гц")));
        QCOMPARE(f->Image1->Rate(), 8000);
        // Each text on the way is taken as it comes: 9 600 on the way to 96 000.
        Retype(f->ComboBox1, QStringLiteral("96000"));
        QVERIFY(f->Label7->text().contains(QStringLiteral("от 1 до 48 000 Гц")));
        QCOMPARE(f->Image1->Rate(), 9600);
        Retype(f->Edit3, QStringLiteral("4"));
        Retype(f->ComboBox1, QStringLiteral("16000"));
        QCOMPARE(f->Label7->text(), QString());
        QCOMPARE(f->Image1->Rate(), 16000);
        QCOMPARE(f->Image1->Bits(), 4);
        // Nothing here needed the module yet.
        QVERIFY(!app::sound::KitLoaded());
        // Escape returns to the topics.
        QTest::keyClick(f->Edit1, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QVERIFY(W().Form2->isVisible());
    }

    // Values pasted (Shift+Insert) go past the key filters: grouped as a
    // task prints them, with a line end, with a comma or a point.
    void pastedValuesRead_data() {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("rateRead");
        QTest::addColumn<QString>("line");
        QTest::newRow("grouped rate") << "44 100" << "2" << 44100 << "44_100_Гц × 4_бита × 1_канал × 2_с";
        QTest::newRow("no-break space, line end") << "22\u00A0050\n" << " 1,5\n" << 22050 << "22_050_Гц × 4_бита × 1_канал × 1,5_с";
        QTest::newRow("a point") << "8000" << "0.25" << 8000 << "8000_Гц × 4_бита × 1_канал × 0,25_с";
        QTest::newRow("a minus refused") << "-8000" << "1" << 16000 << "16_000_Гц × 4_бита × 1_канал × 1_с";
    }
    void pastedValuesRead() {
        QFETCH(QString, rate);
        QFETCH(QString, seconds);
        QFETCH(int, rateRead);
        QFETCH(QString, line);
        TForm18* f = OpenFromTopics();
        QVERIFY(f);
        Retype(f->Edit3, QStringLiteral("4"));
        Retype(f->ComboBox1, QStringLiteral("16000"));
        const auto paste = [](QWidget* field, const QString& text) {
            Retype(field, QString());
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        };
        paste(f->ComboBox1, rate);
        paste(f->Edit2, seconds);
        QCOMPARE(f->Image1->Rate(), rateRead);
        QVERIFY2(f->Label6->text().startsWith(Line(line.toUtf8().constData())), qPrintable(f->Label6->text()));
        QCOMPARE(f->Label7->text().isEmpty(), rateRead != 16000);
    }

    // Every choice stands inside its group's frame, under the caption, with
    // nothing of it on the frame's line.
    void radioButtonsInsideTheirFrames() {
        TForm18* f = OpenFromTopics();
        QVERIFY(f);
        for (app::RadioGroup* group : {f->RadioGroup1, f->RadioGroup2}) {
            const QRect room = group->contentsRect();
            for (int i = 0; i < 2; ++i)
                QVERIFY2(room.contains(group->Button(i)->geometry()),
                         qPrintable(group->objectName() + QString::number(i)));
        }
    }

    // Escape with the rates' list open closes the list only; the next one
    // the window, back to the topics.
    void escapeClosesTheListFirst() {
        TForm18* f = OpenFromTopics();
        QVERIFY(f);
        f->ComboBox1->setFocus();
        QTest::keyClick(f->ComboBox1, Qt::Key_Down, Qt::AltModifier);
        QWidget* list = f->ComboBox1->view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(f->isVisible());
        QTest::keyClick(f->ComboBox1, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QVERIFY(W().Form2->isVisible());
    }

    // 1 Hz for a second, 8 samples, 3 bits: the steps stand at the levels
    // (x + 1) / 2 · 7 rounded, the table lists them with their codes, and
    // at 1 bit the same samples take the two end levels.
    void stepsOnTheirLevelsForAKnownSine_data() {
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("3 bits") << "3" << QList<int>{4, 6, 7, 6, 4, 1, 0, 1}
                                << QStringList{"100", "110", "111", "110", "100", "001", "000", "001"};
        QTest::newRow("1 bit") << "1" << QList<int>{1, 1, 1, 1, 1, 0, 0, 0}
                               << QStringList{"1", "1", "1", "1", "1", "0", "0", "0"};
    }
    void stepsOnTheirLevelsForAKnownSine() {
        QFETCH(QString, bits);
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, codes);
        TForm18* f = OpenFromTopics();
        QVERIFY(f);
        Retype(f->Edit1, QStringLiteral("1"));
        Retype(f->Edit2, QStringLiteral("1"));
        Retype(f->ComboBox1, QStringLiteral("8"));
        Retype(f->Edit3, bits);
        app::sound::Picture* picture = f->Image1;
        QCOMPARE(picture->SamplesShown(), 8);
        QCOMPARE(f->Label8->text(), QStringLiteral("8 отсчётов на рисунке"));
        QCOMPARE(Column(f->StringGrid1, 0), (QStringList{"0", "0,125", "0,25", "0,375", "0,5", "0,625", "0,75", "0,875"}));
        QStringList levelTexts;
        for (int level : levels) levelTexts << QString::number(level);
        QCOMPARE(Column(f->StringGrid1, 1), levelTexts);
        QCOMPARE(Column(f->StringGrid1, 2), codes);

        // In the picture: each step at its level through the middle of its
        // period, and no step there at the levels next to it.
        const QImage image = picture->Draw().convertToFormat(QImage::Format_RGB32);
        const int top = (1 << bits.toInt()) - 1;
        const auto value = [top](int level) { return -1 + 2.0 * level / top; };
        const auto isStep = [&](QPointF at) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(at.toPoint() + QPoint(0, dy));
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) return true;
            }
            return false;
        };
        int steps = 0;
        for (int k = 0; k < 8; ++k) {
            const double middle = (k + 0.5) / 8;
            const bool here = isStep(picture->Place(middle, value(levels[k])));
            QVERIFY2(here, qPrintable(QStringLiteral("no step of sample %1 at level %2").arg(k).arg(levels[k])));
            for (int other = 0; other <= top; ++other)
                if (other != levels[k])
                    QVERIFY2(!isStep(picture->Place(middle, value(other))),
                             qPrintable(QStringLiteral("sample %1 drawn at level %2 too").arg(k).arg(other)));
            steps += here;
        }
        QCOMPARE(steps, 8);

        // Zoomed in twice from the keyboard, the middle half: 4 samples.
        picture->setFocus();
        QTest::keyClick(picture, Qt::Key_Plus);
        QCOMPARE(picture->Span(), 0.5);
        QCOMPARE(picture->Start(), 0.25);
        QCOMPARE(picture->SamplesShown(), 4);
        QCOMPARE(Column(f->StringGrid1, 0), (QStringList{"0,25", "0,375", "0,5", "0,625"}));
        QTest::keyClick(picture, Qt::Key_Home);
        QCOMPARE(picture->Start(), 0.0);
        QCOMPARE(Column(f->StringGrid1, 2), codes.mid(0, 4));
        QTest::keyClick(picture, Qt::Key_End);
        QCOMPARE(picture->Start(), 0.5);
        QCOMPARE(Column(f->StringGrid1, 2), codes.mid(4, 4));
        Click(f->BitBtn4);
        QCOMPARE(picture->SamplesShown(), 8);
    }

    void volumeLineForTheLessonsExample() {
        TForm18* f = OpenFromTopics();
        QVERIFY(f);
        Retype(f->ComboBox1, QStringLiteral("44100"));
        Retype(f->Edit3, QStringLiteral("16"));
        Retype(f->Edit2, QStringLiteral("60"));
        // Stereo by the arrow key in the channels' group.
        f->RadioGroup2->Button(0)->setFocus();
        QTest::keyClick(f->RadioGroup2->Button(0), Qt::Key_Right);
        QCOMPARE(f->RadioGroup2->ItemIndex(), 1);
        QCOMPARE(f->Label6->text(),
                 Line("44_100_Гц × 16_бит × 2_канала × 60_с = 84_672_000_бит = 10_584_000_байт ≈ 10,09_Мбайт"));
        // The coded sound has just that many samples.
        QCOMPARE(f->CodedSignal().samples.size(), std::size_t(44100) * 60 * 2);

        // «Справка» from the keyboard: the topic's page in its help window.
        f->Label9->setFocus();
        QTest::keyClick(f->Label9, Qt::Key_Return);
        QWidget* help = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("Form18Help")) help = top;
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));
        auto* picture = help->findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(picture && !picture->pixmap().isNull());
        QCOMPARE(picture->accessibleName(), QStringLiteral("Кодирование звука"));
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // No sound device: «Прослушать» says so, the rest goes on, and the
    // sound is saved as WAV at the chosen rate, depth and channels.
    void noSoundDeviceAndSavingWav() {
        TForm18* f = OpenFromTopics();
        QVERIFY(f);
        Retype(f->Edit1, QStringLiteral("440"));
        Retype(f->ComboBox1, QStringLiteral("8000"));
        Retype(f->Edit3, QStringLiteral("4"));
        {
            testsupport::RecordedBoxes boxes;
            f->BitBtn6->setFocus();
            QTest::keyClick(f->BitBtn6, Qt::Key_Space);
            QTest::keyClick(f->BitBtn5, Qt::Key_Space);
            QVERIFY(app::sound::KitLoaded());
            for (const QString& library : kSoundLibraries) QVERIFY2(!Mapped(library).isEmpty(), qPrintable(library));
            QCOMPARE(boxes.messages.size(), 2);
            for (const QString& message : boxes.messages)
                QVERIFY2(message.startsWith(QStringLiteral("На этом компьютере нет звукового устройства")),
                         qPrintable(message));
            QVERIFY(boxes.errors.isEmpty());
        }
        QVERIFY(!f->BitBtn7->isEnabled());
        QCOMPARE(f->Label6->text(), Line("8000_Гц × 4_бита × 1_канал × 1_с = 32_000_бит = 4000_байт ≈ 3,91_Кбайт"));

        QTemporaryDir folder;
        testsupport::AnsweredDialogs dialogs;
        dialogs.answers << folder.filePath(QStringLiteral("звук"));
        testsupport::RecordedBoxes boxes;
        f->BitBtn8->setFocus();
        QTest::keyClick(f->BitBtn8, Qt::Key_Space);
        QVERIFY(boxes.errors.isEmpty());
        const QByteArray wav = testsupport::FileBytes(folder.filePath(QStringLiteral("звук.wav")));
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
        const qsizetype fmt = wav.indexOf("fmt ");
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + fmt + 10), quint16(1));     // mono
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + fmt + 12), quint32(8000));  // the rate
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + fmt + 22), quint16(8));     // 4 bits in 8-bit samples
        const qsizetype data = wav.indexOf("data");
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + data + 4), quint32(8000));
        // Sixteen different samples at most, the levels of 4 bits.
        QSet<char> values;
        for (qsizetype i = data + 8; i < wav.size(); ++i) values.insert(wav[i]);
        QVERIFY(values.size() <= 16 && values.size() >= 12);
    }

    void recordingOpenedAndFilesRefused() {
        TForm18* f = OpenFromTopics();
        QVERIFY(f);
        QVERIFY(app::sound::LoadKit());
        QTemporaryDir folder;
        const QString good = folder.filePath(QStringLiteral("голос.wav"));
        testsupport::WriteFile(good, Recording(1.5));
        const QString text = folder.filePath(QStringLiteral("урок.wav"));
        testsupport::WriteFile(text, QByteArray("Это не звук, а текст урока.\r\n"));
        const QString cut = folder.filePath(QStringLiteral("обрыв.wav"));
        testsupport::WriteFile(cut, Recording(1).left(20000));

        testsupport::AnsweredDialogs dialogs;
        dialogs.answers << good << text << cut;
        testsupport::RecordedBoxes boxes;
        f->BitBtn1->setFocus();
        QTest::keyClick(f->BitBtn1, Qt::Key_Space);
        QVERIFY(boxes.messages.isEmpty());
        QCOMPARE(f->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(f->Label3->text(), Line("Запись «голос.wav»: 44_100 Гц, стерео, 1,5 с"));
        // The picture's 8 samples a second give way to the lesson's 8 kHz and 4 bits.
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("8000"));
        QCOMPARE(f->Edit3->text(), QStringLiteral("4"));
        QCOMPARE(f->RadioGroup2->ItemIndex(), 1);
        const QString volume = Line("8000_Гц × 4_бита × 2_канала × 1,5_с = 96_000_бит = 12_000_байт ≈ 11,72_Кбайт");
        QCOMPARE(f->Label6->text(), volume);
        QCOMPARE(f->Image1->SamplesShown(), 12000);
        QCOMPARE(f->Label8->text(), Line("Первые 400 из 12_000 отсчётов на рисунке"));
        QCOMPARE(f->StringGrid1->RowCount(), 401);
        // The table's levels are the recording's own samples quantized.
        const engine::sound::Signal coded = f->CodedSignal();
        QCOMPARE(coded.rate, 8000);
        const engine::sound::Quantizer four(4);
        for (int row : {1, 2, 57, 400}) {
            const double mean = (coded.At(std::size_t(row - 1), 0) + coded.At(std::size_t(row - 1), 1)) / 2;
            QCOMPARE(f->StringGrid1->Cell(1, row), QString::number(four.LevelOf(mean)));
        }
        // Mono is the mean of the two channels.
        QTest::mouseClick(f->RadioGroup2->Button(0), Qt::LeftButton, {}, QPoint(20, 8));
        QCOMPARE(f->CodedSignal().channels, 1);

        // A text and a file cut off: a clear message each, and nothing changes.
        const QString before = f->Label6->text();
        QTest::keyClick(f->BitBtn1, Qt::Key_Space);
        QTest::keyClick(f->BitBtn1, Qt::Key_Space);
        QCOMPARE(boxes.messages.size(), 2);
        QVERIFY2(boxes.messages[0].contains(QStringLiteral("«урок.wav» — не звуковой файл")), qPrintable(boxes.messages[0]));
        QVERIFY2(boxes.messages[1].contains(QStringLiteral("«обрыв.wav» повреждён")), qPrintable(boxes.messages[1]));
        QCOMPARE(f->Label6->text(), before);
        QCOMPARE(f->Label3->text(), Line("Запись «голос.wav»: 44_100 Гц, стерео, 1,5 с"));

        // Typing a frequency goes back to the sine; the recording stays to be chosen again.
        Retype(f->Edit1, QStringLiteral("5"));
        QCOMPARE(f->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(f->Image1->SamplesShown(), std::min<long long>(8000, std::llround(8000 * 3 / 5.0)));
        QTest::mouseClick(f->RadioGroup1->Button(1), Qt::LeftButton, {}, QPoint(20, 8));
        QCOMPARE(f->Label6->text(), Line("8000_Гц × 4_бита × 1_канал × 1,5_с = 48_000_бит = 6000_байт ≈ 5,86_Кбайт"));
    }
};

} // namespace

QTEST_MAIN(Unit18Test)
#include "unit18_test.moc"
