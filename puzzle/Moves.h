// Moves.h: everything that changes the puzzle: the ring turns, the column
// shifts, the shuffle, the scaled random count and the solved test. Every
// move re-places all balls and ends in one RebuildView.
#pragma once

#include "puzzle/PuzzleGame.h"

constexpr int ShuffleRounds = 20;

// Upper ring (rows 1-2) one column step A->B->C->D->E->A.
void RotateUpperRing(PuzzleGame& game);
// Lower ring (rows 3-4) one column step A->B->C->D->E->A.
void RotateLowerRing(PuzzleGame& game);
// Long columns one row down if raised; leaves them lowered either way.
void ShiftColumnsDown(PuzzleGame& game);
// Long columns one row up if lowered; leaves them raised either way.
void ShiftColumnsUp(PuzzleGame& game);
// Long columns to the other position.
void ToggleColumns(PuzzleGame& game);

// (n * draw) / 32767 for one draw of crt::rand: 0..n, n only for draw 32767.
int RandomUpTo(int n);

// Scrambles the drum, leaves the columns raised, sets solved to 0 and hides
// the Shuffle button. Callers request the repaint.
void Shuffle(PuzzleGame& game);

// 1 when the four ring balls of every column share one colour. Reads only.
unsigned char IsSolved();
