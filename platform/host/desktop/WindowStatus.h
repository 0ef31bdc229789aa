// WindowStatus.h: the current puzzle's status line for the desktop window's
// title (today's SDL window; a GTK window shows the same line in its
// subtitle): host::FormatPlayStatus of the status as of nowMs.
#pragma once

namespace host {

// The line into out; its length, 0 when there is no puzzle.
int FormatWindowStatus(unsigned long nowMs, char* out, int capacity);

// True when the line differs from the one last formatted by this call
// (whole seconds of the time count; the title follows at the next idle).
bool WindowStatusChanged(unsigned long nowMs);

}  // namespace host
