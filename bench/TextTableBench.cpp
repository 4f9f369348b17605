// TextTableBench.cpp: the cost of a text lookup, which screens make every frame.
#include <benchmark/benchmark.h>

#include "core/TextTable.h"

namespace {

// A text near the end of the table's order (a tip) and an id it holds no text for: both
// walk (nearly) the whole table.
void BM_TextTableGetText(benchmark::State& state) {
    const TextTable* table = TextTable::Instance();
    const TextId id = static_cast<TextId>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(table->GetText(id));
}
BENCHMARK(BM_TextTableGetText)->Arg(1)->Arg(371)->Arg(452);

// The village view's panel and hint line ask for about a dozen texts per frame.
void BM_TextTableFramesWorth(benchmark::State& state) {
    const TextTable* table = TextTable::Instance();
    const TextId ids[] = {1, 2, 43, 21, 52, 49, 50, 44, 45, 46, 342, 371};
    for (auto _ : state) {
        for (TextId id : ids) benchmark::DoNotOptimize(table->GetText(id));
    }
}
BENCHMARK(BM_TextTableFramesWorth);

}  // namespace
