// DesktopContinueTest.cpp: kelvor --continue in a real window. A session is
// played into the window with xdotool (a shuffle, a ring turn, a view turn,
// then About opened) and ended by SIGKILL or by the window's close request;
// kelvor --continue then shows, pixel for pixel, what the headless replay
// of the session's recording shows just before About was opened.
#include <sys/wait.h>

#include <functional>
#include <sstream>

#include "platform/host/names/HostNames.h"
#include "tests/e2e/DesktopXvfb.h"
#include "tests/e2e/WindowClose.h"

namespace {

using e2e::Image;

const char* const sessionScript =
    "tap \"New\"\ntap \"Shuffle\"\ndrag 120 123 160 123 4\ndrag 30 200 60 170 4\nkey ctrl+a\n";

using e2e::InputLines;
using e2e::ScaledMismatches;

class DesktopContinue : public e2e::XvfbTest {
 protected:
  // The session's input as the headless host records it: the device pixels
  // the caption taps land on.
  std::vector<std::string> HeadlessInput() {
    e2e::RunResult run = RunKelvor(e2e::Spec(
        {"--headless", "--script", Script(sessionScript, "session.script"), "--record", Path("headless.rec")}));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::string text;
    EXPECT_TRUE(e2e::ReadFile(Path("headless.rec"), &text));
    return InputLines(text);
  }

  std::vector<std::string> XdotoolFor(const std::vector<std::string>& lines, const Geometry& at) {
    std::vector<std::string> args;
    for (const std::string& line : lines) {
      std::istringstream words(line);
      std::string command;
      int x = 0, y = 0;
      words >> command;
      if (command == "key") {
        std::string chord;
        words >> chord;
        args.insert(args.end(), {"key", chord});
        continue;
      }
      words >> x >> y;
      args.insert(args.end(), {"mousemove", std::to_string(at.x + 2 * x + 1), std::to_string(at.y + 2 * y + 1)});
      if (command == "down") args.insert(args.end(), {"mousedown", "1"});
      if (command == "up") args.insert(args.end(), {"mouseup", "1"});
    }
    return args;
  }

  // The window's picture once three screenshots in a row agree.
  Image Settled(const std::string& name) {
    Image last;
    int same = 0;
    for (int i = 0; i < 60 && same < 3; i++) {
      Image shot = Screenshot(name);
      same = shot == last ? same + 1 : 1;
      last = shot;
      usleep(150000);
    }
    EXPECT_EQ(same, 3) << name << ": the window did not settle";
    return last;
  }

  // Plays the session into a desktop window recording it, and ends it with
  // end; then continues it in a new window and compares that window with
  // the headless replay of the recording up to About's Ctrl+A.
  // programEnded: whether the program itself ended (its log says so).
  void PlayEndAndContinue(const std::function<void(e2e::Background&, const std::string&)>& end, bool programEnded) {
    const std::vector<std::string> input = HeadlessInput();
    ASSERT_FALSE(input.empty());
    ASSERT_EQ(input.back(), "key ctrl+a");
    const std::string device = Path("device");
    e2e::Background& first =
        StartKelvor({"--scale", "2", "--device-root", device, "--record", Path("desktop.rec")}, "first.log");
    std::string window = WindowOf(first.pid);
    ASSERT_FALSE(window.empty()) << e2e::LogOf(first);
    Geometry at = ScreenIn(GeometryOf(window));
    ASSERT_EQ(Tool("xdotool", {"windowfocus", "--sync", window}).exitStatus, 0);
    ASSERT_EQ(Tool("xdotool", XdotoolFor(input, at)).exitStatus, 0);
    // Every input taken and painted: the recording holds the Ctrl+A and
    // the window shows About.
    std::string recorded;
    for (int i = 0; i < 200; i++) {
      e2e::ReadFile(Path("desktop.rec"), &recorded);
      if (recorded.find("key ctrl+a") != std::string::npos) break;
      usleep(100000);
    }
    ASSERT_NE(recorded.find("key ctrl+a"), std::string::npos) << recorded;
    Settled("about.png");
    end(first, window);
    for (int i = 0; i < 200 && e2e::Running(first); i++) usleep(50000);
    ASSERT_FALSE(e2e::Running(first)) << "the session did not end";
    std::string log;
    ASSERT_TRUE(e2e::ReadFile(device + "/session.log", &log));
    EXPECT_EQ(log.size() > 6 && log.compare(log.size() - 6, 6, "end 0\n") == 0, programEnded) << log;

    // The recording up to About, played headless with its own clock.
    const std::string clock = recorded.substr(recorded.find('=') + 1, 12);
    std::string replay = recorded.substr(0, recorded.find("key ctrl+a")) + Shot("replayed.png") + "\n";
    e2e::RunResult played = RunKelvor(e2e::Spec({"--headless", "--script", Script(replay, "replay.script")},
                                                {std::string(hostnames::clockVariable) + "=" + clock}));
    ASSERT_EQ(played.exitStatus, 0) << played.err;
    // Once the replay is over the taskbar shows the time now, the continue's clock.
    e2e::RunResult now = RunKelvor(e2e::Spec({"--headless", "--screenshot", Path("now.png")},
                                             {std::string(hostnames::clockVariable) + "=08:00:00.000"}));
    ASSERT_EQ(now.exitStatus, 0) << now.err;
    const Image expected = e2e::WithTaskbarOf(Picture("replayed.png"), Picture("now.png"));

    // Another clock for the continue: the shuffle must come from the log's.
    e2e::Background continued = e2e::Spawn(
        e2e::KelvorPath(), {"--continue", "--scale", "2", "--device-root", device},
        {"DISPLAY=" + display, std::string(hostnames::clockVariable) + "=08:00:00.000"}, Path("continued.log"));
    std::string again = WindowOf(continued.pid);
    ASSERT_FALSE(again.empty()) << e2e::LogOf(continued);
    Geometry shown = ScreenIn(GeometryOf(again));
    Image picture = Settled("continued.png");
    EXPECT_EQ(ScaledMismatches(picture, shown.x, shown.y, expected), 0)
        << "the continued window is not the screen before About";
    EXPECT_EQ(e2e::LogOf(continued), "");
    e2e::Stop(continued);
  }
};

TEST_F(DesktopContinue, AfterAKillTheGameGoesOnWhereNothingWasOpen) {
  PlayEndAndContinue([](e2e::Background& process, const std::string&) { kill(process.pid, SIGKILL); }, false);
}

TEST_F(DesktopContinue, AfterTheWindowsCloseTheGameGoesOnWhereNothingWasOpen) {
  PlayEndAndContinue(
      [this](e2e::Background&, const std::string& window) {
        ASSERT_TRUE(e2e::RequestClose(display, window)) << "no close request could be sent";
      },
      true);
}

}  // namespace
