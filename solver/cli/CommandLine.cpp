// CommandLine.cpp: kelvor-solve's options: one task (--layout, --script or
// --stats) and the switches that go with it; every value checked here.
#include "solver/cli/CommandLine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace solvecli {

namespace {

constexpr int StatsMax = 1000000;
constexpr int BfsDepthMax = 40;

[[gnu::format(printf, 3, 4)]] ParseResult Fail(char* error, int capacity, const char* format, ...) {
  int used = std::snprintf(error, capacity, "kelvor-solve: ");
  va_list args;
  va_start(args, format);
  if (used >= 0 && used < capacity) std::vsnprintf(error + used, capacity - used, format, args);
  va_end(args);
  return ParseResult::Error;
}

// Decimal digits only, at most max.
bool Whole(const char* text, unsigned long long max, unsigned long long* value) {
  if (!text[0] || std::strlen(text) > 12) return false;
  unsigned long long v = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    v = v * 10 + static_cast<unsigned>(*p - '0');
  }
  if (v > max) return false;
  *value = v;
  return true;
}

}  // namespace

const char* UsageText() {
  return "usage: kelvor-solve --layout L [--lowered] [--fast] [--progress]\n"
         "       kelvor-solve --script FILE [--as-script] [--fast] [--progress]\n"
         "       kelvor-solve --stats N --seed S [--progress]\n"
         "       kelvor-solve --bfs D [--progress]\n"
         "  --layout L      the drum as 26 letters, slot 0 to 25 (column A rows 0-5, B rows 1-4,\n"
         "                  C rows 0-5, D rows 0-5, E rows 1-4): R O G B Y K for red, orange,\n"
         "                  green, blue, yellow, near-black, . for an empty end slot\n"
         "  --lowered       the long columns are lowered (empty slots 0, 10, 16; else 5, 15, 21)\n"
         "  --script FILE   play FILE on the headless device as kelvor --headless does and\n"
         "                  solve the drum and view it ends in (KELVOR_CLOCK fixes the clock)\n"
         "  --as-script     print drags to append to FILE instead: first line \"# N moves\",\n"
         "                  then one drag a move, for the view the drum is seen in\n"
         "  --fast          a near-optimal answer at once instead of an optimal one\n"
         "  --progress      search depth and nodes per second on stderr\n"
         "  --stats N       solve N random positions (1..1000000) and print the distances\n"
         "  --seed S        the random seed of --stats (0..4294967295)\n"
         "  --bfs D         count the positions at each distance from solved, up to D (0..40)\n"
         "                  or as deep as memory allows\n"
         "  --help          show this text\n"
         "Output: the number of moves alone on the first line, then the moves:\n"
         "  U  upper ring one column step A->B->C->D->E   U'  the upper ring the other way\n"
         "  L  lower ring one column step A->B->C->D->E   L'  the lower ring the other way\n"
         "  S  the long columns slide to their other position\n"
         "With --as-script, About, a pop-up menu or a press still down at the end is closed\n"
         "first by one line (tap \"ok\", a tap beside the menu, up).\n"
         "Exit status: 0 answered, 1 tables or device failed, 2 bad option, layout or script,\n"
         "or a script that ends with the program closed or a control held down; 3 a script's\n"
         "tap \"CAPTION\" found nothing; 4 the program ended before the script was over (the\n"
         "first command not played is named).\n";
}

ParseResult ParseCommandLine(int argc, char** argv, CommandLine* line, char* error, int capacity) {
  bool seedGiven = false;
  for (int i = 1; i < argc; ++i) {
    const char* option = argv[i];
    if (std::strcmp(option, "--help") == 0) return ParseResult::Help;
    bool* flag = std::strcmp(option, "--lowered") == 0     ? &line->lowered
                 : std::strcmp(option, "--as-script") == 0 ? &line->asScript
                 : std::strcmp(option, "--fast") == 0      ? &line->fast
                 : std::strcmp(option, "--progress") == 0  ? &line->progress
                                                           : nullptr;
    if (flag) {
      if (*flag) return Fail(error, capacity, "%s given twice", option);
      *flag = true;
      continue;
    }
    bool takesValue = std::strcmp(option, "--layout") == 0 || std::strcmp(option, "--script") == 0 ||
                      std::strcmp(option, "--stats") == 0 || std::strcmp(option, "--seed") == 0 ||
                      std::strcmp(option, "--bfs") == 0;
    if (!takesValue) {
      if (option[0] == '-') return Fail(error, capacity, "unknown option %s (see --help)", option);
      return Fail(error, capacity, "unexpected argument \"%s\" (see --help)", option);
    }
    if (i + 1 == argc) return Fail(error, capacity, "%s needs a value", option);
    const char* value = argv[++i];
    if (std::strcmp(option, "--layout") == 0 || std::strcmp(option, "--script") == 0) {
      const char** target = option[2] == 'l' ? &line->layout : &line->script;
      if (*target) return Fail(error, capacity, "%s given twice", option);
      *target = value;
      continue;
    }
    unsigned long long v = 0;
    if (std::strcmp(option, "--bfs") == 0) {
      if (line->bfsDepth >= 0) return Fail(error, capacity, "--bfs given twice");
      if (!Whole(value, BfsDepthMax, &v))
        return Fail(error, capacity, "--bfs \"%s\" is not a whole number from 0 to %d", value, BfsDepthMax);
      line->bfsDepth = static_cast<int>(v);
    } else if (std::strcmp(option, "--stats") == 0) {
      if (line->statsCount) return Fail(error, capacity, "--stats given twice");
      if (!Whole(value, StatsMax, &v) || v == 0)
        return Fail(error, capacity, "--stats \"%s\" is not a whole number from 1 to %d", value, StatsMax);
      line->statsCount = static_cast<int>(v);
    } else {
      if (seedGiven) return Fail(error, capacity, "--seed given twice");
      if (!Whole(value, 4294967295ull, &v))
        return Fail(error, capacity, "--seed \"%s\" is not a whole number from 0 to 4294967295", value);
      line->seed = static_cast<unsigned>(v);
      seedGiven = true;
    }
  }
  int tasks = (line->layout != nullptr) + (line->script != nullptr) + (line->statsCount != 0) + (line->bfsDepth >= 0);
  if (tasks == 0) return Fail(error, capacity, "give --layout L, --script FILE, --stats N or --bfs D (see --help)");
  if (tasks > 1) return Fail(error, capacity, "--layout, --script, --stats and --bfs go one at a time");
  line->task = line->layout ? Task::Layout : line->script ? Task::Script : line->statsCount ? Task::Stats : Task::Bfs;
  if (line->lowered && line->task != Task::Layout) return Fail(error, capacity, "--lowered goes with --layout");
  if (line->asScript && line->task != Task::Script)
    return Fail(error, capacity, "--as-script needs --script FILE (the drags depend on the view it ends in)");
  if (line->task == Task::Stats && !seedGiven) return Fail(error, capacity, "--stats needs --seed S");
  if (seedGiven && line->task != Task::Stats) return Fail(error, capacity, "--seed goes with --stats");
  if (line->fast && (line->task == Task::Stats || line->task == Task::Bfs))
    return Fail(error, capacity, "--fast goes with --layout or --script (the study is exact)");
  return ParseResult::Run;
}

}  // namespace solvecli
