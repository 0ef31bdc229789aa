// SessionLogTest.cpp: the session log's reader at the device ring's bound,
// and a log that is not the one checked before the restart that replays it.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Device.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/session/SessionFile.h"
#include "platform/host/session/SessionFormat.h"

namespace {

std::string Header(const char* clock = "09:41:07.250") {
  return std::string(session::VersionLine()) + "\nclock " + clock + "\n";
}

// One run of n stylus moves, closed by a rest mark.
std::string MovesRun(int n) {
  std::string run;
  for (int i = 0; i < n; ++i) run += "move 10 " + std::to_string(i % 300) + "\n";
  return run + "rest\n";
}

session::ReadResult Read(const std::string& log, std::string* why) {
  session::Plan plan;
  char reason[256] = "";
  session::ReadResult result = session::ReadLog(log.data(), log.size(), &plan, reason, sizeof reason);
  *why = reason;
  return result;
}

TEST(SessionLog, ARunOfExactlyTheRingsCapacityContinuesOneMoreIsRefused) {
  std::string why;
  EXPECT_EQ(Read(Header() + MovesRun(3) + MovesRun(device::InputRingCapacity), &why), session::ReadResult::Continue)
      << why;
  ASSERT_EQ(Read(Header() + MovesRun(3) + MovesRun(device::InputRingCapacity + 1), &why),
            session::ReadResult::Unreadable);
  // The line that does not fit: the version, clock, 3 + rest, then the run.
  EXPECT_EQ(why, "line " + std::to_string(2 + 4 + device::InputRingCapacity + 1) +
                     ": more input at one idle than the device's ring holds");
  // Actions and marks are not input the ring takes.
  EXPECT_EQ(Read(Header() + "undo\nredo\n" + MovesRun(device::InputRingCapacity), &why), session::ReadResult::Continue)
      << why;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The process started again to replay was told the clock the first one read;
// a log that no longer starts with it was changed in between.
TEST(SessionLog, ALogChangedUnderARestartIsSetAside) {
  char folder[] = "/tmp/kelvor-session-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string log = std::string(folder) + "/session.log";
  const std::string changed = Header("10:00:00.000") + MovesRun(2);
  {
    std::ofstream out(log);
    out << changed;
  }
  testing::internal::CaptureStderr();
  session::ContinueFileLog(folder, "09:41:07.250");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, std::string(hostnames::programName) + ": the last session's log " + log +
                     " cannot be continued (it changed while the game started again); it is set aside as " + log +
                     ".set-aside and a new game starts\n");
  EXPECT_EQ(ReadAll(log + ".set-aside"), changed);
  // The new game's log starts afresh.
  EXPECT_EQ(ReadAll(log).rfind(std::string(session::VersionLine()) + "\nclock ", 0), 0u);
  unlink((log + ".set-aside").c_str());
  unlink(log.c_str());
  rmdir(folder);
}

}  // namespace
