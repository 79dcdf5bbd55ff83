// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and saving an 8 MB text file: the figures beside plain reads and
// writes of the same bytes, measured in the same run.
#include "app/files/savefile.h"
#include "app/files/textfiles.h"
#include "engine/textfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Prints timings for reading, converting and saving text at 1 MB and 8 MB with both line endings,
// each group beside a floor that does only the bare copying or file access. For every combination
// main generates the bytes, writes them to a temporary file for the read rows, and converts them
// once to get the text that the save rows write. Median runs each step kRuns times, and Row turns
// the result into a rate. An odd count leaves one true middle value.
constexpr int kRuns = 9;

// The median of several runs, in milliseconds.
double Median(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With nine runs this is the fifth smallest, so one slow first run or a stray pause does not
    // move the figure much.
    return times[times.size() / 2];
}

// Lines of about 70 characters, Russian and Latin, each ended by `lineEnd`.
std::string Text(std::size_t size, const char* lineEnd) {
    static const char kLine[] = "\xDD\xF2\xEE \xF2\xE5\xEA\xF1\xF2 \xE4\xEB\xFF \xEF\xF0\xEE\xE1\xFB: "
                                "the quick brown fox jumps over the lazy dog 0123456789";
    std::string text;
    // The loop can overshoot by less than one line, at most 77 bytes with its ending, so the spare
    // 128 bytes avoid a reallocation.
    text.reserve(size + 128);
    while (text.size() < size) {
        text += kLine;
        text += lineEnd;
    }
    // Cuts the overshoot so that every rate is based on the exact size; the last line may end
    // anywhere, even between CR and LF.
    text.resize(size);
    return text;
}

void Save(const QString& path, const std::string& bytes, bool sync) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Hands QFile's own buffer to the system first, as fsync only covers data the kernel already
    // has.
    file.flush();
    if (sync) ::fsync(file.handle());
}

void Row(const char* what, double ms, std::size_t bytes) {
    // Megabytes here are decimal, unlike the size in the group heading: 8388608 bytes in 4 ms give
    // 8.39 / 0.004, about 2097 MB/s.
    std::printf("  %-44s %8.2f ms  %7.0f MB/s\n", what, ms, static_cast<double>(bytes) / 1e6 / (ms / 1e3));
}

} // namespace

int main() {
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    for (const std::size_t size : {std::size_t{1} << 20, std::size_t{8} << 20}) {
        for (const char* lineEnd : {"\r\n", "\n"}) {
            const std::string bytes = Text(size, lineEnd);
            const QString path = folder.filePath(QStringLiteral("text.txt"));
            Save(path, bytes, false);
            std::printf("%zu MB, lines ending in %s:\n", size >> 20, lineEnd[0] == '\r' ? "CR LF" : "LF");

            // Lives outside the timed steps, so after the first run the plain copy reuses its
            // storage and measures copying without allocation.
            std::string copy;
            Row("copy of the bytes in memory (floor)", Median([&] { copy.assign(bytes); }), size);
            Row("engine: bytes to text", Median([&] { copy = engine::TextOfFileBytes(bytes); }), size);
            Row("QFile::readAll of the file (floor)", Median([&] {
                    // Opening and closing the file belong to the measured step, so the floor is
                    // more than the bare read.
                    QFile file(path);
                    file.open(QIODevice::ReadOnly);
                    const QByteArray all = file.readAll();
                }), size);
            std::size_t held = 0;
            Row("ReadTextFile", Median([&] { held = app::ReadTextFile(path, std::size_t{1} << 30)->size(); }), size);
            const std::string text = engine::TextOfFileBytes(bytes);
            const QString out = folder.filePath(QStringLiteral("out.txt"));
            // The save rows write the converted text, so their rate is based on its length and not
            // on that of the file read above.
            Row("QFile write, no sync (floor)", Median([&] { Save(out, text, false); }), text.size());
            Row("QFile write and fsync", Median([&] { Save(out, text, true); }), text.size());
            Row("SaveFileSafely (temporary file, fsync, rename)", Median([&] { app::SaveFileSafely(out, text); }), text.size());
            std::printf("  text held: %zu characters\n", held);
        }
    }
    return 0;
}
