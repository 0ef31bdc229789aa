// CacheTest.cpp: table files in the cache folder: saved after a build,
// mapped when intact, and rebuilt (never trusted, never waited on) when cut
// short, of another version, damaged, made for other parameters or not a
// file at all; a write cut off by a signal leaves nothing behind, and what
// cut-off writers of earlier runs left is cleared.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "solver/TableCache.h"
#include "tests/solver/SolverTables.h"

namespace {

namespace fs = std::filesystem;
using solver::TableSource;

constexpr int Depth = 6;

// Notices kept as lines.
struct Said {
  std::vector<std::string> lines, progress;
  bool done = false;
  solver::Notices notices;
  Said() {
    notices.context = this;
    notices.line = [](void* c, const char* text) { static_cast<Said*>(c)->lines.push_back(text); };
    notices.progress = [](void* c, const char* text, bool done) {
      auto* said = static_cast<Said*>(c);
      if (text[0]) said->progress.push_back(text);
      said->done = said->done || done;
    };
  }
};

class Cache : public ::testing::Test {
 protected:
  std::string folder;
  void SetUp() override {
    char pattern[] = "/tmp/kelvor-solver-cache-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = std::string(pattern) + "/nested/kelvor";
  }
  void TearDown() override { fs::remove_all(fs::path(folder).parent_path().parent_path()); }

  std::string File() const { return folder + "/" + solver::PerimeterFileName(Depth); }

  TableSource Load(solver::Perimeter* p, Said* said = nullptr) {
    TableSource source;
    char error[300] = "";
    EXPECT_TRUE(solvertest::LoadOrBuildPerimeter(folder, Depth, 2, p, &source, said ? &said->notices : nullptr, error,
                                                 sizeof error))
        << error;
    return source;
  }

  std::vector<char> Bytes() const {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const std::vector<char>& bytes) const {
    std::ofstream out(File(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // The folder's files but its lock and the stamps of checked files.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename() != ".lock" && entry.path().extension() != ".checked")
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs body in a child process and returns its wait status; the child's
  // own exit code says whether its checks held.
  template <class Body>
  static int InChild(const Body& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
};

TEST_F(Cache, BuiltOnceThenMapped) {
  solver::Perimeter built, loaded;
  EXPECT_EQ(Load(&built), TableSource::Built);
  EXPECT_FALSE(built.slots.Mapped());
  EXPECT_EQ(Load(&loaded), TableSource::Loaded);
  EXPECT_TRUE(loaded.slots.Mapped());
  EXPECT_EQ(loaded.counts, built.counts);
  EXPECT_TRUE(loaded.slots == built.slots);
  EXPECT_EQ(Files(), std::vector<std::string>{solver::PerimeterFileName(Depth)});
}

// Each damage makes the next use rebuild, with the right table, and write
// an intact file again.
TEST_F(Cache, DamagedFilesAreRebuilt) {
  solver::Perimeter good;
  ASSERT_EQ(Load(&good), TableSource::Built);
  const std::vector<char> intact = Bytes();
  struct Damage {
    const char* name;
    std::vector<char> (*make)(std::vector<char>);
  };
  const Damage damages[] = {
      {"cut short",
       [](std::vector<char> b) {
         b.erase(b.end() - 100, b.end());
         return b;
       }},
      {"header only",
       [](std::vector<char> b) {
         b.resize(40);
         return b;
       }},
      {"empty", [](std::vector<char>) { return std::vector<char>(); }},
      {"another version",
       [](std::vector<char> b) {
         b[8] ^= 0x7f;
         return b;
       }},
      {"another table kind",
       [](std::vector<char> b) {
         b[12] ^= 1;
         return b;
       }},
      {"one payload bit flipped",
       [](std::vector<char> b) {
         b[b.size() / 2] ^= 4;
         return b;
       }},
      {"a longer payload",
       [](std::vector<char> b) {
         b.insert(b.end(), 8, 0);
         return b;
       }},
      {"a table twice as large, same counts",
       [](std::vector<char> b) {
         const std::uint64_t bytes = 2 * (b.size() - 40) - 8 * (Depth + 1);
         std::vector<char> counts(b.end() - 8 * (Depth + 1), b.end());
         b.resize(40 + bytes - counts.size(), '\xff');
         b.insert(b.end(), counts.begin(), counts.end());
         std::memcpy(b.data() + 24, &bytes, 8);
         return b;
       }},
      {"foreign",
       [](std::vector<char> b) {
         std::fill(b.begin(), b.end(), 'x');
         return b;
       }},
  };
  for (const Damage& d : damages) {
    Write(d.make(intact));
    solver::Perimeter p;
    EXPECT_EQ(Load(&p), TableSource::Built) << d.name;
    EXPECT_EQ(p.counts, good.counts) << d.name;
    EXPECT_TRUE(p.slots == good.slots) << d.name;
    EXPECT_EQ(Bytes(), intact) << d.name;
  }
}

// A file checked once is stamped and not summed again while it stays the
// same; a change in place after that (same size, same file) is still
// caught. The stamp is made only for a file changed more than 2 s before,
// hence the wait.
TEST_F(Cache, AStampedFileChangedLaterIsRebuilt) {
  solver::Perimeter good, p, q;
  ASSERT_EQ(Load(&good), TableSource::Built);
  const std::vector<char> intact = Bytes();
  sleep(3);
  EXPECT_EQ(Load(&p), TableSource::Loaded);
  ASSERT_TRUE(fs::exists(File() + ".checked"));
  std::vector<char> flipped = intact;
  flipped[flipped.size() / 2] ^= 4;
  {
    std::fstream in(File(), std::ios::in | std::ios::out | std::ios::binary);
    in.seekp(static_cast<std::streamoff>(flipped.size() / 2));
    in.put(flipped[flipped.size() / 2]);
  }
  ASSERT_EQ(Bytes(), flipped);
  EXPECT_EQ(Load(&q), TableSource::Built);
  EXPECT_TRUE(q.slots == good.slots);
  EXPECT_EQ(Bytes(), intact);
}

// What is not a regular file under the table's name is never opened in a
// way that waits (a named pipe with no writer would hold a plain open for
// good): it is rebuilt and replaced by the file. The alarm turns a wait
// into a failure.
TEST_F(Cache, NotAFileIsRebuiltWithoutWaiting) {
  struct Thing {
    const char* name;
    void (*make)(const std::string& path);
  };
  const Thing things[] = {
      {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link to a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
  };
  solver::Perimeter good;
  ASSERT_EQ(Load(&good), TableSource::Built);
  for (const Thing& t : things) {
    fs::remove(File());
    t.make(File());
    alarm(20);
    solver::Perimeter p;
    EXPECT_EQ(Load(&p), TableSource::Built) << t.name;
    alarm(0);
    EXPECT_TRUE(p.slots == good.slots) << t.name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File()))) << t.name;
  }
}

// A header that claims a payload of 4 GiB, in a file of that size (mostly
// a hole), is refused on its size alone: the counts at its end imply a
// table of a few kilobytes. Nothing of that size is allocated or read, so
// the run rebuilds the table within a memory limit of 1 GiB above what the
// process already uses.
TEST_F(Cache, AHugeHeaderIsRefusedBeforeAnythingIsAllocated) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a limit on address space does not go with the sanitizers' shadow memory";
#endif
  solver::Perimeter good;
  ASSERT_EQ(Load(&good), TableSource::Built);
  const std::vector<char> intact = Bytes();
  const std::vector<char> counts(intact.end() - 8 * (Depth + 1), intact.end());
  // Slots a power of two, as a table of 2^29 slots would have them.
  const std::uint64_t bytes = ((1ull << 29) + Depth + 1) * 8;
  {
    std::vector<char> head(intact.begin(), intact.begin() + 40);
    std::memcpy(head.data() + 24, &bytes, 8);
    Write(head);
    ASSERT_EQ(truncate(File().c_str(), static_cast<off_t>(40 + bytes - counts.size())), 0);
    std::ofstream(File(), std::ios::binary | std::ios::app).write(counts.data(), counts.size());
    ASSERT_EQ(fs::file_size(File()), 40 + bytes);
  }
  const int status = InChild([&] {
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld", &pages) != 1) return 3;
    std::fclose(statm);
    const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (1ull << 30);
    const rlimit l{limit, limit};
    if (setrlimit(RLIMIT_AS, &l) != 0) return 4;
    solver::Perimeter p;
    TableSource source;
    char error[300] = "";
    if (!solvertest::LoadOrBuildPerimeter(folder, Depth, 1, &p, &source, nullptr, error, sizeof error)) {
      std::fprintf(stderr, "%s\n", error);
      return 1;
    }
    return source == TableSource::Built ? 0 : 2;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Bytes(), intact);
}

// A signal that ends the process while a table is written leaves no file:
// the child's writes are cut off by a file size limit, whose signal sends
// the signal under test at that very moment.
volatile sig_atomic_t signalToSend;

TEST_F(Cache, AnInterruptedWriteLeavesNothing) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    signalToSend = sig;
    const int status = InChild([&] {
      signal(SIGXFSZ, [](int) { raise(signalToSend); });
      const rlimit small{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &small);
      solver::Perimeter p;
      TableSource source;
      char error[300] = "";
      solvertest::LoadOrBuildPerimeter(folder, Depth, 1, &p, &source, nullptr, error, sizeof error);
      return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(Files(), std::vector<std::string>{});
  }
}

// Part files of processes that no longer run are removed when the folder is
// next used; those of a running process, and other names, stay.
TEST_F(Cache, LeftoversOfEndedProcessesAreCleared) {
  // A child reaped: its pid names no process now.
  pid_t ended = 0;
  {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    ended = child;
  }
  fs::create_directories(folder);
  const std::string endedPart = solver::PerimeterFileName(Depth) + ".part." + std::to_string(ended);
  const std::string endedPair = std::string(solver::PairTableFileName) + ".part." + std::to_string(ended);
  const std::string running = solver::PerimeterFileName(Depth) + ".part.1";
  const std::string other = "notes.part.x";
  for (const std::string& name : {endedPart, endedPair, running, other}) std::ofstream(folder + "/" + name) << "x";
  solver::Perimeter p;
  Load(&p);
  std::vector<std::string> want = {other, solver::PerimeterFileName(Depth), running};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(Files(), want);
}

// A process that finds another holding the folder says that it waits (a
// build there can take a minute), then goes on once the other is done.
TEST_F(Cache, WaitingForAnotherProcessIsSaid) {
  fs::create_directories(folder);
  const int other = open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  struct Waiting {
    std::atomic<bool> said{false};
    std::string line;
  } waiting;
  solver::Notices notices;
  notices.context = &waiting;
  notices.line = [](void* c, const char* text) {
    auto* w = static_cast<Waiting*>(c);
    if (!w->said) w->line = text;
    w->said = true;
  };
  TableSource source = TableSource::Loaded;
  std::thread run([&] {
    solver::Perimeter p;
    char error[300] = "";
    solvertest::LoadOrBuildPerimeter(folder, Depth, 1, &p, &source, &notices, error, sizeof error);
  });
  for (int i = 0; i < 2000 && !waiting.said; ++i) usleep(1000);
  const bool saidWhileHeld = waiting.said;
  const bool builtWhileHeld = fs::exists(File());
  close(other);
  run.join();
  EXPECT_TRUE(saidWhileHeld);
  EXPECT_FALSE(builtWhileHeld);
  EXPECT_EQ(waiting.line, "waiting for another process to finish with the search tables in " + folder);
  EXPECT_EQ(source, TableSource::Built);
}

// A file for another depth under this depth's name is not taken.
TEST_F(Cache, FileOfOtherParametersIsRebuilt) {
  TableSource source;
  char error[300] = "";
  solver::Perimeter other, p;
  ASSERT_TRUE(solvertest::LoadOrBuildPerimeter(folder, Depth - 1, 2, &other, &source, nullptr, error, sizeof error));
  fs::copy_file(folder + "/" + solver::PerimeterFileName(Depth - 1), File());
  EXPECT_EQ(Load(&p), TableSource::Built);
  EXPECT_EQ(p.depth, Depth);
}

// A cache folder that cannot be made, or a table that cannot be written
// into it, is no failure: the table is built and the reason given, once.
TEST_F(Cache, UnusableFolderStillGivesATable) {
  struct Case {
    const char* name;
    void (*make)(const std::string& folder, const std::string& file);
    std::string (*reason)(const std::string& folder, const std::string& file);
  };
  const Case cases[] = {
      {"a file where the folder should be",
       [](const std::string& folder, const std::string&) {
         fs::create_directories(fs::path(folder).parent_path());
         std::ofstream(folder) << "a file where the folder should be";
       },
       [](const std::string& folder, const std::string&) {
         return "cannot make the cache folder " + folder + ": Not a directory";
       }},
      {"a folder under the table's name",
       [](const std::string&, const std::string& file) { fs::create_directories(file + "/inside"); },
       [](const std::string&, const std::string& file) { return "cannot write " + file + ": Is a directory"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(fs::path(folder).parent_path());
    c.make(folder, File());
    const std::string reason = c.reason(folder, File());
    Said said;
    solver::Perimeter p;
    EXPECT_EQ(Load(&p, &said), TableSource::BuiltNotSaved);
    // The line before the build says it when the folder cannot be had, the
    // one after it when the table could not be written.
    const long saying = std::count_if(said.lines.begin(), said.lines.end(),
                                      [&](const std::string& line) { return line.find(reason) != std::string::npos; });
    EXPECT_EQ(saying, 1) << ::testing::PrintToString(said.lines);
    EXPECT_EQ(p.depth, Depth);
  }
}

// The pattern table goes through the same files: the test tables' copy in
// the build tree loads back equal to a fresh build.
TEST(PairCache, LoadedTableEqualsAFreshBuild) {
  const solver::PairTable& cached = solvertest::TestPairTable();
  solver::PairTable loaded, fresh;
  TableSource source;
  char error[300] = "";
  ASSERT_TRUE(solvertest::LoadOrBuildPairTable(solvertest::TestCacheFolder(), 2, &loaded, &source, nullptr, error,
                                               sizeof error));
  EXPECT_EQ(source, TableSource::Loaded);
  EXPECT_TRUE(loaded.moves.Mapped());
  ASSERT_TRUE(solver::BuildPairTable(&fresh, 2));
  EXPECT_TRUE(loaded.moves == fresh.moves);
  EXPECT_TRUE(cached.moves == fresh.moves);
  EXPECT_EQ(loaded.deepest, fresh.deepest);
}

}  // namespace
