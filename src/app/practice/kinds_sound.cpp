// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of task on sound as the windows show them: the volume of a
// recording, its duration, depth or rate from its volume, a recording made
// again, and the time to send one. Each solution is a few lines: the data
// with their units converted, the formula, the numbers put in with their
// powers of two gathered, the rounding said in words, and the chain of units.
#include "app/practice/kinds.h"
#include "app/practice/solution.h"
#include "app/practice/wording.h"

#include "app/pages/markup.h"
#include "app/text.h"
#include "app/units.h"
#include "app/widgets/look.h"
#include "engine/practice_sound.h"

#include <QStringList>

#include <cmath>

namespace app::practice {

namespace {

using namespace artwork;
using engine::practice::Factor;
using engine::practice::Recording;
using Unit = engine::InfoUnit;

// Words and solves the tasks on uncompressed sound, whose volume is rate times depth times
// channels times seconds. For each kind one function builds the solution as a list of lines in
// markup; DrawLines puts the list on the page and SpokenLines turns it into plain text, so both
// tell the same steps. The recording and the other numbers are unpacked from the task by the
// engine, and the result is read from the task's answer, so the lines explain a value found
// beforehand. Every list holds its answer at index 3, the index the drawing functions pass to have
// it highlighted. SoundTexts hands out the finished rows.
constexpr QChar kNbsp(0x00A0);

QString Count(std::uint64_t n) { return FormatCount(n); }

// 2^{p} in the markup.
QString Power(int p) { return QStringLiteral("2^{%1}").arg(p); }

QString RateText(const Recording& r) {
    // The flag only chooses how the rate is written; the rate itself is kept in hertz in both
    // cases.
    if (!r.rateInKilohertz) return Count(static_cast<std::uint64_t>(r.rate)) + kNbsp + QStringLiteral("Гц");
    // 44 100 Гц is 44,1 кГц, 11 025 Гц 11,025 кГц.
    QString kilo = QString::number(r.rate / 1000);
    if (r.rate % 1000 != 0) {
        // The remainder is padded to three digits before its trailing zeros go: 11 025 leaves 25,
        // written 025, giving 11,025, where the bare 25 would read as 11,25. For 44 100 the
        // remainder 100 shrinks to 1. It is not zero here, so the loop stops at a digit.
        QString digits = QStringLiteral("%1").arg(r.rate % 1000, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        kilo += QLatin1Char(',') + digits;
    }
    return kilo + kNbsp + QStringLiteral("кГц");
}

// "2 минуты", "45 секунд": as the task says it, after "длится" ("1 минуту")
// or after "длительность" ("1 минута").
QString TimeText(const Recording& r, bool afterLasts = true) {
    // The division drops a remainder, so a recording marked as timed in minutes must last a
    // multiple of 60 seconds.
    if (r.timeInMinutes)
        return Counted(r.seconds / 60, afterLasts ? QStringLiteral("минуту") : QStringLiteral("минута"),
                       QStringLiteral("минуты"), QStringLiteral("минут"));
    return Counted(r.seconds, afterLasts ? QStringLiteral("секунду") : QStringLiteral("секунда"),
                   QStringLiteral("секунды"), QStringLiteral("секунд"));
}

QString ChannelsText(const Recording& r) {
    // Only 2 reads as stereo, and every other count as one channel. Given and FactorTask make the
    // same test, so a further number of channels would need a change in all three.
    return r.channels == 2 ? QStringLiteral("Стереозапись (два канала)") : QStringLiteral("Монозапись (один канал)");
}

// The power of two a unit holds in bits: 3, 13, 23.
int UnitPower(Unit unit) { return engine::BitsInUnitPower(unit); }

// The number is already counted in the given unit, not in bits: 20 with megabytes means 20 Мбайт.
QString Amount(std::uint64_t n, Unit unit) { return FormatAmountIn(engine::AmountOf(n), unit); }

// "Дано: f = 44,1 кГц = 44 100 Гц; b = 16 бит; k = 2 (стерео); t = 2 мин = 120 с".
QString Given(const Recording& r, bool rate, bool depth, bool time) {
    // The three flags leave out the quantity the task asks for, so that the data do not give the
    // answer away. The channels have no flag because no task here asks for them.
    QStringList parts;
    if (rate) {
        QString f = QStringLiteral("*f* = ") + RateText(r);
        // The formula works in hertz and seconds, so a rate worded in kilohertz, like a time
        // worded in minutes, is followed by its converted value.
        if (r.rateInKilohertz) f += QStringLiteral(" = ") + Count(static_cast<std::uint64_t>(r.rate)) + kNbsp + QStringLiteral("Гц");
        parts << f;
    }
    if (depth) parts << QStringLiteral("*b* = ") + Bits(r.bits);
    parts << QStringLiteral("*k* = %1 (%2)").arg(r.channels).arg(r.channels == 2 ? QStringLiteral("стерео") : QStringLiteral("моно"));
    if (time) {
        QString t = QStringLiteral("*t* = ");
        if (r.timeInMinutes) t += QStringLiteral("%1%2мин = ").arg(r.seconds / 60).arg(kNbsp);
        parts << t + Count(static_cast<std::uint64_t>(r.seconds)) + kNbsp + QStringLiteral("с");
    }
    // FactorLines and TransferLines cut off exactly one character, this full stop, to add further
    // data. A longer ending would leave part of it in the middle of their line.
    return QStringLiteral("Дано: ") + parts.join(QStringLiteral("; ")) + u'.';
}

// The factors with their powers of two taken out: "44 100 = 11 025 · 2^{2}",
// and the odd rest of their product with the sum of the powers.
struct Gathered {
    // Holds only the factors that contain a two; an odd factor has nothing to take out.
    QStringList shown;
    // Together with power this keeps the product of the factors gathered so far as odd · 2^power,
    // starting from 1 · 2^0 for none.
    std::uint64_t odd = 1;
    int power = 0;
};
Gathered Gather(std::initializer_list<std::uint64_t> factors) {
    Gathered g;
    // For 44 100, 16, 2 and 120 the odd parts are 11 025, 1, 1 and 15, and the powers 2, 4, 1 and
    // 3. The result is 165 375 · 2^10, which equals the full product 169 344 000.
    for (const std::uint64_t factor : factors) {
        const engine::practice::PowerOfTwo split = engine::practice::SplitPowerOfTwo(factor);
        g.odd *= split.odd;
        g.power += split.power;
        // The skip must come after the two updates above: an odd factor is not shown but still
        // belongs to the product. A mono recording's 1 is passed over in this way.
        if (split.power == 0) continue;
        // A pure power of two is written without its odd part, 16 = 2^4 and not 16 = 1 · 2^4.
        g.shown << (split.odd == 1 ? Count(factor) + QStringLiteral(" = ") + Power(split.power)
                                   : Count(factor) + QStringLiteral(" = ") + Count(split.odd) + QStringLiteral(" · ") +
                                         Power(split.power));
    }
    return g;
}

// "бит → байт: : 8 = 2^{3}; байт → Кбайт: : 1024 = 2^{10}; ..."
QString UnitChain(Unit to) {
    // The chain grows with the unit: kilobytes add one link, megabytes add both, and other units
    // stop at the byte.
    QString chain = QStringLiteral("Единицы: 1 байт = 8 бит = 2^{3} бит");
    if (to == Unit::Kilobyte || to == Unit::Megabyte) chain += QStringLiteral(", 1 Кбайт = 1024 байт = 2^{10} байт = 2^{13} бит");
    if (to == Unit::Megabyte) chain += QStringLiteral(", 1 Мбайт = 1024 Кбайт = 2^{10} Кбайт = 2^{23} бит");
    return chain + u'.';
}

// Each paragraph starts 4 below the bottom of the one before, so long lines may wrap freely. The
// line at answerLine is emphasised in red, and the first line takes the heading colour unless it
// is the answer. An index outside the list simply highlights nothing.
void DrawLines(Page& page, const QStringList& lines, int answerLine) {
    const QRectF board = WholeBoard(page);
    qreal y = board.top() + 8;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool answer = i == answerLine;
        y = page.Paragraph(board.left() + 12, y, board.width() - 24,
                           Rich(lines[i], answer ? clRed : (i == 0 ? HeadingColor : InkColor), answer), kNoteSize) +
            4;
    }
}

QString SpokenLines(const QStringList& lines) {
    QStringList plain;
    // Each step loses its markup by itself and stays on its own line.
    for (const QString& line : lines) plain << MarkupToPlain(line);
    return plain.join(u'\n');
}

// --- The volume of a recording ---------------------------------------------

QString VolumeTask(const Task& task) {
    const Recording r = engine::practice::RecordingOf(task);
    return QStringLiteral("%1: частота дискретизации %2, глубина кодирования %3, длительность %4, без сжатия. "
                          "Каков её объём в %5, округлённый до целого?")
        .arg(ChannelsText(r), RateText(r), Bits(r.bits), TimeText(r, false),
             engine::practice::AskedUnit(task) == Unit::Megabyte ? QStringLiteral("Мбайтах")
                                                                 : QStringLiteral("Кбайтах"));
}

QString VolumeAnswer(const Task& task) {
    // The stored answer must be plain digits, since toULongLong gives 0 for text it cannot read.
    // It is already counted in the asked unit, so nothing is converted here.
    return Amount(FromChars(task.answer).toULongLong(), engine::practice::AskedUnit(task));
}

// The steps are the data, the product in bits, the cancelling of powers, the rounding and the
// units. The third step carries the reasoning: with both volume and unit written through powers of
// two, the division becomes a subtraction of exponents.
QStringList VolumeLines(const Task& task) {
    const Recording r = engine::practice::RecordingOf(task);
    const Unit unit = engine::practice::AskedUnit(task);
    const std::uint64_t bits = r.Bits();
    const Gathered g = Gather({static_cast<std::uint64_t>(r.rate), static_cast<std::uint64_t>(r.bits),
                               static_cast<std::uint64_t>(r.channels), static_cast<std::uint64_t>(r.seconds)});
    const int unitPower = UnitPower(unit);
    QStringList lines;
    lines << Given(r, true, true, true);
    lines << QStringLiteral("*I* = *f* · *b* · *k* · *t* = %1 · %2 · %3 · %4 = %5.")
                 .arg(Count(static_cast<std::uint64_t>(r.rate)), QString::number(r.bits), QString::number(r.channels),
                      Count(static_cast<std::uint64_t>(r.seconds)), Amount(bits, Unit::Bit));
    // The powers of two gathered and cancelled against the unit's.
    QString powers = g.shown.join(QStringLiteral(", ")) + QStringLiteral("; 1 ") + UnitName(unit) +
                     QStringLiteral(" = ") + Power(unitPower) + QStringLiteral(" бит. ");
    powers += QStringLiteral("*I* = ") + Count(g.odd) + QStringLiteral(" · ") + Power(g.power) + QStringLiteral(" : ") +
              Power(unitPower) + QStringLiteral(" ") + UnitName(unit) + QStringLiteral(" = ");
    // The volume of 165 375 · 2^10 bits in megabytes leaves 10 − 23 = −13. A negative rest is
    // written as a division with the sign turned, 165 375 : 2^13, a positive one as a factor, and
    // at zero the odd part stands alone.
    const int left = g.power - unitPower;
    if (left >= 0) powers += Count(g.odd) + (left > 0 ? QStringLiteral(" · ") + Power(left) : QString());
    else powers += Count(g.odd) + QStringLiteral(" : ") + Power(-left);
    const double exact = engine::practice::ExactVolume(task);
    const std::uint64_t answer = FromChars(task.answer).toULongLong();
    // The volume is a double, so a whole value is recognised within a tolerance instead of by
    // equality. The result decides both the sign, = or ≈, and which sentence states the answer, so
    // the two always match.
    const bool whole = std::abs(exact - std::round(exact)) < 1e-9;
    powers += (whole ? QStringLiteral(" = ") : QStringLiteral(" ≈ ")) + FormatDecimal(exact, 2) + kNbsp + UnitName(unit) + u'.';
    lines << powers;
    if (whole) {
        lines << QStringLiteral("Делится без остатка: ответ %1.").arg(Amount(answer, unit));
    } else {
        // Only a value that is not whole has two distinct neighbours to compare. With 165 375 :
        // 2^13 ≈ 20,19 they are 20 and 21, and the nearer one, 20, has to be the stored answer.
        const auto below = static_cast<std::uint64_t>(std::floor(exact));
        lines << QStringLiteral("%1 лежит между %2 и %3 и ближе к %4: округляем до %4. Ответ: %5.")
                     .arg(FormatDecimal(exact, 2), Count(below), Count(below + 1), Count(answer), Amount(answer, unit));
    }
    lines << UnitChain(unit);
    return lines;
}

void DrawVolume(Page& page, const Task& task) { DrawLines(page, VolumeLines(task), 3); }
QString VolumeSpoken(const Task& task) { return SpokenLines(VolumeLines(task)); }

// --- A factor from the volume ------------------------------------------------

QString VolumeGiven(const Task& task) {
    // Used in the question and again in the data of the solution, so the volume reads the same in
    // both.
    return Amount(engine::practice::GivenVolume(task), engine::practice::GivenUnit(task));
}

QString FactorTask(const Task& task) {
    const Recording r = engine::practice::RecordingOf(task);
    // The bare noun is used instead of ChannelsText because the sentence runs straight on after
    // it.
    const QString kind = r.channels == 2 ? QStringLiteral("Стереозапись") : QStringLiteral("Монозапись");
    // Each wording gives the volume and every factor but the one asked for.
    switch (engine::practice::AskedFactor(task)) {
    case Factor::Seconds:
        return QStringLiteral("%1 с частотой дискретизации %2 и глубиной кодирования %3 занимает %4 без сжатия. "
                              "Сколько секунд она длится?")
            .arg(kind, RateText(r), Bits(r.bits), VolumeGiven(task));
    case Factor::Depth:
        return QStringLiteral("%1 с частотой дискретизации %2 длится %3 и занимает %4 без сжатия. Какова глубина "
                              "кодирования в битах?")
            .arg(kind, RateText(r), TimeText(r), VolumeGiven(task));
    case Factor::Rate:
        return QStringLiteral("%1 с глубиной кодирования %2 длится %3 и занимает %4 без сжатия. Какова частота "
                              "дискретизации в герцах?")
            .arg(kind, Bits(r.bits), TimeText(r), VolumeGiven(task));
    }
    // Reached only by a value outside the three cases; the empty string keeps the function
    // returning something on every path.
    return QString();
}

QString FactorAnswer(const Task& task) {
    // The same number means seconds, bits or hertz depending on the asked factor. A rate is
    // written in hertz even if the recording is marked for kilohertz, because the question asks
    // for hertz.
    const std::uint64_t n = FromChars(task.answer).toULongLong();
    switch (engine::practice::AskedFactor(task)) {
    case Factor::Seconds: return Count(n) + kNbsp + QStringLiteral("с");
    case Factor::Depth: return Bits(static_cast<int>(n));
    case Factor::Rate: return Count(n) + kNbsp + QStringLiteral("Гц");
    }
    return QString();
}

QStringList FactorLines(const Task& task) {
    const Recording r = engine::practice::RecordingOf(task);
    const Factor asked = engine::practice::AskedFactor(task);
    const Unit unit = engine::practice::GivenUnit(task);
    const std::uint64_t given = engine::practice::GivenVolume(task);
    const std::uint64_t bits = r.Bits();
    QStringList lines;
    // Each flag is off for the asked factor alone. The volume then goes into bits through the
    // power of its unit: 1875 Кбайт = 1875 · 2^13 = 15 360 000 бит. The equality is written as
    // exact, so the given volume times its unit must match r.Bits().
    lines << Given(r, asked != Factor::Rate, asked != Factor::Depth, asked != Factor::Seconds).chopped(1) +
                 QStringLiteral("; *I* = ") + VolumeGiven(task) + QStringLiteral(" = ") + Count(given) +
                 QStringLiteral(" · ") + Power(UnitPower(unit)) + QStringLiteral(" бит = ") + Amount(bits, Unit::Bit) + u'.';
    // Widens each factor before it is multiplied, so the products below are formed in 64 bits and
    // not in int.
    const auto u = [](int v) { return static_cast<std::uint64_t>(v); };
    QString formula, numbers;
    std::uint64_t divisor = 1;
    // In each case the divisor is the product of the three known factors, and formula, divisor and
    // numbers name them in the same order. For 16 000 Hz, 16 bits and one channel the divisor is
    // 256 000, and 15 360 000 : 256 000 = 60 seconds.
    switch (asked) {
    case Factor::Seconds:
        formula = QStringLiteral("*t* = *I* : (*f* · *b* · *k*)");
        divisor = u(r.rate) * u(r.bits) * u(r.channels);
        numbers = QStringLiteral("%1 · %2 · %3").arg(Count(u(r.rate))).arg(r.bits).arg(r.channels);
        break;
    case Factor::Depth:
        formula = QStringLiteral("*b* = *I* : (*f* · *k* · *t*)");
        divisor = u(r.rate) * u(r.channels) * u(r.seconds);
        numbers = QStringLiteral("%1 · %2 · %3").arg(Count(u(r.rate))).arg(r.channels).arg(Count(u(r.seconds)));
        break;
    case Factor::Rate:
        formula = QStringLiteral("*f* = *I* : (*b* · *k* · *t*)");
        divisor = u(r.bits) * u(r.channels) * u(r.seconds);
        numbers = QStringLiteral("%1 · %2 · %3").arg(r.bits).arg(r.channels).arg(Count(u(r.seconds)));
        break;
    }
    lines << QStringLiteral("Из *I* = *f* · *b* · *k* · *t*: ") + formula + u'.';
    // The symbol on the left is the formula's text up to its first space, so every formula has to
    // begin with its symbol followed by a space.
    lines << QStringLiteral("%1 = %2 : (%3) = %2 : %4 = %5.")
                 .arg(formula.section(u' ', 0, 0), Count(bits), numbers, Count(divisor), FactorAnswer(task));
    // The quotient is not computed here but taken from the task, so this sentence relies on the
    // divisor dividing the bits exactly.
    lines << QStringLiteral("Деление без остатка. Ответ: %1.").arg(FactorAnswer(task));
    lines << UnitChain(unit);
    return lines;
}

void DrawFactor(Page& page, const Task& task) { DrawLines(page, FactorLines(task), 3); }
QString FactorSpoken(const Task& task) { return SpokenLines(FactorLines(task)); }

// --- A recording made again --------------------------------------------------

// "в 3 раза", "в 5 раз".
QString TimesWord(int n) {
    return QStringLiteral("в %1 %2").arg(n).arg(Plural(static_cast<unsigned long long>(n), QStringLiteral("раз"),
                                                       QStringLiteral("раза"), QStringLiteral("раз")));
}

QString RemakeTask(const Task& task) {
    const int old = engine::practice::OldVolume(task);
    const QString grows = TimesWord(engine::practice::Times(task)) + QStringLiteral(" больше");
    const QString shrinks = TimesWord(engine::practice::Divided(task)) + QStringLiteral(" меньше");
    // One flag settles both halves of the sentence: the quantity that grows is named first and the
    // other one shrinks. RemakeLines reads the same flag, which keeps question and solution in
    // step.
    const QString changes = engine::practice::DepthGrows(task)
                                ? QStringLiteral("с глубиной кодирования %1 и частотой дискретизации %2").arg(grows, shrinks)
                                : QStringLiteral("с частотой дискретизации %1 и глубиной кодирования %2").arg(grows, shrinks);
    return QStringLiteral("Монозапись без сжатия занимает %1. Её сделали заново в стерео %2. Сколько Мбайт "
                          "займёт новая запись?")
        .arg(Amount(static_cast<std::uint64_t>(old), Unit::Megabyte), changes);
}

// The unit is fixed because the question itself asks for megabytes.
QString RemakeAnswer(const Task& task) { return Amount(FromChars(task.answer).toULongLong(), Unit::Megabyte); }

QStringList RemakeLines(const Task& task) {
    const int old = engine::practice::OldVolume(task);
    const int times = engine::practice::Times(task);
    const int divided = engine::practice::Divided(task);
    const bool depth = engine::practice::DepthGrows(task);
    QStringList lines;
    lines << QStringLiteral("Дано: *I*_{1} = %1; *k*: 1 → 2 (моно → стерео); %2 %3 больше, %4 %5 меньше.")
                 .arg(Amount(static_cast<std::uint64_t>(old), Unit::Megabyte),
                      depth ? QStringLiteral("*b*") : QStringLiteral("*f*"), TimesWord(times),
                      depth ? QStringLiteral("*f*") : QStringLiteral("*b*"), TimesWord(divided));
    // The time does not change and drops out of the ratio. The constant 2 is the step from mono to
    // stereo, which the question states in fixed words, so it is not read from the task.
    lines << QStringLiteral("*I* = *f* · *b* · *k* · *t* растёт и падает вместе с каждым множителем: "
                            "*I*_{2} = *I*_{1} · %1 · 2 : %2.")
                 .arg(times)
                 .arg(divided);
    // Multiplying comes before dividing, so that the division shown can be whole even where the
    // old volume alone does not divide. With 10 Мбайт, 3 times more and 4 times less it is 60 : 4
    // = 15, though 10 : 4 is not whole.
    lines << QStringLiteral("*I*_{2} = %1 · %2 · 2 : %3 = %4 : %3 = %5.")
                 .arg(old)
                 .arg(times)
                 .arg(divided)
                 .arg(old * times * 2)
                 .arg(RemakeAnswer(task));
    lines << QStringLiteral("Деление без остатка. Ответ: %1.").arg(RemakeAnswer(task));
    // Takes the place of the chain of units, as this solution never converts to bits.
    lines << QStringLiteral("Единицы не меняются: и старый, и новый объём в Мбайтах.");
    return lines;
}

void DrawRemake(Page& page, const Task& task) { DrawLines(page, RemakeLines(task), 3); }
QString RemakeSpoken(const Task& task) { return SpokenLines(RemakeLines(task)); }

// --- Sending a recording -------------------------------------------------------

QString TransferTask(const Task& task) {
    const Recording r = engine::practice::RecordingOf(task);
    return QStringLiteral("%1: частота дискретизации %2, глубина кодирования %3, длительность %4, без сжатия. "
                          "За сколько секунд её передадут по каналу со скоростью %5 бит/с?")
        .arg(ChannelsText(r), RateText(r), Bits(r.bits), TimeText(r, false),
             Count(static_cast<std::uint64_t>(engine::practice::Speed(task))));
}

QString TransferAnswer(const Task& task) {
    return Count(FromChars(task.answer).toULongLong()) + kNbsp + QStringLiteral("с");
}

// Time is volume over speed with both in bits, so no unit of volume enters. The speed is split
// into an odd part and a power of two like the volume, which lets the long division shrink to a
// short one.
QStringList TransferLines(const Task& task) {
    const Recording r = engine::practice::RecordingOf(task);
    const auto speed = static_cast<std::uint64_t>(engine::practice::Speed(task));
    const std::uint64_t bits = r.Bits();
    const Gathered g = Gather({static_cast<std::uint64_t>(r.rate), static_cast<std::uint64_t>(r.bits),
                               static_cast<std::uint64_t>(r.channels), static_cast<std::uint64_t>(r.seconds)});
    const engine::practice::PowerOfTwo v = engine::practice::SplitPowerOfTwo(speed);
    QStringList lines;
    lines << Given(r, true, true, true).chopped(1) + QStringLiteral("; *v* = ") + Count(speed) +
                 QStringLiteral(" бит/с.");
    lines << QStringLiteral("*I* = *f* · *b* · *k* · *t* = %1 · %2 · %3 · %4 = %5; время *T* = *I* : *v*.")
                 .arg(Count(static_cast<std::uint64_t>(r.rate)), QString::number(r.bits), QString::number(r.channels),
                      Count(static_cast<std::uint64_t>(r.seconds)), Amount(bits, Unit::Bit));
    // The powers cancelled where the odd parts divide too: 1875 · 2¹⁵ : (125 · 2⁹) = 15 · 2⁶.
    QString cancelled;
    // The test for zero comes first because the remainder after it would divide by zero. A speed
    // that divides the volume exactly meets all the conditions; otherwise the short form is left
    // out. Equal powers cancel completely, and then only the quotient of the odd parts is shown.
    if (v.odd != 0 && g.odd % v.odd == 0 && g.power >= v.power)
        cancelled = QStringLiteral(" = ") + Count(g.odd / v.odd) +
                    (g.power > v.power ? QStringLiteral(" · ") + Power(g.power - v.power) : QString());
    // The shortened form brings its own equals sign, so when it is empty the line passes directly
    // to the full numbers. In the example above both ways give 960 seconds.
    lines << QStringLiteral("*T* = %1 · %2 : (%3 · %4)%5 = %6 : %7 с = %8.")
                 .arg(Count(g.odd), Power(g.power), Count(v.odd), Power(v.power), cancelled, Count(bits), Count(speed),
                      TransferAnswer(task));
    lines << QStringLiteral("Деление без остатка. Ответ: %1.").arg(TransferAnswer(task));
    lines << QStringLiteral("Единицы: объём в битах, скорость в битах в секунду, время в секундах.");
    return lines;
}

void DrawTransfer(Page& page, const Task& task) { DrawLines(page, TransferLines(task), 3); }
QString TransferSpoken(const Task& task) { return SpokenLines(TransferLines(task)); }

// The rows have the same layout as those for tasks on numbers. A kind missing from this table is
// not handed out by SoundTexts.
const KindText kRows[] = {
    {engine::practice::kSoundVolume, "Объём звукозаписи", VolumeTask, VolumeAnswer, DrawVolume, VolumeSpoken},
    {engine::practice::kSoundFactor, "Длительность, глубина или частота по объёму", FactorTask, FactorAnswer,
     DrawFactor, FactorSpoken},
    {engine::practice::kSoundRemake, "Запись, сделанная заново", RemakeTask, RemakeAnswer, DrawRemake, RemakeSpoken},
    {engine::practice::kSoundTransfer, "Передача звукозаписи", TransferTask, TransferAnswer, DrawTransfer,
     TransferSpoken},
};

} // namespace

// The view stays valid for the whole run, as the table has static storage; callers can read the
// rows but not change them.
std::span<const KindText> SoundTexts() { return kRows; }

} // namespace app::practice
