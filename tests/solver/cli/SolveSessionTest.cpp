// SolveSessionTest.cpp: kelvor-solve --script on played sessions: the drags
// it answers with bring the game's own background to blue on the last drag
// and not before, in the views and screen modes a session can end in.
#include "solver/Position.h"
#include "solver/Solver.h"
#include "tests/solver/cli/SolveRun.h"

namespace solvertest {
namespace {

const std::string Shuffle = "tap \"New\"\ntap \"Shuffle\"\n";
// Mixed by hand at the start view, nine drags: at most nine moves from
// solved, and ending with the columns raised.
const std::string Scramble = TurnUpperRing + TurnLowerBack + SlideDown + TurnUpperRing + TurnUpperRing + TurnLowerRing +
                             SlideUp + TurnUpperBack + TurnLowerRing;

struct Session {
  const char* name;
  std::string script;
  const char* clock;
  int most;  // moves at most: the drags that mixed the drum
};

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

// Drums mixed by hand, then seen from every side and in both screen modes:
// the optimal answer is at most the drags that mixed them.
class MixedSession : public SolveTest, public ::testing::WithParamInterface<Session> {};

TEST_P(MixedSession, DragsEndBlueOnTheLastMove) {
  int moves = ExpectDragsSolve(GetParam().script);
  EXPECT_GT(moves, 0);
  EXPECT_LE(moves, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(Views, MixedSession,
                         ::testing::Values(Session{"UpsideDown", Scramble + TurnUpsideDown, Clock, 9},
                                           Session{"FromAbove", Scramble + LookFromAbove, Clock, 9},
                                           Session{"FromBelowLowered", Scramble + SlideDown + LookFromBelow, Clock, 10},
                                           Session{"FullScreenUpsideDownLowered",
                                                   Scramble + SlideDown + FullScreen + TurnUpsideDown, Clock, 10},
                                           Session{"BackFromFullScreen",
                                                   Scramble + FullScreen + "tap \"+\"\n" + LookFromBelow, Clock, 9}),
                         [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

// New > Shuffle lies far from solved: --fast, where the length is not the
// point. The clocks are ones whose shuffles --fast answers at once.
class ShuffledSession : public SolveTest, public ::testing::WithParamInterface<Session> {};

TEST_P(ShuffledSession, DragsEndBlueOnTheLastMove) {
  int moves = ExpectDragsSolve(GetParam().script, {"--fast"}, GetParam().clock);
  EXPECT_GT(moves, 0);
  EXPECT_LE(moves, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(Views, ShuffledSession,
                         ::testing::Values(Session{"StartView", Shuffle, "01:02:03.004", solver::MaxSolution},
                                           Session{"FullScreenUpsideDownLowered",
                                                   Shuffle + SlideDown + FullScreen + TurnUpsideDown, "11:11:11.111",
                                                   solver::MaxSolution}),
                         [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

class NearSolvedSession : public SolveTest {};

// Two moves from solved, seen upside down with the columns lowered: the
// optimal answer has two moves, both as drags and as notation.
TEST_F(NearSolvedSession, OptimalAnswerInAnUpsideDownView) {
  const std::string session = TurnUpperRing + SlideDown + TurnUpsideDown;
  EXPECT_EQ(ExpectDragsSolve(session), 2);
  e2e::RunResult plain = Solve({"--script", Script(session, "plain.script")});
  EXPECT_EQ(plain.exitStatus, 0) << plain.err;
  std::vector<std::string> lines = Lines(plain.out);
  ASSERT_EQ(lines.size(), 2u) << plain.out;
  EXPECT_EQ(lines[0], "2");
  // The session made U then S from the start; the answer, read back in the
  // notation, solves that drum.
  solver::Position p = solver::Apply(solver::Apply(solver::StartPosition(), solver::Move::Upper), solver::Move::Slide);
  std::istringstream names(lines[1]);
  int read = 0;
  for (std::string name; names >> name; ++read) {
    int m = 0;
    while (m < solver::MoveCount && name != solver::MoveName(static_cast<solver::Move>(m))) ++m;
    ASSERT_LT(m, solver::MoveCount) << "not a move: " << name;
    p = solver::Apply(p, static_cast<solver::Move>(m));
  }
  EXPECT_EQ(read, 2);
  EXPECT_TRUE(solver::IsSolved(p)) << lines[1];
}

// About, a pop-up menu or a press still down at the end: the answer closes
// it first with one line, then drags. Without --as-script nothing needs
// closing: the drum is solved as it is, About in front or not.
TEST_F(NearSolvedSession, WhatIsOpenAtTheEndIsClosedFirst) {
  struct Case {
    const char* script;
    const char* closing;  // null: nothing to close
    bool plain;           // also solve without --as-script
  };
  const Case cases[] = {
      {"key ctrl+a\n", "tap \"ok\"", true},
      {"tap \"New\"\n", "tap ", false},
      {"down 120 123\n", "up 120 123", false},
      {"tap \"Help\"\n", nullptr, true},  // the help request is no line of the answer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string session = TurnUpperRing + c.script;
    EXPECT_EQ(ExpectDragsSolve(session), 1);
    if (c.closing) {
      ASSERT_EQ(answer.size(), 4u);  // # 1 moves, # first close..., the closing line, the drag
      EXPECT_EQ(answer[2].rfind(c.closing, 0), 0u) << answer[2];
    } else {
      ASSERT_EQ(answer.size(), 2u);
      EXPECT_EQ(answer[1].rfind("drag ", 0), 0u) << answer[1];
    }
    if (!c.plain) continue;
    e2e::RunResult plain = Solve({"--script", Script(session, "plain.script")});
    EXPECT_EQ(plain.exitStatus, 0) << plain.err;
    std::vector<std::string> lines = Lines(plain.out);
    ASSERT_EQ(lines.size(), 2u) << plain.out;
    EXPECT_EQ(lines[0], "1");
    EXPECT_TRUE(lines[1] == "U'" || lines[1] == "L") << lines[1];  // back, or the other ring after it
  }
}

// Turned and turned back by hand: solved again, blue, in a turned view.
TEST_F(NearSolvedSession, ASolvedDrumNeedsNoMoves) {
  const std::string back = TurnUpperRing + TurnUpperBack + TurnUpsideDown;
  e2e::RunResult plain = Solve({"--script", Script(back)});
  EXPECT_EQ(plain.exitStatus, 0) << plain.err;
  EXPECT_EQ(plain.out, "0\n\n");
  e2e::RunResult drags = Solve({"--script", Script(back), "--as-script"});
  EXPECT_EQ(drags.exitStatus, 0) << drags.err;
  EXPECT_EQ(drags.out, "# 0 moves\n");
}

}  // namespace
}  // namespace solvertest
