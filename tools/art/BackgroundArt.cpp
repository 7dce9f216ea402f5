#include <array>
#include <string>

#include "ContentSheets.h"
#include "Noise.h"

namespace orv::art {
namespace {

// 320 × 180 pixels: enlarged four times on a 1280 × 720 screen and six times on 1920 × 1080, so whole pixels.
constexpr int kWidth = 320;
constexpr int kHeight = 180;
// The battle camera shows 10 units of height; at 18 pixels per unit the picture covers it before scaling.
constexpr double kBackgroundPixelsPerUnit = 18;

using Pattern = void (*)(Canvas&, const ArtSource&, const std::string&);

Rgba Dot(const ArtSource& source, const std::string& theme, std::size_t shade) {
  return source.Colour(theme, "dots", shade);
}

// Soft lighter and darker patches with dithered edges.
void Mottle(Canvas& canvas, const ArtSource& source, const std::string& theme, std::uint32_t seed) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float n = ValueNoise(x / 18.0f, y / 12.0f, seed) * 0.7f +
                      ValueNoise(x / 6.0f, y / 5.0f, seed + 1) * 0.3f +
                      (HashUnit(x, y, seed + 2) - 0.5f) * 0.12f;
      if (n > 0.64f) canvas.Set(x, y, Dot(source, theme, 0));
      if (n < 0.30f) canvas.Set(x, y, Dot(source, theme, 2));
    }
  }
}

// Black night: a sparse field of faint stars.
void Stars(Canvas& canvas, const ArtSource& source, const std::string& theme) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float h = HashUnit(x, y, 1);
      if (h > 0.994f)
        canvas.Set(x, y, Dot(source, theme, 2));
      else if (h > 0.982f)
        canvas.Set(x, y, Dot(source, theme, 1));
    }
  }
}

// Grass: a mottled lawn of lighter and darker patches with scattered tufts.
void Grass(Canvas& canvas, const ArtSource& source, const std::string& theme) {
  Mottle(canvas, source, theme, 2);
  for (int i = 0; i < 420; ++i) {
    const int x = static_cast<int>(Hash(i, 0, 3) % kWidth);
    const int y = static_cast<int>(Hash(i, 1, 3) % kHeight);
    canvas.Set(x, y, Dot(source, theme, 1));
    canvas.Set(x - 1, y - 1, Dot(source, theme, 1));
    canvas.Set(x + 1, y - 1, Dot(source, theme, 1));
    canvas.Set(x, y + 1, Dot(source, theme, 2));
  }
}

// Brown earth: pebbles with a lit top and a shadow, and dry cracks.
void Earth(Canvas& canvas, const ArtSource& source, const std::string& theme) {
  Mottle(canvas, source, theme, 4);
  for (int i = 0; i < 260; ++i) {
    const int x = static_cast<int>(Hash(i, 0, 5) % kWidth);
    const int y = static_cast<int>(Hash(i, 1, 5) % kHeight);
    canvas.FillRect(x, y, 3, 2, Dot(source, theme, 1));
    canvas.FillRect(x, y + 2, 3, 1, Dot(source, theme, 2));
  }
  for (int i = 0; i < 40; ++i) {
    int x = static_cast<int>(Hash(i, 2, 6) % kWidth);
    int y = static_cast<int>(Hash(i, 3, 6) % kHeight);
    for (int step = 0; step < 10; ++step) {
      canvas.Set(x, y, Dot(source, theme, 2));
      x += 1;
      y += static_cast<int>(Hash(i, step, 7) % 3) - 1;
    }
  }
}

// Purple night: a faint lattice of glowing points with brighter sparks.
void Lattice(Canvas& canvas, const ArtSource& source, const std::string& theme) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (x % 20 == 0 || y % 20 == 0) {
        if ((x + y) % 2 == 0) canvas.Set(x, y, Dot(source, theme, 0));
      }
      if (x % 20 == 0 && y % 20 == 0) canvas.Set(x, y, Dot(source, theme, 1));
      if (HashUnit(x, y, 8) > 0.996f) canvas.Set(x, y, Dot(source, theme, 2));
    }
  }
}

}  // namespace

void AddBackgrounds(SpriteSheet& sheet, const ArtSource& source) {
  const std::array<std::pair<const char*, Pattern>, 4> themes = {
      {{"bg_default", Stars}, {"bg_grass", Grass}, {"bg_brow", Earth}, {"bg_purple", Lattice}}};
  for (const auto& [theme, pattern] : themes) {
    Canvas canvas(kWidth, kHeight);
    canvas.FillRect(0, 0, kWidth, kHeight, source.Colour(theme, "base"));
    pattern(canvas, source, theme);
    SpriteOptions options;
    options.pixelsPerUnit = kBackgroundPixelsPerUnit;
    sheet.Add(theme, canvas, options);
  }
}

}  // namespace orv::art
