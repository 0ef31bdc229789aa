// PuzzlesTest.cpp: the numbered puzzles. The generator's drums are pinned
// (a number must name the same drum in every later version), the values of
// --puzzle are read as documented, and the layer sets a puzzle up, restarts
// it and takes the restart back through the device, with the counts the
// hosts read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moves/ProgramDrum.h"
#include "moves/puzzles/Puzzles.h"
#include "platform/host/actions/PlayStatus.h"
#include "tests/moves/LayerRun.h"

namespace {

// Slots are written in array order: a negative one becomes a dot, and any other value indexes
// "ROGBYK", so it must lie in 0..5. "BYGGR." stands for 3, 4, 2, 2, 0, -1. A raised drum gets no
// suffix, so equality with a pinned layout also proves that the drum is raised.
std::string Layout(const solver::Position& p) {
  std::string s;
  for (signed char c : p.slot) s += c < 0 ? '.' : "ROGBYK"[c];
  return s + (p.raised ? "" : " lowered");
}

struct Pinned {
  long number;
  const char* layout;
};

// Made once by the generator of docs/PUZZLES.md; never to change.
const Pinned pinned[] = {
    {1, "BYGGR.GOGBOKYKO.YRKOR.BYBR"},      {2, "YKBBB.RORGOYKOY.GKRYG.ROGB"},
    {42, "GRYYO.KBKBRRORB.GYKYO.OGGB"},     {12345, "GGYRB.OKRBYBRGG.KYYRB.OOOK"},
    {99999, "GKBYR.ROKBBGOOO.RKGYB.YYRG"},  {500000, "GYORY.OGRBKOBKG.BBYGO.KRRY"},
    {999999, "BGRGB.BKYOBOYGR.ROOYR.KGKY"},
};

TEST(Puzzles, EachNumberNamesItsPinnedDrum) {
  for (const Pinned& p : pinned) {
    const solver::Position drum = moves::PuzzlePosition(p.number);
    EXPECT_EQ(Layout(drum), p.layout) << "puzzle " << p.number;
    EXPECT_TRUE(solver::IsValid(drum)) << "puzzle " << p.number;
  }
}

TEST(Puzzles, TheGeneratorAndTheDailyRuleArePinned) {
  // The pins for 20270104 fit together as a remainder plus one: 586488023 % 999999 is 488609, and
  // one more gives 488610. That form keeps a daily number within 1..999999, the range
  // ReadPuzzleValue accepts.
  EXPECT_EQ(moves::PuzzleHash(0), 0u);
  EXPECT_EQ(moves::PuzzleHash(1), 1753845952u);
  EXPECT_EQ(moves::PuzzleHash(20270104), 586488023u);
  EXPECT_EQ(moves::DailyNumber(20270104), 488610);
  EXPECT_EQ(moves::DailyNumber(20270105), 752266);
  for (long date : {20000101L, 20270104L, 20991231L}) {
    EXPECT_GE(moves::DailyNumber(date), 1);
    EXPECT_LE(moves::DailyNumber(date), 999999);
  }
}

TEST(Puzzles, ValuesAreNumbersOrDaily) {
  struct Case {
    const char* value;
    bool ok;
    long number;
  };
  // The rows sit on the edges of the range: 1 and 999999 pass, 0 and 1000000 do not. "0012" must
  // be read as decimal 12, not as octal 10, and the last value is too large even for a 64-bit
  // long. Refused rows carry a number of 0 that is not compared.
  const Case cases[] = {{"1", true, 1},        {"999999", true, 999999},
                        {"0012", true, 12},    {"0", false, 0},
                        {"1000000", false, 0}, {"-5", false, 0},
                        {"", false, 0},        {"12a", false, 0},
                        {"Daily", false, 0},   {"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    long number = -1, date = -1;
    // Emptied for each case, so that a message left by an earlier refusal cannot satisfy the
    // search below.
    char why[160] = "";
    EXPECT_EQ(moves::ReadPuzzleValue(c.value, &number, &date, why, sizeof why), c.ok) << c.value;
    if (c.ok) EXPECT_EQ(number, c.number) << c.value;
    else EXPECT_NE(std::string(why).find("is not a puzzle number 1..999999 or daily"), std::string::npos) << why;
  }
  long number = 0, date = 0;
  char why[160];
  ASSERT_TRUE(moves::ReadPuzzleValue("daily", &number, &date, why, sizeof why));
  EXPECT_EQ(date, moves::TodayDate());
  // Compared through the date handed back, so number and date must belong to the same day.
  EXPECT_EQ(number, moves::DailyNumber(date));
}

host::PlayStatus Status() {
  host::PlayStatus s;
  host::ReadPlayStatus(&s, 0);
  return s;
}

TEST(Puzzles, TheLayerSetsUpRestartsAndTakesTheRestartBack) {
  // The index passed to next and after is the position in this list, and the cases of the switch
  // below depend on it: inserting a line means renumbering them. Both drags go the same way, so
  // the second does not cancel the first.
  std::vector<std::string> lines = {
      "puzzle 12345", "drag 120 123 160 123 1", "drag 120 123 160 123 1", "restart", "undo", "redo", "puzzle 7"};
  const solver::Position start = moves::PuzzlePosition(12345);
  solver::Position afterTwo{};
  movestest::LayerRun run;
  // An empty string ends the run, here at index 7.
  run.next = [&](int index) { return index < static_cast<int>(lines.size()) ? lines[index] : std::string(); };
  run.after = [&](int index, const std::string& line) {
    const host::PlayStatus s = Status();
    const solver::Position now = moves::ProgramPosition();
    switch (index) {
      case 0:
        EXPECT_TRUE(moves::SamePosition(now, start)) << Layout(now);
        EXPECT_EQ(s.kind, host::PuzzleKind::Numbered);
        EXPECT_EQ(s.number, 12345);
        EXPECT_EQ(s.moves, 0);
        EXPECT_FALSE(s.timing) << "the time starts at the first move";
        break;
      case 1: EXPECT_EQ(s.moves, 1); break;
      case 2:
        EXPECT_EQ(s.moves, 2);
        afterTwo = now;
        EXPECT_FALSE(moves::SamePosition(now, start));
        break;
      case 3:
      // The redo at 5 shares the checks of the restart at 3, because what it makes again is the
      // restart and not a drag: the starting drum returns and the count drops to 0.
      case 5:
        EXPECT_TRUE(moves::SamePosition(now, start)) << line;
        EXPECT_EQ(s.moves, 0) << line;
        break;
      case 4:
        EXPECT_TRUE(moves::SamePosition(now, afterTwo)) << "undo takes the restart back as one step";
        // The count comes back along with the drum: 2, as before the restart, not 0 or 1.
        EXPECT_EQ(s.moves, 2);
        break;
      case 6:
        // Refused: a puzzle is set up from the game's starting drum only.
        EXPECT_TRUE(moves::SamePosition(now, start));
        // Still 12345 and not 7: a refused line must leave the puzzle's number alone as well as
        // its drum.
        EXPECT_EQ(s.number, 12345);
        break;
    }
  };
  // The refused last line must not turn the run's result into a failure.
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
}

}  // namespace
