// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' one reader of their markup, in each of the forms it is read
// into: a label's rich text, the plain text of a screen reader and a file.

#include "app/pages/markup.h"
#include "layersupport.h"

class MarkupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    void forms_data() {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");
        QTest::newRow("base") << "101101_{2}" << "101101<sub>2</sub>" << "101101₂";
        QTest::newRow("two-digit base") << "FE_{16} = 254_{10}" << "FE<sub>16</sub> = 254<sub>10</sub>" << "FE₁₆ = 254₁₀";
        QTest::newRow("power") << "2^{10}" << "2<sup>10</sup>" << "2¹⁰";
        QTest::newRow("italic letters") << "*I* = *K*·*i*" << "<i>I</i> = <i>K</i>·<i>i</i>" << "I = K·i";
        QTest::newRow("escaped") << "a < b & «>»" << "a &lt; b &amp; «&gt;»" << "a < b & «>»";
        QTest::newRow("brace outside a script") << "{x}_" << "{x}_" << "{x}_";
        QTest::newRow("unclosed subscript") << "12_{8" << "12<sub>8</sub>" << "12₈";
        QTest::newRow("letters in a subscript") << "x_{min}" << "x<sub>min</sub>" << "xmin";
    }

    void forms() {
        QFETCH(QString, markup);
        QFETCH(QString, html);
        QFETCH(QString, plain);
        QCOMPARE(app::artwork::MarkupToHtml(markup), html);
        QCOMPARE(app::artwork::MarkupToPlain(markup), plain);
    }
};

QTEST_MAIN(MarkupTest)
#include "markup_test.moc"
