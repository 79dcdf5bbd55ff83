// SPDX-License-Identifier: GPL-3.0-or-later
// The volume line of a recording: its factors with their units and the
// chain of units, exact values with "=" and rounded ones with "≈".

#include "app/sound/volume.h"

#include <QTest>

namespace {

class VolumeTest : public QObject {
    Q_OBJECT

private slots:
    void volumeLine_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("line");
        QTest::newRow("a minute of CD sound") << 44100 << 16 << 2 << 60.0
            << "44 100 Гц × 16 бит × 2 канала × 60 с = 84 672 000 бит = 10 584 000 байт ≈ 10,09 Мбайт";
        QTest::newRow("the picture's sine") << 8 << 3 << 1 << 1.0 << "8 Гц × 3 бита × 1 канал × 1 с = 24 бита = 3 байта";
        // 21 bits are no whole number of bytes.
        QTest::newRow("bits left over") << 7 << 3 << 1 << 1.0 << "7 Гц × 3 бита × 1 канал × 1 с = 21 бит ≈ 2,63 байта";
        QTest::newRow("less than a byte") << 5 << 1 << 1 << 1.0 << "5 Гц × 1 бит × 1 канал × 1 с = 5 бит";
        QTest::newRow("a whole Кбайт") << 8192 << 1 << 1 << 1.0
                                        << "8 192 Гц × 1 бит × 1 канал × 1 с = 8 192 бита = 1 024 байта = 1 Кбайт";
        QTest::newRow("a whole Мбайт") << 32768 << 16 << 2 << 64.0
                                        << "32 768 Гц × 16 бит × 2 канала × 64 с = 67 108 864 бита = 8 388 608 байт = 8 Мбайт";
        QTest::newRow("a voice in Кбайт") << 8000 << 4 << 2 << 1.5
                                           << "8 000 Гц × 4 бита × 2 канала × 1,5 с = 96 000 бит = 12 000 байт ≈ 11,72 Кбайт";
        QTest::newRow("a fraction of a bit") << 11025 << 8 << 1 << 0.0001
                                              << "11 025 Гц × 8 бит × 1 канал × 0 с ≈ 9 бит";
        QTest::newRow("an hour") << 48000 << 16 << 2 << 3600.0
                                 << "48 000 Гц × 16 бит × 2 канала × 3 600 с = 5 529 600 000 бит = 691 200 000 байт ≈ "
                                    "659,18 Мбайт";
    }
    void volumeLine() {
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(double, seconds);
        QFETCH(QString, line);
        QCOMPARE(app::sound::VolumeLine(rate, bits, channels, seconds), line);
    }

    void numbersAsTheLessonWritesThem() {
        QCOMPARE(app::sound::Grouped(0), QStringLiteral("0"));
        QCOMPARE(app::sound::Grouped(999), QStringLiteral("999"));
        QCOMPARE(app::sound::Grouped(1000), QStringLiteral("1 000"));
        QCOMPARE(app::sound::Grouped(18446744073709551615ULL), QStringLiteral("18 446 744 073 709 551 615"));
        QCOMPARE(app::sound::Decimal(10.0937, 2), QStringLiteral("10,09"));
        QCOMPARE(app::sound::Decimal(12.5, 3), QStringLiteral("12,5"));
        QCOMPARE(app::sound::Decimal(0.125, 3), QStringLiteral("0,125"));
        QCOMPARE(app::sound::Decimal(9.999, 2), QStringLiteral("10"));
        QCOMPARE(app::sound::Decimal(13781.25, 2), QStringLiteral("13 781,25"));
        QCOMPARE(app::sound::Decimal(-0.5, 1), QStringLiteral("-0,5"));
        QCOMPARE(app::sound::Decimal(-0.0001, 2), QStringLiteral("0"));
    }
};

} // namespace

QTEST_MAIN(VolumeTest)
#include "volume_test.moc"
