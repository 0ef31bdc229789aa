// SymmetryTest.cpp: the mirror and the flip against the move tables: they
// map moves to moves and solved to solved, keep every distance, and folding
// the breadth-first layers by them counts the same positions.
#include <gtest/gtest.h>

#include <random>

#include "moves/ProgramDrum.h"
#include "solver/Cells.h"
#include "solver/Layers.h"
#include "solver/Search.h"
#include "solver/Study.h"
#include "solver/Symmetry.h"
#include "tests/solver/BruteForce.h"
#include "tests/solver/SolverTables.h"

namespace solvertest {
namespace {

using solver::Move;
using solver::Position;
using solver::Reflection;

constexpr Reflection Reflections[] = {Reflection::Mirror, Reflection::Flip, Reflection::MirrorFlip};

bool SameCode(const solver::Code& a, const solver::Code& b) {
  return a.raised == b.raised && std::equal(a.colour, a.colour + solver::ColourCount, b.colour);
}

// On uniformly random positions: each image is a position the drum can be
// in, a move on the position is the reflected move on the image, the image
// of the image is the position, and the code-level images agree with the
// slot-level ones.
TEST(Symmetry, MapsMovesToMoves) {
  std::mt19937_64 random(31);
  int moved = 0;
  for (int i = 0; i < 300; ++i) {
    const Position p = solver::RandomPosition(random);
    for (const Reflection r : Reflections) {
      const Position q = solver::Reflect(p, r);
      ASSERT_TRUE(solver::IsValid(q));
      ASSERT_TRUE(moves::SamePosition(solver::Reflect(q, r), p));
      ASSERT_TRUE(SameCode(solver::Reflect(solver::Encode(p), r), solver::Encode(q)));
      if (!moves::SamePosition(q, p)) ++moved;
      for (int m = 0; m < solver::MoveCount; ++m) {
        const Move move = static_cast<Move>(m);
        ASSERT_TRUE(moves::SamePosition(solver::Apply(q, solver::ReflectMove(move, r)),
                                        solver::Reflect(solver::Apply(p, move), r)))
            << "reflection " << static_cast<int>(r) << ", move " << solver::MoveName(move);
      }
    }
  }
  EXPECT_EQ(moved, 900);
  // The reflected moves of each are the five moves again.
  for (const Reflection r : Reflections) {
    bool hit[solver::MoveCount] = {};
    for (int m = 0; m < solver::MoveCount; ++m)
      hit[static_cast<int>(solver::ReflectMove(static_cast<Move>(m), r))] = true;
    EXPECT_TRUE(std::all_of(hit, hit + solver::MoveCount, [](bool b) { return b; }));
  }
}

// Solved positions go to solved positions and no other does.
TEST(Symmetry, KeepsTheSolvedSet) {
  for (const Position& p : SolvedPositions())
    for (const Reflection r : Reflections) EXPECT_TRUE(solver::IsSolved(solver::Reflect(p, r)));
  std::mt19937_64 random(32);
  Position p = solver::StartPosition();
  for (int i = 0; i < 5000; ++i) {
    p = solver::Apply(p, static_cast<Move>(random() % solver::MoveCount));
    for (const Reflection r : Reflections) ASSERT_EQ(solver::IsSolved(solver::Reflect(p, r)), solver::IsSolved(p));
  }
}

// Every position within six moves has the distance of its images, by the
// plain search over whole positions; and so do positions 40 random moves out
// (7 to 27 from solved), by the optimal search with a perimeter of depth 1,
// so that it finds each way itself.
TEST(Symmetry, ImagesHaveTheSameDistance) {
  std::vector<Position> positions;
  const auto dist = DistancesUpTo(6, &positions);
  for (const Position& p : positions)
    for (const Reflection r : Reflections) ASSERT_EQ(dist.at(Key(solver::Reflect(p, r))), dist.at(Key(p)));

  const solver::Tables tables = TestTables(1);
  std::mt19937_64 random(33);
  for (int i = 0; i < 6; ++i) {
    Position p = solver::StartPosition();
    for (int k = 0; k < 40; ++k) p = solver::Apply(p, static_cast<Move>(random() % solver::MoveCount));
    solver::Solution s;
    ASSERT_TRUE(solver::SearchOptimal(tables, solver::Encode(p), false, &s, nullptr, 2));
    for (const Reflection r : Reflections) {
      solver::Solution t;
      ASSERT_TRUE(solver::SearchOptimal(tables, solver::Encode(solver::Reflect(p, r)), false, &t, nullptr, 2));
      EXPECT_EQ(t.length, s.length) << "position " << i << ", reflection " << static_cast<int>(r);
    }
  }
}

// Layers folded by all symmetries count, class by class (120 positions times
// the class's distinct images), the positions the layers up to renamings
// count, to distance 10.
TEST(Symmetry, FoldedLayersCountTheSamePositions) {
  constexpr int Depth = 10;
  std::vector<std::uint64_t> renamed, folded;
  std::vector<std::uint64_t> classes;
  solver::BreadthFirst(Depth, ~0ull, 2, solver::Folding::Renamings,
                       [&](int, const solver::Layer& l) { renamed.push_back(l.size() * solver::Renamings); });
  solver::BreadthFirst(Depth, ~0ull, 2, solver::Folding::AllSymmetries, [&](int, const solver::Layer& l) {
    std::uint64_t positions = 0;
    for (const std::uint64_t n : l) positions += solver::Renamings * solver::ImagesOf(solver::FromCanonicalNumber(n));
    folded.push_back(positions);
    classes.push_back(l.size());
  });
  ASSERT_EQ(renamed.size(), static_cast<std::size_t>(Depth + 1));
  EXPECT_EQ(folded, renamed);
  EXPECT_EQ(renamed[10], 4382160u);
  // Far from solved nearly every class has four images.
  EXPECT_GT(classes[10] * 4, renamed[10] / solver::Renamings * 95 / 100);
}

}  // namespace
}  // namespace solvertest
