// PaintFrame.h: one frame of the main window, drawn into the 240 x 320 back
// buffer and copied to the window in one block. Called for WM_PAINT and
// right after each drag step.
#pragma once

#include "platform/Base.h"
#include "puzzle/PuzzleGame.h"

constexpr int BackBufferWidth = 240;
constexpr int BackBufferHeight = 320;

// Created by the first PaintFrame and kept for the whole run.
extern HBITMAP backBuffer;
// Set until the first PaintFrame has created backBuffer.
extern bool backBufferPending;
// The main window's client rectangle as read at the first paint; zeros
// before. Pointer messages and the Shuffle command invalidate it.
extern RECT clientRect;

// Paints the window's invalid area with a new frame: background (blue while
// solved), the scene, then the block copy.
void PaintFrame(PuzzleGame& game, HWND window);
