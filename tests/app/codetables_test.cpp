// The code table lists of the layer: the items in their order and what each
// stands for, and the Russian plural forms of the volume line.

#include "app/codetables.h"
#include "app/text.h"
#include "layersupport.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

// Checks the code table list, the table behind each entry and the choice of Russian plural forms
// against fixed values. Entries are known by position alone, so the captions and the codes of Ж
// are listed in the same order, and moving an entry affects both lists. Qt Test runs initTestCase
// first, and feeds pluralForms one row at a time from pluralForms_data.
class CodeTablesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    void itemsInTheirOrder() {
        QComboBox list;
        // An item left from before shows that filling replaces the list instead of adding to it.
        list.addItem(u"old"_s);
        app::FillCodeTableList(&list);
        QStringList captions;
        for (int i = 0; i < list.count(); ++i) captions << list.itemText(i);
        QCOMPARE(captions, QStringList({u"ASCII (дес.)"_s, u"Windows-1251 (шестн.)"_s, u"Windows-1251 (дв.)"_s,
                                        u"КОИ-8Р (дес.)"_s, u"КОИ-8Р (шестн.)"_s, u"CP866 (дес.)"_s,
                                        u"ISO 8859-5 (дес.)"_s, u"Unicode (дес.)"_s, u"Unicode (шестн.)"_s,
                                        u"UTF-8 (шестн.)"_s}));
        QCOMPARE(list.currentIndex(), 0);
    }

    // What each item codes Ж as: its table and its notation at once.
    void eachItemsTable() {
        QStringList codes;
        for (const app::CodeTableItem& item : app::CodeTableItems())
            codes << app::FromBytes(engine::CodeOfCharacter(U'Ж', item.table));
        // The first three are one byte in three notations: 198 is C6 is 11000110. Unicode gives
        // 1046, which is 0416 in hexadecimal.
        QCOMPARE(codes, QStringList({u"198"_s, u"C6"_s, u"11000110"_s, u"246"_s, u"F6"_s, u"134"_s, u"182"_s,
                                     u"1046"_s, u"0416"_s, u"D0 96"_s}));
        QVERIFY(app::CodeTableItemAt(0).table.integerCodes);
        for (int i = 1; i < 10; ++i) QVERIFY(!app::CodeTableItemAt(i).table.integerCodes);
        // Indexes just outside both ends give the first entry; -1 is also what a combo box reports
        // when nothing is selected.
        QCOMPARE(app::CodeTableItemAt(-1).caption, u"ASCII (дес.)"_s);
        QCOMPARE(app::CodeTableItemAt(10).caption, u"ASCII (дес.)"_s);
    }

    void pluralForms_data() {
        QTest::addColumn<qulonglong>("count");
        QTest::addColumn<QString>("form");
        const QString one = u"символ"_s, few = u"символа"_s, many = u"символов"_s;
        for (const qulonglong n : {1ull, 21ull, 101ull, 1001ull, 1000000001ull}) QTest::addRow("%llu", n) << n << one;
        for (const qulonglong n : {2ull, 3ull, 4ull, 22ull, 34ull, 102ull}) QTest::addRow("%llu", n) << n << few;
        // Numbers ending in 11 to 14 take this form whatever their last digit, so 111 belongs here
        // although 101 takes the singular.
        for (const qulonglong n : {0ull, 5ull, 11ull, 12ull, 14ull, 19ull, 20ull, 25ull, 111ull, 112ull, 1000ull})
            QTest::addRow("%llu", n) << n << many;
    }

    void pluralForms() {
        QFETCH(qulonglong, count);
        QFETCH(QString, form);
        QCOMPARE(app::Plural(count, u"символ"_s, u"символа"_s, u"символов"_s), form);
    }
};

QTEST_MAIN(CodeTablesTest)
#include "codetables_test.moc"
