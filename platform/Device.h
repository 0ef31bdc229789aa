// Device.h: the device as a host sees it. A host starts the device, feeds it
// input events through a fixed ring, and is called back when the device is
// idle to present the screen and wait for more input. Nothing here knows
// the desktop's window library, files of the host or the program that runs.
#pragma once

#include "platform/Base.h"

namespace device {

enum class InputKind : BYTE {
  StylusDown,  // x, y: screen pixels
  StylusMove,  // x, y: screen pixels, may lie off the screen
  StylusUp,    // x, y: screen pixels, may lie off the screen
  KeyDown,     // key: virtual key; modifiers: ModCtrl | ModShift | ModAlt
  KeyUp,
  Activate,    // the desktop window gained the focus
  Deactivate,  // the desktop window lost the focus
  Close,       // the desktop window's close button
};

constexpr unsigned ModCtrl = 1, ModShift = 2, ModAlt = 4;

struct InputEvent {
  InputKind kind;
  int x, y;
  int key;
  unsigned modifiers;
};

struct HostCallbacks {
  // Called by the message queue when nothing is pending and nothing needs
  // painting. The screen has just been composed. The host presents it and
  // returns once it has pushed at least one input event (or something else
  // became pending); it may also end the process.
  void (*idle)(void* context);
  // Called when the title or icon of the foreground window changed (desktop
  // window title); may be null.
  void (*foregroundChanged)(void* context);
  // Called when SetForegroundWindow is asked to bring this device forward
  // from another process (raise the desktop window); may be null.
  void (*raise)(void* context);
  void* context;
  // False (the default): the screen is composed before every idle call.
  // True: the device composes only when the host calls Compose, for a host
  // that looks at the screen now and then (a headless run's shots).
  bool composeOnRequest;
};

struct DeviceConfig {
  // The storage folder that relative file names land in; must exist.
  const char* storageFolder;
  // The folder beside the executable where help pages are installed.
  const char* helpFolder;
  // Record help-viewer requests instead of opening a browser.
  bool recordHelpRequests;
  HostCallbacks host;
  // Shows a help page itself instead of the desktop's browser (a host with a
  // browser of its own); page is a plain file name of the help folder, anchor
  // may be empty. Null: the desktop's browser opens it.
  void (*openHelpPage)(const char* page, const char* anchor);
};

// The longest storage or help folder path the device keeps, in bytes.
constexpr int MaxFolderPath = 1023;

// Called by a host once, before the entry routine: registers the system
// window classes, makes the shell's taskbar. Returns false with a one-line reason in error
// (also when a folder is longer than MaxFolderPath).
bool Start(const DeviceConfig& config, char* error, int errorCapacity);

// The number of input events the ring holds.
constexpr int InputRingCapacity = 256;

// Called by a host to hand the device one input event. The ring holds
// InputRingCapacity events; returns false when it is full.
bool PushInput(const InputEvent& event);

// Called by a host that keeps a log of the device's input (a recording):
// observer sees every event PushInput accepts, in order, as it is accepted.
// Null stops it.
void ObserveInput(void (*observer)(const InputEvent& event));
// A second observer of the same events, for the host's session log, beside
// a recording's. Null stops it.
void ObserveInputForLog(void (*observer)(const InputEvent& event));

// Whether the device is at rest: the host's window has the focus, the
// foreground window is an enabled top-level window that no other window
// owns, and nothing holds the stylus or a window open over it (no press
// down, no capture, no pop-up menu, no modal dialog). Called by a host when
// the device is idle, to note the points a session can be continued from.
bool AtRest();

// The composed screen: DeviceScreenWidth x DeviceScreenHeight pixels,
// 0x00BBGGRR, rows top to bottom. Composition happens before each idle call
// (unless the host asked for composeOnRequest); hosts may call Compose to
// refresh it at any other time. Composing redraws only what changed since
// the last composition: the windows' damaged areas (what contexts opened on
// them could reach) and the places of windows shown, hidden, moved,
// resized, restacked, made or destroyed.
const DWORD* Screen();
void Compose();
// Called by a host that shows nothing for a while (a session replayed
// before its first frame): while held, the screen is not composed before
// idle calls. What changed meanwhile is composed at the next composition.
void HoldComposition(bool hold);
// Called by a host that shows nothing for a while, as above: while held,
// the windows' drawing draws nothing (the programs' paints run and return
// as they would, without their pixels); when let go, every window is made
// invalid whole, to be painted anew before the next idle call.
void HoldDrawing(bool hold);
// Makes every window invalid whole, to be painted anew before the next idle
// call (a host that changed the colour map between frames).
void RepaintAll();
// The screen rectangle the last composition changed (right and bottom
// exclusive); false, with an empty rectangle, when it changed nothing, so a
// host may skip presenting the frame or present only that part.
bool ComposedDamage(RECT* rect);

// The foreground top-level window's title (for the desktop window title).
int ForegroundTitle(WCHAR* buffer, int capacity);
// The foreground window's class icon, decoded at size x size; false if none.
bool ForegroundIcon(int size, DWORD* pixels, BYTE* opaque);

// Finds the visible control captioned text, topmost first (push buttons,
// menu-bar buttons, pop-up items, taskbar buttons): a point where it is on
// top, in screen pixels, the centre of what shows of it (of the whole
// control when nothing covers it). False when no part of one shows.
bool FindCaption(LPCWSTR text, POINT* centre);

// The help-viewer requests recorded so far (recordHelpRequests), oldest
// first, each the resolved page path with "#anchor".
int HelpRequestCount();
const char* HelpRequest(int index);

// ---- One device per folder ----
// A second device on the same storage folder finds windows of the first
// through this link. Hosts set it up; the window manager uses it.
struct PeerLink {
  // FindWindowW found nothing here: ask the peer. Returns a nonzero peer
  // window id, or 0.
  DWORD (*findWindow)(void* context, LPCWSTR className, LPCWSTR title);
  // SetForegroundWindow on a peer window id.
  bool (*setForeground)(void* context, DWORD peerWindow);
  void* context;
};
void SetPeerLink(const PeerLink* link);
// Called by a host on behalf of a peer: answers the peer's requests against
// this device's windows. Returns a window id for FindPeerWindow, 0 if none.
DWORD FindWindowForPeer(LPCWSTR className, LPCWSTR title);
bool SetForegroundForPeer(DWORD peerWindow);

}  // namespace device
