// Rows.h: the measured actions, one for each row of docs/PERFORMANCE.md,
// shared by the Google Benchmark binary and the callgrind profile. Each row
// is prepared once, then its step repeats; finish puts the game back where
// the next row expects it (rows run in the order listed).
#pragma once

namespace bench {

struct Row {
  const char* name;
  void (*prepare)();
  void (*step)();
  void (*finish)();
};

// The rows in running order; the first is the baseline, a plain fill of the
// 240 x 320 screen, that every other row is given as a ratio of.
const Row* Rows(int* count);

}  // namespace bench
