// KeyMoves.h: the keys that play moves, for every host's window alike: Q and
// E turn the upper ring (its front going left, right on screen), A and D the
// lower ring, W and S slide the long columns up and down on screen, and the
// arrows turn the view a step. A host that takes a key press asks
// KeyMoveOfKey what it plays, hands it to PerformKeyMove and keeps the key
// (its release too) from the device. A layer above the device plays each as
// the drag that makes it in the view shown, registered by the executable.
#pragma once

namespace host {

enum class KeyMove : unsigned char {
  UpperLeft,
  UpperRight,
  LowerLeft,
  LowerRight,
  ColumnsUp,
  ColumnsDown,
  ViewLeft,
  ViewRight,
  ViewUp,
  ViewDown,
};
constexpr int KeyMoveCount = 10;

// The move of a key pressed alone (the device's virtual key; modifiers as
// device::InputEvent's): false for any other key or chord, which stays the
// device's (Ctrl+Q and Ctrl+A are the program's own).
bool KeyMoveOfKey(int virtualKey, unsigned modifiers, KeyMove* move);
// The key's name as the player reads it: "Q", "Left".
const char* KeyMoveKeyName(KeyMove move);
// The script's word after "play": "upper-left", "view-down".
const char* KeyMoveWord(KeyMove move);
// False when word names no key move.
bool KeyMoveFromWord(const char* word, KeyMove* move);

// The layer's side, registered once by the executable before host::Main.
struct KeyMoveLayer {
  // Starts move; false, with *why a short phrase, when it cannot be played
  // now (nothing is played then). It is played at the next idle calls of
  // the player's actions (PlayerActionsIdle).
  bool (*perform)(KeyMove move, const char** why);
};
void SetKeyMoveLayer(const KeyMoveLayer* layer);

// ---- Called by the hosts ----
bool PerformKeyMove(KeyMove move, const char** why);

// ---- Called by the layer ----
// A move that was started but could not be played: the host shows why (a
// host with a chrome of its own sets a report; by default the line
// "PROGRAM: key KEY: WHY" goes to stderr).
void ReportKeyMove(KeyMove move, const char* why);
void SetKeyMoveReport(void (*report)(KeyMove move, const char* why));

}  // namespace host
