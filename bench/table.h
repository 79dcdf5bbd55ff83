// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the benchmark command: each figure of ours stands in one
// row beside a comparison measured in the same run, with their ratio.
//
// A benchmark program registers its figures and calls RunFigures(), which
// times both sides of every figure with Google Benchmark and prints the
// rows. Programs that need a QApplication write their own main() and call
// RunFigures() from it; the others link bench_main.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

enum class Unit {
    CallsPerSecond,     // one call per benchmark iteration
    MegabytesPerSecond, // the benchmark sets state.SetBytesProcessed()
};

struct Figure {
    std::string title;
    Unit unit = Unit::CallsPerSecond;
    std::function<void(benchmark::State&)> ours;
    std::string comparisonName;
    std::function<void(benchmark::State&)> comparison;
};

// Registers a figure; returns a value to keep in a namespace-scope constant,
// so a figure registers itself where it is written.
bool Add(Figure figure);
// The heading of the program's section of the table, registered the same way.
bool Heading(std::string heading);

// Runs every registered figure (Google Benchmark's flags are accepted, for
// example --benchmark_filter) and prints its rows under the heading.
int RunFigures(int argc, char** argv);

// One row of the table. The ratio is ours over the comparison in time or
// memory: below 1 ours is faster or smaller.
void PrintRow(const std::string& figure, const std::string& ours, const std::string& comparison, double ratio);
void PrintHeading(const std::string& heading);

} // namespace bench
