#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "battlefield/GRIVMapCodec.h"

namespace orv {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::map<Cell, int>;  // raw tile values of the cells that hold a tile

std::string Encode(const CellBounds& bounds, const Cells& cells) {
  return GRIVMapCodec::EncodeCells(bounds, [&](int x, int y) -> std::optional<int> {
    const auto it = cells.find({x, y});
    return it == cells.end() ? std::nullopt : std::optional<int>(it->second);
  });
}

Cells Decode(const CellBounds& bounds, std::string_view data, Cells cells = {}) {
  GRIVMapCodec::DecodeCells(bounds, data, [&](int x, int y, TILE_DATA id) {
    cells[{x, y}] = static_cast<int>(id);
  });
  return cells;
}

TEST(MapCodec, LayerBounds) {
  EXPECT_EQ(GRIVMapCodec::BoundsOfLayer("Brick"), GRIVMapCodec::kBrickBounds);
  EXPECT_EQ(GRIVMapCodec::BoundsOfLayer("Brick + Eagle"), GRIVMapCodec::kBrickBounds);
  for (const char* coarse : {"Snow", "Water", "Steel", "Forest", "Wall"}) {
    EXPECT_EQ(GRIVMapCodec::BoundsOfLayer(coarse), GRIVMapCodec::kCoarseBounds) << coarse;
  }
  EXPECT_EQ(GRIVMapCodec::kCoarseBounds.width() * GRIVMapCodec::kCoarseBounds.height(), 676);
  EXPECT_EQ(GRIVMapCodec::kBrickBounds.width() * GRIVMapCodec::kBrickBounds.height(), 2704);
}

TEST(MapCodec, EncodingThenDecodingKeepsIdsZeroToNineAndEmptiesOtherValues) {
  const auto bounds = GRIVMapCodec::kCoarseBounds;
  Cells cells;
  int value = -3;
  for (int y = bounds.yMin; y <= bounds.yMax; y += 2) {
    for (int x = bounds.xMin; x <= bounds.xMax; x += 3) cells[{x, y}] = value++ % 14;  // -3 ... 13
  }
  const std::string data = Encode(bounds, cells);
  ASSERT_EQ(data.size(), 676u);
  Cells expected;
  for (const auto& [cell, id] : cells) {
    if (id >= 0 && id <= 9) expected[cell] = id;
  }
  EXPECT_EQ(Decode(bounds, data), expected);
  EXPECT_EQ(data.find_first_not_of("0123456789f"), std::string::npos);
}

TEST(MapCodec, ALayerWithoutTilesIsTheEmptyString) {
  EXPECT_EQ(Encode(GRIVMapCodec::kCoarseBounds, {}), "");
  EXPECT_EQ(Encode(GRIVMapCodec::kBrickBounds, {{{100, 100}, 4}}), "");  // outside the bounds
  // A tile whose value has no digit still makes the layer non-empty.
  EXPECT_EQ(Encode(GRIVMapCodec::kCoarseBounds, {{{0, 0}, 42}}), std::string(676, 'f'));
}

TEST(MapCodec, WalkRunsFromTheTopRowDownAndLeftToRight) {
  const auto bounds = GRIVMapCodec::kBrickBounds;
  const std::string data = Encode(bounds, {{{-26, 27}, 4}, {{-26, 26}, 5}, {{-25, 27}, 6}, {{25, -24}, 7}});
  ASSERT_EQ(data.size(), 2704u);
  EXPECT_EQ(data[0], '4');
  EXPECT_EQ(data[1], '6');
  EXPECT_EQ(data[52], '5');  // the 53rd character: first cell of the second row
  EXPECT_EQ(data.back(), '7');
  EXPECT_EQ(Decode(bounds, "4" + std::string(51, 'f') + "5"), (Cells{{{-26, 27}, 4}, {{-26, 26}, 5}}));
  const std::string coarse = Encode(GRIVMapCodec::kCoarseBounds, {{{-13, 13}, 0}, {{12, -12}, 3}});
  EXPECT_EQ(coarse.front(), '0');
  EXPECT_EQ(coarse.back(), '3');
}

TEST(MapCodec, DecodingLeavesNonDigitCellsAloneAndNeverReadsPastTheString) {
  const CellBounds bounds{0, 0, 2, 1};  // rows y = 1 then y = 0
  const Cells before{{{0, 1}, 8}, {{2, 0}, 9}};
  // Non-digits keep what the cell held.
  EXPECT_EQ(Decode(bounds, "fa 3xf", before), (Cells{{{0, 1}, 8}, {{0, 0}, 3}, {{2, 0}, 9}}));
  // A short string sets what it covers; the remaining cells stay as they were.
  EXPECT_EQ(Decode(bounds, "12", before), (Cells{{{0, 1}, 1}, {{1, 1}, 2}, {{2, 0}, 9}}));
  // Characters beyond the cell count are ignored.
  EXPECT_EQ(Decode(bounds, "0000009999"),
            (Cells{{{0, 1}, 0}, {{1, 1}, 0}, {{2, 1}, 0}, {{0, 0}, 0}, {{1, 0}, 0}, {{2, 0}, 0}}));
  EXPECT_EQ(Decode(bounds, ""), Cells{});
}

}  // namespace
}  // namespace orv
