// CommandLine.h: the options of kelvor-solve, checked before anything runs.
#pragma once

namespace solvecli {

enum class Task { Layout, Script, Stats, Bfs };

struct CommandLine {
  Task task = Task::Layout;
  const char* layout = nullptr;  // --layout L
  bool lowered = false;          // --lowered
  const char* script = nullptr;  // --script FILE
  bool asScript = false;         // --as-script
  bool fast = false;             // --fast
  bool progress = false;         // --progress
  int statsCount = 0;            // --stats N
  unsigned seed = 0;             // --seed S
  int bfsDepth = -1;             // --bfs D
};

enum class ParseResult { Run, Help, Error };

// Parses argv[1..]. Error: a one-line message naming what is wrong is in
// error. Help: --help was asked for.
ParseResult ParseCommandLine(int argc, char** argv, CommandLine* line, char* error, int capacity);

// The --help text, several lines.
const char* UsageText();

}  // namespace solvecli
