// GtkWindow.h: the desktop window's module (GTK 4 and libadwaita, built as a
// shared object of its own and opened at run time, so that a headless run
// never loads a window library) as the host sees it: plain C types only.
// The module turns the desktop's input into device-level events in a queue
// of its own; the host takes them, shows the device screen, and waits.
#pragma once

#include <cstdint>

namespace gtkwindow {

enum class EventKind : unsigned char {
  StylusDown,  // x, y: device pixels (a press off the device screen is not reported)
  StylusMove,
  StylusUp,
  KeyDown,  // key: the device's virtual key; modifiers: device::ModCtrl | ...
  KeyUp,
  Activate,    // the window came to the front
  Deactivate,  // it lost the front
  Close,       // the window's close was asked for
  Action,      // action: a player action's number (a button or its key), or a SessionAction
  Peer,        // another start asked for this device (see Wake)
  Palette,     // action: the palette chosen in the preferences (its index in OpenSettings::paletteNames)
};

struct Event {
  EventKind kind;
  int x, y;
  int key;
  unsigned modifiers;
  int action;
};

// The menu's New Session and its toast's Undo, numbered after the player
// actions.
enum SessionAction { NewSession = 16, RestoreSession = 17 };
// The player action the menu's Restart asks for (back to the start of the
// current puzzle), as the host numbers its actions.
constexpr int RestartAction = 4;

// What the window shows of each player action: whether it can act now, and
// why not when it cannot.
struct ActionState {
  bool available;
  const char* why;  // "" when available
};

struct OpenSettings {
  int scale;  // the device screen's scale at start; 0: the size kept from the last run, else the largest that fits
  const char* version;   // the program's version, for About
  const char* homepage;  // empty: none
  const char* helpUri;   // the help page to open from the menu (file:// URI)
  // The palettes the preferences offer, by their option's word
  // ("standard"), and the index of the one in use (-1: none).
  const char* const* paletteNames;
  int paletteCount;
  int palette;
};

// The module's calls, in the order a host uses them.
struct Calls {
  // Opens the display; false with a one-line reason (naming the display)
  // in why when there is none. programName starts the module's own lines;
  // folderName is the program's folder under the user's config folder.
  bool (*openDisplay)(const char* programName, const char* folderName, char* why, int capacity);
  // Makes the window (called at the device's first idle).
  bool (*openWindow)(const OpenSettings& settings);
  void (*setTitle)(const char* utf8);
  // size x size pixels, 0xAARRGGBB.
  void (*setIcon)(const std::uint32_t* argb, int size);
  // The device screen, DeviceScreenWidth x DeviceScreenHeight, 0x00RRGGBB;
  // the window repaints only when it changed.
  void (*present)(const std::uint32_t* xrgb);
  // The oldest waiting event, without waiting; null when none. It stays
  // the oldest until Drop, so one the device cannot take yet is kept.
  const Event* (*peek)();
  void (*drop)();
  // Runs the desktop's main loop until an event waits or timeoutMs pass
  // (-1: no limit). False when the loop cannot run (the display is gone).
  bool (*wait)(int timeoutMs);
  // Milliseconds of a monotonic clock.
  unsigned long (*now)();
  // Called from any thread: queues a Peer event and wakes the wait.
  void (*wake)();
  void (*raise)();
  // The player actions' buttons (count of them, in PlayerAction order) and
  // whether a solution is playing (Solve shows Stop then).
  void (*showActions)(const ActionState* states, int count, bool solving);
  // A notice for the player (a toast; the host also prints it).
  void (*notice)(const char* utf8);
  // The puzzle's moves and time for the subtitle ("" when none), shown
  // while no solution is playing.
  void (*status)(const char* utf8);
  // A toast offering Undo, which queues RestoreSession.
  void (*offerRestore)(const char* utf8);
  // The solver's first table build: percent 0-100, or -1 when done.
  void (*progress)(int percent, const char* utf8);
  // Calls readable on the main loop whenever fd has something to read.
  void (*watch)(int fd, void (*readable)());
  // Takes the window down; the module keeps nothing running.
  void (*close)();
};

// The module's one exported symbol.
extern "C" typedef const Calls* (*EntryFunction)();
constexpr const char* entryName = "kelvor_gtk_window";

}  // namespace gtkwindow
