// GameScreens.h: what the game's end-to-end tests know of its screen: the
// background colours, where the first ball and the bars sit, and a fixture
// that runs the headless game on a script and reads back its shots.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/Harness.h"

namespace game {

constexpr e2e::Rgb Green{64, 192, 64};  // unsolved background
constexpr e2e::Rgb Blue{0, 0, 192};     // solved background
constexpr e2e::Rgb Red{245, 17, 17};

// Ball 1 (red, column A, upper ring) faces the viewer at the start view; it
// projects to client (120, 97) with the 268-row view, screen y + 26.
constexpr int Ball1X = 120, Ball1Y = 123;

// Screen rectangles, right and bottom exclusive.
struct Area {
  int left, top, right, bottom;
};
constexpr Area ShuffleButtonArea{0, 0, 120, 20};
constexpr Area PlusButtonArea{0, 300, 20, 320};

inline bool Same(const e2e::Image& a, const e2e::Image& b, Area area) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (!(a.At(x, y) == b.At(x, y))) return false;
  return true;
}

inline bool All(const e2e::Image& image, Area area, e2e::Rgb colour) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (!(image.At(x, y) == colour)) return false;
  return true;
}

inline std::string Show(e2e::Rgb c) {
  char text[24];
  std::snprintf(text, sizeof text, "(%d,%d,%d)", c.r, c.g, c.b);
  return text;
}

// Runs build/kelvor --headless on a script whose "shot NAME" lines save
// pictures in the case's folder, with its own device root.
class GameTest : public e2e::HostTest {
 protected:
  std::string Root() {
    std::string root = Path("root");
    mkdir(root.c_str(), 0700);
    return root;
  }

  e2e::RunResult Play(const std::string& script, std::vector<std::string> env = {}) {
    e2e::RunSpec spec;
    spec.args = {"--headless", "--script", Script(script), "--device-root", Root()};
    spec.env = std::move(env);
    return RunKelvor(spec);
  }

  void ExpectRan(const e2e::RunResult& run) {
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
  }
};

// Sideways drags on ball 1: left turns the upper ring one step, right turns
// it four steps, which is one step back.
inline std::string TurnLeft() {
  return "drag " + std::to_string(Ball1X) + " " + std::to_string(Ball1Y) + " " + std::to_string(Ball1X - 20) + " " +
         std::to_string(Ball1Y) + " 4\n";
}
inline std::string TurnRight() {
  return "drag " + std::to_string(Ball1X) + " " + std::to_string(Ball1Y) + " " + std::to_string(Ball1X + 20) + " " +
         std::to_string(Ball1Y) + " 4\n";
}

}  // namespace game
