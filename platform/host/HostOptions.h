// HostOptions.h: the host's command-line options, shared by the headless and
// desktop back ends. Parsed by HostMain before the device starts.
#pragma once

#include "platform/host/cli/OptionReader.h"

namespace host {

struct Options {
  bool headless = false;
  const char* script = nullptr;      // --script FILE
  const char* screenshot = nullptr;  // --screenshot OUT.png (headless)
  const char* deviceRoot = nullptr;  // --device-root DIR
  const char* record = nullptr;      // --record FILE
  long long scale = 0;               // --scale N (desktop); 0: largest that fits
  bool continueSession = false;      // --continue: replay the last session's log
  const char* palette = nullptr;     // --palette NAME: the screen's colours, kept

  const char* puzzle = nullptr;  // --puzzle N|daily: checked, as the two below
  long puzzleNumber = 0;         // N, or 0 for daily
  long puzzleDate = 0;           // daily: today's local date, YYYYMMDD
  bool statistics = false;       // --statistics: print them and end
  bool resetStatistics = false;  // --reset-statistics: print, ask, clear
  bool newSession = false;       // --new: start afresh (a desktop start continues otherwise)
  // Not an option: the folder of the executable, where help pages are
  // installed; filled in by HostMain for the back ends.
  const char* helpFolder = nullptr;
};

// A start given work of its own, which a second start on a folder that a
// running device holds cannot hand over: a script to play, a picture to
// save, a session to record. Every option that asks for output belongs here.
inline bool GivenWork(const Options& options) {
  return options.script || options.screenshot || options.record || options.puzzle;
}

using ParseResult = cli::Reading;

// Parses argv[1..]: each option as "--name VALUE" or "--name=VALUE", "--"
// ending the options. Error: a one-line message naming what is wrong
// (starting with the program's name, raw) is in error. Help, Version:
// --help (-h) or --version (-V) was asked for.
ParseResult ParseOptions(int argc, char** argv, Options* options, char* error, int errorCapacity);
// The --help text, several lines.
const char* UsageText();
// The --version line, "kelvor 1.3\n".
const char* VersionText();

}  // namespace host
