// GameSnapshot.h: saves and restores every program-wide object the renderer
// and the stylus code read or write, so that tests sharing the one static
// game object leave it as they found it.
#pragma once

#include <cstring>

#include <gtest/gtest.h>

#include "puzzle/PuzzleGame.h"
#include "render/DrawOrder.h"
#include "scene/Shape.h"
#include "scene/View.h"

class GameSnapshot {
 public:
  void Save() {
    Copy(saved.game, &puzzleGame);
    Copy(saved.ballSlot, ballSlot);
    Copy(saved.shapes, shapes);
    Copy(saved.ringBox, &ringBox);
    Copy(saved.viewMatrix, &viewMatrix);
    Copy(saved.drawOrder, drawOrder);
    saved.columnsRaised = columnsRaised;
    saved.solved = solved;
    saved.dragMode = dragMode;
    saved.viewHeight = viewHeight;
    saved.faceCursor = faceCursor;
    saved.boxFaceCursor = boxFaceCursor;
  }

  void Restore() const {
    Paste(&puzzleGame, saved.game);
    Paste(ballSlot, saved.ballSlot);
    Paste(shapes, saved.shapes);
    Paste(&ringBox, saved.ringBox);
    Paste(&viewMatrix, saved.viewMatrix);
    Paste(drawOrder, saved.drawOrder);
    columnsRaised = saved.columnsRaised;
    solved = saved.solved;
    dragMode = saved.dragMode;
    viewHeight = saved.viewHeight;
    faceCursor = saved.faceCursor;
    boxFaceCursor = saved.boxFaceCursor;
  }

 private:
  // Byte copies: declaring records here would run their constructors, which
  // reset the shared face cursors.
  template <std::size_t N, typename T>
  static void Copy(unsigned char (&to)[N], const T* from) {
    std::memcpy(to, from, N);
  }
  template <std::size_t N, typename T>
  static void Paste(T* to, const unsigned char (&from)[N]) {
    std::memcpy(static_cast<void*>(to), from, N);
  }

  struct {
    alignas(PuzzleGame) unsigned char game[sizeof(PuzzleGame)];
    alignas(int) unsigned char ballSlot[sizeof(::ballSlot)];
    alignas(Shape) unsigned char shapes[sizeof(::shapes)];
    alignas(BoxShape) unsigned char ringBox[sizeof(BoxShape)];
    alignas(Matrix34) unsigned char viewMatrix[sizeof(Matrix34)];
    alignas(int) unsigned char drawOrder[sizeof(::drawOrder)];
    unsigned char columnsRaised, solved;
    int dragMode, viewHeight, faceCursor, boxFaceCursor;
  } saved;
};

// Base fixture: the program-wide state is put back after every test.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { snapshot.Save(); }
  void TearDown() override { snapshot.Restore(); }
  GameSnapshot snapshot;
};
