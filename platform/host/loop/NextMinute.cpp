// NextMinute.cpp: the local time's next minute, from the system clock.
#include "platform/host/loop/NextMinute.h"

#include <sys/time.h>
#include <time.h>

namespace host {

unsigned long MsToNextMinute() {
  timeval now{};
  gettimeofday(&now, nullptr);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const long intoMinute = local.tm_sec * 1000L + now.tv_usec / 1000;
  return static_cast<unsigned long>(60000 - (intoMinute % 60000) + 20);
}

}  // namespace host
