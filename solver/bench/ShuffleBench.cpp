// ShuffleBench.cpp: the solver's speed on the positions the program's own
// New > Shuffle makes. For each of a number of random device clocks it
// seeds the program's random source as the game does at start-up (ClockSeed
// of that clock), shuffles with the program's Shuffle, and times the
// optimal and the quick solution. Not a test: a benchmark for docs/SOLVER.md.
//
//   kelvor-solver-bench [--no-huge-pages] [COUNT [SEED]]
//
// --no-huge-pages: the tables in plain pages, to measure what huge pages bring.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "moves/ProgramDrum.h"
#include "platform/System.h"
#include "puzzle/Moves.h"
#include "puzzle/PuzzleGame.h"
#include "solver/Clock.h"
#include "solver/HugePages.h"
#include "solver/Solver.h"
#include "solver/cli/Layout.h"

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--no-huge-pages") == 0) {
    solver::SetHugePages(false);
    --argc;
    ++argv;
  }
  const int count = argc > 1 ? std::atoi(argv[1]) : 100;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  if (count <= 0) {
    std::fprintf(stderr, "kelvor-solver-bench: COUNT must be a positive number\n");
    return 2;
  }
  solver::SolveOptions options;
  char error[256] = "";
  solver::Solution s;
  const auto tablesStart = std::chrono::steady_clock::now();
  if (!solver::SolveOptimal(solver::StartPosition(), options, &s, error, sizeof error)) {
    std::fprintf(stderr, "kelvor-solver-bench: %s\n", error);
    return 1;
  }
  std::printf("tables ready in %.2f s\n", solver::SecondsSince(tablesStart));

  std::mt19937 random(seed);
  std::vector<double> optimalTimes, fastTimes;
  int lengthSum = 0, excessSum = 0, largestExcess = 0;
  for (int i = 0; i < count; ++i) {
    const int minute = random() % 60, second = random() % 60, ms = random() % 1000;
    crt::srand(static_cast<unsigned>(minute * 6000 + second * 1000 + ms));
    moves::ResetProgramDrum();
    Shuffle(puzzleGame);
    const solver::Position p = moves::ProgramPosition();

    auto t = std::chrono::steady_clock::now();
    solver::Solution optimal, fast;
    if (!solver::SolveOptimal(p, options, &optimal, error, sizeof error)) {
      std::fprintf(stderr, "kelvor-solver-bench: %s\n", error);
      return 1;
    }
    optimalTimes.push_back(solver::SecondsSince(t));
    t = std::chrono::steady_clock::now();
    if (!solver::SolveFast(p, options, &fast, error, sizeof error)) {
      std::fprintf(stderr, "kelvor-solver-bench: %s\n", error);
      return 1;
    }
    fastTimes.push_back(solver::SecondsSince(t));
    lengthSum += optimal.length;
    excessSum += fast.length - optimal.length;
    largestExcess = std::max(largestExcess, fast.length - optimal.length);
    // The layout (as --layout takes it) lets each shuffle be timed again as
    // a command of its own.
    char layout[solver::SlotCount + 1];
    solvecli::FormatLayout(p, layout);
    std::printf("clock xx:%02d:%02d.%03d  optimal %2d moves %8.3f s   fast %2d moves %8.3f s   %s%s\n", minute, second,
                ms, optimal.length, optimalTimes.back(), fast.length, fastTimes.back(), layout,
                p.raised ? "" : " --lowered");
    std::fflush(stdout);
  }
  std::printf("optimal: median %.3f s, slowest %.3f s, mean length %.2f\n", Median(optimalTimes),
              *std::max_element(optimalTimes.begin(), optimalTimes.end()), double(lengthSum) / count);
  std::printf("fast: median %.4f s, slowest %.4f s, mean excess %.2f moves, largest %d\n", Median(fastTimes),
              *std::max_element(fastTimes.begin(), fastTimes.end()), double(excessSum) / count, largestExcess);
  return 0;
}
