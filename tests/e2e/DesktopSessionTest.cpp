// DesktopSessionTest.cpp: a player's session in a real window, end to end.
// The desktop host runs at scale 2 under a virtual display of its own with
// --record; xdotool presses, drags and releases on a ball and beside the
// drum, taps New, Shuffle, Full and "+", sends Ctrl+A, taps "ok" and quits
// with Ctrl+Q. The recording must hold exactly the stylus and key input that
// was sent, and its headless replay must paint, at every chosen point, the
// picture the window showed there, pixel for pixel.
#include <sys/wait.h>

#include <sstream>

#include "platform/host/names/HostNames.h"
#include "tests/e2e/DesktopXvfb.h"

namespace {

using e2e::Image;

// The session, as script commands; each is one chosen point. The positions
// of the captions are found by a headless run of these lines.
const struct {
  const char* command;
  int lines;  // input lines it records: a drag N moves N + 2, a tap 2, a key 1
} session[] = {
    {"drag 120 123 160 123 4", 6},  // a ball of the upper ring: the ring turns
    {"drag 30 200 60 170 4", 6},    // beside the drum: the view turns
    {"tap \"New\"", 2},             // the pop-up opens
    {"tap \"Shuffle\"", 2},
    {"tap \"Full\"", 2},
    {"tap \"+\"", 2},
    {"key ctrl+a", 1},  // About
    {"tap \"ok\"", 2},
};

using e2e::InputLines;
using e2e::Lines;
using e2e::ScaledMismatches;

class DesktopSession : public e2e::XvfbTest {
 protected:
  void TearDown() override {
    if (kelvor.pid > 0) e2e::Stop(kelvor);
    XvfbTest::TearDown();
  }

  // The recorded input of the session played headless: the device pixels
  // every caption tap lands on.
  std::vector<std::string> HeadlessInput() {
    std::string script;
    for (const auto& step : session) script += std::string(step.command) + "\n";
    e2e::RunResult run =
        RunKelvor(e2e::Spec({"--headless", "--script", Script(script, "session.script"), "--record", "headless.rec"}));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::string text;
    EXPECT_TRUE(e2e::ReadFile(Path("headless.rec"), &text));
    return InputLines(text);
  }

  // xdotool commands for recorded input lines, in window pixels.
  std::vector<std::string> XdotoolFor(const std::vector<std::string>& lines) {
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

  std::string Recorded() {
    std::string text;
    e2e::ReadFile(Path("desktop.rec"), &text);
    return text;
  }

  // Waits (up to 20 s, for a loaded machine) until the recording holds
  // inputWanted input lines and the program is at rest: asleep, using no
  // processor across a screenshot, and showing the same picture three times
  // in a row. A line is recorded as the device takes its event, before the
  // program has handled and painted it, and a picture that holds still only
  // says the program has not painted lately (a loaded machine may not have
  // run it at all): the program's own state says it is done. Returns that
  // picture and sets lineCount to the recording's lines (all of them) at
  // that moment.
  Image Settle(size_t inputWanted, const std::string& name, size_t* lineCount) {
    for (int i = 0; i < 200 && InputLines(Recorded()).size() < inputWanted; i++) usleep(100000);
    Image last;
    int same = 0;
    for (int i = 0; i < 100 && same < 3; i++) {
      size_t lines = Lines(Recorded()).size();
      long long usedBefore = e2e::CpuNanoseconds(kelvor.pid);
      bool asleepBefore = Asleep(kelvor.pid);
      Image shot = Screenshot(name);
      bool atRest =
          asleepBefore && Asleep(kelvor.pid) && usedBefore >= 0 && e2e::CpuNanoseconds(kelvor.pid) == usedBefore;
      same = (atRest && shot == last && lines == *lineCount) ? same + 1 : atRest ? 1 : 0;
      last = shot;
      *lineCount = lines;
      usleep(100000);
    }
    EXPECT_EQ(same, 3) << name << ": the window did not settle";
    return last;
  }

  // True when the process's main thread is asleep (waiting for events), not
  // running or waiting for a processor.
  static bool Asleep(pid_t pid) {
    std::string stat;
    if (!e2e::ReadFile("/proc/" + std::to_string(pid) + "/stat", &stat)) return false;
    size_t name = stat.rfind(')');  // the state follows the command's name
    return name != std::string::npos && name + 2 < stat.size() && stat[name + 2] == 'S';
  }

  e2e::Background kelvor;
  Geometry at;
};

TEST_F(DesktopSession, PlaysAgainHeadlessToTheSamePictures) {
  const std::vector<std::string> expected = HeadlessInput();
  size_t wanted = 0;
  for (const auto& step : session) wanted += step.lines;
  ASSERT_EQ(expected.size(), wanted) << "the headless run recorded other input than the session's";

  // A fixed clock, so that the taskbar's clock cannot turn to the next
  // minute during the session; the replay takes it from the recording.
  const std::string clockSetting = std::string(hostnames::clockVariable) + "=21:07:33.517";
  kelvor =
      e2e::Spawn(e2e::KelvorPath(), {"--scale", "2", "--device-root", Path("device"), "--record", Path("desktop.rec")},
                 {"DISPLAY=" + display, clockSetting}, Path("kelvor.log"));
  std::string window = WindowOf(kelvor.pid);
  ASSERT_FALSE(window.empty()) << "no window appeared; the program said:\n" << e2e::LogOf(kelvor);
  at = ScreenIn(GeometryOf(window));
  ASSERT_EQ(Tool("xdotool", {"windowfocus", "--sync", window}).exitStatus, 0);

  // Each step's input, then the window's picture once it has settled, and
  // where in the recording that picture belongs.
  std::vector<Image> shown;
  std::vector<size_t> shownAfter;
  size_t first = 0, lineCount = 0;
  for (size_t k = 0; k < std::size(session); k++) {
    SCOPED_TRACE(session[k].command);
    std::vector<std::string> lines(expected.begin() + first, expected.begin() + first + session[k].lines);
    first += session[k].lines;
    e2e::RunResult sent = Tool("xdotool", XdotoolFor(lines));
    ASSERT_EQ(sent.exitStatus, 0) << sent.err;
    shown.push_back(Settle(first, "window-" + std::to_string(k + 1) + ".png", &lineCount));
    shownAfter.push_back(lineCount);
  }
  ASSERT_EQ(Tool("xdotool", {"key", "ctrl+q"}).exitStatus, 0);
  int status = -1;
  for (int i = 0; i < 400 && waitpid(kelvor.pid, &status, WNOHANG) == 0; i++) usleep(50000);
  ASSERT_TRUE(WIFEXITED(status)) << "Ctrl+Q did not end the program:\n" << e2e::LogOf(kelvor);
  kelvor.pid = -1;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the program said:\n" << e2e::LogOf(kelvor);

  // Exactly the input sent, nothing lost, nothing added; the clock on top.
  const std::string recorded = Recorded();
  std::vector<std::string> input = InputLines(recorded);
  std::vector<std::string> sent = expected;
  sent.push_back("key ctrl+q");
  EXPECT_EQ(input, sent) << "the recording:\n" << recorded;
  const std::string head = std::string("# ") + hostnames::clockVariable + "=";
  ASSERT_EQ(recorded.rfind(head, 0), 0u) << recorded;
  const std::string clock = recorded.substr(head.size(), 12);
  EXPECT_EQ(clock, "21:07:33.517");

  // The replay, with a shot wherever the window was looked at.
  std::vector<std::string> lines = Lines(recorded);
  std::string replay;
  for (size_t i = 0, k = 0; i <= lines.size(); i++) {
    for (; k < shownAfter.size() && shownAfter[k] == i; k++)
      replay += Shot("replay-" + std::to_string(k + 1) + ".png") + "\n";
    if (i < lines.size()) replay += lines[i] + "\n";
  }
  e2e::RunResult played = RunKelvor(e2e::Spec({"--headless", "--script", Script(replay, "replay.script")},
                                              {std::string(hostnames::clockVariable) + "=" + clock}));
  ASSERT_EQ(played.exitStatus, 0) << played.err;
  for (size_t k = 0; k < shown.size(); k++) {
    SCOPED_TRACE(session[k].command);
    EXPECT_EQ(ScaledMismatches(shown[k], at.x, at.y, Picture("replay-" + std::to_string(k + 1) + ".png")), 0)
        << "the window and the replay differ after this step";
  }
}

}  // namespace
