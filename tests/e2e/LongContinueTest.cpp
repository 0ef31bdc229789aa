// LongContinueTest.cpp: a continue that takes more than a second says how
// far its replay is, about once a second, headless on stderr (the desktop
// draws the same in its window), and still ends on the session's picture.
#include <regex>
#include <string>

#include "platform/host/names/HostNames.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

class LongContinue : public HostTest {};

TEST_F(LongContinue, AReplayLongerThanASecondShowsHowFarItIs) {
  // View drags beside the drum and ring turns, about 5,000 inputs, played
  // once; the log's input is then repeated until its replay takes seconds.
  std::string script = "tap \"New\"\ntap \"Shuffle\"\n";
  for (int i = 0; i < 100; ++i)
    script += i % 2 ? "drag 120 123 160 123\n" : "drag 20 " + std::to_string(60 + i * 2) + " 60 170 48\n";
  const std::string device = Path("device");
  RunResult played = RunKelvor(
      Spec({"--headless", "--device-root", device, "--script", Script(script), "--screenshot", Path("played.png")}));
  ASSERT_EQ(played.exitStatus, 0) << played.err;
  std::string log;
  ASSERT_TRUE(ReadFile(device + "/session.log", &log));
  const size_t body = log.find('\n', log.find('\n') + 1) + 1;
  std::string longer = log.substr(0, body);
  while (longer.size() < (size_t{20} << 20)) longer += log.substr(body);
  ASSERT_TRUE(WriteFile(device + "/session.log", longer));

  RunSpec spec = Spec({"--headless", "--continue", "--device-root", device, "--screenshot", Path("continued.png")});
  spec.timeoutMs = 110000;
  RunResult continued = RunKelvor(spec);
  ASSERT_EQ(continued.exitStatus, 0) << continued.err;
  const std::regex said(std::string(hostnames::programName) +
                        ": continuing the last session: ([0-9]+) % of its log replayed");
  const std::vector<std::string> lines = Lines(continued.err);
  ASSERT_FALSE(lines.empty()) << "a replay of seconds said nothing";
  int last = -1;
  for (const std::string& line : lines) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, said)) << line;
    const int percent = std::stoi(m[1]);
    EXPECT_GT(percent, last);
    EXPECT_LT(percent, 100);
    last = percent;
  }
}

}  // namespace
}  // namespace e2e
