// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/artwork.h"

#include "app/widgets/look.h"
#include "app/widgets/pixelart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

namespace app::artwork {

namespace {

// Draws small pictures in code and returns them as images or, for the arrow button, as an icon.
// The pictures with text build their fonts here, measure the text with them and centre the whole
// group, so a change of font shifts everything placed after it. These and the framed arrow are
// painted in design coordinates on a canvas that is given the scale. The thick two-coloured arrow
// is instead computed pixel by pixel at design size, mirrored if asked and enlarged last; its icon
// is made from that result, once per glyph scale.
QFont PixelFont(const QString& family, int pixelSize, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QImage TopicArrow(qreal scale) {
    QImage image = Canvas(16, 16, scale, Qt::white);
    QPainter painter(&image);
    const QColor frame(128, 128, 128);
    for (const QRect& side : {QRect(0, 0, 16, 1), QRect(0, 15, 16, 1), QRect(0, 0, 1, 16), QRect(15, 0, 1, 16)})
        painter.fillRect(side, frame);
    // The shaft fills columns 3 to 7 in rows 7 and 8. The head starts in column 8 with rows 3 to
    // 12 and ends in column 12 with rows 7 and 8, so its tip stays level with the shaft.
    painter.fillRect(3, 7, 5, 2, Qt::black);
    // The head: each column a pixel shorter at both ends, down to the tip.
    for (int step = 0; step < 5; ++step) painter.fillRect(8 + step, 3 + step, 1, 10 - 2 * step, Qt::black);
    return image;
}

QImage Placeholder(int power, int width, int height, qreal scale) {
    QImage image = Canvas(width, height, scale, clSilver);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(clBlue);
    const QFont letterFont = PixelFont(QStringLiteral("Liberation Serif"), 32, true);
    const QFont indexFont = PixelFont(QStringLiteral("Liberation Serif"), 16);
    const QString letter = QStringLiteral("a");
    const QString index = QString::number(power);
    const QFontMetricsF letterMetrics(letterFont);
    const QFontMetricsF indexMetrics(indexFont);
    const qreal total = letterMetrics.horizontalAdvance(letter) + indexMetrics.horizontalAdvance(index);
    // Letter and index are centred as one group, so a wider index moves the letter to the left.
    const qreal left = (width - total) / 2;
    const qreal baseline = 23; // the slots lie lower than the weights: level with both
    painter.setFont(letterFont);
    painter.drawText(QPointF(left, baseline), letter);
    painter.setFont(indexFont);
    // The index starts where the letter's advance ends; its baseline of 28, 5 pixels below the
    // letter's, makes it a subscript.
    painter.drawText(QPointF(left + letterMetrics.horizontalAdvance(letter), baseline + 5), index);
    return image;
}

QImage Weight(int base, int power, bool last, qreal scale) {
    constexpr int kWidth = 61;
    constexpr int kHeight = 32;
    constexpr qreal kBaseline = 28; // level with the 32 px digits beside it
    constexpr qreal kMargin = 2;
    constexpr qreal kDot = 3.4;
    constexpr qreal kDotGap = 2;   // the dot binds to the base
    constexpr qreal kSignGap = 5;  // the sign stands apart, as in print
    QImage image = Canvas(kWidth, kHeight, scale, clSilver);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QString baseText = QString::number(base);
    const QString powerText = QString::number(power);
    const QString sign = last ? QStringLiteral("=") : QStringLiteral("+");
    // As large as the room allows: two-digit bases get a smaller type.
    int size = 28;
    QFont baseFont;
    QFont powerFont;
    qreal baseWidth = 0;
    qreal powerWidth = 0;
    qreal signWidth = 0;
    // Margins, dot and gaps take 4 + 3.4 + 2 + 5 = 14.4 of the 61 pixels, which leaves 46.6 for
    // the three texts. The exponent has four sevenths of the base's size in whole pixels: 16 at
    // 28, 15 at 27. Size 12 ends the loop whether the texts fit or not.
    for (;; --size) {
        baseFont = PixelFont(QStringLiteral("Liberation Serif"), size);
        powerFont = PixelFont(QStringLiteral("Liberation Serif"), size * 4 / 7);
        const QFontMetricsF baseMetrics(baseFont);
        baseWidth = baseMetrics.horizontalAdvance(baseText);
        powerWidth = QFontMetricsF(powerFont).horizontalAdvance(powerText);
        signWidth = baseMetrics.horizontalAdvance(sign);
        if (2 * kMargin + kDot + kDotGap + baseWidth + powerWidth + kSignGap + signWidth <= kWidth || size <= 12) break;
    }
    // The margins are left out because the group is centred on the full width; after a fit, at
    // least kMargin remains on each side.
    const qreal groupWidth = kDot + kDotGap + baseWidth + powerWidth + kSignGap + signWidth;
    const qreal dotLeft = (kWidth - groupWidth) / 2;
    const qreal powerLeft = dotLeft + kDot + kDotGap;
    const qreal signLeft = powerLeft + baseWidth + powerWidth + kSignGap;
    const QFontMetricsF baseMetrics(baseFont);
    const qreal axis = kBaseline - baseMetrics.xHeight() * 0.55;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(dotLeft + kDot / 2, axis), kDot / 2, kDot / 2);
    painter.setPen(Qt::black);
    painter.setFont(baseFont);
    painter.drawText(QPointF(powerLeft, kBaseline), baseText);
    painter.drawText(QPointF(signLeft, kBaseline), sign);
    painter.setFont(powerFont);
    painter.drawText(QPointF(powerLeft + baseWidth, kBaseline - baseMetrics.capHeight() * 0.55), powerText);
    return image;
}

QImage DirectionArrow(bool back, int scale) {
    constexpr int kWidth = 60;
    constexpr int kHeight = 25;
    constexpr int kAxis = 12;
    constexpr int kTail = 2;      // the shaft's first column
    constexpr int kNeck = 38;     // where the head begins
    constexpr int kTip = 57;
    constexpr int kShaftHalf = 4; // the shaft is 9 pixels thick
    constexpr int kHeadHalf = 11;
    // Whether a pixel belongs to the arrow: the shaft, or the head narrowing
    // evenly from its base to the tip.
    const auto inside = [](int x, int y) {
        const int dy = y > kAxis ? y - kAxis : kAxis - y;
        if (x >= kTail && x < kNeck) return dy <= kShaftHalf;
        // Multiplied out to stay in whole numbers. The half-height falls from 11 at column 38 to 0
        // at column 57; at column 50 the test is dy * 19 <= 77, so dy reaches 4.
        if (x >= kNeck && x <= kTip) return dy * (kTip - kNeck) <= kHeadHalf * (kTip - x);
        return false;
    };
    const QColor ground(255, 255, 255);
    const QColor shaft(0, 0, 255);
    const QColor shaftEdge(0, 0, 128);
    const QColor shaftLight(96, 128, 255);
    const QColor head(255, 0, 0);
    const QColor headEdge(128, 0, 0);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(ground);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!inside(x, y)) continue;
            // An arrow pixel with a neighbour outside the arrow is outline. Where shaft and head
            // meet, both sides are inside, so no dark line is drawn between them.
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            const bool isHead = x >= kNeck;
            QColor color = isHead ? head : shaft;
            if (edge) color = isHead ? headEdge : shaftEdge;
            else if (!isHead && y == kAxis - kShaftHalf + 1) color = shaftLight; // a highlight along the top
            image.setPixel(x, y, color.rgb());
        }
    }
    // Mirroring swaps left and right only, so the highlight stays on top.
    return Blocks(back ? image.mirrored(true, false) : image, scale);
}

QIcon DirectionArrowIcon(bool back) {
    QIcon icon;
    for (const int scale : kGlyphScales) {
        QImage glyph = DirectionArrow(back, scale).convertToFormat(QImage::Format_ARGB32);
        // The arrow keeps to columns 2 to 57 and rows 1 to 23, in either direction, so the bottom
        // left corner shows the ground. No colour of the arrow equals it, and an exact comparison
        // is enough.
        const QRgb ground = glyph.pixel(0, glyph.height() - 1);
        for (int y = 0; y < glyph.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
            for (int x = 0; x < glyph.width(); ++x)
                if (line[x] == ground) line[x] = qRgba(0, 0, 0, 0);
        }
        glyph.setDevicePixelRatio(1); // the icon tells its sizes apart by pixels
        icon.addPixmap(QPixmap::fromImage(glyph));
    }
    return icon;
}

} // namespace app::artwork
