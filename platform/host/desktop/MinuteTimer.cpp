// MinuteTimer.cpp: the minute wake-up of the desktop host, on SDL's timer
// thread: it only pushes an event (SDL_PushEvent may be called from any
// thread) and reads the host's time, never the device.
#include "platform/host/desktop/MinuteTimer.h"

#include "platform/host/loop/NextMinute.h"

#include <sys/time.h>

#include <ctime>

namespace host {
namespace {

Uint32 eventType;

Uint32 Tick(Uint32, void*) {
  SDL_Event event{};
  event.type = eventType;
  SDL_PushEvent(&event);
  return static_cast<Uint32>(MsToNextMinute());
}

}  // namespace

bool StartMinuteTimer(Uint32 type) {
  eventType = type;
  return SDL_AddTimer(static_cast<Uint32>(MsToNextMinute()), Tick, nullptr) != 0;
}

}  // namespace host
