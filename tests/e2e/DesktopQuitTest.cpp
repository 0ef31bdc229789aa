// DesktopQuitTest.cpp: a normal quit of the desktop window ends with status 0
// and nothing on stderr while other clients take screenshots of the display.
// Screenshots hold the display server for a moment, which lets the last
// request of SDL's own second connection (a wake-up message to the window)
// be handled after the window is gone; its error comes in as SDL closes
// that connection. Seen in a few runs in a hundred, so the case runs many
// quits in a row, with the server, the game and the screenshots on one
// processor, for a bounded time.
#include <sched.h>
#include <sys/stat.h>

#include <chrono>

#include "tests/e2e/DesktopXvfb.h"

namespace e2e {
namespace {

class DesktopQuit : public XvfbTest {
 protected:
  // Keeps pid on the first processor this test may use.
  void OnOneProcessor(pid_t pid) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    for (int cpu = 0; cpu < CPU_SETSIZE; cpu++)
      if (CPU_ISSET(cpu, &allowed)) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(pid, sizeof one, &one);
        return;
      }
  }

  // Waits up to ten seconds for process to end; its wait status, or -1.
  int AwaitEnd(Background& process) {
    int status = -1;
    for (int i = 0; i < 1000; i++) {
      if (waitpid(process.pid, &status, WNOHANG) == process.pid) {
        process.pid = -1;
        return status;
      }
      usleep(10000);
    }
    Stop(process);
    return -1;
  }
};

TEST_F(DesktopQuit, CtrlQEndsCleanlyWhileTheDisplayIsBeingPhotographed) {
  OnOneProcessor(server.pid);
  const std::string import = Which("import");
  const auto start = std::chrono::steady_clock::now();
  const std::string runtime = Path("run");
  ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
  int runs = 0;
  while (runs < 60 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    SCOPED_TRACE("run " + std::to_string(++runs));
    Background game =
        Spawn(KelvorPath(), {"--scale", "1", "--device-root", Path("device")},
              {"DISPLAY=" + display, "KELVOR_CLOCK=12:00:00.000", "XDG_RUNTIME_DIR=" + runtime}, Path("game.log"));
    OnOneProcessor(game.pid);
    const std::string window = WindowOf(game.pid);
    ASSERT_FALSE(window.empty()) << LogOf(game);
    Screenshot("before.png");
    // Two more screenshots under way as the game quits.
    Background shots[2];
    for (int i = 0; i < 2; i++) {
      shots[i] = Spawn(import, {"-display", display, "-window", "root", Path("during.png")}, {}, Path("import.log"));
      OnOneProcessor(shots[i].pid);
    }
    EXPECT_EQ(Tool("xdotool", {"windowfocus", "--sync", window, "key", "ctrl+q"}).exitStatus, 0);
    const int status = AwaitEnd(game);
    for (Background& shot : shots) AwaitEnd(shot);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status << ":\n" << LogOf(game);
    ASSERT_EQ(LogOf(game), "");
  }
  EXPECT_GE(runs, 10) << "too few quits to tell";
}

}  // namespace
}  // namespace e2e
