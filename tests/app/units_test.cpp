// SPDX-License-Identifier: GPL-3.0-or-later
// Volumes written in the school's units: the numbers grouped, the unit's
// word in the case its amount asks for, and every larger unit exact.
#include "app/units.h"

#include <QTest>

using engine::InfoUnit;

namespace {
// Formatted amounts separate groups and units with no-break spaces (U+00A0). They become plain
// spaces here so the expected strings can be typed normally; a comparison without this step would
// fail on characters that look the same.
QString Spaced(QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); }
} // namespace

class UnitsTest : public QObject {
    Q_OBJECT
private slots:
    // The unit travels as an int and is cast back in the test. The rows pin the word forms: 21
    // takes the form of 1, 22 that of 2, but 112 ends in 12 and takes "байт", while a fraction
    // takes "байта".
    void amountsWithTheirUnits_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("written");
        const int bit = static_cast<int>(InfoUnit::Bit);
        const int byte = static_cast<int>(InfoUnit::Byte);
        QTest::newRow("one bit") << "1" << bit << "1 бит";
        QTest::newRow("two bits") << "2" << bit << "2 бита";
        QTest::newRow("eleven bits") << "11" << bit << "11 бит";
        QTest::newRow("twenty-one bits") << "21" << bit << "21 бит";
        QTest::newRow("twenty-two bytes") << "22" << byte << "22 байта";
        QTest::newRow("112 bytes") << "112" << byte << "112 байт";
        QTest::newRow("half a byte") << "0,5" << byte << "0,5 байта";
        QTest::newRow("grouped from five digits") << "12288" << bit << "12 288 бит";
        QTest::newRow("four digits stay whole") << "1024" << byte << "1024 байта";
        QTest::newRow("abbreviation unchanged") << "2" << static_cast<int>(InfoUnit::Kilobyte) << "2 Кбайт";
        QTest::newRow("millions") << "1048576" << byte << "1 048 576 байт";
    }
    void amountsWithTheirUnits() {
        QFETCH(QString, amount);
        QFETCH(int, unit);
        QFETCH(QString, written);
        QCOMPARE(Spaced(app::FormatAmountIn(engine::ReadAmount(amount.toStdString()), static_cast<InfoUnit>(unit))),
                 written);
    }

    // 12288 bits / 8 = 1536 bytes, / 1024 = 1.5 Кбайт. 8000 bits stop at 1000 bytes, less than one
    // Кбайт. The suffix in 8ull << 30 matters, as 2^33 does not fit a 32-bit int.
    void volumesInEveryUnitUpToTheLargest() {
        QCOMPARE(Spaced(app::FormatVolume(12288)), QStringLiteral("12 288 бит = 1536 байт = 1,5 Кбайт"));
        QCOMPARE(Spaced(app::FormatVolume(5)), QStringLiteral("5 бит"));
        QCOMPARE(Spaced(app::FormatVolume(8000)), QStringLiteral("8000 бит = 1000 байт"));
        QCOMPARE(Spaced(app::FormatBits(20)), QStringLiteral("2,5 байта"));
        QCOMPARE(Spaced(app::FormatBits(8ull << 30)), QStringLiteral("1 Гбайт"));
        QCOMPARE(app::FormatBinaryFraction({"0", "125"}), QStringLiteral("1/8"));
        QCOMPARE(app::FormatBinaryFraction({"3", ""}), QString());
        QVERIFY(app::UnitNote(InfoUnit::Kilobyte).contains(QStringLiteral("КиБ")));
        QVERIFY(app::UnitNote(InfoUnit::Byte).isEmpty());
    }
};

// No widget is created, so the test runs without a window system.
QTEST_GUILESS_MAIN(UnitsTest)
#include "units_test.moc"
