// SPDX-License-Identifier: GPL-3.0-or-later
#include "table.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace bench {

namespace {

// Collects figures, times both sides of each with Google Benchmark and prints them as rows of
// rates. The list and the heading are function-local statics, built on first use, so Add and
// Heading can be called from initializers in other source files whatever their order. RunFigures
// names the two benchmarks of a figure after its index in the list; FigureReporter stores the
// results under those names, and the rows are looked up by them afterwards. Figures must therefore
// be registered before RunFigures starts.
std::vector<Figure>& Registered() {
    static std::vector<Figure> figures;
    return figures;
}

std::string& RegisteredHeading() {
    static std::string heading = "Figures";
    return heading;
}

// Both sides of a figure are benchmarks named "<index>/ours" and
// "<index>/comparison"; a side's figure is the median over repetitions.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    // Returning false would make the library skip the benchmarks; nothing is printed here because
    // the table has its own heading.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as mean and deviation,
            // which must not enter the median taken here. The test for zero iterations protects
            // the division below.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            Side& side = sides_[run.benchmark_name()];
            // The accumulated time covers all iterations of a run: 0.5 s over 1000 iterations is
            // stored as 0.0005 s.
            side.seconds.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            if (auto bytes = run.counters.find("bytes_per_second"); bytes != run.counters.end())
                side.bytesPerSecond.push_back(bytes->second.value);
        }
    }

    // The rate of one side in its figure's unit.
    double Rate(const std::string& name, Unit unit) {
        // A name that never ran gets an empty Side here, whose median and rate are 0; RunFigures
        // uses that to leave out the row.
        Side& side = sides_[name];
        if (unit == Unit::MegabytesPerSecond) return Median(side.bytesPerSecond) / 1e6;
        const double seconds = Median(side.seconds);
        // Turns time per call into calls per second, so 0.0005 s becomes 2000. A zero time stays 0
        // instead of dividing by it.
        return seconds > 0 ? 1 / seconds : 0;
    }

private:
    struct Side {
        std::vector<double> seconds;
        std::vector<double> bytesPerSecond;
    };

    static double Median(std::vector<double> values) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::map<std::string, Side> sides_;
};

// Picks the unit by size: 2500000 reads "2.50 M calls/s", 25000 reads "25 k calls/s" and 400 reads
// "400 calls/s (2.50 ms)". The rate must be above zero because the last form divides by it.
std::string FormatRate(double rate, Unit unit) {
    char text[64];
    if (unit == Unit::MegabytesPerSecond) {
        std::snprintf(text, sizeof text, "%.1f MB/s", rate);
    } else if (rate >= 1e6) {
        std::snprintf(text, sizeof text, "%.2f M calls/s", rate / 1e6);
    } else if (rate >= 1e4) {
        std::snprintf(text, sizeof text, "%.0f k calls/s", rate / 1e3);
    } else {
        // Slow calls, such as a window's working drawn: the time of one.
        std::snprintf(text, sizeof text, "%.0f calls/s (%.2f ms)", rate, 1e3 / rate);
    }
    return text;
}

} // namespace

bool Add(Figure figure) {
    Registered().push_back(std::move(figure));
    return true;
}

bool Heading(std::string heading) {
    RegisteredHeading() = std::move(heading);
    return true;
}

void PrintHeading(const std::string& heading) {
    std::printf("\n%s\n", heading.c_str());
    std::printf("  %-40s %-18s %-56s %s\n", "figure", "ours", "comparison", "ratio");
}

void PrintRow(const std::string& figure, const std::string& ours, const std::string& comparison, double ratio) {
    std::printf("  %-40s %-18s %-56s %5.2fx\n", figure.c_str(), ours.c_str(), comparison.c_str(), ratio);
    // Sends each row out at once, even when stdout is a pipe and would be buffered in blocks.
    std::fflush(stdout);
}

int RunFigures(int argc, char** argv) {
    // Three repetitions unless the command line asks otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=3";
    // Placed right after the program name, ahead of the caller's flags, so a repetition count
    // given on the command line is parsed later and wins. Only a pointer is stored, so the string
    // must live through Initialize.
    arguments.insert(arguments.begin() + 1, repetitions.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    const std::vector<Figure>& figures = Registered();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::string index = std::to_string(i);
        benchmark::RegisterBenchmark((index + "/ours").c_str(), figures[i].ours);
        benchmark::RegisterBenchmark((index + "/comparison").c_str(), figures[i].comparison);
    }
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PrintHeading(RegisteredHeading());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Figure& f = figures[i];
        const std::string index = std::to_string(i);
        const double ours = reporter.Rate(index + "/ours", f.unit);
        const double comparison = reporter.Rate(index + "/comparison", f.unit);
        // A side whose runs all failed has rate 0 as well, and skipping it keeps the ratio from
        // dividing by zero.
        if (ours <= 0 || comparison <= 0) continue; // filtered out
        // Rates are the inverse of time, so the division is turned round to give a ratio of times:
        // 200 calls/s for ours against 100 prints 0.50x, half the time.
        PrintRow(f.title, FormatRate(ours, f.unit), FormatRate(comparison, f.unit) + " " + f.comparisonName,
                 comparison / ours);
    }
    return 0;
}

} // namespace bench
