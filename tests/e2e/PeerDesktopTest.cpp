// PeerDesktopTest.cpp: a second start on the device folder of a running
// desktop device brings the first one's window forward and ends at once,
// leaving the folder's files as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/e2e/DesktopXvfb.h"

namespace {

using e2e::Image;

// The colour at the middle of the window at (x, y) of width x height.
e2e::Rgb Middle(const Image& shot, int x, int y, int width, int height) {
  return shot.At(x + width / 2, y + height / 2);
}

class PeerDesktop : public e2e::XvfbTest {};

TEST_F(PeerDesktop, SecondStartRaisesTheFirstAndLeavesItsFolderAlone) {
  const std::string device = Path("device");
  e2e::Background& first = StartKelvor({"--scale", "2", "--device-root", device});
  std::string window = WindowOf(first.pid);
  ASSERT_FALSE(window.empty()) << e2e::LogOf(first);
  Geometry at = GeometryOf(window);
  const std::string log = device + "/rmlog.txt";
  struct stat before {};
  for (int i = 0; i < 50 && stat(log.c_str(), &before) != 0; i++) usleep(100000);
  ASSERT_EQ(stat(log.c_str(), &before), 0) << "the first device made no log file";
  usleep(300000);
  e2e::Rgb shown = Middle(Screenshot("first.png"), at.x, at.y, at.width, at.height);

  // Another program's window covers it.
  ASSERT_FALSE(e2e::Which("xlogo").empty()) << "xlogo is missing (scripts/setup installs x11-apps)";
  Start(e2e::Which("xlogo"), {"-geometry", "800x700+0+0", "-bg", "magenta"}, "xlogo.log");
  ASSERT_FALSE(WindowMatching({"--class", "xlogo"}).empty()) << "xlogo did not show";
  usleep(300000);
  EXPECT_NE(Middle(Screenshot("covered.png"), at.x, at.y, at.width, at.height), shown);

  e2e::RunSpec spec;
  spec.args = {"--scale", "2", "--device-root", device};
  spec.env = {"DISPLAY=" + display};
  spec.timeoutMs = 10000;
  e2e::RunResult second = RunKelvor(spec);
  EXPECT_FALSE(second.timedOut);
  EXPECT_EQ(second.exitStatus, 0) << second.err;

  EXPECT_TRUE(e2e::Running(first)) << "the first device ended";
  usleep(300000);
  EXPECT_EQ(Middle(Screenshot("raised.png"), at.x, at.y, at.width, at.height), shown)
      << "the first device's window was not brought forward";
  struct stat after {};
  ASSERT_EQ(stat(log.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_size, 0);
}

}  // namespace
