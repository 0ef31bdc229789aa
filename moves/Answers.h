// Answers.h: the solver's answer for a drum, worked out away from the game:
// in a child process, so that the game goes on answering its input while
// the search runs (and while the tables load or, the first time, are built
// into the cache), and holds none of the tables' memory afterwards.
#pragma once

#include "solver/Solver.h"

namespace moves {

enum class AnswerState { None, Working, Ready, Failed };

// Where the solver keeps its tables; a test points it at a folder of its own.
void SetAnswerOptions(const solver::SolveOptions& options);

// Starts working out an optimal solution of p, dropping any answer under way.
// say (may be null) gets each line the solver has for the player meanwhile:
// the first time, that its tables are being built, about how long that
// takes and where they are kept. False, with why, when no worker can be
// started.
bool StartAnswer(const solver::Position& p, void (*say)(const char* line), const char** why);

// The state of the answer under way. Ready: the solution is in *out (and the
// state goes back to None). Failed: why says what went wrong (likewise).
AnswerState PollAnswer(solver::Solution* out, const char** why);

// Stops an answer under way and forgets it.
void CancelAnswer();

}  // namespace moves
