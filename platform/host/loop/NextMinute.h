// NextMinute.h: how long until the local time turns to the next minute. The
// device repaints its taskbar clock only when it runs, so a host that waits
// for input wakes it then, and the clock shows the time now while the
// player does nothing.
#pragma once

namespace host {
// Milliseconds to the next whole minute of the local time, a little after
// it, so that the device's clock reads the new minute when it wakes.
unsigned long MsToNextMinute();
}  // namespace host
