// RecordTest.cpp: --record from the outside: a headless session recorded
// and played again to the same picture, with the fixed clock or the real
// one; an unwritable record file stops the start with one line; a file that
// fills during the session is said at once, and a recording too long for a
// script stops where a script must, and both replay.
#include <sys/stat.h>

#include <algorithm>

#include "platform/host/names/HostNames.h"
#include "platform/host/script/Script.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

constexpr int TaskbarRows = 26;

// Rows from `from` down in which the two pictures differ.
int RowsDiffering(const Image& a, const Image& b, int from) {
  if (a.width != b.width || a.height != b.height) return a.height;
  int differing = 0;
  for (int y = from; y < a.height; y++)
    for (int x = 0; x < a.width; x++)
      if (!(a.At(x, y) == b.At(x, y))) {
        differing++;
        break;
      }
  return differing;
}

class Record : public HostTest {
 protected:
  Image Screen(const std::string& name) {
    Image image;
    std::string error;
    EXPECT_TRUE(ReadPng(Path(name), &image, &error)) << error;
    KeepOnFailure(Path(name));
    return image;
  }
};

TEST_F(Record, ASessionPlaysAgainToTheSamePicture) {
  const std::string clock = hostnames::clockVariable;
  // Mix the drum, turn the view from beside it, turn a ring, open and close
  // a pop-up: the picture depends on the clock's seed and on every event.
  const std::string session = Script(
      "tap \"New\"\ntap \"Shuffle\"\ndrag 20 200 60 170 5\ndrag 120 123 160 123\n"
      "tap \"Quit\"\ntap \"No\"\n",
      "session.script");
  const struct {
    const char* what;
    std::vector<std::string> env;
  } runs[] = {{"fixed clock", {clock + "=09:41:07.250"}}, {"real clock", {clock}}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    RunResult recorded = RunKelvor(
        Spec({"--headless", "--script", session, "--record", "rec.script", "--screenshot", "rec.png"}, run.env));
    ASSERT_EQ(recorded.exitStatus, 0) << recorded.err;
    std::string text;
    ASSERT_TRUE(ReadFile(Path("rec.script"), &text));
    const std::string head = "# " + clock + "=";
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    const std::string started = text.substr(head.size(), 12);
    if (run.env[0].find('=') != std::string::npos) {
      EXPECT_EQ(started, "09:41:07.250");
    }

    RunResult replayed = RunKelvor(
        Spec({"--headless", "--script", "rec.script", "--screenshot", "replay.png"}, {clock + "=" + started}));
    ASSERT_EQ(replayed.exitStatus, 0) << replayed.err;
    // The taskbar's clock reads the real clock again as it paints, and may
    // have turned to the next minute; the rest is the session's.
    const int from = run.env[0].find('=') != std::string::npos ? 0 : TaskbarRows;
    EXPECT_EQ(RowsDiffering(Screen("rec.png"), Screen("replay.png"), from), 0) << "the replay of\n"
                                                                               << text << "ends elsewhere";
  }
}

TEST_F(Record, AnUnwritableFileStopsTheStartWithOneLine) {
  ASSERT_TRUE(WriteFile(Path("s.script"), "tap 120 150\n"));
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--headless", "--script", "s.script", "--screenshot", "end.png", "--record", "no/r.txt"},
       "kelvor: --record no/r.txt: cannot write: No such file or directory\n"},
      {{"--headless", "--script", "s.script", "--screenshot", "end.png", "--record", "."},
       "kelvor: --record .: cannot write: Is a directory\n"},
      // The desktop form fails the same way before it looks for a display.
      {{"--record", "no/r.txt", "--device-root", "device"},
       "kelvor: --record no/r.txt: cannot write: No such file or directory\n"},
      // A named pipe that nobody reads is refused, not waited on.
      {{"--headless", "--script", "s.script", "--screenshot", "end.png", "--record", "pipe"},
       "kelvor: --record pipe: cannot write: No such device or address\n"},
      {{"--record", "pipe", "--device-root", "device"},
       "kelvor: --record pipe: cannot write: No such device or address\n"},
      {{"--headless", "--script", "s.script", "--record", "/dev/full"},
       "kelvor: --record /dev/full: cannot write: No space left on device\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    RunSpec spec = Spec(c.args, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    spec.timeoutMs = 10000;
    RunResult r = RunKelvor(spec);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(Exists(Path("end.png")));
  }
}

// A record file that takes no more partway through the session: the shell's
// file size limit (2048 bytes) stands for a disk that fills; the write fails
// the same way, with another reason.
TEST_F(Record, AFileThatFillsIsSaidAtOnceTheGameGoesOnAndTheRunFails) {
  // About must still open and close after the cut: the game went on.
  const std::string session = Script("drag 5 123 60 123 400\nkey ctrl+a\ntap \"ok\"\n", "session.script");
  RunSpec spec = Spec({"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"", KelvorPath(), "--headless", "--script",
                       session, "--record", "rec.script"},
                      {std::string(hostnames::clockVariable) + "=12:00:00.000"});
  spec.workingFolder = folder;
  RunResult r = RunProcess("/bin/sh", spec);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.err, "kelvor: --record rec.script: cannot write: File too large; the game goes on unrecorded\n");
  std::string text;
  ASSERT_TRUE(ReadFile(Path("rec.script"), &text));
  EXPECT_GT(text.size(), 1500u);
  EXPECT_LE(text.size(), 2048u);
  EXPECT_EQ(text.back(), '\n') << "the file ends in part of a line";
  RunResult replayed = RunKelvor(Spec({"--headless", "--script", "rec.script"}));
  EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
}

// A session longer than a script may hold: the recording stops at the
// limit with one line, the run fails, and the file replays.
TEST_F(Record, ARecordingStopsAtTheMostAScriptHoldsAndReplays) {
  // Drags from the taskbar, where the game does nothing: 17 lines of the
  // script give 557,073 lines of the recording.
  std::string session;
  for (int i = 0; i < 17; ++i) session += "drag 120 10 -32768 -32768 32767\n";
  RunSpec spec = Spec({"--headless", "--script", Script(session, "session.script"), "--record", "rec.script"});
  RunResult r = RunKelvor(spec);
  EXPECT_EQ(r.exitStatus, 1);
  std::string text;
  ASSERT_TRUE(ReadFile(Path("rec.script"), &text));
  EXPECT_EQ(r.err, "kelvor: --record rec.script: stopped at " + std::to_string(text.size()) +
                       " bytes, the most a script may hold; the game goes on unrecorded\n");
  EXPECT_LE(text.size(), host::MaxScriptBytes);
  EXPECT_GT(text.size(), host::MaxScriptBytes - 20);
  EXPECT_EQ(text.back(), '\n');
  spec.args = {"--headless", "--script", "rec.script"};
  RunResult replayed = RunKelvor(spec);
  EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
}

}  // namespace
}  // namespace e2e
