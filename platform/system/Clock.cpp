// Clock.cpp: the device clock: the host's local time, or the fixed time in
// the clock environment variable, so that runs can be reproduced. Read on
// every call; the program first asks during static initialisation, which is
// why the setting comes from the environment and not from an option. A bad
// setting is not refused here, before the options are read (--help works
// whatever the environment): the host checks it when a run starts.
#include "platform/system/Clock.h"

#include <sys/time.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/host/names/HostNames.h"

namespace sys {

static bool Digits(const char* text, int count, int* value) {
  int v = 0;
  for (int i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  *value = v;
  return true;
}

bool ParseClockValue(const char* text, SYSTEMTIME* time) {
  int h, m, s, ms;
  if (!Digits(text, 2, &h) || text[2] != ':' || !Digits(text + 3, 2, &m) || text[5] != ':' ||
      !Digits(text + 6, 2, &s) || text[8] != '.' || !Digits(text + 9, 3, &ms) || text[12] != '\0')
    return false;
  if (h > 23 || m > 59 || s > 59) return false;
  *time = SYSTEMTIME{};
  time->wYear = 2000;
  time->wMonth = 1;
  time->wDay = 1;
  time->wDayOfWeek = 6;
  time->wHour = static_cast<WORD>(h);
  time->wMinute = static_cast<WORD>(m);
  time->wSecond = static_cast<WORD>(s);
  time->wMilliseconds = static_cast<WORD>(ms);
  return true;
}

// The replay clock's value is "PID:HH:MM:SS.mmm", PID the process it was
// made for: an execv keeps the id, so the host's second start finds its
// own, and any other process (a child, or a later start from a shell that
// kept the variable) sees a value that is not its own.
void SetReplayClock(const char* clock) {
  char value[64];
  std::snprintf(value, sizeof value, "%ld:%s", static_cast<long>(getpid()), clock);
  setenv(hostnames::replayClockVariable, value, 1);
}

bool ReadReplayClock(char* out, int capacity) {
  const char* value = std::getenv(hostnames::replayClockVariable);
  if (!value) return false;
  char own[32];
  int length = std::snprintf(own, sizeof own, "%ld:", static_cast<long>(getpid()));
  if (std::strncmp(value, own, length) != 0) return false;
  int n = std::snprintf(out, capacity, "%s", value + length);
  return n >= 0 && n < capacity;
}

}  // namespace sys

// The time now: the clock of a session being replayed, fixed by the
// environment, or the host's local time (also for a fixed time that does
// not read as one: the host refuses it before the run starts).
static void ReadClock(SYSTEMTIME* time) {
  char replay[32];
  if (sys::ReadReplayClock(replay, sizeof replay) && sys::ParseClockValue(replay, time)) return;
  const char* fixed = std::getenv(hostnames::clockVariable);
  if (fixed && sys::ParseClockValue(fixed, time)) return;
  timeval now{};
  gettimeofday(&now, nullptr);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  time->wYear = static_cast<WORD>(local.tm_year + 1900);
  time->wMonth = static_cast<WORD>(local.tm_mon + 1);
  time->wDayOfWeek = static_cast<WORD>(local.tm_wday);
  time->wDay = static_cast<WORD>(local.tm_mday);
  time->wHour = static_cast<WORD>(local.tm_hour);
  time->wMinute = static_cast<WORD>(local.tm_min);
  time->wSecond = static_cast<WORD>(local.tm_sec > 59 ? 59 : local.tm_sec);
  time->wMilliseconds = static_cast<WORD>(now.tv_usec / 1000);
}

// The first reading is kept: a recording names the clock the run started
// with, so that a replay seeds the program's random numbers alike.
static bool clockRead;
static SYSTEMTIME firstReading;

void GetLocalTime(SYSTEMTIME* time) {
  ReadClock(time);
  if (!clockRead) {
    firstReading = *time;
    clockRead = true;
  }
}

void sys::FirstClockReading(SYSTEMTIME* time) {
  if (!clockRead) GetLocalTime(time);
  *time = firstReading;
}
