// SolveOptionsFuzz.cpp: kelvor-solve's option and layout readers on any
// command line (the input's NUL bytes separate the arguments). A line that
// runs names exactly one task with only the switches that go with it and
// values within their ranges; a layout that reads is a position the drum can
// be in and reads back to the same letters; every refusal is one readable
// line naming the tool.
#include <cstring>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzMessage.h"
#include "solver/Position.h"
#include "solver/cli/CommandLine.h"
#include "solver/cli/Layout.h"

namespace {

void CheckTask(const solvecli::CommandLine& line) {
  using solvecli::Task;
  int tasks = (line.layout != nullptr) + (line.script != nullptr) + (line.statsCount != 0) + (line.bfsDepth >= 0);
  if (tasks != 1) fuzz::Broken("not exactly one task");
  bool named = line.task == Task::Layout   ? line.layout != nullptr
               : line.task == Task::Script ? line.script != nullptr
               : line.task == Task::Stats  ? line.statsCount != 0
                                           : line.bfsDepth >= 0;
  if (!named) fuzz::Broken("the task is not the one given");
  if (line.lowered && line.task != Task::Layout) fuzz::Broken("--lowered without --layout");
  if (line.asScript && line.task != Task::Script) fuzz::Broken("--as-script without --script");
  if (line.fast && (line.task == Task::Stats || line.task == Task::Bfs)) fuzz::Broken("--fast with a study");
  if ((line.seed >= 0) != (line.task == Task::Stats)) fuzz::Broken("--seed without --stats, or --stats without it");
  if (line.statsCount < 0 || line.statsCount > 1000000) fuzz::Broken("--stats out of range");
  if (line.seed > 4294967295ll) fuzz::Broken("--seed out of range");
  if (line.bfsDepth > 40) fuzz::Broken("--bfs out of range");
  if ((line.layout && !line.layout[0]) || (line.script && !line.script[0])) fuzz::Broken("an empty value");
}

void CheckLayout(const char* layout, bool lowered) {
  solver::Position p{};
  char error[256] = "";
  if (!solvecli::ParseLayout(layout, lowered, &p, error, sizeof error)) {
    if (std::strncmp(error, "--layout: ", 10) != 0) fuzz::Broken("a layout error that does not name --layout");
    char message[300];
    std::snprintf(message, sizeof message, "%s: %s", solvecli::ToolName, error);
    fuzz::CheckMessage(solvecli::ToolName, message);
    return;
  }
  if (!solver::IsValid(p)) fuzz::Broken("a layout that reads but is no position of the drum");
  if (p.raised == lowered) fuzz::Broken("the columns are not where --lowered says");
  char back[solver::SlotCount + 1];
  solvecli::FormatLayout(p, back);
  if (std::strcmp(back, layout) != 0) fuzz::Broken("the layout does not read back to its letters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CommandLine words(solvecli::ToolName, data, size);
  solvecli::CommandLine line;
  char error[512];
  error[0] = '\0';
  solvecli::ParseResult result =
      solvecli::ParseCommandLine(words.Count(), words.argv.data(), &line, error, sizeof error);
  if (result == solvecli::ParseResult::Error) fuzz::CheckMessage(solvecli::ToolName, error);
  if (result != solvecli::ParseResult::Run) return 0;
  CheckTask(line);
  if (line.task == solvecli::Task::Layout) CheckLayout(line.layout, line.lowered);
  return 0;
}
