// WebClock.h: the page's ?clock= setting, the browser's form of the clock
// variable that fixes the device clock on Linux.
#pragma once

namespace web {

// The one-line message (escaped: the value may hold any characters) that
// refuses the URL's ?clock= value, or null when the value was taken or the
// URL has none. The setting is read before any other static object is built.
const char* ClockRefusal();

}  // namespace web
