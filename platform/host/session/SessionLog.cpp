// SessionLog.cpp: the log's writer and the continued session's replay.
// Lines are formatted on the stack and handed over one at a time: nothing
// is allocated while the session runs.
#include "platform/host/session/SessionLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/names/HostNames.h"
#include "platform/system/Clock.h"

namespace session {

namespace {

Append append;
bool inputSinceIdle;
bool replaying;
Replay replay;
Append (*replayDone)();

void Write(const char* line, int length) {
  if (!append || length <= 0) return;
  char text[80];
  int n = std::snprintf(text, sizeof text, "%.*s\n", length, line);
  if (n <= 0 || n >= static_cast<int>(sizeof text) || !append(text, static_cast<size_t>(n))) {
    // A log that missed a line would replay to something else: it stops
    // here, and a continue finds the last rest point written before.
    append = nullptr;
    device::ObserveInputForLog(nullptr);
  }
}

void Observe(const device::InputEvent& event) {
  char line[64];
  Write(line, EventLine(event, line, sizeof line));
  inputSinceIdle = true;
}

void Follow(Append to) {
  append = to;
  inputSinceIdle = false;
  if (append) device::ObserveInputForLog(Observe);
}

}  // namespace

void StartLog(Append to) {
  append = to;
  Write(VersionLine(), static_cast<int>(std::strlen(VersionLine())));
  SYSTEMTIME start;
  sys::FirstClockReading(&start);
  char line[32];
  Write(line, std::snprintf(line, sizeof line, "clock %02u:%02u:%02u.%03u", start.wHour, start.wMinute, start.wSecond,
                            start.wMilliseconds));
  Follow(append);
}

void ContinueLog(const char* text, const Plan& plan, Append (*done)()) {
  StartReplay(&replay, text, plan);
  replayDone = done;
  replaying = true;
  append = nullptr;
}

bool Replaying() { return replaying; }

bool SessionIdle() {
  if (replaying) {
    if (ReplayStep(&replay)) return true;
    replaying = false;
    // From here on the clock runs as it would have without the replay.
    unsetenv(hostnames::replayClockVariable);
    Follow(replayDone ? replayDone() : nullptr);
    return false;
  }
  if (!inputSinceIdle) return false;
  inputSinceIdle = false;
  char line[16];
  Write(line, MarkLine(device::AtRest(), line, sizeof line));
  return false;
}

void NoteEnd(int code) {
  if (replaying) return;
  char line[32];
  Write(line, EndLine(code, line, sizeof line));
  device::ObserveInputForLog(nullptr);
  append = nullptr;
}

}  // namespace session
