// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files of the text areas, read and written by the name the user
// confirmed in a file dialog. Error texts name the file by that name, exactly
// as confirmed (a full path from the dialogs).

#include "app/files/codetables.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The text of the file `name`, its line breaks made CR LF and ending at its
// first byte 0 (engine/textfile.h). No value when no file of that name
// exists: the caller then changes nothing.
// Throws app::Error("Cannot open file <name>") when the name exists but
// cannot be read (no permission, a folder, a read error), and
// app::Error("Text exceeds memo capacity") when the text would be longer than
// `capacity` characters; a text that long is never held in full.
std::optional<std::string> ReadTextFile(const QString& name, std::size_t capacity);

// --- Files in a code table ------------------------------------------------------

struct TableText {
    std::u16string text;
    // Read in a single-byte table, the bytes are valid UTF-8 with letters
    // outside ASCII: most likely the file was written in UTF-8.
    bool looksLikeUtf8 = false;
    // Read in a single-byte table, the item of the single-byte table the
    // text reads as Russian in, in the same notation where the list has it;
    // none when it reads as Russian where it was read.
    const CodeTableItem* looksLikeOther = nullptr;
};

// The text of the file `name` in the item's table: its bytes, or UTF-8 for
// the Unicode items with a byte order mark at the start skipped; line breaks
// and the byte 0 as above, and so are the errors. A file that is not UTF-8
// where UTF-8 is read throws app::Error naming the file and the place of the
// first byte that breaks it, and nothing is read.
std::optional<TableText> ReadTextFile(const QString& name, std::size_t capacity, const CodeTableItem& item);

// Writes `text` as the file `name` in the item's table (UTF-8 without a mark
// for the Unicode items) through the safe save (app/files/savefile.h). A character the table
// lacks throws app::Error naming it and its line before the file is touched.
void WriteTextFile(const QString& name, std::u16string_view text, const CodeTableItem& item);

} // namespace app
