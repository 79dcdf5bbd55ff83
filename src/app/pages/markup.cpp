// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/markup.h"

namespace app::artwork {

// Splits marked text into runs of one style and turns the runs into HTML or plain text. ReadMarkup
// alone knows the marks, and both converters walk its runs in order, so they agree on what is
// italic or raised. For example, 2^{*i*} gives a plain "2" and then an "i" that is both
// superscript and italic. Malformed text is not an error: a style left open lasts to the end.
std::vector<MarkupRun> ReadMarkup(QStringView markup) {
    std::vector<MarkupRun> runs;
    MarkupRun current;
    // Called before each change of style, so the text so far keeps the old one. Empty runs are
    // dropped, and the style itself survives the call.
    const auto flush = [&] {
        if (!current.text.isEmpty()) runs.push_back(current);
        current.text.clear();
    };
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar ch = markup[i];
        // Without a brace after it, an underscore or caret is ordinary text.
        const bool opens = i + 1 < markup.size() && markup[i + 1] == QLatin1Char('{');
        if (ch == QLatin1Char('*')) {
            flush();
            current.italic = !current.italic;
        } else if ((ch == QLatin1Char('_') || ch == QLatin1Char('^')) && opens) {
            flush();
            current.script = ch == QLatin1Char('_') ? Script::Sub : Script::Super;
            ++i;
        } else if (ch == QLatin1Char('}') && current.script != Script::Normal) {
            // Scripts do not nest: one closing brace returns to normal, and a brace outside a
            // script is kept as text.
            flush();
            current.script = Script::Normal;
        } else {
            current.text += ch;
        }
    }
    flush();
    return runs;
}

QString MarkupToHtml(QStringView markup) {
    QString html;
    for (const MarkupRun& run : ReadMarkup(markup)) {
        // Escaped before the tags are added, or the tags themselves would be escaped.
        QString text = run.text.toHtmlEscaped();
        if (run.script == Script::Sub) text = QStringLiteral("<sub>") + text + QStringLiteral("</sub>");
        if (run.script == Script::Super) text = QStringLiteral("<sup>") + text + QStringLiteral("</sup>");
        if (run.italic) text = QStringLiteral("<i>") + text + QStringLiteral("</i>");
        html += text;
    }
    return html;
}

namespace {

// The table has eleven places for ten digits and the literal's closing zero.
QString ScriptDigits(QStringView digits, const char16_t (&table)[11]) {
    QString out;
    for (const QChar ch : digits) {
        if (ch >= u'0' && ch <= u'9') out += QChar(table[ch.unicode() - u'0']);
        else out += ch;
    }
    return out;
}

} // namespace

QString SubscriptDigits(QStringView digits) { return ScriptDigits(digits, u"₀₁₂₃₄₅₆₇₈₉"); }
QString SuperscriptDigits(QStringView digits) { return ScriptDigits(digits, u"⁰¹²³⁴⁵⁶⁷⁸⁹"); }

QString MarkupToPlain(QStringView markup) {
    QString plain;
    for (const MarkupRun& run : ReadMarkup(markup)) {
        switch (run.script) {
        case Script::Normal: plain += run.text; break;
        case Script::Sub: plain += SubscriptDigits(run.text); break;
        case Script::Super: plain += SuperscriptDigits(run.text); break;
        }
    }
    return plain;
}

} // namespace app::artwork
