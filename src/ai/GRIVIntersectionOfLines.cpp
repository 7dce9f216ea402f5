#include "ai/GRIVIntersectionOfLines.h"

namespace orv {

namespace {

// Line through p and q as (m, -1, c): m·x - y + c = 0. A vertical pair gives (0, 0, 0).
struct Line {
  double a = 0;
  double b = 0;
  double c = 0;
};

Line Through(Vec2 p, Vec2 q) {
  const double dx = static_cast<double>(p.x) - q.x;
  if (dx == 0) return {};
  return {(static_cast<double>(p.y) - q.y) / dx, -1,
          (static_cast<double>(p.x) * q.y - static_cast<double>(p.y) * q.x) / dx};
}

}  // namespace

Vec2 GRIVIntersectionOfLines::IntersectionOfTwoLines(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const Line first = Through(a, d);
  const Line second = Through(b, c);
  const double det = first.a * second.b - first.b * second.a;
  if (det == 0) return {};
  return {static_cast<float>((first.b * second.c - first.c * second.b) / det),
          static_cast<float>((first.c * second.a - first.a * second.c) / det)};
}

}  // namespace orv
