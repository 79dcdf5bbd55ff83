// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/images/imagetexts.h"

#include "app/text.h"
#include "app/units.h"

#include <QLocale>

namespace app {

namespace img = engine::image;

namespace {

struct Named {
    std::uint32_t rgb;
    const char16_t* name;
};

// The colours of the 2, 4, 8 and 16 colour palettes.
constexpr Named kNames[] = {
    {0x000000, u"чёрный"},        {0xFFFFFF, u"белый"},         {0xFF0000, u"красный"},
    {0x00FF00, u"зелёный"},       {0x0000FF, u"синий"},         {0x00FFFF, u"голубой"},
    {0xFF00FF, u"пурпурный"},     {0xFFFF00, u"жёлтый"},        {0x0000AA, u"тёмно-синий"},
    {0x00AA00, u"тёмно-зелёный"}, {0x00AAAA, u"бирюзовый"},     {0xAA0000, u"тёмно-красный"},
    {0xAA00AA, u"фиолетовый"},    {0xAA5500, u"коричневый"},    {0xAAAAAA, u"светло-серый"},
    {0x555555, u"тёмно-серый"},   {0x5555FF, u"светло-синий"},  {0x55FF55, u"светло-зелёный"},
    {0x55FFFF, u"светло-голубой"}, {0xFF5555, u"светло-красный"}, {0xFF55FF, u"светло-пурпурный"},
    {0xFFFF55, u"светло-жёлтый"},
};

// Built once, on first use; numbers get a decimal comma whatever the desktop's locale is.
const QLocale& Russian() {
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    return russian;
}

// The non-breaking space keeps the number and its noun on one line, and Plural picks the noun's
// form from the same n.
QString Counted(std::uint64_t n, const char16_t* one, const char16_t* few, const char16_t* many) {
    return Grouped(n) + u'\u00A0' +
           Plural(n, QString::fromUtf16(one), QString::fromUtf16(few), QString::fromUtf16(many));
}

} // namespace

// Only an exact match counts: a shade one step off a palette colour gets an empty string, which
// ColourText and SpokenColour take as the sign to fall back on the code.
QString ColourName(img::Rgb colour) {
    for (const Named& n : kNames)
        if (n.rgb == colour.Packed()) return QString::fromUtf16(n.name);
    return {};
}

QString ColourText(img::Rgb colour) {
    const QString name = ColourName(colour);
    return name.isEmpty() ? QString::fromLatin1(img::ToHex(colour)) : name;
}

QString SpokenColour(img::Rgb colour) {
    const QString hex = QString::fromLatin1(img::ToHex(colour));
    const QString name = ColourName(colour);
    if (!name.isEmpty()) return name + QStringLiteral(", ") + hex;
    return QStringLiteral("%1: красный %2, зелёный %3, синий %4").arg(hex).arg(colour.r).arg(colour.g).arg(colour.b);
}

QString Grouped(std::uint64_t n) { return FormatCount(n); }

// The number of decimals is fixed, so zeros at the end stay: 1.5 gives "1,50".
QString Decimal(double value, int places) {
    QString text = Russian().toString(value, 'f', places);
    return text;
}

QString Bits(std::uint64_t n) { return Counted(n, u"бит", u"бита", u"бит"); }
QString Bytes(std::uint64_t n) { return Counted(n, u"байт", u"байта", u"байт"); }
QString Pixels(std::uint64_t n) { return Counted(n, u"пиксель", u"пикселя", u"пикселей"); }
QString Colours(std::uint64_t n) { return Counted(n, u"цвет", u"цвета", u"цветов"); }
QString Times(std::uint64_t n) { return QStringLiteral("в ") + Counted(n, u"раз", u"раза", u"раз"); }

// Each further unit is added only while the one before came out whole and the volume reaches at
// least one of the next. A 1920 × 1080 picture at 24 bits has 49 766 400 bits, which is 6 220 800
// bytes, exactly 6075 Кбайт, and then ≈ 5,93 Мбайт. 100 bits end at once with ≈ 12,50 байта.
QString VolumeChain(std::uint64_t bits) {
    QString chain = Bits(bits);
    // Less than a byte stays in bits, zero included, rather than becoming a fraction of a byte.
    if (bits < 8) return chain;
    // Adds one link to the chain and returns whether it was exact, that is, whether a larger unit
    // may follow.
    const auto step = [&](img::Unit unit, const char16_t* one, const char16_t* few, const char16_t* many) {
        if (img::IsWholeIn(bits, unit)) {
            chain += QStringLiteral(" = ") + Counted(img::WholeIn(bits, unit), one, few, many);
            return true;
        }
        // Not whole: the value with two decimals is said once, and the
        // chain ends there. The noun after a fraction takes its "few" form.
        chain += QStringLiteral(" ≈ ") + Decimal(img::In(bits, unit)) + u'\u00A0' + QString::fromUtf16(few);
        return false;
    };
    if (!step(img::Unit::Byte, u"байт", u"байта", u"байт")) return chain;
    if (bits < img::BitsOf(img::Unit::Kilobyte)) return chain;
    if (!step(img::Unit::Kilobyte, u"Кбайт", u"Кбайт", u"Кбайт")) return chain;
    if (bits < img::BitsOf(img::Unit::Megabyte)) return chain;
    // The largest unit of the chain, so whether it came out whole no longer matters.
    step(img::Unit::Megabyte, u"Мбайт", u"Мбайт", u"Мбайт");
    return chain;
}

QString PictureVolumeLine(int width, int height, int bitsPerPixel) {
    // Both sides are widened before the call, so their product need not fit in an int.
    const std::uint64_t bits = img::VolumeBits(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height),
                                               bitsPerPixel);
    // The noun goes with the last number said: "8 × 8 пикселей".
    return QStringLiteral("%1 × %2 × %3 = %4")
        .arg(width)
        .arg(Pixels(static_cast<std::uint64_t>(height)), Bits(static_cast<std::uint64_t>(bitsPerPixel)),
             VolumeChain(bits));
}

QString StandardUnitsLine(std::uint64_t bits) {
    // One threshold, the SI megabyte, picks both units, so the two numbers are always of the same
    // order. At exactly 1 000 000 bytes the line says 1,00 МБ = 0,95 МиБ, though the second is
    // still short of one; 32 bytes give 0,03 in both кБ and КиБ.
    const bool mega = bits >= img::BitsOf(img::Unit::SiMegabyte);
    const img::Unit si = mega ? img::Unit::SiMegabyte : img::Unit::SiKilobyte;
    const img::Unit iec = mega ? img::Unit::Mebibyte : img::Unit::Kibibyte;
    return QStringLiteral("в единицах СИ и МЭК: %1 %2 = %3 %4")
        .arg(Decimal(img::In(bits, si)), mega ? QStringLiteral("МБ") : QStringLiteral("кБ"),
             Decimal(img::In(bits, iec)), mega ? QStringLiteral("МиБ") : QStringLiteral("КиБ"));
}

} // namespace app
