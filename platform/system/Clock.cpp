// Clock.cpp: the device clock: the host's local time, or the fixed time in
// the clock environment variable, so that runs can be reproduced. Read on
// every call; the program first asks during static initialisation, which is
// why the setting comes from the environment and not from an option.
#include "platform/system/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/time.h>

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

}  // namespace sys

// A clock value as an error line quotes it: a time is plain ASCII, so any
// other byte is shown as \xHH and the line stays one readable line.
static void Quote(const char* value, char* out, int capacity) {
  int used = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(value); *p && used + 5 < capacity; ++p) {
    if (*p >= 0x20 && *p < 0x7F) out[used++] = static_cast<char>(*p);
    else used += std::snprintf(out + used, capacity - used, "\\x%02X", *p);
  }
  out[used] = '\0';
}

// The time now: the clock of a session being replayed, fixed by the
// environment, or the host's local time.
static void ReadClock(SYSTEMTIME* time) {
  const char* variable = hostnames::replayClockVariable;
  const char* fixed = std::getenv(variable);
  if (!fixed) fixed = std::getenv(variable = hostnames::clockVariable);
  if (fixed) {
    if (!sys::ParseClockValue(fixed, time)) {
      char shown[256];
      Quote(fixed, shown, sizeof shown);
      std::fprintf(stderr, "%s: environment variable %s: '%s' is not a time HH:MM:SS.mmm\n",
                   hostnames::programName, variable, shown);
      std::exit(2);
    }
    return;
  }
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
