#pragma once
// Text files of the text areas, read and written by the name the user
// confirmed in a file dialog. Error texts name the file by that name, exactly
// as confirmed (a full path from the dialogs).

#include "app/codetables.h"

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

// Writes `text` as the file `name`, byte for byte with nothing added (an
// empty text gives an empty file), creating or replacing it without asking.
// The bytes go to a temporary file beside the target, which takes the
// target's place only once every byte is written: after any failure an
// existing file keeps every byte it had.
// Throws app::Error("Cannot create file <name>") when the file cannot be
// created (its folder missing or read-only, a read-only file, a folder of
// that name), and app::Error("Stream write error") when writing fails (a
// full disk).
void WriteTextFile(const QString& name, std::string_view text);

// --- Files in a code table ------------------------------------------------------

struct TableText {
    std::u16string text;
    // Read in a single-byte table, the bytes are valid UTF-8 with letters
    // outside ASCII: most likely the file was written in UTF-8.
    bool looksLikeUtf8 = false;
};

// The text of the file `name` in the item's table: its bytes, or UTF-8 for
// the Unicode items with a byte order mark at the start skipped; line breaks
// and the byte 0 as above, and so are the errors. A file that is not UTF-8
// where UTF-8 is read throws app::Error naming the file and the place of the
// first byte that breaks it, and nothing is read.
std::optional<TableText> ReadTextFile(const QString& name, std::size_t capacity, const CodeTableItem& item);

// Writes `text` as the file `name` in the item's table (UTF-8 without a mark
// for the Unicode items) through the same safe save. A character the table
// lacks throws app::Error naming it and its line before the file is touched.
void WriteTextFile(const QString& name, std::u16string_view text, const CodeTableItem& item);

} // namespace app
