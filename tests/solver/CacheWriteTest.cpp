// CacheWriteTest.cpp: the table files' version and how they are written.
// A file of another format version under a table's name, or a link to one,
// is rebuilt (whichever way the version differs), and other tables' files
// of another version are removed. A write cut off leaves no part file:
// neither a failed write, nor one ended by a signal, on the unnamed file or
// on the named part file used where the folder cannot hold an unnamed one
// (here: a filter on the child's system calls refuses unnamed files).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "solver/TableCache.h"
#include "tests/solver/SolverTables.h"

namespace {

namespace fs = std::filesystem;
using solver::TableSource;

constexpr int Depth = 6;

class CacheWrite : public ::testing::Test {
 protected:
  std::string root, folder;
  void SetUp() override {
    char pattern[] = "/tmp/kelvor-cache-write-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    folder = root + "/kelvor";
  }
  void TearDown() override { fs::remove_all(root); }

  std::string File() const { return folder + "/" + solver::PerimeterFileName(Depth); }

  TableSource Load(solver::Perimeter* p) {
    TableSource source;
    char error[300] = "";
    EXPECT_TRUE(solvertest::LoadOrBuildPerimeter(folder, Depth, 2, p, &source, nullptr, error, sizeof error)) << error;
    return source;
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

  // Runs body in a child process and returns its wait status.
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

std::vector<char> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file with its header's format version moved by by (the payload, and
// so its checksum, stays intact).
std::vector<char> OfVersion(std::vector<char> file, int by) {
  std::uint32_t version;
  std::memcpy(&version, file.data() + 8, 4);
  version += by;
  std::memcpy(file.data() + 8, &version, 4);
  return file;
}

TEST_F(CacheWrite, FilesOfAnotherVersionOrLinksToThemAreRebuilt) {
  solver::Perimeter good;
  ASSERT_EQ(Load(&good), TableSource::Built);
  const std::vector<char> intact = Read(File());
  const std::string elsewhere = root + "/kept-table";  // outside the folder, never removed
  struct Case {
    const char* name;
    int by;
    bool link;
  };
  for (const Case c : {Case{"a newer version", 1, false}, Case{"an older version", -1, false},
                       Case{"a link to a newer version", 1, true}, Case{"a link to an older version", -1, true}}) {
    SCOPED_TRACE(c.name);
    fs::remove(File());
    if (c.link) {
      Write(elsewhere, OfVersion(intact, c.by));
      fs::create_symlink(elsewhere, File());
    } else {
      Write(File(), OfVersion(intact, c.by));
    }
    solver::Perimeter p;
    EXPECT_EQ(Load(&p), TableSource::Built);
    EXPECT_TRUE(p.slots == good.slots);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    EXPECT_EQ(Read(File()), intact);
    if (c.link) {
      EXPECT_EQ(Read(elsewhere), OfVersion(intact, c.by)) << "the link's file was written through";
    }
  }
  // Another table's file of a newer version goes, as an older one does.
  Write(folder + "/perimeter-17.bin", OfVersion(intact, 1));
  solver::Perimeter p;
  EXPECT_EQ(Load(&p), TableSource::Loaded);
  EXPECT_FALSE(fs::exists(folder + "/perimeter-17.bin"));
}

// Makes every later open of an unnamed file in this process fail, as on a
// file system without them.
bool RefuseUnnamedFiles() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

volatile sig_atomic_t signalToSend;

// The writes are cut off by a file size limit. Its signal either is
// ignored (the write fails) or sends SIGTERM at that very moment, which
// must wait until the file is in place or gone.
TEST_F(CacheWrite, AWriteCutOffLeavesNoPartFile) {
  solver::Perimeter table;
  solver::BuildPerimeter(Depth, 2, &table);
  for (const bool unnamed : {true, false})
    for (const bool ended : {false, true}) {
      SCOPED_TRACE(std::string(unnamed ? "unnamed file" : "named part file") +
                   (ended ? ", ended by SIGTERM" : ", the write failing"));
      fs::remove_all(folder);
      signalToSend = SIGTERM;
      const int status = InChild([&] {
        if (!unnamed && !RefuseUnnamedFiles()) return 3;
        solver::CacheFolder cache(folder, nullptr);
        if (ended) {
          signal(SIGXFSZ, [](int) { raise(signalToSend); });
        } else {
          signal(SIGXFSZ, SIG_IGN);
        }
        const rlimit small{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        char why[300] = "";
        return cache.Save(table, why, sizeof why) ? 4 : 0;
      });
      if (ended) {
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
      } else {
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no filter, 4: the write did not fail";
      }
      EXPECT_EQ(Files(), std::vector<std::string>{});
    }
}

// SIGTERM at random moments of a child that writes the table over and
// over: wherever it lands, the folder holds the whole file or nothing, and
// no part file.
TEST_F(CacheWrite, RepeatedSigtermWhileWritingLeavesNoPartFile) {
  solver::Perimeter table;
  solver::BuildPerimeter(Depth, 2, &table);
  fs::create_directories(folder);
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      solver::CacheFolder cache(folder, nullptr);
      char why[300];
      for (;;) cache.Save(table, why, sizeof why);
    }
    usleep(1000 + random() % 3000);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::vector<std::string> files = Files();
    ASSERT_LE(files.size(), 1u) << files.back() << " after round " << round;
    if (!files.empty()) {
      ASSERT_EQ(files[0], solver::PerimeterFileName(Depth)) << "after round " << round;
    }
  }
}

}  // namespace
