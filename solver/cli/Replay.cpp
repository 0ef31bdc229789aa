// Replay.cpp: the headless host plays the script; once it is over the host
// calls the replay at each idle, and the replay goes through its phases:
// solving (read the end state and solve it), closing (whatever keeps a drag
// from reaching the game, About, a pop-up menu or the stylus still down, is
// closed by a script line), dragging (each move played as a drag), done.
// Every line goes through the same script reader and runner, one input
// event an idle as a script file would, and is checked (closed, or the drum
// moved exactly as the solution says) before it is kept. The answer is
// written at the end, whole, and its status ends the run.
#include "solver/cli/Replay.h"

#include <unistd.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "moves/DragChoice.h"
#include "moves/ProgramDrum.h"
#include "platform/Window.h"
#include "platform/host/HostMain.h"
#include "platform/host/cli/Output.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/script/Script.h"
#include "platform/host/script/ScriptRoom.h"
#include "puzzle/PuzzleGame.h"
#include "shell/ShellState.h"
#include "solver/cli/Answer.h"
#include "solver/cli/Status.h"

namespace solvecli {

namespace {

using moves::ChooseDrag;
using moves::ChooseStillDrag;
using moves::Drag;
using moves::ProgramPosition;
using moves::SamePosition;

constexpr int LineCapacity = 64;

class Replay {
 public:
  enum class Phase { Solving, Closing, Dragging, Done };

  Replay(const ReplayJob& job, int out) : job(job), out(out) {}

  // At each idle once the script is over: true while the replay has pushed
  // input and goes on; false once it is done, with its Status().
  bool Step();
  int Status() const { return status; }

 private:
  bool Begin();
  bool Solve();
  void PlanClosing();
  bool PlayLine(const char* line);
  bool PlayDrag();
  bool LinePlayed();
  bool ClosedAsPlanned();
  bool DragMadeItsMove();
  bool WriteScript();
  const char* MoveLabel() const;
  bool Finish(int exitStatus);
  [[gnu::format(printf, 3, 4)]] bool Fail(int exitStatus, const char* format, ...);

  const ReplayJob job;
  const int out;  // where the answer goes
  Phase phase = Phase::Solving;
  int status = 0;

  solver::Solution solution{};
  bool stillDrag = false;  // a solved drum that still shows unsolved: one drag that moves nothing
  int drags = 0;           // drags to play: solution.length, or 1 for the still drag
  int dragIndex = 0;       // the drag being played

  // The closing line, empty when nothing needs closing, and its comment.
  char closingLine[LineCapacity] = "";
  const char* closingNote = "";
  char dragLines[solver::MaxSolution][LineCapacity] = {};

  const char* playedLine = "";
  solver::Position before{};
  host::Script lineScript;
};

bool Replay::Finish(int exitStatus) {
  phase = Phase::Done;
  status = exitStatus;
  return false;
}

bool Replay::Fail(int exitStatus, const char* format, ...) {
  char what[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(what, sizeof what, format, args);
  va_end(args);
  cli::Say("%s", what);
  return Finish(exitStatus);
}

bool Replay::Step() {
  switch (phase) {
    case Phase::Solving: return Begin();
    case Phase::Closing:
    case Phase::Dragging:
      if (host::RunScriptStep(&lineScript)) return true;
      return LinePlayed();
    case Phase::Done: break;
  }
  return false;
}

// The line that closes what would take a drag's press away from the game,
// or none (empty): also none for the stylus held on a control, which no
// line frees.
void Replay::PlanClosing() {
  HWND capture = GetCapture();
  if (capture == mainWindow) {
    // A press on the game still down: lift it where it was last seen.
    POINT at{puzzleGame.lastPointerX, puzzleGame.lastPointerY};
    ClientToScreen(mainWindow, &at);
    std::snprintf(closingLine, LineCapacity, "up %d %d", at.x, at.y);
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
      std::snprintf(closingLine, LineCapacity, "tap %d %d", p.x, p.y);
      closingNote = "# first close the pop-up menu";
      return;
    }
  }
  if (capture) return;
  HWND front = GetForegroundWindow();
  // A dialog in front of the game (About) closes with its "ok".
  if (front && front != mainWindow) {
    std::snprintf(closingLine, LineCapacity, "tap \"ok\"");
    closingNote = "# first close the dialog";
  }
}

bool Replay::Solve() {
  solver::Position start = ProgramPosition();
  if (solver::IsSolved(start)) {
    solution.length = 0;
    stillDrag = job.asScript && !solved;
    return true;
  }
  char error[256];
  if (!job.solve(start, &solution, error, sizeof error)) return Fail(TablesFailed, "%s", error);
  // A path through a solved drum turns the background blue early: stop there.
  solver::Position p = start;
  for (int i = 0; i < solution.length; ++i) {
    p = solver::Apply(p, solution.moves[i]);
    if (solver::IsSolved(p)) solution.length = i + 1;
  }
  return true;
}

bool Replay::Begin() {
  if (!mainWindow || !IsWindow(mainWindow))
    return Fail(BadInput, "%s ends with the program closed: nothing to solve", job.scriptPath);
  // The run has started and the script played: only now is the clock's note worth a line.
  if (!std::getenv("KELVOR_CLOCK"))
    cli::Say("KELVOR_CLOCK is not set: a shuffle in %s follows this run's clock", job.scriptPath);
  // Refused before a long search, not after.
  if (job.asScript) {
    PlanClosing();
    if (!closingLine[0] && GetCapture())
      return Fail(BadInput, "%s ends with the stylus held on a control: end it with up", job.scriptPath);
  }
  if (!Solve()) return false;
  if (!job.asScript) {
    char text[AnswerCapacity];
    int length = FormatMoves(solution, text, sizeof text);
    return Finish(WriteAnswer(out, text, length) ? 0 : OutputFailed);
  }
  drags = stillDrag ? 1 : solution.length;
  if (closingLine[0]) {
    phase = Phase::Closing;
    return PlayLine(closingLine);
  }
  phase = Phase::Dragging;
  return drags ? PlayDrag() : WriteScript();
}

// Hands line to the script reader and the runner, which pushes its first
// event now.
bool Replay::PlayLine(const char* line) {
  char error[256];
  if (!host::ParseScript(host::ToolName(), line, &lineScript, error, sizeof error))
    return Fail(InternalError, "internal error: a line that does not read back: %s", error);
  playedLine = line;
  before = ProgramPosition();
  if (host::RunScriptStep(&lineScript)) return true;
  return LinePlayed();
}

const char* Replay::MoveLabel() const {
  return stillDrag ? "the drag that moves nothing" : solver::MoveName(solution.moves[dragIndex]);
}

bool Replay::PlayDrag() {
  Drag drag{};
  bool found = stillDrag ? ChooseStillDrag(&drag) : ChooseDrag(solution.moves[dragIndex], &drag);
  if (!found)
    return Fail(BadInput, "no ball for move %d (%s) can be pressed in the view %s ends in: turn the view and try again",
                dragIndex + 1, MoveLabel(), job.scriptPath);
  std::snprintf(dragLines[dragIndex], LineCapacity, "drag %d %d %d %d 1", drag.x1, drag.y1, drag.x2, drag.y2);
  return PlayLine(dragLines[dragIndex]);
}

// After the closing line: nothing holds the pointer, the game is in front,
// the drum as it was.
bool Replay::ClosedAsPlanned() {
  return !GetCapture() && GetForegroundWindow() == mainWindow && SamePosition(ProgramPosition(), before);
}

// After a drag: the drum holds exactly the solution's next position, the
// background is blue only after the last drag, and the drag is over.
bool Replay::DragMadeItsMove() {
  solver::Position want = stillDrag ? before : solver::Apply(before, solution.moves[dragIndex]);
  bool last = dragIndex + 1 == drags;
  return SamePosition(ProgramPosition(), want) && (solved != 0) == last && dragMode == DragNone && !GetCapture();
}

bool Replay::LinePlayed() {
  if (phase == Phase::Closing) {
    if (!ClosedAsPlanned()) return Fail(InternalError, "internal error: %s did not give the game back", playedLine);
    phase = Phase::Dragging;
    return drags ? PlayDrag() : WriteScript();
  }
  if (!DragMadeItsMove())
    return Fail(InternalError, "internal error: %s (move %d, %s) did not make that move in this view", playedLine,
                dragIndex + 1, MoveLabel());
  if (++dragIndex < drags) return PlayDrag();
  return WriteScript();
}

bool Replay::WriteScript() {
  static char text[(solver::MaxSolution + 8) * (LineCapacity + 1) + 256];
  int used = std::snprintf(text, sizeof text, "# %d moves\n", solution.length);
  auto add = [&](const char* line) { used += std::snprintf(text + used, sizeof text - used, "%s\n", line); };
  if (closingLine[0]) {
    add(closingNote);
    add(closingLine);
  }
  if (stillDrag) add("# solved, but the last shuffle left the background green: a drag that moves nothing");
  for (int i = 0; i < drags; ++i) add(dragLines[i]);
  // Appended to a script that is near the most a script may be, the lines
  // would leave a file that no longer plays: nothing is written then.
  unsigned long size = 0;
  if (!host::ScriptFileHasRoom(out, static_cast<unsigned long>(used), &size))
    return Fail(OutputFailed,
                "the answer would make the script %lu bytes long, more than the %lu a script may be: "
                "nothing written",
                size, host::MaxScriptBytes);
  return Finish(WriteAnswer(out, text, used) ? 0 : OutputFailed);
}

bool ReplayStep(void* context, int* status) {
  Replay* replay = static_cast<Replay*>(context);
  if (replay->Step()) return true;
  *status = replay->Status();
  return false;
}

}  // namespace

int RunReplay(const ReplayJob& job) {
  std::fflush(stdout);
  int answer = dup(STDOUT_FILENO);
  if (answer < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    cli::Say("stdout: %s", std::strerror(errno));
    return OutputFailed;
  }
  static Replay replay(job, answer);
  host::SetScriptEndedHook(ReplayStep, &replay);
  char program[] = "kelvor-solve", headless[] = "--headless", script[] = "--script";
  char* argv[] = {program, headless, script, const_cast<char*>(job.scriptPath), nullptr};
  int status = host::Main(4, argv);
  // The host ends the run with the replay's status once it is done; coming
  // back here means the host stopped first (it said why) or the program
  // was closed.
  if (status != 0) return status;
  cli::Say("%s ends with the program closed: nothing to solve", job.scriptPath);
  return BadInput;
}

}  // namespace solvecli
