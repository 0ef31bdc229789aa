// GameSession.h: the game run in-process on the device for measurements: the
// device started on a private folder with a fixed clock, the main window
// made, and input played one event at a time as a host does (the event
// handled, every paint it causes done, the screen composed).
#pragma once

#include "platform/Device.h"

namespace bench {

// Starts the device and the game once; later calls do nothing. Exits with a
// one-line reason when the device does not start.
void StartGame();

// One input event: handed to the device, everything it causes handled
// (paints included), then the screen composed as a host presenting it would.
void Play(device::InputEvent event);
void Down(int x, int y);
void Move(int x, int y);
void Up(int x, int y);
void Tap(int x, int y);
// The centre of the visible control captioned text; exits when none shows.
POINT CaptionCentre(const wchar_t* text);

}  // namespace bench
