// SolveRun.h: runs the kelvor-solve of this build next to the game: a shared
// table cache in the build folder (filled once by the tables fixture), the
// game's fixed clock, and the replay of a session with the solver's drags
// appended, one shot after every drag.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/Harness.h"

namespace solvertest {

constexpr e2e::Rgb Green{64, 192, 64};  // unsolved background
constexpr e2e::Rgb Blue{0, 0, 192};     // solved background
constexpr const char* Clock = "12:00:00.000";

inline std::string SolvePath() { return std::string(KELVOR_BINARY_DIR) + "/kelvor-solve"; }
// The same replay with a search that needs no tables (a few moves at most).
inline std::string ShortReplayPath() { return std::string(KELVOR_BINARY_DIR) + "/solve_replay_short"; }
inline std::string CacheFolder() { return std::string(KELVOR_BINARY_DIR) + "/solver-cli-cache"; }

// Gestures of a session, in device pixels.
// Beside the drum, 180 pixels up: the pitch goes from 345 to 165, upside down.
const std::string TurnUpsideDown = "drag 8 290 8 110 12\n";
// Pitch 90 and 270, on the edges of upside down (which lies strictly between).
const std::string LookFromAbove = "drag 6 250 6 145 10\n";
const std::string LookFromBelow = "drag 6 60 6 135 10\n";
// At the start view ball 1 (upper ring) faces the viewer at screen (120, 123)
// and a lower-ring ball at (120, 190); whichever balls hold those slots.
const std::string TurnUpperRing = "drag 120 123 100 123 4\n";  // left: one step
const std::string TurnUpperBack = "drag 120 123 140 123 4\n";
const std::string TurnLowerRing = "drag 120 190 100 190 4\n";
const std::string TurnLowerBack = "drag 120 190 140 190 4\n";
const std::string SlideDown = "drag 120 123 120 143 4\n";
const std::string SlideUp = "drag 120 123 120 103 4\n";
const std::string FullScreen = "tap \"Full\"\n";

using e2e::Lines;

// The background at two top corners of the main window, clear of the drum
// and of the buttons in both screen modes.
inline bool Background(const e2e::Image& image, e2e::Rgb colour) {
  const int corners[2][2] = {{4, 30}, {234, 30}};
  for (const auto& c : corners)
    for (int y = c[1]; y < c[1] + 6; ++y)
      for (int x = c[0]; x < c[0] + 4; ++x)
        if (!(image.At(x, y) == colour)) return false;
  return true;
}

class SolveTest : public e2e::HostTest {
 protected:
  e2e::RunResult Solve(std::vector<std::string> args, const char* clock = Clock) {
    e2e::RunSpec spec =
        e2e::Spec(std::move(args), {std::string("KELVOR_CLOCK=") + clock, "XDG_CACHE_HOME=" + CacheFolder()});
    spec.workingFolder = folder;
    spec.timeoutMs = 300000;
    return e2e::RunProcess(solvePath, spec);
  }

  // Solves the end of session with --as-script (and extra options), checks
  // the answer's form, then plays session + answer in the game with a shot
  // after the closing line (if any) and after every drag: green until the
  // last drag, blue after it. Returns the number of moves, -1 when the
  // answer was not usable; the answer's lines are kept in `answer`.
  int ExpectDragsSolve(const std::string& session, std::vector<std::string> extra = {}, const char* clock = Clock) {
    std::string path = Script(session, "session.script");
    std::vector<std::string> args = {"--script", path, "--as-script"};
    args.insert(args.end(), extra.begin(), extra.end());
    e2e::RunResult run = Solve(args, clock);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    answer = Lines(run.out);
    int moves = -1;
    if (answer.empty() || std::sscanf(answer[0].c_str(), "# %d moves", &moves) != 1) {
      ADD_FAILURE() << "no \"# N moves\" line: " << run.out;
      return -1;
    }
    // Closing lines (a tap or an up) only before the first drag.
    std::string closing;
    std::vector<std::string> drags;
    for (size_t i = 1; i < answer.size(); ++i) {
      const std::string& line = answer[i];
      if (line.rfind("drag ", 0) == 0) drags.push_back(line);
      else if (drags.empty() && (line.rfind("tap ", 0) == 0 || line.rfind("up ", 0) == 0)) closing += line + "\n";
      else if (line.rfind("#", 0) != 0) ADD_FAILURE() << "not a drag: " << line;
    }
    EXPECT_EQ(static_cast<int>(drags.size()), moves) << run.out;

    std::string replay = session + closing + Shot("drag0.png");
    for (size_t i = 0; i < drags.size(); ++i) replay += drags[i] + "\n" + Shot("drag" + std::to_string(i + 1) + ".png");
    e2e::RunSpec spec =
        e2e::Spec({"--headless", "--script", Script(replay, "replay.script")}, {std::string("KELVOR_CLOCK=") + clock});
    e2e::RunResult game = RunKelvor(spec);
    EXPECT_EQ(game.exitStatus, 0) << game.err;
    for (size_t i = 0; i <= drags.size(); ++i) {
      e2e::Image shot = Picture("drag" + std::to_string(i) + ".png");
      bool last = i == drags.size();
      EXPECT_TRUE(Background(shot, last ? Blue : Green))
          << (last ? "not blue after the last drag" : "background not green after drag ") << (last ? 0 : i);
    }
    return moves;
  }

  std::vector<std::string> answer;
  // The solver run by Solve: kelvor-solve, or the short replay.
  std::string solvePath = SolvePath();
};

}  // namespace solvertest
