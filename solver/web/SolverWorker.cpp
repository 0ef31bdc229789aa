// SolverWorker.cpp: the solver as the page's second module, run in a Web
// Worker beside the game so that a table build or a long search never holds
// up the page. The worker's script (solver-worker.js) puts the stored table
// files into the module's folder before the tables are wanted and keeps
// what the library wrote there afterwards; the library itself loads,
// checks, builds and writes them exactly as it does natively.
//
// A question is a drum in the command line's letters ("LAYOUT" with the
// columns raised, "LAYOUT lowered" without); the answer is its moves in
// short notation separated by spaces (empty for a solved drum), or "!"
// followed by why there is none.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "solver/Beam.h"
#include "solver/Cells.h"
#include "solver/SharedTables.h"
#include "solver/Solver.h"
#include "solver/TableCache.h"
#include "solver/cli/Layout.h"

namespace {

// What a build reports, handed on to the worker's script: the library's
// share of the build done, as a number; its lines, as they are.
EM_JS(void, kelvor_worker_progress, (double fraction), { Module.onTablesProgress(fraction); });
EM_JS(void, kelvor_worker_line, (const char* text), { Module.onTablesLine(UTF8ToString(text)); });

int perimeterDepth;
char folder[256];
char answer[512];
char tableFile[64];

// The page's last beam before the optimal search (see the answer below).
constexpr solver::BeamShape PageWidestBeam{40000, solver::MaxSolution};

void Line(void*, const char* text) { kelvor_worker_line(text); }
void Fraction(void*, double done) { kelvor_worker_progress(done); }

const solver::Notices notices{nullptr, Line, nullptr, Fraction};

solver::SolveOptions Options() {
  solver::SolveOptions o;
  o.cacheFolder = folder;
  o.perimeterDepth = perimeterDepth;
  o.notices = &notices;
  return o;
}

const char* Say(const char* format, const char* what) {
  std::snprintf(answer, sizeof answer, format, what);
  return answer;
}

}  // namespace

extern "C" {

// The name of a table file the tables of depth are kept in (which: 0 the
// pattern table, 1 the perimeter), for the worker's storage; null past the
// last.
EMSCRIPTEN_KEEPALIVE const char* kelvor_solver_table_file(int which, int depth) {
  if (which == 0) return solver::PairTableFileName;
  if (which != 1) return nullptr;
  std::snprintf(tableFile, sizeof tableFile, "%s", solver::PerimeterFileName(depth).c_str());
  return tableFile;
}

// Loads the tables from tableFolder, building and writing there any that is
// missing or damaged. Null when they are ready, else why not.
EMSCRIPTEN_KEEPALIVE const char* kelvor_solver_prepare(const char* tableFolder, int depth) {
  std::snprintf(folder, sizeof folder, "%s", tableFolder);
  perimeterDepth = depth;
  char error[384];
  solver::SolveOptions o = Options();
  if (!solver::SharedTables(o, error, sizeof error)) return Say("!%s", error);
  return nullptr;
}

// The quick answer for the drum in question (see above).
EMSCRIPTEN_KEEPALIVE const char* kelvor_solver_answer(const char* question) {
  char layout[solver::SlotCount + 1] = {0};
  char rest[16] = {0};
  char error[384];
  if (std::sscanf(question, "%26s %15s", layout, rest) < 1 || (rest[0] && std::strcmp(rest, "lowered") != 0))
    return Say("!a question the solver cannot read: '%s'", question);
  solver::Position p{};
  if (!solvecli::ParseLayout(layout, rest[0] != 0, &p, error, sizeof error)) return Say("!%s", error);
  solver::Solution s{};
  // The library's quick beams, on one thread, then one wider still: the
  // page's perimeter is shallower than the native one, so the library's
  // beams miss more often (3 of 100 random positions), and this one caught
  // every one they missed in 200. It keeps 40000 positions, with the steps
  // back of its earlier beams: some 22 MB beside the tables' 85 MB, in the
  // module's 128. Only when it misses too does the optimal search answer,
  // slowly.
  const solver::Tables* tables = solver::IsValid(p) ? solver::SharedTables(Options(), error, sizeof error) : nullptr;
  const bool found = tables && (solver::SearchQuick(*tables, solver::Encode(p), &s, 1) ||
                                solver::SearchBeam(*tables, solver::Encode(p), PageWidestBeam, &s, 1));
  if (!found && !solver::SolveOptimal(p, Options(), &s, error, sizeof error)) return Say("!%s", error);
  answer[0] = '\0';
  for (int i = 0; i < s.length; ++i) {
    std::strcat(answer, i ? " " : "");
    std::strcat(answer, solver::MoveName(s.moves[i]));
  }
  return answer;
}

}  // extern "C"
