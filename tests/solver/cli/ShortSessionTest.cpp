// ShortSessionTest.cpp: the --as-script replay on sessions a few moves from
// solved, solved by the short replay's exhaustive search instead of the
// tables: the drags chosen in views upside down, from above and below, in
// full screen and back, bring the background to blue on the last drag and
// not before. These need no tables, so every pass runs them.
#include "tests/solver/cli/SolveRun.h"

namespace solvertest {
namespace {

struct Session {
  const char* name;
  std::string script;
  int drags;  // the drags that mixed the drum: the answer has at most as many moves
};

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

class ShortSession : public SolveTest, public ::testing::WithParamInterface<Session> {
 protected:
  void SetUp() override {
    SolveTest::SetUp();
    solvePath = ShortReplayPath();
  }
};

TEST_P(ShortSession, DragsEndBlueOnTheLastMove) {
  int moves = ExpectDragsSolve(GetParam().script);
  EXPECT_GT(moves, 0);
  EXPECT_LE(moves, GetParam().drags);
}

INSTANTIATE_TEST_SUITE_P(
    Views, ShortSession,
    ::testing::Values(
        Session{"UpsideDown", TurnUpperRing + SlideDown + TurnUpsideDown, 2},
        Session{"UpsideDownWithAboutOpen", TurnUpperRing + TurnLowerBack + TurnUpsideDown + "key ctrl+a\n", 2},
        Session{"FullScreenUpsideDownLowered", TurnUpperRing + TurnLowerRing + SlideDown + FullScreen + TurnUpsideDown,
                3},
        Session{"FromAbove", TurnUpperRing + TurnLowerBack + LookFromAbove, 2},
        Session{"FromBelowLowered", TurnLowerRing + SlideDown + LookFromBelow, 2},
        Session{"BackFromFullScreenUpsideDown",
                TurnUpperRing + SlideDown + TurnUpperRing + FullScreen + "tap \"+\"\n" + TurnUpsideDown, 3}),
    [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solvertest
