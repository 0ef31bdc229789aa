// Rows.cpp: the baseline fill, a view-drag step on the solved and on the
// mixed drum, one ball drag and one New > Shuffle, each played as input
// through the device.
#include "bench/Rows.h"

#include <algorithm>

#include "bench/GameSession.h"
#include "platform/Base.h"

namespace bench {
namespace {

// Keeps the compiler from dropping stores nobody reads.
inline void Touch(void* p) { asm volatile("" : : "r"(p) : "memory"); }

DWORD baselineScreen[DeviceScreenWidth * DeviceScreenHeight];
DWORD baselineColour = RGB(64, 192, 64);

void Nothing() {}

void Fill() {
  baselineColour ^= 1;
  std::fill(baselineScreen, baselineScreen + DeviceScreenWidth * DeviceScreenHeight, baselineColour);
  Touch(baselineScreen);
}

// A view drag beside the drum, one pixel (one degree) a step, sweeping 200
// pixels to the right and back so the measured frames cover many views.
constexpr int dragX = 20, dragY = 60, sweep = 200;
int dragStep;

void PressBeside() {
  StartGame();
  dragStep = 0;
  Down(dragX, dragY);
}

void ViewDragStep() {
  ++dragStep;
  const int phase = dragStep % (2 * sweep);
  Move(dragX + (phase <= sweep ? phase : 2 * sweep - phase), dragY);
}

// Back to the press point, which turns the view back to where it was.
void ReleaseBeside() {
  Move(dragX, dragY);
  Up(dragX, dragY);
}

POINT newEntry, shuffleEntry;

void MenuShuffle() {
  Tap(newEntry.x, newEntry.y);
  Tap(shuffleEntry.x, shuffleEntry.y);
}

void FindShuffle() {
  StartGame();
  newEntry = CaptionCentre(L"New");
  Tap(newEntry.x, newEntry.y);
  shuffleEntry = CaptionCentre(L"Shuffle");
  Tap(shuffleEntry.x, shuffleEntry.y);
}

void ShuffleThenPressBeside() {
  FindShuffle();
  PressBeside();
}

// A sideways drag on the ball facing the viewer in the upper ring, as a
// script's "drag 120 123 100 123" plays it: the press, eight moves, the release.
constexpr int ballX = 120, ballY = 123, ballDx = -20, ballMoves = 8;

void BallDrag() {
  Down(ballX, ballY);
  for (int i = 1; i <= ballMoves; ++i) Move(ballX + ballDx * i / ballMoves, ballY);
  Up(ballX + ballDx, ballY);
}

const Row rows[] = {
    {"fill", Nothing, Fill, Nothing},
    {"view-drag-step-solved", PressBeside, ViewDragStep, ReleaseBeside},
    {"view-drag-step-unsolved", ShuffleThenPressBeside, ViewDragStep, ReleaseBeside},
    {"ball-drag", StartGame, BallDrag, Nothing},
    {"new-shuffle", FindShuffle, MenuShuffle, Nothing},
};

}  // namespace

const Row* Rows(int* count) {
  *count = static_cast<int>(sizeof rows / sizeof rows[0]);
  return rows;
}

}  // namespace bench
