// KeyMoves.cpp: the table of keys and words, and the registered layer.
#include "platform/host/actions/KeyMoves.h"

#include <cstdio>
#include <cstring>

#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/host/names/HostNames.h"

namespace host {

namespace {

// Ties each KeyMove to a key and a script word through one table, and passes moves on to whatever
// layer the program has registered. A key press or a word is first looked up to get a KeyMove,
// which PerformKeyMove then hands to the layer; a reason for failure can go to ReportKeyMove. The
// enum value is the table index, so both must change together.
struct Entry {
  int virtualKey;
  const char* keyName;
  const char* word;
};
// In the order of KeyMove.
constexpr Entry Entries[KeyMoveCount] = {
    {'Q', "Q", "upper-left"},       {'E', "E", "upper-right"},         {'A', "A", "lower-left"},
    {'D', "D", "lower-right"},      {'W', "W", "columns-up"},          {'S', "S", "columns-down"},
    {VK_LEFT, "Left", "view-left"}, {VK_RIGHT, "Right", "view-right"}, {VK_UP, "Up", "view-up"},
    {VK_DOWN, "Down", "view-down"},
};

// Null until a layer is registered. Only the pointer is kept, so the layer must outlive its
// registration.
const KeyMoveLayer* layer;
void (*moveReport)(KeyMove move, const char* why);

constexpr const char* NoLayer = "this program plays no moves by key";

bool Valid(KeyMove move) { return static_cast<int>(move) < KeyMoveCount; }

}  // namespace

// With Ctrl, Shift or Alt held a key is no move, which leaves Ctrl+Z and its like to others. On
// false *move is untouched.
bool KeyMoveOfKey(int virtualKey, unsigned modifiers, KeyMove* move) {
  if (modifiers & (device::ModCtrl | device::ModShift | device::ModAlt)) return false;
  for (int i = 0; i < KeyMoveCount; ++i)
    if (Entries[i].virtualKey == virtualKey) {
      *move = static_cast<KeyMove>(i);
      return true;
    }
  return false;
}

const char* KeyMoveKeyName(KeyMove move) { return Valid(move) ? Entries[static_cast<int>(move)].keyName : ""; }

const char* KeyMoveWord(KeyMove move) { return Valid(move) ? Entries[static_cast<int>(move)].word : ""; }

bool KeyMoveFromWord(const char* word, KeyMove* move) {
  for (int i = 0; i < KeyMoveCount; ++i)
    if (std::strcmp(word, Entries[i].word) == 0) {
      *move = static_cast<KeyMove>(i);
      return true;
    }
  return false;
}

void SetKeyMoveLayer(const KeyMoveLayer* registered) { layer = registered; }

// Without a layer the reason is set here; otherwise setting it is left to the layer.
bool PerformKeyMove(KeyMove move, const char** why) {
  if (layer && Valid(move)) return layer->perform(move, why);
  *why = NoLayer;
  return false;
}

// A registered report replaces the stderr line; null restores it.
void ReportKeyMove(KeyMove move, const char* why) {
  if (moveReport) {
    moveReport(move, why);
    return;
  }
  std::fprintf(stderr, "%s: key %s: %s\n", hostnames::programName, KeyMoveKeyName(move), why);
}

void SetKeyMoveReport(void (*report)(KeyMove move, const char* why)) { moveReport = report; }

}  // namespace host
