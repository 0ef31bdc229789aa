// WindowRecords.h: the window manager's own state: class and window pools,
// the Z-order list, handle encoding and the helpers the window files share.
// Only platform/window includes this.
#pragma once

#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/gdi/Surface.h"
#include "platform/system/Rect.h"
#include "platform/system/Text.h"
#include "platform/window/WindowStart.h"

namespace wm {

constexpr int MaxWindows = 96;
constexpr int MaxClasses = 32;
constexpr int ClassNameLength = 32;
constexpr int TitleLength = 128;
constexpr int NoWindow = -1;

struct WindowClass {
  bool used;
  WCHAR name[ClassNameLength];
  WNDPROC proc;
  HICON icon;
  HBRUSH brush;
};

struct Window {
  bool used;
  bool destroying;
  bool visible;
  bool invalid;
  bool erase;
  DWORD generation;
  int classIndex;
  WNDPROC proc;
  DWORD style;
  DWORD exStyle;
  int parent;  // child windows: the parent; else NoWindow
  int owner;   // owned top-level windows: the owner; else NoWindow
  LONG id;
  LONG_PTR userData;
  LONG_PTR dialogSlots[3];
  RECT rect;         // children: parent-client coordinates; top-level: screen
  RECT invalidRect;  // client coordinates, valid while invalid
  WCHAR text[TitleLength];
  gdi::Surface surface;
  // What may have changed on the surface since the screen was last composed
  // (surface pixels; the drawing library adds every context's clip).
  RECT damage;
};

struct State {
  device::HostCallbacks host;
  ShellHooks shell;
  const device::PeerLink* peer;
  int active;
  int focus;
  int capture;
};

extern WindowClass classes[MaxClasses];
extern Window windows[MaxWindows];
extern State state;
// Every live window, bottom to top. Top-level windows appear in their
// Z-order (non-topmost first); children among their siblings likewise.
extern int order[MaxWindows];
extern int orderCount;

// ---- Handles ----
// A handle packs the slot and its generation: a destroyed window's handle
// never names the window that later reuses the slot. The low four bits are
// zero (bit 0 is free for callers; bit 1 marks a peer proxy). NoWindow has
// the null handle.
HWND HandleOf(int slot);
// The slot a handle names (low bit ignored), or NoWindow if it is stale,
// null, a proxy or garbage.
int SlotOf(HWND hwnd);
// The peer-side id of a window and back (the handle without its low bits).
DWORD WindowIdOf(int slot);
int SlotOfWindowId(DWORD id);
// Proxy handles for windows of a peer device.
HWND ProxyHandle(DWORD peerWindow);
bool IsProxy(HWND hwnd, DWORD* peerWindow);

// ---- Tree and geometry ----
bool IsTopLevel(int slot);
int RootOf(int slot);
bool IsAncestorOrSelf(int ancestor, int slot);
bool EffectivelyVisible(int slot);
bool EffectivelyEnabled(int slot);
int ClientWidth(int slot);
int ClientHeight(int slot);
POINT ScreenOrigin(int slot);
// The part of the screen where the window can show (clipped by ancestors).
RECT VisibleScreenRect(int slot);
// The topmost visible window at a screen point, or NoWindow. passDisabled:
// a disabled child leaves the point to its parent, as a press does.
int WindowAt(int x, int y, bool passDisabled);

void OrderRemove(int slot);
// Top of its layer (top-level) or of its siblings (child); a top-level
// window's owned windows follow it up.
void Raise(int slot);

// ---- Rectangles ----
bool RectEmpty(const RECT& r);
using sys::RectIntersect;
RECT RectUnion(const RECT& a, const RECT& b);
bool RectContains(const RECT& r, int x, int y);

// ---- Cross-file operations ----
using sys::CopyText;
using sys::SameText;
using sys::SameTextNoCase;
int FindClass(LPCWSTR name);
LRESULT Send(int slot, UINT message, WPARAM wParam, LPARAM lParam);
// May this top-level window take activation by being shown or clicked?
bool TakesActivation(int slot);
void Activate(int slot, bool byClick);
// Hiding or destroying: activation, focus and capture leave the subtree.
void LeaveSubtree(int slot);
void NotifyForeground();
void DropQueuedFor(int slot);
// Appends (or, front, prepends) a message; false when the queue is full.
bool PostToQueue(const MSG& msg, bool front);
// Key state as the last key events left it.
extern bool keyDown[256];
extern DWORD messageTime;
// The host shows nothing for now (device::HoldComposition).
extern bool compositionHeld;
void InvalidateWhole(int slot, bool erase);
// Turns pending device input into queued messages; false when none is left.
bool DrainOneInput();
// The stylus is down (a press not yet released), as the input left it.
bool StylusHeld();
// The host's window has the focus: no Deactivate since the last Activate.
bool HostFocused();
void ComposeScreen();

}  // namespace wm
