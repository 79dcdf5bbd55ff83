// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/numberworking.h"

#include "app/pages/page.h"
#include "app/text.h"
#include "app/widgets/look.h"
#include "engine/base_n.h"
#include "engine/numeral.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace app::artwork {

// --- Recording --------------------------------------------------------------

void Working::Draw(Page& page, QPointF origin) const {
    // Replays the recorded steps in the order they were added, so later ones paint over earlier
    // ones. The steps hold coordinates relative to the origin, which lets one working be drawn at
    // several places.
    for (const Step& step : steps_) step(page, origin);
}

// Keeps the farthest right and bottom edges of what has been recorded. Each recording method calls
// it, since the size of a working must be known before it is drawn. Left and top are not tracked:
// content is expected to start at or after 0.
void Working::Reach(qreal right, qreal bottom) {
    right_ = std::max(right_, right);
    bottom_ = std::max(bottom_, bottom);
}

// x is the centre, the right edge or the left edge of the text, depending on align. The left edge
// is worked out just for Reach: for a text 40 wide at x = 100 the right edge is 120 centred, 100
// right-aligned and 140 otherwise. The page gets x and align unchanged and aligns by itself.
void Working::Write(qreal x, qreal baseline, const QString& s, int size, const QColor& color, bool bold,
                    Qt::Alignment align) {
    const Line line = Plain(s, color, bold);
    const qreal width = artwork::Width(line, size);
    const qreal left = align & Qt::AlignHCenter ? x - width / 2 : align & Qt::AlignRight ? x - width : x;
    Reach(left + width, baseline + QFontMetricsF(Font(size)).descent());
    // Captures by value, because the step runs long after the arguments and locals of this call
    // are gone. The same holds for the other recording methods.
    steps_.push_back([=](Page& page, QPointF o) { page.Write(o.x() + x, o.y() + baseline, line, size, align); });
}

void Working::WriteBased(qreal x, qreal baseline, const QString& digits, int base, int size, const QColor& color,
                         Qt::Alignment align) {
    const Line line = WithBase(digits, QString::number(base), color);
    const qreal width = artwork::Width(line, size);
    const qreal left = align & Qt::AlignHCenter ? x - width / 2 : align & Qt::AlignRight ? x - width : x;
    // Reaches 3 lower than Write does, to leave room for the base set as an index below the line.
    Reach(left + width, baseline + QFontMetricsF(Font(size)).descent() + 3);
    steps_.push_back([=](Page& page, QPointF o) { page.Write(o.x() + x, o.y() + baseline, line, size, align); });
}

void Working::Rule(qreal left, qreal top, qreal width, qreal thickness, const QColor& color) {
    Reach(left + width, top + thickness);
    steps_.push_back([=](Page& page, QPointF o) { page.Rule(o.x() + left, o.y() + top, width, thickness, color); });
}

void Working::Dot(QPointF centre, qreal radius, const QColor& color) {
    Reach(centre.x() + radius, centre.y() + radius);
    steps_.push_back([=](Page& page, QPointF o) { page.Dot(o + centre, radius, color); });
}

void Working::Arrow(QPointF from, QPointF to, const QColor& color) {
    // Allows 6 beyond both ends, so that the head of the arrow is inside the size whichever way it
    // points.
    Reach(std::max(from.x(), to.x()) + 6, std::max(from.y(), to.y()) + 6);
    steps_.push_back([=](Page& page, QPointF o) { page.Arrow(o + from, o + to, color); });
}

void Working::Frame(const QRectF& r, const QColor& color) {
    Reach(r.right() + 1, r.bottom() + 1);
    steps_.push_back([=](Page& page, QPointF o) {
        // This step changes the page's own painter, so pen and brush are saved and restored;
        // without that they would stay set for the steps that follow. The pen is 1.5 wide and
        // centred on the rectangle, which is why Reach counts 1 more on each side.
        page.painter().save();
        page.painter().setPen(QPen(color, 1.5));
        page.painter().setBrush(Qt::NoBrush);
        page.painter().drawRoundedRect(r.translated(o), 3, 3);
        page.painter().restore();
    });
}

// The rectangle is opaque where its colour is, so it has to be recorded before the text that
// stands on it.
void Working::Fill(const QRectF& r, const QColor& color) {
    Reach(r.right(), r.bottom());
    steps_.push_back([=](Page& page, QPointF o) { page.painter().fillRect(r.translated(o), color); });
}

// Copies the steps of the other working, each shifted by at, so that working may be gone by the
// time this one is drawn. kMargin is taken off its size to keep margins from adding up with each
// nesting. Its text is not merged: whoever places it has to join the spoken words.
void Working::Place(const Working& other, QPointF at) {
    const QSizeF room = other.size();
    Reach(at.x() + room.width() - kMargin, at.y() + room.height() - kMargin);
    for (const Step& step : other.steps_) steps_.push_back([=](Page& page, QPointF o) { step(page, o + at); });
}

QImage WorkingPicture(const Working& working, qreal scale) {
    const QSizeF room = working.size();
    // Rounded up, since a picture has whole pixels and cutting the fraction would clip the last
    // column or row.
    const QSize size(static_cast<int>(std::ceil(room.width())), static_cast<int>(std::ceil(room.height())));
    return DrawnPicture(size, scale, [&working](Page& page) { working.Draw(page, {0, 0}); });
}

namespace {

// --- Shared look ------------------------------------------------------------

constexpr int kDigitSize = 17;  // the digits of the columns
constexpr int kMarkSize = 12;   // carries and borrows above them
constexpr int kNoteSize = 13;   // the words
constexpr qreal kPitch = 15;    // one column
constexpr qreal kRow = 24;      // one row of digits
const QColor kMarks = clOlive;
// Also the ink of the fraction steps that go beyond the requested digits.
const QColor kAdded(150, 150, 150); // zeros that are no digits of the number
const QColor kUsed(255, 236, 160);  // the table's rows in use

// Turns each byte into one character, so positions and lengths in the engine's strings hold in the
// QString too.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
// Takes values from 0 to 15 and does not check them; callers pass single digits of base 16 at
// most.
QString Digit(int value) { return QString(QLatin1Char("0123456789ABCDEF"[value])); }

int ValueOf(QChar ch) { return engine::NumeralDigitValue(static_cast<char>(ch.unicode())); }

// Unicode subscript digits of a base, for the text a screen reader reads.
QString Sub(int base) {
    // Picks each subscript by the distance of the ordinary digit from '0', so 16 is written as ₁₆.
    static const char16_t kDigits[] = u"₀₁₂₃₄₅₆₇₈₉";
    QString out;
    for (const QChar ch : QString::number(base)) out += QChar(kDigits[ch.unicode() - u'0']);
    return out;
}
QString Based(const QString& digits, int base) { return digits + Sub(base); }

// A number of base 2 to 16 in decimal, of any length.
QString Decimal(const std::string& digits, int base) {
    // Multiplies the decimal digits gathered so far by the base and adds the next digit, as by
    // hand, so the length of the number is not bound by an integer type. For 1B in base 16, the 1
    // gives {1}; then 1 · 16 + 11 = 27 leaves 7 and carries 2, giving {7, 2}, read backwards as
    // 27. Empty input and plain zeros both give 0.
    std::vector<int> decimal{0}; // lowest first
    for (const char ch : digits) {
        int carry = engine::NumeralDigitValue(ch);
        for (int& d : decimal) {
            const int v = d * base + carry;
            d = v % 10;
            carry = v / 10;
        }
        // The carry left over may have two digits: F from the start value leaves 5 with a carry of
        // 1, and longer numbers carry up to 15. Pushing just while it is positive keeps leading
        // zeros out.
        for (; carry > 0; carry /= 10) decimal.push_back(carry % 10);
    }
    QString out;
    for (auto it = decimal.rbegin(); it != decimal.rend(); ++it) out += QChar(u'0' + *it);
    return out;
}

// A value in base `base` written as its digits: "10" for the base itself.
QString InBase(int value, int base) { return Q(engine::WriteInBase(static_cast<std::uint64_t>(value), base)); }

// Digits right-aligned so that place 0 stands in the column whose right
// edge is `right`.
void WriteDigits(Working& w, qreal right, qreal baseline, const QString& digits, const QColor& color,
                 const QColor& addedColor = QColor(), int added = 0) {
    // The index runs from the highest digit, so the distance from the right edge is counted from
    // the end. With right = 100 and four digits the centres are 47.5, 62.5, 77.5 and 92.5. The
    // first added digits take addedColor if one was given; by default all share one colour.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qreal centre = right - kPitch * static_cast<qreal>(digits.size() - 1 - i) - kPitch / 2;
        const QColor c = i < added && addedColor.isValid() ? addedColor : color;
        w.Write(centre, baseline, digits.mid(i, 1), kDigitSize, c, true, Qt::AlignHCenter);
    }
}

qreal ColumnRight(qreal left, int columns) { return left + kPitch * columns; }

// The check in decimal under a column operation.
void WriteCheck(Working& w, qreal baseline, const QString& line) {
    w.Write(0, baseline, line, kNoteSize, HeadingColor, false);
}

// --- Decimal to base N --------------------------------------------------------

QString WindowDigit(int d) { return Q(engine::FormatBaseDigit(d)); }

} // namespace

// Goes down the sheet with y as the running baseline: the ladder of the whole part, the products
// of the fraction if there is one, the letters used, the result. Every section is written twice,
// as drawing steps in w and as sentences in spoken, so a change to one needs the same change to
// the other. The sentences become w.text at the end.
Working BaseNWorkingOf(const engine::BaseNWorking& working) {
    Working w;
    const int base = working.base;
    QStringList spoken;
    qreal y = 4 + Ascent(kNoteSize);
    w.Write(0, y, QStringLiteral("Целая часть: делим на %1 до частного 0").arg(base), kNoteSize, HeadingColor);
    spoken << QStringLiteral("Целая часть: делим на %1, пока частное не станет 0.").arg(base);

    // The ladder as rows: dividend : base = quotient, the remainder apart.
    constexpr int kLadder = 14;
    constexpr qreal kLadderRow = 20;
    const QFontMetricsF metrics(Font(kLadder, true));
    qreal dividendWidth = 0, quotientWidth = 0;
    // A first pass measures the widest dividend and quotient. The columns depend on these, so they
    // must be known before the first row is written. The metrics are of the bold font in which the
    // rows are drawn.
    for (const engine::LadderStep& step : working.ladder) {
        dividendWidth = std::max(dividendWidth, metrics.horizontalAdvance(Q(step.dividend)));
        quotientWidth = std::max(quotientWidth, metrics.horizontalAdvance(Q(step.quotient)));
    }
    const QString divide = QStringLiteral(" : %1 = ").arg(base);
    const qreal signsWidth = metrics.horizontalAdvance(divide);
    // The centre of the remainder column: the left indent of 12, the widest dividend, the signs,
    // the widest quotient, and 34 to set the remainders apart.
    const qreal remainderColumn = 12 + dividendWidth + signsWidth + quotientWidth + 34;
    y += 16;
    w.Write(remainderColumn, y, QStringLiteral("остаток"), 11, clRed, false, Qt::AlignHCenter);
    // Takes back 4 of the step, so the first row stands 16 under the small heading and not the
    // full 20 that separate the rows.
    y -= 4;
    std::vector<qreal> remainderBaselines;
    for (const engine::LadderStep& step : working.ladder) {
        y += kLadderRow;
        // The dividend ends and the signs begin at the same x, which lines up the colons of all
        // the rows whatever the length of the numbers.
        w.Write(12 + dividendWidth, y, Q(step.dividend), kLadder, InkColor, true, Qt::AlignRight);
        w.Write(12 + dividendWidth, y, divide, kLadder, InkColor, true);
        w.Write(12 + dividendWidth + signsWidth, y, Q(step.quotient), kLadder, clBlue, true);
        w.Write(remainderColumn, y, Q(step.remainder), kLadder, clRed, true, Qt::AlignHCenter);
        remainderBaselines.push_back(y);
        spoken << QStringLiteral("%1 : %2 = %3, остаток %4.")
                      .arg(Q(step.dividend), QString::number(base), Q(step.quotient), Q(step.remainder));
    }
    // The arrow runs from the last remainder up to 12 above the baseline of the first, in the
    // direction of reading. A single remainder has no order to show, so it gets no arrow.
    if (remainderBaselines.size() > 1) {
        const qreal x = remainderColumn + 26;
        w.Arrow({x, remainderBaselines.back()}, {x, remainderBaselines.front() - 12}, clRed);
    }
    QString wholeDigits;
    for (const int d : working.wholeDigits) wholeDigits += WindowDigit(d);
    y += kLadderRow + 4;
    w.Write(0, y, QStringLiteral("Остатки снизу вверх: "), kNoteSize, HeadingColor);
    // The number starts where its label ends, so the label is measured from a second copy of its
    // text. Both strings must be changed together; the same goes for the label of the result at
    // the end.
    const qreal readLeft = artwork::Width(Plain(QStringLiteral("Остатки снизу вверх: "), InkColor, true), kNoteSize);
    w.WriteBased(readLeft, y, wholeDigits, base, kNoteSize + 2, clRed);
    spoken << QStringLiteral("Остатки снизу вверх: %1.").arg(Based(wholeDigits, base));

    // Digits above 9, with their letters where the base has them.
    QStringList letters;
    // Explains the digits written as letters that occur in this number. The limit of 36 is where
    // the alphabet ends: 35 gives 'A' + 25, which is Z. Of the fraction, the first requested steps
    // are searched, so requested must not exceed the number of steps.
    for (int d = 10; d < std::min(base, 36); ++d) {
        const bool used = std::count(working.wholeDigits.begin(), working.wholeDigits.end(), d) > 0 ||
                          std::any_of(working.steps.begin(),
                                      working.steps.begin() + static_cast<std::ptrdiff_t>(working.requested),
                                      [d](const engine::FractionStep& s) { return s.digit == d; });
        if (used) letters << QStringLiteral("(%1) — цифра %2").arg(d).arg(QChar(u'A' + (d - 10)));
    }

    if (working.hasFraction) {
        y += 16 + Ascent(kNoteSize);
        w.Write(0, y, QStringLiteral("Дробная часть: умножаем на %1, целая часть —").arg(base), kNoteSize,
                HeadingColor);
        y += Page::LineSpacing(kNoteSize);
        w.Write(0, y, QStringLiteral("следующая цифра"), kNoteSize, HeadingColor);
        spoken << QStringLiteral("Дробная часть: умножаем на %1, целая часть произведения — следующая цифра.").arg(base);
        // The same measuring pass as for the ladder, here for the fractions that are multiplied
        // and for what is left of them.
        qreal fractionWidth = 0, restWidth = 0;
        for (const engine::FractionStep& s : working.steps) {
            fractionWidth = std::max(fractionWidth, metrics.horizontalAdvance(QStringLiteral("0,") + Q(s.fraction)));
            restWidth = std::max(restWidth, metrics.horizontalAdvance(Q(s.rest)));
        }
        const QString times = QStringLiteral(" · %1 = ").arg(base);
        const qreal timesWidth = metrics.horizontalAdvance(times);
        // The right edge of the digits, with room for three figures. The digit ends here and the
        // comma with the rest begins here, so the commas of the products stand in one column.
        const qreal digitRight = 12 + fractionWidth + timesWidth + metrics.horizontalAdvance(QStringLiteral("255"));
        const std::size_t periodStart = working.period.start;
        // One past the last step of the first period. For 0,1 in base 2, which is 0,0(0011), the
        // period starts at step 1 and has length 4, so the end is 5 and steps 1 to 4 repeat.
        const std::size_t periodEnd = working.period.start + working.period.length;
        // The bracket and the written period need every step of the first period. A known period
        // that runs past the computed steps is described in words instead.
        const bool periodShown = working.period.known && working.period.length > 0 && periodEnd <= working.steps.size();
        qreal periodTop = 0, periodBottom = 0;
        y += 4;
        for (std::size_t i = 0; i < working.steps.size(); ++i) {
            const engine::FractionStep& s = working.steps[i];
            const bool asked = i < working.requested;
            const QColor ink = asked ? InkColor : kAdded;
            // The steps from here on were not asked for. A red rule with a gap of 8 separates
            // them, they are grey, and they are not spoken; they serve to show where the period
            // closes.
            if (i == working.requested) {
                y += 8;
                w.Rule(0, y - 2, digitRight + restWidth + 60, 1, clRed);
            }
            y += kLadderRow;
            w.Write(12, y, QStringLiteral("0,") + Q(s.fraction), kLadder, ink, true);
            w.Write(12 + fractionWidth, y, times, kLadder, ink, true);
            w.Write(digitRight, y, QString::number(s.digit), kLadder, asked ? clRed : kAdded, true, Qt::AlignRight);
            w.Write(digitRight, y, QStringLiteral(",") + Q(s.rest), kLadder, ink, true);
            // The two edges of the bracket are picked up while the rows are laid out, as the extra
            // gap at the red rule makes them hard to compute afterwards. They are used when
            // periodShown holds, and then both rows have been passed.
            if (i == periodStart) periodTop = y - Ascent(kLadder);
            if (i + 1 == periodEnd) periodBottom = y + 4;
            if (asked) {
                spoken << QStringLiteral("0,%1 · %2 = %3,%4: цифра %5.")
                              .arg(Q(s.fraction), QString::number(base), QString::number(s.digit), Q(s.rest),
                                   WindowDigit(s.digit));
            }
        }
        const qreal columnRight = digitRight + restWidth + 12;
        if (periodShown) {
            // A bracket on the right of the repeating rows.
            const qreal x = columnRight + 14;
            // The bracket is made of three rules: the upright and two short arms that end flush
            // with its right side and point to the rows.
            w.Rule(x, periodTop, 2, periodBottom - periodTop, clBlue);
            w.Rule(x - 6, periodTop, 8, 2, clBlue);
            w.Rule(x - 6, periodBottom - 2, 8, 2, clBlue);
            w.Write(x + 6, (periodTop + periodBottom) / 2 + 5, QStringLiteral("период"), 12, clBlue, false);
        }
        y += 8 + Ascent(kNoteSize);
        QString asked;
        // Joins the digits of the requested steps, so the fraction is cut at that place and not
        // rounded.
        for (std::size_t i = 0; i < working.requested; ++i) asked += WindowDigit(working.steps[i].digit);
        const QString cut = QStringLiteral("Цифр после запятой — %1, как в дроби: 0,%2").arg(working.requested).arg(asked);
        w.Write(0, y, cut, kNoteSize, HeadingColor);
        spoken << cut + u'.';
        // The whole fraction: where it ends, or its period.
        QString exact;
        // Tells what the fraction is exactly, in one of four ways: zero, finite, periodic with the
        // period written out, or periodic with a period too long to show. If the engine does not
        // know the period, exact stays empty and no line is written.
        if (working.period.known) {
            QString digits;
            // With a period of length 0 the end equals the start, so the loop takes the digits
            // before it and the number is finite.
            const std::size_t shown = std::min(working.steps.size(), periodEnd);
            for (std::size_t i = 0; i < shown; ++i) {
                // Opens the bracket before the first repeating digit. The closing one is part of
                // the sentence for the periodic case, so 0,1 in base 2 gathers "0(0011" here and
                // gets its ")" there.
                if (working.period.length > 0 && i == periodStart) digits += u'(';
                digits += WindowDigit(working.steps[i].digit);
            }
            if (working.period.length == 0) {
                exact = periodStart == 0 ? QStringLiteral("Дробь равна 0.")
                                         : QStringLiteral("Дробь кончается: 0,%1%2 = 0,%3%4 точно.")
                                               .arg(Q(working.fraction), Sub(10), digits.isEmpty() ? QStringLiteral("0") : digits, Sub(base));
            } else if (periodShown) {
                exact = QStringLiteral("Дробь периодическая: 0,%1%2 = 0,%3)%4.")
                            .arg(Q(working.fraction), Sub(10), digits, Sub(base));
            } else {
                // Steps are counted from 0 and places after the comma from 1 in the sentence,
                // hence the + 1.
                exact = QStringLiteral("Дробь периодическая: период из %1 цифр начинается с %2-й цифры.")
                            .arg(working.period.length)
                            .arg(periodStart + 1);
            }
        }
        if (!exact.isEmpty()) {
            y += Page::LineSpacing(kNoteSize);
            w.Write(0, y, exact, kNoteSize, clBlue, false);
            spoken << exact;
        }
    }
    if (!letters.isEmpty()) {
        y += Page::LineSpacing(kNoteSize);
        w.Write(0, y, letters.join(QStringLiteral(", ")), kNoteSize, HeadingColor, false);
        spoken << letters.join(QStringLiteral(", ")) + u'.';
    }
    y += Page::LineSpacing(kNoteSize) + 2;
    w.Write(0, y, QStringLiteral("Результат: "), kNoteSize + 1, HeadingColor);
    w.WriteBased(artwork::Width(Plain(QStringLiteral("Результат: "), InkColor, true), kNoteSize + 1), y, Q(working.result),
                 base, kNoteSize + 3, clRed);
    spoken << QStringLiteral("Результат: %1.").arg(Based(Q(working.result), base));
    w.text = spoken.join(u'\n');
    return w;
}

// --- Groups -------------------------------------------------------------------

namespace {

constexpr int kBitSize = 15;
constexpr qreal kBitPitch = 10.5;
constexpr qreal kGroupGap = 9;
constexpr qreal kCommaGap = 14;

QString GroupNoun(int width) { return width == 3 ? QStringLiteral("триады") : QStringLiteral("тетрады"); }

// A row of groups with each group's digit above or under it; returns the
// bottom. `bitsFirst`: the bits above, the digits under them.
// The widest a row of groups is drawn before its fraction goes under its
// whole part, so that 32 bits each side fit the windows without scrolling.
constexpr qreal kWrapWidth = 640;

// Each group is a frame with its bits and one digit. The baselines and x are locals shared with
// the lambdas: rowAt moves the pair of rows, one writes a group there and steps x on. The caller
// must go on from the returned bottom, since the height depends on wrapping.
qreal DrawGroups(Working& w, qreal top, const engine::BitGroups& groups, bool bitsFirst) {
    const qreal groupWidth = kBitPitch * groups.width;
    const auto rowWidth = [&](std::size_t count) { return static_cast<qreal>(count) * (groupWidth + kGroupGap); };
    // A triad takes 3 · 10.5 + 9 = 40.5. Fifteen of them with the comma need 621.5 and stay on one
    // row, sixteen need 662 and wrap. Tetrads take 51 each, so thirteen are the first to wrap.
    const bool wrap = rowWidth(groups.whole.size() + groups.fraction.size()) + kCommaGap > kWrapWidth;
    qreal bitsBaseline = 0, digitsBaseline = 0;
    const auto rowAt = [&](qreal rowTop) {
        // The upper row starts at rowTop and the lower one kRow below it; bitsFirst decides which
        // of the two holds the bits.
        bitsBaseline = rowTop + (bitsFirst ? 0 : kRow) + Ascent(kBitSize) + 2;
        digitsBaseline = rowTop + (bitsFirst ? kRow : 0) + Ascent(kDigitSize) + 2;
    };
    rowAt(top);
    qreal x = 4;
    const auto one = [&](const engine::BitGroup& g, bool fractionPart) {
        w.Frame(QRectF(x - 2, bitsBaseline - Ascent(kBitSize) - 2, groupWidth + 4, Ascent(kBitSize) + 7), ShadowColor);
        for (int i = 0; i < groups.width; ++i) {
            // Padding zeros stand at the outer end: on the left of a whole group, on the right of
            // a fraction group. For 1011011,101 the first triad 001 has two added on the left, and
            // the tetrad of the fraction 1010 has one added on the right. They are grey and not
            // bold, so the number itself stands out.
            const bool added = fractionPart ? i >= groups.width - g.added : i < g.added;
            w.Write(x + kBitPitch * (i + 0.5), bitsBaseline, QString(QLatin1Char(g.bits[static_cast<std::size_t>(i)])),
                    kBitSize, added ? kAdded : clBlue, !added, Qt::AlignHCenter);
        }
        w.Write(x + groupWidth / 2, digitsBaseline, QString(QLatin1Char(g.digit)), kDigitSize, clRed, true,
                Qt::AlignHCenter);
        x += groupWidth + kGroupGap;
    };
    for (const engine::BitGroup& g : groups.whole) one(g, false);
    qreal bottom = top + 2 * kRow + 6;
    if (!groups.fraction.empty()) {
        // Takes back the gap after the last whole group, because kCommaGap alone is the space for
        // the comma.
        x -= kGroupGap;
        w.Write(x + 4, bitsBaseline, QStringLiteral(","), kBitSize, clBlue, true, Qt::AlignHCenter);
        w.Write(x + 4, digitsBaseline, QStringLiteral(","), kDigitSize, clRed, true, Qt::AlignHCenter);
        x += kCommaGap;
        if (wrap) {
            // The fraction under the whole part, from the left again.
            rowAt(bottom + 4);
            // The second pair of rows starts 4 under the first, which makes 58 more: 54 for the
            // rows as above and the 4 between.
            bottom += 2 * kRow + 10;
            // The comma stays at the end of the upper row, and the fraction is indented by the
            // comma's width to show that it continues the number.
            x = 4 + kCommaGap;
        }
        for (const engine::BitGroup& g : groups.fraction) one(g, true);
    }
    return bottom;
}

// Reads the groups from left to right as bits and digit. The part after the comma is added if it
// has any groups, so a whole number ends without mention of a fraction.
QString GroupsSpoken(const engine::BitGroups& groups) {
    QStringList parts;
    for (const engine::BitGroup& g : groups.whole) parts << QStringLiteral("%1 — %2").arg(Q(g.bits)).arg(QLatin1Char(g.digit));
    QString s = parts.join(QStringLiteral(", "));
    if (!groups.fraction.empty()) {
        parts.clear();
        for (const engine::BitGroup& g : groups.fraction)
            parts << QStringLiteral("%1 — %2").arg(Q(g.bits)).arg(QLatin1Char(g.digit));
        s += QStringLiteral("; после запятой: ") + parts.join(QStringLiteral(", "));
    }
    return s;
}

QString Written(const engine::Numeral& n) { return Q(engine::ToText(n)); }

// "Добавлены нули: два слева, один справа" for the groups' outer zeros.
QString AddedZeros(const engine::BitGroups& groups) {
    // Grouping starts at the comma, so just the outermost groups can be short: the first of the
    // whole part and the last of the fraction. Reading added from these two is enough, and a part
    // with no groups counts as 0.
    const int left = groups.whole.empty() ? 0 : groups.whole.front().added;
    const int right = groups.fraction.empty() ? 0 : groups.fraction.back().added;
    if (left == 0 && right == 0) return QStringLiteral("Нули добавлять не нужно.");
    QStringList sides;
    if (left > 0) sides << QStringLiteral("слева — %1").arg(left);
    if (right > 0) sides << QStringLiteral("справа — %1").arg(right);
    return QStringLiteral("Серые нули добавлены до полных групп: ") + sides.join(QStringLiteral(", ")) + u'.';
}

} // namespace

// A binary number is split twice, into triads and into tetrads. An octal or hexadecimal one first
// has its digits spelled out as bits, and these bits are then split the other way, so binary is
// the bridge between 8 and 16. The three lambdas share w, y and spoken, and each leaves y below
// what it wrote, so their order is the order on the sheet.
Working GroupsWorkingOf(const engine::GroupConversion& c) {
    Working w;
    QStringList spoken;
    const int from = c.given.base;
    qreal y = 0;
    const auto heading = [&](const QString& s) {
        y += 4 + Ascent(kNoteSize);
        w.Write(0, y, s, kNoteSize, HeadingColor);
        spoken << s + u'.';
        y += 8;
    };
    // Writes the equation of two numbers with their bases. Both sides are measured before the
    // right one is placed, since the break depends on the length of the whole.
    const auto result = [&](const engine::Numeral& a, const engine::Numeral& b) {
        y += Ascent(kNoteSize);
        const QString left = Written(a), right = Written(b);
        const qreal lw = artwork::Width(WithBase(left, QString::number(a.base), InkColor), kNoteSize + 2);
        const qreal equals = artwork::Width(Plain(QStringLiteral(" = "), InkColor, true), kNoteSize + 2);
        const qreal rw = artwork::Width(WithBase(right, QString::number(b.base), InkColor), kNoteSize + 2);
        w.WriteBased(4, y, left, a.base, kNoteSize + 2, clBlue);
        w.Write(4 + lw, y, QStringLiteral(" = "), kNoteSize + 2, InkColor);
        // A long equation goes on on the next line.
        if (4 + lw + equals + rw > kWrapWidth) {
            // The equals sign stays at the end of the upper line, and the right side starts one
            // sign's width in, which marks it as a continuation.
            y += Page::LineSpacing(kNoteSize + 2) + 2;
            w.WriteBased(4 + equals, y, right, b.base, kNoteSize + 2, clRed);
        } else {
            w.WriteBased(4 + lw + equals, y, right, b.base, kNoteSize + 2, clRed);
        }
        spoken << QStringLiteral("%1 = %2.").arg(Based(left, a.base), Based(right, b.base));
        y += 12;
    };
    const auto note = [&](const QString& s) {
        y += Ascent(12);
        w.Write(4, y, s, 12, ShadowColor, false);
        spoken << s;
        y += 8;
    };

    if (from == 2) {
        // Goes over pointers, so the groups are not copied; the base follows from the width of the
        // groups, 3 for 8 and 4 for 16.
        for (const engine::BitGroups* groups : {&c.triads, &c.tetrads}) {
            const int base = groups->width == 3 ? 8 : 16;
            heading(QStringLiteral("В %1: делим на %2 от запятой")
                        .arg(base == 8 ? QStringLiteral("восьмеричную") : QStringLiteral("шестнадцатеричную"))
                        .arg(GroupNoun(groups->width)));
            y = DrawGroups(w, y, *groups, true);
            spoken << GroupsSpoken(*groups) + u'.';
            note(AddedZeros(*groups));
            result(c.binary, base == 8 ? c.octal : c.hexadecimal);
            y += 6;
        }
    } else {
        // own is the grouping whose digits are those of the given number, other the one it is
        // converted to.
        const engine::BitGroups& own = from == 8 ? c.triads : c.tetrads;
        const engine::BitGroups& other = from == 8 ? c.tetrads : c.triads;
        const int otherBase = from == 8 ? 16 : 8;
        heading(QStringLiteral("В двоичную: каждую цифру заменяем её %1").arg(from == 8 ? QStringLiteral("триадой")
                                                                                         : QStringLiteral("тетрадой")));
        // The digits go above the bits here, since this step reads from digit to bits. The
        // regrouping below passes true and reads the other way.
        y = DrawGroups(w, y, own, false);
        spoken << GroupsSpoken(own) + u'.';
        // The whole part is taken to have at least one group, while the fraction may have none and
        // is tested first.
        note(own.whole.front().added > 0 || (!own.fraction.empty() && own.fraction.back().added > 0)
                 ? QStringLiteral("Серые нули по краям в записи числа не пишут.")
                 : QStringLiteral("Нулей по краям нет."));
        result(c.given, c.binary);
        y += 6;
        heading(QStringLiteral("Из двоичной в %1: делим на %2 от запятой")
                    .arg(otherBase == 8 ? QStringLiteral("восьмеричную") : QStringLiteral("шестнадцатеричную"))
                    .arg(GroupNoun(other.width)));
        y = DrawGroups(w, y, other, true);
        spoken << GroupsSpoken(other) + u'.';
        note(AddedZeros(other));
        result(c.binary, from == 8 ? c.hexadecimal : c.octal);
    }
    w.text = spoken.join(u'\n');
    return w;
}

Working GroupTableOf(const engine::GroupConversion& c) {
    Working w;
    // Collects the digits that occur in either part of the number, to highlight their rows. For
    // 1011011,101 these are 1, 3, 5 among the triads and 5, A, B among the tetrads. A set drops
    // repeats and sorts digits before letters, so the spoken list follows the table.
    std::set<char> triads, tetrads;
    for (const engine::BitGroups* g : {&c.triads, &c.tetrads}) {
        std::set<char>& used = g->width == 3 ? triads : tetrads;
        for (const auto& group : g->whole) used.insert(group.digit);
        for (const auto& group : g->fraction) used.insert(group.digit);
    }
    constexpr int kSize = 13;
    constexpr qreal kLine = 17;
    const auto table = [&](qreal left, int width, const std::set<char>& used) {
        // As many rows as there are groups of that width: 8 for triads, 16 for tetrads. The row
        // number is at once the value of the digit and of its bits.
        const int count = 1 << width;
        qreal y = Ascent(kSize) + 2;
        w.Write(left + 40, y, width == 3 ? QStringLiteral("Триады") : QStringLiteral("Тетрады"), kSize, HeadingColor,
                true, Qt::AlignHCenter);
        for (int v = 0; v < count; ++v) {
            y += kLine;
            const char digit = "0123456789ABCDEF"[v];
            const bool inUse = used.count(digit) > 0;
            // Recorded before the three texts of the row, as it would otherwise cover them. The
            // stripe is 1 lower than the row, which keeps neighbouring stripes apart.
            if (inUse) w.Fill(QRectF(left, y - Ascent(kSize) - 1, 82, kLine - 1), kUsed);
            w.Write(left + 14, y, QString(QLatin1Char(digit)), kSize, inUse ? clRed : InkColor, true, Qt::AlignHCenter);
            w.Write(left + 28, y, QStringLiteral("—"), kSize, ShadowColor, false);
            w.Write(left + 46, y, Q(engine::GroupOfDigit(v, width)), kSize, inUse ? clBlue : InkColor, inUse);
        }
    };
    table(0, 3, triads);
    // The stripes of the triads are 82 wide, so starting at 92 leaves 10 between the tables.
    table(92, 4, tetrads);
    QStringList usedText;
    for (const char d : triads) usedText << QStringLiteral("%1 — %2").arg(QLatin1Char(d)).arg(Q(engine::GroupOfDigit(ValueOf(QLatin1Char(d)), 3)));
    QStringList usedTetrads;
    for (const char d : tetrads) usedTetrads << QStringLiteral("%1 — %2").arg(QLatin1Char(d)).arg(Q(engine::GroupOfDigit(ValueOf(QLatin1Char(d)), 4)));
    // The whole table, as it stands, and then the rows this number uses.
    QStringList rows[2];
    for (int width = 3; width <= 4; ++width) {
        // Index width − 3 puts the triads in rows[0] and the tetrads in rows[1].
        for (int v = 0; v < (1 << width); ++v)
            rows[width - 3] << QStringLiteral("%1 — %2")
                                   .arg(QLatin1Char("0123456789ABCDEF"[v]))
                                   .arg(Q(engine::GroupOfDigit(v, width)));
    }
    w.text = QStringLiteral("Таблица триад и тетрад. Триады: %1. Тетрады: %2. В этом числе триады: %3; "
                            "тетрады: %4.")
                 .arg(rows[0].join(QStringLiteral(", ")), rows[1].join(QStringLiteral(", ")),
                      usedText.join(QStringLiteral(", ")), usedTetrads.join(QStringLiteral(", ")));
    return w;
}

// --- Column operations ---------------------------------------------------------

namespace {

// The rows of a column operation share its columns: one for the sign, then
// one a place, the lowest on the right.
struct Columns {
    // Place 0 is the column on the far right. With four places Right() is 4 + 15 + 60 = 79, place
    // 0 is centred at 71.5 and place 3 at 26.5, the same centres WriteDigits uses when given
    // Right(). Centre(places) is 11.5, the sign's own column.
    int places = 0;
    qreal left = 4;
    qreal Right() const { return ColumnRight(left + kPitch, places); }
    qreal Centre(int place) const { return Right() - kPitch * place - kPitch / 2; }
};

void WriteSign(Working& w, const Columns& c, qreal baseline, const QString& sign) {
    w.Write(c.left + kPitch / 2, baseline, sign, kDigitSize, clRed, true, Qt::AlignHCenter);
}

void WriteBaseAfter(Working& w, const Columns& c, qreal baseline, int base) {
    // The digits already stand in their columns one by one, so just the base is set after them, 2
    // to the right of place 0.
    w.WriteBased(c.Right() + 2, baseline, QString(), base, kDigitSize, ShadowColor);
}

QString OperationName(int base) { return QStringLiteral("в системе с основанием %1").arg(base); }

} // namespace

// Gives code outside this file the same conversion that the check lines use.
QString DecimalOf(const std::string& digits, int base) { return Decimal(digits, base); }

// The columns come from the result, which can be one digit longer than both numbers when the
// highest place carries. carries[k] is what comes into place k from the one below, and it is read
// for every place of the result, so it must have at least that many entries.
Working SumWorkingOf(const engine::ColumnSum& s) {
    Working w;
    Columns c{.places = static_cast<int>(s.result.size())};
    QStringList spoken{QStringLiteral("Сложение %1: %2 + %3.").arg(OperationName(s.base), Q(s.top), Q(s.bottom))};
    const qreal marks = 4 + Ascent(kMarkSize);
    const qreal top = marks + 6 + Ascent(kDigitSize);
    // The mark stands over the column that receives the carry, not the one that produced it.
    for (int k = 0; k < c.places; ++k)
        if (s.carries[static_cast<std::size_t>(k)] > 0)
            w.Write(c.Centre(k), marks, QStringLiteral("1"), kMarkSize, kMarks, true, Qt::AlignHCenter);
    WriteDigits(w, c.Right(), top, Q(s.top), clBlue);
    WriteDigits(w, c.Right(), top + kRow, Q(s.bottom), clBlue);
    WriteSign(w, c, top + kRow / 2 + 2, QStringLiteral("+"));
    w.Rule(c.left + kPitch, top + kRow + 6, kPitch * c.places, 1.5, InkColor);
    WriteDigits(w, c.Right(), top + 2 * kRow + 4, Q(s.result), clRed);
    for (const qreal b : {top, top + kRow}) WriteBaseAfter(w, c, b, s.base);
    WriteBaseAfter(w, c, top + 2 * kRow + 4, s.base);
    for (int k = 0; k < c.places; ++k) {
        // The shorter number counts as having zeros in the places it lacks. A place that holds
        // nothing but the last carry is therefore spoken as 0 + 0 + 1.
        const int a = k < static_cast<int>(s.top.size()) ? ValueOf(QLatin1Char(s.top[s.top.size() - 1 - static_cast<std::size_t>(k)])) : 0;
        const int b = k < static_cast<int>(s.bottom.size()) ? ValueOf(QLatin1Char(s.bottom[s.bottom.size() - 1 - static_cast<std::size_t>(k)])) : 0;
        const int carry = s.carries[static_cast<std::size_t>(k)];
        const int v = a + b + carry;
        QString line = QStringLiteral("Разряд %1: %2 + %3").arg(k).arg(Digit(a), Digit(b));
        if (carry > 0) line += QStringLiteral(" + 1 перенос");
        line += QStringLiteral(" = %1").arg(v);
        // Two digits and a carry stay below twice the base, so one unit at most is carried. In
        // base 16, 15 + 11 = 26 is shown as 1A₁₆: A is written and 1 carried. A sum below the base
        // is a single digit and is written as it is.
        line += v >= s.base ? QStringLiteral(" = %1%2: пишем %3, 1 переносим.").arg(InBase(v, s.base), Sub(s.base), Digit(v % s.base))
                            : QStringLiteral(": пишем %1.").arg(Digit(v));
        spoken << line;
    }
    const qreal check = top + 3 * kRow + 10;
    const QString checkLine = QStringLiteral("Проверка: %1 + %2 = %3 (в десятичной)")
                                  .arg(Decimal(s.top, s.base), Decimal(s.bottom, s.base), Decimal(s.result, s.base));
    WriteCheck(w, check, checkLine);
    spoken << QStringLiteral("Сумма: %1.").arg(Based(Q(s.result), s.base)) << checkLine + u'.';
    w.text = spoken.join(u'\n');
    return w;
}

// The engine puts the larger number on top and sets negative if that meant swapping them. The
// columns show this swapped order, while the spoken title and the check put the numbers back as
// they were given.
Working DifferenceWorkingOf(const engine::ColumnDifference& d) {
    Working w;
    Columns c{.places = static_cast<int>(d.top.size())};
    QStringList spoken{QStringLiteral("Вычитание %1: %2 − %3.")
                           .arg(OperationName(d.base), Q(d.negative ? d.bottom : d.top), Q(d.negative ? d.top : d.bottom))};
    if (d.negative)
        spoken << QStringLiteral("Вычитаемое больше уменьшаемого: вычитаем из большего меньшее и ставим минус.");
    const qreal values = 4 + Ascent(kMarkSize);
    const qreal dots = values + 7;
    const qreal top = dots + 4 + Ascent(kDigitSize);
    // Marks two things over a column: a dot where a unit was taken by the place below, and the
    // enlarged value where a unit came from the place above. A zero that was borrowed through gets
    // both.
    for (int k = 0; k < c.places; ++k) {
        const auto K = static_cast<std::size_t>(k);
        if (d.taken[K]) w.Dot({c.Centre(k), dots}, 2.5, kMarks);
        // The value is written in the base of the sum, so 18 in base 16 appears as 12. It can have
        // two figures, hence the slightly smaller size.
        if (d.lent[K]) w.Write(c.Centre(k), values, InBase(d.minuend[K], d.base), kMarkSize - 1, kMarks, true, Qt::AlignHCenter);
    }
    WriteDigits(w, c.Right(), top, Q(d.top), clBlue);
    WriteDigits(w, c.Right(), top + kRow, Q(d.bottom), clBlue);
    WriteSign(w, c, top + kRow / 2 + 2, QStringLiteral("−"));
    w.Rule(c.left + kPitch, top + kRow + 6, kPitch * c.places, 1.5, InkColor);
    // This form with its minus is for the spoken result. On the sheet the digits are drawn without
    // it, so that they keep their columns, and the minus goes into the column left of the highest
    // one.
    const QString result = (d.negative ? QStringLiteral("−") : QString()) + Q(d.result);
    WriteDigits(w, c.Right(), top + 2 * kRow + 4, Q(d.result), clRed);
    if (d.negative)
        w.Write(c.Centre(static_cast<int>(d.result.size())), top + 2 * kRow + 4, QStringLiteral("−"), kDigitSize, clRed, true,
                Qt::AlignHCenter);
    for (const qreal b : {top, top + kRow, top + 2 * kRow + 4}) WriteBaseAfter(w, c, b, d.base);
    for (int k = 0; k < c.places; ++k) {
        const auto K = static_cast<std::size_t>(k);
        const int b = k < static_cast<int>(d.bottom.size()) ? ValueOf(QLatin1Char(d.bottom[d.bottom.size() - 1 - K])) : 0;
        // There are as many places as top has digits, so it needs no test for a missing digit,
        // unlike bottom.
        const int a = ValueOf(QLatin1Char(d.top[d.top.size() - 1 - K]));
        QString line = QStringLiteral("Разряд %1: ").arg(k);
        // Holds when the digit is 0 and a unit was taken from it. In 100 − 1 in base 2, place 1 is
        // such a zero: it becomes 10₂, which is 2, gives one to place 0 and keeps 1. This test
        // must come before the next, whose a − taken would be negative here.
        if (d.lent[K] && d.taken[K] > a) {
            // A zero borrowed through: it takes the base from the place above
            // and gives one of it on to the place below.
            line += QStringLiteral("занимаем единицу старшего разряда, %1 становится %2%3 (%4 в десятичной), "
                                   "одну единицу отдаём младшему разряду, остаётся %5; ")
                        .arg(Digit(a), InBase(a + d.base, d.base), Sub(d.base))
                        .arg(a + d.base)
                        .arg(d.minuend[K]);
        } else if (d.lent[K]) {
            // Borrows after having given, if taken is set. In base 16 a 5 that gave one is spoken
            // as 4, becomes 14₁₆, and minuend holds its 20.
            line += QStringLiteral("занимаем единицу старшего разряда, %1 становится %2%3 (%4 в десятичной); ")
                        .arg(Digit(a - d.taken[K]), InBase(d.minuend[K], d.base), Sub(d.base))
                        .arg(d.minuend[K]);
        } else if (d.taken[K]) {
            line += QStringLiteral("у %1 заняли единицу, осталось %2; ").arg(Digit(a)).arg(d.minuend[K]);
        }
        // minuend already includes what was borrowed and given, so the plain difference is the
        // digit of the result, spoken in decimal.
        line += QStringLiteral("%1 − %2 = %3.").arg(d.minuend[K]).arg(b).arg(d.minuend[K] - b);
        spoken << line;
    }
    const QString checkLine = QStringLiteral("Проверка: %1 − %2 = %3 (в десятичной)")
                                  .arg(Decimal(d.negative ? d.bottom : d.top, d.base),
                                       Decimal(d.negative ? d.top : d.bottom, d.base),
                                       (d.negative ? QStringLiteral("−") : QString()) + Decimal(d.result, d.base));
    WriteCheck(w, top + 3 * kRow + 10, checkLine);
    spoken << QStringLiteral("Разность: %1.").arg(Based(result, d.base)) << checkLine + u'.';
    w.text = spoken.join(u'\n');
    return w;
}

// The columns must hold the result and also the last row with its shift: 1011 by 101 needs 4 + 3 −
// 1 = 6. The result alone can be shorter, for example when a factor is zero and the rows are
// written as full rows of zeros.
Working ProductWorkingOf(const engine::ColumnProduct& p) {
    Working w;
    Columns c{.places = static_cast<int>(std::max(p.result.size(), p.top.size() + p.partials.size() - 1))};
    QStringList spoken{QStringLiteral("Умножение %1: %2 × %3.").arg(OperationName(p.base), Q(p.top), Q(p.bottom))};
    qreal y = 4 + Ascent(kDigitSize);
    WriteDigits(w, c.Right(), y, Q(p.top), clBlue);
    WriteBaseAfter(w, c, y, p.base);
    y += kRow;
    WriteDigits(w, c.Right(), y, Q(p.bottom), clBlue);
    WriteBaseAfter(w, c, y, p.base);
    // The operands are narrower than the result in most cases, so the sign and the first rule
    // follow the longer operand and not the sign column.
    const qreal operandsLeft = c.Right() - kPitch * static_cast<qreal>(std::max(p.top.size(), p.bottom.size()));
    w.Write(operandsLeft - 6, y - kRow / 2 + 2, QStringLiteral("×"), kDigitSize, clRed, true, Qt::AlignRight);
    w.Rule(c.Right() - kPitch * static_cast<qreal>(std::max(p.top.size(), p.bottom.size())), y + 6,
           kPitch * static_cast<qreal>(std::max(p.top.size(), p.bottom.size())), 1.5, InkColor);
    const qreal firstPartial = y + kRow + 4;
    for (const engine::PartialProduct& row : p.partials) {
        y += kRow;
        // The address tells the first row from an equal one later. It goes 4 lower to clear the
        // rule, matching firstPartial above.
        if (&row == &p.partials.front()) y += 4;
        // The engine gives a row for the digit 0 as a single 0. It is widened to the length of the
        // first number and greyed, so the shift by one column per row stays visible.
        const QString digits = row.digits == "0" ? QString(static_cast<qsizetype>(p.top.size()), u'0') : Q(row.digits);
        // Shifts the row left by its place: place 2 moves it by 30, which stands for the zeros
        // that multiplying by that power of the base would add.
        WriteDigits(w, c.Right() - kPitch * row.place, y, digits, row.digits == "0" ? ShadowColor : clBlue);
        spoken << QStringLiteral("%1 × %2 = %3, со сдвигом на %4 влево.")
                      .arg(Q(p.top), QString(QLatin1Char(row.digit)), Q(row.digits))
                      .arg(row.place);
    }
    // With one row the product is that row, so plus, second rule and sum line are left out.
    if (p.partials.size() > 1) {
        // The left edge of the second row, with the same widening of a 0 as in the loop. The plus
        // stands before it, but not further left than the column of signs, where a long row would
        // push it.
        const qreal secondLeft = c.Right() - kPitch * static_cast<qreal>(p.partials[1].place) -
                                 kPitch * static_cast<qreal>(p.partials[1].digits == "0" ? p.top.size() : p.partials[1].digits.size());
        w.Write(std::max(c.left + kPitch, secondLeft - 6), firstPartial + kRow / 2 + 2, QStringLiteral("+"), kDigitSize, clRed,
                true, Qt::AlignRight);
        w.Rule(c.left + kPitch, y + 6, kPitch * c.places, 1.5, InkColor);
        y += kRow + 4;
        WriteDigits(w, c.Right(), y, Q(p.result), clRed);
        WriteBaseAfter(w, c, y, p.base);
    }
    const QString checkLine = QStringLiteral("Проверка: %1 × %2 = %3 (в десятичной)")
                                  .arg(Decimal(p.top, p.base), Decimal(p.bottom, p.base), Decimal(p.result, p.base));
    WriteCheck(w, y + kRow + 4, checkLine);
    spoken << QStringLiteral("Произведение — сумма строк: %1.").arg(Based(Q(p.result), p.base)) << checkLine + u'.';
    w.text = spoken.join(u'\n');
    return w;
}

// Follows the steps of the engine: each one with a digit other than 0 gives the part being
// divided, the subtracted number and a rule. The rest of a step is not written by itself; it shows
// as the start of the next part, and after the last step as the remainder.
Working QuotientWorkingOf(const engine::ColumnQuotient& q) {
    Working w;
    QStringList spoken{QStringLiteral("Деление уголком %1: %2 : %3.").arg(OperationName(q.base), Q(q.dividend), Q(q.divisor))};
    const int columns = static_cast<int>(q.dividend.size());
    const Columns c{.places = columns};
    // The right edge of the column under dividend digit number end, counted from 0 on the left.
    // The 2 covers the sign column and the digit's own width, so for the last digit it equals
    // c.Right().
    const auto rightOf = [&](std::size_t end) { return c.left + kPitch * (static_cast<qreal>(end) + 2); };
    qreal y = 4 + Ascent(kDigitSize);
    WriteDigits(w, c.Right(), y, Q(q.dividend), clBlue);
    // The corner: a bar after the dividend, the divisor, the quotient under it.
    const qreal bar = c.Right() + 6;
    const qreal cornerWidth = kPitch * static_cast<qreal>(std::max(q.divisor.size(), q.quotient.size())) + 8;
    w.Rule(bar, y - Ascent(kDigitSize) - 2, 1.5, 2 * kRow, InkColor);
    // WriteDigits aligns to the right, so the right edge is computed from the length. That makes
    // the divisor and the quotient below it both start 4 after the bar.
    WriteDigits(w, bar + 4 + kPitch * static_cast<qreal>(q.divisor.size()), y, Q(q.divisor), clBlue);
    w.Rule(bar, y + 6, cornerWidth, 1.5, InkColor);
    WriteDigits(w, bar + 4 + kPitch * static_cast<qreal>(q.quotient.size()), y + kRow, Q(q.quotient), clRed);
    bool first = true;
    for (const engine::DivisionStep& step : q.steps) {
        // A 0 in the quotient subtracts nothing, so it is spoken but gets no rows. The part of the
        // next step already includes the digits brought down meanwhile.
        if (step.digit == '0') {
            spoken << QStringLiteral("%1 меньше %2: цифра частного 0.").arg(Q(step.part), Q(q.divisor));
            continue;
        }
        const qreal right = rightOf(step.end);
        // The first part is the beginning of the dividend, which already stands in the top row, so
        // it is not written again. In 101101 : 11 the first 11 goes directly under 101, and from
        // the second step on the part, again 101, gets a row of its own.
        if (!first) {
            y += kRow;
            WriteDigits(w, right, y, Q(step.part), InkColor);
        }
        first = false;
        y += kRow;
        WriteDigits(w, right, y, Q(step.subtracted), clBlue);
        // The minus stands left of the subtracted number, raised by 8 to lie between it and the
        // row above.
        w.Write(right - kPitch * static_cast<qreal>(step.subtracted.size()) - 4, y - 8, QStringLiteral("−"), kDigitSize, InkColor,
                true, Qt::AlignRight);
        // As wide as the longer of the two numbers: 101 over 11 gets a rule of three columns.
        w.Rule(right - kPitch * static_cast<qreal>(std::max(step.part.size(), step.subtracted.size())), y + 6,
               kPitch * static_cast<qreal>(std::max(step.part.size(), step.subtracted.size())), 1.5, InkColor);
        spoken << QStringLiteral("%1 : %2 — цифра частного %3; вычитаем %4, остаётся %5.")
                      .arg(Q(step.part), Q(q.divisor), QString(QLatin1Char(step.digit)), Q(step.subtracted), Q(step.rest));
    }
    y += kRow;
    // The remainder ends under the last digit of the dividend, since by then all its digits have
    // been brought down. It is written even when it is 0.
    WriteDigits(w, rightOf(q.dividend.size() - 1), y, Q(q.remainder), clRed);
    const QString resultLine = QStringLiteral("Частное %1, остаток %2.").arg(Based(Q(q.quotient), q.base), Based(Q(q.remainder), q.base));
    const QString checkLine = QStringLiteral("Проверка: %1 : %2 = %3, остаток %4 (в десятичной)")
                                  .arg(Decimal(q.dividend, q.base), Decimal(q.divisor, q.base),
                                       Decimal(q.quotient, q.base), Decimal(q.remainder, q.base));
    w.Reach(bar + cornerWidth, 0);
    WriteCheck(w, y + kRow + 2, resultLine);
    WriteCheck(w, y + kRow + 2 + Page::LineSpacing(kNoteSize), checkLine);
    spoken << resultLine << checkLine + u'.';
    w.text = spoken.join(u'\n');
    return w;
}

} // namespace app::artwork
