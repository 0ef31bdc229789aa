// ShellFixture.h: the shell tests' device, started once per process, and a
// fixture with an owner window over the whole screen that records what it
// is sent; helpers to tap, pump the queue, read composed pixels and build
// resource data.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Device.h"
#include "platform/Resource.h"
#include "platform/Shell.h"
#include "platform/Window.h"

namespace shelltest {

constexpr COLORREF OwnerColour = RGB(0, 160, 0);

// Runs queued messages until none is left (PeekMessageW never waits).
void Pump();
void Tap(int x, int y);
void Press(int x, int y);
void Move(int x, int y);
void Release(int x, int y);
// Taps the visible control with that caption; fails the test if none.
void TapCaption(const wchar_t* caption);
bool CaptionShown(const wchar_t* caption, POINT* centre = nullptr);
// The composed screen pixel (composition runs first).
DWORD Pixel(int x, int y);
// Pixels of colour inside l..r-1, t..b-1 of the composed screen.
int CountPixels(const RECT& box, COLORREF colour);

// What the modal loop does each time the device would wait for input: the
// next step, or, when none is left, a quit that ends the loop.
void SetIdleSteps(std::vector<std::function<void()>> steps);
bool IdleStepsRanOut();

struct Sent {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Windows of the class "ShellTestOwner" record their messages here.
extern std::vector<Sent> received;
int CountReceived(HWND hwnd, UINT message);
std::vector<Sent> Commands(HWND hwnd);
HWND MakeOwner(int x, int y, int width, int height);

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  HWND owner = nullptr;
  std::vector<HWND> extra;  // destroyed after the case
};

// Little-endian resource data.
struct Words {
  std::vector<uint8_t> bytes;
  Words& W(int v);
  Words& D(DWORD v);
  Words& Text(const char16_t* text);
  Words& Align();
};

// A resource module assembled by a test.
struct Module {
  std::vector<std::vector<uint8_t>> blobs;
  std::vector<std::pair<WORD, WORD>> keys;
  std::vector<ResourceEntry> entries;
  ResourceModule module{};
  void Add(int type, int id, std::vector<uint8_t> data);
  void String(int id, const char16_t* text);
  HINSTANCE Instance();
};

}  // namespace shelltest
