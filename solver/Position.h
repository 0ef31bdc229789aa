// Position.h: a position of the drum as the solver sees it: the colour in
// each of the 26 slots and the long columns' position, with the five moves
// one ball drag can make and the solved test, both as the program has them.
#pragma once

#include "solver/Drum.h"

namespace solver {

// Colour of the ball in a slot: the program's colour indices 0 red, 1 orange,
// 2 green, 3 blue, 4 yellow, 5 near-black; Empty for an empty slot.
constexpr signed char Empty = -1;
constexpr int ColourCount = 5;                // colours with four balls each
constexpr signed char Spare = 5;              // the three near-black balls
constexpr int BallColours = ColourCount + 1;  // with the spares

struct Position {
  signed char slot[SlotCount];
  bool raised;
};

// Short notation: "U", "U'", "L", "L'", "S".
const char* MoveName(Move m);

// The same remapping as the program's moves.
Position Apply(const Position& p, Move m);

// The program's solved test: the four ring slots of every column one colour.
bool IsSolved(const Position& p);

// The program's starting layout: columns raised, A red, B blue, C yellow,
// D green, E orange, the spares at the top of the long columns.
Position StartPosition();

// True when p could occur: four balls of each colour, three spares, every
// ring slot full and the empty slots the three end slots the columns'
// position leaves free.
bool IsValid(const Position& p);

}  // namespace solver
