// CommandLine.h: the options of kelvor-solve, checked before anything runs.
#pragma once

#include "platform/host/cli/OptionReader.h"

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
  long long statsCount = 0;      // --stats N; 0: not given
  long long seed = -1;           // --seed S; -1: not given
  long long bfsDepth = -1;       // --bfs D; -1: not given
};

using ParseResult = cli::Reading;

// The name kelvor-solve's messages start with.
constexpr const char* ToolName = "kelvor-solve";

// Parses argv[1..]: each option as "--name VALUE" or "--name=VALUE", "--"
// ending the options. Error: a one-line message naming what is wrong
// (starting with "kelvor-solve: ", raw) is in error. Help, Version: --help
// (-h) or --version (-V) was asked for.
ParseResult ParseCommandLine(int argc, char** argv, CommandLine* line, char* error, int capacity);

// The --help text, several lines.
const char* UsageText();
// The --version line, "kelvor-solve 1.3\n".
const char* VersionText();

}  // namespace solvecli
