// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/page.h"

#include "app/text.h"
#include "engine/integer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace app::artwork {

namespace {

// Indices and exponents stay readable from the back of a classroom: never
// below 13 px.
int ScriptSize(int size) { return std::max(13, qRound(size * 0.72)); }

// Width, Write and PlainText's callers see scripts through one rule: measuring and drawing both
// take the font from here, so the x advance in Write matches what Width added up. Scripts get the
// reduced size, normal text the full one.
QFont FontOf(const Fragment& f, int size) {
    QFont font = Font(f.script == Script::Normal ? size : ScriptSize(size), f.bold);
    font.setItalic(f.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Offset added to the baseline, where y grows downwards: negative raises, positive lowers. It is
// taken from the full size, not the reduced script size: at size 20 a superscript rises 8.4 and a
// subscript sinks 4.8.
qreal Shift(Script script, int size) {
    switch (script) {
    case Script::Super: return -0.42 * size;
    case Script::Sub: return 0.24 * size;
    case Script::Normal: break;
    }
    return 0;
}

// Splits a line into words at its spaces; a no-break space keeps its
// neighbours together.
std::vector<Line> Words(const Line& line) {
    // Starts with one empty word so that words.back() is valid from the first piece.
    std::vector<Line> words(1);
    for (const Fragment& f : line) {
        const QStringList parts = f.text.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Only a space opens a new word, never the start of a fragment, so a letter and its
            // subscript stay in one word and can't be parted by a line break.
            if (i > 0) words.emplace_back();
            if (parts[i].isEmpty()) continue;
            Fragment piece = f;
            piece.text = parts[i];
            words.back().push_back(piece);
        }
    }
    // Leading, trailing and doubled spaces leave empty words behind. Dropping them collapses runs
    // of spaces and lets Wrap call front() on each word.
    std::erase_if(words, [](const Line& word) { return word.empty(); });
    return words;
}

// Breaks a line into lines no wider than `width`.
std::vector<Line> Wrap(const Line& text, int size, qreal width) {
    std::vector<Line> lines;
    Line current;
    qreal used = 0;
    const qreal space = QFontMetricsF(Font(size)).horizontalAdvance(QLatin1Char(' '));
    for (const Line& word : Words(text)) {
        const qreal w = Width(word, size);
        // With width 100, used 60, space 5 and a word of 40, the sum is 105 and the line breaks.
        // The test for an empty line keeps a word wider than the column whole on its own line,
        // without an empty line before it.
        if (!current.empty() && used + space + w > width) {
            lines.push_back(current);
            current.clear();
            used = 0;
        }
        if (!current.empty()) {
            current.push_back(Fragment{.text = QStringLiteral(" "), .color = word.front().color});
            used += space;
        }
        current = current + word;
        used += w;
    }
    // Text without words yields no lines, so its paragraph takes no height.
    if (!current.empty()) lines.push_back(current);
    return lines;
}

} // namespace

Line operator+(Line a, const Line& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A line from a small markup: *...* is italic (the letters of formulas),
// _{...} a subscript, ^{...} a superscript.
Line Rich(QStringView markup, const QColor& color, bool bold) {
    Line line;
    for (const MarkupRun& run : ReadMarkup(markup))
        line.push_back(Fragment{.text = run.text, .color = color, .script = run.script, .italic = run.italic, .bold = bold});
    return line;
}

// Plain text in one colour, without markup.
Line Plain(const QString& text, const QColor& color, bool bold) {
    return {Fragment{.text = text, .color = color, .bold = bold}};
}

qreal Width(const Line& line, int size) {
    qreal width = 0;
    for (const Fragment& f : line) width += QFontMetricsF(FontOf(f, size)).horizontalAdvance(f.text);
    return width;
}

qreal Ascent(int size) { return QFontMetricsF(Font(size)).ascent(); }

QString PlainText(const Line& line) {
    // Digits, signs and most of the letters of formulas have Unicode forms.
    static const QString kNormal = QStringLiteral("0123456789+−=()");
    static const QString kSubscript = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎");
    static const QString kSuperscript = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾");
    static const QString kSubLetters = QStringLiteral("aehijklmnoprstuvx");
    static const QString kSubLetterForms = QStringLiteral("ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓ");
    static const QString kSuperLetters = QStringLiteral("abcdefghijklmnoprstuvwxyzABDEGHIJKLMNOPRTUVW");
    static const QString kSuperLetterForms = QStringLiteral("ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻᴬᴮᴰᴱᴳᴴᴵᴶᴷᴸᴹᴺᴼᴾᴿᵀᵁⱽᵂ");
    QString plain;
    for (const Fragment& f : line) {
        if (f.script == Script::Normal) {
            plain += f.text;
            continue;
        }
        const bool sub = f.script == Script::Sub;
        for (const QChar ch : f.text) {
            if (const qsizetype at = kNormal.indexOf(ch); at >= 0) {
                plain += (sub ? kSubscript : kSuperscript)[at];
            } else if (const qsizetype letter = (sub ? kSubLetters : kSuperLetters).indexOf(ch); letter >= 0) {
                plain += (sub ? kSubLetterForms : kSuperLetterForms)[letter];
            } else {
                plain += ch;
            }
        }
    }
    return plain;
}

QString Text(const std::string& bytes) { return FromBytes(bytes); }
QString Number(std::int64_t value) { return FromBytes(engine::IntToStr(value)); }

Line WithBase(const QString& digits, const QString& base, const QColor& color, bool bold) {
    // The subscript stays in regular weight even when the digits are bold.
    return Plain(digits, color, bold) + Line{Fragment{.text = base, .color = color, .script = Script::Sub}};
}

// The painter is kept by reference and must outlive any drawing through the page.
Page::Page(QPainter& painter, QSize size) : painter_(painter), size_(size) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

void Page::Write(qreal x, qreal baseline, const Line& line, int size, Qt::Alignment align) {
    written_.append(PlainText(line));
    if (align & Qt::AlignHCenter) x -= Width(line, size) / 2;
    else if (align & Qt::AlignRight) x -= Width(line, size);
    for (const Fragment& f : line) {
        const QFont font = FontOf(f, size);
        painter_.setFont(font);
        painter_.setPen(f.color);
        painter_.drawText(QPointF(x, baseline + Shift(f.script, size)), f.text);
        x += QFontMetricsF(font).horizontalAdvance(f.text);
    }
}

qreal Page::Title(const QString& text) {
    constexpr int kSize = 17;
    const qreal baseline = 6 + Ascent(kSize);
    Write(width() / 2.0, baseline, Plain(text, HeadingColor, true), kSize, Qt::AlignHCenter);
    Describe(text);
    // The rule lies 7 below the baseline and is 1 thick, so the returned top leaves 5 clear under
    // it.
    const qreal rule = baseline + 7;
    painter_.fillRect(QRectF(10, rule, width() - 20, 1), HeadingColor);
    return rule + 6;
}

qreal Page::Paragraph(qreal left, qreal top, qreal width, const Line& text, int size, Qt::Alignment align) {
    // Described once as a whole, before wrapping, while Write records each wrapped line
    // separately.
    Describe(PlainText(text));
    const qreal leading = LineSpacing(size);
    qreal baseline = top + Ascent(size);
    for (const Line& line : Wrap(text, size, width)) {
        const qreal x = align & Qt::AlignHCenter ? left + width / 2 : left;
        Write(x, baseline, line, size, align);
        baseline += leading;
    }
    // The baseline already stands one leading past the last line, so this equals top plus lines
    // times leading, in step with ParagraphHeight: three lines of 20 return top + 60.
    return baseline - Ascent(size);
}

qreal Page::ParagraphHeight(qreal width, const Line& text, int size) {
    return static_cast<qreal>(Wrap(text, size, width).size()) * LineSpacing(size);
}

qreal Page::LineSpacing(int size) { return std::round(size * 1.3); }

void Page::Board(const QRectF& r) {
    painter_.save();
    // Without antialiasing the one-pixel edges stay sharp; restore() brings the page's setting
    // back.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(r, clSilver);
    painter_.fillRect(QRectF(r.left(), r.top(), r.width(), 1), LightColor);
    painter_.fillRect(QRectF(r.left(), r.top(), 1, r.height()), LightColor);
    // Painted after the light edges, so the shadow takes the two corners they share.
    painter_.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), ShadowColor);
    painter_.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), ShadowColor);
    painter_.restore();
}

void Page::Rule(qreal left, qreal top, qreal width, qreal thickness, const QColor& color) {
    painter_.fillRect(QRectF(left, top, width, thickness), color);
}

void Page::Dot(QPointF centre, qreal radius, const QColor& color) {
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawEllipse(centre, radius, radius);
    painter_.restore();
}

QImage DrawnPicture(QSize size, qreal scale, const std::function<void(Page&)>& draw) {
    QImage image(size * scale, QImage::Format_RGB32);
    // The image holds size times scale pixels, yet the painter keeps working in designed pixels:
    // 200×100 at scale 2 gives 400×200 pixels with unchanged coordinates.
    image.setDevicePixelRatio(scale);
    image.fill(PaperColor);
    QPainter painter(&image);
    Page page(painter, size);
    draw(page);
    // Painting must finish before the image is handed back.
    painter.end();
    return image;
}

void Page::Arrow(QPointF from, QPointF to, const QColor& color) {
    painter_.save();
    painter_.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(from, to);
    // Runs backwards from the tip, so the head's sides, which keep this starting point, open
    // towards the tail. For an arrow pointing right the angle is 180, and the sides lie at 205 and
    // 155 degrees, each 10 long.
    const QLineF shaft(to, from);
    QLineF side = shaft;
    side.setLength(10);
    QPainterPath head;
    head.moveTo(to);
    side.setAngle(shaft.angle() + 25);
    head.lineTo(side.p2());
    side.setAngle(shaft.angle() - 25);
    head.lineTo(side.p2());
    head.closeSubpath();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawPath(head);
    painter_.restore();
}

void Page::Describe(const QString& text) {
    // Empty text is skipped so that Description() gets no blank lines from it.
    if (!text.isEmpty()) description_.append(text);
}

} // namespace app::artwork
