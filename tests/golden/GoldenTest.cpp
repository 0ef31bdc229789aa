// GoldenTest.cpp: every recorded session (sessions/*.txt) played through the
// headless game again, each of its shots compared pixel for pixel with the
// picture recorded for it in png/ (tests/golden/record makes them). The
// drawing library and the composition may change how they work, never what
// the screen shows.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/Harness.h"

namespace {

const std::string goldenFolder = KELVOR_SOURCE_DIR "/tests/golden";

std::vector<std::string> Sessions() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(goldenFolder + "/sessions"))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  // A folder is listed in no defined order; sorting keeps the order of the tests the same
  // everywhere.
  std::sort(names.begin(), names.end());
  return names;
}

struct SessionScript {
  std::string clock = "12:00:00.000";
  std::vector<std::string> shots;
};

// Takes the clock and the shot names from the script's lines. "# clock 09:41:07.250" gives
// "09:41:07.250", the text after its 8-character prefix; a later clock line replaces an earlier
// one, and without one the default stays. Shots keep the order of the script.
SessionScript ReadSession(const std::string& text) {
  SessionScript session;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("# clock ", 0) == 0) session.clock = line.substr(8);
    if (line.rfind("shot ", 0) == 0) session.shots.push_back(line.substr(5));
  }
  return session;
}

class Golden : public e2e::HostTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Golden, EveryShotMatchesItsRecordedPicture) {
  const std::string script = goldenFolder + "/sessions/" + GetParam() + ".txt";
  std::string text;
  ASSERT_TRUE(e2e::ReadFile(script, &text)) << script;
  const SessionScript session = ReadSession(text);
  // Without this, a script with no shots would pass with nothing compared.
  ASSERT_FALSE(session.shots.empty()) << script << " takes no shot";

  const e2e::RunResult run = RunKelvor(
      e2e::Spec({"--headless", "--script", script, "--device-root", folder}, {"KELVOR_CLOCK=" + session.clock}));
  ASSERT_FALSE(run.timedOut);
  ASSERT_EQ(run.exitStatus, 0) << run.err;

  for (const std::string& shot : session.shots) {
    KeepOnFailure(Path(shot));
    e2e::Image got, want;
    std::string error;
    ASSERT_TRUE(e2e::ReadPng(Path(shot), &got, &error)) << error;
    ASSERT_TRUE(e2e::ReadPng(goldenFolder + "/png/" + shot, &want, &error)) << error;
    // Sizes must agree first, since the loop below reads both pictures within the recorded one's
    // bounds.
    ASSERT_EQ(got.width, want.width) << shot;
    ASSERT_EQ(got.height, want.height) << shot;
    // The count rises only on a pixel that differs, and its old value is 0 just once, so firstX
    // and firstY keep the first difference in row order. A mismatch here does not end the test, so
    // later shots are still compared.
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < want.height; ++y)
      for (int x = 0; x < want.width; ++x)
        if (!(got.At(x, y) == want.At(x, y)) && differing++ == 0) {
          firstX = x;
          firstY = y;
        }
    EXPECT_EQ(differing, 0) << shot << ": " << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                            << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, Golden, ::testing::ValuesIn(Sessions()), [](const auto& info) {
  std::string name = info.param;
  // Test names may hold only letters, digits and underscores, so "a-b" becomes "a_b". Names must
  // stay unique, so two sessions may not differ only in "-" against "_".
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
