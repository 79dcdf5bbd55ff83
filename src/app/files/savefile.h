// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The safe save every file of the program goes through: text files, results
// and worksheets alike.

#include <QString>

#include <string_view>

namespace app {

// Writes `bytes` as the file `name`, byte for byte with nothing added (an
// empty text gives an empty file), creating or replacing it without asking.
// The bytes go to a temporary file beside the target, which takes the
// target's place only once every byte is written: after any failure an
// existing file keeps every byte it had.
// Throws app::Error("Cannot create file <name>") when the file cannot be
// created (its folder missing or read-only, a read-only file, a folder of
// that name), and app::Error("Stream write error") when writing fails (a
// full disk).
void SaveFileSafely(const QString& name, std::string_view bytes);

} // namespace app
