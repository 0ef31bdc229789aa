// DisplayErrors.h: what the X display reports in its own words (a window
// destroyed by another client, a connection that went away) said in one
// line of ours before the run ends, in place of Xlib's multi-line report.
#pragma once

namespace host {
// Called once SDL has opened the display: takes over Xlib's error handlers
// when SDL talks to an X server (does nothing otherwise).
void CatchDisplayErrors();
}  // namespace host
