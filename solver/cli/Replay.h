// Replay.h: kelvor-solve --script: plays the script through the headless
// host exactly as kelvor --headless does, with this program linked in, then
// reads the drum and view the script ends in and solves them. With
// --as-script the answer is a script of drags, each played at once on the
// same device and checked against the solution before it is written.
#pragma once

#include <cstdio>

#include "solver/Solver.h"

namespace solvecli {

struct ReplayJob {
  const char* scriptPath;
  bool asScript;
  bool fast;
  solver::SolveOptions solve;
  std::FILE* out;  // where the answer goes
};

// Runs the whole replay and returns the exit status: 0 answered (printed to
// job.out), otherwise an error has been printed on stderr. Ends the process
// itself when the answer is out, as the headless host ends a run.
int RunReplay(const ReplayJob& job);

}  // namespace solvecli
