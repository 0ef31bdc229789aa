// CommandLineTest.cpp: kelvor-solve's options: the tasks and what goes with
// them, and a one-line reason for every command line that cannot run.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "solver/cli/CommandLine.h"

namespace solvertest {
namespace {

const char* const Layout = "KRRRR.BBBBKYYYY.KGGGG.OOOO";

struct Parsed {
  solvecli::ParseResult result;
  solvecli::CommandLine line;
  std::string error;
};

// The parsed line points into argv: the words stay alive for the whole test.
Parsed Parse(const std::vector<std::string>& args) {
  static std::list<std::string> words;
  std::vector<char*> argv;
  static char name[] = "kelvor-solve";
  argv.push_back(name);
  for (const std::string& a : args) argv.push_back(words.emplace_back(a).data());
  Parsed p{};
  char error[512] = "";
  p.result = solvecli::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), &p.line, error, sizeof error);
  p.error = error;
  return p;
}

TEST(SolveCommandLine, EachTaskWithItsSwitches) {
  Parsed layout = Parse({"--fast", "--layout", Layout, "--lowered", "--progress"});
  ASSERT_EQ(layout.result, solvecli::ParseResult::Run) << layout.error;
  EXPECT_EQ(layout.line.task, solvecli::Task::Layout);
  EXPECT_STREQ(layout.line.layout, Layout);
  EXPECT_TRUE(layout.line.lowered && layout.line.fast && layout.line.progress);
  EXPECT_FALSE(layout.line.asScript);

  Parsed script = Parse({"--script", "-odd name", "--as-script"});
  ASSERT_EQ(script.result, solvecli::ParseResult::Run) << script.error;
  EXPECT_EQ(script.line.task, solvecli::Task::Script);
  EXPECT_STREQ(script.line.script, "-odd name");
  EXPECT_TRUE(script.line.asScript);
  EXPECT_FALSE(script.line.fast);

  Parsed stats = Parse({"--seed", "4294967295", "--stats", "1000000"});
  ASSERT_EQ(stats.result, solvecli::ParseResult::Run) << stats.error;
  EXPECT_EQ(stats.line.task, solvecli::Task::Stats);
  EXPECT_EQ(stats.line.statsCount, 1000000);
  EXPECT_EQ(stats.line.seed, 4294967295u);

  Parsed bfs = Parse({"--bfs", "0", "--progress"});
  ASSERT_EQ(bfs.result, solvecli::ParseResult::Run) << bfs.error;
  EXPECT_EQ(bfs.line.task, solvecli::Task::Bfs);
  EXPECT_EQ(bfs.line.bfsDepth, 0);
  EXPECT_TRUE(bfs.line.progress);

  EXPECT_EQ(Parse({"--layout", "x", "--help"}).result, solvecli::ParseResult::Help);
}

TEST(SolveCommandLine, CommandLinesThatCannotRunSayWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{}, "give --layout L, --script FILE, --stats N or --bfs D"},
      {{"--layout"}, "--layout needs a value"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--layout", Layout, "extra"}, "unexpected argument \"extra\""},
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
      {{"--stats", "5", "--seed", "1", "--seed", "2"}, "--seed given twice"},
      {{"--layout", Layout, "--seed", "1"}, "--seed goes with --stats"},
      {{"--stats", "5", "--seed", "1", "--fast"}, "--fast goes with --layout or --script"},
      {{"--bfs", "5", "--fast"}, "--fast goes with --layout or --script"},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(p.result, solvecli::ParseResult::Error) << shown;
    EXPECT_EQ(p.error.rfind(std::string("kelvor-solve: ") + c.message, 0), 0u) << shown << "gave: " << p.error;
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace solvertest
