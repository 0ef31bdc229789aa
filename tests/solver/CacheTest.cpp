// CacheTest.cpp: table files in the cache folder: saved after a build,
// loaded when intact, and rebuilt (never trusted) when cut short, of
// another version, damaged or made for other parameters.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "solver/TableCache.h"
#include "tests/solver/SolverTables.h"

namespace {

namespace fs = std::filesystem;
using solver::TableSource;

constexpr int Depth = 6;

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

  TableSource Load(solver::Perimeter* p) {
    TableSource source;
    std::string note, error;
    EXPECT_TRUE(solver::LoadOrBuildPerimeter(folder, Depth, 2, p, &source, &note, &error)) << error;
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
};

TEST_F(Cache, BuiltOnceThenLoaded) {
  solver::Perimeter built, loaded;
  EXPECT_EQ(Load(&built), TableSource::Built);
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_EQ(Load(&loaded), TableSource::Loaded);
  EXPECT_EQ(loaded.counts, built.counts);
  EXPECT_EQ(loaded.slots, built.slots);
  // Only the finished file is left behind (beside the folder's lock).
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    files += entry.is_regular_file() && entry.path().filename() != ".lock";
  EXPECT_EQ(files, 1);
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
      {"cut short", [](std::vector<char> b) { b.erase(b.end() - 100, b.end()); return b; }},
      {"header only", [](std::vector<char> b) { b.resize(40); return b; }},
      {"empty", [](std::vector<char>) { return std::vector<char>(); }},
      {"another version", [](std::vector<char> b) { b[8] ^= 0x7f; return b; }},
      {"another table kind", [](std::vector<char> b) { b[12] ^= 1; return b; }},
      {"one payload bit flipped", [](std::vector<char> b) { b[b.size() / 2] ^= 4; return b; }},
      {"a longer payload", [](std::vector<char> b) { b.insert(b.end(), 8, 0); return b; }},
      {"foreign", [](std::vector<char> b) { std::fill(b.begin(), b.end(), 'x'); return b; }},
  };
  for (const Damage& d : damages) {
    Write(d.make(intact));
    solver::Perimeter p;
    EXPECT_EQ(Load(&p), TableSource::Built) << d.name;
    EXPECT_EQ(p.counts, good.counts) << d.name;
    EXPECT_EQ(p.slots, good.slots) << d.name;
    EXPECT_EQ(Bytes(), intact) << d.name;
  }
}

// A file for another depth under this depth's name is not taken.
TEST_F(Cache, FileOfOtherParametersIsRebuilt) {
  TableSource source;
  std::string note, error;
  solver::Perimeter other, p;
  ASSERT_TRUE(solver::LoadOrBuildPerimeter(folder, Depth - 1, 2, &other, &source, &note, &error));
  fs::copy_file(folder + "/" + solver::PerimeterFileName(Depth - 1), File());
  EXPECT_EQ(Load(&p), TableSource::Built);
  EXPECT_EQ(p.depth, Depth);
}

// A cache folder that cannot be made is no failure: the table is built and
// the reason given.
TEST_F(Cache, UnusableFolderStillGivesATable) {
  fs::create_directories(fs::path(folder).parent_path());
  std::ofstream(folder) << "a file where the folder should be";
  TableSource source;
  std::string note, error;
  solver::Perimeter p;
  ASSERT_TRUE(solver::LoadOrBuildPerimeter(folder, Depth, 2, &p, &source, &note, &error));
  EXPECT_EQ(source, TableSource::BuiltNotSaved);
  EXPECT_NE(note.find(folder), std::string::npos) << note;
  EXPECT_EQ(p.depth, Depth);
}

// The pattern table goes through the same files: the test tables' copy in
// the build tree loads back equal to a fresh build.
TEST(PairCache, LoadedTableEqualsAFreshBuild) {
  const solver::PairTable& cached = solvertest::TestPairTable();
  solver::PairTable loaded, fresh;
  TableSource source;
  std::string note, error;
  ASSERT_TRUE(solver::LoadOrBuildPairTable(solvertest::TestCacheFolder(), 2, &loaded, &source, &note, &error));
  EXPECT_EQ(source, TableSource::Loaded);
  ASSERT_TRUE(solver::BuildPairTable(&fresh, 2));
  EXPECT_TRUE(loaded.moves == fresh.moves);
  EXPECT_TRUE(cached.moves == fresh.moves);
  EXPECT_EQ(loaded.deepest, fresh.deepest);
}

}  // namespace
