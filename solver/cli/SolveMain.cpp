// SolveMain.cpp: kelvor-solve, the solver's command: reads the options, then
// solves a --layout or the end of a --script replay, or runs a study.
#include <unistd.h>
#include <cstdio>

#include "moves/MoveLayer.h"
#include "platform/host/cli/Output.h"
#include "platform/host/script/ErrorLine.h"
#include "solver/Solver.h"
#include "solver/cli/Answer.h"
#include "solver/cli/CommandLine.h"
#include "solver/cli/Layout.h"
#include "solver/cli/PuzzleOption.h"
#include "solver/cli/Replay.h"
#include "solver/cli/Status.h"
#include "solver/cli/Study.h"

namespace {

// The solver's notices on stderr, as every message is (escaped, the tool's
// name first). A build's progress is one line redrawn in place on a
// terminal, and a line at each step when --progress asks for it elsewhere.
struct NoticePrinter {
  bool terminal = false;
  bool drawn = false;  // a progress line is on the screen, unfinished
};

void EndProgress(NoticePrinter* p) {
  if (p->drawn) std::fputc('\n', stderr);
  p->drawn = false;
}

void NoticeLine(void* context, const char* text) {
  auto* p = static_cast<NoticePrinter*>(context);
  EndProgress(p);
  cli::Say("%s", text);
}

void NoticeProgress(void* context, const char* text, bool done) {
  auto* p = static_cast<NoticePrinter*>(context);
  if (!p->terminal) {
    if (text[0]) cli::Say("%s", text);
    return;
  }
  // The solver's own words and figures only, nothing from outside: no
  // escaping needed to redraw them.
  if (text[0]) {
    std::fprintf(stderr, "\r%s: %s\033[K", host::ToolName(), text);
    p->drawn = true;
  }
  if (done) EndProgress(p);
  std::fflush(stderr);
}

int SolveLayout(const solvecli::CommandLine& line, const solver::SolveOptions& options) {
  solver::Position start{};
  char error[256];
  if (!solvecli::ParseLayout(line.layout, line.lowered, &start, error, sizeof error)) {
    cli::Say("%s", error);
    return solvecli::BadInput;
  }
  solver::Solution solution{};
  if (!solver::IsSolved(start)) {
    bool ok = line.fast ? solver::SolveFast(start, options, &solution, error, sizeof error)
                        : solver::SolveOptimal(start, options, &solution, error, sizeof error);
    if (!ok) {
      cli::Say("%s", error);
      return solvecli::TablesFailed;
    }
  }
  char text[solvecli::AnswerCapacity];
  int length = solvecli::FormatMoves(solution, text, sizeof text);
  return solvecli::WriteAnswer(STDOUT_FILENO, text, length) ? solvecli::Answered : solvecli::OutputFailed;
}

// The options of the --script task's search, for the solver it hands the
// replay.
solver::SolveOptions scriptOptions;
bool scriptFast = false;

bool SolveWithTables(const solver::Position& start, solver::Solution* solution, char* error, int capacity) {
  return scriptFast ? solver::SolveFast(start, scriptOptions, solution, error, capacity)
                    : solver::SolveOptimal(start, scriptOptions, solution, error, capacity);
}

int SolveScript(const solvecli::CommandLine& line, const solver::SolveOptions& options) {
  scriptOptions = options;
  scriptFast = line.fast;
  return solvecli::RunReplay({line.script, line.asScript, SolveWithTables});
}

}  // namespace

int main(int argc, char** argv) {
  host::SetToolName(solvecli::ToolName);
  cli::CheckOutputAtExit();
  // A replayed script may take moves back and make them again, as the game does.
  moves::InstallMoveLayer();
  solvecli::CommandLine line;
  char error[512];
  if (!solvecli::ReplacePuzzleOption(&argc, &argv, error, sizeof error)) {
    host::PrintErrorLine(error);
    return solvecli::BadInput;
  }
  switch (solvecli::ParseCommandLine(argc, argv, &line, error, sizeof error)) {
    case solvecli::ParseResult::Help:
      std::fputs(solvecli::UsageText(), stdout);
      std::fputs(solvecli::PuzzleUsageText(), stdout);
      return solvecli::Answered;
    case solvecli::ParseResult::Version: std::fputs(solvecli::VersionText(), stdout); return solvecli::Answered;
    case solvecli::ParseResult::Error: host::PrintErrorLine(error); return solvecli::BadInput;
    case solvecli::ParseResult::Run: break;
  }
  static NoticePrinter printer;
  printer.terminal = isatty(STDERR_FILENO) == 1;
  static solver::Notices notices;
  notices.context = &printer;
  notices.line = NoticeLine;
  if (printer.terminal || line.progress) notices.progress = NoticeProgress;
  solver::SolveOptions options;
  options.progress = line.progress;
  options.notices = &notices;
  switch (line.task) {
    case solvecli::Task::Layout: return SolveLayout(line, options);
    case solvecli::Task::Script: return SolveScript(line, options);
    case solvecli::Task::Stats:
      return solvecli::RunStats(static_cast<int>(line.statsCount), static_cast<unsigned>(line.seed), options);
    case solvecli::Task::Bfs: return solvecli::RunBfs(static_cast<int>(line.bfsDepth), options);
  }
  return solvecli::BadInput;
}
