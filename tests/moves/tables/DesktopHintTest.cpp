// DesktopHintTest.cpp: Ctrl+H and Ctrl+Enter in the desktop window under a
// virtual display, with the solver's real tables: a drum mixed with the
// mouse, one hint one move nearer by kelvor-solve's count, then the whole
// solution played until kelvor-solve finds nothing left; the keys never
// reach the program and the drags land in the recording.
#include <cstdlib>

#include "tests/e2e/DesktopXvfb.h"

namespace {

const std::string Cache = "XDG_CACHE_HOME=" KELVOR_BINARY_DIR "/solver-cli-cache";
const std::string Clock = "KELVOR_CLOCK=12:00:00.000";

using e2e::Lines;

class DesktopHint : public e2e::XvfbTest {
 protected:
  void TearDown() override {
    e2e::Stop(kelvor);
    XvfbTest::TearDown();
  }

  std::string Recorded() {
    std::string text;
    e2e::ReadFile(Path("desktop.rec"), &text);
    return text;
  }

  // Waits until the recording has more than `lines` lines and then stays
  // the same for a second and a half; returns its lines.
  std::vector<std::string> Grown(size_t lines, int seconds) {
    for (int i = 0; i < seconds * 10 && Lines(Recorded()).size() <= lines; i++) usleep(100000);
    std::string last = Recorded();
    for (int same = 0; same < 15; usleep(100000)) {
      std::string now = Recorded();
      same = now == last ? same + 1 : 0;
      last = now;
    }
    return Lines(last);
  }

  int Distance(const std::vector<std::string>& lines, const std::string& name) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    e2e::RunSpec spec = e2e::Spec({"--script", Script(text, name)}, {Clock, Cache});
    spec.timeoutMs = 300000;
    e2e::RunResult run = e2e::RunProcess(KELVOR_BINARY_DIR "/kelvor-solve", spec);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return std::atoi(run.out.c_str());
  }

  void DragDevice(int x1, int y1, int x2, int y2) {
    auto wx = [&](int x) { return std::to_string(window.x + 2 * x + 1); };
    auto wy = [&](int y) { return std::to_string(window.y + 2 * y + 1); };
    std::vector<std::string> args = {"mousemove", wx(x1), wy(y1), "mousedown", "1"};
    for (int i = 1; i <= 4; i++)
      args.insert(args.end(), {"mousemove", wx(x1 + (x2 - x1) * i / 4), wy(y1 + (y2 - y1) * i / 4)});
    args.insert(args.end(), {"mouseup", "1"});
    ASSERT_EQ(Tool("xdotool", args).exitStatus, 0);
  }

  e2e::Background kelvor;
  Geometry window;
};

TEST_F(DesktopHint, CtrlHPlaysOneMoveNearerAndCtrlEnterSolves) {
  kelvor =
      e2e::Spawn(e2e::KelvorPath(), {"--scale", "2", "--device-root", Path("device"), "--record", Path("desktop.rec")},
                 {"DISPLAY=" + display, Clock, Cache}, Path("kelvor.log"));
  std::string id = WindowOf(kelvor.pid);
  ASSERT_FALSE(id.empty()) << "no window appeared; the program said:\n" << e2e::LogOf(kelvor);
  window = ScreenIn(GeometryOf(id));
  ASSERT_EQ(Tool("xdotool", {"windowfocus", "--sync", id}).exitStatus, 0);

  // At the start view: the upper ring one step, the lower ring one back,
  // the long columns down.
  DragDevice(120, 123, 100, 123);
  DragDevice(120, 190, 140, 190);
  DragDevice(120, 123, 120, 143);
  const std::vector<std::string> mixed = Grown(0, 20);
  const int before = Distance(mixed, "mixed");
  ASSERT_GT(before, 1) << "the drags did not mix the drum:\n" << Recorded();

  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+h"}).exitStatus, 0);
  const std::vector<std::string> hinted = Grown(mixed.size(), 120);
  EXPECT_EQ(Distance(hinted, "hinted"), before - 1) << Recorded() << e2e::LogOf(kelvor);

  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+Return"}).exitStatus, 0);
  const std::vector<std::string> solved = Grown(hinted.size(), 120);
  EXPECT_EQ(Distance(solved, "solved"), 0) << Recorded() << e2e::LogOf(kelvor);
  for (const std::string& line : solved) EXPECT_EQ(line.rfind("key ctrl+", 0), std::string::npos) << line;
}

}  // namespace
