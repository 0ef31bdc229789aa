// Clock.h: parsing of the fixed device time, shared by the clock and the
// host's option checks.
#pragma once

#include "platform/System.h"

namespace sys {
// Parses "HH:MM:SS.mmm" (two, two, two and three digits; 0..23, 0..59,
// 0..59, 0..999). Returns false for anything else.
bool ParseClockValue(const char* text, SYSTEMTIME* time);
// The device clock as it was first read in this process (the program reads
// it while its static objects are built, to seed its random numbers); reads
// it now if nothing has yet.
void FirstClockReading(SYSTEMTIME* time);

// The replay clock: the clock of a session being continued, which the host
// hands to the process that replays it (a new executable image, so that the
// program's static objects read it). The value carries the id of the
// process it was made for, so one inherited or set in the user's
// environment is ignored. Set replaces any earlier value; Read copies the
// clock into out and is false when none was made for this process.
void SetReplayClock(const char* clock);
bool ReadReplayClock(char* out, int capacity);
}  // namespace sys
