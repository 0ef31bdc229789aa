// DesktopPaletteTest.cpp: the palette in the desktop window: a second start
// given --palette leaves the running game's colours and keeps the choice,
// which the next start shows, as the headless host shows it.
#include "tests/e2e/DesktopXvfb.h"

namespace {

class DesktopPalette : public e2e::XvfbTest {};

TEST_F(DesktopPalette, ASecondStartKeepsTheChoiceForTheNextStart) {
  const std::string device = Path("device");
  e2e::Background& first = StartKelvor({"--scale", "2", "--device-root", device}, "first.log");
  ASSERT_FALSE(WindowOf(first.pid).empty()) << e2e::LogOf(first);

  e2e::RunSpec spec = e2e::Spec({"--palette", "distinct", "--device-root", device}, {"DISPLAY=" + display});
  spec.timeoutMs = 10000;
  e2e::RunResult second = RunKelvor(spec);
  EXPECT_EQ(second.exitStatus, 0) << second.err;
  EXPECT_EQ(second.err,
            "kelvor: the running game keeps its colours; the palette distinct is kept for its next start\n");
  std::string kept;
  EXPECT_TRUE(e2e::ReadFile(device + "/palette", &kept));
  EXPECT_EQ(kept, "distinct\n");
  e2e::Stop(first);

  e2e::RunResult headless = RunKelvor(
      e2e::Spec({"--headless", "--palette", "distinct", "--script", Script(""), "--screenshot", Path("headless.png")}));
  ASSERT_EQ(headless.exitStatus, 0) << headless.err;
  e2e::Background& next = StartKelvor({"--scale", "2", "--device-root", device}, "next.log");
  std::string id = WindowOf(next.pid);
  ASSERT_FALSE(id.empty()) << e2e::LogOf(next);
  const Geometry at = ScreenIn(GeometryOf(id));
  const e2e::Image expected = Picture("headless.png");
  int wrong = -1;
  for (int i = 0; i < 50 && wrong != 0; i++) {
    usleep(100000);
    wrong = e2e::ScaledMismatches(Screenshot("next.png"), at.x, at.y, expected);
  }
  EXPECT_EQ(wrong, 0) << "the next start does not show the kept palette";
}

}  // namespace
