// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one way of drawing a page: lines of text with italics,
// subscripts and superscripts, wrapped paragraphs, silver boards, rules and
// arrows, in the pixels the pages were designed in. A page is drawn through
// a painter onto any device: a picture of the img folder, a window's
// picture, a page of a PDF file or of a printer.

#include "app/pages/markup.h"
#include "app/widgets/look.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace app::artwork {

// The pages' own colours: they lie on the button face of their windows, and
// their worked examples stand on silver boards with the raised bevel of the
// program's panels, as the topic windows show their numbers.
inline const QColor PaperColor(240, 240, 240);
inline const QColor InkColor = clBlack;
inline const QColor ShadowColor(128, 128, 128);
inline const QColor LightColor(255, 255, 255);

// --- Rich lines: text with italics, subscripts and superscripts -------------

struct Fragment {
    QString text;
    QColor color;
    Script script = Script::Normal;
    bool italic = false;
    bool bold = false;
};

using Line = std::vector<Fragment>;

Line operator+(Line a, const Line& b);

// A line from a small markup: *...* is italic (the letters of formulas),
// _{...} a subscript, ^{...} a superscript.
Line Rich(QStringView markup, const QColor& color = InkColor, bool bold = false);

// Plain text in one colour, without markup.
Line Plain(const QString& text, const QColor& color = InkColor, bool bold = false);

// A number with its base as a subscript: 101011₂.
Line WithBase(const QString& digits, const QString& base, const QColor& color, bool bold = true);

// The width of a line at a size, and the ascent of the size.
qreal Width(const Line& line, int size);
qreal Ascent(int size);

// A line as the plain text a screen reader reads: the digits, signs and
// formula letters of its subscripts and superscripts in their Unicode forms
// (101101₂, 2⁵, aₖ, 2ⁱ), other characters as they are.
QString PlainText(const Line& line);

// The program's texts, and numbers, for a page.
QString Text(const std::string& bytes);
QString Number(std::int64_t value);

// --- The page ---------------------------------------------------------------

class Page {
public:
    // Draws through `painter`, in designed pixels, onto a page of `size`.
    Page(QPainter& painter, QSize size);

    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QPainter& painter() { return painter_; }

    // A line at its baseline; `align` says whether x is its left end, its
    // centre or its right end.
    void Write(qreal x, qreal baseline, const Line& line, int size, Qt::Alignment align = Qt::AlignLeft);

    // The page's heading, centred, with a rule under it; returns the top of
    // what follows.
    qreal Title(const QString& text);

    // A paragraph wrapped to `width`; returns the top of what follows.
    qreal Paragraph(qreal left, qreal top, qreal width, const Line& text, int size,
                    Qt::Alignment align = Qt::AlignLeft);

    // The height such a paragraph takes, without drawing it.
    static qreal ParagraphHeight(qreal width, const Line& text, int size);

    static qreal LineSpacing(int size);

    // A silver board with the raised one-pixel bevel of the program's panels.
    void Board(const QRectF& r);

    // A line or a band: `thickness` is its height.
    void Rule(qreal left, qreal top, qreal width, qreal thickness, const QColor& color);

    void Dot(QPointF centre, qreal radius, const QColor& color);

    // An arrow from `from` to `to`, its head at `to`.
    void Arrow(QPointF from, QPointF to, const QColor& color);

    // What the page says, in reading order, for a screen reader: its heading
    // and paragraphs as they are written, and in words whatever else its
    // drawings show (a board, a table, a ladder).
    void Describe(const QString& text);
    QString Description() const { return description_.join(QLatin1Char('\n')); }
    // Everything written on the page, a piece a Write, as plain text: what
    // its description has to cover.
    const QStringList& Written() const { return written_; }

private:
    QPainter& painter_;
    QSize size_;
    QStringList description_;
    QStringList written_;
};

// A page of `size` drawn by `draw` into a picture on the paper, for a screen
// of the pixel ratio `scale`.
QImage DrawnPicture(QSize size, qreal scale, const std::function<void(Page&)>& draw);

} // namespace app::artwork
