// ContinueTest.cpp: --continue from the outside, headless. A session played
// into a device folder leaves its log there; a continue replays it and its
// first picture must be, pixel for pixel, the headless screen at the last
// point nothing was held open: the end of the session, or just before the
// dialog, pop-up, press or end that was left. A log that cannot be
// continued is set aside with one line and a new game starts.
#include <sys/stat.h>

#include "platform/host/names/HostNames.h"
#include "tests/e2e/Harness.h"

namespace e2e {
namespace {

const std::string clockVariable = hostnames::clockVariable;
// The session's clock; the continues run under the harness's other one, so
// a shuffle comes out right only from the log's clock.
const std::string sessionClock = clockVariable + "=09:41:07.250";

const std::string shuffle = "tap \"New\"\ntap \"Shuffle\"\n";
const std::string moves = "drag 120 123 160 123\ndrag 120 200 120 240\n";

class Continue : public HostTest {
 protected:
  std::string Device() const { return Path("device"); }

  RunResult Play(const std::string& script, const std::string& name) {
    return RunKelvor(Spec({"--headless", "--device-root", Device(), "--script", Script(script, name)}, {sessionClock}));
  }

  // A continue of the device folder's log, its first picture saved as shot.
  RunResult ContinueTo(const std::string& shot, const std::string& more = "") {
    std::vector<std::string> args{"--headless", "--continue", "--device-root", Device(), "--screenshot", Path(shot)};
    if (!more.empty()) args.insert(args.end(), {"--script", Script(more, shot + ".script")});
    RunResult run = RunKelvor(Spec(args));
    KeepOnFailure(Path(shot));
    return run;
  }

  // The headless screen after script, played afresh with the session's clock.
  Image Expected(const std::string& script, const std::string& shot) {
    RunResult run = RunKelvor(
        Spec({"--headless", "--script", Script(script, shot + ".script"), "--screenshot", Path(shot)}, {sessionClock}));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    KeepOnFailure(Path(shot));
    return Picture(shot);
  }

  std::string Log() {
    std::string text;
    ReadFile(Device() + "/session.log", &text);
    return text;
  }
};

TEST_F(Continue, TheFirstPictureIsTheScreenWhereNothingWasHeld) {
  const struct {
    const char* what;
    std::string session;
    std::string restPoint;  // the part of the session the continue shows
  } cases[] = {
      {"a shuffle and moves", shuffle + moves, shuffle + moves},
      {"view turns", shuffle + "drag 20 200 60 170 5\ndrag 220 100 180 60 7\n" + moves,
       shuffle + "drag 20 200 60 170 5\ndrag 220 100 180 60 7\n" + moves},
      {"full screen", shuffle + "tap \"Full\"\n" + moves, shuffle + "tap \"Full\"\n" + moves},
      {"upside down", shuffle + "drag 20 280 20 130 30\n" + moves, shuffle + "drag 20 280 20 130 30\n" + moves},
      {"undo and redo", shuffle + moves + "undo\nredo\nundo\n", shuffle + moves + "undo\nredo\nundo\n"},
      {"About opened and closed", shuffle + "key ctrl+a\ntap \"ok\"\n" + moves,
       shuffle + "key ctrl+a\ntap \"ok\"\n" + moves},
      {"About left open", shuffle + moves + "key ctrl+a\n", shuffle + moves},
      {"a pop-up left open", shuffle + moves + "tap \"New\"\n", shuffle + moves},
      {"a press left down", shuffle + moves + "down 120 123\nmove 130 123\nmove 150 123\n", shuffle + moves},
      {"Quit > No", shuffle + moves + "tap \"Quit\"\ntap \"No\"\n", shuffle + moves + "tap \"Quit\"\ntap \"No\"\n"},
      {"Ctrl+Q at the end", shuffle + moves + "key ctrl+q\n", shuffle + moves},
      {"the window left in the background", shuffle + moves + "deactivate\n", shuffle + moves},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveTree(Device());
    const std::string id = std::to_string(++n);
    RunResult played = Play(c.session, "session-" + id + ".script");
    ASSERT_EQ(played.exitStatus, 0) << played.err;
    const Image expected = Expected(c.restPoint, "expected-" + id + ".png");
    RunResult continued = ContinueTo("continued-" + id + ".png");
    ASSERT_EQ(continued.exitStatus, 0) << continued.err;
    EXPECT_EQ(continued.err, "");
    EXPECT_TRUE(Picture("continued-" + id + ".png") == expected);
  }
}

// The continued session is the same session: what was left open is gone
// from its log, what is played next is added, and a second continue shows
// both parts.
TEST_F(Continue, AContinuedSessionGoesOnInTheSameLog) {
  ASSERT_EQ(Play(shuffle + moves + "key ctrl+a\n", "first.script").exitStatus, 0);
  const std::string more = "drag 20 200 60 170 5\ndrag 120 123 80 123\n";
  RunResult continued = ContinueTo("middle.png", more);
  ASSERT_EQ(continued.exitStatus, 0) << continued.err;
  const std::string log = Log();
  EXPECT_EQ(log.find("key 65"), std::string::npos) << "About's Ctrl+A is still in the log:\n" << log;
  EXPECT_EQ(log.rfind("kelvor-session 1 kelvor ", 0), 0u) << log;
  EXPECT_EQ(log.find("clock 09:41:07.250\n"), log.find('\n') + 1) << log;

  RunResult again = ContinueTo("again.png");
  ASSERT_EQ(again.exitStatus, 0) << again.err;
  EXPECT_TRUE(Picture("again.png") == Expected(shuffle + moves + more, "expected.png"));
}

// The replay brings the moves' history back: undo takes back moves made
// before the continue, and redo makes again one undone before it.
TEST_F(Continue, TheHistoryOfMovesComesBackWithTheGame) {
  ASSERT_EQ(Play(shuffle + moves, "first.script").exitStatus, 0);
  // Once the replay is over the taskbar shows the time now: the continue's clock.
  ASSERT_EQ(RunKelvor(Spec({"--headless", "--screenshot", Path("now.png")})).exitStatus, 0);
  const Image now = Picture("now.png");
  RunResult undone = ContinueTo("undone.png", "undo\nundo\n");
  ASSERT_EQ(undone.exitStatus, 0) << undone.err;
  EXPECT_EQ(undone.err, "");
  EXPECT_TRUE(Picture("undone.png") == WithTaskbarOf(Expected(shuffle, "shuffled.png"), now))
      << "undo all the way is the shuffled drum";

  RunResult redone = ContinueTo("redone.png", "redo\n");
  ASSERT_EQ(redone.exitStatus, 0) << redone.err;
  EXPECT_EQ(redone.err, "");
  EXPECT_TRUE(Picture("redone.png") == WithTaskbarOf(Expected(shuffle + "drag 120 123 160 123\n", "one.png"), now));
}

TEST_F(Continue, ALogThatCannotBeContinuedIsSetAsideAndANewGameStarts) {
  const std::string good = "kelvor-session 1 kelvor " + std::string(hostnames::version) + "\nclock 09:41:07.250\n";
  const struct {
    const char* what;
    std::string log;
    std::string said;  // in the one line on stderr
  } cases[] = {
      {"not a log", "hello\n", "line 1: not a session log's version line"},
      {"empty", "", "line 1: no version line"},
      {"another version", "kelvor-session 1 kelvor 0.9\nclock 09:41:07.250\n", "written by another version"},
      {"another format", "kelvor-session 2 kelvor 1.3\n", "written by another version"},
      {"no clock", good.substr(0, good.find('\n') + 1) + "down 1 2\n", "line 2: no clock line"},
      {"a bad event", good + "down 120 123\nrest\nmove 1\nrest\n",
       "line 5: \"move 1\" is not an input event, action or mark"},
      {"a key out of range", good + "key 300 0\nrest\n", "line 3:"},
      {"an unknown word", good + "down 1 2\nrest\njump\nrest\n",
       "line 5: \"jump\" is not an input event, action or mark"},
      {"input after the end", good + "down 1 2\nrest\nend 0\nup 1 2\n", "line 6: input after the session's end"},
  };
  ASSERT_EQ(RunKelvor(Spec({"--headless", "--screenshot", Path("fresh.png")})).exitStatus, 0);
  const Image fresh = Picture("fresh.png");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveTree(Device());
    ASSERT_EQ(mkdir(Device().c_str(), 0700), 0);
    ASSERT_TRUE(WriteFile(Device() + "/session.log", c.log));
    RunResult run = ContinueTo("started.png");
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("set aside as " + Device() + "/session.log.set-aside"), std::string::npos) << run.err;
    std::string aside;
    EXPECT_TRUE(ReadFile(Device() + "/session.log.set-aside", &aside));
    EXPECT_EQ(aside, c.log);
    EXPECT_TRUE(Picture("started.png") == fresh);
    // The new game keeps a log of its own, with the clock it started with.
    EXPECT_EQ(Log().rfind(good.substr(0, good.find('\n') + 1) + "clock 12:00:00.000\n", 0), 0u) << Log();
  }
}

// A log cut off in the middle of a line (the run was killed as it wrote)
// continues from what it holds; no log at all starts a new game quietly.
TEST_F(Continue, ACutOffLineIsLeftOutAndNoLogStartsAfresh) {
  ASSERT_EQ(Play(shuffle + moves, "session.script").exitStatus, 0);
  ASSERT_TRUE(WriteFile(Device() + "/session.log", Log() + "down 120 12"));
  RunResult run = ContinueTo("cut.png");
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Picture("cut.png") == Expected(shuffle + moves, "expected.png"));

  RemoveTree(Device());
  RunResult none = ContinueTo("none.png");
  EXPECT_EQ(none.exitStatus, 0) << none.err;
  EXPECT_EQ(none.err, "");
  ASSERT_EQ(RunKelvor(Spec({"--headless", "--screenshot", Path("fresh.png")})).exitStatus, 0);
  EXPECT_TRUE(Picture("none.png") == Picture("fresh.png"));
}

// --continue with what it cannot go with is refused before anything runs.
TEST_F(Continue, OptionsItCannotGoWithAreRefusedWithOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"--continue", "--record", "r.script"}, "kelvor: --continue and --record cannot be combined"},
      {{"--headless", "--continue"}, "kelvor: --continue in a --headless run needs --device-root"},
      {{"--continue", "--continue"}, "kelvor: --continue given twice"},
  };
  for (const auto& c : cases) {
    RunResult run = RunKelvor(Spec(c.args));
    EXPECT_EQ(run.exitStatus, 2) << c.said;
    EXPECT_EQ(run.err.rfind(c.said, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(Exists(Path("r.script")));
  }
}

}  // namespace
}  // namespace e2e
