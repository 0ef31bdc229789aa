// UndoRedoTest.cpp: undo and redo against the puzzle's own moves. Seeded
// sessions of the player's ball drags, view turns, undos and redos run
// through the program; after every line the program's drum must equal the
// one a model of the history predicts (a list of moves made and a list
// taken back), and taking everything back must return the shuffled drum.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

#include "moves/DragChoice.h"
#include "moves/History.h"
#include "solver/Position.h"
#include "tests/moves/LayerRun.h"

namespace {

using movestest::DragLine;
using solver::Move;
using solver::Position;

// What the history should be: independent of the layer's own bookkeeping.
struct Model {
  Position start{};
  std::vector<Move> made, undone;
  Position Now() const {
    Position p = start;
    for (Move m : made) p = solver::Apply(p, m);
    return p;
  }
};

std::string Describe(const Position& p) {
  std::string s;
  for (signed char c : p.slot) s += c < 0 ? '.' : static_cast<char>('0' + c);
  return s + (p.raised ? " raised" : " lowered");
}

struct SessionCase {
  const char* name;
  std::vector<std::string> setup;  // after New > Shuffle
  unsigned seed;
};

// Beside the drum, right of it in every view: a press there turns the view.
std::string ViewTurn(std::mt19937& random) {
  const int y1 = random() % 2 ? 60 : 280;
  const int dy = static_cast<int>(random() % 161) - 80;
  const int dx = static_cast<int>(random() % 61) - 30;
  return DragLine(232, y1, 232 + dx, y1 + dy, 6);
}

void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.name; }

class UndoRedoSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(UndoRedoSession, DrumFollowsTheHistoryAndUndoingAllReturnsTheShuffle) {
  const SessionCase& c = GetParam();
  std::mt19937 random(c.seed);
  const int randomSteps = 120;
  Model model;
  enum class Kind { Setup, Move, View, Undo, Redo, Final } kind = Kind::Setup;
  Move pending = Move::Upper;
  bool shuffled = false, undoneAll = false;
  int finalRefusals = 0;
  std::vector<std::string> setup = {"tap \"New\"", "tap \"Shuffle\""};
  setup.insert(setup.end(), c.setup.begin(), c.setup.end());

  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    if (index < static_cast<int>(setup.size())) {
      kind = Kind::Setup;
      return setup[index];
    }
    if (index < static_cast<int>(setup.size()) + randomSteps) {
      const unsigned r = random() % 100;
      if (r < 45) {
        pending = static_cast<Move>(random() % solver::MoveCount);
        moves::Drag drag{};
        if (moves::ChooseDrag(pending, &drag)) {
          kind = Kind::Move;
          return DragLine(drag.x1, drag.y1, drag.x2, drag.y2);
        }
      }
      if (r < 60) {
        kind = Kind::View;
        return ViewTurn(random);
      }
      kind = r < 82 ? Kind::Undo : Kind::Redo;
      return kind == Kind::Undo ? "undo" : "redo";
    }
    // Then everything taken back, and one undo more, which is refused.
    if (finalRefusals > 0) return "";
    kind = Kind::Final;
    return "undo";
  };
  run.after = [&](int, const std::string& line) {
    SCOPED_TRACE(line);
    switch (kind) {
      case Kind::Setup:
        if (!shuffled) model.start = moves::ProgramPosition();
        shuffled = shuffled || line == "tap \"Shuffle\"";
        // Lowering the columns in the set-up is a move like any other.
        if (shuffled && !moves::SamePosition(moves::ProgramPosition(), model.Now())) {
          for (int m = 0; m < solver::MoveCount; ++m)
            if (moves::SamePosition(solver::Apply(model.Now(), static_cast<Move>(m)), moves::ProgramPosition())) {
              model.made.push_back(static_cast<Move>(m));
              break;
            }
        }
        break;
      case Kind::Move:
        model.made.push_back(pending);
        model.undone.clear();
        break;
      case Kind::View: break;
      case Kind::Undo:
      case Kind::Final:
        if (!model.made.empty()) {
          model.undone.push_back(model.made.back());
          model.made.pop_back();
        } else if (kind == Kind::Final) {
          ++finalRefusals;
          undoneAll = true;
        }
        break;
      case Kind::Redo:
        if (!model.undone.empty()) {
          model.made.push_back(model.undone.back());
          model.undone.pop_back();
        }
        break;
    }
    const Position now = moves::ProgramPosition();
    ASSERT_TRUE(moves::SamePosition(now, model.Now()))
        << "drum " << Describe(now) << "\nmodel " << Describe(model.Now());
    if (kind == Kind::Undo || kind == Kind::Redo || kind == Kind::Final) {
      EXPECT_TRUE(solver::IsSolved(now) ? movestest::ShowsSolved() : movestest::ShowsUnsolved());
    }
    if (kind != Kind::Setup) {
      EXPECT_EQ(dragMode, DragNone);
      EXPECT_EQ(GetCapture(), nullptr);
    }
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  ASSERT_TRUE(shuffled);
  EXPECT_TRUE(undoneAll) << "the final undos never ran out";
  EXPECT_TRUE(model.made.empty());
  // Undone to the end: the shuffled drum, whatever the views were.
  EXPECT_TRUE(moves::SamePosition(moves::ProgramPosition(), model.start));
}

const SessionCase sessions[] = {
    {"Plain", {}, 1},
    {"UpsideDown", {DragLine(232, 60, 232, 240, 10)}, 2},
    {"FromBelow", {DragLine(232, 280, 232, 200, 8)}, 3},
    {"FullScreen", {"tap \"Full\""}, 4},
    {"TurnedSideways", {DragLine(232, 280, 150, 280, 8)}, 5},
};

INSTANTIATE_TEST_SUITE_P(Sessions, UndoRedoSession, ::testing::ValuesIn(sessions),
                         [](const ::testing::TestParamInfo<SessionCase>& info) {
                           return std::string(info.param.name);
                         });

// From the solved start: a move turns the background green, its undo blue
// again with the Shuffle button, its redo green, as the player's own drags do.
TEST(UndoRedo, UndoOrRedoThatSolvesTurnsTheBackgroundBlue) {
  const std::vector<std::string> lines = {DragLine(120, 123, 100, 123, 4), "undo", "redo", "undo", "redo",
                                          DragLine(120, 123, 140, 123, 4)};
  const Position start = solver::StartPosition();
  const Position once = solver::Apply(start, Move::Upper);
  const struct {
    const Position* drum;
    bool blue;
  } expected[] = {{&once, false}, {&start, true}, {&once, false}, {&start, true}, {&once, false}, {&start, true}};
  int checked = 0;
  movestest::LayerRun run;
  run.next = [&](int index) { return index < static_cast<int>(lines.size()) ? lines[index] : std::string(); };
  run.after = [&](int index, const std::string& line) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(moves::SamePosition(moves::ProgramPosition(), *expected[index].drum))
        << Describe(moves::ProgramPosition());
    EXPECT_TRUE(expected[index].blue ? movestest::ShowsSolved() : movestest::ShowsUnsolved());
    ++checked;
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  EXPECT_EQ(checked, static_cast<int>(lines.size()));
}

}  // namespace
