// DesktopKeyMovesTest.cpp: the keys for moves in the desktop window under a
// virtual display, in a normal and in an upside-down view: after each key
// the window shows what the headless host shows after the matching drag.
// The recording holds the drags the keys played and none of the keys.
#include "tests/e2e/DesktopXvfb.h"
#include "tests/moves/e2e/KeyMoves.h"

namespace {

using e2e::InputLines;
using e2e::ScaledMismatches;

class DesktopKeyMoves : public e2e::XvfbTest {
 protected:
  std::vector<std::string> Recorded(const std::string& name) {
    std::string text;
    e2e::ReadFile(Path(name), &text);
    return InputLines(text);
  }

  // The stylus releases recorded: one a tap, a drag or a key's move (how
  // many moves a drag takes on the way is the host's pace, not the move's).
  size_t Releases(const std::string& name) {
    size_t count = 0;
    for (const std::string& line : Recorded(name)) count += line.rfind("up ", 0) == 0 ? 1 : 0;
    return count;
  }

  // Waits until the recording holds count releases, then for the window to
  // show one picture twice in a row.
  e2e::Image Settled(const std::string& rec, size_t count, const std::string& name) {
    for (int i = 0; i < 200 && Releases(rec) < count; i++) usleep(100000);
    EXPECT_EQ(Releases(rec), count) << name;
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
};

TEST_F(DesktopKeyMoves, EachKeyShowsWhatTheMatchingDragShowsInANormalAndAnUpsideDownView) {
  for (const keymoves::View& view : keymoves::Views()) {
    SCOPED_TRACE(view.name);
    const std::string& name = view.name;
    // The headless host's pictures after each matching drag.
    std::string drags = view.setup;
    for (size_t k = 0; k < view.steps.size(); ++k)
      drags += view.steps[k].drag + "\n" + Shot(name + "-drag" + std::to_string(k + 1) + ".png");
    e2e::RunResult reference = RunKelvor(e2e::Spec({"--headless", "--script", Script(drags, name + ".drags")}));
    ASSERT_EQ(reference.exitStatus, 0) << reference.err;

    const std::string rec = name + ".rec";
    e2e::Background& kelvor = StartKelvor({"--scale", "2", "--device-root", Path(name + "-device"), "--script",
                                           Script(view.setup, name + ".setup"), "--record", Path(rec)},
                                          name + ".log");
    std::string id = WindowOf(kelvor.pid);
    ASSERT_FALSE(id.empty()) << "no window appeared; the program said:\n" << e2e::LogOf(kelvor);
    const Geometry window = ScreenIn(GeometryOf(id));
    ASSERT_EQ(Tool("xdotool", {"windowfocus", "--sync", id}).exitStatus, 0);
    // The set-up's taps and drag are recorded once played.
    size_t lines = 0;
    for (const std::string& line : e2e::Lines(view.setup))
      lines += line.rfind("tap", 0) == 0 || line.rfind("drag", 0) == 0 ? 1 : 0;
    Settled(rec, lines, name + "-setup.png");

    for (size_t k = 0; k < view.steps.size(); ++k) {
      const keymoves::Step& step = view.steps[k];
      SCOPED_TRACE(step.key);
      ASSERT_EQ(Tool("xdotool", {"key", step.key}).exitStatus, 0);
      lines += 1;  // the drag's release
      const e2e::Image shown = Settled(rec, lines, name + "-key" + std::to_string(k + 1) + ".png");
      EXPECT_EQ(ScaledMismatches(shown, window.x, window.y, Picture(name + "-drag" + std::to_string(k + 1) + ".png")),
                0)
          << "the window after the key and the headless host after the matching drag differ";
    }
    for (const std::string& line : Recorded(rec)) EXPECT_EQ(line.rfind("key", 0), std::string::npos) << line;
    EXPECT_EQ(e2e::LogOf(kelvor), "");
    e2e::Stop(kelvor);
  }
}

}  // namespace
