// MoveNewsTest.cpp: the drum's changes as the page's screen reader hears of
// them: each move a drag makes, by hand or by the layer's undo, counts once
// with its direction as seen on the screen, upright and upside down; a
// shuffle counts once as a shuffle; a view turn is no change.
#include <gtest/gtest.h>

#include <vector>

#include "moves/DragChoice.h"
#include "moves/MoveNews.h"
#include "moves/MoveWatch.h"
#include "tests/moves/LayerRun.h"

namespace {

using moves::DrumChange;
using movestest::DragLine;
using solver::Move;

struct Step {
  std::string line;                  // a script line; "move N": the drag ChooseDrag picks for move N
  std::vector<DrumChange> expected;  // the changes it adds
};

// (the move, its change seen upright, seen upside down); a slide's depends
// on where it takes the columns.
struct MoveSeen {
  Move move;
  DrumChange upright, flipped;
};
constexpr MoveSeen Seen[] = {
    {Move::Upper, DrumChange::UpperLeft, DrumChange::UpperRight},
    {Move::UpperBack, DrumChange::UpperRight, DrumChange::UpperLeft},
    {Move::Lower, DrumChange::LowerLeft, DrumChange::LowerRight},
    {Move::LowerBack, DrumChange::LowerRight, DrumChange::LowerLeft},
};

TEST(MoveNews, EveryMoveCountsOnceWithItsDirectionOnScreen) {
  std::vector<Step> steps = {{"tap \"New\"", {}}, {"tap \"Shuffle\"", {DrumChange::Shuffled}}};
  for (bool flipped : {false, true}) {
    if (flipped) {
      // Tipped 200 degrees beside the drum: upside down, and no change.
      steps.push_back({DragLine(232, 60, 232, 160, 6), {}});
      steps.push_back({DragLine(232, 60, 232, 160, 6), {}});
    }
    for (const MoveSeen& m : Seen)
      steps.push_back({"move " + std::to_string(static_cast<int>(m.move)), {flipped ? m.flipped : m.upright}});
    // Upright the columns start raised: the slides take them down, up, and
    // the undo down again. Upside down they start lowered, and going up
    // they go down the screen: on the screen it is the same again.
    steps.push_back({"move 4", {DrumChange::ColumnsDown}});
    steps.push_back({"move 4", {DrumChange::ColumnsUp}});
    steps.push_back({"undo", {DrumChange::ColumnsDown}});
  }

  bool flippedSeen = false;
  unsigned before = 0;
  movestest::LayerRun run;
  run.next = [&](int index) -> std::string {
    before = moves::News().serial;
    if (index >= static_cast<int>(steps.size())) return "";
    const std::string& line = steps[index].line;
    if (line.rfind("move ", 0) != 0) return line;
    moves::Drag drag{};
    EXPECT_TRUE(moves::ChooseDrag(static_cast<Move>(std::stoi(line.substr(5))), &drag)) << line;
    return DragLine(drag.x1, drag.y1, drag.x2, drag.y2);
  };
  run.after = [&](int index, const std::string& line) {
    SCOPED_TRACE(steps[index].line + ": " + line);
    flippedSeen = flippedSeen || moves::ViewUpsideDown();
    // The layer looks at the next idle call: what the line did is seen then.
    moves::Look();
    const moves::DrumNews& news = moves::News();
    const std::vector<DrumChange>& expected = steps[index].expected;
    ASSERT_EQ(news.serial - before, expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(news.recent[(before + i) % moves::RecentChanges], expected[i]) << "change " << i;
  };
  EXPECT_EQ(movestest::RunWithLayer(run), 0);
  EXPECT_TRUE(flippedSeen) << "the view never turned upside down";
}

}  // namespace
