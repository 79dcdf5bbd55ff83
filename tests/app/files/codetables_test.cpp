// SPDX-License-Identifier: GPL-3.0-or-later
// The code table lists of the layer: the items in their order and what each
// stands for, and the Russian plural forms of the volume line.

#include "app/files/codetables.h"
#include "app/text.h"
#include "layersupport.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

// Checks the list of twenty-one code table entries, the texts of conversion errors, the volume
// line and the plural forms against fixed values. Entries are addressed by position throughout, so
// the numbers in the error tests depend on the order that itemsInTheirOrder fixes. Each method
// ending in _data supplies the rows for the method of the same name, and Qt Test runs initTestCase
// before them all.
class CodeTablesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    void itemsInTheirOrder() {
        QComboBox list;
        // Must be gone afterwards, or every caption compared below would be one place late.
        list.addItem(u"old"_s);
        app::FillCodeTableList(&list);
        QStringList captions;
        for (int i = 0; i < list.count(); ++i) captions << list.itemText(i);
        QCOMPARE(captions, QStringList({u"ASCII (дес.)"_s, u"Windows-1251 (шестн.)"_s, u"Windows-1251 (дв.)"_s,
                                        u"КОИ-8Р (дес.)"_s, u"КОИ-8Р (шестн.)"_s, u"CP866 (дес.)"_s,
                                        u"ISO 8859-5 (дес.)"_s, u"Unicode (дес.)"_s, u"Unicode (шестн.)"_s,
                                        u"UTF-8 (шестн.)"_s, u"КОИ-8Р (дв.)"_s, u"CP866 (шестн.)"_s,
                                        u"CP866 (дв.)"_s, u"ISO 8859-5 (шестн.)"_s, u"ISO 8859-5 (дв.)"_s,
                                        u"Unicode (дв.)"_s, u"UTF-8 (дес.)"_s, u"UTF-8 (дв.)"_s,
                                        u"UTF-16 (шестн.)"_s, u"UTF-16 (дес.)"_s, u"UTF-16 (дв.)"_s}));
        QCOMPARE(list.currentIndex(), 0);
    }

    // What each item codes Ж as: its table and its notation at once.
    void eachItemsTable() {
        QStringList codes;
        for (const app::CodeTableItem& item : app::CodeTableItems())
            codes << app::FromBytes(engine::CodeOfCharacter(U'Ж', item.table));
        // Each code can be worked out from the others: D0 96 is 208 150 in decimal, and 0416 is
        // 1046, padded to sixteen digits in binary. The UTF-16 entries repeat the Unicode ones
        // because Ж fits in a single 16-bit unit.
        QCOMPARE(codes, QStringList({u"198"_s, u"C6"_s, u"11000110"_s, u"246"_s, u"F6"_s, u"134"_s, u"182"_s,
                                     u"1046"_s, u"0416"_s, u"D0 96"_s, u"11110110"_s, u"86"_s, u"10000110"_s,
                                     u"B6"_s, u"10110110"_s, u"0000010000010110"_s, u"208 150"_s,
                                     u"11010000 10010110"_s, u"0416"_s, u"1046"_s, u"0000010000010110"_s}));
        QVERIFY(app::CodeTableItemAt(0).table.integerCodes);
        // The bound follows the length of the list, so that every entry after the first is
        // checked.
        for (int i = 1; i < 21; ++i) QVERIFY(!app::CodeTableItemAt(i).table.integerCodes);
        QCOMPARE(app::CodeTableItemAt(-1).caption, u"ASCII (дес.)"_s);
        // 21 is the first index past the end; like -1, it gives the first entry.
        QCOMPARE(app::CodeTableItemAt(21).caption, u"ASCII (дес.)"_s);
    }

    // The error box names the character by itself and its code point, or by
    // the code point alone where it would show as nothing.
    void errorTexts_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // Positions count from 1 and include the comma and the space, which puts Ω ninth.
        QTest::newRow("letter") << 3 << u"Привет, Ω"_s << u"Символа «Ω» (U+03A9) нет в таблице КОИ-8Р: позиция 9"_s;
        // Entry 0 is captioned ASCII, yet the error names its table as Windows-1251.
        QTest::newRow("box drawing") << 0 << u"╔"_s << u"Символа «╔» (U+2554) нет в таблице Windows-1251: позиция 1"_s;
        QTest::newRow("control code") << 1 << u"a\u0085"_s << u"Символа U+0085 нет в таблице Windows-1251: позиция 2"_s;
        // The character takes two UTF-16 units but is reported as one code point, not as two
        // halves.
        QTest::newRow("beyond the basic plane")
            << 5 << u"\U0001F600"_s << u"Символа «\U0001F600» (U+1F600) нет в таблице CP866: позиция 1"_s;
        // Built from a QChar because a string literal cannot name a surrogate by its code point.
        // Half a pair has no UTF-8 form, so the conversion has to fail.
        QTest::newRow("lone surrogate") << 9 << QString(QChar(0xD800)) << u"Символа U+D800 нет в таблице UTF-8: позиция 1"_s;
    }
    void errorTexts() {
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(QString, error);
        const app::CodeTableItem& table = app::CodeTableItemAt(item);
        // Stays empty if nothing is thrown, so a conversion that wrongly succeeds fails the
        // comparison.
        QString shown;
        try {
            app::Converting(table, app::TextPlace::Position,
                            [&] { return engine::TextToCode(text.toStdU16String(), table.table); });
        } catch (const app::Error& e) {
            shown = e.text();
        }
        QCOMPARE(shown, error);
    }

    // D0 opens a two-byte character, but 41 cannot continue one, so the pair is refused. The
    // position counts characters of the code text, not codes: "41 " takes three, so D0 starts at
    // 4.
    void utf8CodeError() {
        QString shown;
        try {
            app::Converting(app::CodeTableItemAt(9), app::TextPlace::Position,
                            [] { return engine::CodeToText("41 D0 41", app::CodeTableItemAt(9).table); });
        } catch (const app::Error& e) {
            shown = e.text();
        }
        QCOMPARE(shown, u"Коды «D0 41» не составляют символа в UTF-8: позиция 4"_s);
    }

    // Each number is joined to its noun, and thousands are grouped, by
    // no-break spaces (written here as "_").
    void volumeLine_data() {
        QTest::addColumn<qulonglong>("characters");
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("line");
        QTest::newRow("Привет, single-byte") << 6ull << 6ull << u"6_символов, 48_бит (6_байт)"_s;
        QTest::newRow("Привет, Unicode") << 6ull << 12ull << u"6_символов, 96_бит (12_байт)"_s;
        QTest::newRow("one") << 1ull << 1ull << u"1_символ, 8_бит (1_байт)"_s;
        // The three nouns are chosen separately: 1 takes the singular, 16 the form for many and 2
        // the form for few.
        QTest::newRow("two in UTF-8") << 1ull << 2ull << u"1_символ, 16_бит (2_байта)"_s;
        QTest::newRow("three") << 3ull << 3ull << u"3_символа, 24_бита (3_байта)"_s;
        QTest::newRow("none") << 0ull << 0ull << u"0_символов, 0_бит (0_байт)"_s;
        // 42002 bytes times 8 gives 336016 bits. Only the last digits decide the form, so 21001
        // takes the singular, as 1 does.
        QTest::newRow("thousands grouped") << 21001ull << 42002ull << u"21_001_символ, 336_016_бит (42_002_байта)"_s;
    }
    void volumeLine() {
        QFETCH(qulonglong, characters);
        QFETCH(qulonglong, bytes);
        QFETCH(QString, line);
        // Turns the readable underscores of the row into the no-break spaces that the real line
        // must contain.
        QCOMPARE(app::VolumeText({characters, bytes}), line.replace(u'_', u'\u00A0'));
    }

    void pluralForms_data() {
        QTest::addColumn<qulonglong>("count");
        QTest::addColumn<QString>("form");
        const QString one = u"символ"_s, few = u"символа"_s, many = u"символов"_s;
        for (const qulonglong n : {1ull, 21ull, 101ull, 1001ull, 1000000001ull}) QTest::addRow("%llu", n) << n << one;
        for (const qulonglong n : {2ull, 3ull, 4ull, 22ull, 34ull, 102ull}) QTest::addRow("%llu", n) << n << few;
        // Holds the exceptions 11, 12, 14, 111 and 112, which a rule looking only at the last
        // digit would get wrong, and zero.
        for (const qulonglong n : {0ull, 5ull, 11ull, 12ull, 14ull, 19ull, 20ull, 25ull, 111ull, 112ull, 1000ull})
            QTest::addRow("%llu", n) << n << many;
    }

    void pluralForms() {
        QFETCH(qulonglong, count);
        QFETCH(QString, form);
        QCOMPARE(app::Plural(count, u"символ"_s, u"символа"_s, u"символов"_s), form);
    }
};

// Supplies main for this test program. The moc output is included after it because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(CodeTablesTest)
#include "codetables_test.moc"
