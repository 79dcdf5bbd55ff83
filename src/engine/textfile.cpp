// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/textfile.h"

#include "engine/errors.h"
#include "engine/utf16.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace engine {

namespace {

// Bytes that need a decision: CR, LF and the byte 0. Everything else is
// copied in runs.
constexpr bool IsSpecial(char c) { return c == '\r' || c == '\n' || c == '\0'; }

} // namespace

bool TextFileDecoder::Append(std::string_view bytes, std::string& text) {
    if (ended_) return false;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p != end) {
        const char* run = p;
        while (p != end && !IsSpecial(*p)) ++p;
        if (p != run) {
            text.append(run, static_cast<std::size_t>(p - run));
            afterCr_ = false;
            if (p == end) break;
        }
        switch (*p) {
        case '\0':
            ended_ = true;
            return false;
        case '\r':
            text.append("\r\n", 2);
            afterCr_ = true;
            break;
        default: // '\n': the second half of a CR LF, or a lone LF
            if (!afterCr_) text.append("\r\n", 2);
            afterCr_ = false;
            break;
        }
        ++p;
    }
    return true;
}

std::string TextOfFileBytes(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    TextFileDecoder decoder;
    decoder.Append(bytes, text);
    return text;
}

TextFileReader::TextFileReader(const CodeTable& table)
    : page_(table.unit == CodeUnit::Byte ? table.page : nullptr) {}

// One character of the file into the text: line breaks made CR LF.
inline void TextFileReader::Put(char16_t ch, std::u16string& text) {
    if (ch == u'\r') {
        text.append(u"\r\n", 2);
        afterCr_ = true;
        return;
    }
    if (ch == u'\n') {
        if (!afterCr_) text.append(u"\r\n", 2);
    } else {
        text.push_back(ch);
    }
    afterCr_ = false;
}

bool TextFileReader::Append(std::string_view bytes, std::u16string& text) {
    if (ended_) return false;
    text.reserve(text.size() + bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (page_) {
            if (byte == 0) {
                ended_ = true;
                return false;
            }
            if (looksValid_ && (byte >= 0x80 || probe_.Open())) {
                wide_ = true;
                looksValid_ = probe_.Add(byte) != utf8::Sequence::Step::Invalid;
            }
            Put(page_->Character(byte), text);
            continue;
        }
        if (!sequence_.Open()) characterStart_ = offset_ + i;
        if (byte < 0x80 && !sequence_.Open()) {
            if (byte == 0) {
                ended_ = true;
                offset_ += i + 1;
                return false;
            }
            atStart_ = false;
            Put(byte, text);
            continue;
        }
        switch (sequence_.Add(byte)) {
        case utf8::Sequence::Step::Incomplete: break;
        case utf8::Sequence::Step::Invalid: throw Utf8FileError(characterStart_);
        case utf8::Sequence::Step::Complete: {
            const char32_t ch = sequence_.Character();
            const bool mark = atStart_ && ch == 0xFEFF;
            atStart_ = false;
            if (mark) break;
            if (ch < 0x10000) {
                Put(static_cast<char16_t>(ch), text);
            } else {
                Put(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)), text);
                Put(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)), text);
            }
            break;
        }
        }
    }
    offset_ += bytes.size();
    return true;
}

void TextFileReader::Finish() {
    if (!ended_ && !page_ && sequence_.Open()) throw Utf8FileError(characterStart_);
}

std::u16string TextOfFileBytes(std::string_view bytes, const CodeTable& table) {
    std::u16string text;
    TextFileReader reader(table);
    reader.Append(bytes, text);
    reader.Finish();
    return text;
}

std::string FileBytesOfText(std::u16string_view text, const CodeTable& table) {
    std::string bytes;
    if (table.unit == CodeUnit::Byte) {
        bytes.resize(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int byte = table.page->Byte(text[i]);
            if (byte < 0) utf16::ThrowNotInTable(text, i);
            bytes[i] = static_cast<char>(static_cast<unsigned char>(byte));
        }
        return bytes;
    }
    std::size_t length = 0;
    std::size_t units = 1;
    for (std::size_t i = 0; i < text.size(); i += units) {
        const char32_t ch = utf16::CharacterAt(text, i, units);
        if (utf8::IsSurrogate(ch)) utf16::ThrowNotInTable(text, i);
        length += utf8::Length(ch);
    }
    bytes.resize(length);
    char* out = bytes.data();
    for (std::size_t i = 0; i < text.size(); i += units) out += utf8::Encode(utf16::CharacterAt(text, i, units), out);
    return bytes;
}

namespace {

// How often each letter а to я comes in Russian text, in letters a
// thousand (ё counted with е): a text read in its own table scores high,
// and read in another its letters turn into capitals or rare ones.
constexpr int kLetterFrequency[32] = {80, 16, 45, 17, 30, 85, 9, 16, 74, 12, 35, 44, 32, 67, 110, 28,
                                      47, 55, 63, 26, 3, 10, 5, 14, 7, 4, 1, 19, 17, 3, 6, 20};

// The score of bytes read in a table: the frequency of each small letter,
// a little for a capital, a loss for any other character above ASCII.
long RussianScore(const std::string& bytes, const CodePage& page) {
    long score = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) continue;
        const char16_t ch = page.Character(byte);
        if (ch >= u'а' && ch <= u'я') {
            score += 10 * kLetterFrequency[ch - u'а'];
        } else if (ch == u'ё') {
            score += 10 * kLetterFrequency[5];
        } else if ((ch >= u'А' && ch <= u'Я') || ch == u'Ё') {
            score += 20;
        } else {
            score -= 200;
        }
    }
    return score;
}

} // namespace

const CodePage* RussianReadingElsewhere(std::u16string_view text, const CodePage& readIn) {
    constexpr std::size_t kLooked = std::size_t{64} * 1024;
    constexpr std::size_t kFewest = 8;
    std::string bytes;
    bytes.reserve(std::min(text.size(), kLooked));
    for (std::size_t i = 0; i < text.size() && i < kLooked; ++i) {
        const int byte = readIn.Byte(text[i]);
        if (byte < 0) return nullptr; // not a text read in that table
        bytes += static_cast<char>(byte);
    }
    const auto above = static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    if (above < kFewest) return nullptr;
    const long here = RussianScore(bytes, readIn);
    const CodePage* best = nullptr;
    long bestScore = here;
    for (const CodePage* page : {&kWindows1251, &kKoi8R, &kCp866, &kIso8859_5}) {
        if (page == &readIn) continue;
        const long score = RussianScore(bytes, *page);
        if (score > bestScore) {
            best = page;
            bestScore = score;
        }
    }
    // Clearly better: half as much again, or positive against a negative one.
    if (!best || bestScore <= 0 || (here > 0 && 2 * bestScore < 3 * here)) return nullptr;
    return best;
}

} // namespace engine
