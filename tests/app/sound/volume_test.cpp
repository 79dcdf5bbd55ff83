// SPDX-License-Identifier: GPL-3.0-or-later
// The volume line of a recording: its factors with their units and the
// chain of units, exact values with "=" and rounded ones with "≈".

#include "app/sound/volume.h"
#include "app/units.h"

#include <QTest>

namespace {

// Both formatters are compared with whole strings, so a changed space, sign or noun ending fails a
// row.
class VolumeTest : public QObject {
    Q_OBJECT

private slots:
    void volumeLine_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        // The duration alone may have a fraction. Rows must write 60.0, not 60, since Qt Test
        // rejects an int in a double column.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("line");
        // "_" stands for the no-break space between a number's groups and
        // before its unit.
        QTest::newRow("a minute of CD sound") << 44100 << 16 << 2 << 60.0
            << "44_100_Гц × 16_бит × 2_канала × 60_с = 84_672_000_бит = 10_584_000_байт ≈ 10,09_Мбайт";
        // Each noun agrees with its own number: 3 бита, 24 бита, 3 байта, but 1 канал.
        QTest::newRow("the picture's sine") << 8 << 3 << 1 << 1.0 << "8_Гц × 3_бита × 1_канал × 1_с = 24_бита = 3_байта";
        // 21 bits are no whole number of bytes: exactly 2,625.
        QTest::newRow("bits left over") << 7 << 3 << 1 << 1.0 << "7_Гц × 3_бита × 1_канал × 1_с = 21_бит = 2,625_байта";
        // Under 8 bits the chain stops at bits, with no fraction of a byte.
        QTest::newRow("less than a byte") << 5 << 1 << 1 << 1.0 << "5_Гц × 1_бит × 1_канал × 1_с = 5_бит";
        // Four-digit numbers stay ungrouped; the grouping starts at five digits, as in 10_240.
        QTest::newRow("a whole Кбайт") << 8192 << 1 << 1 << 1.0
                                        << "8192_Гц × 1_бит × 1_канал × 1_с = 8192_бита = 1024_байта = 1_Кбайт";
        // 67 108 864 : 8 = 8 388 608 = 8 · 1024 · 1024, and the chain goes from bytes straight to
        // Мбайт.
        QTest::newRow("a whole Мбайт") << 32768 << 16 << 2 << 64.0
                                        << "32_768_Гц × 16_бит × 2_канала × 64_с = 67_108_864_бита = 8_388_608_байт = 8_Мбайт";
        // 1280 : 1024 = 1,25 fits in two decimals, so the sign stays "=".
        QTest::newRow("a quarter Кбайт exactly") << 10240 << 1 << 1 << 1.0
                                                  << "10_240_Гц × 1_бит × 1_канал × 1_с = 10_240_бит = 1280_байт = 1,25_Кбайт";
        // 12 000 : 1024 = 11,71875 does not fit in two decimals, hence "≈".
        QTest::newRow("a voice in Кбайт") << 8000 << 4 << 2 << 1.5
                                           << "8000_Гц × 4_бита × 2_канала × 1,5_с = 96_000_бит = 12_000_байт ≈ 11,72_Кбайт";
        // 11 025 · 8 · 0,0001 = 8,82 bits, rounded to 9. The duration itself rounds to 0, and no
        // bytes follow.
        QTest::newRow("a fraction of a bit") << 11025 << 8 << 1 << 0.0001 << "11_025_Гц × 8_бит × 1_канал × 0_с ≈ 9_бит";
        // The number of bits is beyond a 32-bit int, so the product must not be formed in one.
        QTest::newRow("an hour") << 48000 << 16 << 2 << 3600.0
                                 << "48_000_Гц × 16_бит × 2_канала × 3600_с = 5_529_600_000_бит = 691_200_000_байт ≈ "
                                    "659,18_Мбайт";
    }
    void volumeLine() {
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, channels);
        QFETCH(double, seconds);
        QFETCH(QString, line);
        // The copy is there because replace() edits in place.
        QCOMPARE(app::sound::VolumeLine(rate, bits, channels, seconds), QString(line).replace(u'_', QChar(0x00A0)));
    }

    // Decimals rounded to their places, the zeros after the last digit dropped.
    void decimals() {
        QCOMPARE(app::FormatDecimal(10.0937, 2), QStringLiteral("10,09"));
        QCOMPARE(app::FormatDecimal(12.5, 3), QStringLiteral("12,5"));
        QCOMPARE(app::FormatDecimal(0.125, 3), QStringLiteral("0,125"));
        // Rounding carries into the whole part; the comma goes, but the zero of 10 stays.
        QCOMPARE(app::FormatDecimal(9.999, 2), QStringLiteral("10"));
        QCOMPARE(app::FormatDecimal(13781.25, 2), QStringLiteral("13\u00A0781,25"));
        QCOMPARE(app::FormatDecimal(-0.5, 1), QStringLiteral("-0,5"));
        // A negative number that rounds to zero loses its minus sign.
        QCOMPARE(app::FormatDecimal(-0.0001, 2), QStringLiteral("0"));
    }
};

} // namespace

QTEST_MAIN(VolumeTest)
#include "volume_test.moc"
