// CommandLine.cpp: kelvor-solve's options: one task (--layout, --script,
// --stats or --bfs) and the switches that go with it. The shared reader
// checks each value; how they combine is checked here.
#include "solver/cli/CommandLine.h"

#include <cstdio>
#include <iterator>

#include "platform/host/names/HostNames.h"

namespace solvecli {

namespace {

// Turns argv into a checked CommandLine in two passes: a table ties each option to the field it
// fills, then the rules on combinations run over those fields. The defaults in CommandLine double
// as the marks for "not given", so the second pass needs no other record of what was typed. The
// first rule broken ends the parse, so one message comes out even when several rules are broken.
// The fields are to be used only after Run, since a refused line is already partly filled. The
// help and version texts stand apart from the parse.
constexpr long long StatsMax = 1000000;
constexpr long long BfsDepthMax = 40;
// The largest 32-bit unsigned value. The fields are long long, so it fits and -1 stays free to
// mean "not given".
constexpr long long SeedMax = 4294967295ll;

}  // namespace

// The ranges for N, S and D are spelled out in this text, not taken from StatsMax, SeedMax and
// BfsDepthMax: change both together.
const char* UsageText() {
  return "usage: kelvor-solve --layout L [--lowered] [--fast] [--progress]\n"
         "       kelvor-solve --script FILE [--as-script] [--fast] [--progress]\n"
         "       kelvor-solve --stats N --seed S [--progress]\n"
         "       kelvor-solve --bfs D [--progress]\n"
         "       kelvor-solve --help | --version\n"
         "  --layout L     the drum as 26 letters, slot 0 to 25 (column A rows 0-5,\n"
         "                 B rows 1-4, C and D rows 0-5, E rows 1-4): R O G B Y K for\n"
         "                 red, orange, green, blue, yellow, near-black, . for an empty\n"
         "                 end slot\n"
         "  --lowered      the long columns are lowered (empty slots 0, 10, 16; raised:\n"
         "                 5, 15, 21)\n"
         "  --script FILE  play FILE on the headless device as kelvor --headless does,\n"
         "                 and solve the drum and view it ends in (KELVOR_CLOCK fixes\n"
         "                 the clock)\n"
         "  --as-script    print drags to append to FILE instead: first \"# N moves\",\n"
         "                 then one drag a move, for the view the drum is seen in\n"
         "  --fast         a near-optimal answer at once instead of an optimal one\n"
         "  --progress     search depth and nodes per second on stderr\n"
         "  --stats N      solve N random positions (1..1000000), print the distances\n"
         "  --seed S       the random seed of --stats (0..4294967295)\n"
         "  --bfs D        count the positions at each distance from solved, up to D\n"
         "                 (0..40) or as deep as memory allows\n"
         "  -h, --help     show this text\n"
         "  -V, --version  show the version\n"
         "  A value may also be given as --name=VALUE; -- ends the options.\n"
         "Output: the number of moves alone on the first line, then the moves:\n"
         "  U  upper ring one column step A->B->C->D->E   U'  the other way\n"
         "  L  lower ring one column step A->B->C->D->E   L'  the other way\n"
         "  S  the long columns slide to their other position\n"
         "With --as-script, About, a pop-up menu or a press still down at the end is\n"
         "closed first by one line (tap \"ok\", a tap beside the menu, up), also when the\n"
         "drum is already solved.\n"
         "Exit status: 0 answered, 1 the tables, the device or the output failed (the\n"
         "answer was not written whole), 2 a bad option, layout or script, or a script\n"
         "that ends with the program closed or a control held down, 3 a script's\n"
         "tap \"CAPTION\" found nothing, 4 the program ended before the script was over\n"
         "(the first command not played is named).\n";
}

// The buffer is static, so the pointer stays valid after the return and each call writes the same
// text again. A line over 63 characters would be cut.
const char* VersionText() {
  static char text[64];
  std::snprintf(text, sizeof text, "%s %s\n", ToolName, hostnames::version);
  return text;
}

ParseResult ParseCommandLine(int argc, char** argv, CommandLine* line, char* error, int capacity) {
  *line = CommandLine{};
  // The entries point into *line, so the reset to defaults has to come first. Each lower bound
  // keeps the default out of reach: --stats starts at 1 because 0 means not given, while --seed
  // and --bfs accept 0 and so use -1.
  const cli::Option table[] = {
      cli::HelpOption(),
      cli::VersionOption(),
      cli::TextOption("--layout", &line->layout),
      cli::FlagOption("--lowered", &line->lowered),
      cli::TextOption("--script", &line->script),
      cli::FlagOption("--as-script", &line->asScript),
      cli::FlagOption("--fast", &line->fast),
      cli::FlagOption("--progress", &line->progress),
      cli::NumberOption("--stats", 1, StatsMax, &line->statsCount),
      cli::NumberOption("--seed", 0, SeedMax, &line->seed),
      cli::NumberOption("--bfs", 0, BfsDepthMax, &line->bfsDepth),
  };
  ParseResult read = cli::ReadOptions(ToolName, table, static_cast<int>(std::size(table)), argc, argv, error, capacity);
  // Help, version and errors leave before the combination rules; otherwise a lone --help would be
  // refused for naming no task.
  if (read != ParseResult::Run) return read;
  auto refuse = [&](const char* what) { return cli::Refuse(ToolName, error, capacity, "%s", what); };
  bool seedGiven = line->seed >= 0;
  // Each term adds 0 or 1. "--stats 5 --bfs 0" gives 0 + 0 + 1 + 1 = 2 and is refused, as depth 0
  // counts as given.
  int tasks = (line->layout != nullptr) + (line->script != nullptr) + (line->statsCount != 0) + (line->bfsDepth >= 0);
  if (tasks == 0) return refuse("give --layout L, --script FILE, --stats N or --bfs D (see --help)");
  if (tasks > 1) return refuse("--layout, --script, --stats and --bfs go one at a time");
  // Exactly one task is set by now, so Bfs can be what remains once the other three are ruled out.
  // The rules below read task and must follow this line.
  line->task = line->layout ? Task::Layout : line->script ? Task::Script : line->statsCount ? Task::Stats : Task::Bfs;
  if (line->lowered && line->task != Task::Layout) return refuse("--lowered goes with --layout");
  if (line->asScript && line->task != Task::Script)
    return refuse("--as-script needs --script FILE (the drags depend on the view it ends in)");
  if (line->task == Task::Stats && !seedGiven) return refuse("--stats needs --seed S");
  // With the rule above, a seed is present exactly when the task is Stats.
  if (seedGiven && line->task != Task::Stats) return refuse("--seed goes with --stats");
  if (line->fast && (line->task == Task::Stats || line->task == Task::Bfs))
    return refuse("--fast goes with --layout or --script (the study is exact)");
  return ParseResult::Run;
}

}  // namespace solvecli
