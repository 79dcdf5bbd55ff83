// Throughput of coding a text and of reading a code text back, on texts of
// 4, 16 and 64 MB: both are one pass, so the figures should not fall as the
// texts grow.
//
//   build/bench/codetext_bench

#include "engine/codetext.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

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

// A code text of about `bytes` bytes.
std::string SampleCode(std::size_t bytes) {
    std::string code = engine::TextToCode(SampleText(bytes / 4 + 1));
    code.resize(code.rfind(' ', bytes) + 1);
    return code;
}

void BM_TextToCode(benchmark::State& state) {
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextToCode(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_poisk(benchmark::State& state) {
    const std::string code = SampleCode(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) benchmark::DoNotOptimize(engine::poisk(code));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(code.size()));
}

} // namespace

BENCHMARK(BM_TextToCode)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_poisk)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
