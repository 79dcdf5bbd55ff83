// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures: every button caption has a glyph in both
// states, and the picture generator's bitmaps are the weights they are named
// after, in a form the program's bitmap reading accepts.

#include "app/widgets/artwork.h"
#include "layersupport.h"

#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace app::artwork;

namespace {

bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

// True when the outermost columns show only the ground: nothing was cut off.
bool EdgesClear(const QImage& image, QRgb ground) {
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(0, y) != ground || image.pixel(image.width() - 1, y) != ground) return false;
    return true;
}

const QRgb kSilver = qRgb(192, 192, 192);

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void buttonGlyph_data() {
        QTest::addColumn<QString>("caption");
        for (const char16_t* caption : {u"Начать", u"Назад", u"Выход", u"Справка", u"Очистить", u"Выполнить",
                                        u"Работа с числами", u"Работа с текстом", u"Открыть", u"Сохранить",
                                        u"Сохранить результат", u"Проверить", u"Дальше", u"Решение", u"Печать",
                                        u"Варианты для печати"}) {
            const QString text = QString::fromUtf16(caption);
            QTest::newRow(text.toUtf8().constData()) << text;
        }
    }

    void buttonGlyph() {
        QFETCH(QString, caption);
        const QImage normal = ButtonGlyph(caption, false);
        const QImage greyed = ButtonGlyph(caption, true);
        QCOMPARE(normal.size(), QSize(16, 16));
        QCOMPARE(greyed.size(), QSize(16, 16));
        QVERIFY(HasInk(normal));
        QVERIFY(HasInk(greyed));
        // Greyed means the two engraving colours only.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = greyed.pixel(x, y);
                if (qAlpha(pixel) == 0) continue;
                QVERIFY2(pixel == qRgb(255, 255, 255) || pixel == qRgb(128, 128, 128),
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
        // A disabled button must show our engraving, not Qt's own fading.
        const QIcon icon = ButtonIcon(caption);
        QCOMPARE(icon.pixmap(16, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32), normal);
        QCOMPARE(icon.pixmap(16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32), greyed);
    }

    void unknownCaptionHasNoGlyph() {
        QVERIFY(!HasInk(ButtonGlyph(QStringLiteral("Отмена"), false)));
        QVERIFY(!HasInk(ButtonGlyph(QString(), true)));
    }

    // The window carries the sizes of title and task bars; the icon theme
    // gets every size from the same drawing.
    void windowIconSizes() {
        const QList<QSize> sizes = WindowIcon().availableSizes();
        for (const int size : {16, 32, 48}) QVERIFY(sizes.contains(QSize(size, size)));
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) QCOMPARE(WindowIconImage(size).size(), QSize(size, size));
    }

    // The scalable icon draws the figures of the pictures: a navy frame
    // round a blue ground, a white letter, yellow digits.
    void scalableIcon() {
        QXmlStreamReader svg(WindowIconSvg());
        QStringList colours;
        QStringList shapes;
        while (!svg.atEnd()) {
            if (svg.readNext() != QXmlStreamReader::StartElement) continue;
            if (svg.name() == QLatin1String("svg")) QCOMPARE(svg.attributes().value("viewBox"), QLatin1String("0 0 256 256"));
            for (const char* colour : {"fill", "stroke"}) {
                const QString value = svg.attributes().value(QLatin1String(colour)).toString();
                if (value.startsWith(QLatin1Char('#'))) colours << value;
            }
            if (svg.name() == QLatin1String("ellipse") || svg.name() == QLatin1String("polyline")) shapes << svg.name().toString();
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QCOMPARE(colours, (QStringList{"#000080", "#0000ff", "#ffffff", "#ffff00"}));
        QCOMPARE(shapes.size(), 5);
        const QImage large = WindowIconImage(256);
        QCOMPARE(large.pixelColor(128, 8), QColor(0, 0, 128));   // the frame
        QCOMPARE(large.pixelColor(30, 128), QColor(0, 0, 255));  // the ground
        QCOMPARE(large.pixelColor(128, 48), QColor(255, 255, 255)); // the top of the A
        QCOMPARE(qAlpha(large.pixel(0, 0)), 0);                  // round corners
    }

    // At a pixel ratio of 2 every drawing has twice the pixels in each
    // direction, and more detail than the picture of ratio 1 enlarged.
    void drawnForThePixelRatio() {
        const QList<QPair<QImage, QImage>> pairs{
            {Weight(16, 5, false), Weight(16, 5, false, 2)},
            {Placeholder(3, 34, 33), Placeholder(3, 34, 33, 2)},
            {TopicArrow(), TopicArrow(2)},
            {ButtonGlyph(QStringLiteral("Справка"), true), ButtonGlyph(QStringLiteral("Справка"), true, 2)},
        };
        for (const auto& [single, twice] : pairs) {
            QCOMPARE(twice.size(), single.size() * 2);
            QCOMPARE(twice.devicePixelRatio(), 2.0);
            QCOMPARE(twice.deviceIndependentSize(), QSizeF(single.size()));
        }
        const auto enlarged = [](const QImage& image) {
            QImage twice = image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(QImage::Format_RGB32);
            twice.setDevicePixelRatio(2);
            return twice;
        };
        QVERIFY(Weight(16, 5, false, 2).convertToFormat(QImage::Format_RGB32) != enlarged(Weight(16, 5, false)));
        // Pixel art stays pixel art: the arrow and the glyphs in squares.
        QCOMPARE(TopicArrow(2).convertToFormat(QImage::Format_RGB32), enlarged(TopicArrow()));
        // A button asks its icon for the glyph of its screen's ratio.
        const QImage shown = ButtonIcon(QStringLiteral("Выход")).pixmap(QSize(16, 16), 2.0).toImage();
        QCOMPARE(shown.size(), QSize(32, 32));
        QImage glyph = ButtonGlyph(QStringLiteral("Выход"), false, 2).convertToFormat(QImage::Format_ARGB32);
        glyph.setDevicePixelRatio(shown.devicePixelRatio());
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), glyph);
    }

    void placeholderFitsItsSlot() {
        // The narrowest and the lowest placeholders of the expansion row.
        for (const QSize size : {QSize(31, 33), QSize(33, 31)}) {
            for (int power = 0; power <= 5; ++power) {
                const QImage image = Placeholder(power, size.width(), size.height());
                QCOMPARE(image.size(), size);
                QVERIFY(EdgesClear(image, kSilver));
            }
        }
    }

    void weightBitmaps_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("power");
        QTest::addColumn<bool>("last");
        const int bases[] = {2, 8, 16};
        for (int list = 1; list <= 3; ++list) {
            for (int place = 1; place <= 6; ++place) {
                const QString path = QStringLiteral("img/%1_%2.bmp").arg(list).arg(place);
                QTest::newRow(qPrintable(path)) << path << bases[list - 1] << 6 - place << (place == 6);
            }
        }
    }

    // Run in the build folder, where the generator has drawn img.
    void weightBitmaps() {
        QFETCH(QString, path);
        QFETCH(int, base);
        QFETCH(int, power);
        QFETCH(bool, last);

        testsupport::VerifyWrittenBitmap(path);
        if (QTest::currentTestFailed()) return;

        QImageReader reader(path, "bmp");
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(61, 32));

        const QImage drawn = Weight(base, power, last);
        QVERIFY(EdgesClear(drawn, kSilver));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    }

    void weightsDiffer() {
        QVERIFY(Weight(2, 5, false) != Weight(2, 4, false));
        QVERIFY(Weight(2, 0, false) != Weight(2, 0, true));
        QVERIFY(Weight(2, 3, false) != Weight(8, 3, false));
        QVERIFY(Weight(8, 3, false) != Weight(16, 3, false));
    }

    // The direction arrows of the text coding window, as the generator wrote
    // them: a blue shaft and a red head towards the code line, and back.
    void directionArrows_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("back");
        QTest::newRow("strelka1") << "img/strelka1.bmp" << false;
        QTest::newRow("strelka2") << "img/strelka2.bmp" << true;
    }

    void directionArrows() {
        QFETCH(QString, path);
        QFETCH(bool, back);
        QImageReader reader(path, "bmp");
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(60, 25));
        QCOMPARE(image, app::artwork::DirectionArrow(back).convertToFormat(QImage::Format_RGB32));
        const int shaftX = back ? 50 : 9;
        const int headX = back ? 9 : 50;
        QCOMPARE(QColor(image.pixel(shaftX, 12)), QColor(0, 0, 255));
        QCOMPARE(QColor(image.pixel(headX, 12)), QColor(255, 0, 0));
        // The ground, keyed out of a button glyph by its bottom-left pixel,
        // surrounds the arrow, and no pixel is a blend of two colours.
        QCOMPARE(QColor(image.pixel(0, 24)), QColor(Qt::white));
        QVERIFY(EdgesClear(image, qRgb(255, 255, 255)));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        QCOMPARE(colours.size(), 6);
        QCOMPARE(app::artwork::DirectionArrow(true), app::artwork::DirectionArrow(false).mirrored(true, false));
        // For a screen of twice the pixels, every pixel a square of four.
        const QImage twice = app::artwork::DirectionArrow(back, 2);
        QCOMPARE(twice.size(), QSize(120, 50));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 120; ++x) QCOMPARE(twice.pixel(x, y), image.pixel(x / 2, y / 2));
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
