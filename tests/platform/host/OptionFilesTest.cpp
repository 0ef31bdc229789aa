// OptionFilesTest.cpp: two options that name one file, however it is spelt,
// and the names that only look alike or may be shared.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/host/OptionFiles.h"

namespace host {
namespace {

class OptionFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char made[] = "/tmp/kelvor-files-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    folder = made;
    ASSERT_EQ(mkdir((folder + "/sub").c_str(), 0700), 0);
    FILE* file = std::fopen((folder + "/s.txt").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    ASSERT_EQ(link((folder + "/s.txt").c_str(), (folder + "/hard.txt").c_str()), 0);
    ASSERT_EQ(symlink("s.txt", (folder + "/soft.txt").c_str()), 0);
    ASSERT_EQ(symlink("sub", (folder + "/subLink").c_str()), 0);
  }
  void TearDown() override {
    if (std::system(("rm -rf " + folder).c_str()) != 0) ADD_FAILURE() << "cannot remove " << folder;
  }
  std::string folder;
};

TEST_F(OptionFiles, RefusesTwoNamesOfOneFileAndPassesOthers) {
  const struct {
    const char *script, *screenshot, *record;
    const char* error;  // after "kelvor: "; null when the names are distinct
  } cases[] = {
      {"s.txt", nullptr, "s.txt", "--script s.txt and --record s.txt name the same file"},
      {"s.txt", nullptr, "./sub/../hard.txt", "--script s.txt and --record ./sub/../hard.txt name the same file"},
      {"soft.txt", "s.txt", nullptr, "--script soft.txt and --screenshot s.txt name the same file"},
      // Not made yet: the same folder reached two ways, the same name.
      {nullptr, "sub/x.png", "subLink/x.png", "--screenshot sub/x.png and --record subLink/x.png name the same file"},
      {"s.txt", "x.png", "./x.png", "--screenshot x.png and --record ./x.png name the same file"},
      {"s.txt", "sub/s.txt", "x.png", nullptr},
      {"s.txt", "x.png", "X.png", nullptr},
      {"s.txt", nullptr, "s.txt.rec", nullptr},
      // A device takes any number of writers; nothing is replaced.
      {nullptr, "/dev/null", "/dev/null", nullptr},
      {"s.txt", nullptr, nullptr, nullptr},
  };
  char start[4096];
  ASSERT_NE(getcwd(start, sizeof start), nullptr);
  ASSERT_EQ(chdir(folder.c_str()), 0);
  for (const auto& c : cases) {
    Options options;
    options.script = c.script;
    options.screenshot = c.screenshot;
    options.record = c.record;
    char error[512] = "";
    SCOPED_TRACE(c.error ? c.error : "distinct");
    EXPECT_EQ(FilesAreDistinct(options, error, sizeof error), c.error == nullptr);
    EXPECT_EQ(std::string(error), c.error ? c.error : "");
  }
  ASSERT_EQ(chdir(start), 0);
}

}  // namespace
}  // namespace host
