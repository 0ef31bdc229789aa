// WindowStatus.cpp: the status line for the desktop window.
#include "platform/host/desktop/WindowStatus.h"

#include <cstring>

#include "platform/host/actions/PlayStatus.h"

namespace host {

// Formats the play status as of a given time, and keeps the last line compared so that a caller
// can leave an unchanged title alone.
int FormatWindowStatus(unsigned long nowMs, char* out, int capacity) {
  PlayStatus status;
  ReadPlayStatus(&status, nowMs);
  return FormatPlayStatus(status, out, capacity);
}

bool WindowStatusChanged(unsigned long nowMs) {
  // Starts empty, so an empty first line counts as unchanged.
  static char last[256];
  char now[256];
  FormatWindowStatus(nowMs, now, sizeof now);
  if (std::strcmp(now, last) == 0) return false;
  std::memcpy(last, now, sizeof last);
  return true;
}

}  // namespace host
