/*
 * Draws the battle effects pixel by pixel and adds them to a sheet as single sprites and
 * animations. AddEffects is the entry point: it calls one drawing function per effect, passing a
 * frame number, arm length or blast state for the moving ones, and registers the frame names as an
 * animation afterwards. Colours come from the "effects" palette of the art source. Ragged edges,
 * holes and sparks come from a hash with fixed seeds instead of a random generator, so repeated
 * builds draw the same pictures.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "ContentSheets.h"
#include "Noise.h"
#include "Shapes.h"

namespace orv::art {
namespace {

struct Blast {
  // In pixels from the canvas centre; must be above zero, because distances are divided by it.
  float radius;
  float heat;  // 1: white-hot core; towards 0: red embers breaking up into smoke
};

// One frame of a fireball: hot rings inside, a ragged edge from the hash, holes as it cools.
Canvas Fireball(const ArtSource& source, int size, Blast blast, std::uint32_t seed) {
  Canvas canvas(size, size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Measures from the middle of the pixel, which keeps the ball symmetric on a canvas of even
      // size.
      const float dx = x + 0.5f - c, dy = y + 0.5f - c;
      // Halving the coordinates gives each 2 × 2 block the same offset, so the edge breaks up in
      // chunks and not in single pixels. The offset grows with the radius, so small and large
      // blasts look equally rough.
      const float ragged = (HashUnit(x / 2, y / 2, seed) - 0.5f) * blast.radius * 0.45f;
      const float t = (std::sqrt(dx * dx + dy * dy) + ragged) / blast.radius;
      if (t > 1.0f) continue;
      // Burns holes only in cool frames: a pixel survives while its hash is at most 0.762 at heat
      // 0.32, and at most 0.49 at heat 0.15. The different seed keeps the holes independent of the
      // ragged edge.
      if (blast.heat < 0.5f && HashUnit(x, y, seed + 7) > blast.heat * 1.6f + 0.25f) continue;
      // Both distance and cooling move the colour along the fire ramp. At heat 1 the centre is
      // shade 0 and the rim 3; at heat 0.55 the centre is already 2 and the rim is clamped to 5.
      // At heat 0.15 shade 5, drawn as smoke, starts a fifth of the way out.
      const int shade = std::clamp(static_cast<int>((t * 0.75f + (1.0f - blast.heat)) * 5.0f), 0, 5);
      canvas.Set(x, y,
                 shade == 5 && blast.heat < 0.4f ? source.Colour("effects", "smoke", 0)
                                                 : source.Colour("effects", "fire", shade));
    }
  }
  // Sparks flying out while it is hot.
  if (blast.heat > 0.5f) {
    for (int i = 0; i < 8; ++i) {
      // Each spark starts from its own eighth of the circle and the hash shifts it from there, so
      // the sparks spread around the ball without looking evenly spaced.
      const float angle = (i + HashUnit(i, 1, seed)) * std::numbers::pi_v<float> / 4;
      const float reach = blast.radius * (1.05f + 0.25f * HashUnit(i, 2, seed));
      canvas.Set(static_cast<int>(c + std::cos(angle) * reach), static_cast<int>(c + std::sin(angle) * reach),
                 source.Colour("effects", "fire", 1));
    }
  }
  return canvas;
}

void AddBlast(SpriteSheet& sheet, const ArtSource& source, const std::string& name, int size,
              const std::vector<Blast>& frames, float fps, std::uint32_t seed) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    names.push_back(name + "_" + std::to_string(i));
    // Each frame gets its own seed, so the edge flickers and does not just grow with the radius.
    sheet.Add(names.back(), Fireball(source, size, frames[i], seed + static_cast<std::uint32_t>(i) * 31));
  }
  sheet.AddAnimation(name, names, fps, false);
}

// A four-armed twinkle; `diagonal` turns the arms by 45 degrees.
Canvas Sparkle(const ArtSource& source, int size, int arm, bool diagonal) {
  Canvas canvas(size, size);
  const int c = size / 2;
  for (int along = -arm; along < arm; ++along) {
    // The centre lies between pixels c - 1 and c, so -1 and 0 both count as distance 0. With arm
    // 5, the ends -5 and 4 both have reach 4, which keeps opposite arms equal.
    const int reach = std::abs(along + (along < 0 ? 1 : 0));
    // The inner third of an arm is four pixels thick and the rest two, because the loop below runs
    // from -width to width - 1.
    const int width = reach < arm / 3 ? 2 : 1;
    const Rgba colour = source.Colour("effects", "flash", std::min(3, reach * 4 / std::max(arm, 1)));
    for (int w = -width; w < width; ++w) {
      if (diagonal) {
        canvas.Set(c + along, c + along + w, colour);
        // The extra -1 mirrors the column about the line between the two centre pixels, so both
        // diagonals cross in the middle.
        canvas.Set(c + along, c - 1 - along + w, colour);
      } else {
        canvas.Set(c + along, c + w, colour);
        canvas.Set(c + w, c + along, colour);
      }
    }
  }
  // Drawn last to cover the crossing of the arms with the first flash colour.
  FillDisc(canvas, static_cast<float>(c), static_cast<float>(c), arm / 4.0f + 1.0f,
           source.Colour("effects", "flash", 0));
  return canvas;
}

// The shield bubble: a dashed ring that turns by half a dash each frame.
Canvas Shield(const ArtSource& source, int size, int frame) {
  Canvas canvas(size, size);
  const float c = size / 2.0f;
  // The faint fill goes first; the ring and glints then replace its pixels and are not blended
  // with it.
  FillDisc(canvas, c, c, c - 2, source.Colour("effects", "shield", 2).WithAlpha(40));
  // A sixteenth of the circle. The even number of dashes lets bright and dim still alternate where
  // the angle wraps round.
  constexpr float kDash = std::numbers::pi_v<float> / 8;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - c, dy = y + 0.5f - c;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > c - 0.5f || d < c - 3.0f) continue;
      // atan2 returns -π to π; adding π makes the angle non-negative, as the truncation and
      // remainder below need. Frame 1 adds 11.25 degrees, half of a 22.5 degree dash.
      const float angle = std::atan2(dy, dx) + std::numbers::pi_v<float> + frame * kDash / 2;
      const bool bright = static_cast<int>(angle / kDash) % 2 == 0;
      canvas.Set(x, y,
                 bright ? source.Colour("effects", "shield", d > c - 1.5f ? 0 : 1)
                        : source.Colour("effects", "shield", 2).WithAlpha(150));
    }
  }
  // Four glints on the ring, a quarter turn of a dash further on in the second frame.
  const Rgba glint = source.Colour("effects", "shield", 0);
  for (int i = 0; i < 4; ++i) {
    // Frame 0 puts the glints at 45, 135, 225 and 315 degrees, frame 1 at 90, 180, 270 and 360.
    const float angle = (i + frame * 0.5f) * std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> / 4;
    const int gx = static_cast<int>(c + std::cos(angle) * (c - 2));
    const int gy = static_cast<int>(c + std::sin(angle) * (c - 2));
    // A plus of five pixels around the glint's centre.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
      canvas.Set(gx + dx, gy + dy, glint);
  }
  return canvas;
}

// The boat carried under the tank on water: a plank hull longer than the tank with a pointed bow ahead, and
// wake lines along both sides that swap places between the two frames.
Canvas Boat(const ArtSource& source, int frame) {
  constexpr int kSize = 44;
  Canvas canvas(kSize, kSize);
  const Rgba edge = source.Colour("effects", "edge");
  const Rgba light = source.Colour("effects", "wood", 0);
  const Rgba face = source.Colour("effects", "wood", 1);
  const Rgba dark = source.Colour("effects", "wood", 2);
  // Half-width of the hull on each row: tapering to the bow over the first 12 rows.
  auto halfWidth = [](int y) { return y < 12 ? 4 + y * 14 / 12 : 18; };
  for (int y = 1; y < kSize - 1; ++y) {
    const int half = halfWidth(y);
    for (int x = kSize / 2 - half; x < kSize / 2 + half; ++x) {
      const bool rim = x == kSize / 2 - half || x == kSize / 2 + half - 1 || y == 1 || y == kSize - 2;
      const bool inner = x == kSize / 2 - half + 1 || x == kSize / 2 + half - 2 || y == kSize - 3;
      // The order of the tests decides overlaps: the outline wins over the inner shadow, and that
      // over the plank seams on every fifth row. What remains is lit on the left half and plain on
      // the right.
      canvas.Set(x, y, rim ? edge : inner ? dark : (y % 5 == 0 ? dark : (x < kSize / 2 ? light : face)));
    }
  }
  canvas.FillRect(kSize / 2 - 1, 3, 2, 8, dark);
  const Rgba wake = source.Colour("effects", "ripple").WithAlpha(220);
  for (int i = 0; i < 4; ++i) {
    // Marks are 8 rows apart and frame 1 moves them by 4, exactly halfway, so the two frames
    // alternate evenly. The last mark then starts on row 42 and its lowest pixel falls off the
    // 44-row canvas, where Set ignores it.
    const int y = 14 + i * 8 + (frame % 2) * 4;
    for (int side : {-1, 1}) {
      const int x = kSize / 2 + side * 20;
      canvas.Set(x, y, wake);
      canvas.Set(x + side, y + 1, wake);
      canvas.Set(x + side, y + 2, wake);
    }
  }
  return canvas;
}

Canvas Bullet(const ArtSource& source, const char* role, int length) {
  Canvas canvas(4, length);
  for (int y = 0; y < length; ++y) {
    // The tip is row 0, so the bullet points up. With length 6, row 0 has shade 0, rows 1 and 2
    // shade 1, and rows 3 to 5 shade 2; the tip is also narrowed from four pixels to two.
    const int shade = y == 0 ? 0 : y < length / 2 ? 1 : 2;
    const int inset = y == 0 ? 1 : 0;
    canvas.FillRect(inset, y, 4 - inset * 2, 1, source.Colour("effects", role, shade));
  }
  canvas.Set(1, 1, source.Colour("effects", role, 0));
  return canvas;
}

Canvas FortressBase(const ArtSource& source) {
  BoxStyle stone{source.Colour("effects", "edge"),
                 source.Colour("effects", "fortress", 1),
                 source.Colour("effects", "fortress", 0),
                 source.Colour("effects", "fortress", 2),
                 5,
                 3};
  Canvas base(32, 32);
  base.Draw(DrawBox(30, 30, stone), 1, 1);
  // Battlements: notches along the rim.
  for (int i = 4; i < 28; i += 6) {
    base.FillRect(i, 1, 3, 2, source.Colour("effects", "edge"));
    base.FillRect(i, 29, 3, 2, source.Colour("effects", "edge"));
    base.FillRect(1, i, 2, 3, source.Colour("effects", "edge"));
    base.FillRect(29, i, 2, 3, source.Colour("effects", "edge"));
  }
  // The larger dark disc leaves a one-pixel rim around the lighter one. Its centre (16, 16) is
  // also the centre of the hub in FortressBarrel, so the two 32 × 32 sprites line up when stacked.
  FillDisc(base, 16, 16, 8, source.Colour("effects", "edge"));
  FillDisc(base, 16, 16, 7, source.Colour("effects", "fortress", 2));
  return base;
}

Canvas FortressBarrel(const ArtSource& source) {
  Canvas barrel(32, 32);
  // Dark shapes go down first and narrower stone ones over them, which leaves the outline. The hub
  // discs come last and hide the lower end of the barrel, which points up.
  barrel.FillRect(13, 1, 6, 15, source.Colour("effects", "edge"));
  barrel.FillRect(14, 2, 4, 14, source.Colour("effects", "fortress", 1));
  barrel.FillRect(14, 2, 1, 14, source.Colour("effects", "fortress", 0));
  barrel.FillRect(12, 0, 8, 3, source.Colour("effects", "edge"));
  FillDisc(barrel, 16, 16, 6, source.Colour("effects", "edge"));
  FillDisc(barrel, 16, 16, 5, source.Colour("effects", "fortress", 1));
  FillDisc(barrel, 15, 15, 3, source.Colour("effects", "fortress", 0));
  return barrel;
}

}  // namespace

void AddEffects(SpriteSheet& sheet, const ArtSource& source) {
  // A tank blowing up, and the small burst where a bullet stops.
  AddBlast(sheet, source, "explosion_big", 64,
           {{10, 1.0f}, {18, 0.8f}, {24, 0.55f}, {28, 0.32f}, {30, 0.15f}}, 15, 11);
  AddBlast(sheet, source, "hit", 16, {{3.5f, 1.0f}, {5.5f, 0.7f}, {7, 0.35f}}, 15, 5);

  // Arm lengths grow and shrink again, 5, 9, 14, 9, so a repeat runs smoothly from the last frame
  // back to the first. Even the longest arm stays inside the 16 pixels from the centre to the
  // edge.
  const std::array<std::pair<int, bool>, 4> twinkle = {{{5, false}, {9, true}, {14, false}, {9, true}}};
  std::vector<std::string> frames;
  for (std::size_t i = 0; i < twinkle.size(); ++i) {
    frames.push_back("spawn_flash_" + std::to_string(i));
    sheet.Add(frames.back(), Sparkle(source, 32, twinkle[i].first, twinkle[i].second));
  }
  sheet.AddAnimation("spawn_flash", frames, 12, true);

  frames = {"shield_0", "shield_1"};
  for (int i = 0; i < 2; ++i) sheet.Add(frames[i], Shield(source, 40, i));
  sheet.AddAnimation("shield", frames, 10, true);

  frames = {"boat_0", "boat_1"};
  for (int i = 0; i < 2; ++i) sheet.Add(frames[i], Boat(source, i));
  sheet.AddAnimation("boat", frames, 4, true);

  sheet.Add("bullet", Bullet(source, "bullet", 6));
  sheet.Add("bullet_laser", Bullet(source, "laser", 10));
  sheet.Add("fortress_base", FortressBase(source));
  sheet.Add("fortress_barrel", FortressBarrel(source));
  Canvas pip(4, 4);
  pip.FillRect(0, 0, 4, 4, source.Colour("effects", "pip", 0));
  // One lighter corner pixel makes the small square look lit from the top left.
  pip.Set(0, 0, source.Colour("effects", "pip", 0).Shade(1.4f));
  sheet.Add("fortress_pip", pip);
}

}  // namespace orv::art
