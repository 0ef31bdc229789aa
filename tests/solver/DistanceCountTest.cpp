// DistanceCountTest.cpp: the breadth-first count of positions at each
// distance (kelvor-solve --bfs): it goes to the distance asked for, or, when
// the next distance does not fit the memory it may use, keeps the counts so
// far and fails saying how deep it went and why.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "solver/Study.h"

namespace {

std::string CountsTo(int depth, std::uint64_t budget, bool* ok, std::string* error) {
  std::FILE* out = std::tmpfile();
  char why[256] = "";
  *ok = solver::RunDistanceCounts(depth, solver::SolveOptions{}, out, why, sizeof why, budget);
  *error = why;
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

TEST(DistanceCount, StopsWhereTheMemoryEndsAndSaysSo) {
  bool ok = false;
  std::string error;
  const std::string full = CountsTo(4, solver::DistanceCountBudget, &ok, &error);
  EXPECT_TRUE(ok) << error;
  EXPECT_NE(full.find("\n4 "), std::string::npos) << full;

  // A megabyte holds the layers up to distance 4 or so, not 20.
  const std::string cut = CountsTo(20, 1 << 20, &ok, &error);
  EXPECT_FALSE(ok);
  int last = -1;
  ASSERT_EQ(std::sscanf(cut.c_str() + cut.find("total"), "total %*u positions within %d moves", &last), 1) << cut;
  ASSERT_GT(last, 0);
  ASSERT_LT(last, 20);
  // The counts so far stand: those of a full count to the same distance.
  const std::string upTo = CountsTo(last, solver::DistanceCountBudget, &ok, &error);
  EXPECT_EQ(cut.substr(0, cut.find("total")), upTo.substr(0, upTo.find("total")));
  CountsTo(20, 1 << 20, &ok, &error);
  const std::string said = "--bfs 20: stopped after distance " + std::to_string(last) + ": distance " +
                           std::to_string(last + 1) + " would need about ";
  EXPECT_EQ(error.rfind(said, 0), 0u) << error;
  EXPECT_NE(error.find(" MB, more than the 1.0 MB the count may use"), std::string::npos) << error;
}

}  // namespace
