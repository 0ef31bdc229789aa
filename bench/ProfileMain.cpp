// ProfileMain.cpp: the rows for callgrind (scripts/profile runs this under
// it). Each row is prepared, warmed up, and its steps then counted alone:
// the counters are zeroed before them and dumped after, under the row's
// name, with the number of steps, so the script can divide.
//   kelvor_profile [STEPS]   (default 20)
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>

#include "bench/Rows.h"

int main(int argc, char** argv) {
  int steps = 20;
  if (argc > 2 || (argc == 2 && (steps = std::atoi(argv[1])) <= 0)) {
    std::fprintf(stderr, "usage: kelvor_profile [STEPS]\n");
    return 2;
  }
  int count = 0;
  const bench::Row* rows = bench::Rows(&count);
  for (int i = 0; i < count; ++i) {
    const bench::Row& row = rows[i];
    row.prepare();
    for (int w = 0; w < 2; ++w) row.step();
    CALLGRIND_ZERO_STATS;
    for (int s = 0; s < steps; ++s) row.step();
    char label[96];
    std::snprintf(label, sizeof label, "row %s steps %d", row.name, steps);
    CALLGRIND_DUMP_STATS_AT(label);
    row.finish();
  }
  if (!RUNNING_ON_VALGRIND)
    std::printf("ran %d rows of %d steps; run under callgrind (scripts/profile) for counts\n", count, steps);
  return 0;
}
