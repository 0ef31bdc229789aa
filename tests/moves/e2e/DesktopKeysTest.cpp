// DesktopKeysTest.cpp: the desktop window's undo and redo keys, end to end
// under a virtual display: a ball dragged with the mouse, then Ctrl+Z,
// Ctrl+Shift+Z, Ctrl+Z and Ctrl+Y. The window shows the move taken back and
// made again; the recording holds the actions as words and none of the keys
// (the program never saw them), and its headless replay ends where the drag
// alone ends.
#include <sstream>

#include "tests/e2e/DesktopXvfb.h"

namespace {

using e2e::InputLines;

class DesktopKeys : public e2e::XvfbTest {
 protected:
  std::string Recorded() {
    std::string text;
    e2e::ReadFile(Path("desktop.rec"), &text);
    return text;
  }

  // Waits until the recording ends with line, then for the window to show
  // one picture twice in a row.
  e2e::Image Settled(const std::string& line, const std::string& name) {
    for (int i = 0; i < 200; i++) {
      std::vector<std::string> input = InputLines(Recorded());
      if (!input.empty() && input.back() == line) break;
      usleep(100000);
    }
    EXPECT_EQ(InputLines(Recorded()).back(), line) << Recorded();
    e2e::Image last = Screenshot(name);
    for (int i = 0; i < 50; i++) {
      usleep(150000);
      e2e::Image shot = Screenshot(name);
      if (shot == last) return shot;
      last = shot;
    }
    ADD_FAILURE() << name << ": the window did not settle";
    return last;
  }

  std::string At(int deviceX, int deviceY, bool y) const {
    return std::to_string(y ? window.y + 2 * deviceY + 1 : window.x + 2 * deviceX + 1);
  }

  Geometry window;
};

TEST_F(DesktopKeys, UndoAndRedoKeysPlayTheMoveBackAndForth) {
  e2e::Background& kelvor =
      StartKelvor({"--scale", "2", "--device-root", Path("device"), "--record", Path("desktop.rec")});
  std::string id = WindowOf(kelvor.pid);
  ASSERT_FALSE(id.empty()) << "no window appeared; the program said:\n" << e2e::LogOf(kelvor);
  window = ScreenIn(GeometryOf(id));
  ASSERT_EQ(Tool("xdotool", {"windowfocus", "--sync", id}).exitStatus, 0);

  // The ball of the upper ring that faces the viewer, dragged left: one turn.
  std::vector<std::string> drag = {"mousemove", At(120, 0, false), At(0, 123, true), "mousedown", "1"};
  for (int x = 116; x >= 100; x -= 4) drag.insert(drag.end(), {"mousemove", At(x, 0, false), At(0, 123, true)});
  drag.insert(drag.end(), {"mouseup", "1"});
  ASSERT_EQ(Tool("xdotool", drag).exitStatus, 0);
  const e2e::Image moved = Settled("up " + std::to_string(100) + " 123", "moved.png");

  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+z"}).exitStatus, 0);
  const e2e::Image undone = Settled("undo", "undone.png");
  EXPECT_NE(undone, moved) << "Ctrl+Z did not take the move back";
  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+shift+z"}).exitStatus, 0);
  EXPECT_EQ(Settled("redo", "redone.png"), moved) << "Ctrl+Shift+Z did not make the move again";
  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+z"}).exitStatus, 0);
  EXPECT_EQ(Settled("undo", "undone-again.png"), undone);
  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+y"}).exitStatus, 0);
  EXPECT_EQ(Settled("redo", "redone-again.png"), moved) << "Ctrl+Y did not make the move again";

  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+q"}).exitStatus, 0);
  int status = -1;
  for (int i = 0; i < 400 && waitpid(kelvor.pid, &status, WNOHANG) == 0; i++) usleep(50000);
  ASSERT_TRUE(WIFEXITED(status)) << "Ctrl+Q did not end the program:\n" << e2e::LogOf(kelvor);
  kelvor.pid = -1;
  EXPECT_EQ(WEXITSTATUS(status), 0) << e2e::LogOf(kelvor);

  const std::string recorded = Recorded();
  std::vector<std::string> input = InputLines(recorded);
  ASSERT_GE(input.size(), 5u) << recorded;
  const std::vector<std::string> tail(input.end() - 5, input.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"undo", "redo", "undo", "redo", "key ctrl+q"})) << recorded;
  for (const std::string& line : input) EXPECT_TRUE(line.rfind("key ctrl+", 0) != 0 || line == "key ctrl+q") << line;

  // Replayed headless, the words play the drags again: the drum ends where
  // the drag alone leaves it.
  std::string clock = recorded.substr(2, recorded.find('\n') - 2);
  std::string replayText, dragOnly;
  for (const std::string& line : input) {
    if (line == "key ctrl+q") continue;
    replayText += line + "\n";
    if (line != "undo" && line != "redo") dragOnly += line + "\n";
  }
  e2e::RunResult replay = RunKelvor(e2e::Spec(
      {"--headless", "--script", Script(replayText, "replay.script"), "--screenshot", Path("replay.png")}, {clock}));
  EXPECT_EQ(replay.exitStatus, 0) << replay.err;
  EXPECT_EQ(replay.err, "");
  e2e::RunResult plain = RunKelvor(e2e::Spec(
      {"--headless", "--script", Script(dragOnly, "drag.script"), "--screenshot", Path("drag.png")}, {clock}));
  EXPECT_EQ(plain.exitStatus, 0) << plain.err;
  KeepOnFailure(Path("replay.png"));
  EXPECT_EQ(Picture("replay.png"), Picture("drag.png"));
}

}  // namespace
