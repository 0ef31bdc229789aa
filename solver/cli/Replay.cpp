// Replay.cpp: the headless host plays the script; once it is over the host
// calls back here at each idle. The first call reads the end state, refuses
// states no drag can start from, and solves; with --as-script each later
// call plays the next drag through the same script runner, one input event
// an idle as a script file would, and checks the drum moved exactly as the
// solution says before the drag is kept.
#include "solver/cli/Replay.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/Window.h"
#include "platform/host/HostMain.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/script/Script.h"
#include "puzzle/PuzzleGame.h"
#include "shell/ShellState.h"
#include "solver/cli/Answer.h"
#include "solver/cli/DragChoice.h"
#include "solver/cli/ProgramDrum.h"

namespace solvecli {

namespace {

const ReplayJob* job;
bool reached;  // the script is over and the program still runs

solver::Solution solution;
bool stillDrag;    // a solved drum that still shows unsolved: one drag that moves nothing
int drags;         // drags to play: solution.length, or 1 for the still drag
int played;        // drags played and checked
bool playing;      // a drag is being played
solver::Position before;
Drag current;

constexpr int LineCapacity = 64;
char lines[solver::MaxSolution + 1][LineCapacity];
host::Script dragScript;

[[noreturn, gnu::format(printf, 2, 3)]] void Stop(int status, const char* format, ...) {
  std::fprintf(stderr, "kelvor-solve: ");
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::exit(status);
}

// The states a drag cannot start from, each with what to do about it.
void RefuseEndState() {
  const char* path = job->scriptPath;
  if (!mainWindow || !IsWindow(mainWindow)) Stop(2, "%s ends with the program closed: nothing to solve", path);
  HWND capture = GetCapture();
  if (capture && capture != mainWindow && menuBar && GetWindow(capture, GW_OWNER) == menuBar)
    Stop(2, "%s ends with a pop-up menu open: close it first (tap beside it)", path);
  if (capture) Stop(2, "%s ends with the stylus down: end it with up", path);
  HWND front = GetForegroundWindow();
  if (front && front != mainWindow)
    Stop(2, "%s ends with a dialog (About) in front of the game: close it first (tap \"ok\")", path);
}

const char* MoveLabel(int index) { return stillDrag ? "the drag that moves nothing" : solver::MoveName(solution.moves[index]); }

// Plays drag number `played`: written as a script line, read by the script
// reader and handed to the runner, which pushes its first event now.
bool StartDrag() {
  bool found = stillDrag ? ChooseStillDrag(&current) : ChooseDrag(solution.moves[played], &current);
  if (!found)
    Stop(2, "no ball for move %d (%s) can be pressed in the view %s ends in: turn the view and try again",
         played + 1, MoveLabel(played), job->scriptPath);
  std::snprintf(lines[played], LineCapacity, "drag %d %d %d %d 1", current.x1, current.y1, current.x2, current.y2);
  char error[256];
  if (!host::ParseScript("kelvor-solve", lines[played], &dragScript, error, sizeof error))
    Stop(1, "internal error: a drag that does not read back: %s", error);
  before = ProgramPosition();
  playing = true;
  return host::RunScriptStep(&dragScript);
}

// After a drag: the drum holds exactly the solution's next position, the
// background is blue only after the last drag, and the drag is over.
void CheckDrag() {
  solver::Position want = stillDrag ? before : solver::Apply(before, solution.moves[played]);
  bool last = played + 1 == drags;
  if (!SamePosition(ProgramPosition(), want) || (solved != 0) != last || dragMode != DragNone || GetCapture())
    Stop(1, "internal error: %s (move %d, %s) did not make that move in this view", lines[played], played + 1,
         MoveLabel(played));
  playing = false;
  ++played;
}

void PrintScript() {
  std::fprintf(job->out, "# %d moves\n", solution.length);
  if (stillDrag)
    std::fprintf(job->out, "# solved, but the last shuffle left the background green: a drag that moves nothing\n");
  for (int i = 0; i < drags; ++i) std::fprintf(job->out, "%s\n", lines[i]);
  std::fflush(job->out);
}

void Solve() {
  solver::Position start = ProgramPosition();
  if (solver::IsSolved(start)) {
    solution.length = 0;
    stillDrag = job->asScript && !solved;
    return;
  }
  char error[256];
  bool ok = job->fast ? solver::SolveFast(start, job->solve, &solution, error, sizeof error)
                      : solver::SolveOptimal(start, job->solve, &solution, error, sizeof error);
  if (!ok) Stop(1, "%s", error);
  // A path through a solved drum turns the background blue early: stop there.
  solver::Position p = start;
  for (int i = 0; i < solution.length; ++i) {
    p = solver::Apply(p, solution.moves[i]);
    if (solver::IsSolved(p)) solution.length = i + 1;
  }
}

bool ScriptEnded(void*) {
  if (!reached) {
    reached = true;
    RefuseEndState();
    Solve();
    if (!job->asScript) {
      PrintMoves(job->out, solution);
      return false;
    }
    drags = stillDrag ? 1 : solution.length;
    if (drags == 0) {
      PrintScript();
      return false;
    }
    return StartDrag();
  }
  if (playing && host::RunScriptStep(&dragScript)) return true;
  CheckDrag();
  if (played < drags) return StartDrag();
  PrintScript();
  return false;
}

}  // namespace

int RunReplay(const ReplayJob& replay) {
  job = &replay;
  host::SetScriptEndedHook(ScriptEnded, nullptr);
  char program[] = "kelvor-solve", headless[] = "--headless", script[] = "--script";
  char* argv[] = {program, headless, script, const_cast<char*>(replay.scriptPath), nullptr};
  int status = host::Main(4, argv);
  // The hook ends the process once it has answered; coming back here means
  // the host stopped first (it said why) or the program was closed.
  if (status != 0) return status;
  std::fprintf(stderr, "kelvor-solve: %s ends with the program closed: nothing to solve\n", replay.scriptPath);
  return 2;
}

}  // namespace solvecli
