// SolveOutputTest.cpp: what both tools say and write, on drums that need no
// tables: output that cannot be written ends the run with one line and
// status 1, an answer is written whole or not at all, whatever is open on a
// solved drum is closed by an --as-script answer, messages come escaped and
// the clock's note only once the run has started.
#include "platform/host/script/Script.h"
#include "tests/solver/cli/SolveRun.h"

namespace solvertest {
namespace {

const std::string Solved = "KRRRR.BBBBKYYYY.KGGGG.OOOO";

class SolveOutput : public SolveTest {
 protected:
  // Runs tool through the shell with its stdout redirected (">/dev/full",
  // ">>FILE"), after the shell commands in before (a ulimit); a file size
  // limit fails the write instead of killing the run.
  e2e::RunResult Redirected(const std::string& tool, const std::vector<std::string>& args, const std::string& redirect,
                            const std::string& before = "") {
    std::vector<std::string> words = {"-c", "trap '' XFSZ; " + before + " exec \"$0\" \"$@\" " + redirect, tool};
    words.insert(words.end(), args.begin(), args.end());
    e2e::RunSpec spec = e2e::Spec(words, {std::string("KELVOR_CLOCK=") + Clock, "XDG_CACHE_HOME=" + CacheFolder()});
    spec.workingFolder = folder;
    return e2e::RunProcess("/bin/sh", spec);
  }

  e2e::RunResult Unclocked(const std::vector<std::string>& args) {
    e2e::RunSpec spec = e2e::Spec(args, {"KELVOR_CLOCK", "XDG_CACHE_HOME=" + CacheFolder()});
    spec.workingFolder = folder;
    return e2e::RunProcess(SolvePath(), spec);
  }
};

TEST_F(SolveOutput, OutputThatCannotBeWrittenIsOneLineAndStatus1) {
  const std::string about = Script("key ctrl+a\n", "about.script");
  const std::string help = Script("tap \"Help\"\n", "help.script");  // a help-viewer line on stdout
  struct Case {
    std::string tool;
    std::vector<std::string> args;
    const char* line;  // the line, or how it starts
  };
  const std::string kelvor = e2e::KelvorPath(), solve = SolvePath();
  const Case cases[] = {
      {kelvor, {"--help"}, "kelvor: cannot write the output: No space left on device"},
      {kelvor, {"-V"}, "kelvor: cannot write the output: No space left on device"},
      {kelvor, {"--headless", "--script", help}, "kelvor: cannot write the output: No space left on device"},
      {solve, {"-h"}, "kelvor-solve: cannot write the output: No space left on device"},
      {solve, {"--version"}, "kelvor-solve: cannot write the output: No space left on device"},
      // The study's own flush fails first, and its reason is not kept.
      {solve, {"--bfs", "1"}, "kelvor-solve: cannot write the output"},
      {solve, {"--layout", Solved}, "kelvor-solve: cannot write the answer: No space left on device"},
      {solve, {"--script", about}, "kelvor-solve: cannot write the answer: No space left on device"},
      {solve, {"--script", about, "--as-script"}, "kelvor-solve: cannot write the answer: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(" from ") + c.args[0]);
    e2e::RunResult run = Redirected(c.tool, c.args, ">/dev/full");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err.rfind(c.line, 0), 0u) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  }
  // Started with stdout closed, a run that writes nothing there has lost nothing.
  e2e::RunResult quiet = Redirected(kelvor, {"--headless"}, ">&-");
  EXPECT_EQ(quiet.exitStatus, 0);
  EXPECT_EQ(quiet.err, "");
}

TEST_F(SolveOutput, AnAnswerThatDoesNotFitLeavesTheScriptAsItWas) {
  // The session, padded to 1000 bytes: under a limit of 1024 bytes a file
  // takes only part of the answer that is appended to it.
  std::string session = "key ctrl+a\n";
  session += "#" + std::string(1000 - session.size() - 2, '-') + "\n";
  const std::string path = Script(session, "session.script");
  e2e::RunResult run = Redirected(SolvePath(), {"--script", path, "--as-script"}, ">>'" + path + "'", "ulimit -f 2;");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "kelvor-solve: cannot write the answer: File too large\n");
  std::string after;
  ASSERT_TRUE(e2e::ReadFile(path, &after));
  EXPECT_EQ(after, session);
}

// A script near the most a script may be: an answer that would take it past
// that is refused whole; one that just fits is written and the script plays.
TEST_F(SolveOutput, AnAnswerIsNotAppendedPastTheMostAScriptMayBe) {
  const std::string answer = "# 0 moves\n# first close the dialog\ntap \"ok\"\n";
  for (bool fits : {false, true}) {
    SCOPED_TRACE(fits ? "fits" : "one byte too many");
    std::string session = "key ctrl+a\n";
    const size_t total = host::MaxScriptBytes - answer.size() + (fits ? 0 : 1);
    session += "#" + std::string(total - session.size() - 2, '-') + "\n";
    const std::string path = Script(session, "session.script");
    e2e::RunResult run = Redirected(SolvePath(), {"--script", path, "--as-script"}, ">>'" + path + "'");
    std::string after;
    ASSERT_TRUE(e2e::ReadFile(path, &after));
    if (!fits) {
      EXPECT_EQ(run.exitStatus, 1);
      EXPECT_EQ(run.err,
                "kelvor-solve: the answer would make the script 4194305 bytes long, more than the 4194304 a "
                "script may be: nothing written\n");
      EXPECT_EQ(after, session);
      continue;
    }
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(after, session + answer);
    e2e::RunSpec replay = e2e::Spec({"--headless", "--script", path}, {std::string("KELVOR_CLOCK=") + Clock});
    replay.workingFolder = folder;
    EXPECT_EQ(e2e::RunProcess(e2e::KelvorPath(), replay).exitStatus, 0);
  }
}

// A solved drum needs no drag, but what is open is still closed first, so
// that the answer appended to the session gives the game back.
TEST_F(SolveOutput, WhatIsOpenOnASolvedDrumIsClosedFirst) {
  struct Case {
    const char* session;
    const char* answer;  // what comes after "# 0 moves\n"
    const char* probe;   // a line that works while it is open and not once it is closed
  };
  const Case cases[] = {
      {"key ctrl+a\n", "# first close the dialog\ntap \"ok\"\n", "tap \"ok\"\n"},
      {"tap \"New\"\n", "# first close the pop-up menu\ntap 234 40\n", "tap \"Shuffle\"\n"},
      {"down 120 123\n", "# first lift the stylus\nup 120 123\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.session);
    e2e::RunResult run = Solve({"--script", Script(c.session, "session.script"), "--as-script"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, std::string("# 0 moves\n") + c.answer);
    e2e::RunResult replay =
        RunKelvor(e2e::Spec({"--headless", "--script", Script(c.session + run.out, "replay.script")}));
    EXPECT_EQ(replay.exitStatus, 0) << replay.err;
    if (!c.probe) continue;
    e2e::RunResult open =
        RunKelvor(e2e::Spec({"--headless", "--script", Script(c.session + std::string(c.probe), "open.script")}));
    EXPECT_EQ(open.exitStatus, 0) << open.err;
    e2e::RunResult closed =
        RunKelvor(e2e::Spec({"--headless", "--script", Script(c.session + run.out + c.probe, "closed.script")}));
    EXPECT_EQ(closed.exitStatus, 3) << "still open after the answer: " << closed.err;
  }
}

TEST_F(SolveOutput, TheClockNoteComesOnlyOnceTheRunHasStarted) {
  e2e::RunResult missing = Unclocked({"--script", "missing.script"});
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err, "kelvor-solve: missing.script: cannot read: No such file or directory\n");
  const std::string path = Script("key ctrl+a\n");
  e2e::RunResult played = Unclocked({"--script", path});
  EXPECT_EQ(played.exitStatus, 0) << played.err;
  EXPECT_EQ(played.out, "0\n\n");
  EXPECT_EQ(played.err, "kelvor-solve: KELVOR_CLOCK is not set: a shuffle in " + path + " follows this run's clock\n");
}

// Every message names the tool that printed it, the replay's included, with
// control characters escaped.
TEST_F(SolveOutput, MessagesOfBothToolsNameTheToolAndEscapeControlCharacters) {
  const std::string closed = Script("key ctrl+q\n", "q\x1b[2J.script");
  const std::string shown = Path("q\\x1B[2J.script");
  const std::string fixed = std::string("KELVOR_CLOCK=") + Clock;
  struct Case {
    std::string tool;
    std::vector<std::string> args;
    std::string clock;  // the KELVOR_CLOCK setting, or KELVOR_CLOCK alone for none
    int status;
    std::string err;
  };
  const Case cases[] = {
      {e2e::KelvorPath(), {"--bogus\x1b[2J"}, fixed, 2, "kelvor: unknown option --bogus\\x1B[2J (see --help)\n"},
      {SolvePath(), {"--bogus\x1b[2J"}, fixed, 2, "kelvor-solve: unknown option --bogus\\x1B[2J (see --help)\n"},
      {SolvePath(),
       {"--layout", "KRRRR.BBBBKYYYY.KGGGG.OOO\n"},
       fixed,
       2,
       "kelvor-solve: --layout: slot 25 is byte 0x0a, not one of R O G B Y K (colours) or . (empty)\n"},
      {SolvePath(),
       {"--script", closed, "--as-script"},
       fixed,
       2,
       "kelvor-solve: " + shown + " ends with the program closed: nothing to solve\n"},
      {SolvePath(),
       {"--script", Script("", "n\x1b[2J.script")},
       "KELVOR_CLOCK",
       0,
       "kelvor-solve: KELVOR_CLOCK is not set: a shuffle in " + Path("n\\x1B[2J.script") +
           " follows this run's clock\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    e2e::RunSpec spec = e2e::Spec(c.args, {c.clock, "XDG_CACHE_HOME=" + CacheFolder()});
    spec.workingFolder = folder;
    e2e::RunResult run = e2e::RunProcess(c.tool, spec);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
}  // namespace solvertest
