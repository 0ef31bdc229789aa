// BetweenActions.cpp: the layer's idle call between actions, and the moves
// of a restart or a puzzle's set-up.
#include "moves/BetweenActions.h"

#include "moves/Answers.h"
#include "moves/MoveWatch.h"
#include "moves/Progress.h"
#include "moves/puzzles/Puzzles.h"
#include "platform/host/session/SessionLog.h"

namespace moves {

namespace {

// How often the answer being worked out is looked for.
constexpr int AnswerPollMs = 50;
// The solver child's answers are optimal; the page's own solver may give a
// near-shortest one.
#ifdef __EMSCRIPTEN__
constexpr bool ShortestIsExact = false;
#else
constexpr bool ShortestIsExact = true;
#endif

// The shortest solution of a solved puzzle's start is being worked out.
bool askingShortest;

}  // namespace

// Between actions: the progress brought up to date, its time logged when
// due, and the shortest solution worked out for a solved notice. A replay
// logs nothing and asks for nothing: the log's own words bring the time.
host::ActionStep BetweenActions(unsigned long nowMs) {
  Look();
  const bool replaying = session::Replaying();
  ProgressIdle(nowMs, replaying);
  if (replaying) return {false, -1};
  long ms = 0;
  if (TimeDue(&ms)) {
    // Alone at its idle call, as an action's drag is, so that a replay
    // reads it at the same place.
    host::LogPlayerAction(host::PlayerAction::Time, ms);
    return {true, 0};
  }
  solver::Position start{};
  const char* why = "";
  if (!askingShortest && ShortestWanted(&start)) {
    askingShortest = StartAnswer(start, nullptr, &why);
    if (!askingShortest) TakeShortest(-1, false);
  }
  if (!askingShortest) return {false, -1};
  solver::Solution solution{};
  switch (PollAnswer(&solution, &why)) {
    case AnswerState::Working: return {false, AnswerPollMs};
    case AnswerState::Ready: TakeShortest(solution.length, ShortestIsExact); break;
    case AnswerState::None:
    case AnswerState::Failed: TakeShortest(-1, false); break;
  }
  askingShortest = false;
  ProgressIdle(nowMs, false);
  return {false, -1};
}

void DropShortest() {
  if (!askingShortest) return;
  askingShortest = false;
  TakeShortest(-1, false);
}

int SequenceOf(host::PlayerAction kind, long number, const History& history, solver::Move* sequence) {
  if (kind == host::PlayerAction::Restart) {
    const int count = MovesSinceStart(history);
    for (int i = 0; i < count; ++i) sequence[i] = Inverse(history.moves[history.made - 1 - i]);
    return count;
  }
  return PuzzleMoves(kind == host::PlayerAction::Daily ? DailyNumber(number) : number, sequence);
}

}  // namespace moves
