// SolveErrorsTest.cpp: what kelvor-solve refuses, each with one line on
// stderr and status 2 (or the host's own status): layouts the drum cannot
// hold, scripts the host cannot play, and sessions that end where no drag
// can start.
#include "tests/solver/cli/SolveRun.h"

namespace solvertest {
namespace {

class SolveErrors : public SolveTest {
 protected:
  void ExpectRefused(const e2e::RunResult& run, const std::string& message, int status = 2) {
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, status) << run.err;
    EXPECT_EQ(run.out, "");
    // The one line that matters is the last: a note on the clock may come first.
    std::vector<std::string> lines = Lines(run.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(message), std::string::npos) << run.err;
    EXPECT_LE(lines.size(), 1u) << run.err;
  }
};

TEST_F(SolveErrors, ALayoutIsCheckedBeforeAnythingRuns) {
  ExpectRefused(Solve({"--layout", "KRRRR.BBBBKYYYY.KGGGG.OOO"}), "kelvor-solve: --layout: 25 characters, want 26");
  ExpectRefused(Solve({"--layout", "KRRRR.BBBBKYYYY.KGGGG.OOOO", "--lowered"}),
                "kelvor-solve: --layout: slot 0 holds a ball, but with the columns lowered");
  ExpectRefused(Solve({"--script"}), "kelvor-solve: --script needs a value");
}

TEST_F(SolveErrors, TheSolvedStartNeedsNoTables) {
  e2e::RunSpec spec = e2e::Spec({"--layout", "KRRRR.BBBBKYYYY.KGGGG.OOOO"}, {"XDG_CACHE_HOME=/nonexistent/cache"});
  e2e::RunResult run = e2e::RunProcess(SolvePath(), spec);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.out, "0\n\n");
}

TEST_F(SolveErrors, ScriptsTheHostCannotPlay) {
  ExpectRefused(Solve({"--script", Path("missing.script")}), "missing.script: cannot read");
  std::string bad = Script("tap \"New\"\njump 1 2\n", "bad.script");
  ExpectRefused(Solve({"--script", bad}), bad + ":2: ");
  ExpectRefused(Solve({"--script", Script("tap \"Nothing such\"\n", "none.script")}),
                "none.script:1: no visible control \"Nothing such\"", 3);
  std::string cut = Script("tap \"Quit\"\ntap \"Yes\"\ntap \"New\"\n", "cut.script");
  ExpectRefused(Solve({"--script", cut}), cut + ":3: not played: the program had already ended", 4);
}

TEST_F(SolveErrors, SessionsThatEndWithTheGameClosedOrAControlHeld) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"tap \"Quit\"\ntap \"Yes\"\n", "ends with the program closed: nothing to solve"},
      {"key ctrl+q\n", "ends with the program closed: nothing to solve"},
      {"down 10 307\n", "ends with the stylus held on a control: end it with up"},  // the menu bar's "New"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string path = Script(std::string("drag 120 123 100 123 4\n") + c.script);
    ExpectRefused(Solve({"--script", path, "--as-script"}), "kelvor-solve: " + path + " " + c.message);
  }
}

}  // namespace
}  // namespace solvertest
