/*
 * Precomputes the sample offsets for each driving axis once and returns them by reference, along
 * with the table of accepted cell distances.
 */
#include "ai/GRIVDictionaryLineCast.h"

namespace orv {

namespace {

constexpr float kEdge = 0.275f;
constexpr int kSamples = 11;
constexpr float kSpacing = 0.05f;

std::vector<Vec2> EdgeSamples(bool alongY) {
  std::vector<Vec2> points;
  points.reserve(2 * kSamples);
  for (int i = 0; i < kSamples; ++i) {
    // Computed from the index so rounding does not build up; the last sample is 0.275 - 0.05 * 10
    // = -0.225, so the row is not symmetric about the centre.
    const float along = kEdge - kSpacing * static_cast<float>(i);
    // Points come in pairs, one per edge, at indices 2i and 2i + 1.
    if (alongY) {
      points.push_back({kEdge, along});
      points.push_back({-kEdge, along});
    } else {
      points.push_back({along, kEdge});
      points.push_back({along, -kEdge});
    }
  }
  return points;
}

}  // namespace

const std::vector<Vec2>& GRIVDictionaryLineCast::Points(GRIVEnumDirection direction) {
  static const std::vector<Vec2> upBottom = EdgeSamples(true);
  static const std::vector<Vec2> leftRight = EdgeSamples(false);
  static const std::vector<Vec2> none;
  switch (direction) {
    case GRIVEnumDirection::UP_BOTTOM:
      return upBottom;
    case GRIVEnumDirection::LEFT_RIGHT:
      return leftRight;
    case GRIVEnumDirection::UNKNOWN:
      break;
  }
  // UNKNOWN gets an empty list, so callers can loop without a special case.
  return none;
}

const std::map<int, GRIVEnumInCheck>& GRIVDictionaryLineCast::DictPosPoints() {
  static const std::map<int, GRIVEnumInCheck> table{{0, GRIVEnumInCheck::SAME_ROW},
                                                    {1, GRIVEnumInCheck::NEXT}};
  return table;
}

}  // namespace orv
