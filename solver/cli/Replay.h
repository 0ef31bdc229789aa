// Replay.h: kelvor-solve --script: plays the script through the headless
// host exactly as kelvor --headless does, with this program linked in, then
// reads the drum and view the script ends in and solves them. With
// --as-script the answer is a script of drags, each played at once on the
// same device and checked against the solution before it is written.
#pragma once

#include "solver/Position.h"
#include "solver/Solver.h"

namespace solvecli {

// Solves the drum a replay ends with, which is not solved: the moves into
// solution, or false with a one-line reason in error (the run then ends
// with status 1).
using ReplaySolver = bool (*)(const solver::Position& start, solver::Solution* solution, char* error, int capacity);

struct ReplayJob {
  const char* scriptPath;
  bool asScript;
  ReplaySolver solve;
};

// Runs the whole replay, with the answer on stdout. The replayed program
// and its host may write on stdout too (a help-viewer request is reported
// there): those lines go to stderr, so that stdout carries the answer alone
// and an --as-script answer can be appended as is. The host ends the
// process with the replay's status once it is done: 0 when the answer was
// written whole, otherwise the status of what went wrong, which has been
// said on stderr. Returns only when the run ended before the script was
// over (the host's status and its message), or with the program closed (2).
int RunReplay(const ReplayJob& job);

}  // namespace solvecli
