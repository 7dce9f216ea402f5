#pragma once

#include <array>
#include <span>
#include <string_view>

namespace orv {

// One of Orvello's own house ads: the local ads layer shows these in turn, for the game's own modes and
// features. The picture is a 16 × 16 grid of battlefield pieces, top row first: 'b' brick, 's' steel,
// 'w' water, 'f' forest, 'n' snow, '.' empty. The ad draws it piece by piece while it plays.
struct HouseAd {
  static constexpr int kPictureSize = 16;

  std::string_view title;  // one line: at most 14 characters
  std::string_view text;
  std::string_view whereToFind;
  std::array<std::string_view, kPictureSize> picture;
};

std::span<const HouseAd> HouseAds();

}  // namespace orv
