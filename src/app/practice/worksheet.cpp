// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/worksheet.h"

#include "app/widgets/look.h"
#include "app/pages/markup.h"
#include "app/pages/page.h"
#include "app/practice/practice.h"
#include "app/files/savefile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <string_view>

namespace app {

namespace {

using artwork::Page;
using artwork::Plain;
using artwork::Rich;

// Pages are laid out in the pixels of a 96 dpi screen, as the windows are,
// and the painter scales them to the device.
constexpr qreal kDesignDpi = 96;
constexpr qreal kMargin = 56;
constexpr int kTask = 15;

// Lays the worksheet out page after page.
class Sheets {
public:
    Sheets(QPagedPaintDevice& device, QPainter& painter)
        : device_(device), painter_(painter),
          scale_(device.logicalDpiX() / kDesignDpi),
          size_(qRound(device.width() / scale_), qRound(device.height() / scale_)) {
        painter_.scale(scale_, scale_);
    }

    // Starts a page with a heading; every page after the first is a new one.
    // Returns the top of what follows.
    qreal NewPage(const QString& heading) {
        if (pages_++ > 0) device_.newPage();
        constexpr qreal kTop = kMargin - 20;
        painter_.save();
        painter_.translate(kMargin - 10, kTop);
        const qreal below = Page(painter_, QSize(qRound(Width()) + 20, size_.height())).Title(heading);
        painter_.restore();
        return kTop + below + 6;
    }

    // Whether `height` more fits on the page from `top`, above the margin.
    bool Fits(qreal top, qreal height) const { return top + height <= size_.height() - kMargin; }

    qreal Paragraph(qreal top, qreal indent, const artwork::Line& text, int size) {
        Page page(painter_, size_);
        return page.Paragraph(kMargin + indent, top, Width() - indent, text, size);
    }

    void Write(qreal x, qreal baseline, const artwork::Line& line, int size) {
        Page(painter_, size_).Write(kMargin + x, baseline, line, size);
    }

    void Rule(qreal x, qreal top, qreal width) { Page(painter_, size_).Rule(kMargin + x, top, width, 1, artwork::InkColor); }

    qreal Width() const { return size_.width() - 2 * kMargin; }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    qreal scale_;
    QSize size_;
    int pages_ = 0;
};

// A line for paper: a base's digits as Unicode subscript digits, drawn at
// the text's size, so the PDF's text says «12₈» where the picture shows it;
// copied out or read aloud, it is not another number.
artwork::Line ForPaper(artwork::Line line) {
    for (artwork::Fragment& f : line) {
        if (f.script != artwork::Script::Sub) continue;
        const bool digits = std::all_of(f.text.begin(), f.text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        if (!digits) continue;
        f.text = artwork::SubscriptDigits(f.text);
        f.script = artwork::Script::Normal;
    }
    return line;
}

// The line of instructions at the top of every variant.
QString Instructions() {
    return QStringLiteral("Запишите решение под заданием, а ответ — в строке «Ответ». Если буква похожа на букву "
                          "другого алфавита или на цифру, в задании сказано, какая она. Цифры больше 9 пишите "
                          "латинскими буквами A–F. Дробную часть обрывайте на указанной цифре без округления; нули в "
                          "её конце можно не писать.");
}

// The lines for the name and the class; returns the top of what follows.
qreal NameLines(Sheets& sheets, qreal y) {
    const qreal baseline = y + 12 + artwork::Ascent(kTask);
    sheets.Write(0, baseline, Plain(QStringLiteral("Фамилия и имя")), kTask);
    sheets.Rule(112, baseline + 3, 330);
    sheets.Write(470, baseline, Plain(QStringLiteral("Класс")), kTask);
    sheets.Rule(520, baseline + 3, sheets.Width() - 520);
    return baseline + 22;
}

void VariantPages(Sheets& sheets, int variant, const std::vector<practice::Task>& tasks) {
    const QString heading = QStringLiteral("Вариант %1").arg(variant);
    qreal y = NameLines(sheets, sheets.NewPage(heading));
    y = sheets.Paragraph(y, 0, Plain(Instructions(), HeadingColor), 12) + 10;

    for (const practice::Task& task : tasks) {
        const artwork::Line topic = Plain(practice::KindName(task.kind), HeadingColor);
        const artwork::Line text = ForPaper(Rich(practice::TaskMarkup(task)));
        constexpr qreal kNumberWidth = 28;
        constexpr qreal kWorking = 96; // room to write the working, above the answer's line
        const qreal height = Page::ParagraphHeight(sheets.Width() - kNumberWidth, topic, 11) +
                             Page::ParagraphHeight(sheets.Width() - kNumberWidth, text, kTask) + kWorking + 30;
        if (!sheets.Fits(y, height)) y = NameLines(sheets, sheets.NewPage(heading + QStringLiteral(" (продолжение)")));
        y = sheets.Paragraph(y, kNumberWidth, topic, 11);
        sheets.Write(0, y + artwork::Ascent(kTask), Plain(QStringLiteral("%1.").arg(task.number), HeadingColor, true),
                     kTask);
        y = sheets.Paragraph(y, kNumberWidth, text, kTask);
        const qreal answer = y + kWorking;
        sheets.Write(kNumberWidth, answer, Plain(QStringLiteral("Ответ:"), HeadingColor), kTask);
        sheets.Rule(kNumberWidth + 58, answer + 3, 260);
        y = answer + 18;
    }
}

void AnswerPages(Sheets& sheets, const Worksheet& sheet) {
    const QString heading = QStringLiteral("Ответы");
    qreal y = sheets.NewPage(heading);
    for (int variant = sheet.firstVariant; variant <= sheet.lastVariant; ++variant) {
        const artwork::Line title = Plain(QStringLiteral("Вариант %1").arg(variant), HeadingColor, true);
        if (!sheets.Fits(y, 60)) y = sheets.NewPage(heading + QStringLiteral(" (продолжение)"));
        y = sheets.Paragraph(y, 0, title, kTask) + 4;
        for (const practice::Task& task :
             engine::practice::MakeVariant(variant, sheet.topics, sheet.count, sheet.table)) {
            // The answer, and the last line of the worked solution.
            const artwork::Line text =
                ForPaper(Rich(QStringLiteral("%1)\u00A0").arg(task.number) +
                              practice::AnswerMarkup(task).replace(QLatin1Char(' '), QChar(0x00A0)))) +
                Plain(QStringLiteral("   ") + practice::SolutionText(task), artwork::ShadowColor);
            const qreal height = Page::ParagraphHeight(sheets.Width() - 16, text, 12) + 4;
            if (!sheets.Fits(y, height)) y = sheets.NewPage(heading + QStringLiteral(" (продолжение)"));
            y = sheets.Paragraph(y, 16, text, 12) + 4;
        }
        y += 10;
    }
}

} // namespace

void DrawWorksheet(QPagedPaintDevice& device, const Worksheet& sheet) {
    QPainter painter(&device);
    Sheets sheets(device, painter);
    for (int variant = sheet.firstVariant; variant <= sheet.lastVariant; ++variant)
        VariantPages(sheets, variant, engine::practice::MakeVariant(variant, sheet.topics, sheet.count, sheet.table));
    AnswerPages(sheets, sheet);
    painter.end();
}

void WriteWorksheetPdf(const QString& name, const Worksheet& sheet) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Варианты %1–%2").arg(sheet.firstVariant).arg(sheet.lastVariant));
        pdf.setCreator(QStringLiteral("ZELA"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        DrawWorksheet(pdf, sheet);
    }
    SaveFileSafely(name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void PrintWorksheet(QPrinter& printer, const Worksheet& sheet) {
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Варианты %1–%2").arg(sheet.firstVariant).arg(sheet.lastVariant));
    DrawWorksheet(printer, sheet);
}

} // namespace app
