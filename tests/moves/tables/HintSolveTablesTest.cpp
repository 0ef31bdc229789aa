// HintSolveTablesTest.cpp: Hint and Solve in kelvor with the solver's real
// tables (the cache the solver command's tests fill first), on a drum of
// New > Shuffle and on drums mixed by hand and then seen from other sides,
// lowered, in full screen and after undos, checked with kelvor-solve: one hint brings the drum
// exactly one move nearer by the optimal distance; Solve's recording,
// replayed with a picture after every drag, is green until its last drag
// turns the background blue, and kelvor-solve then finds nothing to do.
#include <cstdlib>
#include <sstream>

#include "tests/e2e/Harness.h"

namespace {

const std::string Clock = "KELVOR_CLOCK=10:31:07.250";
const std::string Cache = "XDG_CACHE_HOME=" KELVOR_BINARY_DIR "/solver-cli-cache";
const std::string Shuffle = "tap \"New\"\ntap \"Shuffle\"\n";
// At the start view a ball of the upper ring faces the viewer at (120, 123)
// and one of the lower ring at (120, 190).
const std::string TurnUpper = "drag 120 123 100 123 4\n";
const std::string TurnUpperBack = "drag 120 123 140 123 4\n";
const std::string TurnLower = "drag 120 190 100 190 4\n";
const std::string TurnLowerBack = "drag 120 190 140 190 4\n";
const std::string SlideDown = "drag 120 123 120 143 4\n";
const std::string SlideUp = "drag 120 123 120 103 4\n";
// Nine drags from solved: an answer the perimeter holds, found at once.
const std::string Scramble =
    TurnUpper + TurnLowerBack + SlideDown + TurnUpper + TurnUpper + TurnLower + SlideUp + TurnUpperBack + TurnLower;
// A point of the background in every view and both screen modes.
constexpr int ProbeX = 230, ProbeY = 40;

using e2e::Lines;

struct Session {
  const char* name;
  std::string script;
};

void PrintTo(const Session& s, std::ostream* out) { *out << s.name; }

class HintSolveTables : public e2e::HostTest, public ::testing::WithParamInterface<Session> {
 protected:
  std::string Base() { return GetParam().script; }

  // kelvor's recording of base + more, and the number of its lines that
  // base alone records.
  std::vector<std::string> Record(const std::string& more, size_t* baseLines) {
    e2e::RunResult base = RunKelvor(
        e2e::Spec({"--headless", "--script", Script(Base(), "base.script"), "--record", "base.rec"}, {Clock}));
    EXPECT_EQ(base.exitStatus, 0) << base.err;
    // An optimal search of a shuffle can take many seconds on a busy machine.
    e2e::RunSpec spec = e2e::Spec(
        {"--headless", "--script", Script(Base() + more, "more.script"), "--record", "more.rec"}, {Clock, Cache});
    spec.timeoutMs = 300000;
    e2e::RunResult run = RunKelvor(spec);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::string baseText, text;
    EXPECT_TRUE(e2e::ReadFile(Path("base.rec"), &baseText));
    EXPECT_TRUE(e2e::ReadFile(Path("more.rec"), &text));
    *baseLines = Lines(baseText).size();
    return Lines(text);
  }

  // The optimal distance kelvor-solve finds for the end of a script.
  int Distance(const std::vector<std::string>& lines, const std::string& name) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    e2e::RunSpec spec = e2e::Spec({"--script", Script(text, name)}, {Clock, Cache});
    spec.timeoutMs = 300000;
    e2e::RunResult run = e2e::RunProcess(KELVOR_BINARY_DIR "/kelvor-solve", spec);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return std::atoi(run.out.c_str());
  }
};

TEST_P(HintSolveTables, OneHintIsOneMoveNearer) {
  size_t baseLines = 0;
  const std::vector<std::string> recorded = Record("hint\n", &baseLines);
  ASSERT_GT(recorded.size(), baseLines) << "the hint played nothing";
  const int before = Distance(std::vector<std::string>(recorded.begin(), recorded.begin() + baseLines), "before");
  const int after = Distance(recorded, "after");
  EXPECT_GT(before, 0);
  EXPECT_EQ(after, before - 1);
}

TEST_P(HintSolveTables, SolveEndsBlueOnItsLastDragAndNotBefore) {
  size_t baseLines = 0;
  const std::vector<std::string> recorded = Record("solve\n", &baseLines);
  ASSERT_GT(recorded.size(), baseLines) << "Solve played nothing";
  // The recording again, a picture before Solve and after each of its drags.
  std::string replay;
  int shots = 0;
  for (size_t i = 0; i < recorded.size(); ++i) {
    if (i == baseLines) replay += Shot("drag-" + std::to_string(shots++) + ".png") + "\n";
    replay += recorded[i] + "\n";
    if (i >= baseLines && recorded[i].rfind("up ", 0) == 0)
      replay += Shot("drag-" + std::to_string(shots++) + ".png") + "\n";
  }
  e2e::RunResult played = RunKelvor(e2e::Spec({"--headless", "--script", Script(replay, "replay.script")}, {Clock}));
  // The replay plays the drags as input: no answer is worked out again.
  ASSERT_EQ(played.exitStatus, 0) << played.err;
  ASSERT_GE(shots, 2);
  const e2e::Rgb green = Picture("drag-0.png").At(ProbeX, ProbeY);
  const e2e::Rgb blue = Picture("drag-" + std::to_string(shots - 1) + ".png").At(ProbeX, ProbeY);
  EXPECT_NE(blue, green);
  for (int k = 1; k < shots - 1; ++k)
    EXPECT_EQ(Picture("drag-" + std::to_string(k) + ".png").At(ProbeX, ProbeY), green)
        << "blue before the last drag, at drag " << k;
  EXPECT_EQ(Distance(recorded, "solved"), 0);
  // Every drag made one move: as many drags as the shuffle's optimal distance.
  const int distance = Distance(std::vector<std::string>(recorded.begin(), recorded.begin() + baseLines), "before");
  EXPECT_EQ(shots - 1, distance);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, HintSolveTables,
    ::testing::Values(Session{"Shuffled", Shuffle}, Session{"UpsideDown", Scramble + "drag 8 290 8 110 12\n"},
                      Session{"Lowered", Scramble + SlideDown}, Session{"FullScreen", Scramble + "tap \"Full\"\n"},
                      Session{"AfterUndos", Scramble + TurnLowerBack + TurnUpper + "undo\nundo\nredo\n"}),
    [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

}  // namespace
