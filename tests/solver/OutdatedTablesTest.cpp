// OutdatedTablesTest.cpp: table files of an earlier format version are
// removed from the cache folder when the tables are next fetched; files of
// the current version and files that are not table files stay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "solver/TableCache.h"
#include "tests/solver/SolverTables.h"

namespace solvertest {
namespace {

namespace fs = std::filesystem;

std::vector<char> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(OutdatedTables, EarlierVersionsAreRemoved) {
  TestPairTable();  // the test cache holds a current pattern table file
  char pattern[] = "/tmp/kelvor-solver-outdated-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  const std::vector<char> current = Read(TestCacheFolder() + "/" + solver::PairTableFileName);
  ASSERT_GT(current.size(), 40u);
  Write(folder + "/" + solver::PairTableFileName, current);
  // The same header one version back, as the perimeter of the old depth.
  std::vector<char> old(current.begin(), current.begin() + 4096);
  std::uint32_t version;
  std::memcpy(&version, old.data() + 8, 4);
  --version;
  std::memcpy(old.data() + 8, &version, 4);
  Write(folder + "/perimeter-17.bin", old);
  Write(folder + "/notes.bin", {'n', 'o', 't', 'e', 's'});

  solver::PairTable table;
  solver::TableSource source;
  char error[300] = "";
  ASSERT_TRUE(solvertest::LoadOrBuildPairTable(folder, 2, &table, &source, nullptr, error, sizeof error)) << error;
  EXPECT_EQ(source, solver::TableSource::Loaded);
  EXPECT_FALSE(fs::exists(folder + "/perimeter-17.bin"));
  EXPECT_TRUE(fs::exists(folder + "/notes.bin"));
  EXPECT_EQ(Read(folder + "/" + solver::PairTableFileName), current);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace solvertest
