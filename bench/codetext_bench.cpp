// Coding a text (TextToCode) and reading a code text back (poisk) on texts of
// 4, 16 and 64 MB, beside `od -An -v -tu1`, which writes the same decimal
// codes, on the same bytes in the same run. Both conversions are one pass,
// so their times should grow as the texts do, 16 times from 4 to 64 MB.
//
// The code text of 64 MB is a quarter of a gigabyte of memory the process
// never had; the time the system takes to hand it over (each page zeroed on
// first touch) is measured beside it, and the coding is measured again into
// memory that the process keeps from one run to the next.
//
// MB are 2^20 bytes.
//
//   build/bench/codetext_bench

#include "engine/codetext.h"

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
    std::string code = engine::TextToCode(SampleText(bytes / 4 + 1));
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
        const std::string result = convert();
        times.push_back(Seconds(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// `od -An -v -tu1` on the file, its output thrown away.
double Od(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDOUT_FILENO);
        execlp("od", "od", "-An", "-v", "-tu1", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return Seconds(start);
}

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
};

const std::size_t kSizes[] = {std::size_t{4} << 20, std::size_t{16} << 20, std::size_t{64} << 20};

// Both conversions at each size; the 64 MB texts are left in `text` and
// `code`.
Times Measure(std::string& text, std::string& code) {
    Times times{};
    for (int i = 0; i < 3; ++i) {
        const std::size_t size = kSizes[i];
        text = SampleText(size);
        code = SampleCode(size);
        const int runs = i < 2 ? 7 : 5;
        // A first run, not counted, lets memory the process keeps settle.
        Median(1, [&] { return engine::TextToCode(text); });
        times.toCode[i] = Median(runs, [&] { return engine::TextToCode(text); });
        times.fromCode[i] = Median(runs, [&] { return engine::poisk(code); });
        std::printf("  %2zu MB: TextToCode %7.1f ms %5.0f MB/s    poisk of %zu MB of code %7.1f ms %5.0f MB/s\n",
                    size >> 20, times.toCode[i] * 1e3, Rate(size, times.toCode[i]), code.size() >> 20,
                    times.fromCode[i] * 1e3, Rate(code.size(), times.fromCode[i]));
    }
    std::printf("  growth from 4 to 64 MB (16 is linear): TextToCode %.1f, poisk %.1f\n",
                times.toCode[2] / times.toCode[0], times.fromCode[2] / times.fromCode[0]);
    return times;
}

} // namespace

int main() {
    std::string text;
    std::string code;
#if defined(__GLIBC__)
    // Every large block comes fresh from the system and goes back to it when
    // freed, as in a program that converts a text once.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::printf("Into new memory, each result's pages handed over by the system:\n");
    const Times fresh = Measure(text, code);
    const std::size_t codeSize = engine::CodeTextLength(text);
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
#else
    const Times kept = fresh;
#endif

    // od on the same 64 MB: the text, and the code text.
    const std::string textFile = WriteTemporary(text);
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
    return 0;
}
