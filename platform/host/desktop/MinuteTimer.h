// MinuteTimer.h: wakes the desktop host when the local time turns to the
// next minute, so that the device, which repaints its clock only when it
// is asked for input, shows the time now while the player does nothing.
#pragma once

#include <SDL.h>

namespace host {
// Starts an SDL timer that pushes an event of eventType at every minute of
// the local time. False when the timer cannot be made (the clock then moves
// with the next input).
bool StartMinuteTimer(Uint32 eventType);
}  // namespace host
