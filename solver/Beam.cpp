// Beam.cpp: the beam search. A beam of the most promising positions is
// pushed one canonical step (ring stretch or slide) at a time; a position's
// promise is four times its largest pair value plus the sum of all ten (a
// finer guide than the largest alone) plus the moves spent. The first
// position to reach the perimeter ends the beam, and the perimeter gives the
// exact rest of the way.
//
// Nearly all of a step's time is each child's lookups in the pattern table
// and the perimeter, so the beam's positions are shared out among the
// threads, each writing its children into a range of its own; putting the
// best children in order and working out their positions is shared out too
// (BeamChildren.h), and only dropping copies is done on the calling thread.
#include "solver/Beam.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "solver/BeamChildren.h"
#include "solver/Stretches.h"
#include "solver/Threads.h"

namespace solver {

namespace {

constexpr int BestWeight = 4;
constexpr int PairCount = ColourCount * (ColourCount - 1) / 2;
// A beam position has at most 24 stretches and a slide as children.
constexpr int MostChildren = StretchCount + 1;
constexpr int SlideStep = StretchCount;  // the step number of the slide
// Below this many positions a step is not worth waking threads for.
constexpr int PositionsPerThread = 16;

struct Node {
  Code code;
  signed char g;
  signed char last;  // Last
  signed char step;  // the stretch that led here (Stretches), or SlideStep
  int parent;        // index in the previous beam, -1 for the start
};

// The position a child's step leads to, with its cost so far.
Node Grow(const std::vector<Node>& beam, Child c) {
  const Node& n = beam[ParentOf(c)];
  const int step = StepOf(c);
  if (step == SlideStep)
    return Node{Slid(n.code), static_cast<signed char>(n.g + 1), AfterSlide, SlideStep, ParentOf(c)};
  const Stretch& s = Stretches.s[step];
  return Node{Turned(n.code, s), static_cast<signed char>(n.g + s.cost), AfterStretch, static_cast<signed char>(step),
              ParentOf(c)};
}

// Writes the children of beam[i] into out (room for MostChildren), scored;
// returns how many. The work goes in passes over all the children, each
// fetching ahead what the next one reads, so that the cache misses of all
// the children's table entries overlap instead of a child's at a time.
int Expand(const Tables& t, const std::vector<Node>& beam, int i, int reach, Child* out) {
  const Node& n = beam[i];
  Code codes[MostChildren];
  signed char steps[MostChildren];
  int costs[MostChildren];
  int count = 0;
  if (n.last != AfterStretch)
    for (int k = 0; k < StretchCount; ++k)
      if (n.g + Stretches.s[k].cost <= reach) {
        codes[count] = Turned(n.code, Stretches.s[k]);
        steps[count] = static_cast<signed char>(k);
        costs[count++] = n.g + Stretches.s[k].cost;
      }
  if (n.last != AfterSlide && n.g + 1 <= reach) {
    codes[count] = Slid(n.code);
    steps[count] = SlideStep;
    costs[count++] = n.g + 1;
  }
  // The ten pair entries of every child.
  std::uint64_t at[MostChildren][PairCount];
  for (int c = 0; c < count; ++c) {
    int k = 0;
    for (int a = 0; a < ColourCount; ++a) {
      const std::uint64_t rowBase = PairRowBase(codes[c].raised, codes[c].colour[a]);
      for (int b = a + 1; b < ColourCount; ++b) {
        at[c][k] = rowBase + RankFourWithout(codes[c].colour[b], codes[c].colour[a]);
        __builtin_prefetch(&t.pairs->moves[at[c][k]]);
        ++k;
      }
    }
  }
  // The scores; a child whose largest pair value leaves it within the
  // perimeter's depth has its class number worked out and its slot fetched.
  const Perimeter& perimeter = *t.perimeter;
  int scores[MostChildren];
  std::uint64_t numbers[MostChildren];
  bool near[MostChildren];
  for (int c = 0; c < count; ++c) {
    int sum = 0, best = 0;
    for (const std::uint64_t e : at[c]) {
      const int v = t.pairs->At(e);
      sum += v;
      best = std::max(best, v);
    }
    scores[c] = best * BestWeight + sum + costs[c];
    near[c] = best <= perimeter.depth;
    if (near[c]) {
      numbers[c] = SymmetricNumber(codes[c]);
      perimeter.Prefetch(numbers[c]);
    }
  }
  // Inside the perimeter the distance is exact: the cheapest such child
  // ends the beam at the next step.
  for (int c = 0; c < count; ++c) {
    if (near[c]) {
      const int d = perimeter.Distance(numbers[c]);
      if (d >= 0 && costs[c] + d <= MaxSolution) scores[c] = InsideScore + costs[c] + d;
    }
    out[c] = ChildOf(scores[c], i, steps[c]);
  }
  return count;
}

// How a beam position was reached: its parent in the beam before and the
// step from there. Only these are kept of the beams gone by (the positions
// themselves only for the beam at hand), so that a wide beam's history
// takes a quarter of the memory: in the page's worker it has to fit beside
// the tables.
struct Link {
  int parent;
  signed char step;
};

// Writes the moves of the links that led to position at of the last beam
// in history, then the perimeter's way down from end, d from solved.
void Collect(const Perimeter& perimeter, const std::vector<std::vector<Link>>& history, int at, const Code& end, int d,
             Solution* out) {
  std::vector<int> steps;
  for (int level = static_cast<int>(history.size()) - 1, i = at; level > 0; i = history[level--][i].parent)
    steps.push_back(history[level][i].step);
  std::reverse(steps.begin(), steps.end());
  for (const int step : steps) {
    if (step == SlideStep) out->moves[out->length++] = Move::Slide;
    else Push(out, Stretches.s[step]);
  }
  WalkDown(perimeter, end, d, out);
}

// The positions a beam has seen at a step, by CanonicalNumber: open
// addressing in one array kept from step to step, cleared in one pass.
class SeenNumbers {
 public:
  void Clear(int most) {
    std::size_t size = 64;
    while (size < static_cast<std::size_t>(most) * 2) size *= 2;
    if (slots_.size() != size) slots_.assign(size, 0);
    else std::fill(slots_.begin(), slots_.end(), 0);
    shift_ = 64 - __builtin_ctzll(size);
  }
  // true when n was not in yet. Numbers are under 2^50, so n + 1 is never
  // the empty slot's 0.
  bool Insert(std::uint64_t n) {
    const std::uint64_t mark = n + 1;
    for (std::size_t at = (n * 0x9e3779b97f4a7c15ull) >> shift_;; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at] == mark) return false;
      if (slots_[at] == 0) {
        slots_[at] = mark;
        return true;
      }
    }
  }

 private:
  std::vector<std::uint64_t> slots_;
  int shift_ = 58;
};

// Appends the perimeter's way down from start when start lies inside it.
bool AnswerInside(const Perimeter& perimeter, const Code& start, Solution* out) {
  const int d = perimeter.DistanceOf(start);
  if (d < 0) return false;
  WalkDown(perimeter, start, d, out);
  return true;
}

bool Beam(const Tables& t, const Code& start, BeamShape shape, Solution* out, Crew& crew, int countedFrom) {
  out->length = 0;
  const int width = shape.width;
  const int longest = shape.longest > 0 ? std::min(shape.longest, MaxSolution) : MaxSolution;
  // The longest walk before the perimeter; the last beam may walk on to the
  // end, where only a position near solved can still give an answer.
  const int reach = shape.longest > 0 ? std::max(1, longest - t.perimeter->depth) : MaxSolution;
  const Perimeter& perimeter = *t.perimeter;
  if (AnswerInside(perimeter, start, out)) return true;
  std::vector<Node> beam{Node{start, 0, Start, SlideStep, -1}}, next, grown;
  std::vector<std::vector<Link>> history{{Link{-1, SlideStep}}};
  std::vector<Child> children;
  std::vector<int> counts;
  ChildRanking ranking;
  std::vector<std::uint64_t> numbers;
  SeenNumbers seen;
  for (int step = 0; step < MaxSolution; ++step) {
    const int positions = static_cast<int>(beam.size());
    children.resize(static_cast<std::size_t>(positions) * MostChildren);
    counts.assign(positions, 0);
    ForEach(crew, positions, PositionsPerThread, [&](int i) {
      counts[i] = Expand(t, beam, i, reach, &children[static_cast<std::size_t>(i) * MostChildren]);
    });
    int total = 0;
    for (int i = 0; i < positions; ++i) total += counts[i];
    if (total == 0) return false;
    // Twice the width is enough to fill the beam once copies are dropped;
    // only those are put in order, with their positions and numbers.
    const int keep = std::min(total, width * 2);
    grown.resize(keep);
    numbers.resize(keep);
    Child best = 0;
    ranking.Rank(crew, children.data(), MostChildren, counts, total, keep, countedFrom, PositionsPerThread,
                 [&](int at, Child c) {
                   if (at == 0) best = c;
                   grown[at] = Grow(beam, c);
                   numbers[at] = CanonicalNumber(grown[at].code);
                 });
    if (ScoreOf(best) < InsideScore / 2) {
      // The best child is inside the perimeter: walk down from it.
      const Node& inside = grown.front();
      const int d = ScoreOf(best) - InsideScore - inside.g;
      history.push_back({Link{inside.parent, inside.step}});
      Collect(perimeter, history, 0, inside.code, d, out);
      return true;
    }
    // The best of each position once, in order: copies would crowd the
    // beam.
    next.clear();
    seen.Clear(keep);
    std::vector<Link>& links = history.emplace_back();
    for (int k = 0; k < keep && static_cast<int>(next.size()) < width; ++k) {
      if (!seen.Insert(numbers[k])) continue;
      next.push_back(grown[k]);
      links.push_back(Link{grown[k].parent, grown[k].step});
    }
    beam.swap(next);
  }
  return false;
}

}  // namespace

bool SearchBeam(const Tables& t, const Code& start, BeamShape shape, Solution* out, int threads, int countedFrom) {
  Crew crew(threads);
  return Beam(t, start, shape, out, crew, countedFrom);
}

bool SearchQuick(const Tables& t, const Code& start, Solution* out, int threads) {
  // A start inside the perimeter needs no beam, nor threads for one.
  out->length = 0;
  if (AnswerInside(*t.perimeter, start, out)) return true;
  Crew crew(threads);
  for (const BeamShape& shape : QuickBeams)
    if (Beam(t, start, shape, out, crew, CountedFrom)) return true;
  return false;
}

}  // namespace solver
