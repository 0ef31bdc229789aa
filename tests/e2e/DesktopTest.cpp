// DesktopTest.cpp: the desktop window under a virtual display: the device
// screen enlarged pixel for pixel, the stylus and keys from the desktop's
// mouse and keyboard, letterboxing, an idle window that costs nothing, and
// the clear failure without a display.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/e2e/DesktopXvfb.h"

namespace {

using e2e::Image;
using e2e::Rgb;

// Device pixels whose scale x scale block at (left, top) of shot is not
// entirely the device's colour.
int Mismatches(const Image& shot, int left, int top, int scale, const Image& device) {
  int wrong = 0;
  for (int y = 0; y < device.height; y++)
    for (int x = 0; x < device.width; x++) {
      Rgb want = device.At(x, y);
      bool same = true;
      for (int j = 0; j < scale && same; j++)
        for (int i = 0; i < scale && same; i++) {
          int sx = left + x * scale + i, sy = top + y * scale + j;
          same = sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height && shot.At(sx, sy) == want;
        }
      wrong += !same;
    }
  return wrong;
}

class DesktopHost : public e2e::XvfbTest {
 protected:
  // The device screen of a headless run of script (none: the screen at start).
  Image Headless(const std::string& script) {
    e2e::RunSpec spec;
    spec.args = {"--headless", "--screenshot", Path("headless.png")};
    if (!script.empty()) {
      spec.args.push_back("--script");
      spec.args.push_back(Script(script, "headless.script"));
    }
    e2e::RunResult run = RunKelvor(spec);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    Image image;
    std::string error;
    EXPECT_TRUE(e2e::ReadPng(Path("headless.png"), &image, &error)) << error;
    KeepOnFailure(Path("headless.png"));
    return image;
  }

  // Starts the desktop at scale 2 and finds its window.
  void StartDesktop(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--scale", "2", "--device-root", Path("device")};
    args.insert(args.end(), extra.begin(), extra.end());
    kelvor = &StartKelvor(args);
    window = WindowOf(kelvor->pid);
    ASSERT_FALSE(window.empty()) << "no window appeared; the program said:\n" << e2e::LogOf(*kelvor);
    frame = GeometryOf(window);
    at = ScreenIn(frame);
  }

  // Waits (up to five seconds) until the display shows device at scale 2 at
  // the window position plus (dx, dy); returns the mismatches seen last.
  int AwaitScreen(const Image& device, int dx = 0, int dy = 0, const char* name = "desktop.png") {
    int wrong = -1;
    for (int i = 0; i < 25 && wrong != 0; i++) {
      if (i) usleep(200000);
      wrong = Mismatches(Screenshot(name), at.x + dx, at.y + dy, 2, device);
    }
    return wrong;
  }

  void Drag(int x1, int y1, int x2, int y2) {
    e2e::RunResult drag = Tool("xdotool", {"mousemove", std::to_string(x1), std::to_string(y1), "mousedown", "1",
                                           "mousemove", std::to_string((x1 + x2) / 2), std::to_string((y1 + y2) / 2),
                                           "mousemove", std::to_string(x2), std::to_string(y2), "mouseup", "1"});
    ASSERT_EQ(drag.exitStatus, 0) << drag.err;
  }

  e2e::Background* kelvor = nullptr;
  std::string window;
  Geometry frame;  // the whole window
  Geometry at;     // the device screen in it
};

TEST_F(DesktopHost, AtRestShowsTheDeviceScreenTwiceEnlargedAndUsesNoProcessor) {
  Image device = Headless("");
  ASSERT_EQ(device.width, 240);
  StartDesktop();
  // The screen at scale 2 with the header bar above it, and no more.
  EXPECT_GE(frame.width, 480);
  EXPECT_LT(frame.width, 480 + 40);
  EXPECT_GT(frame.height, 640 + 30);
  EXPECT_LT(frame.height, 640 + 120);
  EXPECT_EQ(AwaitScreen(device), 0) << "device pixels not shown as 2x2 blocks of the headless screen";
  EXPECT_EQ(Tool("xdotool", {"getwindowname", window}).out, "Kelvor\n");

  // Left alone from its first frame on (the display has just shown it), the
  // window waits for input and draws nothing more.
  long long before = e2e::CpuNanoseconds(kelvor->pid);
  ASSERT_GE(before, 0) << "cannot read the program's processor time";
  usleep(3000000);
  long long used = e2e::CpuNanoseconds(kelvor->pid) - before;
  std::printf("idle desktop window: %.3f ms of processor time in 3 s (%.3f ms before)\n", used / 1e6, before / 1e6);
  EXPECT_LT(used, 10000000) << "the idle window keeps the processor busy";
}

TEST_F(DesktopHost, StylusDragIsFollowedOffTheWindow) {
  // A sideways drag from beside the drum to six device pixels left of the
  // screen, where only the captured stylus still reports.
  Image device = Headless("down 30 150\nmove 10 150\nmove -6 150\nup -6 150\n");
  StartDesktop();
  // Room on the display left of the window.
  ASSERT_EQ(Tool("xdotool", {"windowmove", window, "100", "0"}).exitStatus, 0);
  for (int i = 0; i < 50 && GeometryOf(window).x != 100; i++) usleep(100000);
  frame = GeometryOf(window);
  at = ScreenIn(frame);
  ASSERT_GE(at.x, 12);
  Drag(at.x + 60, at.y + 300, at.x - 12, at.y + 300);
  EXPECT_EQ(AwaitScreen(device), 0) << "the desktop drag did not end where the scripted one does";
}

TEST_F(DesktopHost, ResizedWindowIsLetterboxedAndIgnoresPressesOnTheBorder) {
  Image device = Headless("");
  StartDesktop();
  // The content area below the header bar, as the window opened.
  const int side = at.x - frame.x, head = at.y - frame.y;
  ASSERT_EQ(Tool("xdotool", {"windowmove", window, "0", "0", "windowsize", window, "700", "700"}).exitStatus, 0);
  frame = GeometryOf(window);
  ASSERT_EQ(frame.width, 700);
  const Geometry content{frame.x + side, frame.y + head, 700 - 2 * side, 700 - head - side};
  at = Geometry{content.x, content.y, 480, 640};
  // Scale 2 still fits best: 480 x 640, centred in the content area.
  const int left = (content.width - 480) / 2, top = (content.height - 640) / 2;
  EXPECT_EQ(AwaitScreen(device, left, top), 0);
  Image shot = Screenshot("letterbox.png");
  for (int x : {at.x + 1, at.x + left - 1, at.x + left + 480, at.x + content.width - 1})
    EXPECT_EQ(shot.At(x, at.y + 350), (Rgb{0x20, 0x20, 0x20})) << "border at x " << x;

  // A press on the border moves nothing, even when dragged over the screen.
  Drag(at.x + 20, at.y + 300, at.x + 300, at.y + 320);
  usleep(300000);
  EXPECT_EQ(AwaitScreen(device, left, top), 0) << "a press on the border reached the device";
}

TEST_F(DesktopHost, KeyChordReachesTheProgram) {
  StartDesktop();
  ASSERT_EQ(Tool("xdotool", {"windowfocus", "--sync", window, "key", "ctrl+q"}).exitStatus, 0);
  for (int i = 0; i < 50 && e2e::Running(*kelvor); i++) usleep(100000);
  EXPECT_FALSE(e2e::Running(*kelvor)) << "Ctrl+Q did not end the program";
}

TEST_F(DesktopHost, ScriptDrivesTheWindowWhichThenStaysOpen) {
  const std::string script = "down 30 150\nmove 10 140\nmove -6 140\nup -6 140\n";
  Image device = Headless(script);
  StartDesktop({"--script", Script(script, "desktop.script")});
  EXPECT_EQ(AwaitScreen(device), 0);
  EXPECT_TRUE(e2e::Running(*kelvor)) << "the window closed when the script ended";
}

class DesktopWithoutDisplay : public e2e::HostTest {};

TEST_F(DesktopWithoutDisplay, FailsWithOneClearLine) {
  e2e::RunSpec spec;
  spec.args = {"--device-root", Path("device")};
  spec.env = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  e2e::RunResult run = RunKelvor(spec);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "kelvor: no display: set DISPLAY or use --headless\n");
}

}  // namespace
