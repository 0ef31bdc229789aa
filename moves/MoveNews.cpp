// MoveNews.cpp: the numbered changes of the drum, kept in a small ring.
#include "moves/MoveNews.h"

#include "moves/DragChoice.h"
#include "moves/ProgramDrum.h"

namespace moves {

namespace {

DrumNews news;

// move, made in the view shown now; raisedAfter: the columns' position it
// left.
DrumChange ChangeOnScreen(solver::Move move, bool raisedAfter) {
  // Upper and Lower (A->B->...) take a ring's front to the left; a slide
  // from raised lowers the columns. Seen upside down, both the other way.
  const bool flipped = ViewUpsideDown();
  switch (move) {
    case solver::Move::Upper: return flipped ? DrumChange::UpperRight : DrumChange::UpperLeft;
    case solver::Move::UpperBack: return flipped ? DrumChange::UpperLeft : DrumChange::UpperRight;
    case solver::Move::Lower: return flipped ? DrumChange::LowerRight : DrumChange::LowerLeft;
    case solver::Move::LowerBack: return flipped ? DrumChange::LowerLeft : DrumChange::LowerRight;
    case solver::Move::Slide: break;
  }
  return !raisedAfter != flipped ? DrumChange::ColumnsDown : DrumChange::ColumnsUp;
}

}  // namespace

const DrumNews& News() { return news; }

void NoteDrumChange(const solver::Position& before, const solver::Position& after) {
  if (SamePosition(before, after)) return;
  DrumChange change = DrumChange::Shuffled;
  for (int m = 0; m < solver::MoveCount; ++m)
    if (SamePosition(solver::Apply(before, static_cast<solver::Move>(m)), after)) {
      change = ChangeOnScreen(static_cast<solver::Move>(m), after.raised);
      break;
    }
  news.recent[news.serial % RecentChanges] = change;
  ++news.serial;
}

}  // namespace moves
