// RobustnessTest.cpp: the game on its hosts when things go wrong from
// outside: scripts that outlive the program, runs that cannot do what they
// were given, bad paths, pictures and environments, signals, second presses
// and covered captions. Each ends with one line and its status, and leaves
// nothing behind.
#include <dirent.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/names/HostNames.h"
#include "tests/e2e/DesktopXvfb.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

// The names in a folder, sorted and joined by spaces; "(none)" without it.
std::string Entries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return "(none)";
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir))
    if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.push_back(entry->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  std::string all;
  for (const std::string& name : names) all += (all.empty() ? "" : " ") + name;
  return all;
}

// The device's sockets in a runtime folder: what a desktop game may leave
// there. The rest of the desktop shares the folder (a session bus that the
// display's D-Bus launcher started puts its own dbus-1 there) and is not
// the game's to clean up.
std::string DeviceSockets(const std::string& folder) {
  std::string sockets;
  std::istringstream names(Entries(folder));
  for (std::string name; names >> name;)
    if (name.rfind(hostnames::socketPrefix, 0) == 0) sockets += (sockets.empty() ? "" : " ") + name;
  return sockets;
}

// Waits up to ten seconds for ready(); false if it never held.
template <typename Ready>
bool AwaitUntil(Ready ready) {
  for (int i = 0; i < 1000; ++i) {
    if (ready()) return true;
    usleep(10000);
  }
  return false;
}

// Sends signal to process and waits for its end (ten seconds at most);
// its wait status, or -1 when it did not end.
int EndWith(Background& process, int signal) {
  kill(process.pid, signal);
  int status = -1;
  bool ended = AwaitUntil([&] { return waitpid(process.pid, &status, WNOHANG) == process.pid; });
  if (!ended) {
    kill(process.pid, SIGKILL);
    waitpid(process.pid, nullptr, 0);
    status = -1;
  }
  process.pid = -1;
  return status;
}

class Robustness : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    runtime = Path("run");
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  }
  void TearDown() override {
    if (holder.pid > 0) EndWith(holder, SIGKILL);
    HostTest::TearDown();
  }
  // A headless device that plays a script of many seconds, with args added.
  void StartBusyDevice(std::vector<std::string> args, std::vector<std::string> env = {}) {
    std::string busy;
    for (int i = 0; i < 10; ++i) busy += "drag 5 123 60 123 32767\n";
    args.insert(args.begin(), {"--headless", "--script", Script(busy, "busy.script")});
    env.push_back("XDG_RUNTIME_DIR=" + runtime);
    env.push_back(std::string(hostnames::clockVariable) + "=12:00:00.000");
    holder = Spawn(KelvorPath(), args, env, Path("busy.log"));
  }
  RunResult Run(std::vector<std::string> args, std::vector<std::string> env = {}) {
    env.push_back("XDG_RUNTIME_DIR=" + runtime);
    return RunKelvor(Spec(std::move(args), std::move(env)));
  }

  std::string runtime;  // the per-user runtime folder of every run here
  Background holder;
};

TEST_F(Robustness, ReportsCommandsLeftWhenTheProgramEnds) {
  std::string script = Script("key ctrl+q\nshot after.png\n\ntap \"NoSuchCaption\"\n");
  RunResult r = RunKelvor(Spec({"--headless", "--script", script, "--screenshot", "end.png"}));
  EXPECT_EQ(r.exitStatus, 4);
  EXPECT_EQ(r.err, "kelvor: " + script + ":2: not played: the program had already ended (nor the 1 after it)\n");
  EXPECT_FALSE(Exists(Path("after.png")));
  EXPECT_FALSE(Exists(Path("end.png")));

  // The command that ends the program is played: the script has run to its end.
  script = Script("tap \"Quit\"\ntap \"Yes\"\n");
  r = RunKelvor(Spec({"--headless", "--script", script, "--screenshot", "end.png"}));
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Exists(Path("end.png")));
}

TEST_F(Robustness, AScriptOfAMegabytePlaysToItsEnd) {
  std::string text;
  const std::string comment = "# " + std::string(500, '-') + "\n";
  for (int i = 0; text.size() < 1000000; ++i) text += i % 2 ? comment : "move 5 5\n";
  text += Shot("end.png");
  RunResult r = Run({"--headless", "--script", Script(text)});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(Picture("end.png").At(236, 32), (Rgb{0, 0, 192}));
}

TEST_F(Robustness, ASecondPressWhileTheMenuBarHoldsTheStylusGoesToTheGame) {
  const std::string turn = "drag 5 123 60 123\n";
  RunResult twice = Run({"--headless", "--script",
                         Script("down 57 307\ndown 120 200\nup 120 200\n" + turn + Shot("twice.png"), "twice.script")});
  ASSERT_EQ(twice.exitStatus, 0) << twice.err;
  RunResult once =
      Run({"--headless", "--script",
           Script(Shot("start.png") + "down 120 200\nup 120 200\n" + turn + Shot("once.png"), "once.script")});
  ASSERT_EQ(once.exitStatus, 0) << once.err;
  EXPECT_NE(Picture("once.png"), Picture("start.png")) << "the view did not turn";
  EXPECT_EQ(Picture("twice.png"), Picture("once.png")) << "Help held the stylus";
}

TEST_F(Robustness, ACaptionTapOnlyReachesAControlThatShows) {
  // About covers the whole screen, bars included.
  const std::string covered = Script("key ctrl+a\ntap \"New\"\n");
  RunResult r = Run({"--headless", "--script", covered});
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_EQ(r.err, "kelvor: " + covered + ":2: no visible control \"New\"\n");
  // After Full and "+", the "+" button covers the middle of New.
  r = Run({"--headless", "--script",
           Script("tap \"Full\"\ntap \"+\"\ntap \"New\"\ntap \"Shuffle\"\n" + Shot("mixed.png"))});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_NE(Picture("mixed.png").At(236, 32), (Rgb{0, 0, 192})) << "the drum was not shuffled";
}

TEST_F(Robustness, ClosingTheWindowWhileAboutIsOpenEndsTheGame) {
  // The script's close is the desktop window's close button.
  const std::string script = Script("key ctrl+a\nclose\n" + Shot("after.png"));
  RunResult r = Run({"--headless", "--script", script});
  EXPECT_EQ(r.exitStatus, 4);
  EXPECT_EQ(r.err, "kelvor: " + script + ":3: not played: the program had already ended\n");
  r = Run({"--headless", "--script", Script("key ctrl+a\nclose\n", "close.script")});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
}

TEST_F(Robustness, ADialogOpenedWhileTheMenuBarHoldsTheStylusTakesItsTaps) {
  // Help is still pressed when ctrl+a opens About; its "ok" must still close it.
  const std::string turn = "drag 5 123 60 123\n";
  RunResult held = Run({"--headless", "--script",
                        Script("down 57 307\nkey ctrl+a\ntap \"ok\"\n" + turn + Shot("held.png"), "held.script")});
  ASSERT_EQ(held.exitStatus, 0) << held.err;
  RunResult plain = Run({"--headless", "--script", Script(turn + Shot("plain.png"), "plain.script")});
  ASSERT_EQ(plain.exitStatus, 0) << plain.err;
  EXPECT_EQ(Picture("held.png"), Picture("plain.png")) << "About stayed open, or Help kept the stylus";
}

TEST_F(Robustness, AStartWithWorkOnAFolderInUseSaysSoAndDoesNothing) {
  const std::string device = Path("device");
  StartBusyDevice({"--device-root", device});
  ASSERT_TRUE(AwaitUntil([&] { return Entries(runtime).find(hostnames::socketPrefix) != std::string::npos; }))
      << LogOf(holder);
  const std::string script = Script("tap 120 150\n" + Shot("first.png"));
  const std::string inUse = "kelvor: the device folder " + device + " is in use by a running device\n";
  const std::vector<std::string> withWork[] = {
      {"--headless", "--device-root", device, "--script", script, "--screenshot", "end.png"},
      {"--headless", "--device-root", device, "--screenshot", "end.png"},
      {"--headless", "--device-root", device, "--script", script},
      {"--headless", "--device-root", device, "--script", script, "--record", "session.script"},
  };
  for (const auto& args : withWork) {
    RunResult r = Run(args);
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, inUse);
    EXPECT_FALSE(Exists(Path("end.png")));
    EXPECT_FALSE(Exists(Path("first.png")));
    EXPECT_FALSE(Exists(Path("session.script")));
  }
  // A plain second start hands over to the running device.
  RunResult plain = Run({"--headless", "--device-root", device});
  EXPECT_EQ(plain.exitStatus, 0) << plain.err;
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(Entries(device), "rmlog.txt session.log");

  // Ended by a signal, the device takes its socket along and leaves its
  // folder's files as they are.
  int status = EndWith(holder, SIGTERM);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "wait status " << status;
  EXPECT_EQ(Entries(runtime), "");
  EXPECT_EQ(Entries(device), "rmlog.txt session.log");
}

TEST_F(Robustness, AFolderInUseIsFoundWhenTheRuntimeFolderTakesNoSocket) {
  const std::string deep = runtime + "/" + std::string(100, 'd');
  ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
  std::string busy;
  for (int i = 0; i < 10; ++i) busy += "drag 5 123 60 123 32767\n";
  const std::string clock = std::string(hostnames::clockVariable) + "=12:00:00.000";
  // Too long for a socket's name, and a folder that takes no files.
  for (const std::string& unusable : {deep, std::string("/proc")}) {
    SCOPED_TRACE(unusable);
    const std::string device = Path(unusable == deep ? "device1" : "device2");
    holder = Spawn(KelvorPath(), {"--headless", "--script", Script(busy, "busy.script"), "--device-root", device},
                   {"XDG_RUNTIME_DIR=" + unusable, clock}, Path("busy.log"));
    // The socket is made before the device starts and writes its log.
    ASSERT_TRUE(AwaitUntil([&] { return Exists(device + "/rmlog.txt"); })) << LogOf(holder);
    RunResult r = RunKelvor(
        Spec({"--headless", "--device-root", device, "--screenshot", "end.png"}, {"XDG_RUNTIME_DIR=" + unusable}));
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, "kelvor: the device folder " + device + " is in use by a running device\n");
    EXPECT_FALSE(Exists(Path("end.png")));
    EndWith(holder, SIGTERM);
    EXPECT_EQ(Entries(deep), "");
  }
}

TEST_F(Robustness, DevicesStartedTogetherWithWorkEachPlayOrSayTheFolderIsInUse) {
  const std::string device = Path("device");
  constexpr int Runs = 6;
  std::vector<Background> runs;
  for (int i = 0; i < Runs; ++i) {
    std::string shot = Path("end" + std::to_string(i) + ".png");
    runs.push_back(
        Spawn(KelvorPath(),
              {"--headless", "--device-root", device, "--script", Script("tap 120 150\n"), "--screenshot", shot},
              {"XDG_RUNTIME_DIR=" + runtime, std::string(hostnames::clockVariable) + "=12:00:00.000"},
              Path("run" + std::to_string(i) + ".log")));
  }
  int played = 0;
  for (int i = 0; i < Runs; ++i) {
    int status = EndWith(runs[i], 0);  // signal 0: only waits
    std::string shot = Path("end" + std::to_string(i) + ".png");
    std::string log = LogOf(runs[i]);
    ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
    if (WEXITSTATUS(status) == 0) {
      ++played;
      Image end;
      std::string error;
      ASSERT_TRUE(ReadPng(shot, &end, &error)) << error;
      // The game's solved blue: the run played on a device of its own.
      EXPECT_EQ(end.At(236, 32), (Rgb{0, 0, 192})) << "run " << i << " saved a screen without the game";
      EXPECT_EQ(log, "");
    } else {
      EXPECT_EQ(WEXITSTATUS(status), 1) << log;
      EXPECT_EQ(log, "kelvor: the device folder " + device + " is in use by a running device\n");
      EXPECT_FALSE(Exists(shot));
    }
  }
  EXPECT_GE(played, 1);
  EXPECT_EQ(Entries(runtime), "");
}

TEST_F(Robustness, EndingSignalsRemoveThePrivateFolder) {
  const std::string tmp = Path("tmp");
  ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    StartBusyDevice({}, {"TMPDIR=" + tmp});
    // The device is up once the program's log file is in its private
    // folder beside the session's.
    ASSERT_TRUE(AwaitUntil([&] {
      std::string made = Entries(tmp);
      return made != "" && Entries(tmp + "/" + made) == "rmlog.txt session.log";
    })) << LogOf(holder);
    int status = EndWith(holder, signal);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "wait status " << status;
    EXPECT_EQ(Entries(tmp), "");
    EXPECT_EQ(Entries(runtime), "");
  }
}

TEST_F(Robustness, OutputIntoAPipeNobodyReadsEndsTheRunCleanly) {
  // The help-viewer line is written at the end, into a pipe whose reading
  // end is already closed.
  const std::string tmp = Path("tmp");
  ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0);
  const std::string script = Script("tap \"Help\"\n");
  const std::string kelvor = KelvorPath();
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(ends[1], 1);
    setenv("TMPDIR", tmp.c_str(), 1);
    setenv(hostnames::clockVariable, "12:00:00.000", 1);
    execl(kelvor.c_str(), kelvor.c_str(), "--headless", "--script", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[1]);
  Background run;
  run.pid = child;
  int status = EndWith(run, 0);  // signal 0: only waits
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << "wait status " << status;
  EXPECT_EQ(Entries(tmp), "");
}

TEST_F(Robustness, AScreenshotThatCannotBeWrittenIsFoundBeforeTheScriptPlays) {
  WriteFile(Path("plain-file"), "x");
  const std::string script = Script(Shot("first.png") + "tap 120 150\n");
  const struct {
    std::string screenshot, err;
  } cases[] = {
      {"missing/end.png", "kelvor: cannot write the screenshot missing/end.png: No such file or directory\n"},
      {"plain-file/end.png", "kelvor: cannot write the screenshot plain-file/end.png: Not a directory\n"},
      {".", "kelvor: cannot write the screenshot .: Is a directory\n"},
  };
  RunResult r;
  for (const auto& c : cases) {
    r = Run({"--headless", "--script", script, "--screenshot", c.screenshot});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(Exists(Path("first.png"))) << "the script played";
  }
  // A shot into a missing folder, found when it is played, gives the reason
  // too and leaves no private folder behind.
  const std::string tmp = Path("tmp");
  ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0);
  const std::string shot = Script("tap 120 150\nshot missing/a.png\n", "shot.script");
  r = Run({"--headless", "--script", shot}, {"TMPDIR=" + tmp});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err,
            "kelvor: " + shot + ":2: cannot write the shot " + folder + "/missing/a.png: No such file or directory\n");
  EXPECT_EQ(Entries(tmp), "");
  // A named pipe nobody reads: refused at once rather than waited on.
  ASSERT_EQ(mkfifo(Path("pipe.png").c_str(), 0600), 0);
  RunSpec quick = Spec({"--headless", "--screenshot", "pipe.png"}, {"XDG_RUNTIME_DIR=" + runtime});
  quick.timeoutMs = 10000;
  r = RunKelvor(quick);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err, "kelvor: cannot write the screenshot pipe.png: No such device or address\n");
  const std::string toPipe = Script("shot " + Path("pipe.png") + "\n", "pipe.script");
  quick.args = {"--headless", "--script", toPipe};
  r = RunKelvor(quick);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err,
            "kelvor: " + toPipe + ":1: cannot write the shot " + Path("pipe.png") + ": No such device or address\n");
  // A screenshot that can be written is neither made nor changed by the
  // check: here the run fails just after it.
  WriteFile(Path("old.png"), "old");
  for (std::string picture : {"old.png", "new.png"}) {
    r = Run({"--headless", "--screenshot", picture, "--device-root", "plain-file"});
    EXPECT_EQ(r.exitStatus, 2) << r.err;
  }
  std::string old;
  EXPECT_TRUE(ReadFile(Path("old.png"), &old));
  EXPECT_EQ(old, "old");
  EXPECT_FALSE(Exists(Path("new.png")));
  r = Run({"--headless", "--script", Script("key ctrl+q\n"), "--screenshot", "new.png"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(Exists(Path("new.png")));
}

TEST_F(Robustness, TwoOptionsNamingOneFileAreRefusedBeforeAnythingIsWritten) {
  const std::string script = Script("tap 120 150\n", "s.script");
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--headless", "--script", "s.script", "--record", "./s.script"},
       "kelvor: --script s.script and --record ./s.script name the same file\n"},
      {{"--headless", "--script", "s.script", "--screenshot", "x.png", "--record", "x.png"},
       "kelvor: --screenshot x.png and --record x.png name the same file\n"},
      {{"--script", "s.script", "--record", script},
       "kelvor: --script s.script and --record " + script + " name the same file\n"},
  };
  for (const auto& c : cases) {
    RunResult r = Run(c.args, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.err, c.err);
    std::string text;
    EXPECT_TRUE(ReadFile(script, &text));
    EXPECT_EQ(text, "tap 120 150\n") << "the script was written over";
    EXPECT_FALSE(Exists(Path("x.png")));
  }
}

// A folder path of exactly length bytes under the case's folder (made).
std::string FolderOfLength(const std::string& base, size_t length) {
  std::string path = base;
  while (path.size() < length) {
    size_t part = std::min<size_t>(200, length - path.size() - 1);
    // Never leave one byte for the last part: it would be a slash and no name.
    if (length - path.size() - 1 - part == 1) --part;
    path += "/" + std::string(part, 'p');
    mkdir(path.c_str(), 0700);
  }
  return path;
}

TEST_F(Robustness, AFolderPathTooLongForTheDeviceIsRefusedWhole) {
  // The device holds folder paths of up to 1023 bytes.
  const std::string fits = FolderOfLength(folder, 1019);
  ASSERT_EQ(fits.size(), 1019u);
  RunResult r = Run({"--headless", "--device-root", fits + "/dev"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(Exists(fits + "/dev/rmlog.txt"));

  const std::string parent = FolderOfLength(folder, 1023);
  ASSERT_EQ(parent.size(), 1023u);
  r = Run({"--headless", "--device-root", parent + "/dev"});
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err,
            "kelvor: --device-root: the device folder's path would be 1027 bytes long, longer than the 1023 "
            "the device holds\n");
  EXPECT_EQ(Entries(parent), "") << "something was made in or beside the folder";

  r = Run({"--headless"}, {"TMPDIR=" + parent});
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err,
            "kelvor: TMPDIR: the device folder's path would be 1044 bytes long, longer than the 1023 the "
            "device holds\n");
  EXPECT_EQ(Entries(parent), "");
}

TEST_F(Robustness, ADeviceFolderNothingCanBeWrittenInIsRefused) {
  // The kernel's folder takes no new files, whoever asks (root included).
  RunResult r = Run({"--headless", "--device-root", "/sys"});
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err.rfind("kelvor: --device-root /sys cannot be used as a folder: ", 0), 0u) << r.err;
  // The desktop's data folder under such a home: the device cannot start.
  r = Run({"--scale", "1"}, {"HOME=/sys", "XDG_DATA_HOME"});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err.rfind("kelvor: the data folder /sys/.local/share/kelvor cannot be used as a folder: ", 0), 0u)
      << r.err;
}

TEST_F(Robustness, OutsideTextInAnErrorIsEscaped) {
  WriteFile(Path("plain-file\t\xFF"), "x");
  const std::string clock = hostnames::clockVariable;
  const struct {
    std::vector<std::string> args, env;
    std::string err;
  } cases[] = {
      {{"--headless"},
       {clock + "=12:00\r\x01"},
       "kelvor: environment variable " + clock + ": '12:00\\r\\x01' is not a time HH:MM:SS.mmm\n"},
      {{"--bogus\x1B[2J"}, {}, "kelvor: unknown option --bogus\\x1B[2J (see --help)\n"},
      {{"--headless", "--device-root", "plain-file\t\xFF/x"},
       {},
       "kelvor: --device-root plain-file\\t\\xFF/x cannot be used as a folder: Not a directory\n"},
      {{"--headless", "--script", "/dev/null", "--record", "missing/\x01r"},
       {},
       "kelvor: --record missing/\\x01r: cannot write: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    RunResult r = Run(c.args, c.env);
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(Robustness, AMissingTemporaryFolderMeansTheDeviceCannotStart) {
  RunResult r = Run({"--headless"}, {"TMPDIR=/nonexistent"});
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err.rfind("kelvor: cannot make a private device folder /nonexistent/kelvor-device-", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(": No such file or directory\n"), std::string::npos) << r.err;
}

TEST_F(Robustness, ADisplayThatCannotBeOpenedIsNamed) {
  // No server answers on this display, nor on names that are no display
  // (one with a control character, shown escaped).
  ASSERT_FALSE(Exists("/tmp/.X11-unix/X1987"));
  const struct { std::string display, shown; } cases[] = {{":1987", ":1987"}, {"%%%", "%%%"}, {"\x01x", "\\x01x"}};
  for (const auto& [display, shown] : cases) {
    RunSpec spec =
        Spec({"--device-root", Path("device")}, {"DISPLAY=" + display, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    spec.timeoutMs = 10000;
    RunResult r = RunKelvor(spec);
    EXPECT_FALSE(r.timedOut) << "the desktop host ran without a display";
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err.rfind("kelvor: no display: DISPLAY=" + shown + " cannot be opened (", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

class DesktopRobustness : public XvfbTest {};

TEST_F(DesktopRobustness, EndingSignalsTakeTheSocketAlong) {
  const std::string runtime = Path("run");
  ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    Background desktop =
        Spawn(KelvorPath(), {"--scale", "1", "--device-root", Path("device")},
              {"DISPLAY=" + display, "XDG_RUNTIME_DIR=" + runtime, "KELVOR_CLOCK=12:00:00.000"}, Path("desktop.log"));
    ASSERT_FALSE(WindowOf(desktop.pid).empty()) << LogOf(desktop);
    EXPECT_NE(DeviceSockets(runtime), "");
    int status = EndWith(desktop, signal);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "wait status " << status;
    EXPECT_EQ(DeviceSockets(runtime), "");
    EXPECT_EQ(Entries(Path("device")), "rmlog.txt session.log");
  }
}

TEST_F(DesktopRobustness, AWindowDestroyedFromOutsideEndsTheRunWithOneLine) {
  const std::string runtime = Path("run");
  ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  // Another client destroys the window, or cuts the game's connection.
  const struct {
    const char* command;
    std::string err;
  } cases[] = {{"windowclose", "kelvor: the window was closed from outside\n"},
               {"windowkill", "kelvor: the connection to the display was lost\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Background desktop =
        Spawn(KelvorPath(), {"--scale", "1", "--device-root", Path("device")},
              {"DISPLAY=" + display, "XDG_RUNTIME_DIR=" + runtime, "KELVOR_CLOCK=12:00:00.000"}, Path("desktop.log"));
    const std::string window = WindowOf(desktop.pid);
    ASSERT_FALSE(window.empty()) << LogOf(desktop);
    EXPECT_EQ(Tool("xdotool", {c.command, window}).exitStatus, 0);
    int status = EndWith(desktop, 0);  // signal 0: only waits
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "wait status " << status;
    EXPECT_EQ(LogOf(desktop), c.err);
    EXPECT_EQ(DeviceSockets(runtime), "") << "the socket was left behind";
    EXPECT_EQ(Entries(Path("device")), "rmlog.txt session.log");
  }
}

}  // namespace
}  // namespace e2e
