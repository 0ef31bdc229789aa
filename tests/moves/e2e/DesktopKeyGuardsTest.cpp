// DesktopKeyGuardsTest.cpp: which keys the desktop window takes as the
// player's actions, end to end under a virtual display. Ctrl+Alt+Z is not
// Ctrl+Z: it goes to the program as its own key, and nothing is taken back.
// Ctrl+Z held down takes back one move however long it is held (the key's
// repeats act no more), and the release of an action key reaches neither
// the program nor the session log.
#include <algorithm>

#include "tests/e2e/DesktopXvfb.h"

namespace {

using e2e::InputLines;

class DesktopKeyGuards : public e2e::XvfbTest {
 protected:
  std::string Recorded() {
    std::string text;
    e2e::ReadFile(Path("desktop.rec"), &text);
    return text;
  }

  // Waits until the recording ends with line.
  void RecordedLast(const std::string& line) {
    for (int i = 0; i < 200; i++) {
      std::vector<std::string> input = InputLines(Recorded());
      if (!input.empty() && input.back() == line) return;
      usleep(100000);
    }
    ADD_FAILURE() << "the recording does not end with " << line << ":\n" << Recorded();
  }

  std::string At(int deviceX, int deviceY, bool y) const {
    return std::to_string(y ? window.y + 2 * deviceY + 1 : window.x + 2 * deviceX + 1);
  }

  Geometry window;
};

TEST_F(DesktopKeyGuards, OnlyCtrlZTakesBackAndOnceHoweverLongItIsHeld) {
  e2e::Background& kelvor =
      StartKelvor({"--scale", "2", "--device-root", Path("device"), "--record", Path("desktop.rec")});
  std::string id = WindowOf(kelvor.pid);
  ASSERT_FALSE(id.empty()) << "no window appeared; the program said:\n" << e2e::LogOf(kelvor);
  window = ScreenIn(GeometryOf(id));
  ASSERT_EQ(Tool("xdotool", {"windowfocus", "--sync", id}).exitStatus, 0);

  // The ball of the upper ring that faces the viewer, dragged left, twice:
  // two moves to take back.
  for (int turn = 0; turn < 2; ++turn) {
    std::vector<std::string> drag = {"mousemove", At(120, 0, false), At(0, 123, true), "mousedown", "1"};
    for (int x = 116; x >= 100; x -= 4) drag.insert(drag.end(), {"mousemove", At(x, 0, false), At(0, 123, true)});
    drag.insert(drag.end(), {"mouseup", "1"});
    ASSERT_EQ(Tool("xdotool", drag).exitStatus, 0);
    RecordedLast("up 100 123");
  }

  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+alt+z"}).exitStatus, 0);
  RecordedLast("key ctrl+alt+z");

  // Held for a second and a half: the display repeats the key meanwhile.
  ASSERT_EQ(Tool("xdotool", {"keydown", "ctrl+z", "sleep", "1.5", "keyup", "z", "keyup", "ctrl"}).exitStatus, 0);
  RecordedLast("undo");
  usleep(700000);  // time for a second undo, were there one

  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+q"}).exitStatus, 0);
  int status = -1;
  for (int i = 0; i < 400 && waitpid(kelvor.pid, &status, WNOHANG) == 0; i++) usleep(50000);
  ASSERT_TRUE(WIFEXITED(status)) << "Ctrl+Q did not end the program:\n" << e2e::LogOf(kelvor);
  kelvor.pid = -1;
  EXPECT_EQ(WEXITSTATUS(status), 0) << e2e::LogOf(kelvor);

  const std::vector<std::string> input = InputLines(Recorded());
  EXPECT_EQ(std::count(input.begin(), input.end(), "undo"), 1) << Recorded();
  ASSERT_GE(input.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(input.end() - 3, input.end()),
            (std::vector<std::string>{"key ctrl+alt+z", "undo", "key ctrl+q"}))
      << Recorded();
  // The session log holds every input the device took: Z with Ctrl alone
  // (device key 90, modifiers 1) neither pressed nor let go.
  std::string log;
  ASSERT_TRUE(e2e::ReadFile(Path("device") + "/session.log", &log));
  const std::vector<std::string> logged = e2e::Lines(log);
  for (const std::string& line : logged) {
    EXPECT_NE(line, "key 90 1") << "the program saw Ctrl+Z";
    EXPECT_NE(line, "keyup 90 1") << "the program saw Ctrl+Z let go";
  }
  // Ctrl+Alt+Z (modifiers 5) did.
  EXPECT_NE(std::find(logged.begin(), logged.end(), "key 90 5"), logged.end()) << log;
}

}  // namespace
