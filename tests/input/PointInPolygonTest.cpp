// PointInPolygonTest.cpp: the even-odd rules of the box-face test: strict
// band, vertices on the ray, horizontal and vertical edges, and the crossing
// computed in the exact order of its operations.
#include <vector>

#include <gtest/gtest.h>

#include "input/HitTest.h"

namespace {

using Polygon = std::vector<POINT>;

const Polygon Square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
const Polygon Diamond = {{20, 10}, {30, 20}, {20, 30}, {10, 20}};
// An L: wide at the bottom, with a horizontal edge at y 20 from x 30 to 40.
const Polygon Ell = {{10, 10}, {30, 10}, {30, 20}, {40, 20}, {40, 30}, {10, 30}};
// Its left edge runs from (14, 0) to (0, 18) through (7, 9).
const Polygon Slanted = {{14, 0}, {0, 18}, {30, 18}};
// Squares wholly below y 400 and wholly above y -400. The band a point must
// lie in always spans -400..400, so a point on their nearer edge is inside.
const Polygon FarBelow = {{10, 500}, {30, 500}, {30, 600}, {10, 600}};
const Polygon FarAbove = {{10, -600}, {30, -600}, {30, -500}, {10, -500}};

}  // namespace

TEST(PointInPolygon, FollowsTheEdgeRulesInOrder) {
  const struct {
    const char* what;
    const Polygon* polygon;
    int x, y;
    bool inside;
  } cases[] = {
      {"centre", &Square, 20, 20, true},
      {"y on the top corners", &Square, 20, 10, false},
      {"y on the bottom corners", &Square, 20, 30, false},
      {"left of it", &Square, 5, 20, false},
      {"right of it", &Square, 35, 20, false},
      {"ray through one vertex counts once", &Diamond, 15, 20, true},
      {"ray through both side vertices", &Diamond, 5, 20, false},
      {"right of the left vertex", &Diamond, 25, 20, true},
      {"inside the wide part", &Ell, 20, 25, true},
      {"inside the foot", &Ell, 35, 25, true},
      {"in the notch", &Ell, 35, 15, false},
      {"horizontal edge ahead counts at both ends", &Ell, 20, 20, false},
      {"on the horizontal edge", &Ell, 35, 20, true},
      {"on the far end of the horizontal edge", &Ell, 40, 20, true},
      {"on the right vertical edge", &Ell, 40, 25, true},
      {"on the left vertical edge", &Ell, 10, 25, false},
      {"slanted edge, crossing left of the point", &Slanted, 8, 9, true},
      {"slanted edge, crossing rounds below 7", &Slanted, 7, 9, true},
      {"slanted edge, left of the crossing", &Slanted, 6, 9, false},
      {"near edge of a face wholly below y 400", &FarBelow, 20, 500, true},
      {"near edge of a face wholly above y -400", &FarAbove, 20, -500, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointInPolygon(c.polygon->data(), static_cast<int>(c.polygon->size()), c.x, c.y), c.inside)
        << c.what << " (" << c.x << ", " << c.y << ")";
  }
}

TEST(PointInPolygon, NoCornersIsOutside) { EXPECT_FALSE(PointInPolygon(Square.data(), 0, 20, 20)); }
