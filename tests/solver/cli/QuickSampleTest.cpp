// QuickSampleTest.cpp: the quick answers on the full tables (the shared test
// cache, filled by the tables fixture) keep their lengths on a fixed sample
// of 100 drums. Small tables never put two copies of a position in a beam;
// these do, now and then, and a beam that kept them would be narrower in
// effect: two of these answers come out longer. The sum is the one the
// beams give today; a change to the beams that alters it must say so.
#include <gtest/gtest.h>

#include <random>

#include "solver/Beam.h"
#include "solver/SharedTables.h"
#include "tests/solver/cli/SolveRun.h"

namespace solvertest {
namespace {

TEST(QuickSample, TheQuickAnswersOfAFixedSampleKeepTheirLengths) {
  static const std::string folder = CacheFolder() + "/kelvor";
  solver::SolveOptions options;
  options.cacheFolder = folder.c_str();
  char error[300] = "";
  const solver::Tables* tables = solver::SharedTables(options, error, sizeof error);
  ASSERT_NE(tables, nullptr) << error;
  std::mt19937 random(99);
  int total = 0;
  for (int round = 0; round < 100; ++round) {
    solver::Position p = solver::StartPosition();
    for (int i = 0; i < 80; ++i) p = solver::Apply(p, static_cast<solver::Move>(random() % solver::MoveCount));
    solver::Solution s;
    ASSERT_TRUE(solver::SearchQuick(*tables, solver::Encode(p), &s, 4)) << "round " << round;
    solver::Position q = p;
    for (int i = 0; i < s.length; ++i) q = solver::Apply(q, s.moves[i]);
    EXPECT_TRUE(solver::IsSolved(q)) << "round " << round;
    total += s.length;
  }
  EXPECT_EQ(total, 2575);
}

}  // namespace
}  // namespace solvertest
