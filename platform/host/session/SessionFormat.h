// SessionFormat.h: the session log's text. A log is a version line, the
// clock line, then the input events the device accepted, one a line, each
// run of events taken at one idle closed by a mark saying whether the
// device was at rest once it had handled them; "end CODE" when the program
// ended by itself:
//
//   kelvor-session 1 kelvor 1.3
//   clock 21:07:33.517
//   down 120 123 | move X Y | up X Y | key VK MODS | keyup VK MODS
//   activate | deactivate | close
//   undo | redo            a player's action, which brings its own input
//   rest | busy
//   end CODE
//
// What goes in, what stays out (an action's own input) and what a mark
// means: platform/host/loop/LogRules.h. Continuing replays the runs up to
// the last one marked rest, each run at one idle, as the device first took
// them, and performs the actions again at the same points.
#pragma once

#include <cstddef>

#include "platform/Device.h"
#include "platform/System.h"
#include "platform/host/actions/PlayerActions.h"

namespace session {

// The version line this build writes and reads, without its newline.
const char* VersionLine();

// The line for an event, a mark or the end, without a newline; its length.
int EventLine(const device::InputEvent& event, char* line, int capacity);
int MarkLine(bool atRest, char* line, int capacity);
int EndLine(int code, char* line, int capacity);

// What a log holds, found by reading all of it.
struct Plan {
  SYSTEMTIME clock;    // the clock the session started with
  char clockText[16];  // the same, HH:MM:SS.mmm
  size_t restEnd;      // bytes up to and including the last rest mark
  int restRuns;        // runs of input replayed to get there
  long restEvents;     // input events in them
  bool ended;          // the program ended the session itself
};

enum class ReadResult { Continue, OtherVersion, Unreadable };

// Reads a whole log. Continue: plan says how far to replay. OtherVersion:
// another build's log (its version line in why). Unreadable: why names the
// line and what is wrong with it. A last line without its newline (cut off
// as the session was ended) is left out.
ReadResult ReadLog(const char* text, size_t length, Plan* plan, char* why, int whyCapacity);

// Reads a log read by ReadLog back, a line at a time, up to its rest point.
struct Replay {
  const char* text;
  size_t at;   // the next line
  size_t end;  // plan.restEnd
};
void StartReplay(Replay* replay, const char* text, const Plan& plan);

enum class ItemKind { Event, Action, Mark, Over };
struct Item {
  ItemKind kind;
  device::InputEvent event;
  host::PlayerAction action;
};
// The next line as an item (Over past the rest point), without taking it;
// TakeItem moves past it.
Item PeekItem(const Replay& replay);
void TakeItem(Replay* replay);

}  // namespace session
