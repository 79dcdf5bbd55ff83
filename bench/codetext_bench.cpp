// SPDX-License-Identifier: GPL-3.0-or-later
// Coding a text (TextToCode) and reading a code text back (CodeToText, which
// reads the first table's codes as poisk) in the first table, on texts of
// 4, 16 and 64 MB, beside `od -An -v -tu1`, which writes the same decimal
// codes, on the same bytes in the same run. Both conversions are one pass,
// so their times should grow as the texts do, 16 times from 4 to 64 MB.
//
// Then the same two jobs on a text of 64 MB in КОИ-8Р written in
// hexadecimal, and on one of 64 MB as UTF-8, its bytes in hexadecimal: each
// beside the first table's decimal figures of the same run, beside
// `od -An -v -tx1`, which writes the same hexadecimal codes of the file's
// bytes, and beside `iconv`, which recodes those bytes into UTF-16, the
// text's own form, as reading the file does.
//
// The code text of 64 MB is a quarter of a gigabyte of memory the process
// never had; the time the system takes to hand it over (each page zeroed on
// first touch) is measured beside it, and the coding is measured again into
// memory that the process keeps from one run to the next.
//
// MB are 2^20 bytes.
//
//   build/bench/codetext_bench

#include "engine/codetable.h"
#include "engine/cp1251.h"
#include "engine/textfile.h"

#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kMB = 1024.0 * 1024.0;

// Text of codes 1 to 255 in the mix of a Russian text: mostly letters of
// three-digit codes, spaces and some line breaks.
std::string SampleText(std::size_t bytes) {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> letter(192, 255);
    std::uniform_int_distribution<int> any(1, 255);
    std::uniform_int_distribution<int> kind(0, 19);
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes) {
        const int k = kind(random);
        if (k < 14) text += static_cast<char>(letter(random));
        else if (k < 17) text += ' ';
        else if (k < 18) text += "\r\n";
        else text += static_cast<char>(any(random));
    }
    text.resize(bytes);
    return text;
}

// A code text of about `bytes` bytes, ending after a code's space.
std::string SampleCode(std::size_t bytes) {
    std::string code = engine::TextToCode(engine::cp1251::Decode(SampleText(bytes / 4 + 1)), engine::kFirstTable);
    code.resize(code.rfind(' ', bytes) + 1);
    return code;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The median time of `runs` calls of `convert`; what it returns is freed
// outside the time measured.
template <class Convert>
double Median(int runs, Convert&& convert) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = convert();
        times.push_back(Seconds(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The time a command takes, its output thrown away; -1 when it fails.
double Command(std::vector<const char*> arguments) {
    arguments.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDOUT_FILENO);
        execvp(arguments[0], const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return Seconds(start);
}

// `od -An -v -tu1` on the file.
double Od(const std::string& path) { return Command({"od", "-An", "-v", "-tu1", path.c_str()}); }

std::string WriteTemporary(const std::string& bytes) {
    char path[] = "/tmp/codetext-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t wrote = write(fd, bytes.data() + at, bytes.size() - at);
        if (wrote <= 0) break;
        at += static_cast<std::size_t>(wrote);
    }
    close(fd);
    return path;
}

double Rate(std::size_t bytes, double seconds) { return static_cast<double>(bytes) / kMB / seconds; }

void Row(const char* what, std::size_t bytes, double seconds) {
    std::printf("  %-52s %8.1f ms %8.0f MB/s\n", what, seconds * 1e3, Rate(bytes, seconds));
}

struct Times {
    double toCode[3];
    double fromCode[3];
    std::size_t codeBytes; // of the 64 MB text's code text
};

const std::size_t kSizes[] = {std::size_t{4} << 20, std::size_t{16} << 20, std::size_t{64} << 20};

// Both conversions at each size; the 64 MB texts are left in `text` and
// `code`.
Times Measure(std::u16string& text, std::string& code) {
    Times times{};
    for (int i = 0; i < 3; ++i) {
        const std::size_t size = kSizes[i];
        text = engine::cp1251::Decode(SampleText(size));
        code = SampleCode(size);
        const int runs = i < 2 ? 7 : 5;
        // A first run, not counted, lets memory the process keeps settle.
        Median(1, [&] { return engine::TextToCode(text, engine::kFirstTable); });
        times.toCode[i] = Median(runs, [&] { return engine::TextToCode(text, engine::kFirstTable); });
        times.fromCode[i] = Median(runs, [&] { return engine::CodeToText(code, engine::kFirstTable); });
        times.codeBytes = code.size();
        std::printf("  %2zu MB: TextToCode %7.1f ms %5.0f MB/s    poisk of %zu MB of code %7.1f ms %5.0f MB/s\n",
                    size >> 20, times.toCode[i] * 1e3, Rate(size, times.toCode[i]), code.size() >> 20,
                    times.fromCode[i] * 1e3, Rate(code.size(), times.fromCode[i]));
    }
    std::printf("  growth from 4 to 64 MB (16 is linear): TextToCode %.1f, poisk %.1f\n",
                times.toCode[2] / times.toCode[0], times.fromCode[2] / times.fromCode[0]);
    return times;
}

// --- Other code tables ----------------------------------------------------------

constexpr engine::CodeTable kKoi8RHex{
    .unit = engine::CodeUnit::Byte, .notation = engine::Notation::Hexadecimal, .page = &engine::kKoi8R};
constexpr engine::CodeTable kUtf8Hex{.unit = engine::CodeUnit::Utf8Byte, .notation = engine::Notation::Hexadecimal};

// A КОИ-8Р text of `bytes` characters in the mix of SampleText: КОИ-8Р has
// its letters at 192 to 255 too.
std::u16string Koi8RText(std::size_t bytes) {
    const std::string koi8r = SampleText(bytes);
    std::u16string text(koi8r.size(), u'\0');
    for (std::size_t i = 0; i < koi8r.size(); ++i) text[i] = engine::kKoi8R.Character(static_cast<unsigned char>(koi8r[i]));
    return text;
}

// A Russian text whose UTF-8 form has about `bytes` bytes: mostly Cyrillic
// letters of two bytes, spaces and line breaks, some Latin letters and
// signs of three bytes (— and №), a few of four.
std::u16string Utf8Text(std::size_t bytes) {
    std::mt19937 random(2);
    std::uniform_int_distribution<int> letter(0x0410, 0x044F);
    std::uniform_int_distribution<int> latin('a', 'z');
    std::uniform_int_distribution<int> kind(0, 199);
    std::u16string text;
    text.reserve(bytes / 2 + 16);
    std::size_t size = 0;
    while (size < bytes) {
        const int k = kind(random);
        if (k < 150) {
            text += static_cast<char16_t>(letter(random));
            size += 2;
        } else if (k < 180) {
            text += u' ';
            size += 1;
        } else if (k < 185) {
            text += u"\r\n";
            size += 2;
        } else if (k < 195) {
            text += static_cast<char16_t>(latin(random));
            size += 1;
        } else if (k < 199) {
            text += k % 2 == 0 ? u'—' : u'№';
            size += 3;
        } else {
            text += u"\U0001F600";
            size += 4;
        }
    }
    return text;
}

struct TableTimes {
    double toCode;
    double fromCode;
    std::size_t textBytes; // of the text in its file form
    std::size_t codeBytes;
};

TableTimes MeasureTable(const char* name, const std::u16string& text, const engine::CodeTable& table) {
    const std::string code = engine::TextToCode(text, table);
    TableTimes times{};
    times.textBytes = engine::FileBytesOfText(text, table).size();
    times.codeBytes = code.size();
    Median(1, [&] { return engine::TextToCode(text, table); });
    times.toCode = Median(5, [&] { return engine::TextToCode(text, table); });
    times.fromCode = Median(5, [&] { return engine::CodeToText(code, table); });
    std::printf("  %-16s TextToCode %7.1f ms %5.0f MB/s    CodeToText of %zu MB of code %7.1f ms %5.0f MB/s\n", name,
                times.toCode * 1e3, Rate(times.textBytes, times.toCode), code.size() >> 20, times.fromCode * 1e3,
                Rate(code.size(), times.fromCode));
    return times;
}

struct TablesTimes {
    TableTimes koi8r;
    TableTimes utf8;
};

// Both tables on their 64 MB texts, beside the first table's 64 MB figures
// measured into the same kind of memory.
TablesTimes MeasureTables(const std::u16string& koi8r, const std::u16string& utf8, const Times& first) {
    TablesTimes times{MeasureTable("КОИ-8Р (шестн.)", koi8r, kKoi8RHex), MeasureTable("UTF-8 (шестн.)", utf8, kUtf8Hex)};
    const double firstToCode = Rate(kSizes[2], first.toCode[2]);
    const double firstFromCode = Rate(first.codeBytes, first.fromCode[2]);
    for (const auto& [name, t] : {std::pair{"КОИ-8Р (шестн.)", times.koi8r}, std::pair{"UTF-8 (шестн.)", times.utf8}}) {
        std::printf("  %-16s rate over the first table's decimal one: TextToCode %.2fx, reading back %.2fx\n", name,
                    Rate(t.textBytes, t.toCode) / firstToCode, Rate(t.codeBytes, t.fromCode) / firstFromCode);
    }
    return times;
}

} // namespace

int main() {
    std::u16string text;
    std::string code;
#if defined(__GLIBC__)
    // Every large block comes fresh from the system and goes back to it when
    // freed, as in a program that converts a text once.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const std::u16string koi8r = Koi8RText(kSizes[2]);
    const std::u16string utf8 = Utf8Text(kSizes[2]);
    std::printf("Into new memory, each result's pages handed over by the system:\n");
    const Times fresh = Measure(text, code);
    const TablesTimes freshTables = MeasureTables(koi8r, utf8, fresh);
    const std::size_t codeSize = engine::CodeTextLength(text, engine::kFirstTable);
    const double pages = Median(5, [&] {
        std::string touched;
        touched.resize(codeSize);
        return touched;
    });
    std::printf("  of which for 64 MB: new memory of its code text's %zu MB, each page touched once: %.1f ms\n",
                codeSize >> 20, pages * 1e3);

#if defined(__GLIBC__)
    // Freed blocks now stay with the process and are used again, as in a
    // program that converts one text after another.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    std::printf("Into memory the process already has:\n");
    const Times kept = Measure(text, code);
    const TablesTimes keptTables = MeasureTables(koi8r, utf8, kept);
#else
    const Times kept = fresh;
    const TablesTimes keptTables = freshTables;
#endif

    // od on the same 64 MB: the text, and the code text.
    const std::string textFile = WriteTemporary(engine::cp1251::Encode(text));
    const std::string codeFile = WriteTemporary(code);
    const double odText = Od(textFile);
    const double odCode = Od(codeFile);
    std::remove(textFile.c_str());
    std::remove(codeFile.c_str());
    std::printf("od -An -v -tu1 on the same 64 MB:\n");
    Row("od of the text", text.size(), odText);
    Row("od of the code text", code.size(), odCode);
    std::printf("  TextToCode %.0f times as fast as od into new memory, %.0f times into memory it has\n",
                odText / fresh.toCode[2], odText / kept.toCode[2]);
    std::printf("  poisk %.0f times as fast as od into new memory, %.0f times into memory it has\n",
                odCode / fresh.fromCode[2], odCode / kept.fromCode[2]);

    // od -tx1 and iconv on the files of the two 64 MB texts.
    struct Other {
        const char* name;
        const char* iconvName;
        const std::u16string& text;
        const engine::CodeTable& table;
        TableTimes fresh;
        TableTimes kept;
    };
    const Other others[] = {{"КОИ-8Р", "KOI8-R", koi8r, kKoi8RHex, freshTables.koi8r, keptTables.koi8r},
                            {"UTF-8", "UTF-8", utf8, kUtf8Hex, freshTables.utf8, keptTables.utf8}};
    std::printf("od -An -v -tx1 and iconv -t UTF-16LE on the files of the same texts:\n");
    for (const Other& other : others) {
        const std::string file = WriteTemporary(engine::FileBytesOfText(other.text, other.table));
        const std::size_t size = other.fresh.textBytes;
        const double od = Command({"od", "-An", "-v", "-tx1", file.c_str()});
        const double iconv = Command({"iconv", "-f", other.iconvName, "-t", "UTF-16LE", file.c_str()});
        std::remove(file.c_str());
        std::printf("  %s, %zu MB:\n", other.name, size >> 20);
        Row("od -tx1 of the file", size, od);
        Row("iconv of the file into UTF-16", size, iconv);
        std::printf("  TextToCode %.0f times as fast as od into new memory, %.0f times into memory it has\n",
                    od / other.fresh.toCode, od / other.kept.toCode);
        std::printf("  TextToCode %.2f times as fast as iconv into new memory, %.2f times into memory it has\n",
                    iconv / other.fresh.toCode, iconv / other.kept.toCode);
        std::printf("  CodeToText of its %zu MB of code %.2f times as fast as iconv of the %zu MB file into new "
                    "memory, %.2f times into memory it has\n",
                    other.fresh.codeBytes >> 20, iconv / other.fresh.fromCode, size >> 20, iconv / other.kept.fromCode);
    }
    return 0;
}
