// GameShellTest.cpp: the game's frame end to end through the headless host:
// full-screen mode and back, About, the two ways to quit, the log file and
// the help request.
#include <fstream>

#include "tests/e2e/GameScreens.h"

namespace game {
namespace {

class GameShell : public GameTest {};

TEST_F(GameShell, FullScreenFillsTheScreenAndPlusBringsTheBarsBack) {
  ExpectRan(Play(Shot("start.png") + "tap \"Full\"\n" + Shot("full.png") + "tap \"+\"\n" + Shot("back.png")));
  e2e::Image start = Picture("start.png"), full = Picture("full.png"), back = Picture("back.png");
  const Area drum{1, 40, 239, 280};

  // Full screen: the frame covers all 320 rows (its outline on the screen's
  // edges), with the "+" in the corner; centred on 320 rows, the drum stays
  // where it was on the screen.
  for (const Area& a : {Area{1, 1, 239, 26}, Area{20, 294, 239, 319}})
    EXPECT_TRUE(All(full, a, Blue)) << "full screen at " << a.left << "," << a.top;
  EXPECT_FALSE(All(full, PlusButtonArea, Blue)) << "the + button";
  EXPECT_TRUE(Same(start, full, drum));

  // Back: below the taskbar, above the menu bar, and centred on 270 rows the
  // drum lies one row lower than at start.
  EXPECT_EQ(Show(back.At(230, 27)), Show(Blue));
  EXPECT_NE(Show(back.At(230, 25)), Show(Blue)) << "taskbar";
  EXPECT_NE(Show(back.At(230, 300)), Show(Blue)) << "menu bar";
  int shifted = 0;
  for (int y = drum.top; y < drum.bottom; ++y)
    for (int x = drum.left; x < drum.right; ++x)
      if (!(start.At(x, y) == back.At(x, y + 1))) ++shifted;
  EXPECT_EQ(shifted, 0) << "pixels of the drum not one row lower";
}

// The "+" button is a top-level window at screen (0, 300) and is never hidden
// again: after leaving full screen it lies over the menu bar's left end, and
// a tap on it there repeats the same steps, which changes nothing.
TEST_F(GameShell, PlusButtonStaysShownAfterLeavingFullScreen) {
  ExpectRan(Play(Shot("start.png") + "tap \"Full\"\n" + Shot("full.png") + "tap \"+\"\n" + Shot("back.png") +
                 "tap \"+\"\n" + Shot("again.png")));
  e2e::Image start = Picture("start.png"), full = Picture("full.png"), back = Picture("back.png");
  EXPECT_TRUE(Same(full, back, PlusButtonArea));
  EXPECT_FALSE(Same(start, back, PlusButtonArea));
  EXPECT_TRUE(back == Picture("again.png"));
}

TEST_F(GameShell, AboutOpensOnCtrlAAndClosesOnOk) {
  ExpectRan(Play(Shot("start.png") + "key ctrl+a\n" + Shot("about.png") + "tap \"ok\"\n" + Shot("closed.png")));
  e2e::Image start = Picture("start.png"), about = Picture("about.png"), closed = Picture("closed.png");
  const Area client{0, 26, 240, 294};
  EXPECT_FALSE(Same(start, about, client)) << "the dialog covers the game";
  EXPECT_TRUE(Same(start, closed, client)) << "the game shows again once the dialog ends";
}

TEST_F(GameShell, AboutOpensInFullScreenToo) {
  ExpectRan(Play("tap \"Full\"\n" + Shot("full.png") + "key ctrl+a\n" + Shot("about.png") + "tap \"ok\"\n" +
                 Shot("closed.png")));
  e2e::Image full = Picture("full.png"), about = Picture("about.png"), closed = Picture("closed.png");
  const Area game{20, 26, 240, 294};
  EXPECT_FALSE(Same(full, about, game));
  EXPECT_TRUE(full == closed) << "back over the whole screen with the bars hidden";
}

// While About is open the game takes no taps on its own buttons and no keys:
// the Shuffle button shown over the taskbar stays inert and Ctrl+Q does not
// end the run; once ok ends the dialog the solved drum shows unchanged.
TEST_F(GameShell, AboutHoldsTheGameStillWhileOpen) {
  ExpectRan(Play(TurnLeft() + TurnRight() + Shot("solved.png") + "key ctrl+a\n" + "tap \"Shuffle\"\n" + "key ctrl+q\n" +
                 Shot("about.png") + "tap \"ok\"\n" + Shot("closed.png")));
  e2e::Image solved = Picture("solved.png"), about = Picture("about.png"), closed = Picture("closed.png");
  const Area client{0, 26, 240, 294};
  EXPECT_FALSE(All(solved, ShuffleButtonArea, Blue)) << "the Shuffle button is up before About";
  EXPECT_TRUE(All(solved, Area{230, 30, 239, 40}, Blue)) << "solved background";
  EXPECT_FALSE(Same(solved, about, client)) << "the dialog covers the game";
  EXPECT_TRUE(Same(solved, closed, client)) << "still solved, not shuffled";
}

TEST_F(GameShell, CtrlQQuitYesAndCloseEndTheProgramButQuitNoDoesNot) {
  // A step naming no control fails the run with 3 if the game is still
  // running; once the program has ended it is reported as not played (4).
  const std::string missing = "tap \"No such control\"\n";
  const struct {
    const char* how;
    std::string steps;
    int status;
  } cases[] = {
      {"ctrl+q", "key ctrl+q\n", 4},
      {"Quit > Yes", "tap \"Quit\"\ntap \"Yes\"\n", 4},
      {"the shell's close request", "close\n", 4},
      {"Quit > No", "tap \"Quit\"\ntap \"No\"\n", 3},
  };
  for (const auto& c : cases) {
    e2e::RunResult run = Play(c.steps + missing);
    EXPECT_FALSE(run.timedOut) << c.how;
    EXPECT_EQ(run.exitStatus, c.status) << c.how << ": " << run.err;
    if (c.status == 4) {
      EXPECT_NE(run.err.find(": not played: the program had already ended\n"), std::string::npos);
    }
  }
  // Ended by its last step, the script has been played: the game's own 0.
  e2e::RunResult run = Play("key ctrl+q\n");
  EXPECT_EQ(run.exitStatus, 0) << run.err;
}

TEST_F(GameShell, LogFileIsLeftEmptyInTheDeviceRoot) {
  std::string log = Root() + "/rmlog.txt";
  ASSERT_TRUE(e2e::WriteFile(log, "from an earlier run"));
  ExpectRan(Play("tap \"Full\"\ntap \"+\"\n"));
  std::string text = "missing";
  ASSERT_TRUE(e2e::ReadFile(log, &text)) << log;
  EXPECT_EQ(text, "");
}

TEST_F(GameShell, HelpStartsTheViewerOnTheContents) {
  e2e::RunResult run = Play("tap \"Help\"\n");
  ExpectRan(run);
  const std::string tail = "DynKelvor.htm#Main_Contents\n";
  size_t at = run.out.find("help-viewer: ");
  ASSERT_NE(at, std::string::npos) << run.out;
  std::string line = run.out.substr(at, run.out.find('\n', at) + 1 - at);
  ASSERT_GE(line.size(), tail.size());
  EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
}

}  // namespace
}  // namespace game
