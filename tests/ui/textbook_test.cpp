// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages: every page the generator writes has the size of the
// picture area of its window, nothing is cut off at its edges, and every
// worked example adds up, checked here by plain arithmetic and against the
// engine.

#include "app/widgets/pictures.h"
#include "app/pages/examples.h"
#include "app/pages/helppages.h"
#include "app/pages/page.h"
#include "engine/halving.h"
#include "engine/positional.h"
#include "testsupport.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit13.h"
#include "ui/Unit17.h"
#include "ui/Unit4.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace app::artwork;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(HelpPage)

namespace {

const QRgb kPaper = qRgb(240, 240, 240);

// True when a band `width` pixels wide along every edge holds only the
// page's ground: nothing was drawn over the edge.
bool EdgesClear(const QImage& image, int width) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge = x < width || y < width || x >= image.width() - width || y >= image.height() - width;
            if (edge && image.pixel(x, y) != kPaper) return false;
        }
    }
    return true;
}

std::int64_t Value(const QString& digits, int base) { return digits.toLongLong(nullptr, base); }

std::int64_t Power(int base, int power) {
    std::int64_t value = 1;
    for (int i = 0; i < power; ++i) value *= base;
    return value;
}

// Digits as Unicode subscripts, as a screen reader is given a number's base.
QString Subscript(const QString& digits) {
    QString sub;
    for (const QChar ch : digits) sub += QChar(u'₀' + (ch.unicode() - u'0'));
    return sub;
}

// Words and numbers, in any case and whatever stands between them; a base
// or a power is a number of its own (101011₂: "101011", "₂").
QStringList Tokens(const QString& text) {
    static const QRegularExpression token(u"[\\p{L}\\p{Nd}]+|\\p{No}+"_s,
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList tokens;
    for (QRegularExpressionMatchIterator it = token.globalMatch(text); it.hasNext();)
        tokens << it.next().captured().toLower();
    return tokens;
}

int Digit(const QString& cell) { return cell == QLatin1String("1") ? 1 : 0; }

QString Digits(const ColumnExample::Row& row) {
    QString text;
    for (const QString& cell : row) text += cell;
    return text;
}

// The picture area of each help window, as the window lays it out once
// shown.
QSize PictureArea(const QString& window) {
    std::unique_ptr<app::Form> form;
    if (window == QLatin1String("Form4")) form = std::make_unique<TForm4>();
    else if (window == QLatin1String("Form10")) form = std::make_unique<TForm10>();
    else if (window == QLatin1String("Form13")) form = std::make_unique<TForm13>();
    else if (window == QLatin1String("Form17Help")) form = std::make_unique<TForm17Help>();
    else form = std::make_unique<TForm11>();
    form->show();
    return form->findChild<app::Image*>(QStringLiteral("Image1"))->size();
}

} // namespace

class TextbookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::PrepareApplication(); }

    void pages_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("window");
        QTest::addColumn<HelpPage>("page");
        QTest::newRow("img/CH.bmp") << u"img/CH.bmp"_s << u"Form4"_s << HelpPage::PositionalSystems;
        QTest::newRow("img/DSS.bmp") << u"img/DSS.bmp"_s << u"Form4"_s << HelpPage::FromBinary;
        QTest::newRow("img/VSS.bmp") << u"img/VSS.bmp"_s << u"Form4"_s << HelpPage::FromOctal;
        QTest::newRow("img/SHSS.bmp") << u"img/SHSS.bmp"_s << u"Form4"_s << HelpPage::FromHexadecimal;
        QTest::newRow("img/Del.bmp") << u"img/Del.bmp"_s << u"Form10"_s << HelpPage::Halving;
        QTest::newRow("img/SlozhCh.bmp") << u"img/SlozhCh.bmp"_s << u"Form11"_s << HelpPage::Tables;
        QTest::newRow("img/Slozh.bmp") << u"img/Slozh.bmp"_s << u"Form11"_s << HelpPage::Addition;
        QTest::newRow("img/Vych.bmp") << u"img/Vych.bmp"_s << u"Form11"_s << HelpPage::Subtraction;
        QTest::newRow("img/KodTabl.bmp") << u"img/KodTabl.bmp"_s << u"Form13"_s << HelpPage::CodeTables;
        QTest::newRow("img/Izobr.bmp") << u"img/Izobr.bmp"_s << u"Form17Help"_s << HelpPage::Images;
    }

    // Run in the build folder, where the generator has drawn img.
    void pages() {
        QFETCH(QString, path);
        QFETCH(QString, window);
        QFETCH(HelpPage, page);

        testsupport::VerifyWrittenBitmap(path);
        if (QTest::currentTestFailed()) return;

        // What the window reads, at the size of the area it shows it in.
        const QImage image = app::ReadBitmap(path);
        QCOMPARE(image.size(), PictureArea(window));
        const QImage drawn = DrawHelpPage(page);
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(EdgesClear(drawn, 3), "something reaches the edge of the page");
    }

    // Each page is drawn exactly as it was when its fingerprint (the SHA-256
    // of its pixels as the window shows them) was taken: reorganising the
    // drawing must not move a pixel. A page changed on purpose is given the
    // new fingerprint the failure prints.
    void pagesAsTheyWere_data() {
        QTest::addColumn<HelpPage>("page");
        QTest::addColumn<QByteArray>("fingerprint");
        const std::pair<HelpPage, const char*> pages[] = {
            {HelpPage::PositionalSystems, "27fac0e3c0fedbe64a1facb1aa75f3171e4da569d69a984131cf15c42adfb821"},
            {HelpPage::FromBinary, "9f09a6f5fc5e3ee360a0e97ff5d4bf99ec6a1b4f8d9d723e7784761c77057f93"},
            {HelpPage::FromOctal, "3a8f51f722b2462f7cd6c79d06f0c0e9b1321036e14f50092d207603cf00dfac"},
            {HelpPage::FromHexadecimal, "38454a43ddba3c6ddf03efc152d0e72f0f55f2f15209001f763973064cf1aa86"},
            {HelpPage::Halving, "0be11ed173682953d04a7dbc429070b35ad943a26d9d3246083570a91ffeed0a"},
            {HelpPage::Tables, "206611801afb26a07761aafd9db21116c476168790e33693db6a67192f7ab673"},
            {HelpPage::Addition, "ab0fee1a1dad739793497d11c79d91742d9147dff5ba59799fe1220509f624ad"},
            {HelpPage::Subtraction, "ab9cccd2f5e1823f16558c0a28fe92d19cc99f9f3ea322af155dd27244e571c1"},
            {HelpPage::CodeTables, "f182fdb9168840a470ed8067985914b5c293f7eeed48ecafb65006dc2e06e8ec"},
            {HelpPage::Measuring, "8d0ee0acf7f8bec5cc2068cca2f7f07f51c8aecb3a0cffca04cf2f61348faf95"},
            {HelpPage::PrefixCodes, "97ca790975f5dea56e596a8f1db8a0e5de0f57bdcf3374901d4a522c190b067e"},
            {HelpPage::Images, "34224b4a0fb32431cc8da122b9ebfaebf295b155cae2edbd61a64ba509d27938"},
            {HelpPage::Sound, "f832768d1b3198d74e356aa88e5f1bb1f9eb02b83109a98af709a5513d68ed64"},
        };
        for (const auto& [page, fingerprint] : pages)
            QTest::newRow(qPrintable(HelpPictureOf(page).file)) << page << QByteArray(fingerprint);
    }

    void pagesAsTheyWere() {
        QFETCH(HelpPage, page);
        QFETCH(QByteArray, fingerprint);
        const QImage image = DrawHelpPage(page).convertToFormat(QImage::Format_RGB32);
        const QByteArray drawn =
            QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256)
                .toHex();
        QVERIFY2(drawn == fingerprint,
                 qPrintable(u"drawn differently; its fingerprint now: "_s + QString::fromLatin1(drawn)));
    }

    // The pages' table lists each page once, in the order of HelpPage, each
    // under a file of its own.
    void everyPageHasItsRow() {
        QStringList files;
        for (std::size_t i = 0; i < HelpPictures().size(); ++i) {
            const HelpPicture& help = HelpPictures()[i];
            QCOMPARE(static_cast<std::size_t>(help.page), i);
            QVERIFY2(!files.contains(help.file), qPrintable(help.file));
            files << help.file;
            QVERIFY(!help.title.isEmpty());
            QVERIFY(help.draw);
        }
    }

    // What a screen reader hears of each page: its heading first, then its
    // words and its worked example as the page shows them, in plain text
    // (bases and powers as Unicode subscripts and superscripts, no markup).
    void pageTexts_data() {
        QTest::addColumn<HelpPage>("page");
        QTest::addColumn<QStringList>("heard");
        const auto based = [](const QString& digits, int base) { return digits + Subscript(QString::number(base)); };
        const ConversionExample binary = ToDecimalExample(0);
        const ConversionExample hexadecimal = ToDecimalExample(2);
        const LadderExample halving = HalvingExample();
        const ColumnExample addition = AdditionExample();
        const ColumnExample subtraction = SubtractionExample();
        const CodeTablesExample codes = CodeTablesWordExample();
        QTest::newRow("positional systems")
            << HelpPage::PositionalSystems
            << QStringList{u"шестнадцатеричная система, цифры: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, A, B, C, D, E, F"_s,
                           u"aₙ·bⁿ + aₙ₋₁·bⁿ⁻¹ + … + a₁·b¹ + a₀·b⁰ = N"_s, u"aₖ — цифра k-го разряда"_s};
        QTest::newRow("from binary") << HelpPage::FromBinary
                                     << QStringList{u"1 · 2⁵ = 1 · 32 = 32"_s,
                                                    based(binary.number, 2) + u" = "_s + based(binary.sum, 10)};
        QTest::newRow("from hexadecimal")
            << HelpPage::FromHexadecimal
            << QStringList{u"A = 10"_s, u"A · 16⁴ = 10 · 65536 = 655360"_s,
                           based(hexadecimal.number, 16) + u" = "_s + based(hexadecimal.sum, 10)};
        QTest::newRow("halving") << HelpPage::Halving
                                 << QStringList{u"37 делим на 2: частное 18; 18 · 2 = 36, остаток 37 − 36 = 1."_s,
                                                based(halving.number, 10) + u" = "_s + based(halving.binary, 2)};
        QTest::newRow("tables") << HelpPage::Tables
                                << QStringList{u"Сложение: 0 + 0 = 0; 0 + 1 = 1; 1 + 0 = 1; 1 + 1 = 10."_s,
                                               u"Вычитание: 0 − 0 = 0; 1 − 0 = 1; 1 − 1 = 0; 10 − 1 = 1."_s};
        QTest::newRow("addition") << HelpPage::Addition
                                  << QStringList{based(Digits(addition.top), 2) + u" + "_s +
                                                     based(Digits(addition.bottom), 2) + u" = "_s +
                                                     based(Digits(addition.result), 2),
                                                 addition.topValue + u" + "_s + addition.bottomValue + u" = "_s +
                                                     addition.resultValue,
                                                 u"Единицы переноса над разрядами"_s};
        QTest::newRow("subtraction") << HelpPage::Subtraction
                                     << QStringList{subtraction.topValue + u" − "_s + subtraction.bottomValue +
                                                        u" = "_s + subtraction.resultValue,
                                                    u"Точки над разрядами"_s};
        QTest::newRow("code tables") << HelpPage::CodeTables
                                     << QStringList{u"в шести таблицах"_s, u"КОИ-8Р: П 240, р 210"_s,
                                                    u"Unicode (шестн.): П 041F"_s, u"UTF-8 (шестн.): П D0 9F"_s,
                                                    u"«"_s + codes.readInKoi8R + u"»"_s,
                                                    u"Unicode: 16\u00A0бит на символ для русских букв, до "
                                                    u"32\u00A0бит для других"_s};
        QTest::newRow("images") << HelpPage::Images
                                << QStringList{u"2 — 1; 4 — 2; 8 — 3; 16 — 4; 256 — 8"_s, u"16\u00A0777\u00A0216 — 24"_s,
                                               u"#FF8000: FF = 15 · 16 + 15 = 255, 80 = 8 · 16 + 0 = 128"_s,
                                               u"11111111 10000000 00000000"_s,
                                               u"I = 1024 · 768 · 8 = 2¹⁰ · 768 · 2³ = 6\u00A0291\u00A0456 бит"_s,
                                               u"786\u00A0432 байта : 1024 = 768 Кбайт"_s};
        // The sine's eight codes at 3 bits: (sin + 1) / 2 · 7 rounded.
        QTest::newRow("sound") << HelpPage::Sound
                               << QStringList{u"2ᵇ уровней"_s, u"100, 110, 111, 110, 100, 001, 000, 001"_s,
                                              u"I = f · b · k · t"_s, u"10\u00A0584\u00A0000\u00A0байт ≈ 10,09\u00A0Мбайт"_s};
    }

    void pageTexts() {
        QFETCH(HelpPage, page);
        QFETCH(QStringList, heard);
        const QString text = HelpPageText(page);
        QVERIFY2(text.startsWith(HelpPictureOf(page).title + u'\n'), qPrintable(text));
        for (const QString& words : heard) QVERIFY2(text.contains(words), qPrintable(words + u"\nnot in\n"_s + text));
        for (const QString& markup : {u"*"_s, u"_{"_s, u"^{"_s}) QVERIFY2(!text.contains(markup), qPrintable(text));
    }

    void everythingWrittenIsHeard_data() {
        QTest::addColumn<HelpPage>("page");
        for (const HelpPicture& help : HelpPictures()) QTest::newRow(qPrintable(help.file)) << help.page;
    }

    // Whatever a page writes, a screen reader hears as well: every word and
    // number drawn on it (a board's numbers, a table's lines, a formula) is
    // in the page's text, so a page that draws something without saying it
    // shows here.
    void everythingWrittenIsHeard() {
        QFETCH(HelpPage, page);
        QPicture nowhere;
        QPainter painter(&nowhere);
        Page drawn(painter, HelpPictureOf(page).area);
        DrawHelpPage(page, drawn);
        QCOMPARE(drawn.Description(), HelpPageText(page));
        const QStringList heard = Tokens(drawn.Description());
        QStringList unheard;
        for (const QString& written : drawn.Written()) {
            const QStringList piece = Tokens(written);
            if (piece.isEmpty()) continue;
            bool found = false;
            for (qsizetype at = 0; !found && at + piece.size() <= heard.size(); ++at)
                found = heard.mid(at, piece.size()) == piece;
            if (!found) unheard << written.trimmed();
        }
        QVERIFY2(unheard.isEmpty(), qPrintable(u"drawn but not heard: «"_s + unheard.join(u"», «"_s) + u'»'));
    }

    void digitsOfEachBase() {
        QCOMPARE(DigitsOfBase(0).join(QString()), QStringLiteral("01"));
        QCOMPARE(DigitsOfBase(1).join(QString()), QStringLiteral("01234567"));
        QCOMPARE(DigitsOfBase(2).join(QString()), QStringLiteral("0123456789ABCDEF"));
    }

    void conversionExamples_data() {
        QTest::addColumn<int>("baseIndex");
        QTest::addColumn<int>("base");
        QTest::newRow("base 2") << 0 << 2;
        QTest::newRow("base 8") << 1 << 8;
        QTest::newRow("base 16") << 2 << 16;
    }

    // Each term is its digit's value times the base to the place's power,
    // and the terms add up to the number's value.
    void conversionExamples() {
        QFETCH(int, baseIndex);
        QFETCH(int, base);
        const ConversionExample example = ToDecimalExample(baseIndex);
        QCOMPARE(example.base, base);
        QCOMPARE(example.number.size(), 6);
        QString digits;
        std::int64_t sum = 0;
        for (int k = 0; k < 6; ++k) {
            const ConversionTerm& t = example.terms[static_cast<std::size_t>(k)];
            digits += t.digit;
            QCOMPARE(t.power, 5 - k);
            QCOMPARE(t.digitValue.toLongLong(), Value(t.digit, base));
            QCOMPARE(t.weight.toLongLong(), Power(base, t.power));
            QCOMPARE(t.value.toLongLong(), t.digitValue.toLongLong() * t.weight.toLongLong());
            sum += t.value.toLongLong();
        }
        QCOMPARE(digits, example.number);
        QCOMPARE(example.sum.toLongLong(), sum);
        QCOMPARE(example.sum.toLongLong(), Value(example.number, base));
        QCOMPARE(example.sum.toStdString(), engine::PositionalToDecimal(example.number.toStdString(), baseIndex));
    }

    // Every step divides by 2 with a remainder, each quotient is divided
    // next, and the remainders from the bottom up are the binary number.
    void halvingExample() {
        const LadderExample example = HalvingExample();
        QVERIFY(!example.steps.empty());
        QCOMPARE(example.steps.front().dividend, example.number);
        QString bottomUp;
        for (std::size_t i = 0; i < example.steps.size(); ++i) {
            const LadderExample::Step& step = example.steps[i];
            const std::int64_t dividend = step.dividend.toLongLong();
            const std::int64_t quotient = step.quotient.toLongLong();
            QCOMPARE(step.product.toLongLong(), 2 * quotient);
            QCOMPARE(step.remainder.toLongLong(), dividend - 2 * quotient);
            QVERIFY(step.remainder == QLatin1String("0") || step.remainder == QLatin1String("1"));
            if (i + 1 < example.steps.size()) QCOMPARE(example.steps[i + 1].dividend, step.quotient);
            bottomUp.prepend(step.remainder);
        }
        QCOMPARE(example.steps.back().quotient, QStringLiteral("0"));
        QCOMPARE(example.binary, bottomUp);
        QCOMPARE(Value(example.binary, 2), example.number.toLongLong());
        QCOMPARE(example.binary.toStdString(), engine::HalveToBinary(example.number.toStdString()).result);
    }

    void tables() {
        const std::vector<TableLine> addition = AdditionTable();
        const std::vector<TableLine> subtraction = SubtractionTable();
        QStringList added;
        QStringList subtracted;
        for (const TableLine& line : addition) {
            QCOMPARE(line.sign, QStringLiteral("+"));
            QCOMPARE(Value(line.result, 2), Value(line.left, 2) + Value(line.right, 2));
            added << line.left + line.sign + line.right + u'=' + line.result;
        }
        for (const TableLine& line : subtraction) {
            QCOMPARE(line.sign, QStringLiteral("−"));
            QCOMPARE(Value(line.result, 2), Value(line.left, 2) - Value(line.right, 2));
            subtracted << line.left + u'-' + line.right + u'=' + line.result;
        }
        QCOMPARE(added, QStringList({"0+0=0", "0+1=1", "1+0=1", "1+1=10"}));
        QCOMPARE(subtracted, QStringList({"0-0=0", "1-0=1", "1-1=0", "10-1=1"}));
    }

    // Column by column: the two digits and the carry into a column give its
    // result digit and the carry out of it, marked above the next column.
    void additionExample() {
        const ColumnExample example = AdditionExample();
        QCOMPARE(example.marks[6], QString());
        for (int c = 6; c >= 0; --c) {
            const auto at = static_cast<std::size_t>(c);
            const int carryIn = Digit(example.marks[at]);
            const int carryOut = c > 0 ? Digit(example.marks[at - 1]) : 0;
            QCOMPARE(Digit(example.top[at]) + Digit(example.bottom[at]) + carryIn,
                     Digit(example.result[at]) + 2 * carryOut);
        }
        QVERIFY2(example.marks.end() != std::find(example.marks.begin(), example.marks.end(), QStringLiteral("1")),
                 "an example of carrying carries");
        QCOMPARE(Value(Digits(example.top), 2), example.topValue.toLongLong());
        QCOMPARE(Value(Digits(example.bottom), 2), example.bottomValue.toLongLong());
        QCOMPARE(Value(Digits(example.result), 2), example.resultValue.toLongLong());
        QCOMPARE(example.resultValue.toLongLong(), example.topValue.toLongLong() + example.bottomValue.toLongLong());
        QVERIFY2(!Digits(example.result).startsWith(u'0'), "no zeros in front of the result");
    }

    // Column by column: the upper digit, less what the column to the right
    // took from it, plus two when it took from the column to its left, less
    // the lower digit, is the result digit.
    void subtractionExample() {
        const ColumnExample example = SubtractionExample();
        QCOMPARE(example.marks[6], QString());
        int takenFromMe = 0;
        int borrows = 0;
        for (int c = 6; c >= 0; --c) {
            const auto at = static_cast<std::size_t>(c);
            const int took = c > 0 ? Digit(example.marks[at - 1]) : 0;
            borrows += took;
            QCOMPARE(Digit(example.top[at]) - takenFromMe + 2 * took - Digit(example.bottom[at]),
                     Digit(example.result[at]));
            takenFromMe = took;
        }
        QVERIFY2(borrows >= 2, "an example of borrowing borrows more than once");
        bool acrossZero = false;
        for (std::size_t c = 0; c < 7; ++c) acrossZero |= example.marks[c] == u'1' && example.top[c] == u'0';
        QVERIFY2(acrossZero, "the page explains a borrow from a zero, so the example has one");
        QCOMPARE(example.resultValue.toLongLong(), example.topValue.toLongLong() - example.bottomValue.toLongLong());
        QCOMPARE(Value(Digits(example.result), 2), example.resultValue.toLongLong());
        QVERIFY2(!Digits(example.result).startsWith(u'0'), "no zeros in front of the result");
    }

    // The word's codes as the tables give them, checked against the codes
    // known from the tables' standards, and the mis-read texts of the lesson.
    void codeTablesExample() {
        const CodeTablesExample example = CodeTablesWordExample();
        QCOMPARE(example.word, u"Привет"_s);
        QStringList rows;
        for (const CodeTablesExample::Row& row : example.rows) {
            QCOMPARE(row.codes.size(), example.word.size());
            rows << row.table + u": "_s + row.codes.join(u' ');
        }
        QCOMPARE(rows, QStringList({u"Windows-1251: 207 240 232 226 229 242"_s, u"КОИ-8Р: 240 210 201 215 197 212"_s,
                                    u"CP866: 143 224 168 162 165 226"_s, u"ISO 8859-5: 191 224 216 210 213 226"_s,
                                    u"Unicode (шестн.): 041F 0440 0438 0432 0435 0442"_s,
                                    u"UTF-8 (шестн.): D0 9F D1 80 D0 B8 D0 B2 D0 B5 D1 82"_s}));
        QCOMPARE(example.firstTableCode, u"207 240 232 226 229 242 "_s);
        QCOMPARE(example.readInKoi8R, u"оПХБЕР"_s);
        QCOMPARE(example.utf8ReadAsWindows1251, u"РџСЂРёРІРµС‚"_s);
        QCOMPARE(example.characters, 6);
        QCOMPARE(example.singleByteBits, 48);
        QCOMPARE(example.unicodeBits, 96);
        QCOMPARE(example.utf8Bits, 96);
    }
};

QTEST_MAIN(TextbookTest)
#include "textbook_test.moc"
