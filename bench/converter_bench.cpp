// The converter alone, trace off, on words of the kinds people type.
#include <benchmark/benchmark.h>

#include <string>

#include "conversion/converter.h"
#include "conversion/element_symbols.h"

namespace {

// 63 bytes that convert: pairs and singles mixed (Ca Rb O N Ba Co N ...).
std::string longWord()
{
    std::string word;
    while (word.size() + 5 <= quillomat::maxTextLength) {
        word += "bacon";
    }
    word.resize(quillomat::maxTextLength, 'h');
    return word;
}

void convert(benchmark::State& state, const std::string& word, bool expected)
{
    for (auto _ : state) {
        const bool result = quillomat::convertText(word, false);
        benchmark::DoNotOptimize(result);
        if (result != expected) {
            state.SkipWithError("unexpected result");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(word.size()));
}

void shortSuccess(benchmark::State& state)
{
    convert(state, "carbon", true);
}

void longSuccess(benchmark::State& state)
{
    convert(state, longWord(), true);
}

void earlyFailure(benchmark::State& state)
{
    convert(state, "quillomat", false);
}

void failureAtLastCharacter(benchmark::State& state)
{
    std::string word = longWord();
    word.back() = 'q';
    convert(state, word, false);
}

}  // namespace

BENCHMARK(shortSuccess);
BENCHMARK(longSuccess);
BENCHMARK(earlyFailure);
BENCHMARK(failureAtLastCharacter);
BENCHMARK_MAIN();
