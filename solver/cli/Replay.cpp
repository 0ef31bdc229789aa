// Replay.cpp: the headless host plays the script; once it is over the host
// calls back here at each idle. The first call reads the end state and
// solves. With --as-script, whatever keeps a drag from reaching the game
// (About, a pop-up menu, the stylus still down) is closed first by a script
// line, and then each drag is played: every line goes through the same
// script reader and runner, one input event an idle as a script file would,
// and is checked (closed, or the drum moved exactly as the solution says)
// before it is kept.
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
#include "moves/DragChoice.h"
#include "moves/ProgramDrum.h"

namespace solvecli {

namespace {

using moves::ChooseDrag;
using moves::ChooseStillDrag;
using moves::Drag;
using moves::ProgramPosition;
using moves::SamePosition;

const ReplayJob* job;
bool reached;  // the script is over and the program still runs

solver::Solution solution;
bool stillDrag;  // a solved drum that still shows unsolved: one drag that moves nothing
int drags;       // drags to play: solution.length, or 1 for the still drag

// The answer's lines: the closing line (if any), then one drag a move.
constexpr int LineCapacity = 64;
char lines[solver::MaxSolution + 2][LineCapacity];
int closing;  // 0 or 1 closing lines before the drags
int next;     // line being played
bool playing;
solver::Position before;
host::Script lineScript;

[[noreturn, gnu::format(printf, 2, 3)]] void Stop(int status, const char* format, ...) {
  std::fprintf(stderr, "kelvor-solve: ");
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::exit(status);
}

// The line that closes what would take a drag's press away from the game,
// or none (empty).
const char* closingNote;  // the closing line's comment

void PlanClosing(char* line, int capacity) {
  line[0] = '\0';
  const char* path = job->scriptPath;
  HWND capture = GetCapture();
  if (capture == mainWindow) {
    // A press on the game still down: lift it where it was last seen.
    POINT at{puzzleGame.lastPointerX, puzzleGame.lastPointerY};
    ClientToScreen(mainWindow, &at);
    std::snprintf(line, capacity, "up %d %d", at.x, at.y);
    closingNote = "# first lift the stylus";
    return;
  }
  if (capture && menuBar && GetWindow(capture, GW_OWNER) == menuBar) {
    // An open pop-up menu takes every tap and closes on one beside its items.
    RECT menu{};
    GetWindowRect(capture, &menu);
    const POINT beside[] = {{DeviceScreenWidth - 6, 40}, {5, 40}, {DeviceScreenWidth - 6, 5}};
    for (const POINT& p : beside) {
      if (p.x >= menu.left && p.x < menu.right && p.y >= menu.top && p.y < menu.bottom) continue;
      std::snprintf(line, capacity, "tap %d %d", p.x, p.y);
      closingNote = "# first close the pop-up menu";
      return;
    }
  }
  if (capture) Stop(2, "%s ends with the stylus held on a control: end it with up", path);
  HWND front = GetForegroundWindow();
  // A dialog in front of the game (About) closes with its "ok".
  if (front && front != mainWindow) {
    std::snprintf(line, capacity, "tap \"ok\"");
    closingNote = "# first close the dialog";
  }
}

int DragIndex() { return next - closing; }

const char* MoveLabel() {
  return stillDrag ? "the drag that moves nothing" : solver::MoveName(solution.moves[DragIndex()]);
}

// Hands line `next` to the script reader and the runner, which pushes its
// first event now.
bool PlayLine() {
  char error[256];
  if (!host::ParseScript("kelvor-solve", lines[next], &lineScript, error, sizeof error))
    Stop(1, "internal error: a line that does not read back: %s", error);
  before = ProgramPosition();
  playing = true;
  return host::RunScriptStep(&lineScript);
}

bool PlayDrag() {
  Drag drag{};
  bool found = stillDrag ? ChooseStillDrag(&drag) : ChooseDrag(solution.moves[DragIndex()], &drag);
  if (!found)
    Stop(2, "no ball for move %d (%s) can be pressed in the view %s ends in: turn the view and try again",
         DragIndex() + 1, MoveLabel(), job->scriptPath);
  std::snprintf(lines[next], LineCapacity, "drag %d %d %d %d 1", drag.x1, drag.y1, drag.x2, drag.y2);
  return PlayLine();
}

// After the closing line: nothing holds the pointer, the game is in front,
// the drum as it was.
void CheckClosed() {
  if (GetCapture() || GetForegroundWindow() != mainWindow || !SamePosition(ProgramPosition(), before))
    Stop(1, "internal error: %s did not give the game back", lines[next]);
}

// After a drag: the drum holds exactly the solution's next position, the
// background is blue only after the last drag, and the drag is over.
void CheckDrag() {
  solver::Position want = stillDrag ? before : solver::Apply(before, solution.moves[DragIndex()]);
  bool last = DragIndex() + 1 == drags;
  if (!SamePosition(ProgramPosition(), want) || (solved != 0) != last || dragMode != DragNone || GetCapture())
    Stop(1, "internal error: %s (move %d, %s) did not make that move in this view", lines[next], DragIndex() + 1,
         MoveLabel());
}

void PrintScript() {
  std::fprintf(job->out, "# %d moves\n", solution.length);
  if (closing) std::fprintf(job->out, "%s\n", closingNote);
  if (stillDrag)
    std::fprintf(job->out, "# solved, but the last shuffle left the background green: a drag that moves nothing\n");
  for (int i = 0; i < closing + drags; ++i) std::fprintf(job->out, "%s\n", lines[i]);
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

// The first line to play, or false when the answer is complete.
bool Begin() {
  if (!mainWindow || !IsWindow(mainWindow))
    Stop(2, "%s ends with the program closed: nothing to solve", job->scriptPath);
  // Refused before a long search, not after.
  if (job->asScript) PlanClosing(lines[0], LineCapacity);
  Solve();
  if (!job->asScript) {
    PrintMoves(job->out, solution);
    return false;
  }
  drags = stillDrag ? 1 : solution.length;
  closing = drags && lines[0][0] ? 1 : 0;
  if (drags == 0) {
    PrintScript();
    return false;
  }
  return closing ? PlayLine() : PlayDrag();
}

bool ScriptEnded(void*) {
  if (!reached) {
    reached = true;
    return Begin();
  }
  if (playing && host::RunScriptStep(&lineScript)) return true;
  playing = false;
  if (next < closing) CheckClosed();
  else CheckDrag();
  if (++next < closing + drags) return PlayDrag();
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
