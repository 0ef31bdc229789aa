// DisplayErrors.h: what the X display reports in its own words (a window
// destroyed by another client, a connection that went away) said in one
// line of ours before the run ends, in place of Xlib's multi-line report.
#pragma once

namespace host {
// Called once SDL has opened the display: takes over Xlib's error handlers
// when SDL talks to an X server (does nothing otherwise).
void CatchDisplayErrors();

// Called once the program has ended, before the window is taken down: from
// then on an error the display reports (a request about the window made while
// the program closed, delivered late) is let pass, so the program's own exit
// status stands. A lost connection still ends the run at once.
void ForgiveDisplayErrors();
}  // namespace host
