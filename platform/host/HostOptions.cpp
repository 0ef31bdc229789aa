// HostOptions.cpp: the host's command line: which back end, the script, the
// screenshot, the storage folder and the desktop scale, read by the shared
// option reader and then checked for how they combine.
#include "platform/host/HostOptions.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>

#include "platform/host/actions/PlayerActions.h"
#include "platform/host/names/HostNames.h"

namespace host {

// Turns the command line into an Options record, refuses combinations that cannot run together,
// and supplies the help and version texts. ParseOptions clears the record, hands the reader a
// table of pointers into it, and only then compares fields with each other, so the checks see
// every option whatever order it was typed in. The first check that fails ends the parse with its
// message. A puzzle choice is decoded last, into either a number or a date. The two text functions
// stand apart from parsing; each rebuilds a static buffer on every call, so callers share one copy
// and must not free it.
const char* UsageText() {
  static char text[8192];
  const char* name = hostnames::programName;
  // The arguments must keep the order of the %s marks: the program's name six times, once for each
  // usage line, then the clock variable, then the data folder twice. A usage line added above
  // needs its own name here, or the later marks take the wrong strings.
  std::snprintf(text, sizeof text,
                "usage: %s [--continue | --new] [--scale N] [--script FILE] [--record FILE]\n"
                "              [--device-root DIR] [--palette NAME]\n"
                "       %s --headless [--script FILE] [--screenshot OUT.png] [--record FILE]\n"
                "              [--device-root DIR] [--palette NAME]\n"
                "       %s [--headless] --puzzle N|daily [any option above but --continue]\n"
                "       %s --headless --continue --device-root DIR [--script FILE]\n"
                "              [--screenshot OUT.png]\n"
                "       %s --statistics | --reset-statistics [--device-root DIR]\n"
                "       %s --help | --version\n"
                "  --continue         go on with the last game: its session log is replayed to\n"
                "                     the last moment nothing was held open, however it ended\n"
                "                     (what a desktop start does unless given --new, --script\n"
                "                     or --record)\n"
                "  --new              start a new game and a new session log\n"
                "  --puzzle N         open the numbered puzzle N (1..999999) from the start\n"
                "  --puzzle daily     open today's daily puzzle (by the local date)\n"
                "  --statistics       print the statistics kept in the data folder\n"
                "  --reset-statistics print them, then clear them after asking\n"
                "  --scale N          show the device screen N times enlarged (1..16)\n"
                "  --script FILE      play the input commands of FILE\n"
                "  --record FILE      write the device's input to FILE as a script, to replay\n"
                "                     with --headless --script FILE (the clock it needs is at\n"
                "                     its top)\n"
                "  --palette NAME     the screen's colours: standard (the game's own) or\n"
                "                     distinct (told apart with any colour vision and in\n"
                "                     grey); kept in the device's folder for later runs\n"
                "  --headless         run without a display\n"
                "  --screenshot FILE  save the device screen as PNG when the script ends\n"
                "  --device-root DIR  the device's storage folder (created if missing)\n"
                "  -h, --help         show this text\n"
                "  -V, --version      show the version\n"
                "  A value may also be given as --name=VALUE; -- ends the options.\n"
                "keys of the desktop window (the game never sees them):\n"
                "  Ctrl+Z             take the last move back\n"
                "  Ctrl+Shift+Z       make the move taken back again (Ctrl+Y too)\n"
                "  Ctrl+H             hint: play the next move of the solution\n"
                "  Ctrl+Enter         solve: play the whole solution, a move about every\n"
                "                     0.3 s; any input stops it\n"
                "  Q, E               turn the upper ring, its front going left, right\n"
                "  A, D               turn the lower ring, its front going left, right\n"
                "  W, S               slide the long columns up, down (as seen on screen)\n"
                "  Left, Right        turn the view 15 degrees left, right\n"
                "  Up, Down           tilt the view 15 degrees up, down\n"
                "  (each key plays its move as a drag in the view shown; a script's lines\n"
                "  undo, redo, hint, solve and play upper-left, upper-right, lower-left,\n"
                "  lower-right, columns-up, columns-down, view-left, view-right, view-up,\n"
                "  view-down do the same; restart goes back to the puzzle's start, puzzle N\n"
                "  opens puzzle N)\n"
                "when the drum is solved one line says how: Solved puzzle N in M moves\n"
                "(shortest S) in M:SS (on stderr; the window's subtitle shows the moves and time)\n"
                "environment:\n"
                "  %s=HH:MM:SS.mmm  fix the device clock, so that shuffles repeat\n"
                "files:\n"
                "  the device keeps its files in $XDG_DATA_HOME/%s (~/.local/share/%s)\n"
                "  on the desktop, and in a private folder removed at the end of a --headless\n"
                "  run; session.log there is the session's log, which --continue replays (a\n"
                "  log that cannot be read is renamed session.log.set-aside)\n"
                "  and the file palette there keeps the last --palette chosen\n"
                "exit status:\n"
                "  0 the game ended (or the script of a --headless run did), 1 the device or its\n"
                "  window cannot start, or a screenshot or the output cannot be written,\n"
                "  2 a bad option, script, environment value or --record file, 3 a tap\n"
                "  \"CAPTION\" found no visible control, 4 the program ended before the script did\n",
                name, name, name, name, name, name, hostnames::clockVariable, hostnames::dataFolder,
                hostnames::dataFolder);
  return text;
}

// The result lives in a static buffer, as with the help text; snprintf cuts a line that would pass
// 63 characters instead of overrunning it.
const char* VersionText() {
  static char text[64];
  std::snprintf(text, sizeof text, "%s %s\n", hostnames::programName, hostnames::version);
  return text;
}

// Clearing the record first gives each option that is not named its default, so the checks below
// can take null, false or 0 to mean "not given". That also makes a second call on the same record
// start afresh.
ParseResult ParseOptions(int argc, char** argv, Options* options, char* error, int errorCapacity) {
  *options = Options{};
  const char* name = hostnames::programName;
  // Each entry that stores a value carries the address of a field in *options, so the reader fills
  // the record directly and nothing is copied afterwards. A new option needs its field, its entry
  // here, its lines in the help text and a place in the checks below if it clashes with another.
  const cli::Option table[] = {
      cli::HelpOption(),
      cli::VersionOption(),
      cli::FlagOption("--headless", &options->headless),
      cli::FlagOption("--continue", &options->continueSession),
      cli::FlagOption("--new", &options->newSession),
      cli::TextOption("--script", &options->script),
      cli::TextOption("--screenshot", &options->screenshot),
      cli::TextOption("--device-root", &options->deviceRoot),
      cli::TextOption("--record", &options->record),
      cli::TextOption("--palette", &options->palette),
      cli::NumberOption("--scale", 1, 16, &options->scale),
      cli::TextOption("--puzzle", &options->puzzle),
      cli::FlagOption("--statistics", &options->statistics),
      cli::FlagOption("--reset-statistics", &options->resetStatistics),
  };
  ParseResult read =
      cli::ReadOptions(name, table, static_cast<int>(std::size(table)), argc, argv, error, errorCapacity);
  // Help, version and reading errors leave here, before the combination checks, so a request for
  // help is not turned into a complaint about the other options.
  if (read != ParseResult::Run) return read;
  if (options->screenshot && !options->headless)
    return cli::Refuse(name, error, errorCapacity, "--screenshot needs --headless");
  // A headless run has no window to take input from, so the script is what there would be to
  // record; on the desktop a recording needs none.
  if (options->record && options->headless && !options->script)
    return cli::Refuse(name, error, errorCapacity, "--record in a --headless run needs --script");
  if (options->continueSession && options->record)
    return cli::Refuse(name, error, errorCapacity,
                       "--continue and --record cannot be combined (a recording starts a session)");
  if (options->continueSession && options->newSession)
    return cli::Refuse(name, error, errorCapacity, "--continue and --new cannot be combined");
  // Without --device-root a headless run keeps its files in a private folder that is removed at
  // the end, so there would be no earlier session log to replay.
  if (options->continueSession && options->headless && !options->deviceRoot)
    return cli::Refuse(name, error, errorCapacity, "--continue in a --headless run needs --device-root");
  // The reader is given the range 1..16, so a scale other than 0 means the option was typed.
  if (options->scale && options->headless)
    return cli::Refuse(name, error, errorCapacity, "--scale is not for --headless runs");
  // --screenshot needs no mention here: it was refused above unless --headless is set, and
  // --headless is refused here. The last term refuses the two statistics options given together.
  if ((options->statistics || options->resetStatistics) &&
      (options->headless || options->continueSession || options->script || options->record || options->scale ||
       options->puzzle || (options->statistics && options->resetStatistics)))
    return cli::Refuse(name, error, errorCapacity,
                       "--statistics and --reset-statistics are given alone (with --device-root at most)");
  if (options->puzzle) {
    if (options->continueSession)
      return cli::Refuse(name, error, errorCapacity,
                         "--puzzle and --continue cannot be combined (a puzzle starts a new game)");
    // The word must match exactly, in lower case; other text goes on to the number check and is
    // refused there.
    if (std::strcmp(options->puzzle, "daily") == 0) {
      std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. For 9 March 2024
      // the fields are 124, 2 and 9, giving 20240000 + 300 + 9 = 20240309. The decimal places keep
      // later dates larger.
      options->puzzleDate = (local.tm_year + 1900) * 10000L + (local.tm_mon + 1) * 100L + local.tm_mday;
      // puzzleNumber is still 0 here, which is how a daily puzzle is told from a numbered one.
      return ParseResult::Run;
    }
    long n = 0;
    const char* c = options->puzzle;
    // Stops at the first character that is not a digit, or once n has passed the maximum, so a
    // long row of digits cannot overflow n. With the limit of 999999, "12345678" stops at n =
    // 1234567 with the 8 unread. Leading zeros are harmless: "0042" gives 42.
    for (; *c >= '0' && *c <= '9' && n <= MaxPuzzleNumber; ++c) n = n * 10 + (*c - '0');
    // Text left over refuses "12a" and numbers cut short by the loop; no progress refuses an empty
    // value and "-5"; the range refuses 0 and "1000000", which is read to its end. The message
    // quotes at most 40 characters of the value.
    if (*c || c == options->puzzle || n < MinPuzzleNumber || n > MaxPuzzleNumber)
      return cli::Refuse(name, error, errorCapacity, "--puzzle: '%.40s' is not a puzzle number %ld..%ld or daily",
                         options->puzzle, MinPuzzleNumber, MaxPuzzleNumber);
    // Stored only after the range check, so a refused value never reaches the record's number;
    // puzzleDate stays 0.
    options->puzzleNumber = n;
  }
  return ParseResult::Run;
}

}  // namespace host
