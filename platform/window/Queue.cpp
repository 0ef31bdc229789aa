// Queue.cpp: the device's one message queue. Posted messages come first,
// then pending input (routed as it is taken), then WM_QUIT, then WM_PAINT
// for windows with an invalid area, which is generated and never queued.
// With nothing left the screen is composed and the host waits for input.
#include "platform/window/WindowRecords.h"

namespace wm {
namespace {

constexpr int MaxPosted = 256;
// Entries 0 to postedCount - 1 are live, with the next message to deliver at index 0. Removal
// closes the gap, so the survivors keep their order.
MSG posted[MaxPosted];
int postedCount;
// Quitting is a flag beside the array, so it needs no free entry. Several requests before the loop
// sees one give a single WM_QUIT carrying the last code.
bool quitPending;
int quitCode;

// Both bounds zero means no filter; otherwise both ends are inclusive.
bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

// A window filter also accepts messages for the window's descendants. Messages with a null or
// stale handle pass only when there is no window filter, because SlotOf finds no slot for them.
bool Matches(const MSG& m, int filter, UINT first, UINT last) {
  if (!InRange(m.message, first, last)) return false;
  if (filter == NoWindow) return true;
  int slot = SlotOf(m.hwnd);
  return slot != NoWindow && IsAncestorOrSelf(filter, slot);
}

void RemovePosted(int index) {
  for (int i = index + 1; i < postedCount; ++i) posted[i - 1] = posted[i];
  --postedCount;
}

// The first window needing paint, parents before children, topmost first.
int PaintTarget(int slot, int depth) {
  // A hidden window ends the search for its whole subtree, so an invalid child under it waits
  // until the parent is shown.
  if (!windows[slot].visible) return NoWindow;
  if (windows[slot].invalid) return slot;
  // Bounds the recursion: a proper chain of parents cannot be longer than the window pool.
  if (depth > MaxWindows) return NoWindow;
  for (int i = orderCount - 1; i >= 0; --i)
    if (windows[order[i]].parent == slot) {
      int found = PaintTarget(order[i], depth + 1);
      if (found != NoWindow) return found;
    }
  return NoWindow;
}

int FindPaintTarget(int filter) {
  // PaintTarget checks visibility only from its starting window down, so the filter window's
  // ancestors have to be checked here. The loop below starts at top-level windows, which have
  // none.
  if (filter != NoWindow) return EffectivelyVisible(filter) ? PaintTarget(filter, 0) : NoWindow;
  for (int i = orderCount - 1; i >= 0; --i)
    if (IsTopLevel(order[i])) {
      int found = PaintTarget(order[i], 0);
      if (found != NoWindow) return found;
    }
  return NoWindow;
}

// 0: nothing pending; 1: a message; -1: the filter names no window.
int Fetch(MSG* msg, HWND hwnd, UINT first, UINT last, bool remove) {
  int filter = NoWindow;
  if (hwnd) {
    filter = SlotOf(hwnd);
    if (filter == NoWindow) return -1;
  }
  // Each round searches the posted messages before it takes one more piece of input. Input that
  // produced no matching message stays queued, and the loop goes on until something matches or the
  // input runs out.
  for (;;) {
    for (int i = 0; i < postedCount; ++i)
      if (Matches(posted[i], filter, first, last)) {
        *msg = posted[i];
        if (remove) RemovePosted(i);
        return 1;
      }
    if (!DrainOneInput()) break;
    // The filter window may be gone once input has been handled, so its handle is looked up again
    // rather than trusting the slot found earlier.
    if (hwnd && SlotOf(hwnd) == NoWindow) return -1;
  }
  // WM_QUIT ignores the window filter and obeys only the message range. A peek without removal
  // leaves the flag set for the next call.
  if (quitPending && InRange(WM_QUIT, first, last)) {
    *msg = {nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0, 0, {0, 0}};
    if (remove) quitPending = false;
    return 1;
  }
  // Nothing is cleared here, even when removing: the same window is reported again until its
  // invalid flag is reset elsewhere.
  if (InRange(WM_PAINT, first, last)) {
    int slot = FindPaintTarget(filter);
    if (slot != NoWindow) {
      *msg = {HandleOf(slot), WM_PAINT, 0, 0, 0, {0, 0}};
      return 1;
    }
  }
  return 0;
}

// The character a key gives without Ctrl or Alt, or 0.
WCHAR KeyCharacter(int key, bool shift) {
  // Indexed by digit: Shift with '2' reads entry 2, which is '@'.
  static const char shiftedDigits[] = ")!@#$%^&*(";
  if (key >= 'A' && key <= 'Z') return static_cast<WCHAR>(shift ? key : key - 'A' + 'a');
  if (key >= '0' && key <= '9') return static_cast<WCHAR>(shift ? shiftedDigits[key - '0'] : key);
  switch (key) {
    case VK_SPACE: return L' ';
    case VK_RETURN: return L'\r';
    case VK_BACK: return L'\b';
    case VK_TAB: return L'\t';
    case VK_ESCAPE: return 0x1B;
  }
  return 0;
}

}  // namespace

bool keyDown[256];
DWORD messageTime;
bool compositionHeld;

// Compares whole handles, so it has to run while the slot still carries the generation its
// messages were posted with. Going backwards means a removal shifts only entries already checked.
void DropQueuedFor(int slot) {
  HWND hwnd = HandleOf(slot);
  for (int i = postedCount - 1; i >= 0; --i)
    if (posted[i].hwnd == hwnd) RemovePosted(i);
}

bool PostToQueue(const MSG& msg, bool front) {
  // Pointer moves to the same window still waiting merge into the newest.
  if (!front && msg.message == WM_MOUSEMOVE && postedCount > 0 && posted[postedCount - 1].message == WM_MOUSEMOVE &&
      posted[postedCount - 1].hwnd == msg.hwnd) {
    // Only the last entry can be replaced, so a move never jumps over a button or key message
    // queued after the earlier move. This comes before the capacity test, so a merge succeeds even
    // in a full queue.
    posted[postedCount - 1] = msg;
    return true;
  }
  if (postedCount == MaxPosted) return false;
  if (front) {
    for (int i = postedCount; i > 0; --i) posted[i] = posted[i - 1];
    posted[0] = msg;
  } else {
    posted[postedCount] = msg;
  }
  ++postedCount;
  return true;
}

}  // namespace wm

using namespace wm;

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && SlotOf(hwnd) == NoWindow) return FALSE;
  // The handle is rebuilt from its slot to drop a caller's low bit; the move merging and
  // DropQueuedFor compare handles for exact equality.
  HWND target = hwnd ? HandleOf(SlotOf(hwnd)) : nullptr;
  return PostToQueue({target, message, wParam, lParam, ++messageTime, {0, 0}}, false) ? TRUE : FALSE;
}

// Calls the window procedure directly, past the queue. A null or stale handle becomes NoWindow,
// for which Send returns 0.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Send(SlotOf(hwnd), message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  quitPending = true;
  quitCode = exitCode;
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  if (!msg) return FALSE;
  // A filter naming no window (-1) also reads as FALSE here. WM_QUIT counts as a message and gives
  // TRUE, unlike in GetMessageW.
  return Fetch(msg, hwnd, first, last, (remove & PM_REMOVE) != 0) == 1 ? TRUE : FALSE;
}

BOOL GetMessageW(MSG* msg, HWND hwnd, UINT first, UINT last) {
  if (!msg) return FALSE;
  for (;;) {
    int got = Fetch(msg, hwnd, first, last, true);
    if (got == 1) return msg->message == WM_QUIT ? FALSE : TRUE;
    if (got < 0) return -1;
    // The hook may have invalidated a window, so the search starts over and the paint is delivered
    // before the screen is composed.
    if (state.shell.beforeWait && state.shell.beforeWait()) continue;
    // Reached only when Fetch found nothing for this filter. The screen is brought up to date now
    // because the idle call below may wait.
    if (!state.host.composeOnRequest && !compositionHeld) ComposeScreen();
    // Without a host to wait for input nothing can arrive: end the loop.
    if (!state.host.idle) {
      *msg = {nullptr, WM_QUIT, 0, 0, 0, {0, 0}};
      return FALSE;
    }
    state.host.idle(state.host.context);
  }
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  if (keyDown[VK_CONTROL] || keyDown[VK_MENU]) return FALSE;
  WCHAR c = KeyCharacter(static_cast<int>(msg->wParam), keyDown[VK_SHIFT]);
  if (!c) return FALSE;
  // Goes to the front so that the character arrives before anything already waiting, such as the
  // WM_KEYUP of the same key.
  PostToQueue({msg->hwnd, WM_CHAR, static_cast<WPARAM>(c), msg->lParam, msg->time, msg->pt}, true);
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  return Send(SlotOf(msg->hwnd), msg->message, msg->wParam, msg->lParam);
}

SHORT GetKeyState(int virtualKey) {
  // -32768 sets just the top bit of the SHORT, so callers can test for a negative value. The mask
  // keeps any key number inside the table.
  return keyDown[virtualKey & 0xFF] ? static_cast<SHORT>(-32768) : static_cast<SHORT>(0);
}
