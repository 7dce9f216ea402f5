#pragma once

#include <cstddef>

#include "Canvas.h"

namespace orv::art {

// The covers of our other games, in the order of the more-games table: each a small scene drawn from shapes
// on 64 x 64 art pixels, framed. The more-games panel shows them from the menu sheet; the promotion server
// serves them enlarged.
inline constexpr std::size_t kGameCoverCount = 9;
inline constexpr int kGameCoverSize = 64;

Canvas GameCover(std::size_t game);

}  // namespace orv::art
