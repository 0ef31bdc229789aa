// BeamChildren.h: a beam step's children as numbers, and how the best of
// them are put in order on the crew of threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/Solver.h"
#include "solver/Threads.h"

namespace solver {

// Marks a child that reached the perimeter: it goes before every other.
inline constexpr int InsideScore = -1000;

// A child as the step ranks it, in one number: its score, then its
// parent's index, then its step, so that ordering the numbers orders the
// children the same way however a sort treats ties, and a step's choosing
// moves eight bytes a child rather than the whole position.
using Child = std::uint64_t;
inline constexpr int ScoreOffset = 2048;  // scores run from InsideScore to a few hundred
inline Child ChildOf(int score, int parent, int step) {
  return static_cast<Child>(score + ScoreOffset) << 32 | static_cast<Child>(parent) << 5 | static_cast<Child>(step);
}
inline int ScoreOf(Child c) { return static_cast<int>(c >> 32) - ScoreOffset; }
inline int ParentOf(Child c) { return static_cast<int>((c >> 5) & 0x7ffffff); }
inline int StepOf(Child c) { return static_cast<int>(c & 31); }

// Runs work(i) for i in [0, count) on the crew, handed out a chunk at a
// time: a thread the system sets aside then holds a step up by one chunk
// rather than by a whole share. Each i writes only what is its own, so the
// outcome is the same however the chunks fall. Fewer than perThread items a
// thread are not worth waking one for.
template <class Work>
void ForEach(Crew& crew, int count, int perThread, const Work& work) {
  constexpr int Chunk = 32;
  const int shares = std::max(1, std::min(crew.Size(), count / perThread));
  std::atomic<int> next{0};
  crew.Run(shares, [&](int) {
    for (int c; (c = next.fetch_add(1, std::memory_order_relaxed)) * Chunk < count;)
      for (int i = c * Chunk, end = std::min(count, i + Chunk); i < end; ++i) work(i);
  });
}

// Puts a step's best children in order. A step with fewer than countedFrom
// children selects and sorts them on one thread; a larger one counts their
// scores on the crew. Either way the order is that of the children's
// numbers, for scores from InsideScore to InsideScore + MaxSolution and from
// 0 to LastOrderedScore (beam scores stay far inside both).
class ChildRanking {
 public:
  static constexpr int ScoreBins = 1024;
  static constexpr int InsideBins = MaxSolution + 1;
  static constexpr int LastOrderedScore = ScoreBins - InsideBins - 2;

  // The children are counts[i] numbers from slots + i * perPosition, for
  // each i below positions, with keep of them at most all. Calls place(at,
  // child) for the child at each place at in [0, keep), from any thread of
  // the crew (each place once). Fewer than perThread positions a thread are
  // not worth waking one for.
  template <class Place>
  void Rank(Crew& crew, const Child* slots, int perPosition, const std::vector<int>& counts, int total, int keep,
            int countedFrom, int perThread, const Place& place) {
    const int positions = static_cast<int>(counts.size());
    if (total < countedFrom) {
      ordered_.clear();
      for (int i = 0; i < positions; ++i)
        ordered_.insert(ordered_.end(), slots + static_cast<std::size_t>(i) * perPosition,
                        slots + static_cast<std::size_t>(i) * perPosition + counts[i]);
      std::nth_element(ordered_.begin(), ordered_.begin() + (keep - 1), ordered_.end());
      std::sort(ordered_.begin(), ordered_.begin() + keep);
      ForEach(crew, keep, perThread * perPosition, [&](int k) { place(k, ordered_[k]); });
      return;
    }
    // Counted by score over contiguous runs of positions: within a score
    // the runs, and each run's children, come in parent and step order.
    const int runs = std::max(1, std::min(crew.Size(), positions / perThread));
    tally_.assign(static_cast<std::size_t>(runs) * ScoreBins, 0);
    auto eachChild = [&](int run, const auto& visit) {
      for (int i = positions * run / runs, end = positions * (run + 1) / runs; i < end; ++i)
        for (int k = 0; k < counts[i]; ++k) visit(slots[static_cast<std::size_t>(i) * perPosition + k]);
    };
    crew.Run(runs, [&](int run) {
      int* bins = &tally_[static_cast<std::size_t>(run) * ScoreBins];
      eachChild(run, [&](Child c) { ++bins[BinOf(c)]; });
    });
    for (int bin = 0, first = 0; bin < ScoreBins; ++bin)
      for (int run = 0; run < runs; ++run) {
        int& at = tally_[static_cast<std::size_t>(run) * ScoreBins + bin];
        const int count = at;
        at = first;
        first += count;
      }
    crew.Run(runs, [&](int run) {
      int* bins = &tally_[static_cast<std::size_t>(run) * ScoreBins];
      eachChild(run, [&](Child c) {
        const int at = bins[BinOf(c)]++;
        if (at < keep) place(at, c);
      });
    });
  }

 private:
  // The scores of children inside the perimeter first, then the others;
  // the last bin holds anything beyond LastOrderedScore.
  static int BinOf(Child c) {
    const int score = ScoreOf(c);
    return score < 0 ? score - InsideScore : std::min(ScoreBins - 1, InsideBins + score);
  }

  std::vector<Child> ordered_;
  std::vector<int> tally_;
};

}  // namespace solver
