// ProgramState.h: a copy of the program-wide objects of the puzzle and the
// scene, taken when constructed and written back by Restore; the test
// fixtures of the puzzle, scene, render and input tests keep theirs in it.
#pragma once

#include <array>

#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"
#include "scene/View.h"

// Copies, not default-constructed records: the records' constructors would
// reset the shared face cursors.
struct ProgramState {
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

  void Restore() const {
    puzzleGame = game;
    for (int i = 0; i < BallCount; ++i) ::ballSlot[i] = ballSlot[i];
    ::columnsRaised = columnsRaised;
    ::solved = solved;
    ::dragMode = dragMode;
    for (int i = 0; i < ShapeCount; ++i) ::shapes[i] = shapes[i];
    ::ringBox = ringBox;
    ::viewMatrix = viewMatrix;
    ::viewHeight = viewHeight;
    ::faceCursor = faceCursor;
    ::boxFaceCursor = boxFaceCursor;
  }
};
