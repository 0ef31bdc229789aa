// HintSolveTest.cpp: Hint and Solve through the program, from drums a few
// of the player's moves from solved, in the views of a table of sessions.
// The solver's perimeter is kept small (the tables cached beside the
// solver's tests), which still gives optimal answers: the test measures the
// optimal distance with the same solver before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <vector>

#include "moves/Answers.h"
#include "moves/DragChoice.h"
#include "solver/Search.h"
#include "solver/Solver.h"
#include "solver/TableCache.h"
#include "tests/moves/LayerRun.h"
#include "tests/solver/SolverTables.h"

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

struct SessionCase {
  const char* name;
  std::vector<std::string> view;  // lines that set the view up first
  int moves;                      // the player's moves from solved
  int undos;                      // then taken back
  unsigned seed;
};

void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.name; }

const SessionCase sessions[] = {
    {"Plain", {}, 7, 0, 11},
    {"UpsideDown", {DragLine(232, 60, 232, 240, 10)}, 7, 0, 12},
    {"FromAbove", {DragLine(232, 200, 232, 250, 8)}, 6, 0, 13},
    {"FullScreen", {"tap \"Full\""}, 7, 0, 14},
    {"AfterUndos", {}, 9, 3, 15},
};

// The lines that make the session's drum: its view, then moves chosen in
// that view (the columns end lowered in some), then the undos.
struct DrumMaker {
  const SessionCase& c;
  std::mt19937 random{c.seed};
  int made = 0;
  std::string Next(int index) {
    if (index < static_cast<int>(c.view.size())) return c.view[index];
    if (made < c.moves) {
      for (;;) {
        moves::Drag drag{};
        if (!moves::ChooseDrag(static_cast<Move>(random() % solver::MoveCount), &drag)) continue;
        ++made;
        return DragLine(drag.x1, drag.y1, drag.x2, drag.y2);
      }
    }
    if (index < static_cast<int>(c.view.size()) + c.moves + c.undos) return "undo";
    return "";
  }
  int Lines() const { return static_cast<int>(c.view.size()) + c.moves + c.undos; }
};

class HintSolveSession : public ::testing::TestWithParam<SessionCase> {};

// Solve plays the optimal number of drags, green until the last one turns
// the background blue; the moves it made are taken back by undo.
TEST_P(HintSolveSession, SolveEndsBlueOnItsLastDragAndNotBefore) {
  SmallTables();
  DrumMaker maker{GetParam()};
  int optimal = -1, drags = 0;
  Position seen{}, before{};
  bool solving = false;
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index < maker.Lines()) return maker.Next(index);
    if (index == maker.Lines()) {
      before = seen = moves::ProgramPosition();
      optimal = Distance(before);
      solving = true;
      return "solve";
    }
    return index == maker.Lines() + 1 ? "undo" : "";
  };
  run.pausing = [&] {
    if (!solving || moves::SamePosition(seen, moves::ProgramPosition())) return;
    seen = moves::ProgramPosition();
    ++drags;
    EXPECT_FALSE(solver::IsSolved(seen)) << "solved before the last drag, at drag " << drags;
    EXPECT_TRUE(movestest::ShowsUnsolved()) << "blue before the last drag, at drag " << drags;
  };
  run.after = [&](int index, const std::string& line) {
    if (line == "solve") {
      solving = false;
      if (!moves::SamePosition(seen, moves::ProgramPosition())) ++drags;
      EXPECT_TRUE(solver::IsSolved(moves::ProgramPosition()));
      EXPECT_TRUE(movestest::ShowsSolved());
      EXPECT_EQ(drags, optimal);
    } else if (index == maker.Lines() + 1) {
      // Solve's moves are in the history: the last one is taken back.
      EXPECT_EQ(Distance(moves::ProgramPosition()), 1);
      EXPECT_TRUE(movestest::ShowsUnsolved());
    }
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  EXPECT_GT(optimal, 0) << "the session's drum was solved already";
}

// One hint: one move nearer by the optimal distance, and undoable.
TEST_P(HintSolveSession, HintBringsTheDrumOneMoveCloser) {
  SmallTables();
  DrumMaker maker{GetParam()};
  int distance = -1;
  Position before{};
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index < maker.Lines()) return maker.Next(index);
    if (index == maker.Lines()) {
      before = moves::ProgramPosition();
      distance = Distance(before);
      return "hint";
    }
    return index == maker.Lines() + 1 ? "undo" : "";
  };
  run.after = [&](int index, const std::string& line) {
    if (line == "hint") {
      EXPECT_EQ(Distance(moves::ProgramPosition()), distance - 1);
      const char* why = "";
      EXPECT_FALSE(host::PlayerActionAvailable(host::PlayerAction::Redo, &why)) << "a hint clears the redo list";
    } else if (index == maker.Lines() + 1) {
      EXPECT_TRUE(moves::SamePosition(moves::ProgramPosition(), before)) << "undo did not take the hint back";
    }
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  EXPECT_GT(distance, 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, HintSolveSession, ::testing::ValuesIn(sessions),
                         [](const ::testing::TestParamInfo<SessionCase>& info) {
                           return std::string(info.param.name);
                         });

// The player's input during Solve ends it once the drag being played is over.
TEST(HintSolve, InputDuringSolveStopsItAfterTheCurrentDrag) {
  const solver::SolveOptions options = SmallTables();
  DrumMaker maker{sessions[0]};
  Position before{};
  solver::Solution answer{};
  bool solving = false, interrupted = false;
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index < maker.Lines()) return maker.Next(index);
    if (index == maker.Lines()) {
      before = moves::ProgramPosition();
      char error[256] = "";
      EXPECT_TRUE(solver::SolveOptimal(before, options, &answer, error, sizeof error)) << error;
      solving = true;
      return "solve";
    }
    return "";
  };
  run.pausing = [&] {
    if (!solving || interrupted || moves::SamePosition(before, moves::ProgramPosition())) return;
    // The first drag is over: the player taps beside the drum, which leaves
    // nothing held that would keep a drag from the drum.
    interrupted = true;
    for (device::InputKind kind : {device::InputKind::StylusDown, device::InputKind::StylusUp}) {
      const device::InputEvent tap{kind, 232, 60, 0, 0};
      ASSERT_TRUE(device::PushInput(tap));
      host::PlayerInputPushed(tap);
    }
  };
  run.after = [&](int, const std::string& line) {
    if (line != "solve") return;
    solving = false;
    ASSERT_TRUE(interrupted) << "Solve never paused after a drag";
    ASSERT_GE(answer.length, 2);
    EXPECT_EQ(Distance(moves::ProgramPosition()), answer.length - 1) << "more than one drag was played";
    EXPECT_TRUE(movestest::ShowsUnsolved());
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
}

// The first hint on a machine without the solver's tables says, before the
// long wait, that they are being built and where they will be kept; the
// hint still comes. The pattern table is copied from the tests' cache, so
// only a small perimeter is built here.
TEST(HintSolve, FirstHintSaysTheTablesAreBeingBuilt) {
  namespace fs = std::filesystem;
  const fs::path shared = fs::path(KELVOR_BINARY_DIR) / "solver-test-cache";
  {
    // The shared pattern table, built there first if no test has yet (into
    // a table of this test's own: the process's shared tables stay unloaded,
    // so the answering child has to build its perimeter).
    solver::PairTable pairs;
    solver::TableSource source;
    char error[300] = "";
    ASSERT_TRUE(solvertest::LoadOrBuildPairTable(shared.string(), 2, &pairs, &source, nullptr, error, sizeof error))
        << error;
  }
  const fs::path fresh = fs::path(KELVOR_BINARY_DIR) / "hint-first-build-cache";
  fs::remove_all(fresh);
  fs::create_directories(fresh);
  fs::copy_file(shared / "pair-table.bin", fresh / "pair-table.bin");
  static const std::string folder = fresh.string();
  solver::SolveOptions options;
  options.cacheFolder = folder.c_str();
  options.perimeterDepth = 6;
  moves::SetAnswerOptions(options);
  DrumMaker maker{sessions[0]};
  Position before{};
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index < maker.Lines()) return maker.Next(index);
    if (index == maker.Lines()) {
      before = moves::ProgramPosition();
      testing::internal::CaptureStderr();
      return "hint";
    }
    return "";
  };
  std::string said;
  run.after = [&](int, const std::string& line) {
    if (line == "hint") said = testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  EXPECT_NE(said.find("hint: building the perimeter table"), std::string::npos) << said;
  EXPECT_NE(said.find(folder), std::string::npos) << said;
  EXPECT_FALSE(moves::SamePosition(before, moves::ProgramPosition())) << "no hint was played: " << said;
  fs::remove_all(fresh);
}

}  // namespace
