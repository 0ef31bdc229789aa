// CommandLineTest.cpp: kelvor-solve's options: the tasks and what goes with
// them, and a one-line reason for every command line that cannot run; each
// case read both as "--name VALUE" and as "--name=VALUE".
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "solver/cli/CommandLine.h"
#include "tests/support/CommandLines.h"

namespace solvertest {
namespace {

using testcli::Args;
using testcli::Shown;

// 26 characters: 23 balls and a '.' at slots 5, 15 and 21. The tests here only compare it as text
// after parsing; no drum is built from it.
const char* const Layout = "KRRRR.BBBBKYYYY.KGGGG.OOOO";

// What one parse leaves behind. The result says whether line or error is the part to look at: the
// tests read line's fields after Run and error after Error.
struct Parsed {
  solvecli::ParseResult result;
  solvecli::CommandLine line;
  std::string error;
};

// Runs the parser on args as if they followed the program name on a command line. Callers that go
// on to read the layout or script text keep args alive meanwhile; the calls on temporary lists
// look only at the result.
Parsed Parse(const Args& args) {
  std::vector<char*> argv = testcli::Argv("kelvor-solve", args);
  Parsed p{};
  char error[512] = "";
  // The count is one less than the vector's size, in the way main's argc leaves out the null
  // pointer at argv[argc].
  p.result = solvecli::ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data(), &p.line, error, sizeof error);
  // The buffer ends with this function, so the reason is copied into a string; it stays empty if
  // the parser writes none.
  p.error = error;
  return p;
}

// The list names the options that take a value. Switches such as --fast must stay out of it, or
// the argument after them would be taken for their value.
Args Attached(const Args& args) {
  return testcli::Attached(args, {"--layout", "--script", "--stats", "--seed", "--bfs"});
}

TEST(SolveCommandLine, EachTaskWithItsSwitches) {
  // The defaults stand for "not given": -1 for seed and bfs, where 0 is a legal value, but 0 for
  // stats, whose smallest legal value is 1. Rows may stop early and leave the rest at these
  // defaults.
  struct Case {
    Args args;
    solvecli::Task task;
    bool lowered = false, asScript = false, fast = false, progress = false;
    long long stats = 0, seed = -1, bfs = -1;
    const char* text = nullptr;  // the layout or the script
  };
  // The values follow the order of the fields above. The rows include the limits (seed 4294967295,
  // stats 1000000, bfs 0 and 40), a script name that begins with a dash, and a closing "--" with
  // nothing after it. "040" must give 40, not the 32 an octal reading would.
  const Case cases[] = {
      {{"--fast", "--layout", Layout, "--lowered", "--progress"},
       solvecli::Task::Layout,
       true,
       false,
       true,
       true,
       0,
       -1,
       -1,
       Layout},
      {{"--script", "-odd name", "--as-script"},
       solvecli::Task::Script,
       false,
       true,
       false,
       false,
       0,
       -1,
       -1,
       "-odd name"},
      {{"--seed", "4294967295", "--stats", "1000000"},
       solvecli::Task::Stats,
       false,
       false,
       false,
       false,
       1000000,
       4294967295ll},
      // Numbers are read by their value, however many zeros lead them.
      {{"--stats", "0000000000001", "--seed", "00"}, solvecli::Task::Stats, false, false, false, false, 1, 0},
      {{"--bfs", "0", "--progress"}, solvecli::Task::Bfs, false, false, false, true, 0, -1, 0},
      {{"--bfs", "040", "--"}, solvecli::Task::Bfs, false, false, false, false, 0, -1, 40},
  };
  for (const Case& c : cases) {
    for (const Args& args : {c.args, Attached(c.args)}) {
      SCOPED_TRACE(Shown(args));
      Parsed p = Parse(args);
      // A failed parse ends the test here, since the fields below would mean nothing; the later
      // checks go on after a mismatch.
      ASSERT_EQ(p.result, solvecli::ParseResult::Run) << p.error;
      EXPECT_EQ(p.line.task, c.task);
      EXPECT_EQ(p.line.lowered, c.lowered);
      EXPECT_EQ(p.line.asScript, c.asScript);
      EXPECT_EQ(p.line.fast, c.fast);
      EXPECT_EQ(p.line.progress, c.progress);
      EXPECT_EQ(p.line.statsCount, c.stats);
      EXPECT_EQ(p.line.seed, c.seed);
      EXPECT_EQ(p.line.bfsDepth, c.bfs);
      // For Stats and Bfs this picks script, which is harmless: their rows leave text null and the
      // comparison is skipped.
      const char* text = c.task == solvecli::Task::Layout ? p.line.layout : p.line.script;
      if (c.text) {
        EXPECT_STREQ(text, c.text);
      }
    }
  }
  // Help and version win over what would otherwise be an error: an unknown option after -h, or
  // --stats without its --seed before -V.
  EXPECT_EQ(Parse({"--layout", "x", "--help"}).result, solvecli::ParseResult::Help);
  EXPECT_EQ(Parse({"-h", "--bogus"}).result, solvecli::ParseResult::Help);
  EXPECT_EQ(Parse({"--stats", "1", "-V"}).result, solvecli::ParseResult::Version);
  EXPECT_EQ(Parse({"--version"}).result, solvecli::ParseResult::Version);
}

TEST(SolveCommandLine, CommandLinesThatCannotRunSayWhy) {
  // The message is only the beginning of the expected reason, without the tool's name, so a row
  // may leave out the range at its end.
  struct Case {
    Args args;
    const char* message;
  };
  // Several rows guard the number reading: 4294967296 is 2^32, which would become 0 in 32 bits,
  // and 18446744073709551617 is 2^64 + 1, which would become 1 in 64 bits. Both must be refused,
  // not wrapped into range. A repeated --bfs is reported as given twice, not as two tasks.
  const Case cases[] = {
      {{}, "give --layout L, --script FILE, --stats N or --bfs D"},
      {{"--layout"}, "--layout needs a value"},
      {{"--layout", ""}, "--layout needs a non-empty value"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--fast=yes", "--layout", Layout}, "--fast takes no value"},
      {{"--layout", Layout, "extra"}, "unexpected argument \"extra\""},
      {{"--layout", Layout, "--", "--fast"}, "unexpected argument \"--fast\""},
      {{"--layout", Layout, "--layout", Layout}, "--layout given twice"},
      {{"--fast", "--layout", Layout, "--fast"}, "--fast given twice"},
      {{"--layout", Layout, "--script", "f"}, "--layout, --script, --stats and --bfs go one at a time"},
      {{"--bfs", "3", "--stats", "5", "--seed", "1"}, "--layout, --script, --stats and --bfs go one at a time"},
      {{"--bfs", "41"}, "--bfs \"41\" is not a whole number from 0 to 40"},
      {{"--bfs", "3", "--bfs", "4"}, "--bfs given twice"},
      {{"--script", "f", "--lowered"}, "--lowered goes with --layout"},
      {{"--layout", Layout, "--as-script"}, "--as-script needs --script FILE"},
      {{"--stats", "0", "--seed", "1"}, "--stats \"0\" is not a whole number from 1 to 1000000"},
      {{"--stats", "1000001", "--seed", "1"}, "--stats \"1000001\" is not a whole number"},
      {{"--stats", "+5", "--seed", "1"}, "--stats \"+5\" is not a whole number"},
      {{"--stats", "5"}, "--stats needs --seed S"},
      {{"--stats", "5", "--seed", "-1"}, "--seed \"-1\" is not a whole number from 0 to 4294967295"},
      {{"--stats", "5", "--seed", "4294967296"}, "--seed \"4294967296\" is not a whole number"},
      {{"--stats", "5", "--seed", "18446744073709551617"}, "--seed \"18446744073709551617\" is not a whole number"},
      {{"--stats", "5", "--seed", "1", "--seed", "2"}, "--seed given twice"},
      {{"--layout", Layout, "--seed", "1"}, "--seed goes with --stats"},
      {{"--stats", "5", "--seed", "1", "--fast"}, "--fast goes with --layout or --script"},
      {{"--bfs", "5", "--fast"}, "--fast goes with --layout or --script"},
  };
  for (const Case& c : cases) {
    for (const Args& args : {c.args, Attached(c.args)}) {
      SCOPED_TRACE(Shown(args));
      Parsed p = Parse(args);
      EXPECT_EQ(p.result, solvecli::ParseResult::Error);
      // rfind from position 0 can match only at the very start, so this is a prefix test.
      EXPECT_EQ(p.error.rfind(std::string("kelvor-solve: ") + c.message, 0), 0u) << "gave: " << p.error;
      EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
  }
}

TEST(SolveCommandLine, HelpFitsEightyColumnsAndTheVersionNamesTheTool) {
  // getline drops the newline, so a line may hold a full 80 characters before its end.
  std::istringstream lines(solvecli::UsageText());
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_NE(std::string(solvecli::UsageText()).find("-V, --version"), std::string::npos);
  EXPECT_STREQ(solvecli::VersionText(), "kelvor-solve 1.3\n");
}

}  // namespace
}  // namespace solvertest
