// Replay.h: kelvor-solve --script: plays the script through the headless
// host exactly as kelvor --headless does, with this program linked in, then
// reads the drum and view the script ends in and solves them. With
// --as-script the answer is a script of drags, each played at once on the
// same device and checked against the solution before it is written.
#pragma once

#include "solver/Solver.h"

namespace solvecli {

struct ReplayJob {
  const char* scriptPath;
  bool asScript;
  bool fast;
  solver::SolveOptions solve;
  int out;  // the file descriptor the answer goes to
};

// Runs the whole replay. The host ends the process with the replay's status
// once it is done: 0 when the answer was written whole to job.out, otherwise
// the status of what went wrong, which has been said on stderr. Returns
// only when the run ended before the script was over (the host's status and
// its message), or with the program closed (2).
int RunReplay(const ReplayJob& job);

}  // namespace solvecli
