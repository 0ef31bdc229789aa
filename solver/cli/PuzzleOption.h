// PuzzleOption.h: kelvor-solve --puzzle N|daily, read before the other
// options: it stands for the --layout of that puzzle's drum.
#pragma once

namespace solvecli {

// Rewrites argv (into a static array) with --puzzle V (or --puzzle=V),
// before any "--", replaced by --layout L [--lowered] for that puzzle's
// drum. False, with a one-line message (starting with the tool's name) in
// error, for a bad value, a --puzzle given twice or with --layout.
bool ReplacePuzzleOption(int* argc, char*** argv, char* error, int capacity);

// The help's lines for --puzzle.
const char* PuzzleUsageText();

}  // namespace solvecli
