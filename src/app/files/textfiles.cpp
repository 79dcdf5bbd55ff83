// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/textfiles.h"

#include "app/files/savefile.h"
#include "app/widgets/errors.h"
#include "engine/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace app {

namespace {

// Large enough that an 8 MB file takes a handful of reads, small enough that
// a text over the capacity is refused long before the file is read through.
constexpr qint64 kReadPiece = qint64{1} << 20;

Error CannotOpen(const QString& name) { return Error(QStringLiteral("Cannot open file %1").arg(name)); }

// A byte of a file stands for at most this many characters of its text (an
// LF becomes CR LF).
constexpr std::size_t kMostPerByte = 2;

// Reads the file in pieces, each handed to `decode(piece, text)`, which
// returns false once the text has ended. No value when no file of that name
// exists. Each piece is decoded apart and only then added to the text, in
// room made exactly: the text never takes room for more than `capacity`
// characters (and a line break), and a file whose text is over the capacity
// is refused before its text has grown past it.
template <class Text, class Decode>
std::optional<Text> ReadPieces(const QString& name, std::size_t capacity, Decode&& decode) {
    const QFileInfo info(name);
    if (!info.exists()) return std::nullopt;
    // A folder cannot be read as text, and a pipe or a device would wait or
    // run on for ever: only a plain file is read.
    if (!info.isFile()) throw CannotOpen(name);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw CannotOpen(name);

    const std::size_t most = capacity + kMostPerByte;
    Text text;
    // The size is only a hint: some files report none, and line breaks may
    // grow the text. A sixteenth more is room for the text area's first
    // edits, which then move characters within it.
    const qint64 expected = std::max<qint64>(file.size(), 0);
    text.reserve(static_cast<std::size_t>(std::min(expected + expected / 16 + 1024, static_cast<qint64>(most))));
    const auto piece = std::make_unique<char[]>(static_cast<std::size_t>(kReadPiece));
    Text decoded;
    decoded.reserve(static_cast<std::size_t>(kReadPiece) * kMostPerByte);
    for (bool more = true; more;) {
        const qint64 got = file.read(piece.get(), kReadPiece);
        if (got < 0) throw CannotOpen(name);
        if (got == 0) break;
        decoded.clear();
        more = decode(std::string_view(piece.get(), static_cast<std::size_t>(got)), decoded);
        const std::size_t length = text.size() + decoded.size();
        CheckCapacity(length, capacity);
        if (text.capacity() < length) {
            // A string grown by itself may double its room past the capacity.
            Text grown;
            grown.reserve(std::min(most, std::max(length, text.capacity() * 2)));
            grown.append(text);
            text.swap(grown);
        }
        text.append(decoded);
    }
    return text;
}

} // namespace

std::optional<std::string> ReadTextFile(const QString& name, std::size_t capacity) {
    engine::TextFileDecoder decoder;
    return ReadPieces<std::string>(name, capacity,
                                   [&decoder](std::string_view bytes, std::string& text) { return decoder.Append(bytes, text); });
}

std::optional<TableText> ReadTextFile(const QString& name, std::size_t capacity, const CodeTableItem& item) {
    engine::TextFileReader reader(item.table);
    try {
        std::optional<std::u16string> text = ReadPieces<std::u16string>(
            name, capacity, [&reader](std::string_view bytes, std::u16string& into) { return reader.Append(bytes, into); });
        if (!text) return std::nullopt;
        reader.Finish();
        TableText read{std::move(*text), reader.LooksLikeUtf8()};
        if (item.table.unit == engine::CodeUnit::Byte && !read.looksLikeUtf8) {
            if (const engine::CodePage* page = engine::RussianReadingElsewhere(read.text, *item.table.page))
                read.looksLikeOther = FindCodeTableItem(*page, item.table.notation);
        }
        return read;
    } catch (const engine::Utf8FileError& e) {
        throw Error(QStringLiteral("Файл %1 не в кодировке UTF-8: неверный байт со смещением %2")
                        .arg(name)
                        .arg(e.offset));
    }
}

void WriteTextFile(const QString& name, std::u16string_view text, const CodeTableItem& item) {
    const std::string bytes = Converting(item, TextPlace::LineAndPosition,
                                         [&] { return engine::FileBytesOfText(text, item.table); });
    SaveFileSafely(name, bytes);
}

} // namespace app
