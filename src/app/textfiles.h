#pragma once
// Text files of the text areas, read and written by the name the user
// confirmed in a file dialog. Error texts name the file by that name, exactly
// as confirmed (a full path from the dialogs).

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

} // namespace app
