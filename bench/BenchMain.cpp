// BenchMain.cpp: the rows as Google Benchmark cases. Besides its time each
// case reports "x_fill": its time over the baseline fill's, measured in the
// same run, which is the figure that holds on a busy machine.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/Rows.h"

namespace {

double fillNanoseconds;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// When the filter left out the baseline case, a short run of it of its own.
double FillNanoseconds(const bench::Row& fill) {
  if (fillNanoseconds > 0) return fillNanoseconds;
  constexpr int runs = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) fill.step();
  fillNanoseconds = Seconds(start) * 1e9 / runs;
  return fillNanoseconds;
}

void RunRow(benchmark::State& state, const bench::Row* row, const bench::Row* fill) {
  row->prepare();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) row->step();
  const double perStep = Seconds(start) * 1e9 / static_cast<double>(state.iterations());
  row->finish();
  if (row == fill) {
    fillNanoseconds = perStep;
  } else {
    state.counters["x_fill"] = perStep / FillNanoseconds(*fill);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  const bench::Row* rows = bench::Rows(&count);
  for (int i = 0; i < count; ++i) benchmark::RegisterBenchmark(rows[i].name, RunRow, &rows[i], &rows[0]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
