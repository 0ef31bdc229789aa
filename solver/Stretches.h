// Stretches.h: the steps of canonical move sequences, for the searches'
// own use. Between two slides the ring turns commute (the rings hold
// different cells), so a stretch of ring turns is one net turn of each ring,
// at most two steps either way, and two slides in a row cancel. Every
// shortest solution alternates stretches and single slides.
#pragma once

#include "solver/Cells.h"
#include "solver/Solver.h"

namespace solver {

struct Stretch {
  signed char upper, lower;  // net steps of each ring, -2..2
  int cost;                  // moves: the steps' sizes added
};

constexpr int StretchCount = 24;

// The 24 ring stretches, cheapest first.
struct StretchList {
  Stretch s[StretchCount];
  constexpr StretchList() : s{} {
    int n = 0;
    for (int cost = 1; cost <= 4; ++cost)
      for (int u = -2; u <= 2; ++u)
        for (int l = -2; l <= 2; ++l)
          if ((u < 0 ? -u : u) + (l < 0 ? -l : l) == cost)
            s[n++] = {static_cast<signed char>(u), static_cast<signed char>(l), cost};
  }
};
inline constexpr StretchList Stretches{};

// What the last step of a sequence was: a stretch may not follow a stretch,
// nor a slide a slide.
enum Last : int { Start, AfterSlide, AfterStretch };

inline Code Turned(const Code& c, const Stretch& s) {
  const CellPermutation& perm = RingTurn(c.raised, s.upper, s.lower);
  Code d;
  d.raised = c.raised;
  for (int k = 0; k < ColourCount; ++k) d.colour[k] = perm.Apply(c.colour[k]);
  return d;
}

inline Code Slid(const Code& c) {
  Code d = c;
  d.raised = !c.raised;
  return d;
}

// Appends the stretch's moves, the upper ring's steps first.
inline void Push(Solution* path, const Stretch& s) {
  for (int k = 0; k < (s.upper < 0 ? -s.upper : s.upper); ++k)
    path->moves[path->length++] = s.upper > 0 ? Move::Upper : Move::UpperBack;
  for (int k = 0; k < (s.lower < 0 ? -s.lower : s.lower); ++k)
    path->moves[path->length++] = s.lower > 0 ? Move::Lower : Move::LowerBack;
}

}  // namespace solver
