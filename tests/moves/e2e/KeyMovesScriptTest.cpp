// KeyMovesScriptTest.cpp: the keys' moves in kelvor's scripts ("play WORD"):
// each plays the drag that makes its move in the view shown, in a normal
// and in an upside-down view, to the picture of the matching drag; a ball
// key's move is a move (undo takes it back); one that cannot be played
// says why; the recording keeps the drags, which replay to the same picture.
#include "tests/e2e/Harness.h"
#include "tests/moves/e2e/KeyMoves.h"

namespace e2e {
namespace {

class KeyMovesScript : public HostTest {};

TEST_F(KeyMovesScript, EachKeyPlaysTheMatchingDragInANormalAndAnUpsideDownView) {
  for (const keymoves::View& view : keymoves::Views()) {
    SCOPED_TRACE(view.name);
    std::string keys = std::string(view.setup) + Shot(view.name + "-0.png");
    std::string drags = keys;
    int i = 0;
    for (const keymoves::Step& step : view.steps) {
      ++i;
      keys += "play " + step.word + "\n" + Shot(view.name + "-key" + std::to_string(i) + ".png");
      drags += step.drag + "\n" + Shot(view.name + "-drag" + std::to_string(i) + ".png");
    }
    RunResult played = RunKelvor(
        Spec({"--headless", "--script", Script(keys, view.name + ".keys"), "--record", Path(view.name + ".rec")}));
    ASSERT_EQ(played.exitStatus, 0) << played.err;
    EXPECT_EQ(played.err, "");
    RunResult dragged = RunKelvor(Spec({"--headless", "--script", Script(drags, view.name + ".drags")}));
    ASSERT_EQ(dragged.exitStatus, 0) << dragged.err;
    Image before = Picture(view.name + "-0.png");
    for (size_t k = 1; k <= view.steps.size(); ++k) {
      SCOPED_TRACE(view.steps[k - 1].word);
      Image key = Picture(view.name + "-key" + std::to_string(k) + ".png");
      EXPECT_EQ(key, Picture(view.name + "-drag" + std::to_string(k) + ".png"));
      EXPECT_NE(key, before) << "the key changed nothing";
      before = key;
    }
    // The recording holds the drags the keys played, and replays to the end.
    std::string recorded;
    ASSERT_TRUE(ReadFile(Path(view.name + ".rec"), &recorded));
    EXPECT_EQ(recorded.find("play "), std::string::npos) << recorded;
    std::string clock = recorded.substr(2, recorded.find('\n') - 2);
    RunResult replay = RunKelvor(
        Spec({"--headless", "--script", Path(view.name + ".rec"), "--screenshot", Path(view.name + "-replay.png")},
             {clock}));
    ASSERT_EQ(replay.exitStatus, 0) << replay.err;
    EXPECT_EQ(Picture(view.name + "-replay.png"), before);
  }
}

TEST_F(KeyMovesScript, ABallKeysMoveIsTakenBackAndAMoveThatCannotBePlayedSaysWhy) {
  const std::string script =
      Script("tap \"New\"\ntap \"Shuffle\"\n" + Shot("shuffled.png") + "play columns-up\nplay lower-right\n" +
             Shot("turned.png") + "play view-left\nundo\n" + Shot("undone.png"));
  RunResult run = RunKelvor(Spec({"--headless", "--script", script}));
  EXPECT_EQ(run.exitStatus, 0);
  // The drum starts with the long columns up.
  EXPECT_EQ(run.err, "kelvor: " + script + ":4: play columns-up: the long columns are as far up as they go\n");
  EXPECT_NE(Picture("turned.png"), Picture("shuffled.png"));
  // Undo takes the ring's turn back in the view the arrow turned to: the
  // view turn is no move.
  const std::string back = Script("tap \"New\"\ntap \"Shuffle\"\nplay view-left\n", "back.script");
  RunResult expected = RunKelvor(Spec({"--headless", "--script", back, "--screenshot", Path("expected.png")}));
  ASSERT_EQ(expected.exitStatus, 0) << expected.err;
  EXPECT_EQ(Picture("undone.png"), Picture("expected.png"));

  RunResult bad = RunKelvor(Spec({"--headless", "--script", Script("play sideways\n", "bad.script")}));
  EXPECT_EQ(bad.exitStatus, 2);
  EXPECT_NE(bad.err.find("bad.script:1: play: \"sideways\" is not a key's move (upper-left,"), std::string::npos)
      << bad.err;
}

}  // namespace
}  // namespace e2e
