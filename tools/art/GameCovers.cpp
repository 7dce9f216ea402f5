/*
 * Draws the cover pictures of the games, each from a fixed scene of rectangles, discs and rings.
 * GameCover looks up the scene by index, lets it paint a new canvas and adds the common border
 * last. Each scene first covers the whole canvas with an opaque background and then paints from
 * back to front, so the order of the calls within a scene decides what hides what. Nothing depends
 * on the clock or a random source, so an index gives the same picture each time.
 */
#include "GameCovers.h"

#include <cmath>
#include <stdexcept>

#include "Shapes.h"

namespace orv::art {

namespace {

// The scenes use literal coordinates that assume a side of 64, such as a ground strip from row 50
// with height 14. Another size would need the scenes redrawn, as only the full-width shapes, sky
// bands and border follow S.
constexpr int S = kGameCoverSize;

// Channels go from a at t = 0 to b at t = 1, and the result is opaque whatever the inputs' alpha.
// Callers keep t within that range, since the cast to a byte does not clamp.
Rgba Mix(Rgba a, Rgba b, float t) {
  const auto lerp = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 255};
}

// A vertical gradient in bands of four rows, as pixel art shades a sky.
void Sky(Canvas& c, Rgba top, Rgba bottom, int fromY = 0, int toY = S) {
  for (int y = fromY; y < toY; y += 4) {
    // Subtracting the last band's four rows lets it reach the bottom colour exactly: for rows 0 to
    // 64, the band at row 60 has t = 60 / 60. The lower limit of 1 avoids dividing by zero for a
    // range of four rows.
    const float t = static_cast<float>(y - fromY) / static_cast<float>(std::max(1, toY - fromY - 4));
    c.FillRect(0, y, S, std::min(4, toY - y), Mix(top, bottom, std::min(1.0f, t)));
  }
}

void Stars(Canvas& c, int seed, int count, Rgba colour) {
  // A small generator of its own makes a seed give the same stars each time. Unsigned arithmetic
  // wraps on overflow without being undefined, which the multiplications rely on.
  unsigned state = static_cast<unsigned>(seed) * 2654435761u + 1;
  for (int i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    // Column and row use different bits of the state, and the rows stay in the upper two thirds: 0
    // to 41 for a side of 64.
    c.Set(static_cast<int>((state >> 8) % S), static_cast<int>((state >> 20) % (S * 2 / 3)), colour);
  }
}

void Cloud(Canvas& c, float x, float y, Rgba colour) {
  FillDisc(c, x, y, 4, colour);
  FillDisc(c, x + 5, y - 2, 5, colour);
  FillDisc(c, x + 10, y, 4, colour);
}

void SkyRaiders(Canvas& c) {
  Sky(c, {52, 110, 200, 255}, {150, 200, 240, 255});
  Cloud(c, 6, 14, {240, 246, 252, 255});
  Cloud(c, 40, 46, {228, 238, 250, 255});
  const Rgba body{200, 80, 40, 255};
  c.FillRect(14, 30, 36, 6, body);                 // fuselage
  c.FillRect(26, 20, 10, 26, {170, 60, 30, 255});  // wings
  c.FillRect(12, 26, 4, 14, body);                 // tail
  c.FillRect(48, 31, 4, 4, {250, 220, 120, 255});  // propeller hub
}

void BrickBreaker(Canvas& c) {
  Sky(c, {20, 24, 60, 255}, {40, 50, 110, 255});
  const Rgba rows[] = {{220, 70, 60, 255}, {240, 160, 50, 255}, {90, 190, 90, 255}, {80, 140, 230, 255}};
  for (int r = 0; r < 4; ++r) {
    // Bricks are 9 wide at a spacing of 10 and 5 high at a spacing of 6, which leaves joints of
    // one pixel; the six columns run from 4 to 62.
    for (int b = 0; b < 6; ++b) c.FillRect(4 + b * 10, 8 + r * 6, 9, 5, rows[r]);
  }
  FillDisc(c, 38, 42, 3, {250, 250, 250, 255});
  c.FillRect(20, 54, 22, 4, {200, 200, 220, 255});
}

void HarborDefense(Canvas& c) {
  Sky(c, {250, 170, 90, 255}, {250, 220, 160, 255}, 0, 40);
  // A second gradient serves as the sea and starts at row 40, where the first one ends, so no row
  // is left transparent.
  Sky(c, {30, 90, 150, 255}, {20, 50, 100, 255}, 40, S);
  c.FillRect(8, 14, 8, 26, {235, 235, 235, 255});  // lighthouse
  c.FillRect(8, 20, 8, 4, {210, 50, 50, 255});
  c.FillRect(8, 30, 8, 4, {210, 50, 50, 255});
  FillDisc(c, 12, 11, 4, {255, 240, 140, 255});
  c.FillRect(28, 36, 28, 6, {90, 60, 40, 255});  // hull
  c.FillRect(36, 26, 10, 10, {200, 200, 190, 255});
  c.FillRect(44, 22, 3, 14, {60, 60, 60, 255});
}

void MarbleOrbit(Canvas& c) {
  Sky(c, {10, 8, 30, 255}, {40, 20, 70, 255});
  Stars(c, 3, 40, {220, 220, 255, 255});
  FillRing(c, 32, 32, 18, 20, {120, 110, 200, 255});
  FillRing(c, 32, 32, 9, 10.5f, {160, 140, 230, 255});
  FillDisc(c, 32, 32, 5, {250, 200, 80, 255});
  FillDisc(c, 51, 32, 4, {80, 200, 230, 255});
  FillDisc(c, 24, 25, 3, {230, 90, 140, 255});
}

void PixelPilot(Canvas& c) {
  Sky(c, {250, 120, 90, 255}, {120, 60, 140, 255});
  FillDisc(c, 46, 40, 10, {255, 210, 110, 255});
  c.FillRect(0, 50, S, 14, {60, 30, 70, 255});
  c.FillRect(12, 24, 24, 4, {240, 240, 240, 255});
  c.FillRect(20, 18, 6, 16, {220, 220, 220, 255});
  c.FillRect(10, 21, 3, 7, {240, 240, 240, 255});
}

void LanternMaze(Canvas& c) {
  c.FillRect(0, 0, S, S, {18, 20, 28, 255});
  const Rgba wall{70, 80, 110, 255};
  for (int i = 0; i < 5; ++i) {
    // Wall lengths alternate between 40 and 24 here, and cycle through 30, 38 and 46 for the
    // horizontal ones, which breaks up the regular grid.
    c.FillRect(4 + i * 12, 4, 3, 40 - (i % 2) * 16, wall);
    c.FillRect(4, 8 + i * 11, 30 + (i % 3) * 8, 3, wall);
  }
  // The glow is painted over the walls from the widest and darkest disc inwards, so the lantern
  // appears to light what is around it.
  FillDisc(c, 40, 44, 12, {120, 90, 30, 255});
  FillDisc(c, 40, 44, 7, {220, 170, 60, 255});
  c.FillRect(37, 38, 6, 10, {255, 230, 140, 255});
}

void FrontierRails(Canvas& c) {
  Sky(c, {120, 180, 230, 255}, {240, 210, 160, 255}, 0, 36);
  c.FillRect(0, 36, S, 28, {200, 150, 90, 255});
  for (int x = 2; x < S; x += 6) c.FillRect(x, 48, 3, 8, {110, 70, 40, 255});  // ties
  // Rails follow the ties so that they lie on top, and the wheels, centred on row 47 with radius
  // 3, reach down to the upper rail.
  c.FillRect(0, 49, S, 2, {150, 150, 160, 255});
  c.FillRect(0, 54, S, 2, {150, 150, 160, 255});
  c.FillRect(10, 34, 26, 12, {40, 40, 50, 255});  // engine
  c.FillRect(30, 26, 6, 8, {40, 40, 50, 255});
  FillDisc(c, 16, 47, 3, {200, 60, 50, 255});
  FillDisc(c, 30, 47, 3, {200, 60, 50, 255});
  Cloud(c, 36, 20, {230, 230, 230, 255});
}

void ReefRunner(Canvas& c) {
  Sky(c, {40, 170, 190, 255}, {10, 70, 110, 255});
  for (int i = 0; i < 5; ++i) FillDisc(c, 8.0f + i * 12, 58, 6, {230, 110, 120, 255});  // coral
  FillDisc(c, 30, 28, 8, {250, 170, 40, 255});
  c.FillRect(38, 22, 4, 12, {250, 170, 40, 255});  // tail
  c.FillRect(42, 19, 3, 18, {250, 140, 30, 255});
  c.Set(25, 26, {20, 20, 20, 255});
  FillDisc(c, 14, 12, 2, {200, 240, 250, 255});  // bubbles
  FillDisc(c, 18, 6, 1.5f, {200, 240, 250, 255});
}

void CometCourier(Canvas& c) {
  Sky(c, {6, 10, 30, 255}, {20, 30, 70, 255});
  Stars(c, 8, 50, {255, 255, 230, 255});
  for (int i = 0; i < 6; ++i) {
    const float t = static_cast<float>(i);
    // The tail runs from (14, 48) to (39, 23) while its discs grow from radius 2 to 5 and turn
    // from blue to pale, leading up to the head at (46, 18).
    FillDisc(c, 14 + t * 5, 48 - t * 5, 2 + t * 0.6f, Mix({80, 140, 255, 255}, {200, 230, 255, 255}, t / 5));
  }
  FillDisc(c, 46, 18, 6, {250, 250, 230, 255});
  c.FillRect(44, 16, 4, 4, {255, 255, 255, 255});
}

using Scene = void (*)(Canvas&);
// The position in this table is the game index that GameCover takes, so reordering entries changes
// which game gets which cover. A new game needs its scene here as well as a higher count, or its
// entry would be a null pointer.
constexpr Scene kScenes[kGameCoverCount] = {SkyRaiders,    BrickBreaker, HarborDefense,
                                            MarbleOrbit,   PixelPilot,   LanternMaze,
                                            FrontierRails, ReefRunner,   CometCourier};

void Frame(Canvas& c) {
  const Rgba dark{20, 20, 28, 255};
  const Rgba light{255, 255, 255, 90};
  c.FillRect(0, 0, S, 2, dark);
  c.FillRect(0, S - 2, S, 2, dark);
  c.FillRect(0, 0, 2, S, dark);
  c.FillRect(S - 2, 0, 2, S, dark);
  for (int i = 2; i < S - 2; ++i) {
    // The light line sits just inside the dark border and is half transparent, so the scene shows
    // through. It needs Blend, because Set would write the alpha into the cover. Pixel (2, 2)
    // belongs to both lines and is lightened twice.
    c.Blend(i, 2, light);
    c.Blend(2, i, light);
  }
}

}  // namespace

Canvas GameCover(std::size_t game) {
  // Checked before the table is read, as the index selects a function pointer to call.
  if (game >= kGameCoverCount) throw std::out_of_range("no cover for game " + std::to_string(game));
  Canvas cover(S, S);
  kScenes[game](cover);
  // Comes after the scene, because shapes may run to the canvas edge and would otherwise cover the
  // border.
  Frame(cover);
  return cover;
}

}  // namespace orv::art
