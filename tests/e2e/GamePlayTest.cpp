// GamePlayTest.cpp: the game end to end through the headless host: the start
// screen, a ring turn and its undoing, and both ways to shuffle.
#include "tests/e2e/GameScreens.h"

namespace game {
namespace {

// Client corners of the main window in normal mode, clear of the drum.
constexpr Area NormalCorners[] = {{2, 28, 12, 38}, {228, 28, 238, 38}, {2, 282, 12, 292}, {228, 282, 238, 292}};

class GamePlay : public GameTest {};

TEST_F(GamePlay, StartsSolvedBetweenTheBarsWithoutTheShuffleButton) {
  ExpectRan(Play(Shot("start.png")));
  e2e::Image start = Picture("start.png");
  for (const Area& a : NormalCorners) EXPECT_TRUE(All(start, a, Blue)) << "corner at " << a.left << "," << a.top;
  EXPECT_EQ(Show(start.At(Ball1X, Ball1Y)), Show(Red)) << "ball 1 faces the viewer";
  // The main window covers rows 26 to 293 (its frame outline on row 26): the
  // bars lie above and below.
  EXPECT_EQ(Show(start.At(230, 27)), Show(Blue));
  EXPECT_EQ(Show(start.At(230, 293)), Show(Blue));
  EXPECT_NE(Show(start.At(230, 25)), Show(Blue)) << "taskbar";
  EXPECT_NE(Show(start.At(230, 294)), Show(Blue)) << "menu bar";
}

TEST_F(GamePlay, TurningTheRingAndBackRestoresTheSolvedDrum) {
  ExpectRan(Play(Shot("start.png") + TurnLeft() + Shot("turned.png") + TurnRight() + Shot("back.png")));
  e2e::Image start = Picture("start.png"), turned = Picture("turned.png"), back = Picture("back.png");
  for (const Area& a : NormalCorners) {
    EXPECT_TRUE(All(turned, a, Green)) << "unsolved, corner at " << a.left << "," << a.top;
    EXPECT_TRUE(All(back, a, Blue)) << "solved again, corner at " << a.left << "," << a.top;
  }
  EXPECT_NE(Show(turned.At(Ball1X, Ball1Y)), Show(Red)) << "an orange ball took ball 1's slot";
  EXPECT_EQ(Show(back.At(Ball1X, Ball1Y)), Show(Red));
  EXPECT_TRUE(Same(start, turned, ShuffleButtonArea)) << "no button while unsolved";
  EXPECT_TRUE(Same(start, back, {0, 26, 240, 294})) << "the drum is back in its starting layout";
}

// The button is a top-level window at screen (0, 0): in normal mode it lies
// over the taskbar's band, and a tap there shuffles.
TEST_F(GamePlay, ShuffleButtonShowsInTheTaskbarBandOnceSolvedByHand) {
  ExpectRan(Play(Shot("start.png") + TurnLeft() + TurnRight() + Shot("back.png") + "tap \"Shuffle\"\n" +
                 Shot("shuffled.png")));
  e2e::Image start = Picture("start.png"), shuffled = Picture("shuffled.png");
  EXPECT_FALSE(Same(start, Picture("back.png"), ShuffleButtonArea));
  for (const Area& a : NormalCorners) EXPECT_TRUE(All(shuffled, a, Green)) << "corner at " << a.left << "," << a.top;
  EXPECT_TRUE(Same(start, shuffled, ShuffleButtonArea)) << "the button hides again";
}

TEST_F(GamePlay, NewShuffleScramblesTheSameWayForTheSameClock) {
  const std::string script = Shot("start.png") + "tap \"New\"\n" + "tap \"Shuffle\"\n" + Shot("shuffled.png");
  ExpectRan(Play(script, {"KELVOR_CLOCK=08:12:34.567"}));
  e2e::Image start = Picture("start.png"), first = Picture("shuffled.png");
  ExpectRan(Play(script, {"KELVOR_CLOCK=08:12:34.567"}));
  e2e::Image again = Picture("shuffled.png");
  ExpectRan(Play(script, {"KELVOR_CLOCK=08:40:01.003"}));
  e2e::Image other = Picture("shuffled.png");

  for (const Area& a : NormalCorners) EXPECT_TRUE(All(first, a, Green)) << "corner at " << a.left << "," << a.top;
  EXPECT_TRUE(Same(start, first, ShuffleButtonArea)) << "no Shuffle button after a shuffle";
  EXPECT_TRUE(first == again) << "same clock, same shuffle";
  EXPECT_FALSE(first == other) << "another clock, another shuffle";
}

// One degree a pixel, through capture and the device's queue: two drags that
// travel the same way give the same view, also when one of them leaves the
// window or turns the drum upside down.
TEST_F(GamePlay, ViewDragsTurnByTheirTravelOffTheWindowAndUpsideDown) {
  // Down 45 and right 170 give pitch 300, yaw 10; then 220 to the left, the
  // last 6 beyond the window's left edge: yaw 230. Left 50 and down 45 from
  // the start view give the same.
  ExpectRan(Play(Shot("start.png") + "drag 10 100 10 145 5\n" + "drag 10 250 180 250 10\n" +
                 "down 214 217\nmove -6 215\nup -6 215\n" + Shot("off.png")));
  e2e::Image start = Picture("start.png"), off = Picture("off.png");
  ExpectRan(Play("drag 230 280 180 280 1\ndrag 10 100 10 145 1\n" + Shot("on.png")));
  EXPECT_FALSE(Same(start, off, {0, 26, 240, 294})) << "the view turned";
  EXPECT_TRUE(off == Picture("on.png")) << "travel off the window counts in full";

  // Up 150 shows the drum upside down (pitch 135), where right 40 raises the
  // yaw by 40, as left 40 does before the drum is turned over.
  ExpectRan(Play("drag 20 280 20 130 30\ndrag 20 280 60 280 4\n" + Shot("over.png")));
  e2e::Image over = Picture("over.png");
  ExpectRan(Play("drag 60 280 20 280 1\ndrag 20 280 20 130 1\n" + Shot("left.png")));
  EXPECT_TRUE(over == Picture("left.png")) << "upside down, right raises the yaw";
}

// In full screen the button sits in the main window's top-left corner.
TEST_F(GamePlay, ShuffleButtonScramblesTheSolvedDrumAndHides) {
  const Area buttonInside{1, 1, 119, 19};  // clear of the frame's outline
  ExpectRan(Play(Shot("start.png") + "tap \"Full\"\n" + Shot("full.png") + TurnLeft() + TurnRight() +
                 Shot("solved.png") + "tap \"Shuffle\"\n" + Shot("shuffled.png") + "tap \"+\"\n" + Shot("normal.png")));
  e2e::Image full = Picture("full.png"), solvedShot = Picture("solved.png"), shuffled = Picture("shuffled.png");
  EXPECT_TRUE(All(full, buttonInside, Blue)) << "hidden at start";
  EXPECT_FALSE(All(solvedShot, buttonInside, Blue)) << "the button shows once solved by hand";
  EXPECT_TRUE(All(shuffled, buttonInside, Green)) << "the button hides again";
  EXPECT_TRUE(All(shuffled, {200, 280, 238, 318}, Green));
  EXPECT_FALSE(Same(full, shuffled, {20, 26, 240, 294})) << "the drum is scrambled";
  EXPECT_TRUE(Same(Picture("start.png"), Picture("normal.png"), ShuffleButtonArea)) << "no button over the taskbar";
}

}  // namespace
}  // namespace game
