// PuzzleOption.cpp: --puzzle turned into the layout of the puzzle's drum,
// made by the same generator as the game's (moves/puzzles/Puzzles.h).
#include "solver/cli/PuzzleOption.h"

#include <cstdio>
#include <cstring>

#include "moves/puzzles/Puzzles.h"
#include "solver/cli/CommandLine.h"
#include "solver/cli/Layout.h"

namespace solvecli {

namespace {

// Turns --puzzle into an equivalent --layout before the ordinary option parser sees the arguments.
// One pass finds the option and its conflicts, the value becomes a position, and a second pass
// copies the arguments with the replacement in place. The new argv and the strings added to it are
// static, so they outlive the call.
constexpr int MaxArguments = 256;
char* rewritten[MaxArguments + 2];
char layoutText[solver::SlotCount + 1];
char layoutOption[] = "--layout";
char loweredOption[] = "--lowered";

}  // namespace

bool ReplacePuzzleOption(int* argc, char*** argv, char* error, int capacity) {
  const char* value = nullptr;
  bool layoutGiven = false;
  int at = -1, taken = 0;
  for (int i = 1; i < *argc; ++i) {
    const char* a = (*argv)[i];
    // Arguments after "--" are not options, so a --puzzle there is copied through as it stands.
    if (std::strcmp(a, "--") == 0) break;
    if (std::strcmp(a, "--layout") == 0 || std::strncmp(a, "--layout=", 9) == 0) layoutGiven = true;
    const bool joined = std::strncmp(a, "--puzzle=", 9) == 0;
    if (!joined && std::strcmp(a, "--puzzle") != 0) continue;
    if (value) {
      std::snprintf(error, capacity, "%s: --puzzle is given twice", ToolName);
      return false;
    }
    if (!joined && i + 1 >= *argc) {
      std::snprintf(error, capacity, "%s: --puzzle needs a value (a number 1..999999 or daily)", ToolName);
      return false;
    }
    value = joined ? a + 9 : (*argv)[i + 1];
    at = i;
    taken = joined ? 1 : 2;
  }
  // Without --puzzle, argc and argv stay untouched.
  if (!value) return true;
  // Tested after the loop, so the two options clash in either order.
  if (layoutGiven) {
    std::snprintf(error, capacity, "%s: --puzzle and --layout cannot be combined", ToolName);
    return false;
  }
  if (*argc > MaxArguments) {
    std::snprintf(error, capacity, "%s: more than %d arguments", ToolName, MaxArguments);
    return false;
  }
  long number = 0, date = 0;
  char why[160];
  if (!moves::ReadPuzzleValue(value, &number, &date, why, sizeof why)) {
    std::snprintf(error, capacity, "%s: --puzzle: %s", ToolName, why);
    return false;
  }
  const solver::Position p = moves::PuzzlePosition(number);
  FormatLayout(p, layoutText);
  int n = 0;
  for (int i = 0; i < *argc; ++i) {
    if (i == at) {
      rewritten[n++] = layoutOption;
      rewritten[n++] = layoutText;
      // The letters alone do not say where the columns are; ParseLayout takes them as raised
      // without this.
      if (!p.raised) rewritten[n++] = loweredOption;
      // Steps over a separate value: for "--puzzle 7" at 1, i becomes 2 and copying resumes at 3.
      i += taken - 1;
      continue;
    }
    rewritten[n++] = (*argv)[i];
  }
  rewritten[n] = nullptr;
  *argc = n;
  *argv = rewritten;
  return true;
}

const char* PuzzleUsageText() {
  return "  --puzzle N         solve the numbered puzzle N (1..999999) of the game, from\n"
         "                     its start; --puzzle daily: today's (local date)\n";
}

}  // namespace solvecli
