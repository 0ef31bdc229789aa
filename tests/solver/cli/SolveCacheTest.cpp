// SolveCacheTest.cpp: kelvor-solve and its table cache as a user meets
// them: the first build says what it builds, where and for how long (and,
// on a terminal, how it goes); a cache folder that cannot be used is said
// once; and under a limit on memory the run ends with one line and status
// 1, leaving nothing half-written. Each case builds real tables: slow.
#include <filesystem>

#include "tests/solver/cli/SolveRun.h"

namespace solvertest {
namespace {

namespace fs = std::filesystem;

// A shuffled drum, about 30 moves from solved.
const std::string Shuffled = "YYKBG.BGRBORGYR.KORBO.KYOG";

class SolveCache : public SolveTest {
 protected:
  e2e::RunResult Run(const std::string& cache, std::vector<std::string> args, int limitMb = 0) {
    std::vector<std::string> shell = {
        "-c", (limitMb ? "ulimit -v " + std::to_string(limitMb * 1024) + " && " : std::string()) + "exec \"$0\" \"$@\"",
        SolvePath()};
    shell.insert(shell.end(), args.begin(), args.end());
    e2e::RunSpec spec = e2e::Spec(shell, {"XDG_CACHE_HOME=" + cache});
    spec.timeoutMs = 600000;
    return e2e::RunProcess("/bin/sh", spec);
  }
  // The cache folder's files that are not whole tables or their companions.
  static std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename();
      if (name.find(".part") != std::string::npos || name.find(".bin") == std::string::npos) names.push_back(name);
    }
    std::erase(names, ".lock");
    return names;
  }
};

// Under a limit on memory, building the tables, loading them or counting
// distances each end with one line naming what did not fit and status 1,
// not an abort; nothing half-written is left in the cache.
TEST_F(SolveCache, TooLittleMemoryEndsWithOneLine) {
  struct Case {
    const char* name;
    int limitMb;
    bool cached;  // use the tables the fixture built
    std::vector<std::string> args;
    const char* what;
  };
  const Case cases[] = {
      {"build at 150 MB", 150, false, {"--layout", Shuffled}, "not enough memory for the perimeter table"},
      {"build at 400 MB", 400, false, {"--layout", Shuffled}, "not enough memory for the perimeter table"},
      {"build at 700 MB", 700, false, {"--fast", "--layout", Shuffled}, "not enough memory for the perimeter table"},
      {"load at 400 MB", 400, true, {"--layout", Shuffled}, "not enough memory to map the search tables"},
      {"--bfs at 400 MB", 400, false, {"--bfs", "30"}, "not enough memory for the positions at distance"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cache = c.cached ? CacheFolder() : Path(std::string("cache-") + std::to_string(c.limitMb));
    const e2e::RunResult run = Run(cache, c.args, c.limitMb);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    std::vector<std::string> lines = Lines(run.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind(std::string("kelvor-solve: ") + c.what, 0), 0u) << run.err;
    EXPECT_NE(lines.back().find("at most " + std::to_string(c.limitMb) + " MB (ulimit -v)"), std::string::npos);
    // Besides it only the line announcing the build.
    EXPECT_LE(lines.size(), 2u) << run.err;
    EXPECT_EQ(Leftovers(cache + "/kelvor"), std::vector<std::string>{});
  }
}

// The first build is announced on one line before it starts (what, about
// how long, where it is kept), with no progress when stderr is not a
// terminal; on a terminal its progress is drawn in place as it goes; a
// later run loads the tables without a word.
TEST_F(SolveCache, AFirstBuildSaysWhatItDoes) {
  const std::string cache = Path("cache");
  const std::string tables = cache + "/kelvor";
  // The pattern table from the shared cache, so only the perimeter is built.
  fs::create_directories(tables);
  fs::copy_file(CacheFolder() + "/kelvor/pair-table.bin", tables + "/pair-table.bin");

  // script(1) gives the command a terminal: -c the command, then the
  // typescript file; what the command writes comes out on script's stdout.
  e2e::RunSpec spec =
      e2e::Spec({"-qec", SolvePath() + " --fast --layout " + Shuffled, "/dev/null"}, {"XDG_CACHE_HOME=" + cache});
  spec.timeoutMs = 600000;
  const e2e::RunResult onTerminal = e2e::RunProcess("/usr/bin/script", spec);
  EXPECT_EQ(onTerminal.exitStatus, 0) << onTerminal.out;
  EXPECT_NE(onTerminal.out.find("kelvor-solve: building the perimeter table (about "), std::string::npos)
      << onTerminal.out;
  EXPECT_NE(onTerminal.out.find("kept in " + tables + " for later runs"), std::string::npos) << onTerminal.out;
  // A step of the build redrawn over the one before, and its end.
  EXPECT_NE(onTerminal.out.find("\033[K\rkelvor-solve: building the perimeter table: distance 1 of "),
            std::string::npos)
      << onTerminal.out;
  EXPECT_NE(onTerminal.out.find("\rkelvor-solve: search tables ready in "), std::string::npos) << onTerminal.out;

  const e2e::RunResult later = Run(cache, {"--fast", "--layout", Shuffled});
  EXPECT_EQ(later.exitStatus, 0) << later.err;
  EXPECT_EQ(later.err, "");
  EXPECT_NE(later.out, "");
}

// A cache folder that cannot be made: the run answers, and one line says
// before the build that the tables cannot be kept, and why.
TEST_F(SolveCache, AnUnusableFolderIsSaidOnce) {
  const std::string parent = Path("not-a-folder");
  ASSERT_TRUE(e2e::WriteFile(parent, "a file where the cache folder should be"));
  const e2e::RunResult run = Run(parent, {"--fast", "--layout", Shuffled});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_NE(run.out, "");
  const std::vector<std::string> lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(lines[0].rfind("kelvor-solve: building the search tables (about ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("cannot be kept (cannot make the cache folder " + parent +
                          "/kelvor: Not a directory), so every run builds them again"),
            std::string::npos)
      << lines[0];
}

}  // namespace
}  // namespace solvertest
