// ClockTest.cpp: the fixed device time and its parsing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/System.h"
#include "platform/host/names/HostNames.h"
#include "platform/system/Clock.h"

namespace {

// Runs a table of well-formed and malformed texts through the clock parser, then sets the clock
// variable in the environment and reads it back through GetLocalTime, which must return that time
// or, for a malformed value, end the process.
TEST(ClockValue, AcceptsOnlyTheFullForm) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"10:00:00.000", true}, {"23:59:59.999", true}, {"00:00:00.000", true},
      {"24:00:00.000", false}, {"10:60:00.000", false}, {"10:00:60.000", false},
      {"1:00:00.000", false},  {"10:00:00", false},     {"10:00:00.0000", false},
      {"10:00:00.00", false},  {"aa:00:00.000", false}, {"", false},
      {"10-00-00.000", false}, {" 10:00:00.000", false},
  };
  for (const Case& c : cases) {
    SYSTEMTIME t;
    EXPECT_EQ(sys::ParseClockValue(c.text, &t), c.ok) << c.text;
  }
}

TEST(ClockValue, FixedTimeReachesGetLocalTime) {
  setenv(hostnames::clockVariable, "11:07:42.315", 1);
  SYSTEMTIME t{};
  GetLocalTime(&t);
  // Removed before the checks, so later tests read the clock without it.
  unsetenv(hostnames::clockVariable);
  EXPECT_EQ(t.wHour, 11);
  EXPECT_EQ(t.wMinute, 7);
  EXPECT_EQ(t.wSecond, 42);
  EXPECT_EQ(t.wMilliseconds, 315);
}

// EXPECT_EXIT runs the block in a child process, so neither the exit nor the variable reaches the
// other tests.
TEST(ClockValueDeathTest, MalformedValueEndsWithStatusTwo) {
  EXPECT_EXIT(
      {
        setenv(hostnames::clockVariable, "noon", 1);
        SYSTEMTIME t;
        GetLocalTime(&t);
      },
      testing::ExitedWithCode(2), "KELVOR_CLOCK: 'noon' is not a time HH:MM:SS.mmm");
}

}  // namespace
