// HostOptions.cpp: the host's command line: which back end, the script, the
// screenshot, the storage folder and the desktop scale, each checked here.
#include "platform/host/HostOptions.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/host/names/HostNames.h"

namespace host {

namespace {

// The message is escaped when printed (HostMain): an option may hold any bytes.
ParseResult Fail(char* error, int capacity, const char* format, ...) {
  int used = std::snprintf(error, capacity, "%s: ", hostnames::programName);
  if (used >= 0 && used < capacity) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(error + used, capacity - used, format, args);
    va_end(args);
  }
  return ParseResult::Error;
}

bool Scale(const char* text, int* scale) {
  int value = 0;
  if (!*text) return false;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9' || p - text > 2) return false;
    value = value * 10 + (*p - '0');
  }
  if (value < 1 || value > 16) return false;
  *scale = value;
  return true;
}

}  // namespace

const char* UsageText() {
  static char text[4096];
  const char* name = hostnames::programName;
  std::snprintf(text, sizeof text,
                "usage: %s [--continue] [--scale N] [--script FILE] [--record FILE] [--device-root DIR]\n"
                "       %s --headless [--script FILE] [--screenshot OUT.png] [--device-root DIR] [--record FILE]\n"
                "       %s --headless --continue --device-root DIR [--script FILE] [--screenshot OUT.png]\n"
                "       %s --help | --version\n"
                "  --continue         go on with the last game: its session log is replayed to\n"
                "                     the last moment nothing was held open, however it ended\n"
                "  --scale N          show the device screen N times enlarged (1..16)\n"
                "  --script FILE      play the input commands of FILE\n"
                "  --record FILE      write the device's input to FILE as a script, to replay it\n"
                "                     with --headless --script FILE (the clock it needs is at its top)\n"
                "  --headless         run without a display\n"
                "  --screenshot FILE  save the device screen as PNG when the script ends\n"
                "  --device-root DIR  the device's storage folder (created if missing)\n"
                "  --help             show this text\n"
                "  --version          show the version\n"
                "keys of the desktop window (the game never sees them):\n"
                "  Ctrl+Z             take the last move back\n"
                "  Ctrl+Shift+Z       make the move taken back again (Ctrl+Y too)\n"
                "  Ctrl+H             hint: play the next move of the solution\n"
                "  Ctrl+Enter         solve: play the whole solution, a move about every\n"
                "                     0.3 s; any input stops it\n"
                "  (a script's lines undo, redo, hint and solve do the same)\n"
                "environment:\n"
                "  %s=HH:MM:SS.mmm  fix the device clock, so that shuffles repeat\n"
                "files:\n"
                "  the device keeps its files in $XDG_DATA_HOME/%s (~/.local/share/%s) on the\n"
                "  desktop, and in a private folder removed at the end of a --headless run;\n"
                "  session.log there is the session's log, which --continue replays (a log\n"
                "  that cannot be read is renamed session.log.set-aside)\n"
                "exit status:\n"
                "  0 the game ended (or the script of a --headless run did), 1 the device or its\n"
                "  window cannot start or a screenshot cannot be written, 2 a bad option,\n"
                "  script, environment value or --record file, 3 a tap \"CAPTION\" found no\n"
                "  visible control, 4 the program ended before the script did\n",
                name, name, name, name, hostnames::clockVariable, hostnames::dataFolder, hostnames::dataFolder);
  return text;
}

const char* VersionText() {
  static char text[64];
  std::snprintf(text, sizeof text, "%s %s\n", hostnames::programName, hostnames::version);
  return text;
}

ParseResult ParseOptions(int argc, char** argv, Options* options, char* error, int errorCapacity) {
  *options = Options{};
  bool scaleGiven = false;
  for (int i = 1; i < argc; ++i) {
    const char* option = argv[i];
    if (std::strcmp(option, "--help") == 0) return ParseResult::Help;
    if (std::strcmp(option, "--version") == 0) return ParseResult::Version;
    if (std::strcmp(option, "--continue") == 0) {
      if (options->continueSession) return Fail(error, errorCapacity, "--continue given twice");
      options->continueSession = true;
      continue;
    }
    if (std::strcmp(option, "--headless") == 0) {
      if (options->headless) return Fail(error, errorCapacity, "--headless given twice");
      options->headless = true;
      continue;
    }
    const char** target = std::strcmp(option, "--script") == 0        ? &options->script
                          : std::strcmp(option, "--screenshot") == 0  ? &options->screenshot
                          : std::strcmp(option, "--device-root") == 0 ? &options->deviceRoot
                          : std::strcmp(option, "--record") == 0      ? &options->record
                                                                      : nullptr;
    bool scale = std::strcmp(option, "--scale") == 0;
    if (!target && !scale) {
      if (option[0] == '-') return Fail(error, errorCapacity, "unknown option %s (see --help)", option);
      return Fail(error, errorCapacity, "unexpected argument \"%s\" (see --help)", option);
    }
    if (i + 1 >= argc) return Fail(error, errorCapacity, "%s needs a value", option);
    const char* value = argv[++i];
    if (scale) {
      if (scaleGiven) return Fail(error, errorCapacity, "--scale given twice");
      if (!Scale(value, &options->scale))
        return Fail(error, errorCapacity, "--scale \"%s\" is not a whole number from 1 to 16", value);
      scaleGiven = true;
      continue;
    }
    if (*target) return Fail(error, errorCapacity, "%s given twice", option);
    if (!*value) return Fail(error, errorCapacity, "%s needs a non-empty value", option);
    *target = value;
  }
  if (options->screenshot && !options->headless)
    return Fail(error, errorCapacity, "--screenshot needs --headless");
  if (options->record && options->headless && !options->script)
    return Fail(error, errorCapacity, "--record in a --headless run needs --script");
  if (options->continueSession && options->record)
    return Fail(error, errorCapacity, "--continue and --record cannot be combined (a recording starts a session)");
  if (options->continueSession && options->headless && !options->deviceRoot)
    return Fail(error, errorCapacity, "--continue in a --headless run needs --device-root");
  if (scaleGiven && options->headless) return Fail(error, errorCapacity, "--scale is not for --headless runs");
  return ParseResult::Run;
}

}  // namespace host
