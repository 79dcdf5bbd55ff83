// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The characters of a text area as its widget shows them, and the characters
// typing, pasting and the widget's own edits bring into its text.
//
// The widget cannot show every character as it is: it would show nothing for
// a control code and take a CR, an LF or a separator for a break of its
// blocks. It shows a visible stand-in instead (a lone CR as ␍, a lone LF as ␊,
// the control codes as their control pictures), and each stand-in reads back
// as the character it stands for.

#include "engine/utf16.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The characters typing and pasting keep in a memo; Windows-1251's unless the
// window chooses another. Without a set (nullptr) every character is kept.
using CharacterSet = bool (*)(char32_t ch);

// A character set as a memo asks it, for every character typed or pasted:
// the first 65,536 characters from a table made at the first question.
class CharacterFilter {
public:
    explicit CharacterFilter(CharacterSet set) : set_(set) {}
    bool Keeps(char32_t ch) const {
        if (ch >= kTable) return !set_ || set_(ch);
        if (!made_) Make();
        return (bits_[ch / 64] >> (ch % 64)) & 1U;
    }

private:
    static constexpr char32_t kTable = 0x10000;
    void Make() const;

    CharacterSet set_;
    mutable bool made_ = false;
    mutable std::array<std::uint64_t, kTable / 64> bits_{};
};

namespace memotext {

inline constexpr char16_t kBlockBreak = u'\n';
inline constexpr char16_t kParagraphSeparator = 0x2029;
inline constexpr char16_t kLineSeparator = 0x2028;
inline constexpr char16_t kReplacement = 0xFFFD;

// What the widget shows for each UTF-16 unit: the unit itself, or its
// stand-in. One look-up a character, as the text is shown anew in pieces of
// megabytes.
const std::array<char16_t, 65536>& ShownTable();
inline char16_t Shown(char16_t ch) { return ShownTable()[ch]; }
QString ShownText(std::u16string_view chars);
// The character a character of the widget stands for.
char16_t OfShown(char16_t ch);

// The first `unit` at or after `from`, or npos; fast over a text of tens of
// megabytes.
std::size_t FindUnit(std::u16string_view chars, char16_t unit, std::size_t from = 0);
// The first line break (CR LF) at or after `from`, or npos.
std::size_t FindLineBreak(std::u16string_view chars, std::size_t from);

// Where a text set into a memo ends (its first NUL, or npos), and whether
// any half of a surrogate pair comes before: one pass, as FindUnit's.
struct SetTextScan {
    std::size_t end;
    bool surrogates;
};
SetTextScan ScanSetText(std::u16string_view chars);

// `chars` with each character outside `set` replaced by "?".
std::u16string Kept(std::u16string_view chars, const CharacterFilter* set);
// The characters of typed or pasted text: "?" for one outside `set`; a NUL
// ends the text. With `lineBreaks`, every kind of line break becomes CR LF.
std::u16string HeldChars(const QString& text, bool lineBreaks, const CharacterFilter* set);
// The characters the widget shows, each stand-in back to the character it
// stands for and each separator a line break, kept by `set` (every one
// without a set). `asShown` is cleared unless showing them gives `shown`
// back. `breaks` is told where the text after each block break starts.
std::u16string FromShown(QStringView shown, const CharacterFilter* set, bool& asShown,
                         std::vector<std::size_t>* breaks = nullptr);
// Text for other programs: each line break as the desktop writes it.
QString PlainText(std::u16string_view chars);

template <class Text>
bool IsLineBreakAt(const Text& text, std::size_t at) {
    return at + 1 < text.size() && text[at] == u'\r' && text[at + 1] == u'\n';
}

// Whether a surrogate pair starts at `at`: the caret and the keys step over
// it as one character.
template <class Text>
bool IsPairAt(const Text& text, std::size_t at) {
    return at + 1 < text.size() && engine::utf16::IsHighSurrogate(text[at]) &&
           engine::utf16::IsLowSurrogate(text[at + 1]);
}

// Whether a CR and an LF meet at `at` (the CR before it, the LF at it).
template <class Text>
bool JoinsLineBreak(const Text& text, std::size_t at) {
    return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
}

} // namespace memotext
} // namespace app
