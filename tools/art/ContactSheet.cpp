/*
 * Draws the sprites of a sheet as labelled cells on one large picture and saves it as a PNG.
 * Drawing takes two passes: the first wraps the cells into rows and records their positions, which
 * gives the canvas size, and the second paints each sprite at the position with the same index.
 * Both passes must therefore use the same enlargement and the same sprite order.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "PixelFont.h"
#include "platform/codec/Png.h"

namespace orv::art {
namespace {

constexpr int kMaxWidth = 1600;
constexpr int kGap = 8;
// The label is drawn 2 pixels below the picture, which leaves 2 more under the glyphs.
constexpr int kLabelHeight = PixelFont::kGlyphHeight + 4;
constexpr Rgba kPaper{38, 40, 48, 255};
constexpr Rgba kLabel{236, 236, 228, 255};
constexpr Rgba kCheckLight{92, 96, 108, 255};
constexpr Rgba kCheckDark{70, 74, 84, 255};

int Enlargement(const Canvas& image) {
  const int size = std::max(image.Width(), image.Height());
  return size <= 16 ? 4 : size <= 40 ? 3 : size <= 96 ? 2 : 1;
}

struct Cell {
  int width;
  int height;
};

Cell CellOf(const SpriteSheet::Sprite& sprite) {
  const int scale = Enlargement(sprite.image);
  // A long name widens its cell, so labels in a row do not run into each other.
  return {std::max(sprite.image.Width() * scale, PixelFont::TextWidth(sprite.name)),
          sprite.image.Height() * scale + kLabelHeight};
}

}  // namespace

Canvas DrawContactSheet(const SpriteSheet& sheet) {
  // Lay the cells out in rows, in the sheet's order, so frames of one animation stay side by side.
  struct Placed {
    int x, y;
  };
  std::vector<Placed> placed;
  int x = kGap, y = kGap + kLabelHeight + kGap, row = 0, width = 0;
  for (const SpriteSheet::Sprite& sprite : sheet.Sprites()) {
    const Cell cell = CellOf(sprite);
    // The second condition keeps a cell wider than the limit in its own row; without it, an empty
    // row would be closed before that cell.
    if (x + cell.width + kGap > kMaxWidth && x > kGap) {
      x = kGap;
      y += row + kGap;
      row = 0;
    }
    placed.push_back({x, y});
    x += cell.width + kGap;
    // x already includes the gap after the cell, so the widest row brings its right margin with
    // it.
    width = std::max(width, x);
    row = std::max(row, cell.height);
  }
  const std::string title = "sheet " + sheet.Name() + ": " + std::to_string(sheet.Sprites().size()) +
                            " sprites, " + std::to_string(sheet.Animations().size()) + " animations";
  // The title sets a minimum width, so a sheet without sprites still gives a readable picture.
  Canvas canvas(std::max(width, PixelFont::TextWidth(title, 1) + 2 * kGap), y + row + kGap);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), kPaper);
  PixelFont::Draw(canvas, title, kGap, kGap, kLabel);
  for (std::size_t i = 0; i < sheet.Sprites().size(); ++i) {
    const SpriteSheet::Sprite& sprite = sheet.Sprites()[i];
    const int scale = Enlargement(sprite.image);
    const Canvas big = sprite.image.Scaled(scale);
    for (int j = 0; j < big.Height(); ++j) {
      for (int k = 0; k < big.Width(); ++k) {
        // Squares of 8 pixels, painted before the sprite is blended over them, so they show
        // through where it is transparent.
        canvas.Set(placed[i].x + k, placed[i].y + j, ((j / 8 + k / 8) % 2 == 0) ? kCheckLight : kCheckDark);
      }
    }
    canvas.Draw(big, placed[i].x, placed[i].y);
    PixelFont::Draw(canvas, sprite.name, placed[i].x, placed[i].y + big.Height() + 2, kLabel);
  }
  return canvas;
}

void WriteContactSheet(const SpriteSheet& sheet, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> png = Png::Encode(DrawContactSheet(sheet).Image());
  std::ofstream out(folder / (sheet.Name() + ".png"), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A stream that failed to open stays in the failed state, so this one test covers opening as
  // well as writing.
  if (png.empty() || !out) throw std::runtime_error("cannot write contact sheet of " + sheet.Name());
}

}  // namespace orv::art
