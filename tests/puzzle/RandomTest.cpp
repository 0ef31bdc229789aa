// RandomTest.cpp: the scaled random count, the shuffle and the clock seed.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/System.h"
#include "platform/host/names/HostNames.h"
#include "puzzle/Moves.h"
#include "tests/puzzle/StartState.h"

namespace {

// A seed whose first draw of the device generator is `draw`.
unsigned int SeedWithFirstDraw(int draw) {
  // Tries seeds upwards from 0 and has no other exit, so the draw must be one the generator can
  // give first. The search leaves the generator advanced, which is why callers seed it again with
  // the result.
  for (unsigned int seed = 0;; ++seed) {
    crt::srand(seed);
    if (crt::rand() == draw) return seed;
  }
}

TEST(RandomUpTo, DividesByTheLargestDraw) {
  struct Case {
    int n, draw, expected;
  };
  // The expected value is n * draw / 32767, rounded down. For n = 5, draw 6553 gives 32765 / 32767
  // = 0 and 6554 gives 32770 / 32767 = 1. The result n itself needs the largest draw, 32767.
  const Case cases[] = {
      {5, 0, 0},     {5, 6553, 0},  {5, 6554, 1},  {5, 13107, 2}, {5, 26213, 3}, {5, 26214, 4},
      {5, 32766, 4}, {5, 32767, 5}, {0, 32767, 0}, {0, 12345, 0}, {1, 32766, 0}, {1, 32767, 1},
  };
  for (const Case& c : cases) {
    crt::srand(SeedWithFirstDraw(c.draw));
    EXPECT_EQ(RandomUpTo(c.n), c.expected) << "n " << c.n << " draw " << c.draw;
  }
}

class ShuffleTest : public StartStateTest {};

TEST_F(ShuffleTest, LeavesAScrambledLayoutWithTheColumnsRaised) {
  const unsigned int seeds[] = {0, 1, 6000, 413999, 20240601};
  for (unsigned int seed : seeds) {
    RestoreStartState();
    puzzleGame.dragAnchorX = 17;
    puzzleGame.selectedRing = 2;
    puzzleGame.viewPitch = 10.0f;
    dragMode = DragView;
    crt::srand(seed);
    Shuffle(puzzleGame);
    EXPECT_EQ(columnsRaised, 1) << seed;
    EXPECT_EQ(solved, 0) << seed;
    std::set<int> used(ballSlot, ballSlot + BallCount);
    EXPECT_EQ(used.size(), static_cast<size_t>(BallCount)) << seed;
    // With no slot shared and these three empty, the balls must fill all the other slots.
    for (int empty : {5, 15, 21}) EXPECT_EQ(used.count(empty), 0u) << seed << " slot " << empty;
    EXPECT_NE(CurrentLayout(), StartLayout) << seed;
    // The drag state, the view and the drag mode are left alone.
    EXPECT_EQ(puzzleGame.dragAnchorX, 17);
    EXPECT_EQ(puzzleGame.selectedRing, 2);
    EXPECT_EQ(puzzleGame.viewPitch, 10.0f);
    EXPECT_EQ(dragMode, DragView);
  }
}

TEST_F(ShuffleTest, SameSeedSameLayoutAndTwoDrawsARound) {
  crt::srand(4242);
  Shuffle(puzzleGame);
  const auto first = CurrentLayout();
  // The next draw stands for the generator's position, so it shows below how many draws the
  // shuffle took.
  const int drawAfterShuffle = crt::rand();

  // Both shuffles must begin from the same layout, or equal draws could still end differently.
  RestoreStartState();
  crt::srand(4242);
  Shuffle(puzzleGame);
  EXPECT_EQ(CurrentLayout(), first);

  crt::srand(4242);
  for (int i = 0; i < 2 * ShuffleRounds; ++i) crt::rand();
  EXPECT_EQ(crt::rand(), drawAfterShuffle);
}

// The drum by column and row, moved by its own rules, to replay a shuffle
// from its draws: each round toggles the long columns, then turns the upper
// ring by the first draw and the lower ring by the second.
struct DrumModel {
  // Rows run from 0 to 5 in the long columns and from 1 to 4 in the short ones, so one row number
  // means the same height in every column. Rows 1 and 2 form the upper ring, 3 and 4 the lower.
  int column[BallCount], row[BallCount];
  bool raised = true;

  static bool Long(int column) { return column == 0 || column == 2 || column == 3; }
  // Short columns have no row 0, hence the 1 taken off: column 1, row 1 is slot 6 + 1 - 1 = 6.
  static int Slot(int column, int row) {
    static constexpr int firstSlot[5] = {0, 6, 10, 16, 22};
    return firstSlot[column] + row - (Long(column) ? 0 : 1);
  }
  // Inverts Slot by trying every place. The row limit for short columns matters because column 1,
  // row 0 would compute slot 5, which belongs to column 0.
  DrumModel() {
    for (int ball = 0; ball < BallCount; ++ball)
      for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 6; ++r)
          if (Slot(c, r) == StartLayout[ball] && (Long(c) || (r >= 1 && r <= 4))) column[ball] = c, row[ball] = r;
  }
  // The remainder wraps column 4 back to 0, so 5 steps change nothing and 6 act as one.
  void Turn(int topRow, int times) {
    for (int ball = 0; ball < BallCount; ++ball)
      if (row[ball] == topRow || row[ball] == topRow + 1) column[ball] = (column[ball] + times) % 5;
  }
  void Toggle() {
    for (int ball = 0; ball < BallCount; ++ball)
      if (Long(column[ball])) row[ball] += raised ? 1 : -1;
    raised = !raised;
  }
  std::array<int, BallCount> Layout() const {
    std::array<int, BallCount> layout{};
    for (int ball = 0; ball < BallCount; ++ball) layout[ball] = Slot(column[ball], row[ball]);
    return layout;
  }
};

TEST_F(ShuffleTest, ReplaysItsDrawsRoundByRound) {
  for (unsigned int seed : {1u, 6000u, 413999u}) {
    RestoreStartState();
    DrumModel drum;
    crt::srand(seed);
    for (int round = 0; round < 20; ++round) {
      drum.Toggle();
      // Gives 1 to 6 steps. The upper ring must take its draw before the lower one, or the replay
      // would swap the two amounts.
      drum.Turn(1, RandomUpTo(5) + 1);
      drum.Turn(3, RandomUpTo(5) + 1);
    }
    if (!drum.raised) drum.Toggle();

    // Seeds again so that Shuffle meets the same draws the model has just used.
    crt::srand(seed);
    Shuffle(puzzleGame);
    EXPECT_EQ(CurrentLayout(), drum.Layout()) << "seed " << seed;
  }
}

TEST_F(ShuffleTest, ShufflesFromAnyStateStartOver) {
  // Starting from a lowered, scrambled drum still ends raised.
  ShiftColumnsDown(puzzleGame);
  RotateUpperRing(puzzleGame);
  crt::srand(99);
  Shuffle(puzzleGame);
  EXPECT_EQ(columnsRaised, 1);
  std::set<int> used(ballSlot, ballSlot + BallCount);
  for (int empty : {5, 15, 21}) EXPECT_EQ(used.count(empty), 0u) << empty;
}

TEST(ClockSeed, MinuteCountsSixThousandAndTheHourNothing) {
  struct Case {
    const char* clock;
    unsigned int seed;
  };
  // The seed is minutes * 6000 + seconds * 1000 + milliseconds, so one minute and six seconds both
  // give 6000. The last row, 354000 + 59000 + 999, is the largest seed a valid time can give.
  const Case cases[] = {
      {"10:00:00.000", 0},      {"11:00:00.000", 0},   {"00:01:00.000", 6000},
      {"00:00:06.000", 6000},   {"00:00:00.123", 123}, {"07:12:34.567", 12 * 6000 + 34 * 1000 + 567},
      {"23:59:59.999", 413999},
  };
  for (const Case& c : cases) {
    setenv(hostnames::clockVariable, c.clock, 1);
    EXPECT_EQ(ClockSeed(), c.seed) << c.clock;
  }
  // The next test takes this variable as the sign that it is the second run, so leaving it set
  // would make the first run skip starting one.
  unsetenv(hostnames::clockVariable);
}

// The constructor seeds the generator from the clock. Checked in a second
// run of this program with the clock fixed before start-up.
TEST(ClockSeed, SeedsTheGeneratorAtStartUp) {
  // This branch is the second run. The clock is fixed, so ClockSeed gives the start-up seed again
  // and its first draw must match the recorded one.
  if (std::getenv(hostnames::clockVariable) != nullptr) {
    crt::srand(ClockSeed());
    EXPECT_EQ(startState->firstDraw, crt::rand());
    return;
  }
  // readlink adds no terminating null; the zeroed array and the byte held back supply it.
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  for (const char* clock : {"00:03:07.250", "13:59:01.001"}) {
    // The assignment in front sets the clock for that run alone, and the filter keeps it to this
    // one test.
    const std::string command = std::string(hostnames::clockVariable) + "=" + clock + " '" + self +
                                "' --gtest_filter=ClockSeed.SeedsTheGeneratorAtStartUp 2>&1";
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, run)) output += buffer;
    EXPECT_EQ(pclose(run), 0) << output;
    // The exit status alone is not enough, since a filter that matches no test can also end with
    // 0.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
  }
}

}  // namespace
