// MovesScriptTest.cpp: the game's undo and redo end to end, through kelvor
// --headless: script lines that take moves back and make them again, their
// recording (the words, not the drags they play) and its replay to the same
// picture, and the same picture as the player's own drag.
#include <algorithm>
#include <sstream>

#include "tests/e2e/Harness.h"

namespace {

// At the start view a ball of the upper ring faces the viewer at (120, 123)
// and one of the lower ring at (120, 190).
const std::string Shuffle = "tap \"New\"\ntap \"Shuffle\"\n";
const std::string TurnUpper = "drag 120 123 100 123 4\n";      // one step
const std::string TurnUpperBack = "drag 120 123 140 123 4\n";  // the step back
const std::string TurnLowerBack = "drag 120 190 140 190 4\n";
const std::string SlideDown = "drag 120 123 120 143 4\n";
const std::string TurnView = "drag 232 280 200 200 6\n";  // beside the drum

using e2e::Lines;

std::vector<std::string> Without(std::vector<std::string> lines, const std::vector<std::string>& words) {
  std::erase_if(lines,
                [&](const std::string& line) { return std::find(words.begin(), words.end(), line) != words.end(); });
  return lines;
}

class MovesScript : public e2e::HostTest {
 protected:
  std::string Recording(const std::string& name) {
    std::string text;
    EXPECT_TRUE(e2e::ReadFile(Path(name), &text)) << name;
    return text;
  }
};

// Undo and redo between the player's drags and view turns: the recording
// holds the player's input as it was sent and the actions as their words;
// played again, it paints the same picture and records itself unchanged.
TEST_F(MovesScript, RecordedUndoAndRedoReplayToTheSamePicture) {
  // The drags are made before the view turns, where their balls are known.
  const std::string actions = Shuffle + TurnUpper + SlideDown + TurnLowerBack + TurnView + "undo\nundo\nredo\n" +
                              TurnView + "undo\nundo\nundo\nredo\nredo\nredo\nredo\n";
  const std::string plain = Shuffle + TurnUpper + SlideDown + TurnLowerBack + TurnView + TurnView;
  e2e::RunResult withActions = RunKelvor(e2e::Spec({"--headless", "--script", Script(actions, "actions.script"),
                                                    "--record", "actions.rec", "--screenshot", Path("actions.png")}));
  ASSERT_EQ(withActions.exitStatus, 0) << withActions.err;
  // The last undo and the last redo find nothing left.
  const std::vector<std::string> said = Lines(withActions.err);
  ASSERT_EQ(said.size(), 2u) << withActions.err;
  EXPECT_TRUE(said[0].ends_with("actions.script:13: undo: nothing to take back")) << said[0];
  EXPECT_TRUE(said[1].ends_with("actions.script:17: redo: nothing to make again")) << said[1];
  e2e::RunResult withoutActions =
      RunKelvor(e2e::Spec({"--headless", "--script", Script(plain, "plain.script"), "--record", "plain.rec"}));
  ASSERT_EQ(withoutActions.exitStatus, 0) << withoutActions.err;

  const std::vector<std::string> recorded = Lines(Recording("actions.rec"));
  int undos = 0, redos = 0;
  for (const std::string& line : recorded) {
    undos += line == "undo";
    redos += line == "redo";
  }
  EXPECT_EQ(undos, 4);
  EXPECT_EQ(redos, 4) << "a refused action was recorded";
  EXPECT_EQ(Without(recorded, {"undo", "redo"}), Lines(Recording("plain.rec")))
      << "the actions' drags were recorded as input";

  KeepOnFailure(Path("actions.png"));
  e2e::RunResult replay = RunKelvor(e2e::Spec(
      {"--headless", "--script", Path("actions.rec"), "--record", "replay.rec", "--screenshot", Path("replay.png")}));
  ASSERT_EQ(replay.exitStatus, 0) << replay.err;
  EXPECT_EQ(replay.err, "");
  EXPECT_EQ(Picture("replay.png"), Picture("actions.png"));
  EXPECT_EQ(Recording("replay.rec"), Recording("actions.rec"));
}

// From the solved start: the undo of a move paints exactly what the
// player's drag back paints (blue, the Shuffle button), its redo what the
// first drag painted.
TEST_F(MovesScript, UndoAndRedoPaintWhatThePlayersDragsPaint) {
  const std::string once = TurnUpper + Shot("once.png") + "\n";
  e2e::RunResult byHand = RunKelvor(
      e2e::Spec({"--headless", "--script", Script(once + TurnUpperBack + Shot("back.png") + "\n", "hand.script")}));
  ASSERT_EQ(byHand.exitStatus, 0) << byHand.err;
  e2e::RunResult byUndo = RunKelvor(e2e::Spec(
      {"--headless", "--script",
       Script(TurnUpper + "undo\n" + Shot("undone.png") + "\nredo\n" + Shot("redone.png") + "\n", "undo.script")}));
  ASSERT_EQ(byUndo.exitStatus, 0) << byUndo.err;
  const e2e::Image back = Picture("back.png"), once_ = Picture("once.png");
  EXPECT_NE(back, once_);
  EXPECT_EQ(Picture("undone.png"), back);
  EXPECT_EQ(Picture("redone.png"), once_);
}

// Action lines in scripts: checked with the rest of the script, and one that
// cannot be played says why, names its line and lets the script go on.
TEST_F(MovesScript, ActionLinesThatCannotBePlayedSayWhy) {
  const struct {
    const char* name;
    std::string script;
    int status;
    const char* message;
  } cases[] = {
      {"an argument", "undo 2\n", 2, "run.script:1: "},
      {"nothing made", "undo\n", 0, "run.script:1: undo: nothing to take back"},
      {"nothing undone", TurnUpper + "redo\n", 0, "run.script:2: redo: nothing to make again"},
      {"solved", "hint\n", 0, "run.script:1: hint: the drum is already solved"},
      {"About open", TurnUpper + "key ctrl+a\nundo\n", 0, "run.script:3: undo: a dialog is open"},
      {"pop-up open", TurnUpper + "tap \"New\"\nundo\n", 0, "run.script:3: undo: a menu is open"},
      {"stylus down", TurnUpper + "down 232 280\nundo\nup 232 280\n", 0, "run.script:3: undo: the stylus is down"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::RunResult run = RunKelvor(e2e::Spec({"--headless", "--script", Script(c.script)}));
    EXPECT_EQ(run.exitStatus, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
