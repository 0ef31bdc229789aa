// Search.cpp: the optimal search, IDA* over canonical sequences: a ring
// stretch (net turn of each ring, cost the steps) and a slide alternate.
// A position inside the perimeter has its exact distance, so the search
// stops there and walks the rest of the way down the perimeter. Each
// iteration's tree is cut at a few steps from the start into subtrees that
// the threads take one at a time.
#include "solver/Search.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

#include "solver/Stretches.h"
#include "solver/Threads.h"

namespace solver {

namespace {

// A subtree to search: its root, the cost and the moves that led there.
struct Task {
  Code code;
  int g;
  Last last;
  Solution path;
};

// One thread's depth-first search below a task, under the shared bound.
struct Worker {
  const Tables& tables;
  int pairLimit;
  int bound;
  const std::atomic<bool>& stop;
  std::uint64_t nodes = 0;
  Solution path{};

  // Whether a child with room moves left can lie on a way within the bound.
  // Room within the perimeter's depth: only a perimeter position, at most
  // room from solved, can; its number is looked up (exact then holds its
  // distance). More room: the pair values are checked one by one, stopping
  // at the first that is over, while room is at most pairLimit; with more,
  // a value over room is so rare that the ten lookups cost more than the
  // few subtrees they would cut.
  bool Fits(const Code& d, int room, std::uint64_t number, int* exact) const {
    *exact = -1;
    if (room <= tables.perimeter->depth) {
      *exact = tables.perimeter->Distance(number);
      return *exact >= 0 && *exact <= room;
    }
    if (room > pairLimit) return true;
    return ForEachPairValue(*tables.pairs, d, [room](int v) { return v <= room; });
  }

  // True when the path now ends solved.
  bool Enter(const Code& d, int g, std::uint64_t number, Last last) {
    int exact;
    if (!Fits(d, bound - g, number, &exact)) return false;
    if (exact >= 0) {
      WalkDown(*tables.perimeter, d, exact, &path);
      return true;
    }
    return Dfs(d, g, last);
  }

  bool Dfs(const Code& c, int g, Last last) {
    if ((++nodes & 1023) == 0 && stop.load(std::memory_order_relaxed)) return false;
    // The children first, with the perimeter slots of those that will be
    // looked up fetched ahead, so the lookups overlap.
    struct Child {
      Code code;
      int cost;
      int stretch;  // -1 for the slide
      std::uint64_t number;
    };
    Child children[25];
    int count = 0;
    const int depth = tables.perimeter->depth;
    if (last != AfterStretch)
      for (int i = 0; i < StretchCount; ++i) {
        const Stretch& s = Stretches.s[i];
        if (g + s.cost > bound) break;  // cheapest first: the rest cost more
        children[count++] = {Turned(c, s), s.cost, i, 0};
      }
    if (last != AfterSlide && g + 1 <= bound) children[count++] = {Slid(c), 1, -1, 0};
    for (int i = 0; i < count; ++i)
      if (bound - g - children[i].cost <= depth) {
        children[i].number = SymmetricNumber(children[i].code);
        tables.perimeter->Prefetch(children[i].number);
      }
    for (int i = 0; i < count; ++i) {
      const Child& ch = children[i];
      const int before = path.length;
      if (ch.stretch >= 0) Push(&path, Stretches.s[ch.stretch]);
      else path.moves[path.length++] = Move::Slide;
      if (Enter(ch.code, g + ch.cost, ch.number, ch.stretch >= 0 ? AfterStretch : AfterSlide)) return true;
      path.length = before;
    }
    return false;
  }
};

// The nodes a few steps below the start, in the order the search meets them;
// one inside the perimeter is a task of its own, since its way down is known.
void Split(const Perimeter& perimeter, const Code& c, int g, Last last, const Solution& path, int levels,
           std::vector<Task>* out) {
  if (levels == 0 || (g > 0 && perimeter.DistanceOf(c) >= 0)) {
    out->push_back({c, g, last, path});
    return;
  }
  if (last != AfterStretch)
    for (const Stretch& s : Stretches.s) {
      Solution p = path;
      Push(&p, s);
      Split(perimeter, Turned(c, s), g + s.cost, AfterStretch, p, levels - 1, out);
    }
  if (last != AfterSlide) {
    Solution p = path;
    p.moves[p.length++] = Move::Slide;
    Split(perimeter, Slid(c), g + 1, AfterSlide, p, levels - 1, out);
  }
}

}  // namespace

bool SearchOptimal(const Tables& t, const Code& start, bool progress, Solution* out, std::uint64_t* nodes,
                   int threads) {
  out->length = 0;
  if (nodes) *nodes = 0;
  const int h0 = LowerBound(t, start);
  if (h0 <= t.perimeter->depth) {
    WalkDown(*t.perimeter, start, h0, out);
    return true;
  }
  const int pairLimit = PairCheckLimit(*t.pairs);
  std::vector<Task> tasks;
  Split(*t.perimeter, start, 0, Start, Solution{}, 3, &tasks);
  const auto began = std::chrono::steady_clock::now();
  std::uint64_t total = 0;
  for (int bound = h0; bound <= MaxSolution; ++bound) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> found{false};
    std::mutex lock;
    auto work = [&] {
      Worker w{t, pairLimit, bound, found};
      for (;;) {
        const std::size_t i = next.fetch_add(1);
        if (i >= tasks.size() || found.load()) break;
        const Task& task = tasks[i];
        w.path = task.path;
        if (task.g > bound) continue;
        if (w.Enter(task.code, task.g, SymmetricNumber(task.code), task.last)) {
          std::lock_guard<std::mutex> hold(lock);
          if (!found.exchange(true)) *out = w.path;
          break;
        }
      }
      std::lock_guard<std::mutex> hold(lock);
      total += w.nodes;
    };
    RunThreads(threads, [&](int) { work(); });
    if (progress) {
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      std::fprintf(stderr, "depth %d: %llu nodes, %.0f nodes/s\n", bound, static_cast<unsigned long long>(total),
                   s > 0 ? total / s : 0.0);
    }
    if (found) {
      if (nodes) *nodes = total;
      return true;
    }
  }
  if (nodes) *nodes = total;
  return false;
}

}  // namespace solver
