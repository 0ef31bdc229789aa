// KeyMoves.h: the keys for moves as the end-to-end tests play them: for a
// normal and an upside-down view of a shuffled drum, each key in turn with
// a drag of the script's own that makes the same move there (another ball
// of the same ring, another point beside the drum, another length).
#pragma once

#include <string>
#include <vector>

namespace keymoves {

struct Step {
  const char* word;  // the script's "play WORD"
  const char* key;   // xdotool's and the page's name of the key
  const char* drag;  // the matching drag
};

struct View {
  const char* name;
  const char* setup;  // script lines from the start
  std::vector<Step> steps;
};

inline const std::vector<View>& Views() {
  static const std::vector<View> views = {
      {"normal",
       "tap \"New\"\ntap \"Shuffle\"\n",
       {{"upper-left", "q", "drag 57 113 37 113 2"},
        {"upper-right", "e", "drag 57 113 77 113 2"},
        {"lower-left", "a", "drag 178 180 158 180 2"},
        {"lower-right", "d", "drag 178 180 198 180 2"},
        {"columns-down", "s", "drag 178 180 178 200 2"},
        {"columns-up", "w", "drag 57 113 57 93 3"},
        {"view-left", "Left", "drag 220 280 205 280 3"},
        {"view-right", "Right", "drag 220 280 235 280 3"},
        {"view-up", "Up", "drag 220 280 220 265 3"},
        {"view-down", "Down", "drag 200 250 200 265 3"}}},
      // Tilted 200 degrees: upside down, where the rings and the columns
      // answer a drag the other way.
      {"upside-down",
       "tap \"New\"\ntap \"Shuffle\"\ndrag 4 40 4 240 1\n",
       {{"upper-left", "q", "drag 157 228 137 228 2"},
        {"upper-right", "e", "drag 157 228 177 228 2"},
        {"lower-left", "a", "drag 158 175 138 175 2"},
        {"lower-right", "d", "drag 158 175 178 175 2"},
        {"columns-up", "w", "drag 75 143 75 123 2"},
        {"columns-down", "s", "drag 75 143 75 163 2"},
        {"view-left", "Left", "drag 220 280 205 280 3"},
        {"view-right", "Right", "drag 220 280 235 280 3"},
        {"view-up", "Up", "drag 220 280 220 265 3"},
        {"view-down", "Down", "drag 200 250 200 265 3"}}},
  };
  return views;
}

}  // namespace keymoves
