#include "battlefield/TileStrips.h"

#include <cmath>

namespace orv {

namespace {

enum class Part { Whole, LowHalf, HighHalf, None };

// The part of the struck side: along the side, below/left of the middle band, above/right of it.
Part PartOf(float across) {
  if (across > -TileStrips::kMiddle && across < TileStrips::kMiddle) return Part::Whole;
  if (across > TileStrips::kMiddle) return Part::HighHalf;
  if (across < -TileStrips::kMiddle) return Part::LowHalf;
  return Part::None;
}

}  // namespace

bool TileStrips::MarkHit(std::span<bool> values, TankDirection flightDirection, Vec2 offset) {
  const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(values.size()))));
  if (n < 2 || n * n != static_cast<int>(values.size())) return false;
  // A bullet flying sideways strikes a column (strips are columns, the part picks rows); flying up or down it
  // strikes a row (strips are rows, the part picks columns).
  const bool sideways = IsSideways(flightDirection);
  const Part part = PartOf(sideways ? offset.y : offset.x);
  if (part == Part::None) return false;
  const int half = n / 2;
  const int crossFrom = part == Part::HighHalf ? half : 0;
  const int crossTo = part == Part::LowHalf ? half : n;
  // Flying left or down the bullet meets the high side first (right column, top row).
  const bool fromHighSide = flightDirection == TankDirection::Left || flightDirection == TankDirection::Down;
  auto piece = [&](int strip, int across) { return sideways ? n * strip + across : n * across + strip; };

  for (int step = 0; step < n; ++step) {
    const int strip = fromHighSide ? n - 1 - step : step;
    bool present = false;
    for (int across = crossFrom; across < crossTo; ++across)
      present = present || !values[piece(strip, across)];
    if (!present) continue;
    for (int across = crossFrom; across < crossTo; ++across) values[piece(strip, across)] = true;
    return true;
  }
  return false;
}

}  // namespace orv
