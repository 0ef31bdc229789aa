// CellsTest.cpp: the position code against the slot-level moves, and the
// canonical numbers up to colour names.
#include <gtest/gtest.h>

#include <random>

#include "moves/ProgramDrum.h"
#include "solver/Canonical.h"
#include "solver/Cells.h"

namespace solvertest {
namespace {

using solver::Code;
using solver::Move;
using solver::Position;

bool SameCode(const Code& a, const Code& b) {
  if (a.raised != b.raised) return false;
  for (int k = 0; k < solver::ColourCount; ++k)
    if (a.colour[k] != b.colour[k]) return false;
  return true;
}

// Random play: the code's moves follow the slot moves, decoding gives the
// position back, and the two solved tests agree.
TEST(Cells, CodeFollowsTheSlotMoves) {
  std::mt19937 random(11);
  Position p = solver::StartPosition();
  Code c = solver::Encode(p);
  for (int step = 0; step < 20000; ++step) {
    const Move m = static_cast<Move>(random() % solver::MoveCount);
    p = solver::Apply(p, m);
    c = solver::ApplyMove(c, m);
    ASSERT_TRUE(SameCode(c, solver::Encode(p))) << "step " << step;
    ASSERT_TRUE(moves::SamePosition(solver::Decode(c), p)) << "step " << step;
    ASSERT_EQ(solver::IsSolved(c), solver::IsSolved(p)) << "step " << step;
    if (step % 5 == 4) {
      p = solver::Apply(solver::StartPosition(), random() % 2 ? Move::Lower : Move::Slide);
      c = solver::Encode(p);
    }
  }
}

// Every stretch of ring turns is the composition of its single turns.
TEST(Cells, RingStretchesComposeSingleTurns) {
  Position start = solver::StartPosition();
  std::mt19937 random(5);
  for (int i = 0; i < 40; ++i) start = solver::Apply(start, static_cast<Move>(random() % solver::MoveCount));
  for (bool raised : {true, false}) {
    const Position p = raised == start.raised ? start : solver::Apply(start, Move::Slide);
    for (int u = -2; u <= 2; ++u)
      for (int l = -2; l <= 2; ++l) {
        Position q = p;
        for (int k = 0; k < std::abs(u); ++k) q = solver::Apply(q, u > 0 ? Move::Upper : Move::UpperBack);
        for (int k = 0; k < std::abs(l); ++k) q = solver::Apply(q, l > 0 ? Move::Lower : Move::LowerBack);
        const solver::CellPermutation& perm = solver::RingTurn(raised, u, l);
        Code c = solver::Encode(p);
        for (auto& mask : c.colour) mask = perm.Apply(mask);
        EXPECT_TRUE(SameCode(c, solver::Encode(q))) << raised << " " << u << " " << l;
      }
  }
}

// The canonical number forgets the colours' names and nothing else.
TEST(Cells, CanonicalNumberIsTheSameForRenamingsOnly) {
  std::mt19937 random(9);
  Position p = solver::StartPosition();
  for (int i = 0; i < 200; ++i) {
    for (int k = 0; k < 7; ++k) p = solver::Apply(p, static_cast<Move>(random() % solver::MoveCount));
    const Code c = solver::Encode(p);
    const std::uint64_t n = solver::CanonicalNumber(c);
    ASSERT_LT(n, 1ull << 50);
    // A renaming of c: the colour sets shuffled.
    Code renamed = c;
    std::shuffle(renamed.colour, renamed.colour + solver::ColourCount, random);
    EXPECT_EQ(solver::CanonicalNumber(renamed), n);
    // The number's position is a renaming of c.
    const Code back = solver::FromCanonicalNumber(n);
    EXPECT_EQ(back.raised, c.raised);
    std::uint32_t a[5], b[5];
    std::copy(c.colour, c.colour + 5, a);
    std::copy(back.colour, back.colour + 5, b);
    std::sort(a, a + 5);
    std::sort(b, b + 5);
    EXPECT_TRUE(std::equal(a, a + 5, b));
    // One move away is another number (a move always changes the position).
    EXPECT_NE(solver::CanonicalNumber(solver::ApplyMove(c, Move::Slide)), n);
    // Two spares and two ring cells of one colour swapped: another position.
    Code swapped = c;
    const std::uint32_t spares =
        solver::AllCells & ~(c.colour[0] | c.colour[1] | c.colour[2] | c.colour[3] | c.colour[4]);
    const std::uint32_t spare = spares & -spares, own = c.colour[0] & -c.colour[0];
    swapped.colour[0] = (c.colour[0] & ~own) | spare;
    EXPECT_NE(solver::CanonicalNumber(swapped), n);
  }
}

}  // namespace
}  // namespace solvertest
