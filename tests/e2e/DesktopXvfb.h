// DesktopXvfb.h: helpers of the desktop host's end-to-end tests: a private
// virtual display, programs left running on it, xdotool to find and drive
// their windows, screenshots of the display and the CPU a process used.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/Harness.h"

namespace e2e {

// The input lines of a recording: no comments, and no focus changes (the
// virtual display's focus is the test's, not the session's).
inline std::vector<std::string> InputLines(const std::string& text) {
  std::vector<std::string> input;
  for (const std::string& line : Lines(text))
    if (!line.empty() && line[0] != '#' && line != "activate" && line != "deactivate") input.push_back(line);
  return input;
}

// Device pixels of device whose 2 x 2 block at (left, top) of shot is not
// one colour, or not the device's colour.
inline int ScaledMismatches(const Image& shot, int left, int top, const Image& device) {
  int wrong = 0;
  for (int y = 0; y < device.height; y++)
    for (int x = 0; x < device.width; x++) {
      bool same = true;
      for (int j = 0; j < 2 && same; j++)
        for (int i = 0; i < 2 && same; i++) {
          int sx = left + 2 * x + i, sy = top + 2 * y + j;
          same = sx < shot.width && sy < shot.height && shot.At(sx, sy) == device.At(x, y);
        }
      wrong += !same;
    }
  return wrong;
}

inline std::string Which(const std::string& program) {
  for (const char* folder : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
    std::string path = std::string(folder) + program;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return "";
}

// A process started in the background; stdout and stderr go to logPath.
struct Background {
  pid_t pid = -1;
  std::string logPath;
};

inline Background Spawn(const std::string& executable, const std::vector<std::string>& args,
                        const std::vector<std::string>& env, const std::string& logPath) {
  Background process;
  process.logPath = logPath;
  pid_t child = fork();
  if (child == 0) {
    for (const std::string& change : env) {
      size_t equals = change.find('=');
      if (equals == std::string::npos) unsetenv(change.c_str());
      else setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
    }
    int null = open("/dev/null", O_RDONLY);
    int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (null >= 0) dup2(null, 0);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(executable.c_str(), argv.data());
    _exit(127);
  }
  process.pid = child;
  return process;
}

// True while the process has not ended (reaps it when it has).
inline bool Running(Background& process) {
  if (process.pid <= 0) return false;
  int status;
  if (waitpid(process.pid, &status, WNOHANG) == 0) return true;
  process.pid = -1;
  return false;
}

inline void Stop(Background& process) {
  if (process.pid <= 0) return;
  kill(process.pid, SIGTERM);
  for (int i = 0; i < 300 && Running(process); i++) usleep(10000);
  if (process.pid > 0) {
    kill(process.pid, SIGKILL);
    waitpid(process.pid, nullptr, 0);
    process.pid = -1;
  }
}

inline std::string LogOf(const Background& process) {
  std::string text;
  ReadFile(process.logPath, &text);
  return text;
}

// Processor time the process has used so far, all its threads together
// (those that ended included), in nanoseconds; -1 when it cannot be read.
inline long long CpuNanoseconds(pid_t pid) {
  clockid_t clock;
  timespec used{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) return -1;
  return static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec;
}

// A virtual X display of its own (the server picks a free number), 800 x 700
// at 24 bits, for one test case.
class XvfbTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    std::string xvfb = Which("Xvfb");
    if (xvfb.empty() || Which("xdotool").empty() || Which("import").empty())
      GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed (scripts/setup installs them)";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      int null = open("/dev/null", O_RDWR);
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
      std::string fd = std::to_string(ready[1]);
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x700x24", "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    server.pid = child;
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    while (poll(&wait, 1, 10000) == 1) {
      char c;
      if (read(ready[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(ready[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not report a display number";
    display = ":" + number;
  }

  void TearDown() override {
    for (Background& process : started) Stop(process);
    Stop(server);
    HostTest::TearDown();
  }

  // Starts a program on this display; stopped at the end of the case.
  Background& Start(const std::string& executable, const std::vector<std::string>& args, const std::string& log) {
    started.push_back(Spawn(executable, args, {"DISPLAY=" + display, "KELVOR_CLOCK=12:00:00.000"}, Path(log)));
    return started.back();
  }
  // kelvor with the fixed clock.
  Background& StartKelvor(const std::vector<std::string>& args, const std::string& log = "kelvor.log") {
    return Start(KelvorPath(), args, log);
  }

  RunResult Tool(const std::string& program, std::vector<std::string> args, int timeoutMs = 10000) {
    RunSpec spec;
    spec.args = std::move(args);
    spec.env = {"DISPLAY=" + display};
    spec.timeoutMs = timeoutMs;
    return RunProcess(Which(program), spec);
  }

  // The first window of process pid that is mapped, waiting for it.
  std::string WindowOf(pid_t pid) { return WindowMatching({"--pid", std::to_string(pid)}); }
  // The first mapped window that xdotool's search finds with these terms.
  std::string WindowMatching(const std::vector<std::string>& terms) {
    std::vector<std::string> args = {"search", "--onlyvisible"};
    args.insert(args.end(), terms.begin(), terms.end());
    for (int i = 0; i < 100; i++) {
      RunResult found = Tool("xdotool", args);
      if (found.exitStatus == 0 && !found.out.empty()) return found.out.substr(0, found.out.find('\n'));
      usleep(100000);
    }
    return "";
  }

  struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Geometry GeometryOf(const std::string& window) {
    Geometry g;
    RunResult shell = Tool("xdotool", {"getwindowgeometry", "--shell", window});
    std::istringstream lines(shell.out);
    std::string line;
    while (std::getline(lines, line)) {
      int value = std::atoi(line.c_str() + line.find('=') + 1);
      if (line.rfind("X=", 0) == 0) g.x = value;
      if (line.rfind("Y=", 0) == 0) g.y = value;
      if (line.rfind("WIDTH=", 0) == 0) g.width = value;
      if (line.rfind("HEIGHT=", 0) == 0) g.height = value;
    }
    return g;
  }

  // Where the device screen sits at scale in a window just opened at that
  // scale: at the foot of the window, under its header bar, inside the
  // window's frame (as wide at the sides as at the foot).
  static Geometry ScreenIn(const Geometry& window, int scale = 2) {
    const int side = (window.width - 240 * scale) / 2;
    return Geometry{window.x + side, window.y + window.height - side - 320 * scale, 240 * scale, 320 * scale};
  }

  // The whole display; kept if the case fails.
  Image Screenshot(const std::string& name) {
    Image image;
    std::string path = Path(name);
    RunResult shot = Tool("import", {"-display", display, "-window", "root", path});
    EXPECT_EQ(shot.exitStatus, 0) << shot.err;
    std::string error;
    EXPECT_TRUE(ReadPng(path, &image, &error)) << error;
    if (kept.insert(name).second) KeepOnFailure(path);
    return image;
  }

  std::string display;
  Background server;

 private:
  std::deque<Background> started;
  std::set<std::string> kept;
};

}  // namespace e2e
