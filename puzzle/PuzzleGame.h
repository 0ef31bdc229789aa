// PuzzleGame.h: the puzzle's state: the game object with the view angles and
// drag state, the ball and ring tables and the two puzzle flags beside it.
// The game object is a plain record; its operations are free functions that
// take it first (see Moves.h, scene/Shape.h, scene/View.h).
#pragma once

constexpr int SlotCount = 26;
constexpr int BallCount = 23;

struct PuzzleGame {
  int selectedRing;  // ring of the pressed ball: -1 end slot, 1 upper, 2 lower
  int dragAnchorX;   // client pixels where the current drag began
  int dragAnchorY;
  float viewPitch;        // degrees about the horizontal axis
  float viewYaw;          // degrees about the drum's axis
  float dragThresholdSq;  // squared travel before a ball drag acts
  int lastPointerX;       // last pointer position seen during a drag
  int lastPointerY;

  // Sets the view angles, seeds the random source, creates the drawing
  // objects, sets the drag defaults, builds the model and projects it once.
  // Leaves selectedRing and lastPointerX/Y at their zero start values.
  PuzzleGame();
};

// The one game object; constructed last of the program's static objects
// (see ProgramObjects.cpp).
extern PuzzleGame puzzleGame;

// Slot of each ball; starts as the solved layout.
extern int ballSlot[BallCount];
// Colour index of each ball (Palette entry); it travels with the ball.
extern const int BallColour[BallCount];
// Ring of each slot: -1 end slot, 1 upper ring, 2 lower ring.
extern const int SlotRing[SlotCount];
// 1 while the long columns are raised (end slots 5, 15, 21 empty).
extern unsigned char columnsRaised;
// 1 when the puzzle was solved at its last evaluation.
extern unsigned char solved;

enum DragMode : int { DragNone = 0, DragBall = 1, DragView = 2 };
extern int dragMode;

// Seed from the wall clock: minute * 6000 + second * 1000 + milliseconds.
unsigned int ClockSeed();
