// LongContinueTest.cpp: a continue that takes more than a second shows how
// far its replay is, about once a second: headless on stderr, and on the
// desktop in its window, opened at once with a bar across it, until the
// game's screen takes its place.
#include <string>

#include "platform/host/names/HostNames.h"
#include "tests/e2e/DesktopXvfb.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

// Plays a session of view drags beside the drum and ring turns (about 5,000
// inputs) headless into folder, then repeats the log's input until the log
// is megabytes long, so that its replay takes seconds.
void MakeLongLog(const std::string& folder, int megabytes) {
  std::string script = "tap \"New\"\ntap \"Shuffle\"\n";
  for (int i = 0; i < 100; ++i)
    script += i % 2 ? "drag 120 123 160 123\n" : "drag 20 " + std::to_string(60 + i * 2) + " 60 170 48\n";
  ASSERT_TRUE(WriteFile(folder + ".script", script));
  RunSpec spec = Spec({"--headless", "--device-root", folder, "--script", folder + ".script"});
  spec.env = {std::string(hostnames::clockVariable) + "=12:00:00.000"};
  RunResult played = RunProcess(KelvorPath(), spec);
  ASSERT_EQ(played.exitStatus, 0) << played.err;
  std::string log;
  ASSERT_TRUE(ReadFile(folder + "/session.log", &log));
  const size_t body = log.find('\n', log.find('\n') + 1) + 1;
  std::string longer = log.substr(0, body);
  while (longer.size() < (size_t{1} << 20) * megabytes) longer += log.substr(body);
  ASSERT_TRUE(WriteFile(folder + "/session.log", longer));
}

class LongContinue : public HostTest {};

TEST_F(LongContinue, AReplayLongerThanASecondShowsHowFarItIs) {
  const std::string device = Path("device");
  MakeLongLog(device, 20);
  RunSpec spec = Spec({"--headless", "--continue", "--device-root", device, "--screenshot", Path("continued.png")});
  spec.timeoutMs = 110000;
  RunResult continued = RunKelvor(spec);
  ASSERT_EQ(continued.exitStatus, 0) << continued.err;
  const std::string before = std::string(hostnames::programName) + ": continuing the last session: ";
  const std::string after = " % of its log replayed";
  const std::vector<std::string> lines = Lines(continued.err);
  ASSERT_FALSE(lines.empty()) << "a replay of seconds said nothing";
  int last = -1;
  for (const std::string& line : lines) {
    const size_t digits = line.size() - before.size() - after.size();
    ASSERT_TRUE(line.size() > before.size() + after.size() && line.rfind(before, 0) == 0 &&
                line.compare(line.size() - after.size(), after.size(), after) == 0 &&
                line.find_first_not_of("0123456789", before.size()) == before.size() + digits)
        << line;
    const int percent = std::stoi(line.substr(before.size(), digits));
    EXPECT_GT(percent, last);
    EXPECT_LT(percent, 100);
    last = percent;
  }
}

class DesktopLongContinue : public XvfbTest {};

// The bar: a row of the window with both the done part's light grey and
// the rest's dark grey in it.
bool ShowsABar(const Image& shot) {
  for (int y = 0; y < shot.height; ++y) {
    bool done = false, left = false;
    for (int x = 0; x < shot.width; ++x) {
      const Rgb p = shot.At(x, y);
      done = done || p == Rgb{0xC0, 0xC0, 0xC0};
      left = left || p == Rgb{0x50, 0x50, 0x50};
    }
    if (done && left) return true;
  }
  return false;
}

TEST_F(DesktopLongContinue, TheWindowOpensAtOnceWithABarThenTheGameTakesItsPlace) {
  const std::string device = Path("device");
  MakeLongLog(device, 20);
  Background& game = StartKelvor({"--continue", "--scale", "1", "--device-root", device});
  ASSERT_FALSE(WindowOf(game.pid).empty()) << LogOf(game);
  bool bar = false;
  for (int i = 0; i < 20 && !bar && Running(game); ++i) bar = ShowsABar(Screenshot("progress.png"));
  EXPECT_TRUE(bar) << "the window showed no progress while the replay ran";
  bool game_shown = false;
  for (int i = 0; i < 600 && !game_shown; ++i) {
    usleep(100000);
    game_shown = !ShowsABar(Screenshot("game.png"));
  }
  EXPECT_TRUE(game_shown) << "the bar stayed";
  EXPECT_EQ(LogOf(game), "") << "the desktop's progress is its window's, not lines on stderr";
}

}  // namespace
}  // namespace e2e
