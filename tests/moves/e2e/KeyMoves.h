// KeyMoves.h: the keys for moves as the end-to-end tests play them, read
// from key-moves.txt beside this file (the browser tests read it too): for
// a normal and an upside-down view, each key in turn with a drag of the
// script's own that makes the same move there.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/Harness.h"

namespace keymoves {

struct Step {
  std::string word;  // the script's "play WORD"
  std::string key;   // xdotool's name of the key
  std::string drag;  // the matching drag
};

struct View {
  std::string name;
  std::string setup;  // script lines from the start
  std::vector<Step> steps;
};

inline std::vector<View> Views() {
  std::string text;
  EXPECT_TRUE(e2e::ReadFile(KELVOR_SOURCE_DIR "/tests/moves/e2e/key-moves.txt", &text));
  std::vector<View> views;
  for (const std::string& line : e2e::Lines(text)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (kind == "view") {
      views.push_back(View{rest, "", {}});
    } else if (kind == "setup" && !views.empty()) {
      views.back().setup += rest + "\n";
    } else if (kind == "step" && !views.empty()) {
      std::istringstream parts(rest);
      Step step;
      parts >> step.word >> step.key;
      std::getline(parts >> std::ws, step.drag);
      views.back().steps.push_back(step);
    }
  }
  EXPECT_EQ(views.size(), 2u);
  return views;
}

}  // namespace keymoves
