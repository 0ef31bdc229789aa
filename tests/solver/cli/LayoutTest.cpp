// LayoutTest.cpp: --layout letters: layouts the drum can hold read back to
// the same letters; every way a layout cannot occur is named.
#include <gtest/gtest.h>

#include <string>

#include "solver/cli/Layout.h"

namespace solvertest {
namespace {

// The columns are raised here: slots 5, 15 and 21 are empty, while 0, 10 and 16 hold the three K
// balls.
const std::string StartLayout = "KRRRR.BBBBKYYYY.KGGGG.OOOO";

// Returns the reason as its own string, because the buffer is local, and hands the parser's
// verdict back through ok. An accepted layout should give an empty reason.
std::string Read(const std::string& layout, bool lowered, solver::Position* p, bool* ok) {
  char error[256] = "";
  *ok = solvecli::ParseLayout(layout.c_str(), lowered, p, error, sizeof error);
  return error;
}

TEST(SolveLayout, TheStartingLayoutIsTheProgramsStart) {
  solver::Position p{};
  bool ok = false;
  EXPECT_EQ(Read(StartLayout, false, &p, &ok), "");
  ASSERT_TRUE(ok);
  solver::Position start = solver::StartPosition();
  EXPECT_EQ(p.raised, start.raised);
  for (int s = 0; s < solver::SlotCount; ++s) EXPECT_EQ(p.slot[s], start.slot[s]) << "slot " << s;
  // One char more than there are slots, for the null that ends the text.
  char back[solver::SlotCount + 1];
  solvecli::FormatLayout(p, back);
  EXPECT_EQ(back, StartLayout);
}

TEST(SolveLayout, EveryMoveOfTheStartReadsBack) {
  // Lowered and raised layouts, spares in the rings: whatever the moves make.
  solver::Position p = solver::StartPosition();
  // Steps of 3 through five moves give 0, 3, 1, 4, 2 and round again, so twelve steps use each
  // move at least twice, on positions that build on one another.
  for (int i = 0; i < 12; ++i) {
    p = solver::Apply(p, static_cast<solver::Move>((i * 3) % solver::MoveCount));
    char letters[solver::SlotCount + 1];
    solvecli::FormatLayout(p, letters);
    solver::Position q{};
    bool ok = false;
    // The letters don't say how the columns stand, so the flag must come from the position: the
    // empty slots expected differ between raised and lowered.
    EXPECT_EQ(Read(letters, !p.raised, &q, &ok), "") << letters;
    ASSERT_TRUE(ok) << letters;
    char again[solver::SlotCount + 1];
    solvecli::FormatLayout(q, again);
    EXPECT_STREQ(again, letters);
    EXPECT_EQ(q.raised, p.raised);
  }
}

// As with the command lines, message need only be the beginning of the reason.
struct BadLayout {
  const char* layout;
  bool lowered;
  const char* message;
};

TEST(SolveLayout, LayoutsThatCannotOccurAreNamed) {
  // Where two counts are off, the first in the order R O G B Y K is named: a last O turned to R
  // leaves 5 red and 3 orange, and red is reported. The tab appears as byte 0x09 to keep the
  // reason printable. The layout starting with '.' has the lowered gaps 0, 10 and 16 but is read
  // as raised.
  const BadLayout cases[] = {
      {"", false, "--layout: 0 characters, want 26"},
      {"KRRRR.BBBBKYYYY.KGGGG.OOOOO", false, "--layout: 27 characters, want 26"},
      {"KRRXR.BBBBKYYYY.KGGGG.OOOO", false, "--layout: slot 3 is 'X', not one of R O G B Y K"},
      {"KrRRR.BBBBKYYYY.KGGGG.OOOO", false, "--layout: slot 1 is 'r', not one of"},
      {"KRRRR.BBBBKYYYY.KGGGG.OOO\t", false, "--layout: slot 25 is byte 0x09, not one of"},
      {"K.RRRRBBBBKYYYY.KGGGG.OOOO", false, "--layout: slot 1 is empty, but ring slots always hold a ball"},
      {"KRRRR.BBBBKYYYY.KGGGG.OOOO", true,
       "--layout: slot 0 holds a ball, but with the columns lowered the empty "
       "slots are 0, 10 and 16"},
      {".RRRRKBBBB.YYYYK.GGGGKOOOO", false,
       "--layout: slot 0 is empty, but with the columns raised the empty "
       "slots are 5, 15 and 21"},
      {"KRRRR.BBBBKYYYY.KGGGG.OOOR", false, "--layout: 5 red balls (R), want 4"},
      {"KRRRR.BBBBKYYYY.KGGGK.OOOO", false, "--layout: 3 green balls (G), want 4"},
      {"RRRRR.BBBBKYYYY.KGGGG.OOOO", false, "--layout: 5 red balls (R), want 4"},
  };
  for (const BadLayout& c : cases) {
    solver::Position p{};
    bool ok = true;
    std::string error = Read(c.layout, c.lowered, &p, &ok);
    EXPECT_FALSE(ok) << c.layout;
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.layout << " gave: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace solvertest
