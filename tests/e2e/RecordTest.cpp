// RecordTest.cpp: --record from the outside: a headless session recorded
// and played again to the same picture, with the fixed clock or the real
// one; an unwritable record file stops the start with one line.
#include "platform/host/names/HostNames.h"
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
      "tap \"Quit\"\ntap \"No\"\n", "session.script");
  const struct {
    const char* what;
    std::vector<std::string> env;
  } runs[] = {{"fixed clock", {clock + "=09:41:07.250"}}, {"real clock", {clock}}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    RunResult recorded =
        RunKelvor(Spec({"--headless", "--script", session, "--record", "rec.script", "--screenshot", "rec.png"}, run.env));
    ASSERT_EQ(recorded.exitStatus, 0) << recorded.err;
    std::string text;
    ASSERT_TRUE(ReadFile(Path("rec.script"), &text));
    const std::string head = "# " + clock + "=";
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    const std::string started = text.substr(head.size(), 12);
    if (run.env[0].find('=') != std::string::npos) {
      EXPECT_EQ(started, "09:41:07.250");
    }

    RunResult replayed =
        RunKelvor(Spec({"--headless", "--script", "rec.script", "--screenshot", "replay.png"}, {clock + "=" + started}));
    ASSERT_EQ(replayed.exitStatus, 0) << replayed.err;
    // The taskbar's clock reads the real clock again as it paints, and may
    // have turned to the next minute; the rest is the session's.
    const int from = run.env[0].find('=') != std::string::npos ? 0 : TaskbarRows;
    EXPECT_EQ(RowsDiffering(Screen("rec.png"), Screen("replay.png"), from), 0)
        << "the replay of\n" << text << "ends elsewhere";
  }
}

TEST_F(Record, AnUnwritableFileStopsTheStartWithOneLine) {
  ASSERT_TRUE(WriteFile(Path("s.script"), "tap 120 150\n"));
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    RunResult r = RunKelvor(Spec(c.args, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}));
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(Exists(Path("end.png")));
  }
}

}  // namespace
}  // namespace e2e
