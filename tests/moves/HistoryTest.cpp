// HistoryTest.cpp: a game longer than the history holds forgets its oldest
// moves: undo then goes back as far as the moves kept, to the drum they
// started from, and no further.
#include <gtest/gtest.h>

#include "moves/History.h"
#include "moves/ProgramDrum.h"

namespace {

using solver::Move;

moves::History history;

TEST(History, AGameLongerThanTheHistoryUndoesBackToItsOldestMoveKept) {
  const solver::Position start = solver::StartPosition();
  moves::StartHistory(&history, start);
  const Move cycle[] = {Move::Upper, Move::Slide, Move::LowerBack, Move::Upper, Move::Lower};
  const int made = moves::MaxHistoryMoves + 7;
  solver::Position p = start, oldestKept = start;
  for (int i = 0; i < made; ++i) {
    if (i == made - moves::MaxHistoryMoves) oldestKept = p;
    p = solver::Apply(p, cycle[i % 5]);
    moves::RecordMove(&history, cycle[i % 5]);
  }
  EXPECT_TRUE(moves::SamePosition(history.now, p));
  int undone = 0;
  while (moves::CanUndo(history)) {
    solver::Position before = history.now;
    moves::MarkUndone(&history);
    ASSERT_TRUE(moves::SamePosition(solver::Apply(history.now, cycle[(made - 1 - undone) % 5]), before));
    ++undone;
  }
  EXPECT_EQ(undone, moves::MaxHistoryMoves);
  EXPECT_TRUE(moves::SamePosition(history.now, oldestKept));
  EXPECT_FALSE(moves::SamePosition(oldestKept, start));
}

}  // namespace
