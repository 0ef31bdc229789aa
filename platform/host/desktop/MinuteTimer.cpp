// MinuteTimer.cpp: the minute wake-up of the desktop host, on SDL's timer
// thread: it only pushes an event (SDL_PushEvent may be called from any
// thread) and reads the host's time, never the device.
#include "platform/host/desktop/MinuteTimer.h"

#include <sys/time.h>

#include <ctime>

namespace host {
namespace {

Uint32 eventType;

// Milliseconds to the next whole minute of the local time, a little after
// it, so that the device's clock reads the new minute when it wakes.
Uint32 UntilNextMinute() {
  timeval now{};
  gettimeofday(&now, nullptr);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const long intoMinute = local.tm_sec * 1000L + now.tv_usec / 1000;
  return static_cast<Uint32>(60000 - (intoMinute % 60000) + 20);
}

Uint32 Tick(Uint32, void*) {
  SDL_Event event{};
  event.type = eventType;
  SDL_PushEvent(&event);
  return UntilNextMinute();
}

}  // namespace

bool StartMinuteTimer(Uint32 type) {
  eventType = type;
  return SDL_AddTimer(UntilNextMinute(), Tick, nullptr) != 0;
}

}  // namespace host
