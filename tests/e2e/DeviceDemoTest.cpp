// DeviceDemoTest.cpp: the device demo end to end through the headless host:
// the shell's taskbar and menu bar, a pop-up's item, marks painted where
// tapped, the push button beside the window, and the modal About dialog
// ended by the taskbar's ok while the window below takes no taps.
#include <sys/stat.h>

#include "tests/e2e/Harness.h"

namespace {

constexpr e2e::Rgb Paper{255, 250, 220};  // the demo window's background
constexpr e2e::Rgb Red{220, 0, 0};
constexpr e2e::Rgb Blue{0, 0, 220};
constexpr e2e::Rgb White{255, 255, 255};  // pop-ups and dialogs
constexpr e2e::Rgb TaskbarFace{20, 28, 44};
constexpr e2e::Rgb Line{96, 96, 96};
constexpr e2e::Rgb LightText{240, 240, 240};

class DeviceDemo : public e2e::HostTest {
 protected:
  // Runs the demo on script; "shot NAME" saves NAME in the case's folder.
  void Play(const std::string& script, int expectedStatus = 0) {
    std::string root = Path("root");
    mkdir(root.c_str(), 0700);
    e2e::RunSpec spec;
    spec.args = {"--headless", "--script", Script(script), "--device-root", root};
    e2e::RunResult r = RunDemo(spec);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitStatus, expectedStatus) << r.err;
  }
  static int Count(const e2e::Image& image, int l, int t, int r, int b, e2e::Rgb colour) {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += image.At(x, y) == colour;
    return n;
  }
};

TEST_F(DeviceDemo, BarsFrameTheWindowAndAPopupItemPicksTheInk) {
  Play(
      "tap 40 100\n"
      "tap \"Paint\"\n" +
      Shot("popup.png") +
      "tap \"Blue\"\n"
      "tap 120 200\n" +
      Shot("marks.png") + "tap \"Exit\"\n");
  e2e::Image popup = Picture("popup.png"), marks = Picture("marks.png");
  EXPECT_EQ(marks.At(120, 10), TaskbarFace);
  EXPECT_EQ(marks.At(120, 25), Line) << "the taskbar's lower edge";
  EXPECT_EQ(marks.At(120, 294), Line) << "the menu bar's upper edge";
  EXPECT_EQ(marks.At(120, 150), Paper);
  EXPECT_EQ(marks.At(40, 100), Red);
  EXPECT_EQ(marks.At(120, 200), Blue);
  EXPECT_GT(Count(popup, 0, 240, 70, 294, White), 1000) << "the pop-up above the bar";
  EXPECT_EQ(Count(marks, 0, 240, 70, 294, White), 0) << "closed after its item";
}

TEST_F(DeviceDemo, AboutIsModalAndTheTaskbarOkEndsIt) {
  Play("tap \"About\"\n" + Shot("about.png") +
       "tap 200 250\n"
       "tap \"Clear\"\n"
       "tap \"ok\"\n" +
       Shot("closed.png") + "tap 200 250\n" + Shot("after.png") + "tap \"Exit\"\n");
  e2e::Image about = Picture("about.png"), closed = Picture("closed.png"), after = Picture("after.png");
  EXPECT_GT(Count(about, 20, 40, 150, 110, White), 3000) << "the dialog";
  EXPECT_GT(Count(about, 0, 0, 240, 26, LightText), 50) << "title and ok on the taskbar";
  EXPECT_EQ(about.At(220, 3), LightText) << "the ok button's frame";
  EXPECT_EQ(closed.At(220, 3), TaskbarFace) << "no ok without the dialog";
  EXPECT_EQ(Count(closed, 0, 26, 240, 290, Paper), 240 * 264)
      << "the dialog is gone and the tap beside it made no mark";
  EXPECT_EQ(after.At(200, 250), Red) << "the window takes taps again";
}

// The last step asks for the hidden button: the host finds no such control
// and ends the run with status 3.
TEST_F(DeviceDemo, UndoButtonBesideTheWindowTakesBackTheLastMark) {
  Play(Shot("start.png") +
           "tap 60 60\n"
           "tap 100 100\n" +
           Shot("two.png") + "tap \"Undo\"\n" + Shot("one.png") + "tap \"Clear\"\n" + Shot("none.png") +
           "tap \"Undo\"\n",
       3);
  e2e::Image start = Picture("start.png"), two = Picture("two.png"), one = Picture("one.png"),
             none = Picture("none.png");
  const int buttonFace = Count(two, 181, 269, 235, 289, e2e::Rgb{232, 232, 232});
  EXPECT_EQ(Count(start, 180, 268, 236, 290, Paper), 56 * 22) << "hidden until the first mark";
  EXPECT_GT(buttonFace, 500);
  EXPECT_EQ(two.At(100, 100), Red);
  EXPECT_EQ(one.At(100, 100), Paper);
  EXPECT_EQ(one.At(60, 60), Red);
  EXPECT_TRUE(none == start) << "Clear takes every mark and hides the button";
}

}  // namespace
