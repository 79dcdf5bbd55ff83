// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of a text file and the text a text area holds. A file of the
// program's own code page is single-byte text with no header or mark; its
// lines may end in CR LF, a lone CR or a lone LF, while a text area's line
// breaks are always CR LF. A byte 0 ends the text: nothing after it belongs
// to it.
//
// Writing needs no rule of its own: a file receives the text unchanged.

#include "engine/codetable.h"
#include "engine/utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Turns a file's bytes into text as they arrive, in pieces of any size, so a
// file is read in one pass without first holding all of it. A CR at the end
// of one piece and an LF at the start of the next are one line break.
class TextFileDecoder {
public:
    // Appends to `text` what `bytes`, the next bytes of the file, stand for.
    // Returns false once a byte 0 has ended the text; every later byte is
    // ignored.
    bool Append(std::string_view bytes, std::string& text);

    bool Ended() const { return ended_; }

private:
    bool afterCr_ = false; // the last byte was a CR, already written as CR LF
    bool ended_ = false;
};

// The text of a whole file's bytes.
std::string TextOfFileBytes(std::string_view bytes);

// --- Files in a code table ----------------------------------------------------
//
// A file of a single-byte table holds that table's bytes, one a character; a
// file of the Unicode tables holds UTF-8, read with or without the byte order
// mark at its start and written without one. The line breaks and the byte 0
// are as above.

// Turns a file's bytes into Unicode text as they arrive, in pieces of any
// size, as TextFileDecoder does for single-byte text.
class TextFileReader {
public:
    explicit TextFileReader(const CodeTable& table);

    // Appends to `text` what `bytes`, the next bytes of the file, stand for.
    // Returns false once a byte 0 has ended the text; every later byte is
    // ignored. Throws Utf8FileError in UTF-8 at a byte that cannot stand
    // where it does.
    bool Append(std::string_view bytes, std::u16string& text);
    // The file has no more bytes. Throws Utf8FileError when it ended inside
    // a UTF-8 character.
    void Finish();

    bool Ended() const { return ended_; }

    // Read in a single-byte table, whether the bytes up to here are valid
    // UTF-8 with at least one character outside ASCII: most likely the file
    // was written in UTF-8 and its letters show as pairs of wrong ones.
    bool LooksLikeUtf8() const { return looksValid_ && wide_ && !probe_.Open(); }

private:
    void Put(char16_t ch, std::u16string& text);

    const CodePage* page_; // none: UTF-8
    std::size_t offset_ = 0;        // bytes of the file taken so far
    std::size_t characterStart_ = 0; // where the UTF-8 character being read began
    utf8::Sequence sequence_;
    bool atStart_ = true; // no character read yet: a byte order mark is skipped
    bool afterCr_ = false;
    bool ended_ = false;
    // The check of a single-byte file for UTF-8.
    utf8::Sequence probe_;
    bool looksValid_ = true;
    bool wide_ = false;
};

// Read in the single-byte table `readIn`, the other single-byte table
// (Windows-1251, КОИ-8Р, CP866 or ISO 8859-5) in which the same bytes read
// clearly more like Russian text: most likely the file was written in it.
// None when the text reads as Russian where it was read, holds too few
// letters to tell, or reads no better elsewhere. Only the first 64 Ki
// characters are looked at.
const CodePage* RussianReadingElsewhere(std::u16string_view text, const CodePage& readIn);

// The text of a whole file's bytes in a table.
std::u16string TextOfFileBytes(std::string_view bytes, const CodeTable& table);

// The bytes of a file holding `text` in a table, character for character with
// nothing added. Throws CharacterNotInTableError for the first character the
// table lacks.
std::string FileBytesOfText(std::u16string_view text, const CodeTable& table);

} // namespace engine
