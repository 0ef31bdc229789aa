// DisplayErrors.h: what the X display reports in its own words (a window
// destroyed by another client, a connection that went away) said in one
// line of ours before the run ends, in place of Xlib's multi-line report.
#pragma once

namespace host {
// Takes over Xlib's error handlers. Called before SDL opens the display
// (loadX11 set when an X display is named: loads Xlib for it), so that the
// handlers SDL saves at its start and puts back at its end are these; and
// again once SDL has opened it (loadX11 clear: nothing to do unless SDL
// talks to an X server), so that these, not SDL's, are in charge meanwhile.
void CatchDisplayErrors(bool loadX11);

// Called once the program has ended, before the window is taken down: from
// then on an error the display reports (a request about the window made while
// the program closed, delivered late) is let pass, so the program's own exit
// status stands. A lost connection still ends the run at once.
void ForgiveDisplayErrors();
}  // namespace host
