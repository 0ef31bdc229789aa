// Beam.cpp: the beam search. A beam of the most promising positions is
// pushed one canonical step (ring stretch or slide) at a time; a position's
// promise is four times its largest pair value plus the sum of all ten (a
// finer guide than the largest alone) plus the moves spent. The first
// position to reach the perimeter ends the beam, and the perimeter gives the
// exact rest of the way.
#include "solver/Beam.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "solver/Stretches.h"

namespace solver {

namespace {

constexpr int BestWeight = 4;

struct Node {
  Code code;
  int g;
  Last last;
  int parent;   // index in the previous beam, -1 for the start
  Stretch step;  // the stretch that led here; cost 0 for a slide
  int score;
};

int Score(const PairTable& t, const Code& c) {
  int sum = 0, best = 0;
  ForEachPairValue(t, c, [&](int v) {
    sum += v;
    best = std::max(best, v);
    return true;
  });
  return best * BestWeight + sum;
}

}  // namespace

bool SearchBeam(const Tables& t, const Code& start, int width, Solution* out) {
  out->length = 0;
  const Perimeter& perimeter = *t.perimeter;
  std::vector<std::vector<Node>> beams;
  beams.push_back({Node{start, 0, Start, -1, {0, 0, 0}, 0}});
  std::vector<Node> children;
  for (int step = 0; step < MaxSolution; ++step) {
    const std::vector<Node>& beam = beams.back();
    for (int i = 0; i < static_cast<int>(beam.size()); ++i) {
      const int d = perimeter.DistanceOf(beam[i].code);
      if (d < 0 || beam[i].g + d > MaxSolution) continue;
      // Collect the way back through the beams, then walk down.
      std::vector<const Node*> chain;
      for (int level = static_cast<int>(beams.size()) - 1, at = i; level >= 0; at = beams[level--][at].parent)
        chain.push_back(&beams[level][at]);
      std::reverse(chain.begin(), chain.end());
      for (const Node* n : chain) {
        if (n->parent < 0) continue;
        if (n->step.cost == 0)
          out->moves[out->length++] = Move::Slide;
        else
          Push(out, n->step);
      }
      WalkDown(perimeter, beam[i].code, d, out);
      return true;
    }
    children.clear();
    for (int i = 0; i < static_cast<int>(beam.size()); ++i) {
      const Node& n = beam[i];
      if (n.last != AfterStretch)
        for (int u = -2; u <= 2; ++u)
          for (int l = -2; l <= 2; ++l) {
            const Stretch s{static_cast<signed char>(u), static_cast<signed char>(l), std::abs(u) + std::abs(l)};
            if (s.cost == 0 || n.g + s.cost > MaxSolution) continue;
            Node c{Turned(n.code, s), n.g + s.cost, AfterStretch, i, s, 0};
            c.score = Score(*t.pairs, c.code) + c.g;
            children.push_back(c);
          }
      if (n.last != AfterSlide && n.g + 1 <= MaxSolution) {
        Node c{Slid(n.code), n.g + 1, AfterSlide, i, {0, 0, 0}, 0};
        c.score = Score(*t.pairs, c.code) + c.g;
        children.push_back(c);
      }
    }
    if (children.empty()) return false;
    // A child inside the perimeter has its exact distance: the cheapest such
    // ends the beam at the next step, so give those the front.
    for (Node& c : children)
      if (PairBound(*t.pairs, c.code) <= perimeter.depth) {
        const int d = perimeter.DistanceOf(c.code);
        if (d >= 0) c.score = -1000 + c.g + d;
      }
    std::sort(children.begin(), children.end(), [](const Node& a, const Node& b) { return a.score < b.score; });
    // Keep the best of each position once: copies would crowd the beam.
    std::vector<Node> next;
    std::vector<std::uint64_t> seen;
    for (const Node& c : children) {
      if (static_cast<int>(next.size()) == width) break;
      const std::uint64_t number = CanonicalNumber(c.code);
      if (std::find(seen.begin(), seen.end(), number) != seen.end()) continue;
      seen.push_back(number);
      next.push_back(c);
    }
    beams.push_back(std::move(next));
  }
  return false;
}

}  // namespace solver
