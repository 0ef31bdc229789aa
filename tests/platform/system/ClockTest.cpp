// ClockTest.cpp: the fixed device time and its parsing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/System.h"
#include "platform/host/names/HostNames.h"
#include "platform/system/Clock.h"

namespace {

TEST(ClockValue, AcceptsOnlyTheFullForm) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"10:00:00.000", true},   {"23:59:59.999", true},   {"00:00:00.000", true},  {"24:00:00.000", false},
      {"10:60:00.000", false},  {"10:00:60.000", false},  {"1:00:00.000", false},  {"10:00:00", false},
      {"10:00:00.0000", false}, {"10:00:00.00", false},   {"aa:00:00.000", false}, {"", false},
      {"10-00-00.000", false},  {" 10:00:00.000", false},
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

// A bad setting is the host's to refuse once the options are read: the
// clock, which the program reads before that, gives the local time.
TEST(ClockValue, MalformedValueGivesTheLocalTime) {
  setenv(hostnames::clockVariable, "noon", 1);
  SYSTEMTIME t{};
  GetLocalTime(&t);
  unsetenv(hostnames::clockVariable);
  EXPECT_GE(t.wYear, 2024) << "not the host's local time";
}

// The replay clock counts only in the process it was made for.
TEST(ReplayClock, ServesOnlyTheProcessItWasMadeFor) {
  setenv(hostnames::clockVariable, "11:07:42.315", 1);
  setenv(hostnames::replayClockVariable, "08:30:00.000", 1);
  char clock[32] = "";
  EXPECT_FALSE(sys::ReadReplayClock(clock, sizeof clock));
  SYSTEMTIME t{};
  GetLocalTime(&t);
  EXPECT_EQ(t.wHour, 11) << "a replay clock set by hand was taken";
  sys::SetReplayClock("08:30:00.000");
  ASSERT_TRUE(sys::ReadReplayClock(clock, sizeof clock));
  EXPECT_STREQ(clock, "08:30:00.000");
  GetLocalTime(&t);
  EXPECT_EQ(t.wHour, 8);
  EXPECT_EQ(t.wMinute, 30);
  unsetenv(hostnames::replayClockVariable);
  unsetenv(hostnames::clockVariable);
}

}  // namespace
