/*
 * Adds the menu's and the stage editor's own sprites to their sheets, reusing Icon, BoxStyleOf and
 * DrawBox for the common look. AddMenu makes the logo, the stage and map cards and the covers of
 * the other games; AddEditor makes the tool icons, the grid cell and the material buttons. The two
 * do not depend on each other.
 */
#include <string>

#include "ContentSheets.h"
#include "GameCovers.h"
#include "PixelFont.h"
#include "Shapes.h"

namespace orv::art {
namespace {

// The game's name in our pixel font: a warm gradient from top to bottom, a dark outline and a drop shadow,
// drawn small and enlarged so its pixels match the rest of the art.
Canvas Logo(const ArtSource& source, const std::string& title, int scale) {
  const int width = PixelFont::TextWidth(title) + 4;
  const int height = PixelFont::kGlyphHeight + 4;
  Canvas letters(width, height);
  for (int row = 0; row < PixelFont::kGlyphHeight; ++row) {
    // Glyph rows 0 and 1 take the first shade, 2 to 4 the second, 5 and 6 the third.
    const std::size_t shade = row < 2 ? 0 : row < 5 ? 1 : 2;
    // The font draws in one colour only, so the whole title is drawn again for each row and just
    // that row is kept. The text starts at y 1, hence row + 1.
    Canvas line(width, height);
    PixelFont::Draw(line, title, 1, 1, source.Colour("interface", "lettering", shade));
    for (int x = 0; x < width; ++x) letters.Set(x, row + 1, line.Get(x, row + 1));
  }
  Canvas logo(width, height);
  const Rgba edge = source.Colour("interface", "edge");
  Canvas shadow = letters.Outlined(edge);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The shadow is the outlined shape moved by (1, 1). The 4 spare pixels in width and height
      // leave room for both outline and shadow.
      if (shadow.Get(x, y).a) logo.Set(x + 1, y + 1, source.Colour("interface", "shadow"));
    }
  }
  // The letters go on last so that they cover the shadow.
  logo.Draw(letters.Outlined(edge), 0, 0);
  return logo.Scaled(scale);
}

SpriteOptions NineSlice(int border) {
  SpriteOptions options;
  options.border = std::array<int, 4>{border, border, border, border};
  return options;
}

}  // namespace

void AddMenu(SpriteSheet& sheet, const ArtSource& source) {
  sheet.Add("logo", Logo(source, "ORVELLO", 4));
  sheet.Add("chains", Icon(source, "icon_chain", "ui", 3));
  sheet.Add("stage_card", DrawBox(64, 64, BoxStyleOf(source, "blue", 8, 4)), NineSlice(16));
  sheet.Add("stage_card_locked", DrawBox(64, 64, BoxStyleOf(source, "grey", 8, 4)), NineSlice(16));
  sheet.Add("map_card", DrawBox(48, 48, BoxStyleOf(source, "panel_inner", 5, 2)), NineSlice(12));
  for (std::size_t game = 0; game < kGameCoverCount; ++game) {
    // The number in the name is the game's place in the more-games table, so the two orders must
    // agree.
    sheet.Add("more_game_" + std::to_string(game), GameCover(game).Scaled(2));
  }
}

void AddEditor(SpriteSheet& sheet, const ArtSource& source) {
  for (const char* icon : {"icon_eraser", "icon_clear", "icon_save", "icon_plus"}) {
    sheet.Add(icon, Icon(source, icon, "ui", 2));
  }
  Canvas cell(32, 32);
  const Rgba white{255, 255, 255, 220};
  cell.FillRect(0, 0, 32, 2, white);
  cell.FillRect(0, 30, 32, 2, white);
  cell.FillRect(0, 0, 2, 32, white);
  cell.FillRect(30, 0, 2, 32, white);
  // The faint fill starts inside the 2-pixel frame and is 28 wide, so it does not touch the
  // frame's pixels.
  cell.FillRect(2, 2, 28, 28, Rgba{255, 255, 255, 48});
  sheet.Add("editor_cell", cell);
  sheet.Add("button_material", DrawBox(48, 48, BoxStyleOf(source, "grey", 4, 3)), NineSlice(12));
  sheet.Add("button_material_selected", DrawBox(48, 48, BoxStyleOf(source, "yellow", 4, 3)), NineSlice(12));
}

}  // namespace orv::art
