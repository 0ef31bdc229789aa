// WebClock.cpp: the page's ?clock= setting. A valid value goes into the
// clock variable before any other static object is built: the program seeds
// its generator from the clock during its own static initialisation, as it
// does from the environment on Linux.
#include "platform/host/web/WebClock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Base.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/web/WebPage.h"
#include "platform/system/Clock.h"

namespace {

char refusal[512];
bool refused;

// value (length bytes, NUL bytes among them from a %00 in the address) as
// the native hosts show outside text, into out; "..." when cut is set (the
// page kept only the start of a longer value).
void EscapeValue(const char* value, int length, bool cut, char* out, int capacity) {
  int used = 0;
  out[0] = '\0';
  for (int start = 0; start <= length && used < capacity - 1;) {
    const char* end = static_cast<const char*>(std::memchr(value + start, '\0', length - start));
    int piece = end ? static_cast<int>(end - value) - start : length - start;
    char segment[256];
    std::memcpy(segment, value + start, piece);  // piece < sizeof segment: the page's value fits
    segment[piece] = '\0';
    host::EscapeText(segment, out + used, capacity - used);
    used += static_cast<int>(std::strlen(out + used));
    if (!end) break;
    used += std::snprintf(out + used, capacity - used, "\\x00");
    start += piece + 1;
  }
  if (cut && used < capacity - 1) std::snprintf(out + used, capacity - used, "...");
}

struct ClockFromPage {
  ClockFromPage() {
    char value[64];
    int kept = 0;
    int length = web::PageClockSetting(value, sizeof value, &kept);
    if (length < 0) return;
    SYSTEMTIME time;
    bool whole = length == kept && std::memchr(value, '\0', kept) == nullptr;
    if (whole && sys::ParseClockValue(value, &time)) {
      setenv(hostnames::clockVariable, value, 1);
      return;
    }
    char shown[256];
    EscapeValue(value, kept, length > kept, shown, sizeof shown);
    std::snprintf(refusal, sizeof refusal, "%s: ?clock=%s is not a time HH:MM:SS.mmm", hostnames::programName, shown);
    refused = true;
  }
};
[[gnu::init_priority(101)]] ClockFromPage clockFromPage;

}  // namespace

namespace web {

const char* ClockRefusal() { return refused ? refusal : nullptr; }

}  // namespace web
