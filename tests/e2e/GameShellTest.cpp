// GameShellTest.cpp: the game's frame end to end through the headless host:
// full-screen mode and back, About, the two ways to quit, the log file and
// the help request.
#include <fstream>

#include "tests/e2e/GameScreens.h"

namespace game {
namespace {

class GameShell : public GameTest {};

TEST_F(GameShell, FullScreenFillsTheScreenAndPlusBringsTheBarsBack) {
  ExpectRan(Play(Shot("start.png") + "tap \"Full\"\n" + Shot("full.png") + "tap \"+\"\n" + Shot("back.png") +
                 "tap \"+\"\n" + Shot("again.png")));
  e2e::Image start = Picture("start.png"), full = Picture("full.png"), back = Picture("back.png"),
             again = Picture("again.png");

  // Full screen: the frame covers all 320 rows, with the "+" in the corner.
  for (const Area& a : {Area{0, 0, 240, 20}, Area{120, 20, 240, 26}, Area{20, 294, 240, 320}, Area{20, 300, 40, 320}})
    EXPECT_TRUE(All(full, a, Blue)) << "full screen at " << a.left << "," << a.top;
  EXPECT_FALSE(All(full, PlusButtonArea, Blue)) << "the + button";
  EXPECT_EQ(Show(full.At(Ball1X, Ball1Y)), Show(Red)) << "the view is centred on 320 rows";

  // Back: a 270-row band below the taskbar, the menu bar below it, "+" still shown.
  EXPECT_EQ(Show(back.At(230, 26)), Show(Blue));
  EXPECT_EQ(Show(back.At(230, 295)), Show(Blue)) << "two rows taller than at start";
  EXPECT_NE(Show(back.At(230, 25)), Show(Blue)) << "taskbar";
  EXPECT_NE(Show(back.At(230, 296)), Show(Blue)) << "menu bar";
  EXPECT_TRUE(Same(full, back, PlusButtonArea)) << "the + button stays";
  EXPECT_FALSE(Same(start, back, PlusButtonArea));
  EXPECT_TRUE(back == again) << "a second + in normal mode changes nothing";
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
  EXPECT_TRUE(Same(full, closed, game));
}

TEST_F(GameShell, CtrlQAndQuitYesEndWithZeroButQuitNoDoesNot) {
  // A step naming no control fails the run (status 3) if the game is still running.
  const std::string missing = "tap \"No such control\"\n";
  const struct {
    const char* how;
    std::string steps;
    int status;
  } cases[] = {
      {"ctrl+q", "key ctrl+q\n", 0},
      {"Quit > Yes", "tap \"Quit\"\ntap \"Yes\"\n", 0},
      {"Quit > No", "tap \"Quit\"\ntap \"No\"\n", 3},
  };
  for (const auto& c : cases) {
    e2e::RunResult run = Play(c.steps + missing);
    EXPECT_FALSE(run.timedOut) << c.how;
    EXPECT_EQ(run.exitStatus, c.status) << c.how << ": " << run.err;
  }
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
