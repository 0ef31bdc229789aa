// LayerGuardsTest.cpp: the move layer where a slip would still pass the
// sessions of the other tests: a hint after the player made another move
// by hand, the player's stylus between the layer's press and release, keys
// during Solve (a lone Shift, Ctrl or Alt does not stop it; Solve asked
// again does, after the drag under way), and a first hint whose answer is
// slow (the game goes on at once, and a stop leaves no solver behind).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "moves/Answers.h"
#include "moves/DragChoice.h"
#include "moves/History.h"
#include "solver/Solver.h"
#include "tests/moves/LayerRun.h"

namespace {

using movestest::DragLine;
using solver::Move;
using solver::Position;

solver::SolveOptions SmallTables() {
  solver::SolveOptions options;
  static const std::string folder = std::string(KELVOR_BINARY_DIR) + "/solver-test-cache";
  options.cacheFolder = folder.c_str();
  options.perimeterDepth = 12;
  moves::SetAnswerOptions(options);
  return options;
}

int Distance(const Position& p) {
  if (solver::IsSolved(p)) return 0;
  solver::Solution s{};
  char error[256] = "";
  EXPECT_TRUE(solver::SolveOptimal(p, SmallTables(), &s, error, sizeof error)) << error;
  return s.length;
}

// The script line of the drag that makes move in the view shown.
std::string MoveLine(Move move) {
  moves::Drag drag{};
  EXPECT_TRUE(moves::ChooseDrag(move, &drag)) << "no drag for move " << static_cast<int>(move);
  return DragLine(drag.x1, drag.y1, drag.x2, drag.y2);
}

// A drum six moves from solved, none taking back the one before.
const Move Scramble[] = {Move::Upper, Move::Slide, Move::Lower, Move::Slide, Move::UpperBack, Move::Slide};

// The player's own input, pushed as a host pushes it.
void PlayerPushes(const device::InputEvent& event) {
  ASSERT_TRUE(device::PushInput(event));
  host::PlayerInputPushed(event);
}

// What the layer reported.
std::vector<std::string> reports;
void KeepReport(host::PlayerAction, const char* why) { reports.push_back(why); }

// After a hint, the player makes a move of their own that takes the drum a
// move farther: the next hint answers for the drum now shown.
TEST(LayerGuards, AHintAfterAMoveByHandBringsTheDrumOneMoveNearer) {
  SmallTables();
  const int scrambled = static_cast<int>(std::size(Scramble));
  int before = -1;
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index < scrambled) return MoveLine(Scramble[index]);
    if (index == scrambled) return "hint";
    if (index == scrambled + 1) {
      // A move by hand that leads away from solved: a slide, which the
      // ring turns the answer goes on with do not undo by turning.
      const Position now = moves::ProgramPosition();
      const int d = Distance(now);
      for (const Move m : {Move::Slide, Move::Upper, Move::UpperBack, Move::Lower, Move::LowerBack})
        if (Distance(solver::Apply(now, m)) > d) return MoveLine(m);
      ADD_FAILURE() << "no move leads away from solved";
      return "";
    }
    if (index == scrambled + 2) {
      before = Distance(moves::ProgramPosition());
      return "hint";
    }
    return "";
  };
  run.after = [&](int index, const std::string&) {
    if (index == scrambled + 2) {
      EXPECT_EQ(Distance(moves::ProgramPosition()), before - 1);
    }
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  EXPECT_GT(before, 0);
}

// The player's stylus comes up between the press and the release of an
// undo's drag: the drag makes no move, which is said, and the moves'
// history starts again from the drum as it is.
TEST(LayerGuards, ThePlayersStylusInsideTheLayersDragIsReportedAndTheHistoryStartsAgain) {
  reports.clear();
  host::SetPlayerActionReport(KeepReport);
  moves::Drag undoDrag{};
  Position made{};
  bool undone = false;
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index == 0) return MoveLine(Move::Upper);
    if (index == 1) {
      made = moves::ProgramPosition();
      EXPECT_TRUE(moves::ChooseDrag(Move::UpperBack, &undoDrag));
      return "undo";
    }
    return "";
  };
  run.pushedEvent = [&](int pushed) {
    if (pushed == 1) PlayerPushes({device::InputKind::StylusUp, undoDrag.x1, undoDrag.y1, 0, 0});
  };
  run.after = [&](int index, const std::string&) {
    if (index != 1) return;
    undone = true;
    EXPECT_TRUE(moves::SamePosition(moves::ProgramPosition(), made));
    EXPECT_EQ(reports, std::vector<std::string>{
                           "the drag did not make the move it was chosen for: the history starts again here"});
    const char* why = "";
    EXPECT_FALSE(host::PlayerActionAvailable(host::PlayerAction::Undo, &why));
    EXPECT_STREQ(why, "nothing to take back");
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  host::SetPlayerActionReport(nullptr);
  EXPECT_TRUE(undone);
}

// Keys in Solve's pauses: a lone Shift, Ctrl or Alt (pressed and let go)
// leaves it playing to the end; Solve asked again stops it once the drag
// under way is over.
void KeysDuringSolve(bool again) {
  SmallTables();
  const int scrambled = static_cast<int>(std::size(Scramble));
  Position before{}, seen{};
  int drags = 0, length = 0;
  std::string stopped;
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index < scrambled) return MoveLine(Scramble[index]);
    if (index == scrambled) {
      seen = before = moves::ProgramPosition();
      length = Distance(before);
      return "solve";
    }
    return "";
  };
  run.pausing = [&] {
    if (moves::SamePosition(seen, moves::ProgramPosition())) return;
    seen = moves::ProgramPosition();
    ++drags;
    if (again) {
      if (drags != 1) return;
      const char* why = "";
      EXPECT_FALSE(host::PerformPlayerAction(host::PlayerAction::Solve, &why));
      stopped = why;
      return;
    }
    constexpr int Modifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    if (drags > 3) return;
    const int key = Modifiers[drags - 1];
    for (device::InputKind kind : {device::InputKind::KeyDown, device::InputKind::KeyUp})
      PlayerPushes({kind, 0, 0, key, 0});
  };
  run.after = [&](int index, const std::string&) {
    if (index != scrambled) return;
    if (again) {
      EXPECT_EQ(stopped, "stopped the solution being played");
      EXPECT_EQ(Distance(moves::ProgramPosition()), length - 1) << "more than one drag was played";
    } else {
      EXPECT_TRUE(solver::IsSolved(moves::ProgramPosition())) << Distance(moves::ProgramPosition()) << " left";
      EXPECT_GT(drags, 3);
    }
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
}

TEST(LayerGuards, LoneModifierKeysDoNotStopSolve) { KeysDuringSolve(false); }
TEST(LayerGuards, SolveAskedWhileSolvePlaysStopsItAfterTheDragUnderWay) { KeysDuringSolve(true); }

// A first hint with no tables in the cache: the answering solver builds
// them for seconds. Meanwhile the game's idle calls go on without waiting
// for it, and a tap stops the hint at once, leaving no solver running.
TEST(LayerGuards, ASlowFirstHintNeitherHoldsTheGameNorOutlivesItsStop) {
  namespace fs = std::filesystem;
  static const std::string folder = (fs::path(KELVOR_BINARY_DIR) / "hint-slow-answer-cache").string();
  fs::remove_all(folder);
  solver::SolveOptions options;
  options.cacheFolder = folder.c_str();
  options.perimeterDepth = 12;
  moves::SetAnswerOptions(options);
  using Clock = std::chrono::steady_clock;
  Clock::time_point last{}, tapped{};
  double longest = 0;
  int calls = 0;
  bool ended = false;
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index == 0) return MoveLine(Move::Upper);
    if (index == 1) {
      last = Clock::now();
      return "hint";
    }
    return "";
  };
  run.pausing = [&] {
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
    if (++calls != 5) return;
    tapped = now;
    for (device::InputKind kind : {device::InputKind::StylusDown, device::InputKind::StylusUp})
      PlayerPushes({kind, 232, 60, 0, 0});
  };
  run.after = [&](int index, const std::string&) {
    if (index != 1) return;
    ended = true;
    ASSERT_EQ(calls, 5) << "the hint was not stopped by the tap";
    EXPECT_LT(longest, 100) << "an idle call waited for the solver";
    const double stopMs = std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();
    EXPECT_LT(stopMs, 100) << "the stop waited for the solver";
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a solver is left";
    EXPECT_EQ(errno, ECHILD);
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  EXPECT_TRUE(ended);
  fs::remove_all(folder);
}

}  // namespace
