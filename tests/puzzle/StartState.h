// StartState.h: the state of the program's static objects as they stand
// when main() starts, captured before any test runs, and a fixture that puts
// it back around every test so that tests share the one game in any order.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/System.h"
#include "tests/puzzle/ProgramState.h"

struct StartState : ProgramState {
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
inline ::testing::Environment* const startStateCapture = ::testing::AddGlobalTestEnvironment(new StartStateCapture);

inline void RestoreStartState() { startState->Restore(); }

class StartStateTest : public ::testing::Test {
 protected:
  void SetUp() override { RestoreStartState(); }
  void TearDown() override { RestoreStartState(); }
};

constexpr std::array<int, BallCount> StartLayout = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12,
                                                    13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25};

inline std::array<int, BallCount> CurrentLayout() { return std::to_array(ballSlot); }
