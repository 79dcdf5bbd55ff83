// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textarea/shown.h"

#include "engine/utf16.h"

namespace app {

void CharacterFilter::Make() const {
    for (char32_t ch = 0; ch < kTable; ++ch)
        if (!set_ || set_(ch)) bits_[ch / 64] |= std::uint64_t{1} << (ch % 64);
    made_ = true;
}

namespace memotext {

namespace {

// Whether `set` has the character that starts at `chars[i]`; `units` is told
// how many UTF-16 units it takes (a surrogate pair two).
bool InSet(const CharacterFilter* set, std::u16string_view chars, std::size_t i, std::size_t& units) {
    const char32_t code = engine::utf16::CharacterAt(chars, i, units);
    return !set || set->Keeps(code);
}

} // namespace

// What the widget shows for each UTF-16 unit: the unit itself, or a visible
// stand-in where the widget would show nothing or take the character for a
// break of its blocks. One look-up a character, as the text is shown anew
// in pieces of megabytes.
const std::array<char16_t, 65536>& ShownTable() {
    static const std::array<char16_t, 65536> table = [] {
        std::array<char16_t, 65536> t{};
        for (std::size_t c = 0; c < t.size(); ++c) {
            auto shown = static_cast<char16_t>(c);
            if (c < 32 && c != '\t') shown = static_cast<char16_t>(0x2400 + c); // ␁ … ␟, ␊ and ␍ among them
            if (c == 127) shown = 0x2421;                                      // ␡
            if (c >= 0x80 && c <= 0x9F) shown = kReplacement; // the C1 controls, 0x98 of Windows-1251 among them
            if (c == 0xAD) shown = 0x2010; // the soft hyphen, otherwise invisible
            // The line and paragraph separators as ␤, the two noncharacters
            // the document marks its frames with as the replacement character.
            if (c == kLineSeparator || c == kParagraphSeparator) shown = 0x2424;
            if (c == 0xFDD0 || c == 0xFDD1) shown = kReplacement;
            t[c] = shown;
        }
        return t;
    }();
    return table;
}

// The first `unit` at or after `from`, or npos; 32 units at a time, a loop
// the compiler turns into vector compares, as a code text of tens of
// megabytes is searched for its line breaks and NUL.
std::size_t FindUnit(std::u16string_view chars, char16_t unit, std::size_t from) {
    constexpr std::size_t kRun = 32;
    std::size_t i = from;
    for (; i + kRun <= chars.size(); i += kRun) {
        unsigned found = 0;
        for (std::size_t k = 0; k < kRun; ++k) found += chars[i + k] == unit ? 1U : 0U;
        if (found != 0) break;
    }
    for (; i < chars.size(); ++i)
        if (chars[i] == unit) return i;
    return std::u16string_view::npos;
}

// Where a text set into the memo ends (its first NUL, or npos), and whether
// any half of a surrogate pair comes before: one pass, as FindUnit's.
SetTextScan ScanSetText(std::u16string_view chars) {
    constexpr std::size_t kRun = 32;
    bool surrogates = false;
    std::size_t i = 0;
    for (; i + kRun <= chars.size(); i += kRun) {
        unsigned nul = 0;
        unsigned halves = 0;
        for (std::size_t k = 0; k < kRun; ++k) {
            nul += chars[i + k] == 0 ? 1U : 0U;
            halves += (chars[i + k] & 0xF800) == 0xD800 ? 1U : 0U;
        }
        surrogates = surrogates || halves != 0;
        if (nul != 0) break;
    }
    for (; i < chars.size(); ++i) {
        if (chars[i] == 0) return {i, surrogates};
        surrogates = surrogates || (chars[i] & 0xF800) == 0xD800;
    }
    return {std::u16string_view::npos, surrogates};
}

// The first line break (CR LF) at or after `from`, or npos.
std::size_t FindLineBreak(std::u16string_view chars, std::size_t from) {
    for (std::size_t at = FindUnit(chars, u'\r', from); at != std::u16string_view::npos; at = FindUnit(chars, u'\r', at + 1))
        if (at + 1 < chars.size() && chars[at + 1] == u'\n') return at;
    return std::u16string_view::npos;
}

QString ShownText(std::u16string_view chars) {
    QString shown(static_cast<qsizetype>(chars.size()), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(shown.data());
    for (const char16_t ch : chars) *out++ = Shown(ch);
    return shown;
}

// The character a character of the widget stands for.
char16_t OfShown(char16_t ch) {
    if (ch >= 0x2401 && ch <= 0x241F) return static_cast<char16_t>(ch - 0x2400);
    switch (ch) {
    case 0x2421: return 127;
    case kReplacement: return 0x98;
    case 0x2010: return 0xAD;
    default: return ch;
    }
}

// `chars` with each character outside `set` replaced by "?".
std::u16string Kept(std::u16string_view chars, const CharacterFilter* set) {
    std::u16string kept;
    kept.reserve(chars.size());
    for (std::size_t i = 0, units = 1; i < chars.size(); i += units) {
        if (!InSet(set, chars, i, units)) kept += u'?';
        else if (units == 1) kept += chars[i];
        else kept.append(chars.substr(i, units));
    }
    return kept;
}

// The characters of typed or pasted text: "?" for one outside `set`; a NUL
// ends the text. With `lineBreaks`, every kind of line break becomes CR LF.
std::u16string HeldChars(const QString& text, bool lineBreaks, const CharacterFilter* set) {
    const std::u16string_view typed(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    std::u16string chars;
    chars.reserve(typed.size());
    for (std::size_t i = 0, units = 1; i < typed.size(); i += units) {
        const char16_t ch = typed[i];
        if (ch == 0) break;
        if (lineBreaks && (ch == u'\r' || ch == u'\n' || ch == kParagraphSeparator || ch == kLineSeparator)) {
            chars += u"\r\n";
            units = ch == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n' ? 2 : 1;
            continue;
        }
        if (!InSet(set, typed, i, units)) chars += u'?';
        else if (units == 1) chars += ch;
        else chars.append(typed.substr(i, units));
    }
    return chars;
}

// The characters the widget shows, each stand-in back to the character it
// stands for and each separator a line break, kept by `set` (every one
// without a set). `asShown` is cleared unless showing them gives `shown`
// back. `breaks` is told where the text after each block break starts.
std::u16string FromShown(QStringView shown, const CharacterFilter* set, bool& asShown,
                         std::vector<std::size_t>* breaks) {
    const std::u16string_view view(reinterpret_cast<const char16_t*>(shown.utf16()), static_cast<std::size_t>(shown.size()));
    std::u16string chars;
    chars.reserve(view.size());
    for (std::size_t i = 0, units = 1; i < view.size(); i += units) {
        units = 1;
        const char16_t ch = view[i];
        if (ch == kParagraphSeparator || ch == kLineSeparator) {
            chars += u"\r\n";
            if (breaks && ch == kParagraphSeparator) breaks->push_back(chars.size());
            asShown = asShown && ch == kParagraphSeparator;
            continue;
        }
        const char16_t held = ch == 0 ? u'?' : OfShown(ch);
        const bool kept = held != ch ? !set || set->Keeps(held) : InSet(set, view, i, units);
        if (!kept) {
            chars += u'?';
            asShown = false;
            continue;
        }
        chars += held;
        if (units == 2) chars += view[i + 1];
        asShown = asShown && Shown(held) == ch;
    }
    return chars;
}

// Text for other programs: each line break as the desktop writes it.
QString PlainText(std::u16string_view chars) {
    QString text;
    text.reserve(static_cast<qsizetype>(chars.size()));
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n') {
            text += QLatin1Char('\n');
            ++i;
        } else {
            text += QChar(chars[i]);
        }
    }
    return text;
}


} // namespace memotext
} // namespace app
