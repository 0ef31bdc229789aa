// StartState.h: the state of the program's static objects as they stand
// when main() starts, captured before any test runs, and a fixture that puts
// it back around every test so that tests share the one game in any order.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/System.h"
#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"
#include "scene/View.h"

struct StartState {
  PuzzleGame game = puzzleGame;
  std::array<int, BallCount> ballSlot = std::to_array(::ballSlot);
  unsigned char columnsRaised = ::columnsRaised;
  unsigned char solved = ::solved;
  int dragMode = ::dragMode;
  std::array<Shape, ShapeCount> shapes = std::to_array(::shapes);
  BoxShape ringBox = ::ringBox;
  Matrix34 viewMatrix = ::viewMatrix;
  int viewHeight = ::viewHeight;
  int faceCursor = ::faceCursor;
  int boxFaceCursor = ::boxFaceCursor;
  // The generator's first draw after the constructor seeded it.
  int firstDraw = crt::rand();
};

inline std::optional<StartState> startState;

class StartStateCapture : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!startState) startState.emplace();
  }
};

// Registered during static initialisation; gtest runs it before any test.
inline ::testing::Environment* const startStateCapture =
    ::testing::AddGlobalTestEnvironment(new StartStateCapture);

inline void RestoreStartState() {
  const StartState& s = *startState;
  puzzleGame = s.game;
  for (int i = 0; i < BallCount; ++i) ballSlot[i] = s.ballSlot[i];
  columnsRaised = s.columnsRaised;
  solved = s.solved;
  dragMode = s.dragMode;
  for (int i = 0; i < ShapeCount; ++i) shapes[i] = s.shapes[i];
  ringBox = s.ringBox;
  viewMatrix = s.viewMatrix;
  viewHeight = s.viewHeight;
  faceCursor = s.faceCursor;
  boxFaceCursor = s.boxFaceCursor;
}

class StartStateTest : public ::testing::Test {
 protected:
  void SetUp() override { RestoreStartState(); }
  void TearDown() override { RestoreStartState(); }
};

constexpr std::array<int, BallCount> StartLayout = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12,
                                                    13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25};

inline std::array<int, BallCount> CurrentLayout() { return std::to_array(ballSlot); }
