// ScreenModes.h: normal and full-screen mode of the main window: the window
// geometry, the view height and the shell's bars of each.
#pragma once

#include "platform/Window.h"

// Normal mode fills the band between the shell's taskbar and the menu bar:
// it starts at this row, 268 rows high at start-up and two rows taller after
// leaving full screen.
constexpr int NormalTop = 26;
constexpr int NormalHeightAtStart = 268;
constexpr int NormalHeightAfterLeaving = 270;

// Full: the main window over the whole screen, the bars and the menu bar hidden.
void EnterFullScreen(HWND hwnd);
// "+": back to the band between the bars, 270 rows high from then on.
void LeaveFullScreen(HWND hwnd);
// First step of every paint: after an activation change in full-screen
// mode, hides the bars again and puts the window back over the screen.
void ReapplyFullScreen(HWND hwnd);
