// BuildEstimateTest.cpp: the one estimate of the first table build: the
// line before a build gives it for the machine's threads, and the README and
// both manual pages give the full tables' figure on eight threads in the
// same words, taken from the same place.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "solver/SharedTables.h"

namespace {

std::string Text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(BuildEstimate, TheDocumentsGiveTheBuildsOwnFigure) {
  const std::string eight = solver::BuildEstimate(true, true, solver::PerimeterDepth, 8);
  EXPECT_EQ(eight.rfind("about ", 0), 0u) << eight;
  EXPECT_NE(eight.find(" MB"), std::string::npos) << eight;
  // Fewer threads take longer; more than eight are no faster; the size stays.
  const std::string two = solver::BuildEstimate(true, true, solver::PerimeterDepth, 2);
  EXPECT_NE(two, eight);
  EXPECT_EQ(two.substr(two.find(" and ")), eight.substr(eight.find(" and ")));
  EXPECT_EQ(solver::BuildEstimate(true, true, solver::PerimeterDepth, 15), eight);
  for (const char* file : {"/README.md", "/dist/kelvor.6", "/dist/kelvor-solve.6"}) {
    const std::string text = Text(std::string(KELVOR_SOURCE_DIR) + file);
    ASSERT_FALSE(text.empty()) << file;
    // The README's lines are wrapped: compare with the line breaks as spaces.
    std::string flat = text;
    for (char& c : flat)
      if (c == '\n') c = ' ';
    std::string spaced;
    for (char c : flat)
      if (c != ' ' || spaced.empty() || spaced.back() != ' ') spaced += c;
    EXPECT_NE(spaced.find("(" + eight + " on eight threads"), std::string::npos) << file << " does not say " << eight;
  }
}

}  // namespace
