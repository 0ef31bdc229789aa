// Study.cpp: the random-position study and the breadth-first counts.
#include "solver/Study.h"

#include <chrono>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "solver/Canonical.h"
#include "solver/Clock.h"
#include "solver/Failure.h"
#include "solver/Layers.h"
#include "solver/TableCache.h"

namespace solver {

// Shuffles the balls over the cells, then picks the columns' position, so every arrangement is
// equally likely in either one. The order of draws matters: changing it gives other positions for
// the same seed. So may another standard library, since the distributions' algorithm is not fixed
// by the standard.
Position RandomPosition(std::mt19937_64& random) {
  signed char colours[CellCount];
  int n = 0;
  for (int c = 0; c < ColourCount; ++c)
    for (int i = 0; i < 4; ++i) colours[n++] = static_cast<signed char>(c);
  while (n < CellCount) colours[n++] = Spare;
  // Fisher-Yates with exact uniform draws.
  for (int i = CellCount - 1; i > 0; --i) {
    // The range includes i itself, since a ball must be able to stay where it is for the shuffle
    // to be uniform.
    std::uniform_int_distribution<int> pick(0, i);
    std::swap(colours[i], colours[pick(random)]);
  }
  Position p{};
  p.raised = std::uniform_int_distribution<int>(0, 1)(random) == 1;
  // Position p{} leaves zeros, which mean colour 0 and not an empty slot, so the slots no cell
  // maps to need Empty set explicitly.
  for (int s = 0; s < SlotCount; ++s) p.slot[s] = Empty;
  for (int c = 0; c < CellCount; ++c) p.slot[CellSlot[p.raised][c]] = colours[c];
  return p;
}

// Solves the positions one after another and prints the table only at the end, so a failed solve
// returns with nothing written to out. Lengths 18, 19, 19 and 20 would give the rows "18 1", "19
// 2", "20 1" and a mean of 19.00.
bool RunRandomStudy(int n, unsigned seed, const SolveOptions& o, std::FILE* out, char* error, int capacity) {
  std::mt19937_64 random(seed);
  std::vector<int> count(MaxSolution + 1, 0);
  double total = 0;
  // The first solve may load or build the shared tables, and that time is part of the total
  // printed below.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) {
    const Position p = RandomPosition(random);
    Solution s;
    const auto t = std::chrono::steady_clock::now();
    if (!SolveOptimal(p, o, &s, error, capacity)) return false;
    ++count[s.length];
    total += s.length;
    if (o.progress) std::fprintf(stderr, "position %d of %d: %d moves, %.2f s\n", i + 1, n, s.length, SecondsSince(t));
  }
  std::fprintf(out, "# %d uniformly random positions, seed %u: optimal distances\n", n, seed);
  std::fprintf(out, "distance positions\n");
  int largest = 0;
  for (int d = 0; d <= MaxSolution; ++d)
    if (count[d] > 0) {
      std::fprintf(out, "%d %d\n", d, count[d]);
      largest = d;
    }
  if (n > 0) std::fprintf(out, "mean %.2f, largest %d, %.1f s\n", total / n, largest, SecondsSince(start));
  return true;
}

namespace {
// A size in bytes as a count's message gives it: GB with a decimal, or MB below one GB.
struct Size {
  // Units are powers of two: 1610612736 bytes give "1.5 GB", 536870912 give "512.0 MB".
  explicit Size(std::uint64_t bytes) {
    if (bytes >= (1ull << 30)) std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / (1ull << 30));
    else std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1ull << 20));
  }
  char text[32];
};
}  // namespace

// Each finished layer arrives in the callback, which prints and flushes its row at once. A layer's
// size is multiplied by Renamings because it holds one position for all that differ only in colour
// names.
bool RunDistanceCounts(int maxDepth, const SolveOptions& o, std::FILE* out, char* error, int capacity,
                       std::uint64_t budget) {
  std::fprintf(out, "# positions at each distance from solved, breadth-first\n");
  std::fprintf(out, "distance positions\n");
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t total = 0;
  // Last distance finished; -1 makes done + 1 name distance 0 if memory runs out before the first
  // layer.
  int done = -1;
  std::uint64_t stoppedNeeding = 0;
  try {
    stoppedNeeding = BreadthFirst(maxDepth, budget, BuildThreads(), Folding::Renamings, [&](int d, const Layer& l) {
      const std::uint64_t positions = l.size() * static_cast<std::uint64_t>(Renamings);
      total += positions;
      done = d;
      std::fprintf(out, "%d %llu\n", d, static_cast<unsigned long long>(positions));
      std::fflush(out);
      if (o.progress) std::fprintf(stderr, "distance %d done, %.1f s\n", d, SecondsSince(start));
    });
  } catch (const std::bad_alloc&) {
    // The one place besides the table builds (TableCache.h) where running
    // out of memory is caught: the layers grow until they do not fit, and
    // the counts so far are printed already.
    return Fail(error, capacity, "not enough memory for the positions at distance %d%s", done + 1,
                MemoryLimitNote().c_str());
  }
  // Also printed when the budget stopped the count, so it names done, the distance reached, and
  // not maxDepth.
  std::fprintf(out, "total %llu positions within %d moves, %.1f s\n", static_cast<unsigned long long>(total), done,
               SecondsSince(start));
  // Nonzero is the number of bytes the next layer would have needed; zero means the budget did not
  // stop the count.
  if (stoppedNeeding)
    return Fail(
        error, capacity,
        "--bfs %d: stopped after distance %d: distance %d would need about %s, more than the %s the count may use",
        maxDepth, done, done + 1, Size(stoppedNeeding).text, Size(budget).text);
  return true;
}

}  // namespace solver
