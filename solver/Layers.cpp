// Layers.cpp: the layered breadth-first search. The moves are their own
// inverses' set, so the neighbours of layer d lie in layers d - 1, d and
// d + 1: only those three are kept. The threads each expand a share of the
// layer into a sorted run without the two known layers' members, and the
// runs are merged.
#include "solver/Layers.h"

#include <algorithm>
#include <queue>
#include "solver/Canonical.h"
#include "solver/Symmetry.h"
#include "solver/Threads.h"

namespace solver {

namespace {

std::uint64_t NumberOf(const Code& c, Folding folding) {
  return folding == Folding::Renamings ? CanonicalNumber(c) : SymmetricNumber(c);
}

// The mirror and the flip map moves to moves, so the neighbours of one
// member of a class are, class by class, those of every member.
Layer NextLayer(const Layer& previous, const Layer& current, int threads, Folding folding) {
  std::vector<Layer> runs(threads);
  auto work = [&](int t) {
    Layer& out = runs[t];
    const std::size_t from = current.size() * t / threads, to = current.size() * (t + 1) / threads;
    out.reserve((to - from) * MoveCount);
    for (std::size_t i = from; i < to; ++i) {
      const Code c = FromCanonicalNumber(current[i]);
      for (int m = 0; m < MoveCount; ++m) out.push_back(NumberOf(ApplyMove(c, static_cast<Move>(m)), folding));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    auto known = [&](std::uint64_t n) {
      return std::binary_search(previous.begin(), previous.end(), n) ||
             std::binary_search(current.begin(), current.end(), n);
    };
    out.erase(std::remove_if(out.begin(), out.end(), known), out.end());
    out.shrink_to_fit();
  };
  RunThreads(threads, work);

  // Merge the sorted runs, dropping what two threads both found.
  std::size_t total = 0;
  for (const Layer& r : runs) total += r.size();
  Layer next;
  next.reserve(total);
  using Head = std::pair<std::uint64_t, int>;
  std::priority_queue<Head, std::vector<Head>, std::greater<Head>> heads;
  std::vector<std::size_t> at(threads, 0);
  for (int t = 0; t < threads; ++t)
    if (!runs[t].empty()) heads.push({runs[t][0], t});
  while (!heads.empty()) {
    const auto [n, t] = heads.top();
    heads.pop();
    if (next.empty() || next.back() != n) next.push_back(n);
    if (++at[t] < runs[t].size()) heads.push({runs[t][at[t]], t});
    else Layer().swap(runs[t]);
  }
  return next;
}

}  // namespace

std::uint64_t BreadthFirst(int maxDepth, std::uint64_t memoryBudget, int threads, Folding folding,
                           const std::function<void(int depth, const Layer& layer)>& onLayer) {
  if (threads < 1) threads = 1;
  // One solved position each way up; renaming the colours gives the rest.
  Layer previous, current;
  for (bool raised : {false, true}) {
    Code solved{};
    solved.raised = raised;
    for (int k = 0; k < ColourCount; ++k) solved.colour[k] = ColumnRingCells(raised, k);
    current.push_back(NumberOf(solved, folding));
  }
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end()), current.end());
  onLayer(0, current);
  int depth = 0;
  while (depth < maxDepth && !current.empty()) {
    // The expansion holds about five numbers a position of the layer before
    // duplicates go, then the merged layer beside it.
    const std::uint64_t need = 8 * (previous.size() + current.size() * 9);
    if (need > memoryBudget) return need;
    Layer next = NextLayer(previous, current, threads, folding);
    previous.swap(current);
    current.swap(next);
    ++depth;
    onLayer(depth, current);
  }
  return 0;
}

}  // namespace solver
