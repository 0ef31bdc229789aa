// DrawScene.h: drawing the 26 shapes of the scene into a drawing context in
// the painter's order of DrawOrder.h. Called by PaintFrame with the back
// buffer's memory context.
#pragma once

#include "platform/Gdi.h"
#include "puzzle/PuzzleGame.h"
#include "scene/Shape.h"

// Rebuilds drawOrder and draws every shape in it, discs with DrawDisc, balls
// with DrawBall.
void DrawScene(PuzzleGame& game, HDC hdc);

// Radius in pixels of a ball whose centre lies at depth with the given size
// factor; the division truncates toward zero.
int BallRadius(int depth, int sizeFactor);

// A circle around the ball's projected centre in its Palette brush, outlined
// with whatever pen the context holds.
void DrawBall(const Shape& ball, HDC hdc);

// The disc's polygon OR-merged in its Palette brush, then outlined with
// outlinePen and no fill. Leaves copy-pen mode, outlinePen and nullBrush
// selected, which the balls drawn after it rely on.
void DrawDisc(const Shape& disc, HDC hdc);
