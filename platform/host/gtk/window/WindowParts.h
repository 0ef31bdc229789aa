// WindowParts.h: what the desktop window module's files share: the window's
// widgets, the event queue the host reads, and each file's entry points.
#pragma once

#include <adwaita.h>
#include <gtk/gtk.h>

#include "platform/host/gtk/GtkWindow.h"

namespace gtkwindow {

constexpr int ActionCount = 4;  // Undo, Redo, Hint, Solve, as the host numbers them

struct Parts {
  GtkWindow* window = nullptr;
  GtkWidget* screen = nullptr;    // the drawing area showing the device screen
  GtkWidget* title = nullptr;     // AdwWindowTitle
  GtkWidget* toasts = nullptr;    // AdwToastOverlay
  GtkWidget* progress = nullptr;  // the table build's bar (hidden when none)
  GtkWidget* progressBox = nullptr;
  GtkWidget* buttons[ActionCount] = {};
  GSimpleAction* restart = nullptr;  // the menu's Restart (the window's action group holds it)
  bool solving = false;
  char status[160] = "";  // the subtitle while no solution plays
  bool closing = false;   // close() was called: the window is going
  OpenSettings settings{};
  const char* programName = "";
  const char* folderName = "";
};
extern Parts parts;

// ---- EventQueue.cpp ----
void Queue(const Event& event);
bool QueueEmpty();
const Event* Peek();
void Drop();
bool Wait(int timeoutMs);
unsigned long Now();
void Wake();

// ---- Screen.cpp: the drawing area, the stylus ----
GtkWidget* MakeScreen();
void Present(const std::uint32_t* xrgb);
// The content size (device pixels times scale) the screen wants at start.
void ScreenSize(int scale, int* width, int* height);

// ---- Keys.cpp: the keyboard as the device's keys, the action keys ----
void AttachKeys(GtkWindow* window);

// ---- Chrome.cpp: the header bar, the menu and its windows ----
GtkWidget* MakeHeaderBar();
void ShowActions(const ActionState* states, int count, bool solving);
void Notice(const char* utf8);
void ShowStatus(const char* utf8);
void OfferRestore(const char* utf8);
void Progress(int percent, const char* utf8);

// ---- DisplayLoss.cpp: the X display's own reports as one line ----
void CatchDisplayLoss(GtkWindow* window);
void ForgiveDisplayErrors();
void SetX11Icon(GtkWindow* window, const std::uint32_t* argb, int size);
void RaiseX11(GtkWindow* window);

// ---- WindowSize.cpp: the window's size kept for the next start ----
bool LoadWindowSize(int* width, int* height);
void SaveWindowSize(int width, int height);

}  // namespace gtkwindow
