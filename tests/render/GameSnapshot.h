// GameSnapshot.h: saves and restores every program-wide object the renderer
// and the stylus code read or write, so that tests sharing the one static
// game object leave it as they found it.
#pragma once

#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "render/DrawOrder.h"
#include "tests/puzzle/ProgramState.h"

class GameSnapshot {
 public:
  void Save() { saved.emplace(); }
  void Restore() const {
    saved->state.Restore();
    for (int i = 0; i < ShapeCount; ++i) ::drawOrder[i] = saved->drawOrder[i];
  }

 private:
  struct Saved {
    ProgramState state;
    std::array<int, ShapeCount> drawOrder = std::to_array(::drawOrder);
  };
  std::optional<Saved> saved;
};

// Base fixture: the program-wide state is put back after every test.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { snapshot.Save(); }
  void TearDown() override { snapshot.Restore(); }
  GameSnapshot snapshot;
};
