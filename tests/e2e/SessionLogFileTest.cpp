// SessionLogFileTest.cpp: session.log as a file among others in the device
// folder, headless: what stands where the log goes (a named pipe, a link to
// another file, a folder) is set aside with one line and never waited on or
// written through; a log that cannot be written (a full disk, here a file
// size limit) is said once, the game goes on and the continue that goes
// back says it again; and one folder holds one running device, whatever
// runtime folder each start was given.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/names/HostNames.h"
#include "tests/e2e/DesktopXvfb.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

const std::string sessionClock = std::string(hostnames::clockVariable) + "=09:41:07.250";
const std::string shuffle = "tap \"New\"\ntap \"Shuffle\"\n";

std::string Drags(int count) {
  std::string drags;
  for (int i = 0; i < count; ++i) drags += i % 2 ? "drag 120 200 120 240\n" : "drag 120 123 160 123\n";
  return drags;
}

class SessionLogFile : public HostTest {
 protected:
  std::string Device() const { return Path("device"); }
  std::string LogPath() const { return Device() + "/session.log"; }
  std::string Log() const {
    std::string text;
    ReadFile(LogPath(), &text);
    return text;
  }
  RunResult Play(const std::string& script, const std::string& name) {
    return RunKelvor(Spec({"--headless", "--device-root", Device(), "--script", Script(script, name)}, {sessionClock}));
  }
  RunResult ContinueTo(const std::string& shot) {
    RunResult run =
        RunKelvor(Spec({"--headless", "--continue", "--device-root", Device(), "--screenshot", Path(shot)}));
    KeepOnFailure(Path(shot));
    return run;
  }
};

TEST_F(SessionLogFile, WhatIsNotAFileWhereTheLogGoesIsSetAsideNeverWaitedOnNorFollowed) {
  const std::string victim = Path("victim.txt");
  const struct {
    const char* what;
    const char* kind;  // as the line names it
    void (*make)(const std::string& at, const std::string& victim);
  } cases[] = {
      {"a named pipe", "a named pipe", [](const std::string& at, const std::string&) { mkfifo(at.c_str(), 0600); }},
      {"a link to a file", "a symbolic link",
       [](const std::string& at, const std::string& victim) { (void)!symlink(victim.c_str(), at.c_str()); }},
      {"a link to nowhere", "a symbolic link",
       [](const std::string& at, const std::string&) { (void)!symlink("/nonexistent/file", at.c_str()); }},
      {"a folder", "a folder", [](const std::string& at, const std::string&) { mkdir(at.c_str(), 0700); }},
  };
  const std::string aside = LogPath() + ".set-aside";
  for (bool continuing : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (continuing ? ", --continue" : ", a plain start"));
      RemoveTree(Device());
      ASSERT_EQ(mkdir(Device().c_str(), 0700), 0);
      ASSERT_TRUE(WriteFile(victim, "precious\n"));
      c.make(LogPath(), victim);
      RunSpec spec = Spec({"--headless", "--device-root", Device(), "--screenshot", Path("end.png")});
      if (continuing) spec.args.insert(spec.args.begin() + 1, "--continue");
      spec.timeoutMs = 15000;
      RunResult run = RunKelvor(spec);
      ASSERT_FALSE(run.timedOut) << "the run waited on what stands where the log goes";
      EXPECT_EQ(run.exitStatus, 0) << run.err;
      const std::string said =
          continuing ? "kelvor: the last session's log " + LogPath() + " cannot be continued (it is " + c.kind +
                           ", not a file); it is set aside as " + aside + " and a new game starts\n"
                     : "kelvor: the session's log " + LogPath() + " is " + c.kind +
                           ", not a file; it is set aside as " + aside + " and a new log starts\n";
      EXPECT_EQ(run.err, said);
      std::string text;
      EXPECT_TRUE(ReadFile(victim, &text));
      EXPECT_EQ(text, "precious\n") << "the link was written through";
      struct stat info {};
      ASSERT_EQ(lstat(LogPath().c_str(), &info), 0);
      EXPECT_TRUE(S_ISREG(info.st_mode));
      EXPECT_EQ(Log().rfind("kelvor-session 1 kelvor ", 0), 0u) << Log();
      ASSERT_EQ(lstat(aside.c_str(), &info), 0);
      EXPECT_FALSE(S_ISREG(info.st_mode)) << "the thing set aside is not the one that was there";
      RemoveTree(aside);
      unlink(aside.c_str());
    }
  }
}

// A file size limit stands in for a full disk: the log's writes fail from
// some point on, as they would there, while the game's own small files fit.
TEST_F(SessionLogFile, ALogThatCannotBeWrittenIsSaidOnceAndAgainOnTheContinueThatGoesBack) {
  const std::string session = shuffle + Drags(24);
  RunSpec limited = Spec({"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"", KelvorPath(), "--headless",
                          "--device-root", Device(), "--script", Script(session, "session.script")},
                         {sessionClock});
  RunResult full = RunProcess("/bin/sh", limited);
  EXPECT_EQ(full.exitStatus, 1) << "a run whose log stopped ends with 1, as a cut recording does";
  EXPECT_EQ(full.err, "kelvor: cannot write the session's log " + LogPath() +
                          ": File too large; the game goes on, and a continue goes back to where the log stopped\n");
  const std::string cut = Log();
  ASSERT_GT(cut.size(), 100u);
  EXPECT_EQ(cut.back(), '\n') << "the log ends with a part line";

  // The same session with room for its log: the cut log is its beginning.
  const std::string roomy = Path("roomy");
  RunResult whole = RunKelvor(Spec(
      {"--headless", "--device-root", roomy, "--script", Path("session.script"), "--screenshot", Path("whole.png")},
      {sessionClock}));
  ASSERT_EQ(whole.exitStatus, 0) << whole.err;
  std::string wholeLog;
  ASSERT_TRUE(ReadFile(roomy + "/session.log", &wholeLog));
  ASSERT_LT(cut.size(), wholeLog.size());
  EXPECT_EQ(wholeLog.compare(0, cut.size(), cut), 0) << "the cut log is not the session's beginning";

  // The cut log alone, without the note that it stopped, continues quietly
  // to the same picture.
  const std::string quiet = Path("quiet");
  ASSERT_EQ(mkdir(quiet.c_str(), 0700), 0);
  ASSERT_TRUE(WriteFile(quiet + "/session.log", cut));
  RunResult plain =
      RunKelvor(Spec({"--headless", "--continue", "--device-root", quiet, "--screenshot", Path("quiet.png")}));
  ASSERT_EQ(plain.exitStatus, 0) << plain.err;
  EXPECT_EQ(plain.err, "");

  RunResult back = ContinueTo("back.png");
  EXPECT_EQ(back.exitStatus, 0) << back.err;
  EXPECT_EQ(back.err, "kelvor: the last session's log " + LogPath() +
                          " could not be written to its session's end; the game goes back to where it stopped\n");
  EXPECT_TRUE(Picture("back.png") == Picture("quiet.png"));
  EXPECT_FALSE(Picture("back.png") == Picture("whole.png")) << "the continue did not go back";
  // Said on that continue only: the log goes on whole from there.
  RunResult again = ContinueTo("again.png");
  EXPECT_EQ(again.exitStatus, 0) << again.err;
  EXPECT_EQ(again.err, "");
}

TEST_F(SessionLogFile, OneFolderHoldsOneRunningDeviceWhateverTheRuntimeFolder) {
  const std::string first = Path("run1"), second = Path("run2");
  ASSERT_EQ(mkdir(first.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(second.c_str(), 0700), 0);
  std::string busy;
  for (int i = 0; i < 10; ++i) busy += "drag 5 123 60 123 32767\n";
  Background holder =
      Spawn(KelvorPath(), {"--headless", "--script", Script(busy, "busy.script"), "--device-root", Device()},
            {"XDG_RUNTIME_DIR=" + first, sessionClock}, Path("busy.log"));
  bool started = false;
  for (int i = 0; i < 1000 && !started; ++i) {
    started = Log().find("\nmove ") != std::string::npos;
    if (!started) usleep(10000);
  }
  ASSERT_TRUE(started) << LogOf(holder);
  const std::string inUse = "kelvor: the device folder " + Device() + " is in use by a running device\n";
  const std::vector<std::string> starts[] = {
      {"--headless", "--device-root", Device(), "--screenshot", Path("end.png")},
      {"--headless", "--device-root", Device()},
      {"--headless", "--continue", "--device-root", Device()},
  };
  for (const auto& args : starts) {
    RunResult r = RunKelvor(Spec(args, {"XDG_RUNTIME_DIR=" + second}));
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, inUse);
    EXPECT_FALSE(Exists(Path("end.png")));
    EXPECT_FALSE(Exists(LogPath() + ".set-aside"));
  }
  // The running device's log is still its own: the others started none.
  EXPECT_NE(Log().find("clock 09:41:07.250\n"), std::string::npos) << Log().substr(0, 200);
  Stop(holder);
  // Once it has ended, the folder is free again.
  RunResult after = RunKelvor(Spec({"--headless", "--device-root", Device()}, {"XDG_RUNTIME_DIR=" + second}));
  EXPECT_EQ(after.exitStatus, 0) << after.err;
  EXPECT_EQ(after.err, "");
}

}  // namespace
}  // namespace e2e
