// BruteForce.h: distances to solved the plain way, for checking the solver:
// breadth-first from all 240 solved positions over whole positions (26
// slots and the flag, every colour named), with the slot-level moves.
#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "solver/Position.h"

namespace solvertest {

inline std::string Key(const solver::Position& p) {
  std::string k(p.slot, p.slot + solver::SlotCount);
  k.push_back(p.raised ? 1 : 0);
  return k;
}

// The 240 solved positions: every order of the five colours over the
// columns' ring slots, the spares at the top (raised) or bottom (lowered).
inline std::vector<solver::Position> SolvedPositions() {
  std::vector<solver::Position> out;
  signed char order[5] = {0, 1, 2, 3, 4};
  do {
    for (bool raised : {true, false}) {
      solver::Position p{};
      for (int s = 0; s < solver::SlotCount; ++s) p.slot[s] = solver::Empty;
      for (int c = 0; c < solver::ColumnCount; ++c)
        for (int s : solver::ColumnRingSlots[c]) p.slot[s] = order[c];
      for (int s : raised ? solver::TopEnds : solver::BottomEnds) p.slot[s] = solver::Spare;
      p.raised = raised;
      out.push_back(p);
    }
  } while (std::next_permutation(order, order + 5));
  return out;
}

// Distance of every position within maxDepth of solved.
inline std::unordered_map<std::string, int> DistancesUpTo(int maxDepth, std::vector<solver::Position>* positions) {
  std::unordered_map<std::string, int> dist;
  std::vector<solver::Position> layer = SolvedPositions();
  for (const solver::Position& p : layer) dist.emplace(Key(p), 0);
  positions->assign(layer.begin(), layer.end());
  for (int d = 1; d <= maxDepth; ++d) {
    std::vector<solver::Position> next;
    for (const solver::Position& p : layer)
      for (int m = 0; m < solver::MoveCount; ++m) {
        const solver::Position q = solver::Apply(p, static_cast<solver::Move>(m));
        if (dist.emplace(Key(q), d).second) next.push_back(q);
      }
    positions->insert(positions->end(), next.begin(), next.end());
    layer.swap(next);
  }
  return dist;
}

}  // namespace solvertest
